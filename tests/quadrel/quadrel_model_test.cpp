// The square-wave drive: where its sign starts, where it switches, and the
// roles that differ from torvik's.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "numbers.hpp"
#include "quadrel_model.hpp"
#include "reference_rk4.hpp"
#include "test_guards.hpp"

namespace {

constexpr double PI = 3.14159265358979323846;

class QuadrelModel : public ::testing::Test {
protected:
    // The number conventions of a point locale, whatever the user's.
    test_guards::Separator_Guard separator_{'.'};
    void SetUp() override {
        m.Init_Defaults();
        m.Set_Colors();
    }
    void From_Rest(const char* ampl) {
        S.Ampl_Text = ampl;
        S.Angle0_Text = " 0.0";
        S.Velocity0_Text = " 0.0";
        ASSERT_TRUE(m.Apply_Settings());
    }
    Shared_State S;
    model::Quadrel_Model m{S};
};

TEST_F(QuadrelModel, OwnConstants) {
    EXPECT_EQ(S.Steps_Per_Period, 400);
    EXPECT_DOUBLE_EQ(S.Skip_Step, 2 * PI / 400);
    EXPECT_DOUBLE_EQ(S.Skip_Step_Sixth, 2 * PI / 400 / 6);
    EXPECT_EQ(S.Step_Density, 128);
    EXPECT_EQ(m.Cfg.Step_Density_Max, 1024);
    EXPECT_EQ(S.Skip_Count_Text, " 10");
}

// Every start is a period boundary with the positive half; every whole period
// of the skip integrator and of the scale pre-run ends in the negative half.
TEST_F(QuadrelModel, SignAtStartsAndEnds) {
    S.Drive_Factor = 0.37;  // what the title pendulum leaves behind
    S.Drive_Phase = 5;
    ASSERT_TRUE(m.Apply_Settings());
    EXPECT_EQ(S.Drive_Factor, 1.0);
    EXPECT_EQ(S.Drive_Phase, 0.0);

    m.Step_Period();
    EXPECT_EQ(S.Drive_Factor, -1.0);
    EXPECT_EQ(S.Period_Count, 1);

    S.Drive_Factor = 1;
    m.Auto_Scale(1);
    EXPECT_EQ(S.Drive_Factor, -1.0);
    S.Drive_Factor = 1;
    m.Auto_Scale(3);
    EXPECT_EQ(S.Drive_Factor, -1.0);
}

// An independent fine integration of the same equation with the torque at +A
// for the first half of the period and -A for the second.
struct Reference {
    double x = 0, v = 0;
    void Run(const Shared_State& S, double sign, int steps_per_half) {
        const double h = S.Pi / steps_per_half;
        auto f = [&](double xx, double vv) {
            return -S.Inv_Freq_Sq * (std::sin(xx) - S.Drive_Ampl * sign) - S.Damping * vv;
        };
        double t = 0;  // the drive is held: the time is not used
        for (int i = 0; i < steps_per_half; ++i) {
            Reference_RK4_Step(x, v, t, h, [&](double xx, double vv, double) { return f(xx, vv); });
        }
    }
};

// From rest, the first 200 steps push toward +A and the next 200 toward -A,
// switching exactly at half the period (a switch one step early or late moves
// the end state by about 1e-4).
TEST_F(QuadrelModel, StepPeriodPushesByHalves) {
    From_Rest(" 10.0");
    Reference r;
    r.Run(S, +1, 4000);
    // Pushed toward +A from rest: the angle has risen.
    EXPECT_GT(r.x, 0.05);
    const double x_half = r.x;
    r.Run(S, -1, 4000);
    EXPECT_LT(r.x, x_half);

    m.Step_Period();
    EXPECT_NEAR(S.Angle, r.x, 1e-7);
    EXPECT_NEAR(S.Velocity, r.v, 1e-7);
    // The next period starts again with the positive half.
    r.Run(S, +1, 4000);
    r.Run(S, -1, 4000);
    m.Step_Period();
    EXPECT_NEAR(S.Angle, r.x, 1e-7);
    EXPECT_NEAR(S.Velocity, r.v, 1e-7);
}

// The drive's force as the model sees it: held at +A, then at -A.
TEST_F(QuadrelModel, AccelerationFollowsTheHeldSign) {
    From_Rest(" 10.0");
    const double a = 10 * PI / 180;
    EXPECT_DOUBLE_EQ(m.Pendulum_Accel(0, 0), S.Inv_Freq_Sq * a);
    // One view step leaves the sign alone and advances the phase by h.
    m.Set_Anim_Step(0.01);
    m.View_Step();
    EXPECT_EQ(S.Drive_Factor, 1.0);
    EXPECT_DOUBLE_EQ(S.Drive_Phase, 0.01);
    S.Drive_Factor = -1;
    S.Anim_Block_Steps = 20;
    m.Step_Anim_Block();
    EXPECT_EQ(S.Drive_Factor, -1.0);
    EXPECT_LT(m.Pendulum_Accel(0, 0), 0);
}

// A motion that never leaves a quarter of a degree still gets a scale of
// pi/720, both for the angle and the velocity.
TEST_F(QuadrelModel, AutoScaleFloor) {
    From_Rest(" 0.0");
    m.Auto_Scale(2);
    EXPECT_FLOAT_EQ(S.Auto_Max_Angle, static_cast<float>(PI / 720));
    EXPECT_FLOAT_EQ(S.Auto_Max_Velocity, static_cast<float>(PI / 720));
    EXPECT_EQ(S.Angle_Label_Deg, 0);  // a quarter degree rounds to 0
    EXPECT_FLOAT_EQ(S.Max_Energy_Raw, 0);
}

// The pre-run runs in halves of opposite sign: its maxima are those of the
// motion Step_Period makes.
TEST_F(QuadrelModel, AutoScaleSeesTheSquareWaveMotion) {
    From_Rest(" 10.0");
    m.Auto_Scale(5);
    const float pre_run_max = S.Auto_Max_Angle;
    double max_angle = 0;
    for (int p = 0; p < 5; ++p) {
        // Step_Period's own count of halves, watched at every step.
        double x = S.Angle, v = S.Velocity;
        for (const double s : {1.0, -1.0}) {
            S.Drive_Factor = s;
            for (int i = 0; i < 200; ++i) {
                m.Step_RK4(x, v);
                max_angle = std::max(max_angle, std::fabs(x));
            }
        }
        m.Step_Period();
        ASSERT_DOUBLE_EQ(S.Angle, x);
    }
    EXPECT_FLOAT_EQ(pre_run_max, static_cast<float>(max_angle));
}

TEST_F(QuadrelModel, DarkTimeLabelIsLighterGrey) {
    EXPECT_EQ(S.Time_Label_Color, model::rgb(160, 160, 160));
    S.Dark_Back = FALSE_FLAG;
    m.Set_Colors();
    EXPECT_EQ(S.Time_Label_Color, model::rgb(128, 128, 128));
}

// The quit question comes before Examples is unloaded: Cancel closes nothing
// and ends nothing, so an edited custom set is still there.
struct Recording_Ui : model::Ui_Services {
    model::Msg_Answer answer = model::Msg_Answer::Cancel;
    std::vector<std::string> calls;
    model::Msg_Answer Message_Box(const std::string& text, const std::string& title, model::Msg_Icon icon,
                                  model::Msg_Buttons buttons) override {
        EXPECT_EQ(icon, model::Msg_Icon::Question);
        EXPECT_EQ(buttons, model::Msg_Buttons::OK_Cancel);
        calls.push_back("ask " + title + ": " + text);
        return answer;
    }
    bool Unload_Examples() override {
        calls.push_back("unload examples");
        return true;
    }
    bool Finish_Sheet() override {
        calls.push_back("finish sheet");
        return true;
    }
    void End_Program() override { calls.push_back("end"); }
};

TEST_F(QuadrelModel, QuitAsksFirst) {
    struct Case {
        model::Msg_Answer answer;
        std::vector<std::string> calls;
    };
    const std::string ask = "ask Exit: Do you really mean to exit?";
    for (const Case& c : {Case{model::Msg_Answer::Cancel, {ask}},
                          Case{model::Msg_Answer::OK, {ask, "unload examples", "finish sheet", "end"}}}) {
        Recording_Ui ui;
        ui.answer = c.answer;
        m.Ui = &ui;
        m.Quit_Program();
        EXPECT_EQ(ui.calls, c.calls);
    }
    m.Ui = nullptr;
}

}  // namespace

// ---- Ordinary settings keep their exact results -----------------------------

#include "../support/ordinary_runs.hpp"

namespace {

struct Ordinary_Case {
    ordinary::Setting Setting;
    uint64_t Digest;
};

// The defaults and every shipped example, with the digest of their runs: the
// motion as the integrators gave it before substeps existed, and the counts
// as the counting rules give them (a release from rest no reversal; a swing
// died away below the swing tolerance no more).
const Ordinary_Case QUADREL_ORDINARY[] = {
    {{" 0.8", " 10", " 10", " 0", " 0", true}, 0x0de6ad35bbed8d09ull},
    {{" 1", " 1", " 10", " 0", " 0", true}, 0xb0f5074db4df5edbull},
    {{" .3333", " 3", " 10", " 0", " 0", true}, 0x4bbe8633f156ada6ull},
    {{" .2", " 5", " 10", " 0", " 0", true}, 0xebde3c4787227e2dull},
    {{" .5", " 3", " 10", " 0", " 0", true}, 0xb64857a165fa71caull},
    {{" 1", " 0", " 10", " 30", " 0", true}, 0x871723c58c917311ull},
    {{" .9", " 3", " 20", " 0", " 0", true}, 0x741ef81dafbc5b92ull},
    {{" .9", " 3", " 20", " 150", " 0", true}, 0xca3e34ef1186e141ull},
    {{" .6667", " 55", " 2", " 0", " 0", true}, 0xe76f15bbf1b151d4ull},
    {{" .6667", " 62", " 2", " 0", " 0", true}, 0x58c465230db6eb5dull},
    {{" .6667", " 68", " 2", " 0", " 0", true}, 0x85e1c9311e1ad83cull},
    {{" .6667", " 36", " 3", " 0", " 0", true}, 0x203e8bb0113fa389ull},
    {{" .6", " 35", " 4", " 0", " 0", true}, 0x26ec1d60f41ffa8cull},
    {{" 1", " .25", " 50", " 0", " 0", true}, 0x3aee981737b1dbacull},
    {{" .6667", " 66", " 2", " 0", " 0", true}, 0x596100348b851390ull},
};

TEST(QuadrelOrdinary, RunsKeepTheirExactBits) {
    num::Set_Decimal_Separator('.');
    for (const Ordinary_Case& c : QUADREL_ORDINARY) {
        Shared_State S;
        model::Quadrel_Model m{S};
        m.Init_Defaults();
        const uint64_t d = ordinary::Run(m, c.Setting);
        EXPECT_EQ(d, c.Digest) << c.Setting.Freq << c.Setting.Ampl << c.Setting.Q << c.Setting.Angle;
    }
}

}  // namespace

namespace {

TEST_F(QuadrelModel, SubstepsHoldTheSignThroughTheStep) {
    // Frequency 0.01: each skip step is divided, and the torque stays the
    // step's sign in every substep.
    S.Freq_Text = " 0.01";
    S.Q_Text = " 0.1";
    From_Rest(" 10.0");
    ASSERT_GT(m.Substeps(S.Skip_Step), 1);
    S.Drive_Factor = 1;
    double x = 0, v = 0;
    S.Skip_Phase = 0;
    m.Step_RK4(x, v);
    EXPECT_EQ(S.Drive_Factor, 1);
    EXPECT_GT(x, 0);
    EXPECT_GT(v, 0);
    for (int i = 0; i < 20; ++i) m.Step_Period();
    EXPECT_EQ(S.Drive_Factor, -1);
    EXPECT_TRUE(std::isfinite(S.Angle) && std::isfinite(S.Velocity));
    // Overdamped and slow: the pendulum stands at the static deflection of
    // the last half's torque, -10 degrees.
    EXPECT_NEAR(S.Angle, -10 * PI / 180, 1e-3);
}

}  // namespace
