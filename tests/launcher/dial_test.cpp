// The launcher's dial: the needle's motion, the geometry and figures that
// follow from the picture's size, and the erasing of the previous frame.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "launcher_dial.hpp"
#include "recording_surface.hpp"

namespace {

using launcher::Point;

TEST(LauncherDial, NeedleSwingsTwoRadiansAboutTheTopOnePeriodPerHundredTicks) {
    launcher::Needle_State s;
    EXPECT_EQ(s.Angle, 2.0f);
    EXPECT_EQ(s.Velocity, 0.0f);
    struct Check {
        int tick;
        float angle;
    };
    // Quarter periods: through the top, the far side, the top, and back.
    const Check checks[] = {{25, 0.0f}, {50, -2.0f}, {75, 0.0f}, {100, 2.0f}, {1000, 2.0f}};
    int done = 0;
    float widest = 0;
    for (const Check& c : checks) {
        for (; done < c.tick; ++done) {
            launcher::Dial_Step(s);
            widest = std::max(widest, std::abs(s.Angle));
        }
        EXPECT_NEAR(s.Angle, c.angle, 2e-3) << "after " << c.tick << " ticks";
    }
    // Undamped and not growing: the swing keeps its width over ten periods.
    EXPECT_NEAR(widest, 2.0f, 2e-3);
}

TEST(LauncherDial, GeometryFollowsThePictureHeight) {
    // A picture 200 pixels high: L = CInt(200/2.7) = 74, the rest from L.
    const launcher::Dial_Geometry g = launcher::Make_Geometry(100);
    EXPECT_EQ(g.L, 74);
    EXPECT_EQ(g.Tick_Outer, 86);
    EXPECT_EQ(g.Mark_Outer, 99);
    EXPECT_EQ(g.Hub, 6);
    EXPECT_EQ(g.Needle_Base, 30);
    EXPECT_EQ(g.Needle_Half_Width, 14);
    EXPECT_EQ(g.Spring_Outer, 25);
    EXPECT_EQ(g.Spring_Inner, 11);
    EXPECT_FLOAT_EQ(g.Spring_Step, 14.0f / 31.0f);
    // The marks stay inside the picture.
    EXPECT_LE(g.Mark_Outer, 100);
}

TEST(LauncherDial, NeedlePointsAtItsAngleFromTheTop) {
    const launcher::Dial_Geometry g = launcher::Make_Geometry(100);
    const float half_pi = 2.0f * std::atan(1.0f);
    struct Case {
        float angle;
        Point tip, b1, b2;
    };
    const Case cases[] = {
        {0.0f, {0, 74}, {-14, -30}, {14, -30}},         // up
        {half_pi, {74, 0}, {-30, 14}, {-30, -14}},      // right
        {-half_pi, {-74, 0}, {30, -14}, {30, 14}},      // left
        {2.0f * half_pi, {0, -74}, {14, 30}, {-14, 30}},  // down
    };
    for (const Case& c : cases) {
        const auto p = launcher::Needle_Corners(g, c.angle);
        EXPECT_EQ(p[0], c.tip) << c.angle;
        EXPECT_EQ(p[1], c.b1) << c.angle;
        EXPECT_EQ(p[2], c.b2) << c.angle;
    }
}

TEST(LauncherDial, SpringWindsFromTheMountToTheHubTwoTurnsPlusTheNeedleAngle) {
    const launcher::Dial_Geometry g = launcher::Make_Geometry(100);
    for (const float angle : {0.0f, 2.0f, -2.0f, 0.7f}) {
        const auto p = launcher::Spring_Points(g, angle);
        EXPECT_EQ(p[0], (Point{0, g.Spring_Outer})) << angle;
        // The inner end at radius Si in the needle's direction (4π further on).
        const Point end{static_cast<int32_t>(std::lround(g.Spring_Inner * std::sin(angle))),
                        static_cast<int32_t>(std::lround(g.Spring_Inner * std::cos(angle)))};
        EXPECT_LE(std::abs(p[31].X - end.X), 1) << angle;
        EXPECT_LE(std::abs(p[31].Y - end.Y), 1) << angle;
        // Every point between the two radii: the spiral shrinks inward.
        for (const Point& q : p) {
            const double r = std::hypot(q.X, q.Y);
            EXPECT_LE(r, g.Spring_Outer + 1.0);
            EXPECT_GE(r, g.Spring_Inner - 1.0);
        }
    }
}

// The lines of one colour, as drawn.
std::vector<plat::Drawn> Lines(const plat::Recording_Surface& s, plat::Color c) {
    std::vector<plat::Drawn> out;
    for (const plat::Drawn& d : s.Ops)
        if (d.kind == plat::Drawn::Line && d.color == c) out.push_back(d);
    return out;
}

bool Same_Segments(const std::vector<plat::Drawn>& a, const std::vector<plat::Drawn>& b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (a[i].x1 != b[i].x1 || a[i].y1 != b[i].y1 || a[i].x2 != b[i].x2 || a[i].y2 != b[i].y2) return false;
    return true;
}

TEST(LauncherDial, DialDrawsTicksMarksAndTheNeedleOverACentredScale) {
    plat::Recording_Surface s(200, 200);
    launcher::Dial dial;
    dial.Setup(s);
    EXPECT_EQ(s.Scale_Left(), -100);
    EXPECT_EQ(s.Scale_Top(), 100);
    dial.Draw_Dial(s);
    const launcher::Dial_Colors c;
    ASSERT_FALSE(s.Ops.empty());
    EXPECT_EQ(s.Ops.front().kind, plat::Drawn::Clear);
    EXPECT_EQ(Lines(s, c.Tick).size(), 35u);
    // 13 marks every 30 degrees, and the upper mark once more.
    EXPECT_EQ(Lines(s, c.Mark).size(), 14u);
    // The fresh dial erases nothing of a needle: only the 13 ticks under marks go black.
    EXPECT_EQ(Lines(s, c.Back).size(), 13u);
    EXPECT_EQ(Lines(s, c.Needle).size(), 3u);
    EXPECT_EQ(Lines(s, c.Spring).size(), 31u);
}

TEST(LauncherDial, EachFrameErasesExactlyThePreviousNeedleAndSpring) {
    plat::Recording_Surface s(200, 200);
    launcher::Dial dial;
    dial.Setup(s);
    dial.Needle() = {0.0f, 2.0f};  // through the top at full speed: every frame moves
    dial.Draw_Dial(s);
    const launcher::Dial_Colors c;
    for (int frame = 0; frame < 3; ++frame) {
        const std::vector<plat::Drawn> before_needle = Lines(s, c.Needle);
        const std::vector<plat::Drawn> before_spring = Lines(s, c.Spring);
        s.Ops.clear();
        dial.Tick(s);
        std::vector<plat::Drawn> erased = Lines(s, c.Back);
        ASSERT_EQ(erased.size(), 3u + 31u);
        EXPECT_TRUE(Same_Segments({erased.begin(), erased.begin() + 3}, before_needle)) << frame;
        EXPECT_TRUE(Same_Segments({erased.begin() + 3, erased.end()}, before_spring)) << frame;
        // The new needle moved.
        EXPECT_FALSE(Same_Segments(Lines(s, c.Needle), before_needle)) << frame;
    }
}

}  // namespace
