// The skip counts half oscillations only where the motion turns: nothing for
// a pendulum at rest, and nothing more once a swing has died away to the
// smallest doubles, where the momentum rounds to 0 for whole steps or
// changes sign by rounding alone.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "dravik_model.hpp"
#include "lenvar_model.hpp"
#include "spirel_model.hpp"
#include "support/model_fixture.hpp"

namespace {

using Maker = std::function<std::unique_ptr<model::Model_Module>(Shared_State&)>;
template <class M>
Maker make() {
    return [](Shared_State& s) { return std::make_unique<M>(s); };
}

TEST(OscillationCount, NothingCountsWhileNothingMoves) {
    test_guards::Separator_Guard separator{'.'};
    constexpr double ANY = -1;
    struct Case {
        const char* what;
        Maker make;
        program_tests::Typed typed;
        int periods;       // by then the motion is at rest for any user
        double oscillations;  // counted by then (ANY: as the swing made them)
    } cases[] = {
        {"dravik at the bottom", make<model::Dravik_Model>(), {.Angle0 = " 0", .Velocity0 = " 0"}, 2, 0},
        // Overdamped: the release alone; its momentum then rounds to 0 for
        // a fifth of every period.
        {"lenvar overdamped", make<model::Lenvar_Model>(),
         {.Freq = " 1", .Ampl = " 80", .Q = " 0.2", .Angle0 = " 20", .Velocity0 = " 0", .Friction = true}, 1000,
         0.5},
        // A swing about the middle of the double well dies away and then
        // flips its sign by rounding.
        {"spirel without drive", make<model::Spirel_Model>(),
         {.Ampl = " 0", .Debalance = " 1", .Q = " 3", .Angle0 = " 20", .Velocity0 = " 0", .Friction = true}, 2000,
         ANY},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Shared_State S;
        const std::unique_ptr<model::Model_Module> m = c.make(S);
        m->Init_Defaults();
        program_tests::Accept(S, *m, c.typed);
        for (int i = 0; i < c.periods; ++i) m->Step_Period();
        if (c.oscillations != ANY) {
            EXPECT_EQ(S.Osc_Count, c.oscillations);
        }
        const double settled = S.Osc_Count;
        for (int i = 0; i < c.periods; ++i) m->Step_Period();
        EXPECT_EQ(S.Osc_Count, settled);
    }
}

}  // namespace
