// The free pendulum's model: its defaults and the extremes of the motion
// from the initial state, the skip step against the exact period of large
// swings, the counting of reversals and revolutions, and the restore point.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "numbers.hpp"
#include "pendulum_model.hpp"
#include "support/model_fixture.hpp"
#include "test_guards.hpp"

namespace {

constexpr double PI = 3.14159265358979323846;

class PendulumModel : public ::testing::Test {
protected:
    test_guards::Separator_Guard separator_{'.'};
    void SetUp() override { m.Init_Defaults(); }
    void Set(const char* q, const char* angle0, const char* vel0, bool friction) {
        program_tests::Accept(S, m, {.Q = q, .Angle0 = angle0, .Velocity0 = vel0, .Friction = friction});
    }
    Shared_State S;
    model::Pendulum_Model m{S};
};

TEST_F(PendulumModel, DefaultsRevolveAndKnowTheirExtremes) {
    EXPECT_EQ(S.Q_Text, " 18.12");
    EXPECT_EQ(S.Angle0_Text, " 0.0");
    EXPECT_EQ(S.Velocity0_Text, " 2.5");
    EXPECT_EQ(S.Skip_Periods, 10);
    EXPECT_EQ(S.Steps_Per_Period, 1000);
    EXPECT_EQ(S.Thin_Lines, FALSE_FLAG);  // the title makes them thin
    EXPECT_DOUBLE_EQ(S.Damping, 1 / 18.12);
    EXPECT_FLOAT_EQ(S.Start_Energy, 6.25f);
    EXPECT_EQ(S.Extremes_Known, TRUE_FLAG);
    EXPECT_FLOAT_EQ(S.Max_Angle_Init_Deg, 180.0f);
    EXPECT_FLOAT_EQ(S.Max_Velocity_Init, 2.5f);
    // The scan leaves the motion at the start.
    EXPECT_EQ(S.Angle, 0);
    EXPECT_EQ(S.Velocity, 2.5);
    m.Step_Period();
    EXPECT_GE(S.Revolution_Count, 1);
    EXPECT_EQ(S.Osc_Count, 0);
}

TEST_F(PendulumModel, ExtremesFromTheInitialState) {
    struct Case {
        const char *q, *angle, *vel;
        bool friction;
        bool known;
        float max_deg, max_vel;
    };
    const Case cases[] = {
        // On the separatrix without friction: the limiting case, no scan.
        {" 18.12", " 0", " 2", false, false, 180, 2},
        // The same with Q 18.12: friction fails the test, so it is scanned
        // (the swing stops short of the top).
        {" 18.12", " 0", " 2", true, true, NAN, 2},
        // The inverted position at rest, either side, whatever Q (the
        // velocity limit is that of the separatrix).
        {" 0.5", " 180", " 0", true, false, 180, 2},
        {" 18.12", " -180", " 0", false, false, 180, 2},
        // At rest off the vertical: the swing only shrinks.
        {" 18.12", " 35", " 0", true, true, 35, NAN},
        // A swing to the negative side keeps its sign.
        {" 18.12", " -35", " 0", true, true, -35, NAN},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.angle) + " deg, v" + c.vel + (c.friction ? ", Q" + std::string(c.q) : ""));
        Set(c.q, c.angle, c.vel, c.friction);
        EXPECT_EQ(S.Extremes_Known, c.known ? TRUE_FLAG : FALSE_FLAG);
        if (!std::isnan(c.max_deg)) {
            EXPECT_NEAR(S.Max_Angle_Init_Deg, c.max_deg, 1e-4);
        }
        if (!std::isnan(c.max_vel)) {
            EXPECT_NEAR(S.Max_Velocity_Init, c.max_vel, 1e-6);
        }
    }
    // The scanned swing from v 2 with friction ends below the top.
    Set(" 18.12", " 0", " 2", true);
    EXPECT_LT(S.Max_Angle_Init_Deg, 180);
    EXPECT_GT(S.Max_Angle_Init_Deg, 90);
}

TEST_F(PendulumModel, OnePeriodOfSmallSwingsReturnsToTheStart) {
    Set(" 18.12", " 1", " 0", false);
    const double x0 = S.Angle;
    m.Step_Period();
    EXPECT_NEAR(S.Angle, x0, 1e-6 * x0);
    EXPECT_NEAR(S.Velocity, 0, 1e-3 * x0);
    EXPECT_NEAR(S.Time_Periods, 1, 1e-12);
    EXPECT_EQ(S.Period_Count, 1);
    // At rest on the positive side: the first swing is counted at the far
    // turning point, and the return to the start (a velocity about 0) may
    // count the second one.
    EXPECT_GE(S.Osc_Count, 0.5);
}

TEST_F(PendulumModel, PeriodOfLargeSwingsFromZeroCrossings) {
    // 2 K(sin^2 45 deg) / pi: the period of a 90-degree swing in T0.
    Set(" 18.12", " 90", " 0", false);
    double last_cross = -1, first_cross = -1;
    int crossings = 0;
    for (int i = 0; i < 4000 && crossings < 5; ++i) {
        const double x0 = S.Angle, t0 = S.Time_Periods;
        m.Step_RK4_Counted();
        if ((x0 > 0) != (S.Angle > 0)) {
            const double t = t0 + (S.Time_Periods - t0) * x0 / (x0 - S.Angle);
            if (first_cross < 0) first_cross = t;
            last_cross = t;
            ++crossings;
        }
    }
    ASSERT_EQ(crossings, 5);
    EXPECT_NEAR((last_cross - first_cross) / 2, 1.1803, 1e-3);
}

TEST_F(PendulumModel, ReversalsAndRevolutionsAreCounted) {
    // At rest off the vertical the first Step_Period counts the far turning
    // point; the damped swing takes longer than T0 to come back.
    Set(" 2", " 35", " 0", true);
    m.Step_Period();
    EXPECT_EQ(S.Osc_Count, 0.5);
    EXPECT_EQ(S.Revolution_Count, 0);

    // An angle that passes pi in one step wraps once and counts once,
    // whichever the direction.
    for (const double v : {3.0, -3.0}) {
        S.Angle = v > 0 ? PI - 1e-3 : -PI + 1e-3;
        S.Velocity = v;
        S.Revolution_Count = 0;
        m.Step_RK4_Counted();
        EXPECT_EQ(S.Revolution_Count, 1);
        EXPECT_LE(std::fabs(S.Angle), PI);
        EXPECT_LT(S.Angle * v, 0);
    }
}

// A skip of N periods counts the half oscillations of one run of N periods
// step by step. A period boundary adds none and drops none (the swing goes
// on across it); a skip from a restore point takes the swing there,
// whatever the run before it left.
TEST_F(PendulumModel, SkipCountsAsOneRunStepByStep) {
    struct Case {
        const char *q, *angle0, *vel0;
        int periods;
    } cases[] = {
        {" 0.6", " 0", " 2", 300},    {" 0.6", " 0", " 1.999", 300}, {" 0.8", " 35", " 0", 300},
        {" 18.12", " 0", " 2.5", 40}, {" 2", " 35", " 0", 40},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.q) + c.angle0 + c.vel0);
        Set(c.q, c.angle0, c.vel0, true);
        for (int i = 0; i < c.periods * S.Steps_Per_Period; ++i) m.Step_RK4_Counted();
        const Single step_by_step = S.Osc_Count;
        // The same skip after a run that left the other direction behind.
        Set(c.q, c.angle0, c.vel0, true);
        S.Swing = {-model::sign_of(S.Velocity), S.Angle + 1, true};
        m.Restore_Checkpoint();
        for (int i = 0; i < c.periods; ++i) m.Step_Period();
        EXPECT_EQ(S.Osc_Count, step_by_step);
        EXPECT_GT(step_by_step, 0);
    }
}

TEST_F(PendulumModel, CountersRunPast32767AndRestore) {
    S.Period_Count = 32767;
    S.Revolution_Count = 32767;
    S.Velocity = 2.5;
    m.Step_Period();
    EXPECT_EQ(S.Period_Count, 32768);
    EXPECT_GT(S.Revolution_Count, 32767);
    m.Push_Checkpoint();
    EXPECT_EQ(S.Saved_Period_Count, 32768);
    EXPECT_EQ(S.Saved_Revolution_Count, S.Revolution_Count);
    EXPECT_EQ(S.Time_Periods, 32768);
    const Long revs = S.Revolution_Count;

    // Half a period on, then Reset Timer (the count to 0 without a push):
    // the restore keeps the time at 0 and gives back the saved count.
    for (int i = 0; i < 500; ++i) m.Step_RK4_Counted();
    S.Period_Count = 0;
    S.Tick_Count = 7;
    m.Restore_Checkpoint();
    EXPECT_EQ(S.Time_Periods, 0);
    EXPECT_EQ(S.Period_Count, 32768);
    EXPECT_EQ(S.Revolution_Count, revs);
    EXPECT_EQ(S.Angle, S.Saved_Angle);
    EXPECT_EQ(S.Tick_Count, 0);
}

TEST_F(PendulumModel, AutoScaleLeavesTheMotionAlone) {
    Set(" 18.12", " 0", " 2.5", true);
    S.Angle = 1;
    S.Velocity = -1;
    m.Auto_Scale(1);
    EXPECT_EQ(S.Angle, 1);
    EXPECT_EQ(S.Velocity, -1);
    // It wrapped: the angle's extreme is pi, the energy at least the start's.
    EXPECT_FLOAT_EQ(S.Auto_Max_Angle, static_cast<float>(PI));
    EXPECT_GE(S.Max_Energy, 6.25f);
}

TEST_F(PendulumModel, FrictionOffLeavesNoDamping) {
    Set(" 2", " 10", " 0", false);
    EXPECT_EQ(S.Inv_Q, 0);
    EXPECT_EQ(S.Damping, 0);
    S.Friction_On = TRUE_FLAG;
    S.Q_Text = " 0.05";  // below what the model takes: nothing changes
    EXPECT_FALSE(m.Apply_Settings());
    EXPECT_EQ(S.Damping, 0);
}


// At rest at the bottom the velocity stays exactly 0: nothing reverses, so
// nothing is counted, and a step that stands still keeps the swing.
TEST_F(PendulumModel, AVelocityOfExactlyZeroNeitherCountsNorChangesTheSign) {
    Set(" 18.12", " 0", " 0", true);
    m.Step_Period();
    EXPECT_EQ(S.Velocity, 0);
    EXPECT_EQ(S.Osc_Count, 0);
    for (int sign : {1, -1}) {
        S.Angle = 0;
        S.Velocity = 0;
        S.Swing = {sign, 0, true};
        m.Step_RK4_Counted();
        EXPECT_EQ(S.Swing, (model::Swing{sign, 0, true}));
        EXPECT_EQ(S.Osc_Count, 0);
    }
}

}  // namespace
