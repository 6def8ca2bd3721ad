// spirel's Syst: the panel with the debalance row, one block a tick in the
// first period and three after it, the busy delay, the turning angles of a
// rotor that never wraps, the glide to a far restore point, and the way in
// from the title after the debalance was changed.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTimer>
#include <cmath>
#include <memory>
#include <string>

#include "dialogs.hpp"
#include "program_windows.hpp"
#include "settings_dialog.hpp"
#include "spirel_dialogs.hpp"
#include "spirel_program.hpp"
#include "spirel_syst.hpp"
#include "support/live_view_cases.hpp"
#include "support/esc_cases.hpp"
#include "support/window_bounds_cases.hpp"
#include "support/shown_periods.hpp"
#include "support/sweep_visits.hpp"
#include "support/quit_cases.hpp"
#include "support/sheet_cases.hpp"
#include "support/window_help_cases.hpp"
#include "support/program_fixture.hpp"
#include "test_guards.hpp"
#include "title_window.hpp"

namespace {

constexpr double PI = 3.14159265358979323846;

struct SpirelSyst : program_tests::Program_Fixture<spirel::Spirel_Program, model::Spirel_Model> {
    void Set(const char* k, const char* angle0, const char* vel0, Flag friction = TRUE_FLAG,
             const char* q = " 10.0") {
        Accept({.Debalance = k, .Q = q, .Angle0 = angle0, .Velocity0 = vel0, .Friction = friction == TRUE_FLAG});
    }
    std::unique_ptr<spirel::Spirel_Syst> Syst() { return Syst_As<spirel::Spirel_Syst>(); }
    plat::Form other;  // a window to come back from
};

// Every value of the panel in its own format: the debalance and the initial
// conditions led by a blank only when not negative, Q by its size.
TEST_F(SpirelSyst, PanelShowsTheDebalanceRow) {
    struct Case {
        const char *k, *angle0, *vel0;
        Flag friction;
        const char* q;
        const char *debalance, *angle, *velocity, *quality, *q_name;
    };
    const Case cases[] = {
        {" -1.5", " -30", " 0.5", TRUE_FLAG, " 10", "-1.5", "-30.0", " 0.5", " 10.0", "  Quality Factor:"},
        {" 0.25", " 400", " -0.125", TRUE_FLAG, " 1500", " 0.25", " 400.0", "-0.125", " 1500", "  Quality Factor:"},
        {" 0", " 0", " 0", FALSE_FLAG, " 10", " 0.0", " 0.0", " 0.0", "    -- ", "  No friction"},
    };
    auto syst = Syst();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.k);
        Set(c.k, c.angle0, c.vel0, c.friction, c.q);
        S.Form_Code = "St";
        plat::Activation::Window_Activated(&other);
        syst->Show();
        ASSERT_NE(syst->Label_Nonlinear, nullptr);
        EXPECT_EQ(syst->Label_Nonlinear->Text(), c.debalance);
        EXPECT_EQ(syst->Label_Angle->Text(), c.angle);
        EXPECT_EQ(syst->Label_Velocity->Text(), c.velocity);
        EXPECT_EQ(syst->Label_Quality->Text(), c.quality);
        EXPECT_EQ(syst->Label1->Text(), c.q_name);
        EXPECT_EQ(syst->Label_Frequency->Text(), " 0.8");
        EXPECT_EQ(syst->Label_Amplitude->Text(), " 15.0");
    }
    EXPECT_EQ(syst->Label_Up->Text(), "0");
    EXPECT_EQ(syst->Label_Zero->Text(), "180");
}

// After a start the first drive period runs one block a tick, later periods
// three; every block counts one of the 64 ticks of a period.
TEST_F(SpirelSyst, OneBlockATickInTheFirstPeriodThenThree) {
    Set(" -1.5", " 116", " 0");
    auto syst = Syst();
    syst->Command_Rest->click();
    const double block = 2 * PI / 64;
    syst->Command_Step->click();
    EXPECT_EQ(syst->Last_Blocks(), 1);
    EXPECT_NEAR(S.Drive_Phase, block, 1e-12);
    for (int i = 1; i < 63; ++i) syst->Command_Step->click();
    EXPECT_EQ(syst->Last_Blocks(), 1);
    EXPECT_EQ(S.Tick_Count, 63);
    // The tick that ends the first period goes on: the counter is 1 now.
    syst->Command_Step->click();
    EXPECT_EQ(syst->Last_Blocks(), 3);
    EXPECT_EQ(S.Period_Count, 1);
    EXPECT_EQ(S.Tick_Count, 2);
    syst->Command_Step->click();
    EXPECT_EQ(syst->Last_Blocks(), 3);
    EXPECT_EQ(S.Tick_Count, 5);
    EXPECT_NEAR(S.Drive_Phase, 2 * PI + 5 * block, 1e-9);
    // Reset starts the first period again.
    syst->Command_Rest->click();
    syst->Command_Step->click();
    EXPECT_EQ(syst->Last_Blocks(), 1);
}

// The busy delay grows with Speed: the timer waits 2 Speed + 1 ms and the
// time of 80 Speed square roots per step.
TEST_F(SpirelSyst, BusyDelayFollowsSpeed) {
    auto syst = Syst();
    struct Case {
        int speed, first_period_ms, later_ms;
    };
    // 20 steps a block, 80 x 50 roots a step, 0.5 us a root: 40 ms a block.
    const Case cases[] = {{0, 1, 1}, {50, 101 + 40, 101 + 120}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.speed);
        syst->Command_Rest->click();
        syst->Speed_Scroll->Set_Value(c.speed);
        EXPECT_EQ(S.Speed, c.speed);
        syst->Go_Click();
        ASSERT_TRUE(syst->Running());
        syst->Timer1().Fire();
        EXPECT_EQ(syst->Timer1().Interval(), c.first_period_ms);
        S.Period_Count = 1;
        syst->Timer1().Fire();
        EXPECT_EQ(syst->Timer1().Interval(), c.later_ms);
        syst->Go_Click();
    }
}

// Step stays enabled in both states; the context menu's Step only while
// paused.
TEST_F(SpirelSyst, StepButtonEnabledWhileRunning) {
    auto syst = Syst();
    for (bool running : {true, false}) {
        SCOPED_TRACE(running);
        syst->Go_Click();
        ASSERT_EQ(syst->Running(), running);
        EXPECT_TRUE(syst->Command_Step->isEnabled());
        EXPECT_EQ(syst->Mnu_Step->isEnabled(), !running);
    }
}

// The rotor is never wrapped: a turning point below 0 or beyond half a turn
// goes to the left label, one between them to the right, and no revolution
// is counted or shown.
TEST_F(SpirelSyst, TurningAnglesOfARotorThatNeverWraps) {
    struct Case {
        const char *angle0, *vel0;
        bool negative_label;
        const char* text;
    };
    const Case cases[] = {
        {" 229.1831", " 0.000001", true, "229.2"},  // 4 rad
        {" 100", " 0.000001", false, "100.0"},
        {" -30", " -0.000001", true, "-30.0"},
        {" 1000", " 0.000001", true, "1000.0"},
    };
    auto syst = Syst();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.angle0);
        Set(" 0", c.angle0, c.vel0);
        syst->Restart_Click();
        syst->Step_Click();
        EXPECT_EQ((c.negative_label ? syst->Label_Neg : syst->Label_Pos)->Text(), c.text);
        EXPECT_EQ((c.negative_label ? syst->Label_Pos : syst->Label_Neg)->Text(), "");
        EXPECT_EQ(syst->Label_Osc->Text(), "0.5");
        EXPECT_EQ(S.Rev_Right + S.Rev_Left, 0);
        EXPECT_FALSE(syst->Label_Rev->isVisible());
    }
    // Many turns stay on the angle.
    Set(" 0", " 1000", " 0");
    syst->Restart_Click();
    syst->Step_Click();
    EXPECT_GT(S.Angle, 17.0);
}

// Coming back to a restore point 50 rad away glides in steps of 0.01 times
// the distance.
TEST_F(SpirelSyst, GlideToAFarRestorePoint) {
    auto syst = Syst();
    plat::Activation::Window_Activated(&other);
    S.Angle = 50;
    S.Velocity = 0;
    m.Push_Checkpoint();
    S.Last_Shown_Angle = 0;
    S.Form_Code = "Pl";
    syst->Show();
    // 0.5 rad a frame from 0 to 49.5, then the restore point itself.
    EXPECT_EQ(syst->Glide_Redraws(), 100);
    EXPECT_EQ(S.Angle, 50.0);
    EXPECT_EQ(S.Form_Code, "Sy");
}

// The debalance weighs the ball on the opposite side and lightens the one
// on the angle's side, R/6 (1 -+ 0.2 K); from |K| = 5 on, which only Phase's
// spin reaches, the light ball has no size and the heavy one twice its own.
TEST(SpirelPicture, BallSizesFollowTheDebalance) {
    struct Case {
        double k;
        int b1, b2;
    } cases[] = {{0, 12, 12}, {2, 7, 17}, {-2, 17, 7}, {5, 0, 24}, {10, 0, 24}, {-10, 24, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.k);
        // cy 100: R = CInt(200 / 2.8) = 71.
        const spirel::Spring_Geometry g = spirel::Window_Geometry(views::Dial_Window::Phase, 100, c.k);
        ASSERT_EQ(g.R, 71);
        EXPECT_EQ(g.B1, c.b1);
        EXPECT_EQ(g.B2, c.b2);
    }
}

// With the debalance changed through Settings from the title, the title has
// the keys again (its "&2" opens Syst), and Syst starts from the settings.
TEST_F(SpirelSyst, TitleOpensSystAfterTheDebalanceChanged) {
    plat::Dialog_Script script;
    views::Program_Windows windows(m, program);
    windows.Title().Show();
    QApplication::processEvents();
    QTimer::singleShot(0, [&] {
        views::Settings_Dialog& dlg = windows.Settings();
        dlg.Box(spirel::Debalance_Row)->Set_Text("-1.5");
        ASSERT_TRUE(dlg.Check(spirel::Debalance_Row));
        dlg.OK_Click();
    });
    windows.Links().Settings_Modal();
    QApplication::processEvents();
    EXPECT_DOUBLE_EQ(S.Gravity_Ratio, -2.25);
    EXPECT_EQ(QApplication::activeWindow(), &windows.Title());
    windows.Title().Section_Click(1);
    EXPECT_TRUE(windows.Syst().isVisible());
    EXPECT_EQ(S.Form_Code, "Sy");
    auto& syst = dynamic_cast<spirel::Spirel_Syst&>(windows.Syst());
    EXPECT_EQ(syst.Label_Nonlinear->Text(), "-1.5");
    windows.Syst().Exit_Click();
}

}  // namespace

namespace program_tests {
INSTANTIATE_TYPED_TEST_SUITE_P(Spirel, Live_View_Cases, SpirelSyst);
INSTANTIATE_TYPED_TEST_SUITE_P(Spirel, Window_Help_Cases, SpirelSyst);
INSTANTIATE_TYPED_TEST_SUITE_P(Spirel, Esc_Cases, SpirelSyst);
INSTANTIATE_TYPED_TEST_SUITE_P(Spirel, Window_Bounds_Cases, SpirelSyst);
INSTANTIATE_TYPED_TEST_SUITE_P(Spirel, Shown_Periods, SpirelSyst);
INSTANTIATE_TYPED_TEST_SUITE_P(Spirel, Sweep_Visits, SpirelSyst);
INSTANTIATE_TYPED_TEST_SUITE_P(Spirel, Quit_Cases, SpirelSyst);
INSTANTIATE_TYPED_TEST_SUITE_P(Spirel, Sheet_Cases, SpirelSyst);
}  // namespace program_tests
