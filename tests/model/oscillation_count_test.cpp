// The skip counts half oscillations only where the motion turns: nothing for
// a pendulum at rest, and nothing more once a swing has died away to the
// smallest doubles, where the momentum rounds to 0 for whole steps or
// changes sign by rounding alone.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <vector>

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
        // Overdamped: the release, which is no reversal, and nothing after
        // it, though its momentum then rounds to 0 for a fifth of every
        // period.
        {"lenvar overdamped", make<model::Lenvar_Model>(),
         {.Freq = " 1", .Ampl = " 80", .Q = " 0.2", .Angle0 = " 20", .Velocity0 = " 0", .Friction = true}, 1000,
         0},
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

// The half-oscillation rule on its own, for velocities one after another at
// the angle where each step left the motion: a reversal counts when the
// velocity moves the angle beyond rounding on either side of it, so a
// velocity that rounding alone makes and turns (on the top, where sin pi is
// 1.2e-16 and a wrap carries the angle between +pi and -pi, or hopping to a
// neighbouring double at a rest point) counts nothing, while a swing however
// small counts where the doubles resolve it. The first move of a motion
// that had no direction is its release, on every path no reversal.
TEST(OscillationCount, ARoundingReversalCountsNothingARealOneCounts) {
    const double pi = 4 * std::atan(1.0);
    const double h = 2 * pi / 300;  // torvik's skip step
    const double ulp_pi = std::nextafter(pi, 4.0) - pi;
    const double tiny = std::numeric_limits<double>::denorm_min();
    struct Step {
        double angle, velocity;
    };
    struct Case {
        const char* what;
        int direction;  // at the start
        double step;
        std::vector<Step> steps;
        double counted;  // half oscillations
        int releases;
    } cases[] = {
        // torvik with friction, released on the top: the skip wraps pi to -pi
        // in the first step and the velocity turns; none moves the angle.
        {"standing on the top, wrapped across it", 0, h,
         {{pi, -4e-18}, {-pi, 4e-18}, {-pi, 1.5e-15}, {-pi, 1.5e-15}}, 0, 0},
        {"the same in a view that goes on from a skip", 1, h / 16, {{-pi, 1.5e-15}, {-pi, -1.5e-15}, {-pi, 1.5e-15}},
         0, 0},
        // Without friction the velocity grows until the angle moves: the
        // fall is the release, whichever sign rounding gave the velocity
        // before.
        {"falling off the top at last", 0, h,
         {{pi, -4e-18}, {-pi, 4e-18}, {-pi, 1e-14}, {-pi + ulp_pi, 3e-14}, {-pi + 4 * ulp_pi, 1e-12}, {-3, 0.1}}, 0, 1},
        {"the same after the rounding velocity's other sign", 0, h,
         {{-pi, 1e-15}, {-pi, -1e-15}, {-pi + 2 * ulp_pi, 1e-12}, {-3, 0.1}}, 0, 1},
        // spirel's rotor at rest in its well at 116 degrees, hopping between
        // two neighbouring doubles with a velocity of a few 1e-15.
        {"hopping to a neighbouring double and back", 1, 2 * pi / 100,
         {{2.0234256922583058, -3.4e-15}, {2.023425692258304, 3.3e-15}, {2.0234256922583058, -3.4e-15},
          {2.023425692258304, 3.3e-15}},
         0, 0},
        // Real turning points, however close to the top or however small.
        {"turning 1e-9 below the top", 1, h, {{pi - 1e-9, 1e-10}, {pi - 1e-9, -1e-10}, {pi - 2e-9, -1e-9}}, 0.5, 0},
        {"turning on the other side of the top", -1, h, {{-pi + 1e-6, -1e-9}, {-pi + 1e-6, 2e-9}}, 0.5, 0},
        {"a swing of 1e-20 about the bottom", 1, h, {{1e-20, 1e-22}, {1e-20, -1e-22}, {0, -1e-20}, {-1e-20, 1e-22}}, 1,
         0},
        {"a release from rest", 0, h, {{0.6, -0.01}, {0.5, -0.2}}, 0, 1},
        {"a release from rest, then a turn", 0, h, {{0.6, -0.01}, {-0.6, 0}, {-0.6, 0.01}}, 0.5, 1},
        // A turn that stops for a step counts once, when it goes on.
        {"a step at rest within a turn", 1, h, {{0.5, 0.01}, {0.5, 0}, {0.5, -0.01}}, 0.5, 0},
        // Velocities of a few units of the smallest double move nothing.
        {"a swing died away to subnormals", 1, h, {{0, -3 * tiny}, {0, 3 * tiny}}, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        int direction = c.direction, seen_direction = c.direction;
        double counted = 0;
        int releases = 0;
        for (const Step& st : c.steps) {
            if (model::Reverses(direction, st.velocity, st.angle, c.step)) counted += 0.5;
            const model::Direction_Change change = model::Direction_Step(seen_direction, st.velocity, st.angle, c.step);
            releases += change == model::Direction_Change::Release;
            EXPECT_EQ(seen_direction, direction);
        }
        EXPECT_EQ(counted, c.counted);
        EXPECT_EQ(releases, c.releases);
    }
}

}  // namespace
