#include <gtest/gtest.h>

#include <cmath>

#include "pendulum_picture.hpp"
#include "recording_surface.hpp"
#include "torvik_model.hpp"
#include "test_guards.hpp"

namespace {

using plat::Drawn;

struct PendulumPicture : ::testing::Test {
    // The number conventions of a point locale, whatever the user's.
    test_guards::Separator_Guard separator_{'.'};
    PendulumPicture() {
        m.Init_Defaults();
        m.Set_Colors();
        pic.Setup_Scale();
    }
    Shared_State S;
    model::Torvik_Model m{S};
    plat::Recording_Surface hidden{200, 200};  // half height 100 pixels
    views::Pendulum_Picture pic{S, hidden, [this] { ++hidden.Copies; }, views::Syst_Dial()};
};

TEST_F(PendulumPicture, GeometryAtAHalfHeightOf100) {
    const views::Dial_Geometry& g = pic.Geometry();
    EXPECT_EQ(g.R, 65);
    EXPECT_EQ(g.R1, 76);
    EXPECT_EQ(g.R2, 88);
    EXPECT_EQ(g.R3, 98);
    EXPECT_EQ(g.A, 5);
    EXPECT_EQ(g.Bob, 9);
    EXPECT_EQ(g.Rod_Start, 6);
    EXPECT_EQ(g.Spoke_End, 13);
    EXPECT_EQ(views::Make_Geometry(views::Plots_Dial(), 100, 100).Bob, 11);  // R/6
    EXPECT_EQ(views::Make_Geometry(views::Plots_Dial(), 100, 100).A, 6);
    // y runs up, x to the right, origin at the centre.
    EXPECT_DOUBLE_EQ(hidden.Pixel_Y(100), 0);
    EXPECT_DOUBLE_EQ(hidden.Pixel_X(-100), 0);
}

// The pivot: a circle of radius a in the drive's colour around an inner one
// in the rod's, a third of a, or half of it in the sweep's picture.
TEST_F(PendulumPicture, PivotInnerCircleByWindow) {
    struct Case {
        views::Dial_Params params;
        double inner_share;
    } cases[] = {{views::Syst_Dial(), 1.0 / 3}, {views::Plots_Dial(), 1.0 / 3}, {views::Sweep_Dial(), 0.5}};
    for (const Case& c : cases) {
        plat::Recording_Surface surface{200, 200};
        views::Pendulum_Picture p{S, surface, [] {}, c.params};
        p.Setup_Scale();
        p.Draw_Dial();
        const double a = p.Geometry().A;
        int inner = 0;
        for (const Drawn& d : surface.Ops)
            if (d.kind == Drawn::Circle && d.x1 == 0 && d.y1 == 0 && d.color == S.Rod_Color) {
                EXPECT_DOUBLE_EQ(d.r, a * c.inner_share) << c.params.Pivot_Add;
                ++inner;
            }
        EXPECT_EQ(inner, 1) << c.params.Pivot_Add;
    }
}

TEST_F(PendulumPicture, FrameErasesTheOldPartsBeforeDrawingTheNew) {
    S.Angle = 0.5;
    pic.Draw_Dial();
    hidden.Ops.clear();
    S.Angle = 0.6;
    S.Drive_Factor = 0.5;
    pic.Draw_Pendulum();
    const auto& ops = hidden.Ops;
    ASSERT_GE(ops.size(), 14u);
    // The torque mark: the old one and the new one with the XOR pen.
    EXPECT_EQ(ops[0].mode, plat::Draw_Mode::Xor);
    EXPECT_EQ(ops[1].mode, plat::Draw_Mode::Xor);
    EXPECT_EQ(ops[0].color, S.Drive_Mark_Color);
    EXPECT_EQ(ops[2].mode, plat::Draw_Mode::Copy);
    // Old rod erased at the old angle, then the new one drawn.
    const int r2 = 65 - 2;
    EXPECT_EQ(ops[2].color, S.Picture_Back_Color);
    EXPECT_EQ(ops[2].x2, std::nearbyint(r2 * std::sin(0.5f)));
    EXPECT_EQ(ops[4].color, S.Rod_Color);
    EXPECT_EQ(ops[4].x2, std::nearbyint(r2 * std::sin(0.6f)));
    // The old bob is erased before the new one is drawn.
    EXPECT_EQ(ops[6].kind, Drawn::Arc);
    EXPECT_EQ(ops[6].color, S.Picture_Back_Color);
    EXPECT_EQ(ops[9].kind, Drawn::Circle);
    EXPECT_EQ(ops[9].color, S.Bob_Color);
    EXPECT_EQ(ops[9].r, 10);
    EXPECT_EQ(ops[11].kind, Drawn::Arc);
    EXPECT_EQ(ops[11].color, S.Rod_Color);
    EXPECT_EQ(hidden.Copies, 2);
}

TEST_F(PendulumPicture, XorMarksComeInPairsThatUndoEachOther) {
    S.Drive_Factor = 0;
    pic.Draw_Dial();
    // The dial stands the zero mark as the previous torque mark.
    std::vector<Drawn> xor_ops;
    for (const Drawn& d : hidden.Ops)
        if (d.mode == plat::Draw_Mode::Xor) xor_ops.push_back(d);
    ASSERT_EQ(xor_ops.size(), 2u);
    EXPECT_EQ(xor_ops[0].y1, -65);
    EXPECT_EQ(xor_ops[0].y2, -88);
    for (double f : {0.3, -0.7, 1.0}) {
        hidden.Ops.clear();
        const Drawn last_new = xor_ops[1];
        S.Drive_Factor = f;
        pic.Draw_Pendulum();
        xor_ops.clear();
        for (const Drawn& d : hidden.Ops)
            if (d.mode == plat::Draw_Mode::Xor) xor_ops.push_back(d);
        ASSERT_EQ(xor_ops.size(), 2u);
        // Each frame removes exactly the mark the last frame drew.
        EXPECT_EQ(xor_ops[0].x1, last_new.x1);
        EXPECT_EQ(xor_ops[0].y2, last_new.y2);
    }
    const double mark = S.Drive_Ampl * 1.0;
    EXPECT_EQ(xor_ops[1].x2, std::nearbyint(98 * std::sin(static_cast<float>(mark))));
}

TEST_F(PendulumPicture, DialMarksFollowTheSettings) {
    auto count_init_marks = [&] {
        int n = 0;
        for (const Drawn& d : hidden.Ops) n += d.kind == Drawn::Line && d.color == S.Init_Mark_Color;
        return n;
    };
    S.Drive_Ampl = 0;
    S.Angle0 = 0;
    pic.Draw_Dial();
    const int bare = count_init_marks();
    hidden.Ops.clear();
    S.Drive_Ampl = 0.2;
    S.Angle0 = 0.4;
    pic.Draw_Dial();
    EXPECT_EQ(count_init_marks(), bare + 3);  // initial angle and two amplitude marks
    EXPECT_EQ(hidden.Ops.front().kind, Drawn::Clear);
    EXPECT_EQ(hidden.Ops.front().color, S.Picture_Back_Color);
}

}  // namespace

namespace {

TEST_F(PendulumPicture, DialWithoutZeroMarkDrawsOneTorqueMark) {
    views::Pendulum_Picture plots{S, hidden, [] {}, views::Plots_Dial()};
    plots.Setup_Scale();
    S.Angle0 = 0.3;
    plots.Draw_Dial();
    int xor_lines = 0;
    bool initial_in_rod_colour = false;
    for (const Drawn& d : hidden.Ops) {
        xor_lines += d.mode == plat::Draw_Mode::Xor;
        const int r = plots.Geometry().R;
        initial_in_rod_colour |= d.kind == Drawn::Line && d.color == S.Rod_Color &&
                                 std::fabs(d.x1 - r * std::sin(0.3)) < 1e-9;
    }
    EXPECT_EQ(xor_lines, 1);  // only the new mark: nothing stood there to take away
    EXPECT_TRUE(initial_in_rod_colour);
    hidden.Ops.clear();
    plots.Draw_Zero_Mark();  // a restart that draws it afterwards
    S.Drive_Factor = 0.5;
    plots.Draw_Pendulum();
    xor_lines = 0;
    for (const Drawn& d : hidden.Ops) xor_lines += d.mode == plat::Draw_Mode::Xor;
    EXPECT_EQ(xor_lines, 2);
}

}  // namespace

namespace {

// A held drive's mark jumps between +A and -A: the old one is erased in the
// background colour and the new one drawn solid in the drive colour, both
// with the copy pen; the amplitude marks stand Amplitude_Mark_Add beyond A.
TEST_F(PendulumPicture, HeldMarkIsErasedAndDrawnSolid) {
    views::Dial_Params params = views::Syst_Dial();
    params.Held_Mark = true;
    params.Amplitude_Mark_Add = 0.02;
    views::Pendulum_Picture held{S, hidden, [] {}, params};
    held.Setup_Scale();
    S.Drive_Ampl = 0.3;
    S.Drive_Factor = 1;
    held.Draw_Dial();
    // The amplitude marks at +-(A + 0.02), from the dial's radius out.
    const double r = held.Geometry().R;
    int amplitude_marks = 0;
    for (const Drawn& d : hidden.Ops)
        amplitude_marks += d.kind == Drawn::Line && d.color == S.Init_Mark_Color &&
                           std::fabs(std::fabs(d.x1) - r * std::sin(0.32)) < 1e-9;
    EXPECT_EQ(amplitude_marks, 2);
    hidden.Ops.clear();
    S.Drive_Factor = -1;
    held.Draw_Pendulum();
    ASSERT_GE(hidden.Ops.size(), 2u);
    const Drawn& erased = hidden.Ops[0];
    const Drawn& drawn = hidden.Ops[1];
    EXPECT_EQ(erased.mode, plat::Draw_Mode::Copy);
    EXPECT_EQ(erased.color, S.Picture_Back_Color);
    EXPECT_EQ(erased.x1, std::nearbyint(r * std::sin(static_cast<float>(0.3))));  // where +A stood
    EXPECT_EQ(drawn.mode, plat::Draw_Mode::Copy);
    EXPECT_EQ(drawn.color, S.Drive_Color);
    EXPECT_EQ(drawn.x1, std::nearbyint(r * std::sin(static_cast<float>(-0.3))));
    for (const Drawn& d : hidden.Ops) EXPECT_NE(d.mode, plat::Draw_Mode::Xor);
}

}  // namespace
