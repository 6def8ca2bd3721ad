// spirel's Phase view: detection against 8 back states, the angle axis of a
// motion that never wraps (with its floor for a rotor at rest), the
// separatrix of the double well, the amplitude and debalance spins, and the
// window's run on an angle that keeps growing.
#include <gtest/gtest.h>

#include <QAction>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <algorithm>
#include <cmath>
#include <memory>

#include "dialogs.hpp"
#include "numbers.hpp"
#include "spirel_phase.hpp"
#include "spirel_program.hpp"
#include "support/period_detection.hpp"
#include "support/phase_fixture.hpp"
#include "test_guards.hpp"

namespace {

constexpr double PI = 3.14159265358979323846;

// ---- period detection ------------------------------------------------------

TEST(SpirelPhaseDetection, EightBackStatesAndPeriodOne) {
    detection_tests::Expect_Detections(spirel::Phase_Detector(), {
        {false, 1, 4.9e-5, -4.9e-5, true, -1},  // settled against the newest back state
        {false, 8, -4.9e-5, 0, true, -1},       // ... and the oldest
        {false, 4, 5.1e-5, 0, false, -1},       // just too far to settle
        {false, 9, 0, 0, false, -1},            // beyond the eight kept
        {true, 1, 9.9e-5, -9.9e-5, false, 2},   // a period is i + 1 drive periods
        {true, 8, 0, 9.9e-5, false, 9},         // the longest found
        {true, 9, 0, 0, false, -1},             // period 10 never
        {true, 3, 1.01e-4, 0, false, -1},
        {true, 0, 9.9e-5, 9.9e-4, false, 1},    // period one: the velocity within 0.001
        {true, 0, 0, 5e-4, false, 1},
        {true, 0, 1.01e-4, 0, false, -1},
        {true, 0, 0, 1.01e-3, false, -1},
        {false, 0, 0, 0, false, -1},            // not settled: no period one
    });
}

// Period one is tested at every boundary: it replaces a longer period found
// before and is announced again each time.
TEST(SpirelPhaseDetection, PeriodOneRepeatsAndReplacesALongerPeriod) {
    const analysis::Period_Detector d = spirel::Phase_Detector();
    detection_tests::Boundary b;
    b.S.Steady_State = TRUE_FLAG;
    b.S.Steady_Period = 3;
    for (int k = 0; k < 2; ++k) {
        b.S.Saved_Angle = b.S.Angle;
        b.S.Saved_Velocity = b.S.Velocity;
        const analysis::Detection_Result r = d.Detect(b.S);
        EXPECT_EQ(r.Period_One_Text, "Period = 1");
        EXPECT_EQ(b.S.Steady_Period, 1);
        EXPECT_EQ(b.S.Periodic_No_Rev, TRUE_FLAG);
    }
}

// ---- the angle axis --------------------------------------------------------

TEST(SpirelPhaseScales, AngleAxisFollowsTheMotionWithAFloor) {
    test_guards::Separator_Guard separator{'.'};
    struct Case {
        double min, max;
        double left, right, scale;
        long long left_deg, right_deg;
    } cases[] = {
        {-0.3, 1.2, -0.3, 1.2, 400, -17, 69},     // asymmetric, as the motion
        {20, 30, 20, 30, 60, 1146, 1719},         // a rotor that turned over: far from 0
        {-18000, 18000, -18000, 18000, 1.0 / 60, -1031324, 1031324},  // a long resonance: past 16 bits
        {-2e7, 2.01e7, -2e7, 2.01e7, 600 / 4.01e7, -1145915590, 1151645168},  // from the widest start
        {0.5, 0.5, 0.45, 0.55, 6000, 26, 32},     // at rest off the centre: never empty
        {0, 0.1, 0, 0.1, 6000, 0, 6},             // exactly the floor
        {NAN, NAN, -0.05, 0.05, 6000, -3, 3},     // nothing readable: about 0
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.min << " " << c.max);
        const spirel::Angle_Axis a = spirel::Phase_Angle_Axis(c.min, c.max, 600);
        EXPECT_NEAR(a.Left, c.left, 1e-12);
        EXPECT_NEAR(a.Right, c.right, 1e-12);
        EXPECT_NEAR(a.Scale, c.scale, 1e-9);
        EXPECT_EQ(a.Left_Deg, c.left_deg);
        EXPECT_EQ(a.Right_Deg, c.right_deg);
    }
    EXPECT_DOUBLE_EQ(spirel::Phase_Velocity_Scale(-0.5, 70), 140);
    EXPECT_DOUBLE_EQ(spirel::Phase_Velocity_Scale(0, 70), 700);
    const spirel::Velocity_Labels big = spirel::Phase_Velocity_Labels(-1.25, 2, 2.5),
                                  small = spirel::Phase_Velocity_Labels(0.05, 1, 0.05);
    EXPECT_EQ(big.Top, "2.5");
    EXPECT_EQ(big.Bottom, "-2.5");
    EXPECT_EQ(small.Top, "0.05");
    EXPECT_EQ(small.Bottom, "-0.05");
    // At rest (a plane of 0.1 per drive radian at W 0.2), or nearly: the
    // hundredths would read 0, the ends name the plane's edge.
    const spirel::Velocity_Labels rest = spirel::Phase_Velocity_Labels(0, 0.2, 0.02),
                                  tiny = spirel::Phase_Velocity_Labels(1.5e-3, 0.2, 3e-4);
    EXPECT_EQ(rest.Top + " / " + rest.Bottom, "0.02 / -0.02");
    EXPECT_EQ(tiny.Top + " / " + tiny.Bottom, "0.0003 / -0.0003");
}

// ---- the separatrix ---------------------------------------------------------

// K = -1.2 (G = -1.44): the curve starts on the hump at 0, reaches v = 0 again
// at the two turning angles x^2 = 2|G|(1 - cos x) and is widest over the
// well bottoms, where the energy of the hump is all kinetic.
TEST(SpirelPhaseSeparatrix, ThroughTheHumpAndTheTurningAngles) {
    const double g = -1.44, w = 0.5, ka = 100, kv = 10;
    double turn = 2;  // x^2 = 2|G|(1 - cos x), x > 0, by bisection
    for (double lo = 1, hi = 3, k = 0; k < 60; ++k) {
        turn = (lo + hi) / 2;
        (turn * turn < -2 * g * (1 - std::cos(turn)) ? lo : hi) = turn;
    }
    const std::vector<spirel::Plot_Point> line = spirel::Separatrix_Polyline(g, w, -3, 3, ka, kv);
    ASSERT_FALSE(line.empty());
    EXPECT_EQ(line.front().X, 0);
    EXPECT_EQ(line.front().Y, 0);
    double right = 0, left = 0, top = 0, bottom = 0;
    for (const spirel::Plot_Point& p : line) {
        right = std::max(right, p.X);
        left = std::min(left, p.X);
        top = std::max(top, p.Y);
        bottom = std::min(bottom, p.Y);
    }
    EXPECT_NEAR(right, turn * ka, 1);
    EXPECT_NEAR(left, -turn * ka, 1);
    // Widest at the well bottom x + G sin x = 0.
    const double xe = model::Equilibrium_Root(g, 0, PI, 1e-12);
    const double widest = std::sqrt(model::Spirel_Potential(0, 0, g) - model::Spirel_Potential(xe, 0, g)) / w * kv;
    EXPECT_NEAR(top, widest, 0.01 * widest);
    EXPECT_NEAR(bottom, -widest, 0.01 * widest);
    // Upper branch going right, lower going left, upper again across 0,
    // which closes the curve on the hump.
    EXPECT_GT(line[1].X, 0);
    EXPECT_GE(line[1].Y, 0);
    EXPECT_EQ(line.back().X, 1);

    EXPECT_TRUE(spirel::Separatrix_Polyline(-1, w, -3, 3, ka, kv).empty());  // single well
    EXPECT_TRUE(spirel::Separatrix_Polyline(0.5, w, -3, 3, ka, kv).empty());
    // A huge axis costs no more vertices than the curve has columns.
    EXPECT_LT(spirel::Separatrix_Polyline(g, w, -1e9, 1e9, ka, kv).size(), line.size() + 10);
}

// ---- the spins --------------------------------------------------------------

TEST(SpirelPhaseSpins, AmplitudeInDegrees) {
    test_guards::Separator_Guard separator{'.'};
    struct Case {
        double deg;
        bool up;
        double step_for_deg;  // the step the amplitude gets at activation
        double after;
        const char* text;
    } cases[] = {
        {15, true, 1, 16, " 16.0"},
        {15, false, 1, 14, " 14.0"},
        {5, false, 0.1, 4.9, " 4.9"},
        {0.05, false, 0.01, 0.04, " 0.04"},
        {0.005, false, 0.01, 0, " 0.0"},  // below one step: exactly 0
        {0.01, false, 0.01, 0, " 0.0"},   // one step left: 0 as well
        {0, true, 0.01, 0.01, " 0.01"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.deg << " " << c.up);
        const double step = spirel::Ampl_Deg_Step_For(c.deg);
        EXPECT_DOUBLE_EQ(step, c.step_for_deg);
        const double after = spirel::Ampl_Deg_Spin(c.deg, step, c.up);
        EXPECT_NEAR(after, c.after, 1e-12);
        EXPECT_EQ(spirel::Ampl_Spin_Text(after), c.text);
    }
}

// ---- the window -------------------------------------------------------------

struct Phase_Probe : spirel::Spirel_Phase {
    using Spirel_Phase::Spirel_Phase;
    using Spirel_Phase::Phase_Period_End;
};

struct SpirelPhase : program_tests::Phase_Fixture<spirel::Spirel_Program, model::Spirel_Model, Phase_Probe> {
    void Settings(const char* freq, const char* ampl, const char* k, const char* q, const char* angle0 = " 0",
                  const char* vel0 = " 0") {
        Settings_Left({.Freq = freq, .Ampl = ampl, .Debalance = k, .Q = q, .Angle0 = angle0, .Velocity0 = vel0});
    }
};

// The debalance spin steps K by 0.01 either way, on past the +-2 that
// Settings admits up to +-10, where it beeps and stays; whatever it reaches
// the model applies again; the motion takes G = K|K| at once while the well
// bottoms stay.
TEST_F(SpirelPhase, DebalanceSpinSteps) {
    Settings(" 0.5", " 15", "-1.2", " 10");
    Show();
    const double equil = S.Equil_Angle;
    struct Step {
        bool up;
        double k;
        const char* text;
    } steps[] = {
        {false, -1.21, "-1.21"}, {true, -1.2, "-1.2"}, {true, -1.19, "-1.19"},
    };
    for (const Step& s : steps) {
        phase->Spin_Nonlinear(s.up);
        EXPECT_NEAR(S.Debalance_Freq, s.k, 1e-12);
        EXPECT_EQ(S.Debalance_Text, s.text);
        EXPECT_NEAR(S.Gravity_Ratio, -s.k * s.k, 1e-12);
        EXPECT_EQ(phase->Label_Nonlinear->Text(), s.text);
    }
    EXPECT_EQ(S.Equil_Angle, equil);
    // From 0 up, and at either limit: a step that would pass it lands on
    // it, one more beeps and changes nothing.
    S.Debalance_Freq = 0;
    phase->Spin_Nonlinear(true);
    EXPECT_EQ(S.Debalance_Text, " 0.01");
    EXPECT_NEAR(S.Gravity_Ratio, 1e-4, 1e-15);
    struct Limit {
        double from;
        bool up;
        const char* text;
    } limits[] = {{1.995, true, " 2.005"}, {-1.995, false, "-2.005"}, {9.995, true, " 10.0"}, {-9.995, false, "-10.0"}};
    for (const Limit& l : limits) {
        SCOPED_TRACE(l.text);
        plat::Dialog_Script script;
        S.Debalance_Freq = l.from;
        phase->Spin_Nonlinear(l.up);
        const double k = num::read_plain(l.text);
        EXPECT_NEAR(S.Debalance_Freq, k, 1e-12);
        EXPECT_EQ(script.Beeps, 0);
        EXPECT_EQ(S.Debalance_Text, l.text);
        EXPECT_EQ(phase->Label_Nonlinear->Text(), l.text);
        EXPECT_NEAR(S.Gravity_Ratio, k * std::fabs(k), 1e-9);
        // What the spin reached is a setting the model takes.
        ASSERT_TRUE(m.Apply_Settings());
        EXPECT_NEAR(S.Debalance_Freq, k, 1e-12);
        if (std::fabs(k) < 10) continue;
        // At the limit a step beeps and changes nothing; one back leaves it.
        phase->Spin_Nonlinear(l.up);
        EXPECT_EQ(S.Debalance_Freq, k);
        EXPECT_EQ(S.Debalance_Text, l.text);
        EXPECT_EQ(script.Beeps, 1);
        phase->Spin_Nonlinear(!l.up);
        EXPECT_NEAR(S.Debalance_Freq, l.up ? 9.99 : -9.99, 1e-12);
    }
    // The amplitude acts at once too, in radians for the motion.
    S.Ampl_Deg = 0.005;
    phase->Spin_Ampl(false);
    EXPECT_EQ(S.Ampl_Deg, 0);
    EXPECT_EQ(S.Drive_Ampl, 0);
    EXPECT_EQ(S.Ampl_Text, " 0.0");
}

// The spins stop where Settings do: the frequency at 0.1 and 10, the
// amplitude at 180 degrees; each refused press beeps, and what they leave
// the model takes.
TEST_F(SpirelPhase, SpinsStopWhereSettingsDo) {
    Settings(" 0.5", " 15", " 0", " 10");
    Show();
    program_tests::Expect_Text_Spins_Stop(*phase, S, m,
                                          {{&Shared_State::Freq_Text, " 0.12", -1, " 0.1"},
                                           {&Shared_State::Freq_Text, " 9.98", +1, " 10.0"}});
    plat::Dialog_Script script;
    S.Ampl_Deg = 178;
    phase->Ampl_Step = 1;
    for (int k = 0; k < 5; ++k) phase->Spin_Ampl(true);
    EXPECT_EQ(S.Ampl_Deg, 180);
    EXPECT_EQ(S.Ampl_Text, " 180.0");
    EXPECT_EQ(script.Beeps, 3);
    EXPECT_TRUE(m.Apply_Settings());
}

// Every line of the parameter panel, the debalance's unit line last, stands
// wholly inside the Properties frame.
TEST_F(SpirelPhase, DebalanceRowInsideItsFrame) {
    Show();
    QWidget* frame = phase->Label_Nonlinear->parentWidget();
    int lowest = 0;
    for (const QLabel* l : frame->findChildren<QLabel*>(Qt::FindDirectChildrenOnly)) {
        if (l->text().isEmpty()) continue;
        EXPECT_LE(l->geometry().bottom(), frame->contentsRect().bottom()) << l->text().toStdString();
        lowest = std::max(lowest, l->geometry().bottom());
    }
    const QLabel* unit = nullptr;
    for (const QLabel* l : frame->findChildren<QLabel*>(Qt::FindDirectChildrenOnly))
        if (l->text() == " (in natural frequency) ") unit = l;
    ASSERT_NE(unit, nullptr);
    EXPECT_EQ(unit->geometry().bottom(), lowest);
}

// In the double well the separatrix and the well lines are drawn with the
// option, never in the single well.
TEST_F(SpirelPhase, SeparatrixOnlyInTheDoubleWell) {
    S.Separatrix_On = TRUE_FLAG;
    for (const char* k : {" 0", "-1", "-1.2"}) {
        SCOPED_TRACE(k);
        Settings(" 0.5", " 15", k, " 10", " 40");
        Show();
        const bool double_well = S.Gravity_Ratio < -1;
        EXPECT_EQ(Count(phase->P_Phase, S.Init_Mark_Color) > 20, double_well);
        EXPECT_EQ(Count(phase->P_Ang, S.Extra_Color4) > 20, double_well);
    }
}

// A rotor driven over the top keeps growing angles: nothing wraps, the axis
// reaches them and its labels name them in degrees.
TEST_F(SpirelPhase, AngleNeverWrapsOnTheGraphs) {
    Settings(" 0.5", " 15", " 0", " 1000", " 0", " 30");
    Show();
    double widest = 0;
    for (int i = 0; i < 3000; ++i) {
        phase->Tick();
        widest = std::max(widest, S.Angle);
    }
    EXPECT_GT(widest, 20);
    EXPECT_EQ(S.Rev_Right + S.Rev_Left, 0);
    EXPECT_GT(std::stoi(phase->Label_Ang->Text()), 360);
    EXPECT_EQ(std::stoi(phase->Label_Ang->Text()), phase->Axis.Right_Deg);
    EXPECT_EQ(std::stoi(phase->Label_Zero->Text()), phase->Axis.Left_Deg);
    EXPECT_NEAR(phase->Axis.Right, S.Auto_Max_Angle, 1e-6);
    EXPECT_FALSE(phase->Label_RevR->isVisible());
}

// The menus: the sweep from View, the spin steps under Back, no items for
// the view step or for varying the drive there.
TEST_F(SpirelPhase, Menus) {
    targets.Sweep = [] {};
    Show();
    QStringList view, back;
    for (QAction* a : phase->Menu_Bar()->actions()) {
        if (!a->menu()) continue;
        QStringList& list = a->text() == "&View" ? view : back;
        if (a->text() != "&View" && a->text() != "&Back") continue;
        for (QAction* i : a->menu()->actions()) {
            list << i->text();
            if (i->menu())
                for (QAction* j : i->menu()->actions()) list << "  " + j->text();
        }
    }
    EXPECT_TRUE(view.contains("&Nonlinear Resonance"));
    EXPECT_FALSE(view.contains("Parameter &Variation ..."));
    EXPECT_TRUE(back.contains("Parameter &Variation ..."));
    EXPECT_TRUE(back.contains("  &Increase step"));
    EXPECT_FALSE(back.contains("  Driving frequency"));
    EXPECT_FALSE(back.contains("  Driving amplitude"));
    EXPECT_FALSE(back.contains("Increase integr. step"));
}

// A rotor at rest in a well bottom off the centre still gets a plane to
// draw in, about where it rests.
TEST_F(SpirelPhase, RestingRotorKeepsAnAxis) {
    Settings(" 0.5", " 0", "-1.2", " 10");
    const std::string bottom = num::Format(S.Equil_Angle * 180 / PI, "#0.0###########");
    Settings(" 0.5", " 0", "-1.2", " 10", bottom.c_str(), " 0");
    Show();
    EXPECT_NEAR(phase->Axis.Right - phase->Axis.Left, spirel::MIN_ANGLE_SPAN, 1e-9);
    EXPECT_NEAR((phase->Axis.Right + phase->Axis.Left) / 2, S.Equil_Angle, 1e-4);
    EXPECT_TRUE(std::isfinite(phase->Axis.Scale));
    Run_Periods(1);
    EXPECT_NEAR(S.Angle, S.Equil_Angle, 1e-4);
    EXPECT_GT(Count(phase->P_Phase, S.Curve_Color), 0);
}

// A drive period is exactly 3 P sub-ticks of 16 view steps, whatever the
// step density the other views use, and its boundary falls on 2 pi.
TEST_F(SpirelPhase, OnePeriodIsThreeRowsOfSubTicks) {
    for (const int n1 : {2, 8, 24}) {
        SCOPED_TRACE(n1);
        S.Time_Scale = static_cast<Integer>(n1);
        Settings(" 0.5", " 15", "-1.2", " 10", " 20");
        Show("Pl");
        ASSERT_EQ(phase->Periods_Shown(), n1);
        ASSERT_GE(phase->Rows_Per_Period, 2);
        int sub_ticks = 0;
        while (S.Period_Count == 0 && sub_ticks < 100000) {
            phase->Tick();
            ++sub_ticks;
        }
        EXPECT_EQ(sub_ticks, 3 * phase->Rows_Per_Period);
        EXPECT_NEAR(S.Drive_Phase, 2 * PI, 1e-9);
        EXPECT_EQ(S.Anim_Block_Steps, 32 * phase->Columns_Per_Period);
    }
}

// The options let the motion go on; the settings and examples start again.
TEST_F(SpirelPhase, OnlySettingsAndExamplesRestart) {
    Settings(" 0.5", " 15", " 0", " 10", " 20");
    Show();
    Run_Periods(2);
    EXPECT_EQ(S.Period_Count, 2);
    Show("Op");
    EXPECT_EQ(S.Period_Count, 2);
    EXPECT_EQ(phase->Command_Go->Caption(), "Go");
    Show("St");
    EXPECT_EQ(S.Period_Count, 0);
    EXPECT_EQ(phase->Command_Go->Caption(), "Start");
}

// A settled period-one motion reprints its announcement at every period end.
TEST_F(SpirelPhase, PeriodOneReprinted) {
    Show();
    for (int k = 0; k < 2; ++k) {
        phase->Last_Announcement.clear();
        S.Steady_State = TRUE_FLAG;
        S.Saved_Angle = S.Angle;
        S.Saved_Velocity = S.Velocity + 5e-4;
        phase->Phase_Period_End();
        EXPECT_EQ(phase->Last_Announcement, "Period = 1");
        EXPECT_TRUE(phase->Mnu_Spectr->isEnabled());
    }
}

}  // namespace
