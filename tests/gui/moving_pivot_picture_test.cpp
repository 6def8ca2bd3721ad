// The pendulum on a moving pivot: its pixel geometry, the rails and marks of
// the dial, and frames that erase exactly what the last one drew.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "moving_pivot_picture.hpp"
#include "recording_surface.hpp"
#include "test_guards.hpp"
#include "torvik_model.hpp"

namespace {

using plat::Drawn;

// A picture of half height 140 pixels: a dial radius of 100 with the
// divisor 2.8.
struct MovingPivot : ::testing::Test {
    test_guards::Separator_Guard separator_{'.'};
    Shared_State S;
    model::Torvik_Model m{S};
    plat::Recording_Surface hidden{300, 280};
    int copies_at_frame_hook = -1;

    MovingPivot() {
        m.Init_Defaults();
        m.Set_Colors();
        S.Angle = 0;
        S.Angle0 = 0;
        S.Drive_Factor = 0;
    }
    std::unique_ptr<views::Moving_Pivot_Picture> Make(views::Pivot_Params p = {}) {
        auto pic = std::make_unique<views::Moving_Pivot_Picture>(S, hidden, [this] { ++hidden.Copies; },
                                                                 views::Energy_Dial(), p);
        pic->Setup_Scale();
        return pic;
    }
    std::vector<Drawn> Of(Drawn::Kind kind, Color c) const {
        std::vector<Drawn> r;
        for (const Drawn& d : hidden.Ops)
            if (d.kind == kind && d.color == c) r.push_back(d);
        return r;
    }
    // The radial line at the absolute angle phi from radius r1 to r2, if drawn in c.
    int Radial_Count(double phi, double r1, double r2, Color c) const {
        int n = 0;
        for (const Drawn& d : Of(Drawn::Line, c))
            n += std::fabs(d.x1 - r1 * std::sin(phi)) < 1e-9 && std::fabs(d.y1 + r1 * std::cos(phi)) < 1e-9 &&
                 std::fabs(d.x2 - r2 * std::sin(phi)) < 1e-9 && std::fabs(d.y2 + r2 * std::cos(phi)) < 1e-9;
        return n;
    }
};

TEST(MovingPivotGeometry, FollowsThePictureAndTheAmplitudeRoundingHalvesToEven) {
    views::Pivot_Params syst;
    syst.Pivot_Divisor = 20;
    views::Pivot_Params phase;
    phase.Radius_Divisor = 2.7;
    phase.Inner_Divisor = 2.7;
    phase.Abs_Ampl = true;

    views::Pivot_Geometry g = views::Make_Pivot_Geometry({}, 150, 140);
    EXPECT_EQ(g.L, 100);
    EXPECT_EQ(g.Tick_Outer, 117);
    EXPECT_EQ(g.Mark_Outer, 133);
    EXPECT_EQ(g.Spoke, 18);
    EXPECT_EQ(g.Pivot, 8);  // 100/15 + 1 = 7.67
    EXPECT_EQ(g.Inner, 3);
    EXPECT_EQ(g.Rail[0], -127);
    EXPECT_EQ(g.Rail[1], -108);
    EXPECT_EQ(g.Rail[2], 108);
    EXPECT_EQ(g.Rail[3], 127);
    EXPECT_EQ(g.Cross_Spoke[0], -18);
    EXPECT_EQ(g.Cross_Spoke[1], -7);
    EXPECT_EQ(g.Cross_Spoke[2], 9);
    EXPECT_EQ(g.Cross_Spoke[3], 19);
    EXPECT_EQ(views::Make_Pivot_Geometry(syst, 150, 140).Pivot, 6);
    EXPECT_EQ(views::Make_Pivot_Geometry(syst, 150, 140).Inner, 2);
    // 2 x 135 / 2.7 = 100, p = 7.67 -> 8, inner 8 / 2.7 = 2.96 -> 3.
    EXPECT_EQ(views::Make_Pivot_Geometry(phase, 150, 135).L, 100);
    EXPECT_EQ(views::Make_Pivot_Geometry(phase, 150, 135).Inner, 3);

    struct Case {
        views::Pivot_Params p;
        double ampl;
        int rod, bob_distance, arc, a;
    };
    const Case cases[] = {
        {{}, 0.4, 70, 52, 10, 28},      // 100/1.4 - 1 = 70.4; 0.75 x 70 = 52.5 -> 52; arc 10.5 -> 10
        {{}, 0, 99, 74, 10, 0},         // 74.25
        {{}, 0.1, 90, 68, 10, 9},       // 100/1.1 - 1 = 89.9; 67.5 -> 68; A = 9.0
        {phase, -0.4, 70, 52, 10, -28},  // the rod from |b/l|, the stroke keeps the sign
        {{}, -0.4, 166, 124, 10, -66},   // the rod from b/l itself
    };
    for (const Case& c : cases) {
        const views::Pivot_Geometry base = views::Make_Pivot_Geometry(c.p, 150, c.p.Radius_Divisor == 2.7 ? 135 : 140);
        views::Pivot_Geometry h = base;
        views::Set_Pivot_Amplitude(h, c.p, c.ampl);
        EXPECT_EQ(h.Rod, c.rod) << c.ampl;
        EXPECT_EQ(h.Bob_Distance, c.bob_distance) << c.ampl;
        EXPECT_EQ(h.Bob, 14) << c.ampl;
        EXPECT_EQ(h.Arc, c.arc) << c.ampl;
        EXPECT_EQ(h.A, c.a) << c.ampl;
    }
}

TEST_F(MovingPivot, RailsSpanTheStrokeAndThePivotCarriesTheBob) {
    S.Drive_Ampl = 0.4;
    auto pic = Make();
    S.Drive_Factor = 1;
    pic->On_Frame = [&] { copies_at_frame_hook = hidden.Copies; };
    pic->Draw_Dial();
    const views::Pivot_Geometry& g = pic->Pivot();
    ASSERT_EQ(g.L, 100);
    EXPECT_EQ(g.Rod, 70);
    EXPECT_EQ(g.A, 28);

    // Two rail boxes from x -29 to 29, filled and then outlined.
    const auto filled = Of(Drawn::Filled_Box, S.Support_Color);
    const auto outlined = Of(Drawn::Box, S.Mark_Color);
    ASSERT_EQ(filled.size(), 2u);
    ASSERT_EQ(outlined.size(), 2u);
    for (const auto* boxes : {&filled, &outlined}) {
        const Drawn& lower = (*boxes)[0];
        const Drawn& upper = (*boxes)[1];
        EXPECT_EQ(std::min(lower.x1, lower.x2), -29);
        EXPECT_EQ(std::max(lower.x1, lower.x2), 29);
        EXPECT_EQ(std::min(lower.y1, lower.y2), -128);
        EXPECT_EQ(std::max(lower.y1, lower.y2), -108);
        EXPECT_EQ(std::min(upper.y1, upper.y2), 107);
        EXPECT_EQ(std::max(upper.y1, upper.y2), 127);
    }

    // Drive factor 1 puts the pivot at x = A; the bob hangs below it at
    // 0.75 of the rod.
    const auto bob = Of(Drawn::Circle, S.Rod_Color);
    ASSERT_GE(bob.size(), 3u);  // the inner pivot circle, then the bob's two
    EXPECT_EQ(bob[0].x1, 28);
    EXPECT_EQ(bob[0].r, 3);
    EXPECT_EQ(bob[1].x1, 28);
    EXPECT_EQ(bob[1].y1, -52);
    EXPECT_EQ(bob[1].r, 14);
    EXPECT_EQ(bob[2].r, 15);
    EXPECT_EQ(pic->Last_Frame().Bx, 28);
    EXPECT_EQ(pic->Last_Frame().By, -52);
    EXPECT_EQ(pic->Pivot_X(), 28);
    // The long segment runs from the rod's end to the pivot circle, the
    // short one from 0.3 of the rod above the pivot down to the circle.
    const auto rods = Of(Drawn::Line, S.Rod_Color);
    auto has_line = [&](double x1, double y1, double x2, double y2) {
        for (const Drawn& d : rods)
            if (d.x1 == x1 && d.y1 == y1 && d.x2 == x2 && d.y2 == y2) return true;
        return false;
    };
    EXPECT_TRUE(has_line(28, -70, 28, -8));
    EXPECT_TRUE(has_line(28, 21, 28, 8));
    // The rail markers at the pivot, across each rail.
    EXPECT_TRUE(has_line(28, -127, 28, -108));
    EXPECT_TRUE(has_line(28, 108, 28, 127));
    // The pendulum is drawn, the window's own drawing follows, then the copy.
    EXPECT_EQ(copies_at_frame_hook, 0);
    EXPECT_EQ(hidden.Copies, 1);
    // The bob is an outline.
    EXPECT_FALSE(hidden.Fill_Solid);
}

TEST_F(MovingPivot, WithoutPivotMotionNoRailsAndTheMarkersStayAtTheCentre) {
    S.Drive_Ampl = 0;
    auto pic = Make();
    for (double f : {1.0, -1.0}) {
        hidden.Ops.clear();
        S.Drive_Factor = f;
        pic->Draw_Dial();
        EXPECT_TRUE(Of(Drawn::Filled_Box, S.Support_Color).empty());
        EXPECT_TRUE(Of(Drawn::Box, S.Mark_Color).empty());
        int markers = 0;
        for (const Drawn& d : Of(Drawn::Line, S.Rod_Color))
            markers += d.x1 == 0 && d.x2 == 0 && std::fabs(d.y1) >= 108 && std::fabs(d.y2) >= 108;
        EXPECT_EQ(markers, 2) << f;
        EXPECT_EQ(pic->Pivot_X(), 0);
    }
}

TEST_F(MovingPivot, FramesEraseWhereTheLastOneDrewAndKeepTheStrokeOfTheDial) {
    S.Drive_Ampl = 0.4;
    auto pic = Make();
    S.Drive_Factor = 1;
    S.Angle = 0.3;
    pic->Draw_Dial();
    const auto first = pic->Last_Frame();
    // The amplitude changes without a dial (the amplitude spin of a view):
    // the stroke and the rod stay.
    S.Drive_Ampl = 0.1;
    S.Drive_Factor = -0.5;
    S.Angle = -0.4;
    hidden.Ops.clear();
    pic->Draw_Pendulum();
    const auto second = pic->Last_Frame();
    EXPECT_EQ(second.Pivot, -14);
    EXPECT_EQ(pic->Pivot().Rod, 70);
    // The old bob is erased at its old centre before the new one is drawn.
    const auto erased = Of(Drawn::Circle, S.Picture_Back_Color);
    std::vector<Drawn> old_bob;
    for (const Drawn& d : erased)
        if (d.r >= 14) old_bob.push_back(d);
    ASSERT_EQ(old_bob.size(), 2u);
    EXPECT_EQ(old_bob[0].x1, first.Bx);
    EXPECT_EQ(old_bob[0].y1, first.By);
    // The old pivot circles at the old pivot.
    for (const Drawn& d : erased) {
        if (d.r < 14) {
            EXPECT_EQ(d.x1, 28);
        }
    }
    // The rails get their colour back at the old pivot; the new markers
    // stand at the new one.
    int restored = 0, markers = 0;
    for (const Drawn& d : Of(Drawn::Line, S.Support_Color)) restored += d.x1 == 28 && d.x2 == 28;
    for (const Drawn& d : Of(Drawn::Line, S.Rod_Color)) markers += d.x1 == -14 && std::fabs(d.y1) >= 108;
    EXPECT_EQ(restored, 2);
    EXPECT_EQ(markers, 2);
    // The old rod segments in the background, exactly where they were.
    int old_rod = 0;
    for (const Drawn& d : Of(Drawn::Line, S.Picture_Back_Color))
        old_rod += (d.x1 == first.Rx1 && d.y1 == first.Ry1 && d.x2 == first.Rx2 && d.y2 == first.Ry2) ||
                   (d.x1 == first.Cx1 && d.y1 == first.Cy1 && d.x2 == first.Cx2 && d.y2 == first.Cy2);
    EXPECT_EQ(old_rod, 2);
}

TEST_F(MovingPivot, TheFirstFrameAfterTheDialErasesNothingStale) {
    S.Drive_Ampl = 0.4;
    auto pic = Make();
    S.Drive_Factor = 1;
    S.Angle = 1.5;  // the bob far out to the right
    pic->Draw_Dial();
    S.Drive_Ampl = 0;
    S.Drive_Factor = 0;
    S.Angle = 0;
    hidden.Ops.clear();
    pic->Draw_Dial();
    // Whatever the frame draws in the background lies where it then draws
    // the pendulum: nothing at the old bob at the picture's edge of the dial.
    for (const Drawn& d : Of(Drawn::Circle, S.Picture_Back_Color)) EXPECT_EQ(d.x1, 0);
    for (const Drawn& d : Of(Drawn::Arc, S.Picture_Back_Color)) EXPECT_EQ(d.x1, 0);
}

TEST_F(MovingPivot, EquilibriumMarkOnlyOffTheVerticalAndUnderTheInitialMark) {
    views::Pivot_Params phase;
    phase.Radius_Divisor = 2.8;
    phase.Equil_Mark = true;
    phase.Abs_Ampl = true;
    S.Drive_Ampl = 0.2;
    auto pic = Make(phase);
    S.Equil_Angle = 0;
    pic->Draw_Dial();
    EXPECT_EQ(Radial_Count(0, 100, 133, S.Drive_Color), 0);
    for (const Drawn& d : Of(Drawn::Line, S.Drive_Color))  // no radial line beyond the dial in the mark colour
        EXPECT_LT(std::hypot(d.x2, d.y2), 100) << d.x2 << " " << d.y2;

    S.Equil_Angle = 1.047;
    S.Angle0 = 1.047;
    hidden.Ops.clear();
    pic->Draw_Dial();
    ASSERT_EQ(Radial_Count(1.047, 100, 133, S.Drive_Color), 1);
    ASSERT_EQ(Radial_Count(1.047, 100, 133, S.Init_Mark_Color), 1);
    // Order: the equilibrium mark, the rails, then the initial-angle mark over it.
    int equil = -1, rails = -1, initial = -1;
    for (int i = 0; i < static_cast<int>(hidden.Ops.size()); ++i) {
        const Drawn& d = hidden.Ops[i];
        if (d.kind == Drawn::Line && d.color == S.Drive_Color && std::hypot(d.x2, d.y2) > 120 && equil < 0) equil = i;
        if (d.kind == Drawn::Filled_Box && rails < 0) rails = i;
        if (d.kind == Drawn::Line && d.color == S.Init_Mark_Color && initial < 0) initial = i;
    }
    EXPECT_LT(equil, rails);
    EXPECT_LT(rails, initial);

    // A window without the equilibrium mark never draws it; one without the
    // initial mark leaves that out.
    views::Pivot_Params sweep;
    sweep.Initial_Mark = false;
    auto plain = Make(sweep);
    hidden.Ops.clear();
    plain->Draw_Dial();
    EXPECT_EQ(Radial_Count(1.047, 100, 133, S.Drive_Color), 0);
    EXPECT_TRUE(Of(Drawn::Line, S.Init_Mark_Color).empty());
}

TEST_F(MovingPivot, AVerticalPivotStandsItsRailsBesideTheDial) {
    views::Pivot_Params vertical;
    vertical.Axis = views::Pivot_Axis::Vertical;
    vertical.Pivot_Sign = -1;  // a drive factor of 1 puts the pivot at its lowest
    S.Drive_Ampl = 0.4;
    auto pic = Make(vertical);
    S.Drive_Factor = 1;
    pic->Draw_Dial();
    const auto filled = Of(Drawn::Filled_Box, S.Support_Color);
    ASSERT_EQ(filled.size(), 2u);
    EXPECT_EQ(std::min(filled[0].x1, filled[0].x2), -128);
    EXPECT_EQ(std::max(filled[0].x1, filled[0].x2), -108);
    EXPECT_EQ(std::min(filled[0].y1, filled[0].y2), -29);
    EXPECT_EQ(std::max(filled[0].y1, filled[0].y2), 29);
    EXPECT_EQ(pic->Pivot_X(), 0);
    EXPECT_EQ(pic->Pivot_Y(), -28);
    EXPECT_EQ(pic->Last_Frame().Bx, 0);
    EXPECT_EQ(pic->Last_Frame().By, -28 - 52);
    int markers = 0;
    for (const Drawn& d : Of(Drawn::Line, S.Rod_Color)) markers += d.y1 == -28 && d.y2 == -28 && std::fabs(d.x1) >= 108;
    EXPECT_EQ(markers, 2);
}

}  // namespace
