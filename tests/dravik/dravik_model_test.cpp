// The vertical-pivot model: its defaults, its settings (gravity off, axis up),
// its one angle frame, its equation against an independent integration and
// the dynamic stabilisation of the inverted position above Kapitza's
// threshold.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "dravik_model.hpp"
#include "numbers.hpp"
#include "reference_rk4.hpp"
#include "support/model_fixture.hpp"
#include "test_guards.hpp"

namespace {

constexpr double PI = 3.14159265358979323846;

using DravikModel = program_tests::Model_Fixture<model::Dravik_Model>;

TEST_F(DravikModel, Defaults) {
    EXPECT_EQ(S.Steps_Per_Period, 40);
    EXPECT_DOUBLE_EQ(S.Skip_Step, 2 * PI / 40);
    EXPECT_EQ(S.Step_Density, 64);
    EXPECT_EQ(S.Skip_Count_Text, " 60");
    EXPECT_EQ(S.Skip_Periods, 60);
    EXPECT_EQ(S.Time_Scale, 8);
    EXPECT_EQ(m.Cfg.Back_Depth, 32);
    EXPECT_EQ(S.Freq_Text, " 2.0");
    EXPECT_EQ(S.Ampl_Text, " 15.0");
    EXPECT_EQ(S.Q_Text, " 18.1");
    EXPECT_EQ(S.Angle0_Text, " 20.0");
    EXPECT_EQ(S.Velocity0_Text, " 0.0");
    EXPECT_EQ(S.Gravity_On, TRUE_FLAG);
    EXPECT_EQ(S.History_On, FALSE_FLAG);
    EXPECT_EQ(S.Full_Mode, 2);
    EXPECT_DOUBLE_EQ(S.Drive_Ampl, 0.15);
    EXPECT_DOUBLE_EQ(S.Drive_Factor, 1.0);
    EXPECT_DOUBLE_EQ(S.Wrap_Limit, PI);
}

TEST_F(DravikModel, GravityOffAndAxisUp) {
    S.Gravity_On = FALSE_FLAG;
    Set(" 7", " 15", " 20", " 0.4");
    EXPECT_EQ(S.Drive_Freq, 1.0);
    EXPECT_EQ(S.Inv_Freq_Sq, 0.0);
    EXPECT_DOUBLE_EQ(S.Damping, 1 / 18.1);
    EXPECT_DOUBLE_EQ(S.Velocity0, 0.4);
    S.Gravity_On = TRUE_FLAG;
    S.Axis_Up = TRUE_FLAG;
    Set(" 2", " 15", " 20", " 0");
    EXPECT_DOUBLE_EQ(S.Drive_Ampl, -0.15);
    m.Restore_Checkpoint();
    EXPECT_EQ(S.Period_Count, 0);
    EXPECT_EQ(S.Drive_Phase, 0.0);
}

// The frame wraps an angle reaching Angle_Zero + Wrap_Limit, not one at
// Angle_Zero - Wrap_Limit; inverted and extended frames move and widen it,
// and a wrap takes off one turn however wide the frame.
TEST_F(DravikModel, OneFrameForEverything) {
    struct Case {
        double zero, limit, angle, wrapped;
    } cases[] = {
        {0, PI, PI, -PI},
        {0, PI, -PI, -PI},
        {PI, PI, 2 * PI, 0},
        {PI, 2 * PI, 3 * PI, PI},
        {PI, 2 * PI, -PI, -PI},
        {PI, 2 * PI, 3 * PI + 0.1, PI + 0.1},
    };
    for (const Case& c : cases) {
        S.Angle_Zero = c.zero;
        S.Wrap_Limit = c.limit;
        double x = c.angle;
        model::Wrap(x, m.Frame(model::Frame_Use::Motion), model::Wrap_Edge::Half_Open);
        EXPECT_NEAR(x, c.wrapped, 1e-12) << c.zero << " " << c.limit << " " << c.angle;
    }
    S.Angle_Zero = 0;
    S.Wrap_Limit = PI;
    m.Auto_Scale(0);
    EXPECT_FLOAT_EQ(S.Auto_Max_Angle, static_cast<float>(PI / 720));
    EXPECT_EQ(S.Angle_Label_Deg, 0);
    m.Auto_Scale(3);
    EXPECT_GT(S.Max_Energy_Raw, 0);
    EXPECT_EQ(S.Max_Energy, S.Max_Energy_Raw);
}

// A skip of a pendulum set turning, the angle kept within a half turn and
// within the extended range, about either zero of the dial: each wrap takes
// off one turn and counts one revolution, so both count the turns of the
// one motion (the angle plus the turns counted is the same angle).
TEST_F(DravikModel, SkipCountsEveryTurnInEitherRange) {
    for (const double zero : {0.0, PI}) {
        double turned[2] = {};
        for (const bool extended : {false, true}) {
            S.Angle_Zero = zero;
            S.Wrap_Limit = extended ? 2 * PI : PI;
            Set(" 2", " 15", " 20", " 3", false);
            for (int k = 0; k < 10; ++k) m.Step_Period();
            turned[extended] = S.Angle - zero + 2 * PI * (S.Rev_Right - S.Rev_Left);
        }
        EXPECT_GT(turned[0], 9 * 2 * PI) << zero;
        EXPECT_NEAR(turned[1], turned[0], 1e-6) << zero;
    }
    S.Angle_Zero = 0;
    S.Wrap_Limit = PI;
}

// The angle axes are labelled with the largest angle of the pre-run in whole
// degrees: a pendulum going over the top reaches nearly the frame's edge, 180
// or, with the extended range, 360; a swing names its own amplitude.
TEST_F(DravikModel, AutoScaleLabelsTheLargestAngleReached) {
    struct Case {
        const char *angle0, *vel0;
        double limit;
        int label;  // 0: below 180, whatever the swing reaches
    } cases[] = {
        {" 0", " 3", 2 * PI, 360},
        {" 0", " 3", PI, 180},
        {" 20", " 0", 2 * PI, 0},
    };
    for (const Case& c : cases) {
        S.Wrap_Limit = c.limit;
        Set(" 5.0", " 15", c.angle0, c.vel0, false);
        m.Auto_Scale(32);
        const double deg = S.Auto_Max_Angle * 180 / PI;
        EXPECT_EQ(S.Angle_Label_Deg, num::cint(deg)) << c.vel0 << " " << c.limit;
        if (c.label != 0)
            EXPECT_EQ(S.Angle_Label_Deg, c.label) << c.vel0 << " " << c.limit;
        else
            EXPECT_LT(S.Angle_Label_Deg, 90) << c.angle0;
    }
}

// A pendulum that falls from near the top of the inverted dial and comes to
// rest hanging down, on the dial's edge: its decaying swing through the
// bottom crosses the edge, counted as before, about 40 times each way every
// 250 periods while it swings beyond the swing tolerance (to period 1118,
// 172 times each way); then its swing is far too small for anyone to see,
// and neither its crossings nor the steps that carry it across and back by
// rounding alone count. A pendulum at rest on the edge, stored a turn up as
// a wrap leaves it, counts no revolution either.
TEST_F(DravikModel, RoundingAtTheInvertedDialsEdgeCountsNoRevolution) {
    S.Inverted_Dial = TRUE_FLAG;
    Set(" 9", " 15", " 170", " 0");
    for (int period = 1; period <= 2000; ++period) {
        m.Step_Period();
        if (period == 1000) {
            EXPECT_EQ(S.Rev_Right, 153);
        }
        if (period == 1500) {
            EXPECT_EQ(S.Rev_Right, 172);
            EXPECT_EQ(S.Rev_Left, 172);
        }
    }
    const LongLong right = S.Rev_Right, left = S.Rev_Left;
    for (int period = 0; period < 250; ++period) m.Step_Period();
    EXPECT_EQ(S.Rev_Right, right);
    EXPECT_EQ(S.Rev_Left, left);

    Set(" 9", " 15", " 0", " 0");
    S.Angle = 2 * PI;
    m.Push_Checkpoint();
    for (int period = 0; period < 60; ++period) m.Step_Period();
    EXPECT_EQ(S.Rev_Right, 0);
    EXPECT_EQ(S.Rev_Left, 0);
    S.Inverted_Dial = FALSE_FLAG;
    S.Angle_Zero = 0;
}

// Restoring after some periods puts the drive back at the start of the
// restored period: the phase is whole periods, 2 pi for each, and the period
// count goes on.
TEST_F(DravikModel, RestoreAfterPeriodsPutsTheDriveAtAPeriodStart) {
    Set(" 2", " 15", " 20", " 0");
    int done = 0;
    for (const int periods : {1, 2, 3, 7, 8}) {
        while (done < periods) {
            m.Step_Period();
            ++done;
        }
        m.Push_Checkpoint();
        S.Drive_Phase = 0.3;
        m.Restore_Checkpoint();
        EXPECT_EQ(S.Period_Count, periods);
        EXPECT_DOUBLE_EQ(S.Drive_Phase, 2 * PI * periods) << periods;
        EXPECT_NEAR(std::cos(S.Drive_Phase), 1, 1e-12) << periods;
        EXPECT_EQ(S.Angle, S.Saved_Angle);
    }
}

// Step_Period against the same equation integrated with a step 16 times
// smaller, written apart from the model's integrators.
TEST_F(DravikModel, StepPeriodFollowsTheEquation) {
    Set(" 2", " 30", " 40", " 0.5");
    double x = S.Angle, v = S.Velocity, t = 0;
    const auto accel = [&](double xx, double vv, double tt) {
        return -(S.Inv_Freq_Sq + S.Drive_Ampl * std::cos(tt)) * std::sin(xx) - S.Damping * vv;
    };
    const int fine = 16 * S.Steps_Per_Period;
    for (int period = 0; period < 3; ++period) {
        m.Step_Period();
        for (int i = 0; i < fine; ++i) Reference_RK4_Step(x, v, t, 2 * PI / fine, accel);
        EXPECT_NEAR(S.Angle, std::remainder(x, 2 * PI), 2e-4);
        EXPECT_NEAR(S.Velocity, v, 2e-4);
    }
    EXPECT_EQ(S.Restored_Periods, 3);
}

// The inverted pendulum, 5 degrees from the top, no friction, the pivot
// swinging by 15 % of the length: above the threshold sqrt(2)/A (about 9.4)
// the fast vibration holds it up, below it the pendulum falls.
TEST_F(DravikModel, InvertedPendulumHeldAboveTheThreshold) {
    S.Inverted_Dial = TRUE_FLAG;
    struct Case {
        const char* freq;
        bool held;
    } cases[] = {{" 10", true}, {" 8", false}};
    for (const Case& c : cases) {
        Set(c.freq, " 15", " 175", " 0", false);
        double farthest = 0;
        for (int period = 0; period < 200; ++period) {
            m.Step_Period();
            farthest = std::max(farthest, std::fabs(S.Angle - PI));
        }
        if (c.held)
            EXPECT_LT(farthest * 180 / PI, 10) << c.freq;
        else
            EXPECT_GT(farthest * 180 / PI, 90) << c.freq;
    }
}

// The laboratory-frame energy at rest at the bottom with the pivot at its
// lowest point is 0, and the kinetic part is the squared speed of the bob.
TEST(DravikEnergy, LaboratoryFrame) {
    const model::Vertical_Energies low = model::Vertical_Pivot_Energies(0, 0, 2, 0.15, 0);
    EXPECT_NEAR(low.Kinetic + low.Potential, 0, 1e-12);
    // The bob at (sin x, -A cos tau - cos x): its velocity by differences.
    const double x = 0.7, v = 0.3, w = 2, a = 0.15, tau = 1.1, h = 1e-6;
    const auto pos = [&](double s) {
        const double xs = x + v * s, ts = tau + s;
        return std::pair{std::sin(xs), -a * std::cos(ts) - std::cos(xs)};
    };
    const auto [x1, y1] = pos(h);
    const auto [x0, y0] = pos(-h);
    const double speed2 = ((x1 - x0) * (x1 - x0) + (y1 - y0) * (y1 - y0)) / (4 * h * h);
    EXPECT_NEAR(model::Vertical_Pivot_Energies(x, v, w, a, tau).Kinetic, w * w * speed2, 1e-6);
}

}  // namespace
