// latvane's Phase view: its whole-cycle tick, the angle measured from the
// equilibrium off the vertical with its wrap, the slow angle, the period-one
// test, the amplitude spin, and the bob's trajectory window.
#include <gtest/gtest.h>

#include <QImage>
#include <QRect>
#include <algorithm>
#include <cmath>
#include <memory>

#include "controls.hpp"
#include "dialogs.hpp"
#include "form.hpp"
#include "latvane_phase.hpp"
#include "latvane_program.hpp"
#include "support/glides.hpp"
#include "support/phase_fixture.hpp"
#include "support/revolution_labels.hpp"
#include "test_guards.hpp"

namespace {

constexpr double PI = 3.14159265358979323846;

// The view with its protected procedures in reach.
struct Phase_Probe : latvane::Latvane_Phase {
    using Latvane_Phase::Latvane_Phase;
    using Phase_View::Phase_Layout;
    using Phase_View::Set_Periods;
    using Latvane_Phase::Period_Detection;
    using Phase_View::Phase_Draw_Axes;
    using Phase_View::Phase_Period_End;
};

struct LatvanePhase : program_tests::Phase_Fixture<latvane::Latvane_Program, model::Latvane_Model, Phase_Probe> {
    // A period of latvane's is far fewer ticks.
    LatvanePhase() { Tick_Limit = 1000; }
    // New settings, as the Settings dialog leaves them.
    void Settings(const char* freq, const char* ampl, const char* angle0 = " 0", const char* vel0 = " 0") {
        Settings_Left({.Freq = freq, .Ampl = ampl, .Angle0 = angle0, .Velocity0 = vel0});
    }
};

// A tick is a whole cycle of three columns and two rows: a drive period is
// half the rows of a period in ticks, and Step runs one tick.
TEST_F(LatvanePhase, PeriodIsHalfTheRowsInTicks) {
    Show();
    const int k = phase->Rows_Per_Period;
    ASSERT_EQ(k % 2, 0);
    ASSERT_GT(k, 4);
    phase->Phase_Rest_Click();
    phase->Command_Step->On_Click();
    EXPECT_EQ(phase->Column, 3);
    EXPECT_EQ(phase->Row, 2);
    for (int i = 1; i < k / 2 - 1; ++i) phase->Tick();
    EXPECT_EQ(S.Period_Count, 0);
    phase->Tick();
    EXPECT_EQ(S.Period_Count, 1);
    EXPECT_NEAR(S.Drive_Phase, 2 * PI, 1e-9);
    EXPECT_EQ(phase->Column, phase->Columns_Per_Period);
    EXPECT_EQ(phase->Row, k);
}

// However little room the angle graph gets, a period keeps two rows: the
// step stays finite and one tick makes one whole period.
TEST_F(LatvanePhase, RowsPerPeriodNeverBelowTwo) {
    Show();
    program_tests::Expect_Two_Rows_At_Least(*phase, S, 1);
}

// At high drive frequency and a small pivot swing the angle graph adds the
// slow angle; the axes name the equilibrium.
TEST_F(LatvanePhase, SlowAngleAndEquilibrium) {
    struct Case {
        const char *freq, *ampl;
        bool slow;
        const char* equilibrium;
    } cases[] = {
        {" 10", " 20", true, "Equilibrium at = 60.0 degrees"},
        {" 10", " 30", false, "Equilibrium at = 77.2 degrees"},  // b/l not below 0.3
        {" 5", " 20", false, "Equilibrium at = 0.0 degrees"},    // W not above 5
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ampl);
        Settings(c.freq, c.ampl);
        Show();
        EXPECT_EQ(phase->Last_Equilibrium_Text, c.equilibrium);
        // The line stands above the velocity graph, whose curves fill it
        // from edge to edge: nothing of it is written on the graph.
        const QImage& graph = phase->P_Vel->Image();
        int written = 0;
        for (int y = 0; y < std::min(graph.height(), 24); ++y)
            for (int x = 0; x < std::min(graph.width(), 240); ++x)
                written += graph.pixelColor(x, y) == plat::To_QColor(S.Curve_Color);
        EXPECT_EQ(written, 0);
        const plat::Label* line = nullptr;
        for (const plat::Label* l : phase->findChildren<plat::Label*>())
            if (l->Text() == c.equilibrium && l->isVisibleTo(phase.get())) line = l;
        ASSERT_NE(line, nullptr);
        const QRect at(line->mapTo(phase.get(), QPoint(0, 0)), line->size());
        EXPECT_FALSE(at.intersects(QRect(phase->P_Vel->mapTo(phase.get(), QPoint(0, 0)), phase->P_Vel->size())));
        Run_Period();
        EXPECT_EQ(Count(phase->P_Ang, S.Extra_Color5) > 0, c.slow);
    }
}

// The phase plane centres on the equilibrium: a swing about 60 degrees from
// a start at 45 (with the velocity that the pivot's swing gives the bob, so
// the slow motion starts at rest) reaches as far either side of the plane's
// zero.
TEST_F(LatvanePhase, PhasePlaneCentresOnTheEquilibrium) {
    Settings(" 10", " 20", " 45", "-1.414");
    Show();
    phase->Phase_Rest_Click();
    int lo = phase->Plane_X, hi = phase->Plane_X;
    for (int i = 0; i < phase->Periods_Shown() * phase->Rows_Per_Period / 2; ++i) {
        phase->Tick();
        lo = std::min(lo, phase->Plane_X);
        hi = std::max(hi, phase->Plane_X);
    }
    ASSERT_GT(hi - lo, phase->Plane_Half_Width);
    EXPECT_LT(std::abs(hi + lo), (hi - lo) / 4);
}

// Over the top of a free swing: at a half turn from the equilibrium the angle
// wraps and counts a revolution; with the extended angle it goes on to 200
// degrees and more without one.
TEST_F(LatvanePhase, ExtendedAngleLetsTheSwingPass) {
    struct Case {
        double limit;
        bool passes;
    } cases[] = {{PI, false}, {2 * PI, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.limit);
        S.Friction_On = FALSE_FLAG;
        Settings(" 1", " 0", " 0", " 2.2");
        S.Wrap_Limit = c.limit;
        Show();
        double widest = 0;
        for (int i = 0; i < 3 * phase->Rows_Per_Period && S.Rev_Right == 0 && widest < 200 * PI / 180; ++i) {
            phase->Tick();
            widest = std::max(widest, S.Angle - S.Equil_Angle);
        }
        if (c.passes) {
            EXPECT_GT(widest * 180 / PI, 200);
            EXPECT_EQ(S.Rev_Right, 0);
        } else {
            EXPECT_LE(widest, PI);
            EXPECT_EQ(S.Rev_Right, 1);
            EXPECT_LT(S.Angle - S.Equil_Angle, -PI / 2);  // a turn back, at the other side
            EXPECT_EQ(phase->Label_RevR->Text(), "1");
        }
    }
}

// The extended angle range widens the automatic scale of the phase plane
// with it: a pendulum turning over reaches a whole turn from the
// equilibrium before it wraps, and stays within the plane all the way; the
// plane's edge names the whole turn.
TEST_F(LatvanePhase, TurnsStayWithinTheExtendedPlane) {
    S.Friction_On = FALSE_FLAG;
    Settings(" 1", " 0", " 0", " 2.2");
    S.Extended_Angle = TRUE_FLAG;
    S.Wrap_Limit = 2 * PI;
    Show("Op");
    EXPECT_EQ(phase->Label_Ang->Text(), "360");
    program_tests::Expect_Turns_Within_The_Extended_Plane(*phase, 4 * phase->Rows_Per_Period);
}

// A pendulum set turning over makes several turns a period: the counters are
// in sight from the first period end on.
TEST_F(LatvanePhase, CountersInSightWhileItTurns) {
    S.Friction_On = FALSE_FLAG;
    Settings(" 0.8", " 10", " 0", " 3");
    Show();
    const long turns = program_tests::Expect_Counters_In_Sight(*phase, S, 3, [this] { phase->Tick(); }, Tick_Limit);
    EXPECT_GT(turns, 3);
}

// Period one: the angle within 1e-4 of the restore point's, the velocity
// within a thousandth.
TEST_F(LatvanePhase, PeriodOneTolerances) {
    Show();
    struct Case {
        double d_angle, d_velocity;
        bool period_one;
    } cases[] = {{0, 0.0005, true}, {0.00005, -0.0009, true}, {0, 0.0015, false}, {0.0005, 0, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.d_velocity);
        analysis::Period_Detector d = phase->Period_Detection();
        d.Clear(S);
        for (int i = 1; i <= 16; ++i) S.Back_Angle[static_cast<size_t>(i)] = 2;  // no repeat further back
        S.Steady_State = TRUE_FLAG;
        S.Saved_Angle = 0.5;
        S.Saved_Velocity = -0.2;
        S.Angle = S.Saved_Angle + c.d_angle;
        S.Velocity = S.Saved_Velocity + c.d_velocity;
        EXPECT_EQ(d.Detect(S).Period_One, c.period_one);
        EXPECT_EQ(S.Steady_Period, c.period_one ? 1 : -1);
    }
}

// A period found after another replaces its announcement on the velocity
// graph: "Period = 1" after "Period = 5" reads as "Period = 1" alone.
TEST_F(LatvanePhase, NewPeriodClearsTheOldAnnouncement) {
    Show();
    // A period end whose state repeats the one `back` periods before it, or
    // the restore point when back is 0.
    const auto period_end = [&](int back) {
        for (int i = 1; i <= 16; ++i) S.Back_Angle[static_cast<size_t>(i)] = 2;
        S.Angle = 0.3;
        S.Velocity = 0.1;
        S.Saved_Angle = back == 0 ? S.Angle : -1;
        S.Saved_Velocity = S.Velocity;
        if (back > 0) {
            S.Back_Angle[static_cast<size_t>(back)] = S.Angle;
            S.Back_Velocity[static_cast<size_t>(back)] = S.Velocity;
        }
        S.Steady_State = TRUE_FLAG;
        phase->Phase_Period_End();
    };
    // The corner of the graph where the announcements stand.
    const auto corner = [&] {
        const QImage& img = phase->P_Vel->Image();
        return img.copy(0, img.height() - 40, 200, 40);
    };
    S.Steady_Period = -1;
    period_end(4);
    ASSERT_EQ(phase->Last_Announcement, "Period = 5");
    period_end(0);
    ASSERT_EQ(phase->Last_Announcement, "Period = 1");
    const QImage both = corner();
    phase->Phase_Draw_Axes();
    period_end(0);
    ASSERT_EQ(phase->Last_Announcement, "Period = 1");
    EXPECT_EQ(both, corner());
    EXPECT_GT(Count(phase->P_Vel, S.Curve_Color), 20);
}

// The amplitude spin never takes b/l below zero; its label is in percent.
TEST_F(LatvanePhase, AmplitudeSpin) {
    Show();
    struct Case {
        double ampl, step;
        bool up;
        double result;
        const char *label, *setting;
    } cases[] = {
        {0, 0.00005, true, 0.00005, "0.01%", "0.01"},
        {0.2, 0.001, true, 0.201, " 20.1", "20.1"},
        {0.0005, 0.0005, false, 0.0005, nullptr, nullptr},  // one step from zero: unchanged
        {0.0003, 0.0005, false, 0.0003, nullptr, nullptr},
        {0.15, 0.001, false, 0.149, "14.9%", "14.9"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ampl);
        S.Drive_Ampl = c.ampl;
        S.Ampl_Text = " kept";
        phase->Label_Amplitude->Set_Text("kept");
        phase->Ampl_Step = c.step;
        phase->Spin_Ampl(c.up);
        EXPECT_NEAR(S.Drive_Ampl, c.result, 1e-12);
        EXPECT_EQ(phase->Label_Amplitude->Text(), c.label ? c.label : "kept");
        EXPECT_EQ(S.Ampl_Text, c.setting ? c.setting : " kept");
    }
}

// The spins stop where Settings do: the axis frequency at 0.1 and 32, b/l at
// 80 percent; each refused press beeps, and what they leave the model takes.
TEST_F(LatvanePhase, SpinsStopWhereSettingsDo) {
    Show();
    program_tests::Expect_Text_Spins_Stop(*phase, S, m,
                                          {{&Shared_State::Freq_Text, " 0.12", -1, " 0.1"},
                                           {&Shared_State::Freq_Text, " 31.98", +1, " 32.0"}});
    plat::Dialog_Script script;
    S.Drive_Ampl = 0.798;
    phase->Ampl_Step = 0.001;
    for (int k = 0; k < 5; ++k) phase->Spin_Ampl(true);
    EXPECT_NEAR(S.Drive_Ampl, 0.8, 1e-12);
    EXPECT_EQ(S.Ampl_Text, "80.0");
    EXPECT_EQ(script.Beeps, 3);
    EXPECT_TRUE(m.Apply_Settings());
}

// Beyond a swing of four lengths no equilibrium off the vertical is kept.
TEST_F(LatvanePhase, EquilibriumClearedAboveFourLengths) {
    Settings(" 10", " 20");
    Show();
    const double e = S.Equil_Angle;
    ASSERT_NEAR(e * 180 / PI, 60, 0.01);
    S.Drive_Ampl = 4;
    phase->Phase_Erase_Click();
    EXPECT_EQ(S.Equil_Angle, e);
    S.Drive_Ampl = 4.001;
    phase->Phase_Erase_Click();
    EXPECT_EQ(S.Equil_Angle, 0.0);
}

// The bob in the window: the pivot swings along the horizontal axis, the bob
// hangs below it at the radius.
TEST(LatvaneTrace, BobPoint) {
    using latvane::Bob_Trace_Point;
    using latvane::Trace_Point;
    EXPECT_EQ(Bob_Trace_Point(0, 0, 70, 14), (Trace_Point{0, -70}));
    EXPECT_EQ(Bob_Trace_Point(0, 1, 70, 14), (Trace_Point{14, -70}));
    EXPECT_EQ(Bob_Trace_Point(PI / 2, -1, 70, 14), (Trace_Point{56, 0}));
    EXPECT_EQ(Bob_Trace_Point(PI, 0, 70, 14), (Trace_Point{0, 70}));
    EXPECT_EQ(latvane::Trace_Radius(90, 0.2), 70);
    EXPECT_EQ(latvane::Trace_Radius(90, 0), 85);
}

// Without a pivot swing the bob's path lies on the window's circle; Clear
// leaves the circle and the cross, Close hides the window.
TEST_F(LatvanePhase, TrajectoryWindow) {
    Settings(" 0.8", " 0", " 40");
    Show();
    EXPECT_FALSE(phase->Frame_Trace->isVisible());
    phase->Trace_Click();
    ASSERT_TRUE(phase->Trace_Shown);
    EXPECT_TRUE(phase->Frame_Trace->isVisible());
    EXPECT_EQ(phase->Frame_Trace->title().toStdString(), "Trajectory of the bob");
    const int r = phase->Trace_Radius_Px;
    ASSERT_GT(r, 50);
    phase->Phase_Rest_Click();
    // The glide to the start draws no path; the motion's ticks come after it.
    program_tests::Finish_Glide(*phase);
    for (int i = 0; i < phase->Rows_Per_Period; ++i) phase->Tick();
    // A swing of 40 degrees either way: an arc of some 80 degrees of the circle.
    EXPECT_GT(Path_On_Circle(S.Drive_Color, r), r);

    phase->Clear_Trace();
    EXPECT_EQ(Count(phase->Pic_Trace, S.Drive_Color), 0);
    EXPECT_EQ(phase->Pic_Trace->Point(0, 0), S.Axis_Color);
    EXPECT_EQ(phase->Pic_Trace->Point(0, -r), S.Axis_Color);
    phase->Trace_Click();
    EXPECT_FALSE(phase->Trace_Shown);
    EXPECT_FALSE(phase->Frame_Trace->isVisible());
}

}  // namespace
