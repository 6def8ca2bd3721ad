// latvane's windows show the pendulum on its sliding pivot, each copy with
// its own sizes and marks, and the live views draw it on their pictures.
#include <gtest/gtest.h>

#include <cmath>

#include "dialogs.hpp"
#include "latvane_program.hpp"
#include "moving_pivot_picture.hpp"
#include "support/model_fixture.hpp"
#include "plots_view.hpp"
#include "recording_surface.hpp"
#include "syst_view.hpp"
#include "test_guards.hpp"

namespace {

using plat::Drawn;

struct LatvanePicture : ::testing::Test {
    test_guards::Separator_Guard separator_{'.'};
    latvane::Latvane_Program program;
    Shared_State S;
    model::Latvane_Model m{S};
    plat::Qt_Ui_Services ui;
    views::Targets targets;

    void SetUp() override {
        m.Ui = &ui;
        m.Init_Defaults();
        m.Set_Colors();
    }
    void Settings(const char* freq, const char* ampl) { program_tests::Accept(S, m, {.Freq = freq, .Ampl = ampl}); }
};

// Each window's copy at a half height of 121 pixels, with an initial angle
// and an equilibrium off the vertical on the dial.
TEST_F(LatvanePicture, EachWindowHasItsOwnSizesAndMarks) {
    struct Case {
        views::Dial_Params dial;
        int L, pivot, inner;
        int initial_marks, equil_marks;
    };
    const Case cases[] = {
        {views::Syst_Dial(), 86, 5, 2, 1, 0},    // 242/2.8 = 86.4; 86/20 + 1 = 5.3
        {views::Energy_Dial(), 86, 7, 2, 1, 0},  // 86/15 + 1 = 6.7
        {views::Spectr_Dial(), 86, 7, 2, 1, 0},
        {views::Sweep_Dial(), 86, 7, 2, 0, 0},   // no initial-angle mark
        {views::Plots_Dial(), 90, 7, 2, 1, 0},   // 242/2.7 = 89.6; 7/3 = 2.3
        {views::Phase_Dial(), 90, 7, 3, 1, 1},   // 7/2.7 = 2.6
    };
    S.Drive_Ampl = 0.3;
    S.Angle0 = 0.5;
    S.Equil_Angle = 1.2;
    for (const Case& c : cases) {
        plat::Recording_Surface hidden{242, 242};
        auto base = program.Make_Pendulum_Picture(S, hidden, [] {}, c.dial);
        auto* pic = dynamic_cast<views::Moving_Pivot_Picture*>(base.get());
        ASSERT_NE(pic, nullptr);
        pic->Setup_Scale();
        const views::Pivot_Geometry& g = pic->Pivot();
        const int w = static_cast<int>(c.dial.Window);
        EXPECT_EQ(g.L, c.L) << w;
        EXPECT_EQ(g.Pivot, c.pivot) << w;
        EXPECT_EQ(g.Inner, c.inner) << w;
        pic->Draw_Dial();
        int initial = 0, equil = 0;
        for (const Drawn& d : hidden.Ops) {
            if (d.kind != Drawn::Line || std::hypot(d.x2, d.y2) < g.L + 1) continue;
            initial += d.color == S.Init_Mark_Color;
            equil += d.color == S.Drive_Color;
        }
        EXPECT_EQ(initial, c.initial_marks) << w;
        EXPECT_EQ(equil, c.equil_marks) << w;
    }
}

// The live views slide the pivot between the rails of the settings' stroke.
TEST_F(LatvanePicture, SystAndPlotsSlideThePivotOnItsRails) {
    Settings(" 10", " 20");
    S.Form_Code = "St";
    views::Syst_View syst{m, program, targets};
    views::Plots_View plots{m, program, targets};
    for (views::Live_View* view : {static_cast<views::Live_View*>(&syst), static_cast<views::Live_View*>(&plots)}) {
        view->Show();
        view->Restart_Click();
        auto* pic = dynamic_cast<views::Moving_Pivot_Picture*>(&view->Picture());
        ASSERT_NE(pic, nullptr);
        const views::Pivot_Geometry& g = pic->Pivot();
        ASSERT_GT(g.A, 5);
        const double rail_y = (g.Rail[2] + g.Rail[3]) / 2.0;
        // What the window shows at a point of the hidden picture's scale.
        auto shown = [&](double x, double y) {
            return view->Pic_Osc1->Point(view->Pic_Osc->Pixel_X(x), view->Pic_Osc->Pixel_Y(y));
        };
        // Inside the box the rail colour, beyond its outline the background.
        EXPECT_EQ(shown(-g.A + 1, rail_y), S.Support_Color);
        EXPECT_EQ(shown(g.A + 3, rail_y), S.Picture_Back_Color);
        // A quarter period on, the marker stands near the end of the stroke.
        int moved = 0;
        for (int i = 0; i < 200 && std::abs(pic->Pivot_X()) < g.A - 2; ++i) {
            view->Step_Click();
            ++moved;
        }
        EXPECT_GE(std::abs(pic->Pivot_X()), g.A - 2) << moved;
        EXPECT_EQ(shown(pic->Pivot_X(), rail_y), S.Rod_Color);
        EXPECT_EQ(shown(0, rail_y), S.Support_Color);
        view->hide();
    }
}

}  // namespace
