// dravik's moving-pivot picture in its windows and its Syst: each window's
// sizes, the pivot shaken vertically (at its highest at the start with the
// axis up), the dial drawn the same whichever way it counts; Syst's loop of
// frames run from the event loop, its tick, its own restore point, the dial's
// zero for its wrap, and its panel.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <cmath>
#include <string>
#include <vector>

#include "dialogs.hpp"
#include "dravik_program.hpp"
#include "dravik_syst.hpp"
#include "events.hpp"
#include "moving_pivot_picture.hpp"
#include "numbers.hpp"
#include "recording_surface.hpp"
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

namespace {

constexpr double PI = 3.14159265358979323846;
using plat::Drawn;

struct DravikSyst : program_tests::Program_Fixture<dravik::Dravik_Program, model::Dravik_Model> {
    std::unique_ptr<views::Moving_Pivot_Picture> Picture(plat::Recording_Surface& hidden, views::Dial_Params dial) {
        return Picture_As<views::Moving_Pivot_Picture>(hidden, dial);
    }
    std::unique_ptr<dravik::Dravik_Syst> Syst() { return Syst_As<dravik::Dravik_Syst>(); }
    static views::Moving_Pivot_Picture& Pivot_Picture(views::Live_View& view) {
        return dynamic_cast<views::Moving_Pivot_Picture&>(view.Picture());
    }
};

// ---- the picture -----------------------------------------------------------

// Each window's copy on a picture of 320 x 291 pixels: Syst rounds the half
// height (145.5 -> 146), the others take its integer part (145).
TEST_F(DravikSyst, EachWindowHasItsOwnSizes) {
    struct Case {
        views::Dial_Params dial;
        int half_h, L, pivot, inner;
        bool initial_mark;
    };
    const Case cases[] = {
        {views::Syst_Dial(), 146, 94, 6, 2, true},     // 292/3.1 = 94.2; 94/20 + 1 = 5.7
        {views::Plots_Dial(), 145, 104, 8, 3, true},   // 290/2.8 = 103.6; 104/15 + 1 = 7.9
        {views::Energy_Dial(), 145, 107, 8, 3, true},  // 290/2.7 = 107.4
        {views::Phase_Dial(), 145, 107, 6, 2, true},   // 8.1, held at 6
        {views::Spectr_Dial(), 145, 97, 7, 2, true},   // 290/3 = 96.7; 97/15 + 1 = 7.5
        {views::Sweep_Dial(), 145, 104, 8, 3, false},  // no initial-angle mark
    };
    S.Angle0 = 0.5;
    for (const Case& c : cases) {
        const int w = static_cast<int>(c.dial.Window);
        for (const double ampl : {0.15, -0.15}) {
            S.Drive_Ampl = ampl;
            plat::Recording_Surface hidden{320, 291};
            auto pic = Picture(hidden, c.dial);
            ASSERT_NE(pic, nullptr) << w;
            pic->Draw_Dial();
            const views::Pivot_Geometry& g = pic->Pivot();
            EXPECT_EQ(g.Half_H, c.half_h) << w;
            EXPECT_EQ(g.L, c.L) << w;
            EXPECT_EQ(g.Pivot, c.pivot) << w;
            EXPECT_EQ(g.Inner, c.inner) << w;
            // The rod is shortened by the stroke's size, the stroke signed.
            const int rod = num::nint(c.L / (1 + std::fabs(ampl)) - 1);
            EXPECT_EQ(g.Rod, rod) << w;
            EXPECT_EQ(g.A, num::nint(ampl * rod)) << w;
            int initial = 0;
            for (const Drawn& d : hidden.Ops)
                initial += d.kind == Drawn::Line && d.color == S.Init_Mark_Color && std::hypot(d.x2, d.y2) > c.L;
            EXPECT_EQ(initial, c.initial_mark ? 1 : 0) << w;
        }
    }
}

// The rails stand beside the dial over the stroke, the same for either sign;
// Syst's outlines reach one pixel lower than the fill for a positive
// amplitude only.
TEST_F(DravikSyst, RailsSpanTheStrokeAndSystsOutlineReachesLower) {
    struct Case {
        views::Dial_Params dial;
        double ampl;
        int outline_bottom_extra;
    } cases[] = {{views::Syst_Dial(), 0.2, 1},
                 {views::Syst_Dial(), -0.2, 0},
                 {views::Plots_Dial(), 0.2, 0},
                 {views::Energy_Dial(), -0.2, 0}};
    for (const Case& c : cases) {
        S.Drive_Ampl = c.ampl;
        plat::Recording_Surface hidden{320, 288};
        auto pic = Picture(hidden, c.dial);
        pic->Draw_Dial();
        const int a = std::abs(pic->Pivot().A);
        ASSERT_GT(a, 10);
        int fills = 0, outlines = 0;
        for (const Drawn& d : hidden.Ops) {
            if (d.kind != Drawn::Filled_Box && d.kind != Drawn::Box) continue;
            EXPECT_GE(std::min(std::fabs(d.x1), std::fabs(d.x2)), pic->Pivot().Rail[2] - 1);
            EXPECT_EQ(std::max(d.y1, d.y2), a + 1);
            if (d.kind == Drawn::Filled_Box) {
                ++fills;
                EXPECT_EQ(d.color, S.Support_Color);
                EXPECT_EQ(std::min(d.y1, d.y2), -a - 1);
            } else {
                ++outlines;
                EXPECT_EQ(d.color, S.Mark_Color);
                EXPECT_EQ(std::min(d.y1, d.y2), -a - 1 - c.outline_bottom_extra)
                    << static_cast<int>(c.dial.Window) << " " << c.ampl;
            }
        }
        EXPECT_EQ(fills, 2);
        EXPECT_EQ(outlines, 2);
    }
}

// The pivot's height is -A cos(tau): with the axis down it starts at its
// lowest point, with the axis up (A negative) at its highest, and half a
// period on it stands at the other end. The bob hangs below it at angle 0.
TEST_F(DravikSyst, AxisUpStartsThePivotAtItsHighestPoint) {
    for (const bool up : {false, true}) {
        S.Axis_Up = up ? TRUE_FLAG : FALSE_FLAG;
        Settings(" 2.0", " 15.0", " 0", " 0");
        EXPECT_DOUBLE_EQ(S.Drive_Ampl, up ? -0.15 : 0.15);
        EXPECT_DOUBLE_EQ(S.Drive_Factor, 1);
        S.Angle = 0;
        plat::Recording_Surface hidden{320, 288};
        auto pic = Picture(hidden, views::Syst_Dial());
        pic->Draw_Dial();
        const int a = std::abs(pic->Pivot().A);
        ASSERT_GT(a, 5);
        EXPECT_EQ(pic->Pivot_X(), 0);
        EXPECT_EQ(pic->Pivot_Y(), up ? a : -a) << up;
        EXPECT_EQ(pic->Last_Frame().Bx, 0);
        EXPECT_EQ(pic->Last_Frame().By, pic->Pivot_Y() - pic->Pivot().Bob_Distance);
        S.Drive_Factor = std::cos(PI);
        pic->Draw_Pendulum();
        EXPECT_EQ(pic->Pivot_Y(), up ? -a : a) << up;
    }
    // The live window starts its run the same way.
    S.Axis_Up = TRUE_FLAG;
    Settings(" 10", " 15", " 175", " 0");
    auto syst = Syst();
    syst->Restart_Click();
    views::Moving_Pivot_Picture& pic = Pivot_Picture(*syst);
    EXPECT_EQ(pic.Pivot_Y(), std::abs(pic.Pivot().A));
    for (int i = 0; i < 32; ++i) syst->Step_Click();  // half a period, one frame a Step
    EXPECT_EQ(pic.Pivot_Y(), -std::abs(pic.Pivot().A));
}

// The dial counts from the upper position with the inverted dial, yet the
// picture is the absolute one: the same drawing whichever way the dial counts.
TEST_F(DravikSyst, InvertedDialDrawsTheSamePicture) {
    S.Drive_Ampl = 0.2;
    S.Angle0 = 0.5;
    S.Angle = 2.9;
    S.Drive_Factor = 0.3;
    std::vector<Drawn> drawn[2];
    for (const bool inverted : {false, true}) {
        S.Inverted_Dial = inverted ? TRUE_FLAG : FALSE_FLAG;
        S.Angle_Zero = inverted ? PI : 0;
        plat::Recording_Surface hidden{320, 288};
        auto pic = Picture(hidden, views::Phase_Dial());
        pic->Draw_Dial();
        S.Angle += 0.1;
        pic->Draw_Pendulum();
        S.Angle -= 0.1;
        drawn[inverted] = hidden.Ops;
    }
    ASSERT_EQ(drawn[0].size(), drawn[1].size());
    for (size_t i = 0; i < drawn[0].size(); ++i) {
        EXPECT_EQ(drawn[0][i].kind, drawn[1][i].kind) << i;
        EXPECT_EQ(drawn[0][i].color, drawn[1][i].color) << i;
        EXPECT_DOUBLE_EQ(drawn[0][i].x1, drawn[1][i].x1) << i;
        EXPECT_DOUBLE_EQ(drawn[0][i].y1, drawn[1][i].y1) << i;
        EXPECT_DOUBLE_EQ(drawn[0][i].x2, drawn[1][i].x2) << i;
        EXPECT_DOUBLE_EQ(drawn[0][i].y2, drawn[1][i].y2) << i;
    }
}

// ---- Syst ------------------------------------------------------------------

// Step is one tick: one frame of 40 steps (2 pi/2560 each) during the first
// drive period, and the angle runs on unwrapped; the tick that closes the
// period adds two frames, and from then on a tick is three frames that end
// within half a turn of the dial's zero.
TEST_F(DravikSyst, StepIsOneTickOfThePartsFrames) {
    Settings(" 0.8", " 0", " 0", " 3", false);
    auto syst = Syst();
    syst->Restart_Click();
    EXPECT_DOUBLE_EQ(S.Anim_Step, 2 * PI / 2560);
    const double frame = 2 * PI / 64;
    double largest = 0;
    for (int t = 1; t < 64; ++t) {
        syst->Step_Click();
        ASSERT_NEAR(S.Drive_Phase, t * frame, 1e-9) << t;
        largest = std::max(largest, std::fabs(S.Angle));
    }
    EXPECT_GT(largest, 3 * PI);
    EXPECT_EQ(S.Rev_Right + S.Rev_Left, 0);
    syst->Step_Click();
    EXPECT_EQ(S.Period_Count, 1);
    EXPECT_NEAR(S.Drive_Phase, 66 * frame, 1e-9);
    EXPECT_LE(std::fabs(S.Angle), PI);
    EXPECT_GE(S.Rev_Right, 3);
    EXPECT_FALSE(syst->Label_Rev->isHidden());
    EXPECT_EQ(syst->Label_RevR->Text(), std::to_string(S.Rev_Right));
    for (int t = 1; t <= 5; ++t) {
        syst->Step_Click();
        ASSERT_NEAR(S.Drive_Phase, (66 + 3 * t) * frame, 1e-9) << t;
        ASSERT_LE(std::fabs(S.Angle), PI) << t;
    }
}

// Go runs one frame per timer event; the tick's yields are the returns to the
// event loop, so nothing runs a frame inside another: a timer event that
// comes due during a frame is skipped, a second Go pauses, a third resumes.
// The busy delay is waited as time before the next frame, longer as Speed
// grows. A key on Go flips the flag and the caption only.
TEST_F(DravikSyst, GoRunsFramesFromTheEventLoopAndNeverNests) {
    auto syst = Syst();
    syst->Restart_Click();
    views::Moving_Pivot_Picture& pic = Pivot_Picture(*syst);
    int frames = 0, nested = 0;
    pic.On_Frame = [&] {
        ++frames;
        if (syst->Timer1().Fire()) ++nested;
    };
    syst->Go_Click();
    ASSERT_TRUE(syst->Running());
    EXPECT_TRUE(syst->Timer1().Enabled());
    EXPECT_EQ(syst->Command_Go->Caption(), "Pause");
    EXPECT_FALSE(syst->Command_Step->isEnabled());
    S.Period_Count = 3;  // past the first period: a tick is three frames
    S.Saved_Period_Count = 3;
    struct Case {
        int speed, interval;  // 1 ms and 0.5 us for each of 50 Speed roots after each of 40 steps
    } cases[] = {{0, 1}, {10, 11}, {20, 21}, {50, 51}};
    for (const Case& c : cases) {
        S.Speed = static_cast<Integer>(c.speed);
        const int before = frames;
        const int ticks = S.Tick_Count;
        ASSERT_TRUE(syst->Timer1().Fire());
        EXPECT_EQ(frames, before + 1) << c.speed;
        EXPECT_EQ(S.Tick_Count, ticks + 1);
        EXPECT_EQ(syst->Timer1().Interval(), c.interval) << c.speed;
    }
    EXPECT_EQ(nested, 0);
    syst->Go_Click();  // the second Go pauses
    EXPECT_FALSE(syst->Running());
    EXPECT_FALSE(syst->Timer1().Enabled());
    EXPECT_EQ(syst->Command_Go->Caption(), "Go");
    EXPECT_TRUE(syst->Command_Step->isEnabled());
    const int paused_at = frames;
    syst->Timer1().Fire();
    EXPECT_EQ(frames, paused_at);
    syst->Go_Click();
    EXPECT_TRUE(syst->Running());
    syst->Timer1().Fire();
    EXPECT_EQ(frames, paused_at + 1);

    // A Go pressed while a frame is drawn pauses; the event runs no more
    // frames of the tick (the pause draws the pendulum once more).
    pic.On_Frame = [&] {
        if (syst->Running()) syst->Go_Click();
    };
    const int ticks = S.Tick_Count;
    syst->Timer1().Fire();
    EXPECT_FALSE(syst->Running());
    EXPECT_EQ(S.Tick_Count, ticks + 1);
    pic.On_Frame = nullptr;

    // A key on Go: the flag and the caption change, no loop starts or runs.
    syst->Command_Go->On_Key_Down(Qt::Key_G, Qt::NoModifier);
    EXPECT_TRUE(syst->Running());
    EXPECT_EQ(syst->Command_Go->Caption(), "&Pause");
    EXPECT_FALSE(syst->Timer1().Enabled());
    syst->Command_Go->On_Key_Down(Qt::Key_Alt, Qt::AltModifier);  // an access key's modifier
    EXPECT_TRUE(syst->Running());
    syst->Go_Click();  // a click acts on the new flag: it pauses
    EXPECT_FALSE(syst->Running());
    EXPECT_EQ(syst->Command_Go->Caption(), "Go");
}

// Leaving the window stops the loop and returns to the period boundary:
// Exit, hiding, another window taking over.
TEST_F(DravikSyst, LeavingTheWindowStopsTheLoop) {
    auto syst = Syst();
    syst->Restart_Click();
    for (int i = 0; i < 64 + 10; ++i) syst->Step_Click();  // a period and a bit
    ASSERT_EQ(S.Period_Count, 1);
    const double boundary = S.Saved_Angle;
    syst->Go_Click();
    syst->Timer1().Fire();
    syst->Exit_Click();
    EXPECT_FALSE(syst->Running());
    EXPECT_FALSE(syst->Timer1().Enabled());
    EXPECT_FALSE(syst->isVisible());
    EXPECT_EQ(S.Angle, boundary);
    const double phase = S.Drive_Phase;
    syst->Timer1().Fire();
    EXPECT_EQ(S.Drive_Phase, phase);

    syst->Show();
    syst->Go_Click();
    syst->Hide();  // hidden while running: the next event runs nothing
    syst->Timer1().Fire();
    EXPECT_EQ(S.Drive_Phase, phase);
    syst->Show();
    if (!syst->Running()) syst->Go_Click();
    plat::Form other;
    other.Show();  // another window takes over: the loop pauses
    EXPECT_FALSE(syst->Running());
}

// Syst's own restore takes the period count back with the motion and leaves
// the count of periods since a restore alone (the model's restore keeps the
// period count and clears that count); leaving the window uses it.
TEST_F(DravikSyst, OwnRestoreTakesThePeriodCountBack) {
    auto syst = Syst();
    syst->Restart_Click();
    for (int i = 0; i < 64 + 25; ++i) syst->Step_Click();  // 66 + 75 frames: into the third period
    ASSERT_EQ(S.Period_Count, 2);
    ASSERT_EQ(S.Saved_Period_Count, 2);
    S.Period_Count = 9;
    S.Tick_Count = 17;
    S.Restored_Periods = 7;
    syst->Syst_Restore_Checkpoint();
    EXPECT_EQ(S.Angle, S.Saved_Angle);
    EXPECT_EQ(S.Velocity, S.Saved_Velocity);
    EXPECT_EQ(S.Period_Count, 2);
    EXPECT_EQ(S.Tick_Count, 0);
    EXPECT_DOUBLE_EQ(S.Drive_Phase, 4 * PI);
    EXPECT_EQ(S.Restored_Periods, 7);

    S.Period_Count = 9;
    syst->Exit_Click();
    EXPECT_EQ(S.Period_Count, 2);
    EXPECT_EQ(S.Restored_Periods, 7);
    EXPECT_DOUBLE_EQ(S.Drive_Phase, 4 * PI);
}

// The oscillations are counted from the first opening on, as after Restart:
// a pendulum pushed from the bottom turns back within the first drive period,
// and that half-oscillation counts with its turning angle; a release from
// rest is no reversal.
TEST_F(DravikSyst, FirstOpeningCountsOscillationsAsRestartDoes) {
    struct Case {
        const char *angle0, *vel0;
    } cases[] = {{" 0", " 1"}, {" 0", " -1"}, {" 30", " 0"}};
    for (const Case& c : cases) {
        Settings(" 2.0", " 15", c.angle0, c.vel0);
        S.Form_Code = "Tl";
        const auto run = [&](dravik::Dravik_Syst& syst) {
            for (int i = 0; i < 2 * 64; ++i) syst.Step_Click();
            return std::pair{S.Osc_Count, syst.Label_Pos->Text() + "|" + syst.Label_Neg->Text()};
        };
        auto first = Syst();
        const auto opened = run(*first);
        first->Restart_Click();
        const auto restarted = run(*first);
        EXPECT_GE(opened.first, 0.5f) << c.vel0;
        EXPECT_EQ(opened, restarted) << c.angle0 << " " << c.vel0;
        first->Hide();
    }
}

// A new run (an example taken, the settings applied) has its restore point at
// its own start, period 0: Syst taking it up counts the new run's periods
// from 0, not on from the run before.
TEST_F(DravikSyst, NewRunIsTakenUpAtPeriodZero) {
    auto syst = Syst();
    syst->Restart_Click();
    for (int i = 0; i < 64 + 64; ++i) syst->Step_Click();  // 1 + 192 / 64 periods
    ASSERT_EQ(S.Period_Count, 4);
    for (const char* code : {"Ex", "Tl"}) {
        syst->Exit_Click();
        Settings(" 2.0", " 15", " 40", " 0");
        S.Form_Code = code;
        syst->Show();
        EXPECT_EQ(S.Period_Count, 0) << code;
        EXPECT_EQ(S.Drive_Phase, 0.0) << code;
        syst->Go_Click();
        EXPECT_EQ(syst->Label_Time->Text(), "0") << code;
        syst->Go_Click();
        for (int i = 0; i < 64 + 22; ++i) syst->Step_Click();
        EXPECT_EQ(S.Period_Count, 2) << code;
    }
}

// With the inverted dial the wrap is about the upper position, also when no
// graph view has set the dial's zero yet: a pendulum held upright by a fast
// pivot counts no revolutions, stays within (0, 2 pi), and a turning angle
// beyond 180 degrees goes to the left label.
TEST_F(DravikSyst, InvertedDialWrapsAboutTheUpperPosition) {
    Settings(" 20", " 15", " 170", " 0");
    S.Inverted_Dial = TRUE_FLAG;
    S.Angle_Zero = 0;
    auto syst = Syst();
    EXPECT_DOUBLE_EQ(S.Angle_Zero, PI);
    syst->Restart_Click();
    double low = 10, high = -10;
    for (int i = 0; i < 64 + 3 * 64 * 3; ++i) {
        syst->Step_Click();
        low = std::min(low, S.Angle);
        high = std::max(high, S.Angle);
    }
    EXPECT_EQ(S.Rev_Right + S.Rev_Left, 0);
    EXPECT_GT(low, 0);
    EXPECT_LT(high, 2 * PI);
    EXPECT_GT(S.Osc_Count, 2);
    ASSERT_FALSE(syst->Label_Neg->Text().empty());
    ASSERT_FALSE(syst->Label_Pos->Text().empty());
    EXPECT_GT(num::read_plain(syst->Label_Neg->Text()), 180);
    EXPECT_LT(num::read_plain(syst->Label_Pos->Text()), 180);
}

// The panel shows the setting texts as typed, the amplitude in percent of the
// length (positive also with the axis up), Q or the absence of friction.
TEST_F(DravikSyst, PanelShowsTheSettingTexts) {
    S.Axis_Up = TRUE_FLAG;
    Settings(" 10.0", " 15.0", " 179.0", " 0.0");
    auto syst = Syst();
    EXPECT_EQ(syst->Label_Frequency->Text(), "  10.0");
    EXPECT_EQ(syst->Label_Amplitude->Text(), "  15.0%");
    EXPECT_EQ(syst->Label_Quality->Text(), "  18.1");
    EXPECT_EQ(syst->Label1->Text(), "   Quality Factor:");
    EXPECT_EQ(syst->Label_Angle->Text(), "  179.0");
    EXPECT_EQ(syst->Label_Velocity->Text(), "  0.0");
    EXPECT_EQ(syst->Command_Rest->Caption(), "&Restart");
    Settings(" 10.0", " 15.0", " 179.0", " 0.0", false);
    plat::Form other;
    other.Show();
    S.Form_Code = "St";
    syst->Show();
    EXPECT_EQ(syst->Label1->Text(), "   No friction");
    EXPECT_EQ(syst->Label_Quality->Text(), "    -    ");
}

// The axis at 1.95 times the natural frequency (15 percent, Q 18.1), the
// pendulum released at rest from 30 degrees: the swing settles on period 2,
// and comes within the tolerance at 6 first.
using Dravik_Start = program_tests::Program_Fixture<dravik::Dravik_Program, model::Dravik_Model>;

TEST_F(Dravik_Start, MiddleOfTheResonanceShowsPeriodTwo) {
    auto phase = program.Make_Phase(m, targets);
    analysis::Example_Record rec =
        shown_periods::Shipped_Record("dravik1.dat", dravik::Dravik_Example_Format(), " Parametric resonance");
    rec.Name = " At 1.95 from 30 degrees";
    rec.Freq_Text = "1.95";
    rec.Angle0_Text = "30";
    const shown_periods::Example_Run r =
        shown_periods::Run_Example(*phase, dravik::Dravik_Example_Format(), rec, S, m);
    EXPECT_EQ(r.Period, 2);
    shown_periods::Expect_Smallest_Shown(r);
}

}  // namespace

namespace program_tests {
INSTANTIATE_TYPED_TEST_SUITE_P(Dravik, Live_View_Cases, DravikSyst);
INSTANTIATE_TYPED_TEST_SUITE_P(Dravik, Window_Help_Cases, DravikSyst);
INSTANTIATE_TYPED_TEST_SUITE_P(Dravik, Esc_Cases, DravikSyst);
INSTANTIATE_TYPED_TEST_SUITE_P(Dravik, Window_Bounds_Cases, DravikSyst);
INSTANTIATE_TYPED_TEST_SUITE_P(Dravik, Shown_Periods, DravikSyst);

INSTANTIATE_TYPED_TEST_SUITE_P(Dravik, Sweep_Visits, DravikSyst);
INSTANTIATE_TYPED_TEST_SUITE_P(Dravik, Quit_Cases, DravikSyst);
INSTANTIATE_TYPED_TEST_SUITE_P(Dravik, Sheet_Cases, DravikSyst);
}  // namespace program_tests
