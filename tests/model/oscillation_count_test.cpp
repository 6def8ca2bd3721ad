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

// The half-oscillation rule on its own, for states one after another as
// steps leave them: a reversal counts when the velocity turns against a
// swing that carried the angle beyond the tolerance, so what rounding alone
// moves (on the top, where sin pi is 1.2e-16 and a wrap carries the angle
// between +pi and -pi; hopping to a neighbouring double at a rest point;
// the wobble of a start at 2 pi) counts nothing wherever the angle stands,
// while a swing a user could ever see counts, in the step of its turn. The
// first move of a motion at rest is its release, no reversal.
TEST(OscillationCount, ARoundingReversalCountsNothingARealOneCounts) {
    const double pi = 4 * std::atan(1.0);
    const double tol = model::SWING_TOLERANCE;
    const double ulp_pi = std::nextafter(pi, 4.0) - pi;
    struct Step {
        double angle, velocity;
    };
    struct Case {
        const char* what;
        model::Swing start;
        std::vector<Step> steps;
        double counted;  // half oscillations
        int releases;
    } cases[] = {
        // torvik with friction, released on the top: the skip wraps pi to -pi
        // in the first step and the velocity turns; none moves the angle.
        {"standing on the top, wrapped across it", {0, pi},
         {{pi, -4e-18}, {-pi, 4e-18}, {-pi, 1.5e-15}, {-pi, 1.5e-15}}, 0, 0},
        {"the same with a direction from its first velocity", {1, pi},
         {{-pi, 1.5e-15}, {-pi, -1.5e-15}, {-pi, 1.5e-15}}, 0, 0},
        // Without friction the velocity grows until the angle moves: the
        // fall is the release, whichever sign rounding gave the velocity
        // before.
        {"falling off the top at last", {0, pi},
         {{pi, -4e-18}, {-pi, 4e-18}, {-pi, 1e-14}, {-pi + ulp_pi, 3e-14}, {-pi + 4 * ulp_pi, 1e-12}, {-3, 0.1}}, 0, 1},
        {"falling the other way than its first velocity", {-1, pi},
         {{-pi, 1e-15}, {-pi, -1e-15}, {-pi + 2 * ulp_pi, 1e-12}, {-3, 0.1}, {-2, 0.5}}, 0, 1},
        // spirel's rotor at rest in its well at 116 degrees, hopping between
        // two neighbouring doubles with a velocity of a few 1e-15; dravik
        // hanging at 2 pi, where sin 2 pi is -2.4e-16.
        {"hopping to a neighbouring double and back", {1, 2.023425692258304},
         {{2.0234256922583058, -3.4e-15}, {2.023425692258304, 3.3e-15}, {2.0234256922583058, -3.4e-15},
          {2.023425692258304, 3.3e-15}},
         0, 0},
        {"wobbling at 2 pi", {0, 2 * pi},
         {{2 * pi, 2e-16}, {2 * pi + 4 * ulp_pi, -2e-16}, {2 * pi - 4 * ulp_pi, 2e-16}, {2 * pi, -2e-16}}, 0, 0},
        {"the same swing about 0 counts the same", {0, 0}, {{1e-16, 2e-16}, {-1e-16, -2e-16}, {1e-16, 2e-16}}, 0, 0},
        // Real turning points, however close to the top, and as small as the
        // tolerance allows.
        {"turning 1e-6 below the top", {1, pi - 3e-6}, {{pi - 1e-6, 1e-10}, {pi - 1e-6, -1e-10}, {pi - 2e-6, -1e-9}},
         0.5, 0},
        {"turning on the other side of the top", {-1, -pi + 1e-5}, {{-pi + 1e-6, -1e-9}, {-pi + 1e-6, 2e-9}}, 0.5, 0},
        {"a swing of 2 tolerances about the bottom", {1, -tol},
         {{tol, 1e-22}, {tol, -1e-22}, {0, -1e-20}, {-tol, 1e-22}, {0, 1e-20}, {tol, -1e-22}}, 1.5, 0},
        {"a swing within the tolerance about the bottom", {1, -tol / 4},
         {{tol / 4, 1e-22}, {tol / 4, -1e-22}, {-tol / 4, 1e-22}, {tol / 4, -1e-22}}, 0, 0},
        // Written in another frame, a swing is the same swing.
        {"a turn across a wrap", {1, pi - 0.1}, {{pi - 0.01, 0.1}, {-pi + 0.01, 0.1}, {-pi + 0.005, -0.01}}, 0.5, 0},
        {"a release from rest", {0, 0.6}, {{0.6, -0.01}, {0.5, -0.2}}, 0, 1},
        {"a release from rest, then a turn", {0, 0.6}, {{0.6, -0.01}, {-0.6, 0}, {-0.6, 0.01}}, 0.5, 1},
        // A turn that stops for a step counts once, when it goes on.
        {"a step at rest within a turn", {1, 0.1}, {{0.5, 0.01}, {0.5, 0}, {0.5, -0.01}}, 0.5, 0},
        // A start with a velocity that turns at once stands at a turning
        // point; one with a velocity rounding left (a state on the top taken
        // as a start) has made no swing: it goes the other way from where it
        // began, and counts from there.
        {"a typed start velocity that turns at once", model::Start_Swing(0.35, 1e-6),
         {{0.35, -1e-6}, {0.3, -0.1}, {-0.3, 0.01}}, 1, 0},
        {"a rounding start velocity that turns at once", model::Start_Swing(0.35, 1e-15),
         {{0.35, -1e-6}, {0.3, -0.1}, {-0.3, 0.01}}, 0.5, 1},
        // A swing whose velocity turns in one step and back in the next: its
        // top fell between the two (dravik's "Chaos over two turns"), 1.4e-5
        // beyond the angle the first turn was seen at. Both turns count. A
        // velocity that rounding turns back just after a turn is no swing.
        {"a top between two steps", {-1, 0.5, true},
         {{0.3, -0.1}, {0.2, 2.0e-4}, {0.2 - 8.0e-4, -1.55e-3}, {0.1, -0.1}}, 1, 0},
        {"a rounding wobble just after a turn", {1, 0.1, true},
         {{0.5, 0.01}, {0.5, -1e-16}, {0.5 + 1e-16, 1e-16}, {0.5, -1e-15}, {0.4, -0.1}}, 0.5, 0},
        // A rotation is one direction, however far a step takes it.
        {"a fast rotation", {1, 0}, {{2.5, 8}, {-1.5, 8}, {2, 8}, {-2, 8}}, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        model::Swing swing = c.start, seen = c.start;
        double counted = 0;
        int releases = 0;
        for (const Step& st : c.steps) {
            if (model::Reverses(swing, st.angle, st.velocity)) counted += 0.5;
            releases += model::Swing_Step(seen, st.angle, st.velocity) == model::Direction_Change::Release;
            EXPECT_EQ(seen, swing);
        }
        EXPECT_EQ(counted, c.counted);
        EXPECT_EQ(releases, c.releases);
    }
}

}  // namespace
