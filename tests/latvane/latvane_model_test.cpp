// The moving-pivot model: its equilibrium off the vertical, its equation
// against an independent integration, and its scale pre-run measured from
// the equilibrium with the laboratory-frame energy.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "latvane_model.hpp"
#include "numbers.hpp"
#include "reference_rk4.hpp"
#include "support/model_fixture.hpp"
#include "test_guards.hpp"

namespace {

constexpr double PI = 3.14159265358979323846;

class LatvaneModel : public program_tests::Model_Fixture<model::Latvane_Model> {
protected:
    // The friction stays as it is.
    void Set(const char* freq, const char* ampl, const char* angle0 = " 0.0", const char* vel0 = " 0.0") {
        Accept({.Freq = freq, .Ampl = ampl, .Angle0 = angle0, .Velocity0 = vel0});
    }
};

TEST_F(LatvaneModel, Defaults) {
    EXPECT_EQ(S.Steps_Per_Period, 100);
    EXPECT_DOUBLE_EQ(S.Skip_Step, 2 * PI / 100);
    EXPECT_EQ(S.Step_Density, 64);
    EXPECT_EQ(S.Skip_Count_Text, " 10");
    EXPECT_EQ(S.Skip_Periods, 10);
    EXPECT_EQ(S.Time_Scale, 8);
    EXPECT_DOUBLE_EQ(S.Drive_Ampl, 0.1);
    EXPECT_DOUBLE_EQ(S.Drive_Freq, 0.8);
    // -0.075 shown with two decimals at most.
    EXPECT_EQ(S.Velocity0_Text, " " + num::Format(-0.075, "##0.0#"));
    EXPECT_EQ(S.Equil_Angle, 0.0);
}

// The equilibrium: arccos h below h = 1, on the side of the initial angle.
TEST_F(LatvaneModel, EquilibriumTable) {
    struct Case {
        const char *freq, *ampl, *angle0;
        double degrees;
    };
    const Case cases[] = {
        {" 0.8", " 10", " 0.0", 0},       // the defaults: h = 312.5
        {" 10", " 30", " 0.0", 77.16},    // h = 0.2222
        {" 10", " 30", " 5", 77.16},
        {" 10", " 30", "-5", -77.16},
        {" 10", " 20", " 0.0", 60.0},     // h = 0.5
        {" 10", " 0.0", " 0.0", 0},       // no pivot motion: no division
    };
    for (const Case& c : cases) {
        Set(c.freq, c.ampl, c.angle0);
        EXPECT_NEAR(S.Equil_Angle * 180 / PI, c.degrees, 0.01) << c.freq << " " << c.ampl << " " << c.angle0;
    }
    // h exactly 1 gives no equilibrium off the vertical.
    EXPECT_EQ(model::Latvane_Equilibrium(0.5, 1.0, 0.3), 0.0);
}

TEST_F(LatvaneModel, RefusesNegativeOrUnreadableAmplitude) {
    Set(" 10", " 20");
    const double kept = S.Drive_Ampl;
    for (const char* bad : {"-5", "abc", " 2000"}) {
        S.Ampl_Text = bad;
        EXPECT_FALSE(m.Apply_Settings()) << bad;
        EXPECT_EQ(S.Drive_Ampl, kept);
    }
}

// Step_Period against the same equation integrated with a step 16 times
// smaller, written apart from the model's integrators.
TEST_F(LatvaneModel, StepPeriodFollowsTheEquation) {
    Set(" 3", " 25", " 40", " 0.5");
    S.Friction_On = TRUE_FLAG;
    S.Q_Text = " 8";
    ASSERT_TRUE(m.Apply_Settings());
    double x = S.Angle, v = S.Velocity, t = 0;
    const auto accel = [&](double xx, double vv, double tt) {
        return -S.Inv_Freq_Sq * std::sin(xx) + S.Drive_Ampl * std::sin(tt) * std::cos(xx) - S.Damping * vv;
    };
    const int fine = 16 * S.Steps_Per_Period;
    for (int period = 0; period < 3; ++period) {
        m.Step_Period();
        for (int i = 0; i < fine; ++i) Reference_RK4_Step(x, v, t, 2 * PI / fine, accel);
        double wrapped = std::remainder(x, 2 * PI);
        EXPECT_NEAR(S.Angle, wrapped, 1e-6);
        EXPECT_NEAR(S.Velocity, v, 1e-6);
    }
}

// The scale pre-run measures the angle from the equilibrium, and without a
// pivot motion its energy is that of the fixed pivot.
TEST_F(LatvaneModel, ScaleFromTheEquilibrium) {
    // Started at the equilibrium with the fast motion's own velocity
    // -(b/l) cos(phi) per radian of phase (-1 in natural units), the slow
    // motion stays near it.
    Set(" 10", " 20", " 60", "-1");
    ASSERT_NEAR(S.Equil_Angle, PI / 3, 1e-12);
    m.Auto_Scale(20);
    EXPECT_LT(S.Auto_Max_Angle, 0.2);  // a small swing about 60 degrees, not 60 degrees
    EXPECT_GT(S.Auto_Max_Angle, 0.02);

    Set(" 0.8", " 0.0", " 30", " 0.0");
    S.Friction_On = FALSE_FLAG;
    ASSERT_TRUE(m.Apply_Settings());
    m.Auto_Scale(4);
    // Undamped and undriven: the energy stays at its start, 2 (1 - cos 30).
    EXPECT_NEAR(S.Max_Energy_Raw, 2 * (1 - std::cos(PI / 6)), 1e-4);
}

}  // namespace
