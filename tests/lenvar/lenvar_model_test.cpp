// The modulated-length model: its defaults, the direction of the modulation,
// its energy, its first-order step against an independent integration, and
// parametric resonance inside the first zone only.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "lenvar_model.hpp"
#include "rotor_reference.hpp"
#include "numbers.hpp"
#include "support/model_fixture.hpp"
#include "test_guards.hpp"

namespace {

constexpr double PI = 3.14159265358979323846;

// Set takes the period ratio and the depth as its frequency and amplitude.
using LenvarModel = program_tests::Model_Fixture<model::Lenvar_Model>;

TEST_F(LenvarModel, Defaults) {
    EXPECT_EQ(S.Steps_Per_Period, 160);
    EXPECT_EQ(S.Step_Density, 64);
    EXPECT_EQ(S.Skip_Count_Text, " 16");
    EXPECT_EQ(S.Time_Scale, 8);
    EXPECT_EQ(m.Cfg.Back_Depth, 32);
    EXPECT_EQ(S.Freq_Text, " 0.5");
    EXPECT_DOUBLE_EQ(S.Drive_Freq, 2);
    EXPECT_DOUBLE_EQ(S.Inv_Freq_Sq, 0.25);
    EXPECT_DOUBLE_EQ(S.Damping, 0.5 / 18.1);
    EXPECT_EQ(S.History_On, FALSE_FLAG);
    // The direction of the modulation: longest or shortest at the start.
    struct Case {
        Integer sign;
        double length;
    } cases[] = {{1, 1.15}, {-1, 0.85}};
    for (const Case& c : cases) {
        S.Mod_Sign = c.sign;
        ASSERT_TRUE(m.Apply_Settings());
        EXPECT_DOUBLE_EQ(S.Length, c.length);
        EXPECT_DOUBLE_EQ(S.Ang_Momentum, S.Velocity * c.length * c.length);
        EXPECT_FLOAT_EQ(S.Bob_Scale, static_cast<float>(0.82 / 1.15));
    }
}

TEST_F(LenvarModel, RefusesWhatTheModelCannotTake) {
    const double kept = S.Drive_Ampl;
    for (const char* depth : {"-1", " 100", "abc"}) {
        S.Ampl_Text = depth;
        EXPECT_FALSE(m.Apply_Settings()) << depth;
        EXPECT_EQ(S.Drive_Ampl, kept);
    }
}

// The model takes what Settings admits, no more: the depth up to 80 percent
// and the period from 0.1 to 10 natural periods.
TEST_F(LenvarModel, TakesWhatSettingsAdmits) {
    struct Case {
        const char *depth, *period;
        bool taken;
    } cases[] = {
        {" 80", " 0.1", true}, {" 0", " 10", true},    {" 80.5", " 1", false},
        {" 95", " 1", false},  {" 15", " 0.09", false}, {" 15", " 10.5", false}, {" 15", " 100", false},
    };
    for (const Case& c : cases) {
        S.Ampl_Text = c.depth;
        S.Freq_Text = c.period;
        EXPECT_EQ(m.Apply_Settings(), c.taken) << c.depth << " " << c.period;
    }
}

// A swing released from rest counts its turning points, not its release;
// a pendulum at rest at the bottom counts nothing.
TEST_F(LenvarModel, StepPeriodCountsNeitherTheReleaseNorTheRest) {
    struct Case {
        const char* angle0;
        double oscillations;
    } cases[] = {
        {" 20", 0},  // released: a third of a swing on, no turning point yet
        {" 0", 0},   // at rest: 160 steps from rest to rest
    };
    for (const Case& c : cases) {
        Set(" 0.3", " 0", c.angle0, " 0");
        m.Step_Period();
        EXPECT_EQ(S.Osc_Count, c.oscillations) << c.angle0;
    }
}

// A skip of a rotor set turning, the angle kept within a half turn and
// within the extended range: each wrap takes off one turn and counts one
// revolution, so both count the turns of the one motion.
TEST_F(LenvarModel, SkipCountsEveryTurnInEitherRange) {
    double turned[2] = {};
    for (const bool extended : {false, true}) {
        S.Wrap_Limit = extended ? 2 * PI : PI;
        Set(" 0.5", " 15", " 20", " 3", false);
        for (int k = 0; k < 4; ++k) m.Step_Period();
        turned[extended] = S.Angle + 2 * PI * (S.Rev_Right - S.Rev_Left);
    }
    EXPECT_GT(turned[0], 5 * 2 * PI);
    EXPECT_NEAR(turned[1], turned[0], 1e-6);
    S.Wrap_Limit = PI;
}

// The skip's table of lengths stands for the lengths computed at every half
// step: after many periods the state is the same to the last bit, through a
// change of depth (a new table) and at a depth whose steps divide.
TEST_F(LenvarModel, TabledLengthsGiveTheComputedState) {
    Shared_State S2;
    model::Lenvar_Model computed{S2};
    computed.Init_Defaults();
    computed.Drive_Table_On = false;
    const char* settings[][2] = {{" 0.5", " 15"}, {" 0.5", " 40"}, {" 10", " 80"}};
    for (const auto& [period, depth] : settings) {
        for (auto [st, mm] : {std::pair{&S, &m}, std::pair{&S2, &computed}}) {
            st->Freq_Text = period;
            st->Ampl_Text = depth;
            st->Angle0_Text = " 30";
            st->Velocity0_Text = " 0.5";
            ASSERT_TRUE(mm->Apply_Settings());
            for (int i = 0; i < 300; ++i) mm->Step_Period();
        }
        program_tests::Expect_Same_Motion(S, S2, depth);
    }
}

// Deep modulation with strong friction: the shortest rod stiffens the
// equation and multiplies the damping, and the steps divide to follow it.
// The motion stays finite and turns no more than friction lets it.
TEST_F(LenvarModel, DeepModulationWithStrongFrictionStaysFinite) {
    struct Case {
        const char *period, *depth, *q;
    } cases[] = {
        {" 10", " 80", " 0.2"}, {" 5", " 80", " 0.5"}, {" 2", " 80", " 0.2"}, {" 5", " 60", " 0.2"}, {" 1", " 80", " 0.2"},
    };
    for (const Case& c : cases) {
        S.Q_Text = c.q;
        Set(c.period, c.depth, " 20", " 0");
        for (int p = 0; p < 100; ++p) m.Step_Period();
        EXPECT_TRUE(std::isfinite(S.Angle) && std::isfinite(S.Velocity)) << c.period << " " << c.depth;
        EXPECT_LT(S.Rev_Right + S.Rev_Left, 100) << c.period << " " << c.depth;
    }
}

// Without a modulation the pre-run's energy is the fixed pendulum's.
TEST_F(LenvarModel, EnergyWithoutModulation) {
    Set(" 0.5", " 0", " 30", " 0", false);
    m.Auto_Scale(3);
    EXPECT_NEAR(S.Max_Energy_Raw, 2 * (1 - std::cos(PI / 6)) * 0.25, 1e-4);
    EXPECT_EQ(S.Angle, S.Saved_Angle);
    EXPECT_EQ(S.Drive_Phase, 0.0);
    EXPECT_DOUBLE_EQ(model::Lenvar_Energy(0.4, 0.3, 0, 0.25, 1.0), 0.09 + 2 * (1 - std::cos(0.4)) * 0.25);
}

// Step_Period against the same equations integrated with a step 16 times
// smaller, written apart from the model's integrators.
TEST_F(LenvarModel, StepPeriodFollowsTheEquations) {
    Set(" 0.7", " 20", " 40", " 0.5");
    const double a = S.Drive_Ampl, w2 = S.Inv_Freq_Sq, d = S.Damping;
    double x = S.Angle, L = S.Velocity * (1 + a) * (1 + a), t = 0;
    const int fine = 16 * S.Steps_Per_Period;
    const double h = 2 * PI / fine;
    for (int period = 0; period < 3; ++period) {
        m.Step_Period();
        for (int i = 0; i < fine; ++i) lenvar_tests::Rotor_Step(x, L, t, h, a, w2, d);
        EXPECT_NEAR(S.Angle, std::remainder(x, 2 * PI), 1e-7);
        EXPECT_NEAR(S.Ang_Momentum, L, 1e-7);
        EXPECT_NEAR(S.Velocity, L / ((1 + a) * (1 + a)), 1e-7);
    }
    EXPECT_EQ(S.Period_Count, 3);
    EXPECT_EQ(S.Saved_Period_Count, 3);  // every skipped period is pushed
}

// Without friction, depth 15 %, from 1 degree at rest: modulating at twice
// the natural frequency (T/T0 = 0.5) pumps the swing past 30 degrees within
// 20 periods; outside the first zone (T/T0 = 1/2.4 and 1/1.6) it stays small.
// Near T/T0 = 1 the gravity torque, growing with the length, cancels the
// pumping of the moment of inertia (in l times the angle the motion is a
// free oscillation at T/T0 = 1 exactly): 500 periods there bring no growth.
TEST_F(LenvarModel, ParametricResonanceInsideTheFirstZoneOnly) {
    struct Case {
        double ratio;
        int periods;
        bool grows;
    } cases[] = {{0.5, 20, true},     {1 / 2.4, 200, false}, {1 / 1.6, 200, false},
                 {0.96, 500, false},  {0.99, 500, false},    {1.0, 500, false}};
    for (const Case& c : cases) {
        S.Freq_Text = " " + num::plain(c.ratio);
        S.Ampl_Text = " 15";
        S.Angle0_Text = " 1";
        S.Velocity0_Text = " 0";
        S.Friction_On = FALSE_FLAG;
        ASSERT_TRUE(m.Apply_Settings());
        double largest = 0;
        for (int p = 0; p < c.periods; ++p) {
            m.Step_Period();
            largest = std::max(largest, std::fabs(S.Angle) * 180 / PI);
        }
        if (c.grows)
            EXPECT_GT(largest, 30) << c.ratio;
        else
            EXPECT_LT(largest, 3) << c.ratio;
    }
}

}  // namespace
