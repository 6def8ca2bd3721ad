// The torsion rotor with a debalance: its equilibria and reference energy,
// the pre-run's scale, the back history, the motion that never wraps, the
// settings advice, and the linear driven oscillator it is at K = 0.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "numbers.hpp"
#include "spirel_model.hpp"
#include "support/model_fixture.hpp"
#include "test_guards.hpp"

namespace {

constexpr double PI = 3.14159265358979323846;

class SpirelModel : public program_tests::Model_Fixture<model::Spirel_Model> {
protected:
    void Set(const char* freq, const char* ampl, const char* k, const char* q, const char* angle0 = " 0",
             const char* vel0 = " 0") {
        Accept({.Freq = freq, .Ampl = ampl, .Debalance = k, .Q = q, .Angle0 = angle0, .Velocity0 = vel0});
    }
};

TEST_F(SpirelModel, Defaults) {
    EXPECT_EQ(S.Steps_Per_Period, 100);
    EXPECT_DOUBLE_EQ(S.Skip_Step, 2 * PI / 100);
    EXPECT_EQ(m.Cfg.Back_Depth, 8);
    EXPECT_EQ(S.Freq_Text, " 0.8");
    EXPECT_EQ(S.Ampl_Text, " 15.0");
    EXPECT_EQ(S.Debalance_Text, " 0.0");
    EXPECT_EQ(S.Q_Text, " 10.0");
    EXPECT_EQ(S.Skip_Count_Text, " 10");
    EXPECT_DOUBLE_EQ(S.Ampl_Deg, 15);
    EXPECT_DOUBLE_EQ(S.Drive_Ampl, 15 * PI / 180);
    EXPECT_DOUBLE_EQ(S.Damping, 0.1 / 0.8);
    EXPECT_EQ(S.Needle_One_Sided, FALSE_FLAG);
    EXPECT_DOUBLE_EQ(S.Wrap_Limit, PI);
    EXPECT_EQ(S.Drive_Mark_Color, model::rgb(192, 192, 192));
}

// Each debalance: the gravity ratio, the stable equilibrium, the frequency
// of small oscillations about it, and the reference energy, which is the
// lowest potential with the spring end at its extreme (found here on a fine
// grid of angles).
TEST_F(SpirelModel, EquilibriaAndReferenceEnergy) {
    struct Case {
        const char* k;
        double g, equil, freq;
    } cases[] = {
        {" 0", 0, 0, 1},
        {" 0.5", 0.25, 0, std::sqrt(1.25)},
        {"-0.8", -0.64, 0, std::sqrt(0.36)},
        {"-1", -1, 0, 0},
        {"-1.5", -2.25, 2.0234, 1.4085},
        {" 2", 4, 0, std::sqrt(5.0)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.k);
        Set(" 0.8", " 15", c.k, " 10");
        EXPECT_DOUBLE_EQ(S.Gravity_Ratio, c.g);
        EXPECT_NEAR(S.Equil_Angle, c.equil, 1e-4);
        EXPECT_NEAR(S.Equil_Freq, c.freq, 1e-4);
        double lowest = 1e300;
        for (int i = -200000; i <= 200000; ++i) lowest = std::min(lowest, m.Potential(i * 1e-5 * PI, S.Drive_Ampl));
        EXPECT_NEAR(S.Energy_Ref, lowest, 1e-8);
    }
    // The double well's root in degrees.
    Set(" 0.8", " 15", "-1.5", " 10");
    EXPECT_NEAR(S.Equil_Angle * 180 / PI, 115.9, 0.05);
    EXPECT_NEAR(S.Equil_Angle, 2.25 * std::sin(S.Equil_Angle), 1e-9);
    // Without a drive amplitude, the linear spring's well has its bottom at 0.
    Set(" 0.8", " 0", " 0", " 10");
    EXPECT_EQ(S.Energy_Ref, 0);
}

// A strong debalance makes 1 + G cos x vanish on the way: the iterations end
// where they stand, finite, instead of dividing by zero or running on.
TEST_F(SpirelModel, EquilibriumIterationsAreBounded) {
    const double flat = std::acos(-0.25);  // 1 + 4 cos x = 0
    EXPECT_DOUBLE_EQ(model::Equilibrium_Root(4, flat, flat, 1e-5), flat);
    // Newton's method cycling without convergence still returns.
    EXPECT_TRUE(std::isfinite(model::Equilibrium_Root(4, 3.0, 3.0, 0)));
    for (const char* ampl : {" 0", " 30", " 104.47751218592992", " 150", " 180"}) {
        for (const char* k : {" 2", " 1.9", "-2", " 10", "-10"}) {
            SCOPED_TRACE(std::string(ampl) + k);
            Set(" 0.8", ampl, k, " 10");
            EXPECT_TRUE(std::isfinite(S.Energy_Ref));
            EXPECT_TRUE(std::isfinite(S.Equil_Angle));
        }
    }
}

// A debalance the model does not take (beyond the +-10 that Phase's spin
// reaches) leaves everything as it was.
TEST_F(SpirelModel, BadDebalanceChangesNothing) {
    Set(" 0.8", " 15", "-1.5", " 10");
    for (const char* k : {" 10.5", "-10.01", "abc", ""}) {
        SCOPED_TRACE(k);
        S.Debalance_Text = k;
        S.Freq_Text = " 2";
        EXPECT_FALSE(m.Apply_Settings());
        EXPECT_DOUBLE_EQ(S.Debalance_Freq, -1.5);
        EXPECT_DOUBLE_EQ(S.Gravity_Ratio, -2.25);
        EXPECT_DOUBLE_EQ(S.Drive_Freq, 0.8);
    }
}

TEST_F(SpirelModel, AutoScaleAtRest) {
    Set(" 0.8", " 0", " 0", " 10");
    m.Auto_Scale(4);
    EXPECT_FLOAT_EQ(S.Auto_Max_Angle, 0.1f);
    EXPECT_FLOAT_EQ(S.Min_Angle, 0);
    EXPECT_FLOAT_EQ(S.Auto_Max_Velocity, 0.01f);
    EXPECT_FLOAT_EQ(S.Max_Energy, 0.1f);
    EXPECT_EQ(S.Angle_Label_Deg, 6);
    EXPECT_EQ(S.Min_Angle_Deg, 0);

    // At rest in one well of the double well the pre-run finds only a rounding
    // residue of energy above the well's bottom: the graphs take the resting scale.
    Set(" 0.8", " 0", "-1.5", " 10");
    S.Angle0_Text = " " + num::Format(S.Equil_Angle * 180 / PI, "#0.0#########");
    ASSERT_TRUE(m.Apply_Settings());
    m.Auto_Scale(4);
    EXPECT_FLOAT_EQ(S.Max_Energy, 0.1f);
}

// The pre-run is asymmetric: a motion about the right-hand well of the double
// well keeps its smallest angle, and the live motion is left alone.
TEST_F(SpirelModel, AutoScaleFollowsAnOffCentreMotion) {
    Set(" 0.5", " 5", "-1.5", " 10", " 116");
    S.Angle = 7;
    S.Velocity = 3;
    m.Auto_Scale(20);
    EXPECT_EQ(S.Angle, 7);
    EXPECT_EQ(S.Velocity, 3);
    EXPECT_GT(S.Min_Angle, 1.0f);
    EXPECT_GT(S.Auto_Max_Angle, S.Min_Angle);
    EXPECT_LT(S.Auto_Max_Angle, 3.0f);
    EXPECT_EQ(S.Min_Angle_Deg, num::cint(S.Min_Angle * 180 / PI));
    EXPECT_FLOAT_EQ(S.Max_Angle_Init, std::max(std::fabs(S.Auto_Max_Angle), std::fabs(S.Min_Angle)));
    EXPECT_GE(S.Max_Angle_Init, static_cast<float>(116 * PI / 180));
    EXPECT_GT(S.Max_Energy_Raw, 0);
    EXPECT_FLOAT_EQ(S.Max_Energy, 1.05f * S.Max_Energy_Raw);
}

TEST_F(SpirelModel, BackHistoryKeepsTheLastEight) {
    for (int i = 1; i <= 10; ++i) {
        S.Angle = i;
        m.Push_Checkpoint();
    }
    // Back_Angle(1) is the restore point before the last (9), down to 2.
    for (int n = 1; n <= 8; ++n) EXPECT_EQ(S.Back_Angle[static_cast<size_t>(n)], 10 - n) << n;
    EXPECT_EQ(S.Back_Angle[9], 0);
    EXPECT_EQ(S.Saved_Angle, 10);
}

// A rotor set spinning turns many times: the angle grows without bound, no
// revolution is counted and the ring stores the raw angle.
TEST_F(SpirelModel, AngleIsNeverWrapped) {
    // Released 1200 degrees round, the rotor swings through more than three
    // turns each way.
    double most = 0;
    Set(" 0.3", " 0", " 0", " 1000", " 1200", " 0");
    for (int i = 0; i < 5; ++i) {
        m.Step_Period();
        most = std::max(most, std::fabs(S.Angle));
    }
    EXPECT_GT(most, 20.0);
    EXPECT_EQ(S.Rev_Right, 0);
    EXPECT_EQ(S.Rev_Left, 0);
    EXPECT_FLOAT_EQ(S.Ring_Angle[5], static_cast<float>(S.Angle));
    EXPECT_EQ(S.Restored_Periods, 5);
    m.Restore_Checkpoint();
    EXPECT_EQ(S.Restored_Periods, 0);
}

// At K = 0 the model is the linear driven oscillator
//   W^2 phi'' + (W/Q) phi' + phi = A sin tau,
// whose steady amplitude is A / sqrt((1 - W^2)^2 + (W/Q)^2). At a period
// boundary phi = -a sin delta and phi' = a cos delta, so a is the length of
// the boundary state.
TEST_F(SpirelModel, LinearOscillatorSteadyAmplitude) {
    for (const char* w : {" 0.5", " 1", " 2"}) {
        SCOPED_TRACE(w);
        Set(w, " 1", " 0", " 20");
        for (int i = 0; i < 300; ++i) m.Step_Period();
        const double W = S.Drive_Freq, A = PI / 180;
        const double expected = A / std::sqrt((1 - W * W) * (1 - W * W) + (W / 20) * (W / 20));
        const double measured = std::hypot(S.Angle, S.Velocity);
        EXPECT_NEAR(measured / expected, 1, 1e-3);
    }
}

TEST(SpirelAdvice, DoubleAndSingleWell) {
    test_guards::Separator_Guard separator{'.'};
    const model::Spirel_Advice dw = model::Spirel_Settings_Advice("-1.5", " 15", " 10", " 0.8");
    ASSERT_TRUE(dw.Usable);
    EXPECT_NEAR(dw.Equil_Angle, 2.0234, 1e-4);
    EXPECT_NEAR(dw.Equil_Freq, 1.4085, 1e-4);
    EXPECT_NEAR(dw.Drive_Advice, 0.704, 5e-4);
    EXPECT_NE(dw.Text.find("the stable equilibrium position of the rotor is located at the angle 115.93 degrees"),
              std::string::npos)
        << dw.Text;
    EXPECT_NE(dw.Text.find("set the drive frequency to 0.704. "), std::string::npos) << dw.Text;

    // K = 0: the linear resonance and no third harmonic.
    const model::Spirel_Advice sw = model::Spirel_Settings_Advice(" 0", " 15", " 10", " 0.8");
    ASSERT_TRUE(sw.Usable);
    EXPECT_EQ(sw.Equil_Angle, 0);
    EXPECT_EQ(sw.Equil_Freq, 1);
    const double a = 15 * PI / 180, nu = 0.8;
    EXPECT_NEAR(sw.Principal, a / std::sqrt((1 - nu * nu) * (1 - nu * nu) + nu * nu / 100), 1e-6);
    EXPECT_EQ(sw.Third, 0);
    EXPECT_NE(sw.Text.find("natural frequency 1.0)"), std::string::npos) << sw.Text;

    // G = -1 exactly: the equilibrium paragraph alone.
    const model::Spirel_Advice edge = model::Spirel_Settings_Advice("-1", " 15", " 10", " 0.8");
    EXPECT_EQ(edge.Text.find("harmonic"), std::string::npos);
    // A text that is no number gives no advice.
    EXPECT_FALSE(model::Spirel_Settings_Advice("-", " 15", " 10", " 0.8").Usable);
}

// A single well with gravity: the principal amplitude A balances the first
// harmonic of phi + G (phi - phi^3 / 6) (the well softened by G A^2 / 8),
// A sqrt((1 + G - G A^2 / 8 - Nu^2)^2 + Nu^2 / Q^2) = a, found here by
// bisection; the cubic term drives the third harmonic -G A^3 / 24 against
// the response at 3 Nu. Gravity that stiffens the well (K > 0) gives a third
// harmonic of the opposite sign to one that softens it (K < 0).
TEST(SpirelAdvice, SingleWellWithGravity) {
    test_guards::Separator_Guard separator{'.'};
    struct Case {
        const char *k, *ampl, *q, *nu;
    };
    const Case cases[] = {{" 1.2", " 30", " 10", " 1.0"}, {"-0.8", " 5", " 5", " 0.3"}, {" 0.7", " 45", " 20", " 0.5"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.k) + c.ampl + c.q + c.nu);
        const double k = num::read_plain(c.k), g = k * std::fabs(k), a = num::read_plain(c.ampl) * PI / 180,
                     q = num::read_plain(c.q), nu = num::read_plain(c.nu);
        const auto well = [&](double amp) { return 1 + g - g * amp * amp / 8; };
        const auto excess = [&](double amp) {
            const double d = well(amp) - nu * nu;
            return amp * std::sqrt(d * d + nu * nu / (q * q)) - a;
        };
        double lo = 0, hi = 1;
        ASSERT_GT(excess(hi), 0);
        for (int i = 0; i < 200; ++i) (excess((lo + hi) / 2) > 0 ? hi : lo) = (lo + hi) / 2;
        const double amp = (lo + hi) / 2, l = well(amp);
        const double third = -g / 24 * amp * amp * amp / std::hypot(9 * nu * nu - l, 3 * nu / q);

        const model::Spirel_Advice r = model::Spirel_Settings_Advice(c.k, c.ampl, c.q, c.nu);
        ASSERT_TRUE(r.Usable);
        EXPECT_NEAR(r.Principal / amp, 1, 1e-4);
        EXPECT_NEAR(r.Natural, std::sqrt(l), 1e-4);
        EXPECT_NEAR(r.Third / third, 1, 1e-3);
        EXPECT_NE(r.Text.find("principal harmonic amplitude is " + num::Format(amp * 180 / PI, "#0.0") +
                              " degrees (natural frequency " + num::Format(std::sqrt(l), "0.0#") +
                              "), the third harmonic amplitude should be equal to " +
                              num::Format(third * 180 / PI, "#0.0") + " degrees"),
                  std::string::npos)
            << r.Text;
    }
}

}  // namespace

namespace {
// At the debalance spin's limit gravity stands 100 times the spring's
// torque; every drive frequency Settings admits still gives a finite motion
// and finite scales.
TEST_F(SpirelModel, FiniteAtTheDebalanceLimit) {
    for (const char* k : {" 10", "-10"})
        for (const char* w : {" 0.1", " 0.8", " 10"}) {
            SCOPED_TRACE(std::string(k) + w);
            Set(w, " 15", k, " 10", " 30");
            for (int p = 0; p < 20; ++p) m.Step_Period();
            EXPECT_TRUE(std::isfinite(S.Angle));
            EXPECT_TRUE(std::isfinite(S.Velocity));
            m.Push_Checkpoint();
            m.Auto_Scale(8);
            EXPECT_TRUE(std::isfinite(S.Auto_Max_Angle));
            EXPECT_TRUE(std::isfinite(S.Max_Energy));
        }
}
}  // namespace
