// dravik's Phase view: the period detection against 32 back states, the
// sub-tick schedule, the spins and their steps, the slow angle, the scales,
// and the frame shared by the bob's trajectory and the magnified band.
#include <gtest/gtest.h>

#include <QImage>
#include <QFontMetrics>
#include <QCoreApplication>
#include <QLabel>
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <memory>
#include <string>

#include "dialogs.hpp"
#include "dravik_examples.hpp"
#include "dravik_phase.hpp"
#include "dravik_program.hpp"
#include "example_file.hpp"
#include "moving_pivot_picture.hpp"
#include "numbers.hpp"
#include "pivot_program.hpp"
#include "support/glides.hpp"
#include "support/period_detection.hpp"
#include "support/phase_fixture.hpp"
#include "support/revolution_labels.hpp"
#include "test_guards.hpp"

namespace {

constexpr double PI = 3.14159265358979323846;

// The program with the vertically moving pivot in its pictures.
struct Pivot_Program : dravik_tests::Pivot_Program {
    Pivot_Program() { Pivot.Radius_Divisor = 2.7; }
};

// The view with its protected procedures in reach.
struct Phase_Probe : dravik::Dravik_Phase {
    using Dravik_Phase::Dravik_Phase;
    using Dravik_Phase::Phase_Layout;
    using Dravik_Phase::Phase_Period_End;
    using Phase_View::Set_Periods;
};

struct DravikPhase : program_tests::Phase_Fixture<Pivot_Program, model::Dravik_Model, Phase_Probe> {
    // New settings, as the Settings dialog leaves them.
    void Settings(const char* freq, const char* ampl, const char* angle0 = " 20", const char* vel0 = " 0") {
        Settings_Left({.Freq = freq, .Ampl = ampl, .Angle0 = angle0, .Velocity0 = vel0});
    }
};

// ---- period detection ------------------------------------------------------

TEST(DravikPhaseDetection, SettledPeriodAndPeriodOne) {
    detection_tests::Expect_Detections(dravik::Phase_Detector(), {
        {false, 1, 4.9e-4, -4.9e-4, true, -1},   // settled against the newest back state
        {false, 32, -4.9e-4, 0, true, -1},       // ... and against the oldest
        {false, 17, 5.1e-4, 0, false, -1},       // just too far
        {false, 17, 0, 5.1e-4, false, -1},
        {true, 1, 9.9e-4, -9.9e-4, false, 2},    // a period is i + 1 drive periods
        {true, 16, -9.9e-4, 0, false, 17},
        {true, 32, 0, 9.9e-4, false, 33},
        {true, 5, 1.01e-3, 0, false, -1},
        {true, 0, 9.9e-4, 9.9e-4, false, 1},     // period one: the restore point within 0.001
        {true, 0, 0, 1.01e-3, false, -1},
        {false, 0, 0, 0, false, -1},             // not settled: no period one
    });
}

// A motion of period three: the boundary that repeats the state three
// periods back (Back_Angle(2)) settles it, and the next one finds the period
// through Back_Angle(2) again.
TEST(DravikPhaseDetection, PeriodThreeThroughTheSecondBackState) {
    Shared_State S;
    model::Dravik_Model m{S};
    const analysis::Period_Detector d = dravik::Phase_Detector();
    d.Clear(S);
    const double angles[3] = {0.3, -0.2, 0.5}, velocities[3] = {0.1, 0.25, -0.4};
    int settled_at = 0, found_at = 0;
    for (int k = 0; k < 12 && found_at == 0; ++k) {
        S.Angle = angles[k % 3];
        S.Velocity = velocities[k % 3];
        const bool repeats_second = S.Back_Angle[2] == S.Angle && S.Back_Velocity[2] == S.Velocity;
        const analysis::Detection_Result r = d.Detect(S);
        if (r.Became_Steady) {
            EXPECT_TRUE(repeats_second);
            settled_at = k;
        }
        if (r.Found_Period > 0) {
            EXPECT_TRUE(repeats_second);
            found_at = k;
            EXPECT_EQ(r.Found_Period, 3);
            EXPECT_EQ(r.Search_Text, "Period = 3");
        }
        m.Push_Checkpoint();
    }
    EXPECT_EQ(settled_at, 3);
    EXPECT_EQ(found_at, 4);
    EXPECT_EQ(S.Steady_Period, 3);
}

// With the extended angle the harmonics of the angle stay meaningful even
// after revolutions were counted.
TEST_F(DravikPhase, PeriodicWithoutRevolutionsWithTheExtendedAngle) {
    Show();
    for (const double limit : {PI, 2 * PI}) {
        SCOPED_TRACE(limit);
        S.Wrap_Limit = limit;
        S.Rev_Right = 2;
        S.Steady_State = TRUE_FLAG;
        S.Steady_Period = -1;
        S.Saved_Angle = S.Angle;
        S.Saved_Velocity = S.Velocity;
        phase->Phase_Period_End();
        EXPECT_EQ(S.Steady_Period, 1);
        EXPECT_EQ(S.Periodic_No_Rev, limit > PI ? TRUE_FLAG : FALSE_FLAG);
    }
}

// The extended angle range (two turns either side) is the automatic scale's
// too: a pendulum turning over stays within the phase plane and fills it.
TEST_F(DravikPhase, TurnsStayWithinTheExtendedPlane) {
    Settings_Left({.Freq = " 1", .Ampl = " 0", .Angle0 = " 0", .Velocity0 = " 2.2", .Friction = false});
    S.Extended_Angle = TRUE_FLAG;
    S.Wrap_Limit = 2 * PI;
    Show();
    program_tests::Expect_Turns_Within_The_Extended_Plane(*phase, 4 * phase->Rows_Per_Period * 3);
}

// A pendulum set turning over makes several turns a period: the counters are
// in sight from the first period end on.
TEST_F(DravikPhase, CountersInSightWhileItTurns) {
    Settings_Left({.Freq = " 0.5", .Ampl = " 5", .Angle0 = " 20", .Velocity0 = " 3", .Friction = false});
    Show();
    const long turns = program_tests::Expect_Counters_In_Sight(*phase, S, 3, [this] { phase->Tick(); }, Tick_Limit);
    EXPECT_GT(turns, 3);
}

// The basic set's "Too slow to hold it up" skipped through 2,000 periods as
// a user does: the pendulum falls and comes to rest hanging down, on the
// dial it is shipped with without a revolution. On the inverted dial, whose
// edge it then rests on, its decaying swing through the bottom is counted
// each way while it swings beyond the swing tolerance (to period 1118), as
// before, and neither the swing too small to see nor the rounding that
// carries it across the edge afterwards.
TEST_F(DravikPhase, TooSlowToHoldItUpCountsNoRounding) {
    const analysis::Example_Format& format = dravik::Dravik_Example_Format();
    analysis::Example_Set set;
    const std::filesystem::path bin = QCoreApplication::applicationDirPath().toStdString();
    ASSERT_TRUE(analysis::Examples_Read_File((bin / "dravik1.dat").string(), format, false, set).ok());
    const auto rec = std::find_if(set.Records.begin(), set.Records.end(),
                                  [](const analysis::Example_Record& r) { return r.Name == " Too slow to hold it up"; });
    ASSERT_NE(rec, set.Records.end());
    analysis::Apply_Example(format, *rec, S);
    ASSERT_TRUE(m.Apply_Settings());
    const auto skip_to = [&](int period) {
        while (S.Elapsed_Periods < period) {
            S.Skip_Periods = static_cast<Integer>(std::min<LongLong>(200, period - S.Elapsed_Periods));
            phase->Phase_Skip_Click();
        }
    };
    Show("Ex");
    skip_to(2000);
    EXPECT_EQ(S.Rev_Right, 0);
    EXPECT_EQ(S.Rev_Left, 0);
    EXPECT_FALSE(phase->Label_RevR->isVisible());
    EXPECT_LT(std::fabs(std::remainder(S.Angle, 2 * PI)), 1e-6);  // hanging down

    S.Inverted_Dial = TRUE_FLAG;
    Show("Op");
    ASSERT_EQ(S.Angle_Zero, PI);
    skip_to(1500);
    EXPECT_EQ(S.Rev_Right, 172);
    EXPECT_EQ(S.Rev_Left, 172);
    const LongLong right = S.Rev_Right, left = S.Rev_Left;
    skip_to(2000);
    EXPECT_EQ(S.Rev_Right, right);
    EXPECT_EQ(S.Rev_Left, left);
    EXPECT_EQ(phase->Label_RevR->Text(), std::to_string(right));
    EXPECT_EQ(phase->Label_RevL->Text(), std::to_string(left));
}

// ---- the schedule --------------------------------------------------------

// A timer event runs six sub-ticks (three velocity columns, two angle rows),
// Step one; a drive period is three sub-ticks per angle row.
TEST_F(DravikPhase, SixSubTicksPerTickAndOnePerStep) {
    Show();
    const int k = phase->Rows_Per_Period;
    ASSERT_EQ(k % 2, 0);
    ASSERT_GT(k, 4);
    EXPECT_EQ(S.Graph_Periods, phase->Periods_Shown());
    phase->Phase_Rest_Click();
    phase->Command_Step->On_Click();
    phase->Command_Step->On_Click();
    EXPECT_EQ(phase->Column, 1);
    phase->Go_Click();
    // The event is the test's own: the real timer must not add one while a
    // slow machine serves the events between the sub-ticks.
    phase->Timer1().Set_Enabled(false);
    phase->Timer_Event();
    phase->Pause();
    EXPECT_EQ(phase->Column, 4);
    EXPECT_EQ(phase->Row, 2);
    EXPECT_NEAR(S.Drive_Phase, 8 * PI / phase->Columns_Per_Period, 1e-9);
    for (int i = 8; i < 3 * k - 1; ++i) phase->Tick();
    EXPECT_EQ(S.Period_Count, 0);
    phase->Tick();
    EXPECT_EQ(S.Period_Count, 1);
    EXPECT_NEAR(S.Drive_Phase, 2 * PI, 1e-9);
    EXPECT_EQ(phase->Row, k);
    EXPECT_TRUE(phase->Mnu_FFT->isEnabled());
}

// "time" stands at the right end of the velocity graph's time axis, below
// the axis, above the curves: the curves pass beneath it and never draw over
// it, after Erase and a new time scale too.
TEST_F(DravikPhase, TimeCaptionStaysAboveTheCurves) {
    Settings(" 2", " 15", " 0", " 1.6");
    Show();
    for (const int periods : {8, 3}) {
        if (periods != 8) {
            phase->Set_Periods(periods);
            phase->Phase_Layout();
            phase->Phase_Erase_Click();
        }
        for (int p = 0; p < periods; ++p) Run_Period();
        const QLabel* time = nullptr;
        for (const QLabel* l : phase->P_Vel->findChildren<QLabel*>())
            if (l->text() == "time" && l->isVisibleTo(phase.get())) time = l;
        ASSERT_NE(time, nullptr) << periods;
        const int w = phase->P_Vel->width(), h = phase->P_Vel->height();
        EXPECT_GT(time->x(), w - 60) << periods;
        EXPECT_LE(time->x() + QFontMetrics(time->font()).horizontalAdvance("time"), w) << periods;
        EXPECT_GT(time->y(), h / 2 - 2) << periods;
        EXPECT_LT(time->y(), h / 2 + 10) << periods;
        // Nothing of the caption is in the graph's own picture.
        EXPECT_EQ(Count(phase->P_Vel, S.Time_Label_Color), 0) << periods;
    }
}

// However little room the angle graph gets, a period keeps two rows: the
// step stays finite and one timer event makes a whole period.
TEST_F(DravikPhase, RowsPerPeriodNeverBelowTwo) {
    Show();
    program_tests::Expect_Two_Rows_At_Least(*phase, S, 6);
}

// The motion starts again from the initial conditions after the settings,
// the options and the examples, and goes on after the other views.
TEST_F(DravikPhase, RestartAfterSettingsOptionsAndExamples) {
    Show();
    Run_Period();
    Run_Period();
    for (const char* code : {"St", "Op", "Ex", "Pl", "Sy"}) {
        SCOPED_TRACE(code);
        const bool restart = std::string(code) != "Pl" && std::string(code) != "Sy";
        if (S.Period_Count == 0) Run_Period();
        Show(code);
        EXPECT_EQ(S.Period_Count == 0, restart);
        EXPECT_EQ(phase->Command_Go->Caption(), restart ? "Start" : "Go");
    }
    // After the examples the graphs take the time scale, in the box and in
    // the shared number of periods alike.
    S.Time_Scale = 12;
    Show("Ex");
    EXPECT_EQ(phase->Periods_Shown(), 12);
    EXPECT_EQ(phase->Text_N1->Text(), "12");
    EXPECT_EQ(S.Graph_Periods, 12);
}

// ---- spins -----------------------------------------------------------------

TEST(DravikPhaseSpins, StepTables) {
    struct Q_Case {
        double inv_q, step;
    } q_cases[] = {{1, 0.1}, {0.1, 1}, {0.05, 1}, {0.01, 10}, {0.001, 100}, {0.0001, 1000}, {0, 1000}};
    for (const Q_Case& c : q_cases) EXPECT_EQ(analysis::Q_Step_For(c.inv_q), c.step) << c.inv_q;
    struct F_Case {
        double freq, step;
    } f_cases[] = {{2, 0.01}, {9.99, 0.01}, {10, 0.05}, {49, 0.05}, {50, 0.1}, {99, 0.1}, {100, 1}};
    for (const F_Case& c : f_cases) EXPECT_EQ(analysis::Freq_Step_For(c.freq), c.step) << c.freq;
    // The signed amplitude: the axis starting up always takes the finest step.
    struct A_Case {
        double ampl, step;
    } a_cases[] = {{0.005, 5e-5}, {0.01, 1e-4}, {0.05, 5e-4}, {0.15, 0.001}, {0.5, 0.002}, {1, 0.005},
                   {-0.15, 5e-5}, {-0.5, 5e-5}};
    for (const A_Case& c : a_cases) EXPECT_EQ(analysis::Ampl_Step_For(c.ampl), c.step) << c.ampl;
}

// The amplitude acts at once and keeps its sign; its label is in percent
// and, as Settings, names the magnitude (the axis starting up is a box of
// its own).
TEST(DravikPhaseSpins, AmplitudeLabels) {
    test_guards::Separator_Guard separator{'.'};
    struct Case {
        double ampl;
        const char *label, *setting;
    } cases[] = {
        {0.151, "15.1%", "15.1"},
        {-0.151, "15.1%", "15.1"},
        {0.25, " 25.0", "25.0"},
        {-0.25, " 25.0", "25.0"},
        {-0.00005, "0.01%", "0.005"},
    };
    for (const Case& c : cases) {
        const analysis::Percent_Spin_Texts t = analysis::Percent_Spin_Label(c.ampl);
        EXPECT_EQ(t.Label, c.label) << c.ampl;
        EXPECT_EQ(t.Setting, c.setting) << c.ampl;
    }
}

TEST_F(DravikPhase, Spins) {
    Show();
    // Amplitude: up moves away from zero (0 to the negative side), down
    // toward it while more than a step away.
    struct Case {
        double ampl;
        bool up;
        double result;
    } cases[] = {{0.15, true, 0.151}, {0.15, false, 0.149}, {-0.15, true, -0.151}, {0, true, -0.001},
                 {0.001, false, 0.001}, {-0.0005, false, -0.0005}};
    for (const Case& c : cases) {
        S.Drive_Ampl = c.ampl;
        phase->Ampl_Step = 0.001;
        phase->Spin_Ampl(c.up);
        EXPECT_NEAR(S.Drive_Ampl, c.result, 1e-12) << c.ampl << " " << c.up;
    }

    // Frequency and Q wait for the period end; the initial velocity keeps its
    // value in natural units.
    Settings(" 2", " 15.0", " 20", " 0.5");
    Show();
    EXPECT_EQ(phase->Freq_Step, 0.01);
    phase->Phase_Rest_Click();
    phase->Spin_Freq(+1);
    phase->Spin_Qual(-1);
    EXPECT_EQ(S.Freq_Text, " 2.01");
    EXPECT_EQ(S.Q_Text, " 17.1");
    EXPECT_EQ(S.Drive_Freq, 2);
    Run_Period();
    EXPECT_EQ(S.Drive_Freq, 2.01);
    EXPECT_NEAR(1 / S.Inv_Q, 17.1, 1e-12);
    EXPECT_NEAR(S.Velocity0 * S.Drive_Freq, 0.5, 1e-12);
    EXPECT_EQ(S.Velocity0_Text, "0.5");

    // Without gravity there is no frequency to step.
    S.Gravity_On = FALSE_FLAG;
    Settings(" 2", " 15.0");
    Show();
    EXPECT_FALSE(phase->Spin_Freq_Button->isEnabled());
    EXPECT_EQ(phase->Label_Frequency->Text(), "   -- ");
    S.Gravity_On = TRUE_FLAG;
    S.Axis_Up = TRUE_FLAG;
    Settings(" 2", " 15.0");
    Show();
    EXPECT_TRUE(phase->Spin_Freq_Button->isEnabled());
    EXPECT_EQ(phase->Ampl_Step, 5e-5);
    EXPECT_EQ(phase->Label_Amplitude->Text(), " 15.0");
}

// The panel names b/l as Settings does, the axis starting down or up, as
// typed ("%" after a short text) and again after a spin.
TEST_F(DravikPhase, AmplitudeAsSettingsShowsIt) {
    struct Case {
        bool up;
        const char *typed, *shown, *spun;
    } cases[] = {
        {false, "15", " 15.0%", "15.1%"},
        {true, "15", " 15.0%", "15.1%"},
        {false, " 25.0", " 25.0", " 25.1"},
        {true, " 25.0", " 25.0", " 25.1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.typed << (c.up ? " up" : " down"));
        S.Axis_Up = c.up ? TRUE_FLAG : FALSE_FLAG;
        Settings(" 2", c.typed);
        Show();
        EXPECT_EQ(phase->Label_Amplitude->Text(), c.shown);
        phase->Ampl_Step = 0.001;
        phase->Spin_Ampl(true);
        EXPECT_EQ(phase->Label_Amplitude->Text(), c.spun);
        EXPECT_EQ(num::read_plain(S.Ampl_Text), num::read_plain(c.spun));
        phase->Hide();
    }
    S.Axis_Up = FALSE_FLAG;
}

// The spins stop where Settings do: the axis frequency at 0.1 and 50, Q at
// 0.1, b/l at 60 percent either way the axis starts; each refused press
// beeps, and what they leave the model takes.
TEST_F(DravikPhase, SpinsStopWhereSettingsDo) {
    Settings(" 2", " 15.0");
    Show();
    program_tests::Expect_Text_Spins_Stop(*phase, S, m,
                                          {{&Shared_State::Freq_Text, " 0.12", -1, " 0.1"},
                                           {&Shared_State::Freq_Text, " 49.98", +1, " 50.0"},
                                           {&Shared_State::Q_Text, " 0.3", -1, " 0.1"}});
    for (const double from : {0.598, -0.598}) {
        SCOPED_TRACE(from);
        plat::Dialog_Script script;
        S.Drive_Ampl = from;
        phase->Ampl_Step = 0.001;
        for (int k = 0; k < 5; ++k) phase->Spin_Ampl(true);
        EXPECT_NEAR(S.Drive_Ampl, from > 0 ? 0.6 : -0.6, 1e-12);
        EXPECT_EQ(S.Ampl_Text, "60.0");
        EXPECT_EQ(script.Beeps, 3);
        EXPECT_TRUE(m.Apply_Settings());
    }
}

// ---- the slow angle ----------------------------------------------------------

TEST(DravikPhaseSlowAngle, Rule) {
    struct Case {
        double ampl, freq;
        bool gravity, shown;
    } cases[] = {
        {0.15, 10, true, true},   {0.15, 5, true, false},  {0.15, 2, false, true},  {0.69, 6, true, true},
        {0.7, 10, true, false},   {-0.69, 6, true, true},  {-0.7, 2, false, false}, {0, 1, false, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(dravik::Slow_Angle_Shown(c.ampl, c.freq, c.gravity), c.shown) << c.ampl << " " << c.freq;
    // Two fixed-point steps; counted from the upright position the swing
    // adds instead.
    const double first = 0.3 - 0.2 * std::sin(0.25f) * 0.5;
    EXPECT_FLOAT_EQ(dravik::Next_Slow_Angle(0.25f, 0.3, 0.2, 0.5, false),
                    static_cast<float>(0.3 - 0.2 * std::sin(static_cast<float>(first)) * 0.5));
    const double up = 0.3 + 0.2 * std::sin(0.25f) * 0.5;
    EXPECT_FLOAT_EQ(dravik::Next_Slow_Angle(0.25f, 0.3, 0.2, 0.5, true),
                    static_cast<float>(0.3 + 0.2 * std::sin(static_cast<float>(up)) * 0.5));
}

TEST_F(DravikPhase, SlowAngleDrawnAtAFastDrive) {
    for (const char* freq : {" 10", " 2"}) {
        SCOPED_TRACE(freq);
        Settings(freq, " 15.0");
        Show();
        Run_Period();
        EXPECT_EQ(Count(phase->P_Ang, S.Extra_Color5) > 0, std::string(freq) == " 10");
    }
}

// ---- scales ----------------------------------------------------------------

// A custom maximal velocity below the admissible 0.1 (an automatic one kept,
// or none) scales the graphs as 0.1 does: finite, and labelled so.
TEST(DravikPhaseScales, CustomVelocityNeverBelowATenth) {
    test_guards::Separator_Guard separator{'.'};
    struct Case {
        double custom, used;
    } cases[] = {{0, 0.1}, {0.02, 0.1}, {-0.05, 0.1}, {NAN, 0.1}, {0.1, 0.1}, {2.5, 2.5}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.custom);
        const dravik::Phase_Scales s = dravik::Custom_Phase_Scales(PI / 2, c.custom, 2, 100, 80);
        EXPECT_FLOAT_EQ(s.Vel_Scale, static_cast<float>(80 / c.used * 2));
        EXPECT_DOUBLE_EQ(s.Max_Velocity, c.used / 2);
        EXPECT_EQ(s.Vel_Label, num::Format(c.used, "0.0"));
    }
    // The automatic scale keeps a hundredth of a radian and of a natural unit.
    const dravik::Phase_Scales a = dravik::Auto_Phase_Scales(0.001, 0.001, 2, 100, 80);
    EXPECT_DOUBLE_EQ(a.Max_Angle, 0.01);
    EXPECT_DOUBLE_EQ(a.Max_Velocity, 0.005);
    EXPECT_EQ(a.Vel_Label, "0.01");
    EXPECT_EQ(a.Vel_Neg_Label, "-0.01");
}

TEST_F(DravikPhase, CustomScaleAndInvertedLabels) {
    S.Auto_Scale_On = FALSE_FLAG;
    S.Custom_Max_Velocity = 0;
    S.Custom_Max_Angle = static_cast<Single>(PI / 2);
    S.Inverted_Dial = TRUE_FLAG;
    Show();
    EXPECT_TRUE(std::isfinite(phase->Velocity_Scale));
    EXPECT_EQ(phase->Label_Vel->Text(), "0.1");
    EXPECT_EQ(phase->Label_Zero->Text(), "180");
    EXPECT_EQ(phase->Label_Ang->Text(), "270");
    EXPECT_EQ(S.Angle_Zero, PI);
}

// ---- the trajectory window and the band ---------------------------------------

// A click without dragging leaves a band of 5 % of the pendulum picture's half
// sizes, in the shape of the window's picture, centred on the click.
TEST_F(DravikPhase, SingleClickBand) {
    Show();
    views::Phase_Trace& t = phase->Trace();
    ASSERT_GT(t.Trace_Half_Width, 0);
    t.Mouse_Down(1, 10, -7);
    t.Mouse_Up(1, 10, -7);
    ASSERT_TRUE(t.Band_Shown);
    const int w = num::nint(0.05 * phase->Picture_Half_Width), h = num::nint(0.05 * phase->Picture_Half_Height);
    const double q = static_cast<double>(t.Trace_Half_Width) / t.Trace_Half_Height;
    EXPECT_EQ(t.B.Width, std::max(w, num::nint(q * h)));
    EXPECT_EQ(t.B.Height, std::max(h, num::nint(w / q)));
    EXPECT_NEAR(t.B.X1 + t.B.Width / 2.0, 10, 1);
    EXPECT_NEAR(t.B.Y1 + t.B.Height / 2.0, -7, 1);
}

// The bob's path: on the circle without a pivot swing; with one, the
// period-boundary marks stand a pivot's swing below the centre's level (above
// it when the axis starts up).
TEST_F(DravikPhase, BobTrajectory) {
    Settings(" 0.8", " 0", " 40");
    Show();
    phase->Trace_Click();
    ASSERT_TRUE(phase->Trace_Shown);
    EXPECT_EQ(phase->Frame_Trace->title().toStdString(), "Trajectory of the bob");
    const int r = phase->Trace_Radius_Px;
    ASSERT_GT(r, 50);
    phase->Phase_Rest_Click();
    // The glide to the start draws no path; the motion's ticks come after it.
    program_tests::Finish_Glide(*phase);
    for (int i = 0; i < 3 * phase->Rows_Per_Period; ++i) phase->Tick();
    EXPECT_GT(Path_On_Circle(S.Drive_Color, r), r);

    for (const bool up : {false, true}) {
        SCOPED_TRACE(up);
        S.Axis_Up = up ? TRUE_FLAG : FALSE_FLAG;
        Settings(" 2", " 15.0", " 20");
        Show();
        phase->Phase_Rest_Click();
        Run_Period();
        const Single a = phase->Trace_Pivot_Px;
        EXPECT_EQ(a > 0, !up);
        const analysis::Trace_Point bob = analysis::Bob_Trace_Point(S.Angle, phase->Trace_Radius_Px, {0, 0});
        EXPECT_EQ(phase->Trace_X, bob.X);
        EXPECT_EQ(phase->Trace_Y, bob.Y + num::nint(-a));
        // The section mark, a circle of radius 3 about the bob's boundary point.
        EXPECT_EQ(phase->Pic_Trace->Point(phase->Trace_X + 3, phase->Trace_Y), S.Curve_Color);
    }
    S.Axis_Up = FALSE_FLAG;
}

// One frame, two uses: the band's double click opens the magnified plane and
// closes the bob's path; the menu item takes the frame back.
TEST_F(DravikPhase, TrajectoryAndZoomExcludeEachOther) {
    Show();
    phase->Trace_Click();
    views::Phase_Trace& t = phase->Trace();
    t.Mouse_Down(1, -20, -10);
    t.Mouse_Move(1, 20, 10);
    t.Mouse_Up(1, 20, 10);
    ASSERT_TRUE(t.Band_Shown);
    t.Mouse_Move(0, 0, 0);
    t.Double_Click();
    EXPECT_TRUE(t.Trace_Shown);
    EXPECT_FALSE(phase->Trace_Shown);
    EXPECT_EQ(phase->Frame_Trace->title().toStdString(), analysis::Trace_Caption(t.Zoom_Factor));
    EXPECT_TRUE(phase->Frame_Trace->isVisibleTo(phase.get()));

    phase->Trace_Click();
    EXPECT_TRUE(phase->Trace_Shown);
    EXPECT_FALSE(t.Trace_Shown);
    EXPECT_EQ(phase->Frame_Trace->title().toStdString(), "Trajectory of the bob");
    phase->Command_Close->On_Click();
    EXPECT_FALSE(phase->Trace_Shown);
    EXPECT_FALSE(phase->Frame_Trace->isVisibleTo(phase.get()));
    // A redraw of the graphs leaves no band behind to be moved or erased.
    t.Mouse_Down(1, 0, 0);
    t.Mouse_Up(1, 0, 0);
    ASSERT_TRUE(t.Band_Shown);
    phase->Phase_Erase_Click();
    EXPECT_FALSE(t.Band_Shown);
}

// Erase leaves the animation paused; a full plot with "Erase old plots and
// go on" erases and goes on.
TEST_F(DravikPhase, EraseAndFullPlot) {
    Show();
    phase->Go_Click();
    ASSERT_TRUE(phase->Running());
    phase->Phase_Erase_Click();
    EXPECT_FALSE(phase->Running());
    S.Full_Mode = 1;
    phase->Set_Periods(1);
    phase->Phase_Layout();
    phase->Phase_Rest_Click();
    phase->Go_Click();
    phase->Timer1().Set_Enabled(false);  // only the test's own ticks
    for (int i = 0; i < 3 * phase->Rows_Per_Period; ++i) phase->Tick();
    EXPECT_EQ(S.Period_Count, 1);
    EXPECT_EQ(phase->Row, 0);
    EXPECT_TRUE(phase->Running());
    phase->Pause();
}

}  // namespace
