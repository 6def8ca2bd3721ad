// The phase view: its time base, layout, period detection in the running
// window, the live spins, skipping, and the band that opens the trace window.
#include <gtest/gtest.h>

#include <QGroupBox>
#include <QImage>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "dialogs.hpp"
#include "phase_view.hpp"
#include "torvik_program.hpp"
#include "support/program_fixture.hpp"
#include "support/shown_periods.hpp"
#include "test_guards.hpp"

namespace {

using Torvik_Fixture = program_tests::Program_Fixture<torvik::Torvik_Program, model::Torvik_Model>;

struct Phase_Probe : views::Phase_View {
    using Phase_View::Phase_View;
    using Phase_View::Phase_Draw_Axes;
    using Phase_View::Phase_Period_End;
};

struct PhaseView : Torvik_Fixture {
    PhaseView() : Torvik_Fixture(20) {
        targets.Examples = [this] { ++examples_opened; };
        phase = std::make_unique<Phase_Probe>(m, program, targets);
        phase->Show();
    }
    // Sub-ticks until the next period boundary has passed.
    void Run_Period() {
        const Integer p = S.Period_Count;
        for (int i = 0; i < 10000 && S.Period_Count == p; ++i) phase->Tick();
    }
    // A period end whose state repeats the one `lag` periods back (1: the
    // restore point; 0: none), every other earlier state far from it.
    void Period_End_Repeating(int lag) {
        S.Angle = 0.3;
        S.Velocity = 0.1;
        S.Saved_Angle = lag == 1 ? S.Angle : 2;
        S.Saved_Velocity = S.Velocity;
        for (size_t i = 1; i <= 16; ++i) {
            S.Back_Angle[i] = 2.0 + static_cast<double>(i);
            S.Back_Velocity[i] = 2;
        }
        if (lag >= 2) {
            S.Back_Angle[static_cast<size_t>(lag - 1)] = S.Angle;
            S.Back_Velocity[static_cast<size_t>(lag - 1)] = S.Velocity;
        }
        phase->Phase_Period_End();
    }
    // The corner of the velocity graph where the announcements stand.
    QImage Announcement_Corner() const {
        const QImage& img = phase->P_Vel->Image();
        return img.copy(0, img.height() - 40, 200, 40);
    }
    int examples_opened = 0;
    std::unique_ptr<Phase_Probe> phase;
};

TEST_F(PhaseView, MinimumWindowLayout) {
    EXPECT_EQ(phase->Available_Height, 352);
    EXPECT_EQ(phase->Periods_Shown(), 8);
    EXPECT_EQ(phase->Rows_Per_Period, 44);
    EXPECT_EQ(phase->Columns_Per_Period, 66);
    EXPECT_EQ(phase->P_Vel->Pixel_Width(), 528);
    EXPECT_EQ(phase->P_Ang->Pixel_Height(), 352);
    // The phase plane shares the odd sizes of the graphs beside it.
    EXPECT_EQ(phase->P_Phase->Pixel_Width(), 2 * phase->Plane_Half_Width + 1);
    EXPECT_EQ(phase->P_Phase->Pixel_Height(), 2 * phase->Plane_Half_Height + 1);
}

TEST_F(PhaseView, PeriodIsThreeRowsOfSubTicksAtEveryDensity) {
    // Down to the finest step by the menu, then coarser one item at a time.
    while (phase->Mnu_Increase->isEnabled()) phase->Increase_Integr_Step();
    for (int density : {32, 64, 128, 256}) {
        ASSERT_EQ(S.Step_Density, density);
        phase->Phase_Rest_Click();
        const int sub_ticks = 3 * phase->Rows_Per_Period;
        for (int i = 0; i < sub_ticks - 1; ++i) phase->Tick();
        EXPECT_EQ(S.Period_Count, 0) << density;
        phase->Tick();
        EXPECT_EQ(S.Period_Count, 1) << density;
        EXPECT_NEAR(S.Drive_Phase, 2 * M_PI, 1e-9) << density;
        EXPECT_EQ(phase->Column, phase->Columns_Per_Period) << density;
        EXPECT_EQ(phase->Row, phase->Rows_Per_Period) << density;
        EXPECT_EQ(phase->Mnu_Decrease->isEnabled(), density < 256);
        phase->Decrease_Integr_Step();
    }
}

// At the defaults the motion settles on the drive period: the section test
// runs before the restore point moves, announces "Period = 1" and opens the
// harmonics menu.
TEST_F(PhaseView, DefaultsAnnouncePeriodOne) {
    phase->Phase_Rest_Click();
    EXPECT_FALSE(phase->Mnu_Spectr->isEnabled());
    int periods = 0;
    while (phase->Last_Announcement.empty() && periods < 400) {
        Run_Period();
        ++periods;
        // Before the announcement, no boundary matches its own restore point.
        if (phase->Last_Announcement.empty()) {
            EXPECT_EQ(S.Steady_Period, -1);
        }
    }
    EXPECT_EQ(phase->Last_Announcement, "Period = 1");
    EXPECT_EQ(S.Steady_Period, 1);
    EXPECT_TRUE(phase->Mnu_Spectr->isEnabled());
    EXPECT_EQ(S.Periodic_No_Rev, TRUE_FLAG);
    EXPECT_EQ(S.Saved_Angle, S.Angle);  // the boundary became the restore point
    EXPECT_FALSE(phase->Label_Poinc_Angle->Text().empty());
    // Leaving clears nothing; a new activation clears the detection.
    plat::Form other;
    other.Show();
    phase->Show();
    EXPECT_EQ(S.Steady_Period, -1);
    EXPECT_FALSE(phase->Mnu_Spectr->isEnabled());
}

// The frequency and quality spins wait for the period end; they never leave
// the settings' range. The amplitude acts at once.
TEST_F(PhaseView, SpinsTakeEffectAtThePeriodEnd) {
    plat::Dialog_Script script;
    phase->Phase_Rest_Click();
    const double w0 = S.Drive_Freq;
    phase->Spin_Freq(+1);
    EXPECT_NE(S.Freq_Text, "");
    EXPECT_EQ(phase->Label_Frequency->Text(), S.Freq_Text);
    EXPECT_EQ(S.Drive_Freq, w0);
    EXPECT_TRUE(phase->Params_Pending);
    Run_Period();
    EXPECT_NEAR(S.Drive_Freq, w0 + phase->Freq_Step, 1e-12);
    EXPECT_NEAR(S.Inv_Freq_Sq, 1 / (S.Drive_Freq * S.Drive_Freq), 1e-12);
    EXPECT_FALSE(phase->Params_Pending);

    struct Case {
        const char* name;
        std::string* text;
        const char* start;
        void (views::Phase_View::*spin)(int);
        int dir;
    } cases[] = {{"frequency at its floor", &S.Freq_Text, " 0.01", &views::Phase_View::Spin_Freq, -1},
                 {"frequency at its ceiling", &S.Freq_Text, " 32.0", &views::Phase_View::Spin_Freq, +1},
                 {"quality at its floor", &S.Q_Text, " 0.1", &views::Phase_View::Spin_Qual, -1}};
    for (const Case& c : cases) {
        phase->Params_Pending = false;
        phase->Freq_Step = 0.01;
        phase->Q_Step = 0.1;
        *c.text = c.start;
        (phase.get()->*c.spin)(c.dir);
        EXPECT_EQ(*c.text, c.start) << c.name;
        EXPECT_FALSE(phase->Params_Pending) << c.name;
    }
    EXPECT_EQ(script.Beeps, 3);  // each refused step beeps

    S.Drive_Ampl = 0;
    phase->Ampl_Step = 0.001;
    phase->Spin_Ampl(true);
    EXPECT_DOUBLE_EQ(S.Drive_Ampl, -0.001);
    phase->Spin_Ampl(false);  // one step from zero: unchanged
    EXPECT_DOUBLE_EQ(S.Drive_Ampl, -0.001);
}

// Q and the amplitude spun up with steps doubled a few times stop where
// Settings do (Q 1e6, 1000 degrees), each refused press with a beep: what
// they leave the model takes.
TEST_F(PhaseView, SpinsStopWhereSettingsDo) {
    plat::Dialog_Script script;
    Accept({.Ampl = " 990", .Q = " 990000"});
    phase->Q_Step = analysis::Q_Step_For(S.Inv_Q);
    phase->Ampl_Step = analysis::Ampl_Step_For(S.Drive_Ampl);
    for (int k = 0; k < 3; ++k) phase->Increase_Spin_Steps();
    for (int k = 0; k < 10; ++k) {
        phase->Spin_Qual(+1);
        phase->Spin_Ampl(true);
    }
    EXPECT_EQ(S.Q_Text, " 998000");   // 1000 a step, 8000 after three doublings
    EXPECT_EQ(S.Ampl_Text, "999.17");  // 0.04 radians a step
    EXPECT_EQ(script.Beeps, 9 + 6);
    EXPECT_TRUE(m.Apply_Settings());
}

// A skip pushes one restore point for many periods: without a known period
// the back history starts afresh; a period already found stays, and is
// compared only with the boundaries after the skip.
TEST_F(PhaseView, SkipRestartsDetectionUntilAPeriodIsKnown) {
    phase->Phase_Rest_Click();
    for (int i = 0; i < 3; ++i) Run_Period();
    S.Steady_State = TRUE_FLAG;
    S.Skip_Periods = 5;
    phase->Phase_Skip_Click();
    EXPECT_EQ(S.Period_Count, 8);
    EXPECT_EQ(S.Steady_State, FALSE_FLAG);
    for (int i = 1; i <= 16; ++i) EXPECT_EQ(S.Back_Angle[static_cast<size_t>(i)], 0.0) << i;
    EXPECT_EQ(S.Saved_Period_Count, 8);
    EXPECT_FALSE(phase->Pic_Wait->isVisible());
    EXPECT_EQ(phase->Command_Go->Caption(), "Go");

    S.Steady_State = TRUE_FLAG;
    S.Steady_Period = 3;
    phase->Phase_Skip_Click();
    EXPECT_EQ(S.Steady_Period, 3);
    EXPECT_EQ(S.Steady_State, TRUE_FLAG);
    // The kept period is tested only against boundaries after the skip: the
    // state three boundaries back is a period end of its own two boundaries
    // later.
    for (int b = 0; b < 2; ++b) {
        Period_End_Repeating(0);
        EXPECT_EQ(S.Steady_Period, 3) << b;
    }
    Period_End_Repeating(0);
    EXPECT_EQ(S.Steady_Period, -1);
}

// The period ends before a skip are not next to those after it: no test
// compares across the gap, whether a period was known at the skip, is
// withdrawn after it, or none was known.
TEST_F(PhaseView, ASkipLeavesItsGapOutOfEveryComparison) {
    phase->Phase_Rest_Click();
    S.Steady_State = TRUE_FLAG;
    for (int b = 0; b < 6; ++b) Period_End_Repeating(3);
    ASSERT_EQ(phase->Last_Announcement, "Period = 3");
    S.Skip_Periods = 5;
    phase->Phase_Skip_Click();
    // Its own lag reaches the first period end after the skip only at the
    // third; there it misses by far, and the period is withdrawn.
    for (int b = 0; b < 2; ++b) {
        Period_End_Repeating(0);
        EXPECT_EQ(S.Steady_Period, 3) << b;
    }
    Period_End_Repeating(0);
    EXPECT_EQ(S.Steady_Period, -1);
    EXPECT_EQ(phase->Last_Announcement, "");
    // The search after the withdrawal: a lag that reaches across the gap is
    // no period, one after it is once it has held.
    S.Steady_State = TRUE_FLAG;
    for (int b = 0; b < 4; ++b) {
        Period_End_Repeating(10);
        EXPECT_EQ(S.Steady_Period, -1) << b;
    }
    for (int b = 0; b < 3; ++b) Period_End_Repeating(2);
    EXPECT_EQ(phase->Last_Announcement, "Period = 2");

    // Nothing known at the skip: the first search after it starts with the
    // period ends after it.
    phase->Phase_Rest_Click();
    phase->Phase_Skip_Click();
    S.Steady_State = TRUE_FLAG;
    Period_End_Repeating(5);
    EXPECT_EQ(S.Steady_Period, -1);
    EXPECT_EQ(phase->Last_Announcement, "");
}

// The period-doubling cascade followed with torvik's example at amplitudes
// from 61.80 to 62.10 degrees, each run from its start to 1000 periods past
// the first announcement: Phase then shows the smallest lag at which the
// last period ends repeat within its tolerance, or none where no lag does
// (beyond 62.04 the cascade goes on past what the history holds). At 62.04 the motion settles
// on period 16 after coming within the tolerance of the state eight periods
// back once on the way; at 61.84 the halves of its period-4 orbit lie
// closer than the tolerance, and 2 is what Phase can tell.
struct Doubling_Cascade : Torvik_Fixture, ::testing::WithParamInterface<int> {};

TEST_P(Doubling_Cascade, ShowsTheSmallestLagThatKeepsRepeating) {
    const analysis::Example_Format format = analysis::Torvik_Example_Format();
    analysis::Example_Record rec = shown_periods::Shipped_Record("torvik2.dat", format, " Period doubling");
    const int hundredths = GetParam();
    rec.Ampl_Text = std::to_string(hundredths / 100) + (hundredths % 100 < 10 ? ".0" : ".") +
                    std::to_string(hundredths % 100);
    auto phase = program.Make_Phase(m, targets);
    const shown_periods::Example_Run r = shown_periods::Run_Example(*phase, format, rec, S, m, 1000);
    const std::string expected = r.Repeat > 0 ? analysis::Period_Text(r.Repeat) : "";
    EXPECT_EQ(r.Shown, expected) << rec.Ampl_Text << ", shown in turn: " << r.Trail;
    if (std::getenv("PERIODS_SHOWN_TABLE"))
        std::printf("| %s | %d | %s | %s |\n", rec.Ampl_Text.c_str(), r.Repeat, r.Shown.c_str(), r.Trail.c_str());
}

INSTANTIATE_TEST_SUITE_P(Torvik, Doubling_Cascade, ::testing::Range(6180, 6211, 2));

// Another period found for the same motion takes the place of the one
// shown once it has held, and reads alone ("Period = 4", then "Period = 2" as if printed on
// its own); a period that stops repeating leaves the place empty and the
// harmonics closed.
TEST_F(PhaseView, AnotherPeriodTakesThePlaceOfTheShownOne) {
    phase->Phase_Rest_Click();
    const QImage empty = Announcement_Corner();
    S.Steady_State = TRUE_FLAG;
    Period_End_Repeating(4);
    EXPECT_EQ(phase->Last_Announcement, "Period = 4");
    // The divisor takes the place once it has held at three period ends.
    Period_End_Repeating(2);
    Period_End_Repeating(2);
    EXPECT_EQ(phase->Last_Announcement, "Period = 4");
    Period_End_Repeating(2);
    EXPECT_EQ(phase->Last_Announcement, "Period = 2");
    EXPECT_EQ(S.Steady_Period, 2);
    EXPECT_TRUE(phase->Mnu_Spectr->isEnabled());
    const QImage replaced = Announcement_Corner();
    EXPECT_NE(replaced, empty);
    phase->Phase_Draw_Axes();
    S.Steady_Period = -1;
    Period_End_Repeating(2);
    ASSERT_EQ(phase->Last_Announcement, "Period = 2");
    EXPECT_EQ(Announcement_Corner(), replaced);

    Period_End_Repeating(0);
    EXPECT_EQ(phase->Last_Announcement, "");
    EXPECT_EQ(S.Steady_Period, -1);
    EXPECT_EQ(S.Steady_State, FALSE_FLAG);
    EXPECT_FALSE(phase->Mnu_Spectr->isEnabled());
    EXPECT_EQ(Announcement_Corner(), empty);
}

// A click without a drag on the phase plane gives the smallest band, shaped
// like the trace picture; a double click inside it opens the trace window.
TEST_F(PhaseView, BandOpensTheTraceWindow) {
    views::Phase_Trace& t = phase->Trace();
    ASSERT_EQ(phase->Picture_Half_Width, 100);
    ASSERT_EQ(phase->Picture_Half_Height, 100);
    ASSERT_EQ(t.Trace_Half_Width, 165);
    ASSERT_EQ(t.Trace_Half_Height, 75);
    const QImage before = phase->P_Phase->Image();
    t.Mouse_Down(1, 10, 20);
    t.Mouse_Up(1, 10, 20);
    EXPECT_TRUE(t.Band_Shown);
    // 5 x 5 pixels widened to 11 x 5 (the trace picture's 330 x 150),
    // centred on the click.
    EXPECT_EQ(t.B.X1, 4);
    EXPECT_EQ(t.B.Y1, 18);
    EXPECT_EQ(t.B.X2, 15);
    EXPECT_EQ(t.B.Y2, 23);
    EXPECT_NE(phase->P_Phase->Image(), before);
    t.Mouse_Move(0, 0, 0);  // outside the band
    t.Double_Click();
    EXPECT_FALSE(t.Shown());
    t.Mouse_Move(0, 10, 20);
    t.Double_Click();
    EXPECT_TRUE(t.Shown());
    EXPECT_TRUE(phase->Frame_Trace->isVisible());
    EXPECT_EQ(phase->Frame_Trace->title().toStdString(), "Phase trajectory (30.0 : 1)");

    // The trajectory goes on into the trace window; closing it unmarks the region.
    phase->Phase_Rest_Click();
    for (int i = 0; i < 30; ++i) phase->Tick();
    t.Close_Click();
    EXPECT_FALSE(t.Shown());
    EXPECT_FALSE(phase->Frame_Trace->isVisible());

    // A band cancelled by a press outside it leaves the plane as it was.
    phase->Phase_Erase_Click();
    const QImage plain = phase->P_Phase->Image();
    t.Mouse_Down(1, -30, -30);
    t.Mouse_Move(1, -10, -5);
    t.Mouse_Up(1, -10, -5);
    ASSERT_TRUE(t.Band_Shown);
    t.Mouse_Down(1, 60, 60);
    t.Mouse_Up(1, 60, 60);
    EXPECT_FALSE(t.Band_Shown);
    EXPECT_EQ(phase->P_Phase->Image(), plain);
}

// Over the top either way: the counter of that side and its label, the
// angle back inside +-pi, and on the plane the trajectory leaving at one
// edge and coming back at the other.
TEST_F(PhaseView, RevolutionsBothWays) {
    struct Case {
        const char* velocity0;
        int sign;
    } cases[] = {{" 2.5", +1}, {"-2.5", -1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.velocity0);
        S.Ampl_Text = " 0";
        S.Angle0_Text = " 0";
        S.Velocity0_Text = c.velocity0;
        ASSERT_TRUE(m.Apply_Settings());
        phase->Phase_Rest_Click();
        phase->Phase_Erase_Click();
        for (int p = 0; p < 2; ++p) Run_Period();
        const Integer turns = c.sign > 0 ? S.Rev_Right : S.Rev_Left;
        EXPECT_GE(turns, 1);
        EXPECT_EQ(c.sign > 0 ? S.Rev_Left : S.Rev_Right, 0);
        EXPECT_EQ((c.sign > 0 ? phase->Label_RevR : phase->Label_RevL)->Text(), std::to_string(turns));
        EXPECT_LE(std::fabs(S.Angle), M_PI);
        const QImage& img = phase->P_Phase->Image();
        const QColor trajectory = plat::To_QColor(S.Trajectory_Color);
        auto in_columns = [&](int from, int to) {
            for (int x = from; x <= to; ++x)
                for (int y = 0; y < img.height(); ++y)
                    if (img.pixelColor(x, y) == trajectory) return true;
            return false;
        };
        const int w = img.width();
        EXPECT_TRUE(in_columns(0, w / 10));
        EXPECT_TRUE(in_columns(w - 1 - w / 10, w - 1));
    }
}

// The open trace window covers the parameter frames it stands over, caption
// and spins included, and leaves the counters below it in sight.
TEST_F(PhaseView, TraceWindowCoversWhatItStandsOver) {
    views::Phase_Trace& t = phase->Trace();
    t.Mouse_Down(1, 10, 20);
    t.Mouse_Up(1, 10, 20);
    t.Mouse_Move(0, 10, 20);
    t.Double_Click();
    ASSERT_TRUE(phase->Frame_Trace->isVisible());
    const QRect trace = phase->Frame_Trace->geometry();
    for (QWidget* counter : std::initializer_list<QWidget*>{phase->Label_Time, phase->Label_Osc, phase->Label_Rev})
        EXPECT_FALSE(trace.intersects(counter->geometry()));

    // What lies under the window does not change what is seen of it.
    const QRect on_form = trace.translated(phase->Client()->pos());
    const QImage open = phase->grab(on_form).toImage();
    std::vector<QWidget*> under;
    for (QGroupBox* g : phase->Client()->findChildren<QGroupBox*>(Qt::FindDirectChildrenOnly))
        if (g != phase->Frame_Trace && g->geometry().intersects(trace)) under.push_back(g);
    ASSERT_EQ(under.size(), 2u);  // "Properties" and "Initial Conditions"
    for (QWidget* w : under) w->hide();
    const QImage without = phase->grab(on_form).toImage();
    for (QWidget* w : under) w->show();
    EXPECT_TRUE(open == without) << "the parameter frames show through the trace window";
}

// Coming from the title's demo examples, Phase opens the examples once.
TEST_F(PhaseView, ActivationOpensExamplesWhenAsked) {
    EXPECT_EQ(examples_opened, 0);
    S.Open_Examples = TRUE_FLAG;
    plat::Form other;
    other.Show();
    phase->Show();
    EXPECT_EQ(examples_opened, 1);
    EXPECT_EQ(S.Open_Examples, FALSE_FLAG);
}

}  // namespace
