#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "dialogs.hpp"
#include "events.hpp"
#include "paint_count.hpp"
#include "settings_dialog.hpp"
#include "syst_view.hpp"
#include "torvik_program.hpp"
#include "support/live_view_cases.hpp"
#include "support/esc_cases.hpp"
#include "support/sweep_visits.hpp"
#include "support/quit_cases.hpp"
#include "support/sheet_cases.hpp"
#include "support/window_help_cases.hpp"
#include "support/window_bounds_cases.hpp"
#include "support/shown_periods.hpp"
#include "support/program_fixture.hpp"
#include "test_guards.hpp"

namespace {

using Torvik_Fixture = program_tests::Program_Fixture<torvik::Torvik_Program, model::Torvik_Model>;

struct SystView : Torvik_Fixture {
    SystView() : Torvik_Fixture(20) {
        syst = std::make_unique<views::Syst_View>(m, program, targets);
        syst->Show();
    }
    std::unique_ptr<views::Syst_View> syst;
};

TEST_F(SystView, SixtyFourTicksMakeOnePeriod) {
    syst->Restart_Click();
    for (int i = 0; i < 63; ++i) syst->Step_Click();
    EXPECT_EQ(S.Period_Count, 0);
    syst->Step_Click();
    EXPECT_EQ(S.Period_Count, 1);
    EXPECT_EQ(syst->Label_Time->Text(), "1");
    EXPECT_NEAR(S.Drive_Phase, 2 * M_PI, 1e-9);  // 1280 view steps
    EXPECT_FLOAT_EQ(S.Ring_Angle[1], static_cast<float>(S.Angle));
    EXPECT_EQ(S.Saved_Angle, S.Angle);  // the restore point moved to the boundary
}

// A pause shows the pendulum where the motion stopped, though no frame was
// drawn there yet.
TEST_F(SystView, PauseDrawsThePendulumWhereItStands) {
    syst->Restart_Click();
    syst->Go_Click();
    S.Angle = 1.0;
    syst->Go_Click();
    ASSERT_FALSE(syst->Running());
    const views::Dial_Geometry& g = syst->Picture().Geometry();
    int on_rod = 0, samples = 0;
    // Points along the rod at that angle, a pixel either way for the line's
    // rounding.
    for (int r = g.Rod_Start + 3; r < g.R - 4; r += 2, ++samples) {
        const double x = r * std::sin(1.0), y = -r * std::cos(1.0);
        bool hit = false;
        for (int dx = -1; dx <= 1; ++dx)
            for (int dy = -1; dy <= 1; ++dy) hit = hit || syst->Pic_Osc->Point(x + dx, y + dy) == S.Rod_Color;
        on_rod += hit ? 1 : 0;
    }
    EXPECT_GT(4 * on_rod, 3 * samples) << on_rod << " of " << samples;
}

TEST_F(SystView, ReleaseFromRestIsNoReversal) {
    S.Angle0_Text = " 30.0";
    S.Ampl_Text = " 0.0";
    ASSERT_TRUE(m.Apply_Settings());
    syst->Restart_Click();
    syst->Step_Click();
    EXPECT_EQ(S.Osc_Count, 0.0f);
    EXPECT_EQ(syst->Label_Pos->Text(), "");
    // Run until the velocity has reversed once: the turning angle shows.
    for (int i = 0; i < 200 && S.Osc_Count == 0; ++i) syst->Step_Click();
    EXPECT_EQ(S.Osc_Count, 0.5f);
    EXPECT_FALSE(syst->Label_Neg->Text().empty());
}

TEST_F(SystView, ResumeRuleByWindowCode) {
    struct Case {
        const char* code;
        bool restarts;
    } cases[] = {{"Tl", false}, {"Sy", false}, {"Pl", false}, {"Ph", false}, {"En", false},
                 {"Sp", false}, {"Rs", false}, {"Op", false}, {"Ex", false}, {"St", true}};
    for (const Case& c : cases) {
        syst->Restart_Click();
        for (int i = 0; i < 64 * 2 + 10; ++i) syst->Step_Click();  // two periods and a bit
        const double boundary = S.Saved_Angle;
        plat::Form other;
        other.Show();  // another window of the program takes over
        S.Form_Code = c.code;
        S.Last_Shown_Angle = static_cast<float>(S.Angle);
        syst->Show();
        EXPECT_EQ(S.Form_Code, "Sy");
        if (c.restarts) {
            EXPECT_EQ(syst->Command_Go->Caption(), "Start") << c.code;
            EXPECT_EQ(S.Period_Count, 0) << c.code;
            EXPECT_EQ(S.Angle, S.Angle0) << c.code;
        } else {
            EXPECT_EQ(syst->Command_Go->Caption(), "&Go") << c.code;
            EXPECT_EQ(S.Period_Count, 2) << c.code;
            EXPECT_EQ(S.Angle, boundary) << c.code;
            EXPECT_NEAR(S.Drive_Phase, 4 * M_PI, 1e-9) << c.code;
        }
        EXPECT_DOUBLE_EQ(S.Anim_Step, 2 * M_PI / 1280) << c.code;
    }
}

// A tick draws five frames; they reach the screen together, when events
// are served after it.
TEST_F(SystView, FramesReachTheScreenThroughTheEventLoop) {
    plat::Do_Events();
    Paint_Count visible(syst->Pic_Osc1);
    syst->Tick();
    EXPECT_EQ(visible.Paints, 0);
    plat::Do_Events();
    EXPECT_EQ(visible.Paints, 1);
    EXPECT_EQ(syst->Pic_Osc1->Image(), syst->Pic_Osc->Image());
}

// The skip serves no events: its bar is put on the screen at most every
// 16 ms and complete at its end, not at each of its periods.
TEST_F(SystView, SkipShowsItsProgressBarAtAFramesPace) {
    plat::Dialog_Script script;
    syst->Skip->Set_Text(" 200");
    syst->Skip->On_Lost_Focus();
    plat::Do_Events();
    Paint_Count bar(syst->Pic_Wait);
    QElapsedTimer clock;
    clock.start();
    syst->Skip_Click();
    const qint64 ms = clock.elapsed();
    EXPECT_EQ(syst->Last_Skip_Boxes(), 200);
    EXPECT_GE(bar.Paints, 1);
    EXPECT_LE(bar.Paints, 2 + ms / 16) << ms << " ms";
}

// A skip over within a frame is shown once: the complete bar with the new
// counters, Go not drawn again for the caption it had. A longer one says
// "Wait" on Go while its bar grows. Either way Go ends as "Go".
TEST_F(SystView, SkipShowsItsEndInOneShowingAndWaitsOnGoOnlyWhenLong) {
    // The captions Go is drawn with.
    struct Caption_Watch : QObject {
        explicit Caption_Watch(plat::Command_Button* b) : button(b) { b->installEventFilter(this); }
        bool eventFilter(QObject*, QEvent* e) override {
            if (e->type() == QEvent::Paint) Captions.push_back(button->Caption());
            return false;
        }
        plat::Command_Button* button;
        std::vector<std::string> Captions;
    };
    struct Case {
        int periods;
        bool long_skip;
    } cases[] = {{2, false}, {5000, true}};  // 5000 periods take several frames
    syst->Skip_Click();  // Go as a skip leaves it
    for (const Case& c : cases) {
        S.Skip_Periods = c.periods;
        plat::Do_Events();
        Paint_Count bar(syst->Pic_Wait), time(syst->Label_Time);
        Caption_Watch go(syst->Command_Go);
        QElapsedTimer clock;
        clock.start();
        syst->Skip_Click();
        const qint64 ms = clock.elapsed();
        if (c.long_skip) {
            EXPECT_NE(std::find(go.Captions.begin(), go.Captions.end(), "Wait"), go.Captions.end()) << ms << " ms";
        } else if (ms < plat::PROGRESS_INTERVAL_MS) {
            EXPECT_EQ(bar.Paints, 1);
            EXPECT_EQ(time.Paints, 1);
            EXPECT_TRUE(go.Captions.empty());
        }
        plat::Do_Events();
        EXPECT_EQ(time.Paints, 1) << c.periods;  // nothing left for the events
        EXPECT_EQ(syst->Command_Go->Caption(), "Go");
        EXPECT_EQ(syst->Label_Time->Text(), std::to_string(S.Elapsed_Periods));
    }
}

TEST_F(SystView, SkipWhileRunningDrawsItsBoxesAndResumes) {
    plat::Dialog_Script script;
    syst->Skip->Set_Text(" 200");
    syst->Skip->On_Lost_Focus();
    EXPECT_EQ(S.Skip_Periods, 200);
    syst->Go_Click();
    ASSERT_TRUE(syst->Running());
    syst->Skip_Click();
    EXPECT_EQ(syst->Last_Skip_Boxes(), 200);
    EXPECT_EQ(S.Period_Count, 200);
    EXPECT_TRUE(syst->Running());
    EXPECT_EQ(syst->Command_Go->Caption(), "Pause");
    // The count shows in the plain form with its leading blank.
    EXPECT_EQ(syst->Label_Osc->Text(), num::plain(S.Osc_Count));
    EXPECT_EQ(syst->Label_Osc->Text()[0], ' ');
    syst->Go_Click();
}

TEST_F(SystView, GlideRedrawsInProportionToTheJump) {
    struct Case {
        double from, to;
        int redraws;
    } cases[] = {{0.0, 3.1, 50}, {0.0, 0.5, 25}, {1.0, 1.0, 1}};
    for (const Case& c : cases) {
        S.Saved_Angle = c.to;
        S.Last_Shown_Angle = static_cast<float>(c.from);
        m.Restore_Checkpoint();
        S.Last_Shown_Angle = static_cast<float>(c.from);
        syst->Restart_Click();  // a glide to the initial angle; then the case itself:
        S.Saved_Angle = c.to;
        S.Last_Shown_Angle = static_cast<float>(c.from);
        plat::Form other;
        other.Show();
        S.Form_Code = "Pl";
        syst->Show();  // continues: glides from the last shown angle to the restore point
        EXPECT_NEAR(syst->Glide_Redraws(), c.redraws, 1) << c.to;
        EXPECT_EQ(S.Angle, c.to);
    }
}

// A glide is seen: after Restart the motion stands at its start at once,
// while the picture leaves the pendulum where it was and moves it one frame
// per event of the glide's timer, each frame put on the screen by the event
// loop; its last frame shows the start.
TEST_F(SystView, GlideFramesReachTheScreenOneByOne) {
    S.Angle = S.Angle0 + 2.0;
    syst->Restart_Click();
    EXPECT_EQ(S.Angle, S.Angle0);
    ASSERT_TRUE(syst->Gliding());
    const QImage from = syst->Pic_Osc1->Image().copy();
    plat::Do_Events();
    Paint_Count visible(syst->Pic_Osc1);
    QImage last = from;
    for (int frame = 1; frame <= 20; ++frame) {
        syst->Glide_Timer().Fire();
        EXPECT_NE(syst->Pic_Osc1->Image(), last) << frame;
        last = syst->Pic_Osc1->Image().copy();
    }
    // Not painted at once: the screen follows when events are served.
    EXPECT_EQ(visible.Paints, 0);
    plat::Do_Events();
    EXPECT_GE(visible.Paints, 1);
    const QImage between = syst->Pic_Osc1->Image().copy();
    // 2 rad in steps of 0.02: the rest of the 100 frames, then the start.
    EXPECT_NEAR(program_tests::Finish_Glide(*syst), 80, 2);
    EXPECT_EQ(syst->Glide_Redraws(), 100);
    const QImage to = syst->Pic_Osc1->Image().copy();
    EXPECT_NE(between, from);
    EXPECT_NE(between, to);
    EXPECT_LT(program_tests::Pixels_Off_The_Motion(*syst), program_tests::FEW_PIXELS);
}

TEST_F(SystView, SkipBoxRefusesOutOfRangeAndNonDigits) {
    plat::Dialog_Script script;
    struct Case {
        const char* text;
        int periods;
        bool message;
    } cases[] = {{" 1", 10, true}, {" 201", 10, true}, {" 2", 2, false}, {" 150", 150, false}};
    for (const Case& c : cases) {
        S.Skip_Periods = 10;
        syst->Skip->Set_Text(c.text);
        script.Shown.clear();
        syst->Skip->On_Lost_Focus();
        EXPECT_EQ(S.Skip_Periods, c.periods) << c.text;
        ASSERT_EQ(script.Shown.size(), c.message ? 1u : 0u) << c.text;
        if (c.message) {
            EXPECT_EQ(script.Shown[0].Text, "Admissible values are from 2 to 200");
            EXPECT_EQ(script.Shown[0].Title, "Skip Animation");
        }
    }
    script.Shown.clear();
    EXPECT_EQ(syst->Skip->On_Key_Press('x'), 0);
    ASSERT_EQ(script.Shown.size(), 1u);
    EXPECT_EQ(script.Shown[0].Text, "You ought to input a digit !");
    EXPECT_EQ(script.Shown[0].Title, "WARNING !");
    EXPECT_EQ(syst->Skip->On_Key_Press('7'), '7');
}

TEST_F(SystView, ParameterLabels) {
    S.Friction_On = FALSE_FLAG;
    S.Ampl_Text = " 0.0";
    ASSERT_TRUE(m.Apply_Settings());
    plat::Form other;
    other.Show();
    syst->Show();
    EXPECT_EQ(syst->Label1->Text(), " No friction");
    EXPECT_EQ(syst->Label_Quality->Text(), "    -- ");
    EXPECT_EQ(syst->Label_Amplitude->Text(), "0.0");
    EXPECT_EQ(syst->Label_Frequency->Text(), " 0.8");
}

}  // namespace

namespace program_tests {
INSTANTIATE_TYPED_TEST_SUITE_P(Torvik, Live_View_Cases, Torvik_Fixture);
INSTANTIATE_TYPED_TEST_SUITE_P(Torvik, Window_Help_Cases, Torvik_Fixture);
INSTANTIATE_TYPED_TEST_SUITE_P(Torvik, Esc_Cases, Torvik_Fixture);
INSTANTIATE_TYPED_TEST_SUITE_P(Torvik, Sweep_Visits, Torvik_Fixture);
INSTANTIATE_TYPED_TEST_SUITE_P(Torvik, Quit_Cases, Torvik_Fixture);
INSTANTIATE_TYPED_TEST_SUITE_P(Torvik, Sheet_Cases, Torvik_Fixture);
INSTANTIATE_TYPED_TEST_SUITE_P(Torvik, Window_Bounds_Cases, Torvik_Fixture);
INSTANTIATE_TYPED_TEST_SUITE_P(Torvik, Shown_Periods, Torvik_Fixture);
}  // namespace program_tests
