// The angle frame: one wrap for every site, its edges and its counts.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <vector>

#include "angle_frame.hpp"
#include "model_module.hpp"
#include "torvik_model.hpp"

namespace {

using model::Wrap;
using model::Wrap_Edge;
using model::Wrap_Frame;

TEST(AngleFrame, EdgesTurnsAndZero) {
    const double pi = 4 * std::atan(1.0), two_pi = 2 * pi;
    const Wrap_Frame pm_pi{0, pi}, about_pi{pi, pi}, wide{0, two_pi}, off{0, pi, false};
    // Frames whose wraps take off turns of 2 pi however wide they are.
    const Wrap_Frame turning{0, two_pi, true, two_pi}, turning_about_pi{pi, two_pi, true, two_pi};
    struct Case {
        const char* what;
        Wrap_Frame f;
        Wrap_Edge e;
        double x, expect_x, expect_turns;
    };
    const Case cases[] = {
        {"+limit half open", pm_pi, Wrap_Edge::Half_Open, pi, pi - two_pi, 1},
        {"+limit open", pm_pi, Wrap_Edge::Open, pi, pi, 0},
        {"-limit half open", pm_pi, Wrap_Edge::Half_Open, -pi, -pi, 0},
        {"-limit open", pm_pi, Wrap_Edge::Open, -pi, -pi, 0},
        {"just below -limit", pm_pi, Wrap_Edge::Open, -pi - 0.5, -pi - 0.5 + two_pi, -1},
        {"one crossing subtracts once", pm_pi, Wrap_Edge::Open, 3.5, 3.5 - two_pi, 1},
        {"several turns", pm_pi, Wrap_Edge::Open, 7 * two_pi + 1, 1, 7},
        {"several turns back", pm_pi, Wrap_Edge::Half_Open, -5 * two_pi - 1, -1, -5},
        {"zero pi, inside", about_pi, Wrap_Edge::Open, 0.25, 0.25, 0},
        {"zero pi, upper edge", about_pi, Wrap_Edge::Half_Open, two_pi, 0, 1},
        {"zero pi, beyond", about_pi, Wrap_Edge::Open, two_pi + 1, 1, 1},
        {"zero pi, below", about_pi, Wrap_Edge::Open, -1, two_pi - 1, -1},
        {"limit two pi, inside", wide, Wrap_Edge::Open, 5, 5, 0},
        {"limit two pi, beyond", wide, Wrap_Edge::Open, 7, 7 - 2 * two_pi, 1},
        {"frame off", off, Wrap_Edge::Open, 100, 100, 0},
        {"turning, inside", turning, Wrap_Edge::Open, 5, 5, 0},
        {"turning, upper edge open", turning, Wrap_Edge::Open, two_pi, two_pi, 0},
        {"turning, upper edge half open", turning, Wrap_Edge::Half_Open, two_pi, 0, 1},
        {"turning, lower edge", turning, Wrap_Edge::Half_Open, -two_pi, -two_pi, 0},
        {"turning, beyond: one turn", turning, Wrap_Edge::Open, 7, 7 - two_pi, 1},
        {"turning, below: one turn", turning, Wrap_Edge::Open, -7, -7 + two_pi, -1},
        {"turning, the fewest turns", turning, Wrap_Edge::Open, 4 * two_pi + 1, 1, 4},
        {"turning, the fewest back", turning, Wrap_Edge::Half_Open, -3 * two_pi - 1, -1, -3},
        {"turning, zero pi", turning_about_pi, Wrap_Edge::Open, pi + 7, pi + 7 - two_pi, 1},
    };
    for (const Case& c : cases) {
        double x = c.x;
        EXPECT_EQ(Wrap(x, c.f, c.e), c.expect_turns) << c.what;
        EXPECT_NEAR(x, c.expect_x, 1e-12) << c.what;
    }
    // NaN and the infinities stay as they are.
    double inf = HUGE_VAL, nan = std::nan("");
    EXPECT_EQ(Wrap(inf, about_pi, Wrap_Edge::Open), 0);
    EXPECT_EQ(inf, HUGE_VAL);
    EXPECT_EQ(Wrap(nan, pm_pi, Wrap_Edge::Open), 0);
    // A frame about 0 gives exactly the turns and angle of the whole-turn wrap,
    // and so does a turning frame of a half turn either side.
    for (const double x0 : {3.2, -3.2, 10.0, -1e6}) {
        double a = x0, b = x0, c = x0;
        EXPECT_EQ(Wrap(a, pm_pi, Wrap_Edge::Half_Open), model::Wrap_Turns(b, pi, two_pi));
        EXPECT_EQ(a, b);
        EXPECT_EQ(Wrap(c, {0, pi, true, two_pi}, Wrap_Edge::Half_Open), model::Wrap_Turns(a = x0, pi, two_pi));
        EXPECT_EQ(c, a);
    }
    // Far out the turns are too many to take off exactly: the angle still
    // comes back within the frame.
    double far = 1e300;
    EXPECT_GT(Wrap(far, turning, Wrap_Edge::Open), 0);
    EXPECT_LE(std::fabs(far), two_pi);
    // A wrapped curve comes back in at the other edge, or a turn inside the
    // edge it left by in a frame wider than half a turn either side.
    EXPECT_EQ(pm_pi.Reentry(1), -pi);
    EXPECT_EQ(pm_pi.Reentry(-1), pi);
    EXPECT_EQ(turning.Reentry(1), 0);
    EXPECT_EQ(turning.Reentry(-1), 0);
}

// The revolutions a motion's steps count: after each step the angle is
// wrapped and its turns counted as every counting window does
// (Counted_Turns). A turn that leaves the angle within rounding of an edge
// waits: rounding that carries an angle at the edge across and back counts
// nothing, a motion that goes on across counts once, when it has left the
// edge.
TEST(AngleFrame, RoundingAloneCountsNoTurn) {
    const double pi = 4 * std::atan(1.0);
    const double ulp = std::nextafter(2 * pi, 8.0) - 2 * pi;
    const Wrap_Frame ordinary{0, pi}, inverted{pi, pi};
    struct Case {
        const char* what;
        Wrap_Frame f;
        Wrap_Edge e;
        double start;
        std::vector<double> steps;  // what each step adds to the angle
        int right, left;            // counted at the end
    };
    const Case cases[] = {
        // Hanging down on the inverted dial, a few units in the last place
        // either side of the edge, step after step.
        {"at rest at the inverted dial's edge", inverted, Wrap_Edge::Half_Open, 0,
         {-2 * ulp, 3 * ulp, -3 * ulp, 3 * ulp, -3 * ulp, 2 * ulp}, 0, 0},
        {"the same, the views' edge", inverted, Wrap_Edge::Open, 0, {-2 * ulp, 3 * ulp, -3 * ulp, 3 * ulp}, 0, 0},
        {"flipped across the top and back, then down", ordinary, Wrap_Edge::Open, pi - ulp,
         {2 * ulp, -2 * ulp, -0.5}, 0, 0},
        {"across the top by rounding, then on", ordinary, Wrap_Edge::Open, pi - ulp, {2 * ulp, 1e-6}, 1, 0},
        {"a swing across the bottom of the inverted dial", inverted, Wrap_Edge::Open, 0.2, {-0.3, -0.1}, 0, 1},
        {"a step ending exactly on the edge, then on", ordinary, Wrap_Edge::Half_Open, pi - 0.5, {0.5, 0.1}, 1, 0},
        {"a turn and more each step", ordinary, Wrap_Edge::Half_Open, 0, {5.0, 5.0, 5.0, 5.0}, 3, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        int64_t right = 0, left = 0, held = 0;
        double x = c.start;
        for (const double dx : c.steps) {
            x += dx;
            const double turns = Wrap(x, c.f, c.e);
            model::Count_Turns(model::Counted_Turns(turns, x, c.f, held), right, left);
        }
        EXPECT_EQ(right, c.right);
        EXPECT_EQ(left, c.left);
    }
    // A step that ends exactly on the edge waits there, and is counted as
    // soon as the motion goes on.
    int64_t held = 0;
    double x = pi;
    EXPECT_EQ(model::Counted_Turns(Wrap(x, ordinary, Wrap_Edge::Half_Open), x, ordinary, held), 0);
    EXPECT_EQ(held, 1);
    x += 0.01;
    EXPECT_EQ(model::Counted_Turns(Wrap(x, ordinary, Wrap_Edge::Half_Open), x, ordinary, held), 1);
    EXPECT_EQ(held, 0);
}

TEST(AngleFrame, ModelFramesFollowTheSettings) {
    Shared_State S;
    model::Torvik_Model m(S);
    m.Init_Defaults();
    const Wrap_Frame motion = m.Frame(model::Frame_Use::Motion);
    EXPECT_EQ(motion.Zero, 0);
    EXPECT_EQ(motion.Limit, S.Pi);
    EXPECT_EQ(motion.Span(), S.Two_Pi);
    S.Angle_Zero = 1;
    S.Wrap_Limit = S.Two_Pi;
    const Wrap_Frame graph = m.Frame(model::Frame_Use::Graph);
    EXPECT_EQ(graph.Zero, 1);
    EXPECT_EQ(graph.Span(), 2 * S.Two_Pi);
    EXPECT_EQ(m.Frame(model::Frame_Use::Motion).Zero, 0);
}

}  // namespace
