// The framework's live views draw a held drive (quadrel's square wave) by
// the model's drive kind: Energy's rising edge at the left margin and the
// level marks on its phase plane, the level marks on Phase's plane.
#include <gtest/gtest.h>

#include <cmath>

#include "energy_view.hpp"
#include "graph_scales.hpp"
#include "phase_view.hpp"
#include "quadrel_program.hpp"
#include "test_guards.hpp"

namespace {

// quadrel's model with a large amplitude, so the levels stand well clear of
// the axes, and the program whose views draw it.
struct Held_Drive_Views : ::testing::Test {
    quadrel::Quadrel_Program program;
    Shared_State S;
    model::Quadrel_Model m{S};
    views::Targets targets;
    test_guards::Separator_Guard separator_{'.'};  // a point locale, whatever the user's

    void SetUp() override {
        m.Init_Defaults();
        m.Set_Colors();
        S.Ampl_Text = "40";
        ASSERT_TRUE(m.Apply_Settings());
        S.Form_Code = "St";
    }
};

struct Energy_Probe : views::Energy_View {
    using Energy_View::Energy_View;
    int Level() const { return analysis::Pixel(angle_scale_ * S.Drive_Ampl); }
    double Well_Level() const { return well_scale_ * S.Drive_Ampl; }
};

// Points of colour c in column x of p from y0 to y1, a unit apart.
int Column_Pixels(const plat::Picture& p, double x, int y0, int y1, Color c) {
    int n = 0;
    for (int y = y0; y <= y1; ++y) n += p.Point(x, y) == c;
    return n;
}

TEST_F(Held_Drive_Views, EnergyRisesAtTheLeftMarginAndMarksTheLevelsOnThePlane) {
    Energy_Probe energy{m, program, targets};
    energy.Show();
    energy.Restart_Click();
    const int level = energy.Level();
    ASSERT_GT(level, 5);
    // The edge at column 0 spans both levels (the curves and the axis may
    // cover a few of its pixels).
    EXPECT_GE(Column_Pixels(*energy.Pic_Plots, 0, -level + 1, level - 1, S.Drive_Color2), 2 * level - 6);
    // The first columns: one dot each at +level in the dot colour, nothing
    // of the drive between the levels.
    for (int c = 0; c < 6; ++c) energy.Step_Click();
    int dots = 0;
    for (int x = 2; x <= 6; ++x) {
        dots += energy.Pic_Plots->Point(x, level) == S.Drive_Color;
        EXPECT_EQ(Column_Pixels(*energy.Pic_Plots, x, -level + 2, level - 2, S.Drive_Color2), 0) << x;
    }
    EXPECT_GE(dots, 4);
    // The two level marks across the phase plane's angle axis (the plane's
    // units are no pixels: the marks are looked for where they were drawn).
    const double x = energy.Well_Level();
    ASSERT_GT(x, 4);
    for (const double side : {x, -x})
        EXPECT_GE(Column_Pixels(*energy.Pic_Phase, side, -2, 2, S.Drive_Color), 4) << side;
    EXPECT_EQ(Column_Pixels(*energy.Pic_Phase, x / 2, -2, 2, S.Drive_Color), 0);
}

TEST_F(Held_Drive_Views, PhaseMarksTheLevelsOnItsPlane) {
    views::Phase_View phase{m, program, targets};
    phase.Show();
    phase.Phase_Rest_Click();
    const double x = phase.Angle_Scale * S.Drive_Ampl;
    ASSERT_GT(x, 4);
    ASSERT_LT(x, phase.Plane_Half_Width);
    for (const double side : {x, -x}) {
        int n = 0;
        for (int y = 1; y <= 3; ++y) n += phase.P_Phase->Point(side, y) == S.Drive_Color;
        for (int y = -3; y <= -1; ++y) n += phase.P_Phase->Point(side, y) == S.Drive_Color;
        EXPECT_GE(n, 4) << side;
    }
}

}  // namespace
