// pendulum's dial, its title pendulum and Syst: the magenta amplitude mark,
// the title's free swing, and Syst's tick, period end, counters, Reset Timer,
// Reset Counters and activation without a glide.
#include <gtest/gtest.h>

#include <QAction>
#include <QDir>
#include <QMenu>
#include <QMenuBar>
#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "dialogs.hpp"
#include "events.hpp"
#include "numbers.hpp"
#include "pendulum_program.hpp"
#include "pendulum_syst.hpp"
#include "recording_surface.hpp"
#include "support/live_view_cases.hpp"
#include "support/esc_cases.hpp"
#include "support/window_bounds_cases.hpp"
#include "support/sheet_cases.hpp"
#include "support/window_help_cases.hpp"
#include "support/program_fixture.hpp"
#include "support/window_texts.hpp"
#include "test_guards.hpp"
#include "title_window.hpp"

namespace {

using plat::Drawn;

struct PendulumSyst : program_tests::Program_Fixture<pendulum::Pendulum_Program, model::Pendulum_Model> {
    // The views and the title help with the window's context.
    static constexpr bool Views_Own_Help = true;
    void Settings(const char* angle0, const char* vel0) { Accept({.Angle0 = angle0, .Velocity0 = vel0}); }
    std::unique_ptr<pendulum::Pendulum_Syst> Syst() { return Syst_As<pendulum::Pendulum_Syst>(); }
};

TEST_F(PendulumSyst, AmplitudeMarkOnlyForASwingFromMotion) {
    struct Case {
        const char *angle, *vel;
        bool marked;
    };
    const Case cases[] = {
        {" 0", " 1", true},     // swings to about 60 degrees
        {" 0", " -1", true},    // to the other side
        {" 35", " 0", false},   // at rest: no amplitude mark
        {" 0", " 2.5", false},  // revolving
        {" 0", " 2", true},     // with friction the swing stops short of the top
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.angle) + " " + c.vel);
        Settings(c.angle, c.vel);
        plat::Recording_Surface hidden(320, 300);
        auto pic = program.Make_Pendulum_Picture(S, hidden, [] {}, views::Syst_Dial());
        pic->Setup_Scale();
        pic->Draw_Dial();
        const auto marks = std::count_if(hidden.Ops.begin(), hidden.Ops.end(), [](const Drawn& d) {
            return d.kind == Drawn::Line && d.color == pendulum::MAGENTA;
        });
        ASSERT_EQ(marks, c.marked ? 1 : 0);
        if (c.marked) {
            // Along the amplitude, measured from straight down (y up).
            const auto it = std::find_if(hidden.Ops.begin(), hidden.Ops.end(),
                                         [](const Drawn& d) { return d.color == pendulum::MAGENTA; });
            EXPECT_NEAR(std::atan2(it->x2, -it->y2), S.Max_Angle_Init, 0.02);
        }
    }
}

TEST_F(PendulumSyst, HundredTicksMakeAPeriodAndThePushKeepsTheTimeWhole) {
    auto syst = Syst();
    EXPECT_EQ(S.Anim_Dt, 1.0 / 4800);
    EXPECT_EQ(syst->Label_Time->Text(), "0.00");
    EXPECT_FALSE(syst->Label_Rev->isVisibleTo(syst.get()));
    syst->Tick();
    EXPECT_EQ(syst->Label_Time->Text(), "0.01");
    for (int i = 1; i < 100; ++i) syst->Tick();
    EXPECT_EQ(S.Period_Count, 1);
    EXPECT_EQ(S.Time_Periods, 1);
    EXPECT_EQ(S.Saved_Period_Count, 1);
    EXPECT_EQ(S.Saved_Angle, S.Angle);
    EXPECT_EQ(syst->Label_Time->Text(), "1.00");
    // The default start (v 2.5) revolves within the period: the counter shows.
    EXPECT_GE(S.Revolution_Count, 1);
    EXPECT_TRUE(syst->Label_Rev->isVisibleTo(syst.get()));
    EXPECT_EQ(syst->Label_RevL->Text(), std::to_string(S.Revolution_Count));
}

TEST_F(PendulumSyst, AtRestTheStartIsTheFirstTurningPoint) {
    Settings(" 35", " 0");
    auto syst = Syst();
    syst->Command_Rest->On_Click();
    EXPECT_EQ(syst->Label_Pos->Text(), "35.0");
    EXPECT_EQ(syst->Label_Time->Text(), "0.00");
    // At rest the motion has no direction yet: its release is no reversal.
    EXPECT_EQ(S.Swing.Direction, 0);
    for (int i = 0; i < 100 && syst->Label_Neg->Text().empty(); ++i) syst->Tick();
    const double neg = num::read_plain(syst->Label_Neg->Text());
    // Q 18.12 takes 35 exp(-pi / (2 Q)) = 32.1 degrees of it.
    EXPECT_NEAR(neg, -32.1, 0.3);
    EXPECT_EQ(S.Osc_Count, 0.5);
}

// A start at rest shows its turning angle as soon as Syst stands there:
// after new settings, after another window that left the restore point at
// that start, and after Restart. Once the motion has left it, coming back
// to a later period's boundary shows no turning angle.
TEST_F(PendulumSyst, AtRestTheTurningAngleShowsAsSystComes) {
    struct Case {
        const char* angle0;
        const char* code;  // the window Syst comes from
        const char *pos, *neg;
    };
    const Case cases[] = {
        {" 35", "St", "35.0", ""},
        {" 35", "Pl", "35.0", ""},
        {" -35", "St", "", "-35.0"},
        {" -35", "Tl", "", "-35.0"},
        {" 5.5", "Tut", "5.5", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.angle0) + " from " + c.code);
        Settings(c.angle0, " 0");
        S.Form_Code = c.code;
        auto syst = Syst();
        EXPECT_EQ(syst->Label_Pos->Text(), c.pos);
        EXPECT_EQ(syst->Label_Neg->Text(), c.neg);
        EXPECT_EQ(syst->Label_Time->Text(), "0.00");
        syst->Command_Rest->On_Click();
        EXPECT_EQ(syst->Label_Pos->Text(), c.pos);
        EXPECT_EQ(syst->Label_Neg->Text(), c.neg);
        // A period and a half on: the restore point moves on with the swing.
        for (int i = 0; i < 150; ++i) syst->Tick();
        ASSERT_EQ(S.Saved_Period_Count, 1);
        syst->Hide();
        Come_Back(*syst, "Tl");
        EXPECT_EQ(syst->Label_Pos->Text(), "");
        EXPECT_EQ(syst->Label_Neg->Text(), "");
        EXPECT_EQ(syst->Label_Time->Text(), "1.00");
    }
}

TEST_F(PendulumSyst, ResetTimerKeepsCountersAndTheRestorePointItsCount) {
    auto syst = Syst();
    for (int i = 0; i < 250; ++i) syst->Tick();  // 2.5 periods
    ASSERT_EQ(S.Period_Count, 2);
    const double osc = S.Osc_Count;
    const Long revs = S.Revolution_Count;
    syst->Timer_Click();
    EXPECT_EQ(syst->Label_Time->Text(), "0.00");
    EXPECT_EQ(S.Osc_Count, osc);
    EXPECT_EQ(S.Revolution_Count, revs);
    // Leaving before the next period end: the count comes back, the time
    // stays 0.
    m.Restore_Checkpoint();
    EXPECT_EQ(S.Period_Count, 2);
    EXPECT_EQ(S.Time_Periods, 0);

    syst->Counter_Click();
    EXPECT_EQ(S.Osc_Count, 0);
    EXPECT_EQ(S.Saved_Osc_Count, 0);
    EXPECT_EQ(S.Revolution_Count, 0);
    EXPECT_EQ(S.Saved_Revolution_Count, 0);
    EXPECT_EQ(syst->Label_RevL->Text(), "0");
}

TEST_F(PendulumSyst, ContextMenuHasResetTimerAndExplain) {
    auto syst = Syst();
    std::vector<std::string> items;
    for (QAction* a : syst->Mnu_Context->actions()) items.push_back(a->text().toStdString());
    const std::vector<std::string> expected = {"Start / Stop", "Step",    "Reset Timer", "Restart",
                                               "Explain",      "Input",   "Options",     "Exit"};
    EXPECT_EQ(items, expected);
    for (int i = 0; i < 30; ++i) syst->Tick();
    plat::Dialog_Script script;
    for (QAction* a : syst->Mnu_Context->actions()) {
        if (a->text() == "Reset Timer") a->trigger();
        if (a->text() == "Explain") a->trigger();
    }
    EXPECT_EQ(syst->Label_Time->Text(), "0.00");
    ASSERT_EQ(script.Shown.size(), 1u);
    EXPECT_EQ(script.Shown[0].Title, "Context Explanation");
}

TEST_F(PendulumSyst, PeriodCountRunsPast32767) {
    auto syst = Syst();
    S.Period_Count = 32767;
    for (int i = 0; i < 100; ++i) syst->Tick();
    EXPECT_EQ(S.Period_Count, 32768);
    EXPECT_EQ(S.Saved_Period_Count, 32768);
    EXPECT_EQ(syst->Label_Time->Text(), "32768.00");
}

TEST_F(PendulumSyst, ActivationStandsAtTheRestorePointWithoutAGlide) {
    auto syst = Syst();
    for (int i = 0; i < 150; ++i) syst->Tick();
    const double saved = S.Saved_Angle;
    ASSERT_NE(S.Angle, saved);
    syst->Hide();
    S.Form_Code = "Pl";
    syst->Show();
    EXPECT_EQ(S.Angle, saved);
    EXPECT_EQ(S.Time_Periods, 1);
    EXPECT_EQ(syst->Label_Time->Text(), "1.00");
    EXPECT_EQ(syst->Command_Go->Caption(), "Go");
    // Settings changed the start: it starts again.
    syst->Hide();
    S.Form_Code = "St";
    syst->Show();
    EXPECT_EQ(S.Angle, S.Angle0);
    EXPECT_EQ(S.Period_Count, 0);
    EXPECT_EQ(syst->Command_Go->Caption(), "Start");
}

// Options over the running pendulum stop it where it stands: the dialog
// opens over the motion as it was, the caption untouched; coming back
// stands at the restore point with "Go", its counters as they were there
// (a turn made since is no longer shown).
TEST_F(PendulumSyst, OptionsStopTheMotionWhereItStands) {
    Settings(" 0", " 2.5");
    auto syst = Syst();
    syst->Command_Go->On_Click();
    ASSERT_TRUE(syst->Running());
    for (int i = 0; i < 50; ++i) syst->Tick();
    ASSERT_EQ(S.Revolution_Count, 1);
    const double angle = S.Angle, saved = S.Saved_Angle;
    ASSERT_NE(angle, saved);
    std::string caption;
    double angle_seen = 0;
    bool running_seen = true;
    targets.Options_Modal = [&] {
        caption = syst->Command_Go->Caption();
        angle_seen = S.Angle;
        running_seen = syst->Running();
    };
    for (QAction* a : syst->Mnu_Context->actions())
        if (a->text() == "Options") a->trigger();
    // The dialog closed: Syst is activated again.
    S.Form_Code = "Op";
    syst->Hide();
    syst->Show();
    EXPECT_FALSE(running_seen);
    EXPECT_EQ(caption, "Pause");
    EXPECT_EQ(angle_seen, angle);
    EXPECT_EQ(S.Angle, saved);
    EXPECT_EQ(syst->Command_Go->Caption(), "Go");
    EXPECT_EQ(S.Revolution_Count, 0);
    EXPECT_FALSE(syst->Label_RevL->isVisibleTo(syst.get()));
    EXPECT_EQ(syst->Label_Time->Text(), "0.00");
}

// ---- the title ----------------------------------------------------------------

TEST_F(PendulumSyst, TitleSwingsFreelyFrom2Point5AndKeepsTheFolder) {
    const QString folder = QDir::currentPath();
    S.Thin_Lines = FALSE_FLAG;
    views::Title_Window title(m, program, targets);
    title.Show();
    EXPECT_EQ(QDir::currentPath(), folder);
    EXPECT_EQ(S.Thin_Lines, TRUE_FLAG);
    EXPECT_EQ(title.Sections(), 7);
    EXPECT_EQ(title.Timer_Osc().Interval(), 30);
    views::Title_Pendulum& p = title.Pendulum();
    EXPECT_DOUBLE_EQ(p.X, 2.5);
    EXPECT_EQ(p.V, 0);
    // 100 ticks are one small-oscillation period; a swing of 2.5 rad takes
    // longer, and without friction it keeps its amplitude.
    double top = 0;
    for (int i = 0; i < 600; ++i) {
        title.Tick();
        top = std::max(top, std::fabs(p.X));
    }
    EXPECT_NEAR(top, 2.5, 1e-3);
    // The title does not move the simulated pendulum.
    EXPECT_EQ(S.Angle, S.Angle0);
    // An activation starts it again from 2.5 rad at rest.
    plat::Form other;
    plat::Activation::Window_Activated(&other);
    plat::Activation::Window_Activated(&title);
    EXPECT_DOUBLE_EQ(p.X, 2.5);
    EXPECT_EQ(p.V, 0);
}

// Settings and Options of its menu bar, or any other window, over the
// title: its pendulum swings on under them, and stops once the title is
// hidden.
TEST_F(PendulumSyst, TitleSwingsOnUnderEveryWindowOverIt) {
    views::Title_Window title(m, program, targets);
    title.Show();
    for (const char* item : {"&Settings", "&Options"})
        EXPECT_EQ(program_tests::Title_Under_Dialog(title, targets, item), "swings on") << item;
    std::string hidden;
    EXPECT_EQ(program_tests::Title_Under_Window(title, &hidden), "swings on");
    EXPECT_EQ(hidden, "stops");
}

TEST_F(PendulumSyst, TitleDialHasNoInitialAngleMark) {
    Settings(" 35", " 0");
    auto title = program.Make_Title_Pendulum(m);
    plat::Recording_Surface pic(272, 264);
    title->Setup(pic);
    title->Title_Draw_Dial(pic);
    // Only the two vertical marks are in the initial mark's colour; the
    // ticks stand all around, the horizontal ones too.
    const auto init_marks = std::count_if(pic.Ops.begin(), pic.Ops.end(), [&](const Drawn& d) {
        return d.kind == Drawn::Line && d.color == S.Init_Mark_Color;
    });
    EXPECT_EQ(init_marks, 2);
    const auto ticks = std::count_if(pic.Ops.begin(), pic.Ops.end(), [&](const Drawn& d) {
        return d.kind == Drawn::Line && d.color == S.Tick_Color;
    });
    EXPECT_EQ(ticks, 36);
}

}  // namespace

namespace program_tests {
INSTANTIATE_TYPED_TEST_SUITE_P(Pendulum, Live_View_Cases, PendulumSyst);
INSTANTIATE_TYPED_TEST_SUITE_P(Pendulum, Window_Help_Cases, PendulumSyst);
INSTANTIATE_TYPED_TEST_SUITE_P(Pendulum, Esc_Cases, PendulumSyst);
INSTANTIATE_TYPED_TEST_SUITE_P(Pendulum, Window_Bounds_Cases, PendulumSyst);
INSTANTIATE_TYPED_TEST_SUITE_P(Pendulum, Sheet_Cases, PendulumSyst);
}  // namespace program_tests
