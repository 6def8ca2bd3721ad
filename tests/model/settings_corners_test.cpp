// Every program's motion stays finite at the extreme settings its Settings
// accept: the integrators divide their steps as the program's own stiffness
// and damping need, so no corner blows up or runs the turn counters to their
// limit over a long skip.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "dravik_model.hpp"
#include "latvane_model.hpp"
#include "lenvar_model.hpp"
#include "numbers.hpp"
#include "pendulum_model.hpp"
#include "quadrel_model.hpp"
#include "spirel_model.hpp"
#include "torvik_model.hpp"

namespace {

using Maker = std::function<std::unique_ptr<model::Model_Module>(Shared_State&)>;
template <class M>
Maker make() {
    return [](Shared_State& s) { return std::make_unique<M>(s); };
}

// A program's corners: the extreme values of each setting that its Settings
// accept (Q 0 stands for no friction); Extra is the debalance (spirel) or the
// direction of the modulation (lenvar), where the program has one.
struct Corners {
    const char* Name;
    Maker Make;
    std::vector<double> Freq, Ampl, Q;
    std::vector<std::pair<double, double>> Start;  // angle (degrees), velocity: taken in turn
    std::vector<double> Extra = {0};
};

std::string text(double v) { return " " + num::Format(v, "0.0#########"); }

constexpr int PERIODS = 1000;

struct Case {
    const Corners* Program;
    double Freq, Ampl, Q, Angle, Velocity, Extra;
    std::string Fault;  // empty: finite all along
};

std::string Describe(const Case& k) {
    return std::string(k.Program->Name) + " freq " + std::to_string(k.Freq) + " ampl " + std::to_string(k.Ampl) +
           " Q " + std::to_string(k.Q) + " angle " + std::to_string(k.Angle) + " velocity " +
           std::to_string(k.Velocity) + " extra " + std::to_string(k.Extra);
}

// A skip of PERIODS periods and a scale pre-run at the case's settings.
void Run_Case(Case& k) {
    auto S = std::make_unique<Shared_State>();
    std::unique_ptr<model::Model_Module> m = k.Program->Make(*S);
    m->Init_Defaults();
    S->Freq_Text = text(k.Freq);
    S->Ampl_Text = text(k.Ampl);
    S->Friction_On = k.Q > 0 ? TRUE_FLAG : FALSE_FLAG;
    S->Q_Text = text(k.Q > 0 ? k.Q : 10);
    S->Angle0_Text = text(k.Angle);
    S->Velocity0_Text = text(k.Velocity);
    S->Debalance_Text = text(k.Extra);
    S->Mod_Sign = static_cast<Integer>(k.Extra < 0 ? -1 : 1);
    if (!m->Apply_Settings()) {
        k.Fault = "settings refused";
        return;
    }
    for (int p = 0; p < PERIODS; ++p) m->Step_Period();
    constexpr auto most = std::numeric_limits<LongLong>::max();
    if (!std::isfinite(S->Angle) || !std::isfinite(S->Velocity) || !std::isfinite(S->Osc_Count))
        k.Fault = "motion not finite";
    else if (S->Rev_Right == most || S->Rev_Left == most || S->Revolution_Count == most)
        k.Fault = "turns counted to the limit";
    m->Auto_Scale(4);
    if (k.Fault.empty() && !(std::isfinite(S->Auto_Max_Angle) && std::isfinite(S->Auto_Max_Velocity) &&
                             std::isfinite(S->Max_Energy)))
        k.Fault = "scales not finite";
}

std::vector<Corners> Corners_Table() {
    const std::vector<double> driven_q = {model::MIN_Q, model::MAX_Q, 0};
    return {
        {"torvik", make<model::Torvik_Model>(), {model::MIN_FREQ, 32}, {-1000, 1000}, driven_q, {{180, 100}, {-180, -100}}},
        {"quadrel", make<model::Quadrel_Model>(), {model::MIN_FREQ, 32}, {-1000, 1000}, driven_q, {{180, 100}, {-180, -100}}},
        {"latvane", make<model::Latvane_Model>(), {model::MIN_FREQ, 32}, {0, 80}, driven_q, {{180, 100}, {-180, -100}}},
        {"dravik", make<model::Dravik_Model>(), {model::MIN_FREQ, 50}, {0, 60}, driven_q, {{360, 100}, {-360, -100}}},
        {"lenvar", make<model::Lenvar_Model>(), {0.1, 10}, {0, 80}, {0.2, model::MAX_Q, 0}, {{360, 10}, {-360, -10}},
         {1, -1}},
        {"spirel", make<model::Spirel_Model>(), {0.1, 10}, {-180, 180}, driven_q, {{180, 100}, {-180, -100}}, {-2, 2}},
        {"pendulum", make<model::Pendulum_Model>(), {1}, {0}, driven_q, {{180, 100}, {-180, -100}}},
    };
}

// Every corner of every program in the table, run.
std::vector<Case> Run_Corners(const std::vector<Corners>& table) {
    std::vector<Case> cases;
    for (const Corners& c : table) {
        size_t turn = 0;
        for (const double extra : c.Extra)
            for (const double f : c.Freq)
                for (const double a : c.Ampl)
                    for (const double q : c.Q) {
                        const auto& [angle, velocity] = c.Start[turn++ % c.Start.size()];
                        cases.push_back({&c, f, a, q, angle, velocity, extra, {}});
                    }
    }
    // The cases are independent models: they run side by side.
    const size_t workers = std::max(1u, std::min(8u, std::thread::hardware_concurrency()));
    std::vector<std::thread> pool;
    for (size_t w = 0; w < workers; ++w)
        pool.emplace_back([&cases, w, workers] {
            for (size_t i = w; i < cases.size(); i += workers) Run_Case(cases[i]);
        });
    for (std::thread& t : pool) t.join();
    return cases;
}

TEST(SettingsCorners, LongSkipsStayFiniteEverywhere) {
    const std::vector<Corners> table = Corners_Table();
    for (const Case& k : Run_Corners(table)) EXPECT_EQ(k.Fault, "") << Describe(k);
}

// A start at the edge of what each model takes, the angle and the velocity
// its runs reach (far beyond what Settings lets anyone type), is applied and
// runs on finite at every corner too.
TEST(SettingsCorners, StartsAtTheModelsLimitsStayFinite) {
    std::vector<Corners> table = Corners_Table();
    for (Corners& c : table) {
        Shared_State S;
        const model::Program_Config& config = c.Make(S)->Cfg;
        c.Start = {{config.Max_Angle_Deg, config.Max_Velocity}, {-config.Max_Angle_Deg, -config.Max_Velocity}};
    }
    for (const Case& k : Run_Corners(table)) EXPECT_EQ(k.Fault, "") << Describe(k);
}

}  // namespace

// The fastest start at the lowest frequency turns about a million times a
// period: the revolution counters count on past 32 bits, every turn of the
// period added to what they held.
TEST(SettingsCorners, TurnsCountOnPastThirtyTwoBits) {
    constexpr LongLong near = std::numeric_limits<int32_t>::max() - 10;
    for (const Corners& c : Corners_Table()) {
        if (std::string(c.Name) == "spirel") continue;  // its angle is never wrapped: no turns
        SCOPED_TRACE(c.Name);
        for (const int sign : {1, -1}) {
            auto S = std::make_unique<Shared_State>();
            std::unique_ptr<model::Model_Module> m = c.Make(*S);
            m->Init_Defaults();
            S->Freq_Text = text(c.Freq.front());
            S->Ampl_Text = text(0);
            S->Friction_On = FALSE_FLAG;
            S->Velocity0_Text = text(sign * m->Cfg.Max_Velocity);
            S->Mod_Sign = 1;
            ASSERT_TRUE(m->Apply_Settings());
            m->Step_Period();
            const LongLong turns = S->Rev_Right + S->Rev_Left + S->Revolution_Count;
            ASSERT_GE(turns, 100);
            for (LongLong* counter : {&S->Rev_Right, &S->Rev_Left, &S->Revolution_Count})
                if (*counter != 0) *counter += near;
            m->Step_Period();
            const LongLong after = S->Rev_Right + S->Rev_Left + S->Revolution_Count;
            EXPECT_GT(after, near + turns / 2) << sign;
            EXPECT_GT(after, std::numeric_limits<int32_t>::max()) << sign;
        }
    }
}
