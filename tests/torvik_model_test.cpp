#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <limits>
#include <vector>

#include "numbers.hpp"
#include "period_clock.hpp"
#include "reference_rk4.hpp"
#include "support/model_fixture.hpp"
#include "torvik_model.hpp"
#include "test_guards.hpp"

namespace {

constexpr double PI = 3.14159265358979323846;

class TorvikModel : public ::testing::Test {
protected:
    // The number conventions of a point locale, whatever the user's.
    test_guards::Separator_Guard separator_{'.'};
    void SetUp() override {
        m.Init_Defaults();
    }
    // At rest with no torque: nothing moves.
    void Rest(double angle_deg) {
        S.Ampl_Text = " 0.0";
        S.Angle0_Text = " " + num::Format(angle_deg, "##0.0#");
        S.Velocity0_Text = " 0.0";
        ASSERT_TRUE(m.Apply_Settings());
    }
    Shared_State S;
    model::Torvik_Model m{S};
};

TEST_F(TorvikModel, DefaultsInADotLocale) {
    EXPECT_EQ(S.Freq_Text, " 0.8");
    EXPECT_EQ(S.Ampl_Text, " 10.0");
    EXPECT_EQ(S.Q_Text, " 10.0");
    EXPECT_EQ(S.Angle0_Text, " 0.0");
    EXPECT_EQ(S.Velocity0_Text, " 0.0");
    EXPECT_EQ(S.Skip_Count_Text, " 10");
    EXPECT_EQ(S.Skip_Periods, 10);
    EXPECT_EQ(S.Comma_Decimal, FALSE_FLAG);
    EXPECT_DOUBLE_EQ(S.Drive_Freq, 0.8);
    EXPECT_DOUBLE_EQ(S.Drive_Ampl, 10 * PI / 180);
    EXPECT_DOUBLE_EQ(S.Damping, 0.1 / 0.8);
    EXPECT_FLOAT_EQ(S.Custom_Max_Angle, static_cast<float>(PI / 2));
    EXPECT_FLOAT_EQ(S.Custom_Max_Velocity, 1.0f);
    EXPECT_EQ(S.Steps_Per_Period, 300);
    EXPECT_DOUBLE_EQ(S.Skip_Step, 2 * PI / 300);
    EXPECT_DOUBLE_EQ(S.Skip_Step_Sq4, (PI / 300) * (PI / 300));
    EXPECT_EQ(S.Step_Density, 128);
    EXPECT_DOUBLE_EQ(S.Wrap_Limit, PI);
    EXPECT_EQ(S.Full_Mode, 2);
    EXPECT_EQ(S.Steady_Period, -1);
    for (Flag f : {S.Friction_On, S.Thin_Lines, S.Dark_Back, S.Auto_Scale_On, S.Poincare_On, S.Separatrix_On,
                   S.History_On})
        EXPECT_EQ(f, TRUE_FLAG);
}

TEST_F(TorvikModel, DefaultsInACommaLocale) {
    num::Set_Decimal_Separator(',');
    Shared_State s2;
    model::Torvik_Model m2{s2};
    m2.Init_Defaults();
    EXPECT_EQ(s2.Comma_Decimal, TRUE_FLAG);
    EXPECT_EQ(s2.Freq_Text, " 0,8");
    EXPECT_EQ(s2.Ampl_Text, " 10,0");
    EXPECT_DOUBLE_EQ(s2.Drive_Freq, 0.8);
    EXPECT_FLOAT_EQ(s2.Custom_Max_Angle, static_cast<float>(PI / 2));
    EXPECT_EQ(s2.Skip_Periods, 10);
}

TEST_F(TorvikModel, ApplySettingsDerivesTheModel) {
    S.Velocity0_Text = " 1.5";
    S.Freq_Text = " 0.75";
    S.Angle0_Text = "-30.0";
    ASSERT_TRUE(m.Apply_Settings());
    EXPECT_DOUBLE_EQ(S.Velocity, 2.0);
    EXPECT_DOUBLE_EQ(S.Angle0, -PI / 6);
    EXPECT_DOUBLE_EQ(S.Saved_Angle, -PI / 6);
    EXPECT_FLOAT_EQ(S.Ring_Angle[0], static_cast<float>(-PI / 6));

    S.Velocity0_Text = " 1.0";
    S.Freq_Text = " 0.5";
    S.Steady_Period = 3;
    ASSERT_TRUE(m.Apply_Settings());
    EXPECT_DOUBLE_EQ(S.Velocity0, 2.0);
    EXPECT_EQ(S.Steady_Period, -1);

    S.Friction_On = FALSE_FLAG;
    S.Q_Text = " 4.0";
    ASSERT_TRUE(m.Apply_Settings());
    EXPECT_EQ(S.Damping, 0.0);
    EXPECT_DOUBLE_EQ(S.Inv_Q, 0.25);
}

TEST_F(TorvikModel, ApplySettingsRefusesWhatTheModelCannotTake) {
    S.Angle = 1.25;
    const double freq = S.Drive_Freq;
    const std::pair<std::string Setting_Texts::*, const char*> bad[] = {
        {&Setting_Texts::Freq_Text, " 0.001"}, {&Setting_Texts::Freq_Text, " 0"},
        {&Setting_Texts::Q_Text, " 0.05"},     {&Setting_Texts::Q_Text, ""},
        {&Setting_Texts::Ampl_Text, " abc"},   {&Setting_Texts::Angle0_Text, " 1,5"},
        {&Setting_Texts::Velocity0_Text, "-"},
    };
    for (const auto& [field, text] : bad) {
        Shared_State before = S;
        S.*field = text;
        EXPECT_FALSE(m.Apply_Settings()) << text;
        EXPECT_EQ(S.Drive_Freq, freq);
        EXPECT_EQ(S.Angle, 1.25);
        EXPECT_TRUE(std::isfinite(S.Inv_Freq_Sq) && std::isfinite(S.Damping));
        S = before;
    }
}

// A step from rest to rest is no reversal.
TEST_F(TorvikModel, RestCountsNothing) {
    Rest(0);
    m.Step_Period();
    m.Step_Period();
    EXPECT_EQ(S.Angle, 0.0);
    EXPECT_EQ(S.Velocity, 0.0);
    EXPECT_EQ(S.Osc_Count, 0);
}

// The release from rest is no reversal in the skip either: its first steps
// set the direction and count nothing.
TEST_F(TorvikModel, ReleaseFromRestCountsNothing) {
    Rest(30);
    S.Steps_Per_Period = 1;
    m.Step_Period();
    EXPECT_EQ(S.Osc_Count, 0);
    EXPECT_LT(S.Velocity, 0.0);
    m.Step_Period();
    EXPECT_EQ(S.Osc_Count, 0);
}

// A pendulum standing exactly on the top counts its turn once it goes on
// from there, not while it stands on the edge.
TEST_F(TorvikModel, WrapsAtPlusPiButKeepsMinusPi) {
    // Free motion with no forces: a step keeps the angle where it is.
    Rest(0);
    S.Inv_Freq_Sq = 0;
    S.Damping = 0;
    S.Steps_Per_Period = 1;
    S.Angle = S.Pi;
    S.Rev_Right = 32767;  // past a 16-bit counter
    m.Step_Period();
    EXPECT_DOUBLE_EQ(S.Angle, -S.Pi);
    m.Step_Period();
    EXPECT_DOUBLE_EQ(S.Angle, -S.Pi);
    EXPECT_EQ(S.Rev_Right, 32767);
    EXPECT_EQ(S.Rev_Left, 0);
    S.Velocity = 0.01;
    m.Step_Period();
    EXPECT_GT(S.Angle, -S.Pi);
    EXPECT_EQ(S.Rev_Right, 32768);
    EXPECT_EQ(S.Rev_Left, 0);
}

TEST_F(TorvikModel, RingWrapsAfter1024Periods) {
    S.Steps_Per_Period = 3;  // the ring only depends on the period ends
    for (int i = 0; i < 1023; ++i) m.Step_Period();
    EXPECT_EQ(S.Period_Count, 1023);
    EXPECT_FLOAT_EQ(S.Ring_Angle[0], 0.0f);
    S.Angle = 0.5;  // a recognisable newest sample
    S.Velocity = 0;
    S.Inv_Freq_Sq = 0;
    S.Drive_Ampl = 0;
    m.Step_Period();
    EXPECT_EQ(S.Period_Count, 0);
    EXPECT_FLOAT_EQ(S.Ring_Angle[0], 0.5f);
}

TEST_F(TorvikModel, RestoreAfter1030PeriodsUsesTheRingIndex) {
    S.Steps_Per_Period = 2;
    for (int i = 0; i < 1030; ++i) {
        m.Step_Period();
        m.Push_Checkpoint();
    }
    const double a = S.Angle, v = S.Velocity;
    m.Step_Period();
    S.Tick_Count = 17;
    m.Restore_Checkpoint();
    EXPECT_EQ(S.Period_Count, 6);
    EXPECT_DOUBLE_EQ(S.Drive_Phase, 12 * PI);
    // The time the restore point keeps does not wrap with the ring.
    EXPECT_EQ(S.Elapsed_Periods, 1030);
    EXPECT_DOUBLE_EQ(model::Elapsed_Time(S), 1030);
    EXPECT_EQ(S.Angle, a);
    EXPECT_EQ(S.Velocity, v);
    EXPECT_EQ(S.Tick_Count, 0);
}

// The time with the part of the current period, from a restore point and on
// while the ring index runs round from 1023 to 0 during the motion; new
// settings start it again.
TEST_F(TorvikModel, ElapsedTimeGoesOnAcrossTheRing) {
    struct Case {
        Long ring;
        LongLong elapsed;
        double periods_run;  // drive phase run since the restore point
        double time;
    } cases[] = {{0, 0, 0.25, 0.25},          {176, 1200, 0, 1200},       {176, 1200, 0.5, 1200.5},
                 {1020, 2044, 5.25, 2049.25}, {1023, 1023, 1.75, 1024.75}, {3, 1027, 1e-12, 1027}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.time);
        S.Period_Count = c.ring;
        S.Elapsed_Periods = c.elapsed;
        S.Drive_Phase = 2 * PI * static_cast<double>(c.ring);
        // The period ends the motion passes, each through the one helper.
        const int ends = static_cast<int>(c.periods_run);
        for (int i = 0; i < ends; ++i) model::Count_Period(S);
        S.Drive_Phase += 2 * PI * c.periods_run;
        EXPECT_NEAR(model::Elapsed_Time(S), c.time, 1e-9);
        EXPECT_EQ(S.Elapsed_Periods, c.elapsed + ends);
        EXPECT_EQ(S.Period_Count, (c.ring + ends) % RING_SIZE);
    }
    ASSERT_TRUE(m.Apply_Settings());
    EXPECT_EQ(S.Elapsed_Periods, 0);
    EXPECT_EQ(model::Elapsed_Time(S), 0);
}

TEST_F(TorvikModel, PushShiftsTheBackHistory) {
    S.Angle = 0.1;
    m.Push_Checkpoint();
    m.Push_Checkpoint();
    EXPECT_EQ(S.Back_Angle[1], S.Saved_Angle);
    EXPECT_EQ(S.Back_Angle[1], 0.1);
    for (int i = 0; i < 20; ++i) {
        S.Angle = i;
        m.Push_Checkpoint();
    }
    // Sixteen deep: index 16 holds the oldest of the last sixteen.
    EXPECT_EQ(S.Back_Angle[1], 18.0);
    EXPECT_EQ(S.Back_Angle[16], 3.0);
    EXPECT_EQ(S.Back_Angle[17], 0.0);  // beyond torvik's depth: untouched
}

TEST_F(TorvikModel, AutoScaleOfAMotionAtRest) {
    Rest(0);
    m.Auto_Scale(Integer{2});
    const float floor_value = static_cast<float>(PI / 5000);
    EXPECT_EQ(S.Auto_Max_Angle, floor_value);
    EXPECT_EQ(S.Auto_Max_Velocity, floor_value);
    EXPECT_EQ(S.Angle_Label_Deg, 0);
    EXPECT_EQ(S.Max_Energy, 0.0f);
}

TEST_F(TorvikModel, AutoScaleLeavesTheLiveStateAlone) {
    S.Angle0_Text = " 170.0";
    ASSERT_TRUE(m.Apply_Settings());
    S.Angle = 0.3;
    m.Auto_Scale(Integer{4});
    EXPECT_EQ(S.Angle, 0.3);
    EXPECT_EQ(S.Angle_Label_Deg, 170);  // no wrap in the pre-run of a swing from 170 degrees
    EXPECT_NEAR(S.Auto_Max_Angle, 170 * PI / 180, 0.05);
    EXPECT_NEAR(S.Max_Energy_Raw, 2 * (1 - std::cos(170 * PI / 180)), 0.05);
    EXPECT_FLOAT_EQ(S.Max_Energy, 1.05f * S.Max_Energy_Raw);
}

// The same equation by the textbook RK4 on (x, v) with 16 times smaller steps.
std::array<double, 2> Reference(double x, double v, double w, double a, double damping, int periods) {
    const int n = 300 * 16;
    const double h = 2 * PI / n;
    auto f = [&](double t, double xx, double vv) { return -(std::sin(xx) - a * std::sin(t)) / (w * w) - damping * vv; };
    double t = 0;
    for (int p = 0; p < periods; ++p) {
        for (int i = 0; i < n; ++i) {
            Reference_RK4_Step(x, v, t, h, [&](double xx, double vv, double tt) { return f(tt, xx, vv); });
        }
        t = 0;  // the drive phase starts each period at 0, like the skip integrator's
    }
    return {x, v};
}

TEST_F(TorvikModel, StepPeriodAgreesWithAFinerIntegration) {
    S.Ampl_Text = " 40.0";
    S.Angle0_Text = " 60.0";
    S.Velocity0_Text = " 0.3";
    ASSERT_TRUE(m.Apply_Settings());
    const auto ref = Reference(S.Angle, S.Velocity, S.Drive_Freq, S.Drive_Ampl, S.Damping, 5);
    // Five periods with n steps each; the angle unwrapped by the revolutions.
    auto run = [&](int n) {
        ASSERT_TRUE(m.Apply_Settings());
        const model::RK4_Coeffs c = model::Make_Coeffs(2 * PI / n);
        S.Steps_Per_Period = static_cast<Integer>(n);
        S.Skip_Step = c.h;
        S.Skip_Half_Step = c.half;
        S.Skip_Step_Sq4 = c.sq4;
        S.Skip_Step_Sq2 = c.sq2;
        S.Skip_Step_Sixth = c.sixth;
        for (int i = 0; i < 5; ++i) m.Step_Period();
    };
    run(300);
    const double err300 = std::fabs(S.Angle + S.Two_Pi * (S.Rev_Right - S.Rev_Left) - ref[0]);
    EXPECT_NEAR(S.Velocity, ref[1], 1e-5);
    EXPECT_LT(err300, 1e-5);
    // Fourth order: halving the step divides the error by about 16.
    run(600);
    const double err600 = std::fabs(S.Angle + S.Two_Pi * (S.Rev_Right - S.Rev_Left) - ref[0]);
    EXPECT_GT(err300 / err600, 10.0);
    EXPECT_LT(err300 / err600, 24.0);
}

TEST_F(TorvikModel, ViewStepAgreesWithAFinerIntegration) {
    S.Ampl_Text = " 40.0";
    S.Angle0_Text = " 60.0";
    S.Velocity0_Text = " 0.3";
    // The view steps of the live views: coarse (Syst) to fine (the sweep).
    for (int n : {64, 300, 1600}) {
        ASSERT_TRUE(m.Apply_Settings());
        const auto ref = Reference(S.Angle, S.Velocity, S.Drive_Freq, S.Drive_Ampl, S.Damping, 1);
        m.Set_Anim_Step(2 * PI / n);
        S.Anim_Block_Steps = static_cast<Integer>(n);
        m.Step_Anim_Block();
        // The global error of a fourth-order step: about (2 pi / n)^4.
        const double tolerance = 2 * std::pow(2 * PI / n, 4) + 1e-9;
        EXPECT_NEAR(S.Angle, ref[0], tolerance) << n;
        EXPECT_NEAR(S.Velocity, ref[1], tolerance) << n;
        EXPECT_NEAR(S.Drive_Phase, 2 * PI, 1e-9) << n;
        EXPECT_NEAR(S.Drive_Factor, 0, 1e-9) << n;
    }
}

TEST_F(TorvikModel, ColourSchemes) {
    m.Set_Colors();
    EXPECT_EQ(S.Picture_Back_Color, 0u);
    EXPECT_EQ(S.Bob_Color, 0x00FFFFu);          // yellow
    EXPECT_EQ(S.Graph_Back_Color, 0x0F0000u);   // RGB(0,0,15)
    EXPECT_EQ(S.Drive_Mark_Color, 0x00FF00u);
    S.Dark_Back = FALSE_FLAG;
    m.Set_Colors();
    EXPECT_EQ(S.Picture_Back_Color, 0xFFFFFFu);
    EXPECT_EQ(S.Bob_Color, 0x000080u);          // maroon
    EXPECT_EQ(S.Init_Mark_Color, 0x008000u);
    EXPECT_EQ(S.Grid_Color2, SYSTEM_DESKTOP_COLOR);
    EXPECT_EQ(S.Drive_Mark_Color, 0xFFFFFFu);
}

}  // namespace

// ---- Ordinary settings keep their exact results -----------------------------

#include "support/ordinary_runs.hpp"

namespace {

struct Ordinary_Case {
    ordinary::Setting Setting;
    uint64_t Digest;
};

// The defaults and every shipped example, with the digest of their runs: the
// motion as the integrators gave it before substeps and drive tables
// existed, and the counts as the counting rules give them (a release from
// rest no reversal; a swing died away below the swing tolerance no more).
const Ordinary_Case TORVIK_ORDINARY[] = {
    {{" 0.8", " 10", " 10", " 0", " 0", true}, 0xf32c03aa7d358cd2ull},
    {{" 1", " .5", " 20", " 0", " 0", true}, 0x63efc4f3513f1b7full},
    {{" .5", " 10", " 10", " 0", " 0", true}, 0xfac5ef54d7b88dfaull},
    {{" 2", " 10", " 10", " 0", " 0", true}, 0x00100f7b078c40c2ull},
    {{" 1", " 0", " 10", " 45", " 0", true}, 0xfecbd90ed4953016ull},
    {{" .85", " 8", " 20", " 0", " 0", true}, 0x8fc0a869e3280cccull},
    {{" .85", " 8", " 20", " 60", " 0", true}, 0x2abc8c6c0f534ac3ull},
    {{" .6667", " 85.9", " 2", " 0", " 0", true}, 0xbfa0c5abad63873dull},
    {{" .6667", " 77.3", " 2", " 0", " 0", true}, 0xa56369d05d562a72ull},
    {{" .6667", " 61.5", " 2", " 0", " 0", true}, 0xed9327d09a881fe5ull},
    {{" .6667", " 83", " 2", " 0", " 0", true}, 0x8630e8a84ae3df5full},
    {{" .3", " 60", " 20", " 0", " 0", true}, 0x79d5149621bd6b93ull},
    {{" 2.5", " 100", " 40", " 90", " 0", true}, 0x3d5bcec4478b4326ull},
    {{" 2.5", " 100", " 40", " 0", " 0", true}, 0x0c8593227e228494ull},
    {{" .31", " 40", " 20", " 0", " 0", true}, 0x53185d85f2e35128ull},
    {{" 1", " 0", " 10", " 179", " 0", false}, 0xf2842c9a4efc7e1eull},
    {{" 1", " 0", " 10", " 0", " 3.5", true}, 0x944e450b78cebf17ull},
    {{" 1", " 0", " 10", " 0", " 2.5", false}, 0xff9450a5e627da93ull},
    {{" 1", " .2", " 50", " 0", " 0", true}, 0xdb804f710300676aull},
    {{" .6667", " 85.9", " 2", " 10", " 0", true}, 0xf5b4196ad705f69dull},
};

TEST(TorvikOrdinary, RunsKeepTheirExactBits) {
    num::Set_Decimal_Separator('.');
    for (const Ordinary_Case& c : TORVIK_ORDINARY) {
        Shared_State S;
        model::Torvik_Model m{S};
        m.Init_Defaults();
        const uint64_t d = ordinary::Run(m, c.Setting);
        EXPECT_EQ(d, c.Digest) << c.Setting.Freq << c.Setting.Ampl << c.Setting.Q << c.Setting.Angle;
    }
}

}  // namespace

// ---- Extreme settings -------------------------------------------------------

namespace {

struct TorvikExtreme : ::testing::Test {
    TorvikExtreme() {
        num::Set_Decimal_Separator('.');
        m.Init_Defaults();
    }
    void Set(const char* freq, const char* ampl, const char* q, const char* angle, const char* vel,
             bool friction = true) {
        program_tests::Accept(S, m, {.Freq = freq, .Ampl = ampl, .Q = q, .Angle0 = angle, .Velocity0 = vel,
                                     .Friction = friction});
    }
    // Twice the mechanical energy per unit of weight times length.
    double Energy() const {
        const double wv = S.Drive_Freq * S.Velocity;
        return wv * wv + 2 * (1 - std::cos(S.Angle));
    }
    Shared_State S;
    model::Torvik_Model m{S};
};

TEST(WrapTurns, TakesOffEveryWholeTurn) {
    const double pi = PI, two_pi = 2 * PI;
    struct Case {
        double x;
        bool plus_pi_stays;
        double turns;
        double wrapped;
    } cases[] = {
        {0.5, false, 0, 0.5},
        {pi, false, 1, -pi},                      // +pi wraps in the skip integrator
        {pi, true, 0, pi},                        // and stays in the views
        {-pi, false, 0, -pi},                     // -pi stays
        {5 * two_pi + 0.25, false, 5, 0.25},      // a five-turn step
        {-5 * two_pi - 0.25, false, -5, -0.25},
        {3 * pi, false, 2, -pi},
        {3 * pi - 0.5, true, 1, pi - 0.5},
    };
    for (const Case& c : cases) {
        double x = c.x;
        EXPECT_EQ(model::Wrap_Turns(x, pi, two_pi, c.plus_pi_stays), c.turns) << c.x;
        EXPECT_NEAR(x, c.wrapped, 1e-12) << c.x;
        EXPECT_GE(x, -pi);
        EXPECT_TRUE(c.plus_pi_stays ? x <= pi : x < pi) << c.x;
    }
    // One turn gives exactly what one subtraction gives.
    double x = pi + 0.1;
    model::Wrap_Turns(x, pi, two_pi);
    EXPECT_EQ(x, pi + 0.1 - two_pi);
    // Beyond any count of turns a double can hold: still into range.
    x = 1e300;
    model::Wrap_Turns(x, pi, two_pi);
    EXPECT_TRUE(x >= -pi && x < pi) << x;
    // The counters stop at their largest value.
    Long right = std::numeric_limits<Long>::max() - 2, left = 0;
    model::Count_Turns(5.0, right, left);
    EXPECT_EQ(right, std::numeric_limits<Long>::max());
    model::Count_Turns(-3.0, right, left);
    EXPECT_EQ(left, 3);
}

TEST_F(TorvikExtreme, AFiveTurnStepWrapsAndCountsEveryTurn) {
    // Frequency 0.01 and 16 natural units: 1600 per radian of phase, five
    // turns in each of the 300 steps of a period.
    Set(" 0.01", " 0", " 10", " 0", " 16", false);
    double x = S.Angle, v = S.Velocity;
    S.Skip_Phase = 0;
    S.Drive_Factor = 0;
    m.Step_RK4(x, v);
    EXPECT_GT(x, 5 * 2 * PI);  // the first step alone makes five turns
    // The whole period unwrapped, step by step as Step_Period takes them.
    x = S.Angle;
    v = S.Velocity;
    S.Skip_Phase = 0;
    S.Drive_Factor = 0;
    for (int i = 0; i < 300; ++i) m.Step_RK4(x, v);
    m.Step_Period();
    EXPECT_GE(S.Angle, -PI);
    EXPECT_LT(S.Angle, PI);
    const double turns = std::floor((x + PI) / (2 * PI));
    EXPECT_EQ(S.Rev_Right, static_cast<Long>(turns));
    EXPECT_EQ(S.Rev_Left, 0);
    EXPECT_NEAR(S.Angle, x - turns * 2 * PI, 1e-6);
    EXPECT_NEAR(S.Velocity, v, 1e-9 * std::fabs(v));
}

TEST_F(TorvikExtreme, SubstepsOnlyWhereTheStepIsTooCoarse) {
    EXPECT_EQ(m.Substeps(S.Skip_Step), 1);  // the defaults
    Set(" 0.25", " 10", " 0.1", " 0", " 0");
    EXPECT_EQ(m.Substeps(S.Skip_Step), 1);
    Set(" 0.2", " 10", " 2", " 0", " 0");  // the lowest frequency of the examples
    EXPECT_EQ(m.Substeps(S.Skip_Step), 1);
    Set(" 0.01", " 10", " 10", " 0", " 0");
    EXPECT_EQ(m.Substeps(S.Skip_Step), 11);  // 32 steps per natural period
    EXPECT_EQ(m.Substeps(S.Two_Pi / 20 / 64), 3);
    Set(" 0.07", " 10", " 0.1", " 0", " 0");        // heavy damping at a low frequency
    EXPECT_GT(m.Substeps(S.Skip_Step), 1);
}

TEST_F(TorvikExtreme, LowFrequencyFreeSwingKeepsItsEnergy) {
    Set(" 0.01", " 0", " 10", " 60", " 0", false);
    const double e0 = Energy();
    EXPECT_NEAR(e0, 1.0, 1e-12);
    m.Step_Period();  // a hundred swings
    EXPECT_NEAR(Energy(), e0, 0.01 * e0);
    // The view integrator too, at the step of Syst.
    m.Restore_Checkpoint();
    m.Start_Drive();
    m.Set_Anim_Step(S.Two_Pi / 20 / 64);
    for (int i = 0; i < 1280; ++i) m.View_Step();
    EXPECT_NEAR(Energy(), e0, 0.01 * e0);
}

TEST_F(TorvikExtreme, HeavyDampingAtLowFrequencyStaysFinite) {
    for (const char* freq : {" 0.07", " 0.03", " 0.01"}) {
        Set(freq, " 40", " 0.1", " 120", " 3");
        for (int i = 0; i < 50; ++i) m.Step_Period();
        EXPECT_TRUE(std::isfinite(S.Angle) && std::isfinite(S.Velocity)) << freq;
        m.Push_Checkpoint();
        m.Auto_Scale(4);
        EXPECT_TRUE(std::isfinite(S.Auto_Max_Angle) && std::isfinite(S.Auto_Max_Velocity) &&
                    std::isfinite(S.Max_Energy))
            << freq;
        // Overdamped and driven slowly: the pendulum follows the torque.
        EXPECT_LT(std::fabs(S.Angle), PI) << freq;
    }
}

TEST_F(TorvikExtreme, OscillationCountStaysExactBeyondSinglePrecision) {
    // Released from 20 degrees, a drive period is 1.25 natural periods: the
    // turns after a half and a whole natural period (the release is none).
    Set(" 0.8", " 0", " 10", " 20", " 0");
    S.Osc_Count = 16777216;  // 2^24: a single would stop counting here
    m.Step_Period();
    EXPECT_EQ(S.Osc_Count, 16777216 + 1.0);
    m.Push_Checkpoint();
    S.Osc_Count = 0;
    m.Restore_Checkpoint();
    EXPECT_EQ(S.Osc_Count, 16777216 + 1.0);
}

TEST_F(TorvikExtreme, ApplySettingsRefusesWhatTheModelCannotUse) {
    struct Case {
        const char *freq, *ampl, *q, *angle, *vel;
    } cases[] = {
        {" 0.005", " 10", " 10", " 0", " 0"}, {" 33", " 10", " 10", " 0", " 0"},
        {" 0.8", " 1e300", " 10", " 0", " 0"}, {" 0.8", " -1001", " 10", " 0", " 0"},
        {" 0.8", " 10", " 0.05", " 0", " 0"}, {" 0.8", " 10", " 2e6", " 0", " 0"},
        {" 0.8", " 10", " 10", " 1e300", " 0"}, {" 0.8", " 10", " 10", " 3601", " 0"},
        {" 0.8", " 10", " 10", " 0", " 1e300"}, {" 0.8", " 10", " 10", " 0", " -10000.5"},
    };
    Set(" 0.5", " 20", " 5", " 30", " 1");
    m.Step_Period();
    const Shared_State before = S;
    for (const Case& c : cases) {
        S.Freq_Text = c.freq;
        S.Ampl_Text = c.ampl;
        S.Q_Text = c.q;
        S.Angle0_Text = c.angle;
        S.Velocity0_Text = c.vel;
        EXPECT_FALSE(m.Apply_Settings()) << c.freq << c.ampl << c.q << c.angle << c.vel;
        EXPECT_EQ(S.Drive_Freq, before.Drive_Freq);
        EXPECT_EQ(S.Drive_Ampl, before.Drive_Ampl);
        EXPECT_EQ(S.Angle, before.Angle);
        EXPECT_EQ(S.Period_Count, before.Period_Count);
    }
    // The ends themselves are taken.
    Set(" 32", " -1000", " 1000000", " -3600", " 10000");
    Set(" 0.01", " 1000", " 0.1", " 3600", " -10000");
}

TEST_F(TorvikExtreme, TabledDriveGivesTheComputedStateAfterAThousandPeriods) {
    for (const char* ampl : {" 10", " 85.9"}) {  // the defaults, and chaos at 2/3
        Shared_State S2;
        model::Torvik_Model computed{S2};
        computed.Init_Defaults();
        computed.Drive_Table_On = false;
        for (auto [st, mm] : {std::pair{&S, static_cast<model::Model_Module*>(&m)}, std::pair{&S2, static_cast<model::Model_Module*>(&computed)}}) {
            st->Freq_Text = std::string(ampl) == " 10" ? " 0.8" : " 0.6667";
            st->Ampl_Text = ampl;
            st->Q_Text = std::string(ampl) == " 10" ? " 10" : " 2";
            ASSERT_TRUE(mm->Apply_Settings());
            for (int i = 0; i < 1000; ++i) mm->Step_Period();
            mm->Push_Checkpoint();
            mm->Auto_Scale(24);
        }
        // The sweep's loop: view steps whose periods restart the drive at phase
        // 0, the first one from a phase that is not 0 (a restored period
        // count), and a stretch at a frequency so low that the steps divide.
        std::vector<double> factors[2];
        for (auto [st, mm] : {std::pair{&S, static_cast<model::Model_Module*>(&m)}, std::pair{&S2, static_cast<model::Model_Module*>(&computed)}}) {
            mm->Set_Anim_Step(st->Two_Pi / 1600);
            mm->Table_View_Period(1600);
            st->Drive_Phase = st->Two_Pi * 5;
            for (int k = 0; k < 1000; ++k) {
                const double w = k >= 400 && k < 410 ? 0.01 : st->Drive_Freq;
                st->Inv_Freq_Sq = 1 / (w * w);
                for (int i = 0; i < 1600; ++i) mm->View_Step();
                factors[st == &S ? 0 : 1].push_back(st->Drive_Factor);
                st->Drive_Factor = 0;
                st->Drive_Phase = 0;
            }
            // A period broken off, then a phase elsewhere than the table's.
            for (int i = 0; i < 10; ++i) mm->View_Step();
            st->Drive_Phase = st->Two_Pi / 3;
            for (int i = 0; i < 100; ++i) mm->View_Step();
        }
        EXPECT_EQ(S.Drive_Phase, S2.Drive_Phase) << ampl;
        EXPECT_EQ(factors[0], factors[1]) << ampl;
        program_tests::Expect_Same_Motion(S, S2, ampl);
        EXPECT_EQ(S.Auto_Max_Angle, S2.Auto_Max_Angle) << ampl;
        EXPECT_EQ(S.Auto_Max_Velocity, S2.Auto_Max_Velocity) << ampl;
        EXPECT_EQ(S.Max_Energy_Raw, S2.Max_Energy_Raw) << ampl;
        EXPECT_EQ(S.Angle_Label_Deg, S2.Angle_Label_Deg) << ampl;
    }
}

}  // namespace
