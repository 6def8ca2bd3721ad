// The drive roles and the held drive's counting rules.
#include <gtest/gtest.h>

#include <vector>

#include "drive.hpp"
#include "model_roles.hpp"
#include "torvik_model.hpp"

namespace {

using model::Drive_Kind;
using model::Held_Drive;

// Unit k of n against the level the views reached by negating at the end of
// each half from the first level (even n), and against the sample rule of
// the printed figures and the data file (2k <= n: also odd n).
TEST(HeldDrive, UnitsAndSwitchesOfAPeriod) {
    const Held_Drive h{1, -1};
    struct Case {
        int n;
        std::vector<double> levels;   // units 1..n
        std::vector<bool> switches;   // a half ends after unit k
    };
    const Case cases[] = {
        {2, {1, -1}, {true, true}},
        {4, {1, 1, -1, -1}, {false, true, false, true}},
        {5, {1, 1, -1, -1, -1}, {false, false, false, false, true}},
        {6, {1, 1, 1, -1, -1, -1}, {false, false, true, false, false, true}},
    };
    for (const Case& c : cases) {
        double negated = h.First;
        for (int k = 1; k <= c.n; ++k) {
            EXPECT_EQ(h.Unit(k, c.n), c.levels[static_cast<size_t>(k - 1)]) << c.n << " " << k;
            EXPECT_EQ(Held_Drive::Switch_After(k, c.n), c.switches[static_cast<size_t>(k - 1)]) << c.n << " " << k;
            if (c.n % 2 == 0) {
                EXPECT_EQ(h.Unit(k, c.n), negated) << c.n << " " << k;
                if (Held_Drive::Switch_After(k, c.n)) negated = -negated;
            }
        }
    }
    const Held_Drive other{0.5, -2};
    EXPECT_EQ(other.Unit(2, 4), 0.5);
    EXPECT_EQ(other.Unit(3, 4), -2);
}

// The FFT's points: the end of a period and exactly its half belong to the
// second level; one point past the period starts the first again.
TEST(HeldDrive, PointsOfAPeriodWithTies) {
    const Held_Drive h;
    struct Case {
        int64_t pos, period;
        double level;
    };
    const Case cases[] = {
        {1, 8, 1},  {3, 8, 1},   {4, 8, -1},  {7, 8, -1}, {8, 8, -1}, {9, 8, 1},
        {12, 8, -1}, {16, 8, -1}, {17, 8, 1}, {6, 7, -1}, {3, 7, 1},  {7, 7, -1},
        {0, 8, 1},  {-3, 8, 1},  {5, 0, 1},   // nothing counted yet
        {3 * 1000003LL, 8, 1},                // a long run: no drift
    };
    for (const Case& c : cases) EXPECT_EQ(h.At_Point(c.pos, c.period), c.level) << c.pos << " of " << c.period;
}

// The harmonics window's halves: the step whose time since the last switch
// reaches half a drive period ends it; when n does not divide the steps
// the halves are a step longer.
TEST(HeldDrive, ElapsedHalvesCountedInIntegers) {
    struct Case {
        int n, steps_per_period;
        std::vector<bool> ends;
    };
    const Case cases[] = {
        {1, 6, {false, false, true, false, false, true}},
        {1, 7, {false, false, false, true, false, false, false, true}},
        {2, 8, {false, true, false, true}},
        {3, 8, {false, true, false, true}},
    };
    for (const Case& c : cases) {
        model::Held_Elapsed e;
        for (size_t i = 0; i < c.ends.size(); ++i)
            EXPECT_EQ(e.After_Step(c.n, c.steps_per_period), c.ends[i]) << c.n << "/" << c.steps_per_period << " " << i;
    }
}

// A program with a held drive of its own levels: the framework's roles
// start, enter and keep them, and its skip period runs the two halves.
class Held_Model final : public model::Model_Roles<Held_Model> {
public:
    explicit Held_Model(Shared_State& s) : Model_Roles(s, model::Torvik_Config()) {}
    static constexpr Drive_Kind DRIVE = Drive_Kind::Held;
    Held_Drive Held() const override { return {0.5, -2}; }
};

TEST(DriveRoles, StartBoundaryAndUnitsByKind) {
    Shared_State s1, s2;
    model::Torvik_Model t(s1);
    Held_Model h(s2);
    t.Init_Defaults();
    h.Init_Defaults();
    EXPECT_EQ(t.Drive(), Drive_Kind::Continuous);
    EXPECT_EQ(h.Drive(), Drive_Kind::Held);
    EXPECT_EQ(s2.Drive_Factor, 0.5);  // the settings start the drive
    for (auto* m : {static_cast<model::Model_Module*>(&t), static_cast<model::Model_Module*>(&h)}) {
        m->S.Drive_Phase = 3;
        m->S.Drive_Factor = 0.25;
        m->Drive_Boundary();
        m->Enter_Drive_Unit(3, 4);
    }
    // A continuous drive keeps what its steps left; a held one takes levels.
    EXPECT_EQ(s1.Drive_Factor, 0.25);
    EXPECT_EQ(s2.Drive_Factor, -2);
    EXPECT_EQ(h.Drive_Display(), s2.Drive_Ampl * -2);
    t.Start_Drive();
    h.Start_Drive();
    EXPECT_EQ(s1.Drive_Phase, 0);
    EXPECT_EQ(s1.Drive_Factor, 0);
    EXPECT_EQ(s2.Drive_Phase, 0);
    EXPECT_EQ(s2.Drive_Factor, 0.5);

    // One skip period: 150 steps at each level, the phase advancing.
    const double x0 = s2.Angle, v0 = s2.Velocity;
    h.Step_Period();
    double x = x0, v = v0, p = 0;
    const auto accel = h.Skip_Accel();
    for (const double level : {0.5, -2.0})
        for (int i = 0; i < 150; ++i)
            model::RK4_Step(
                x, v, p, h.Skip_Coeffs(), [&](double a, double b) { return accel(a, b, level); }, [](double) {});
    model::Wrap_Turns(x, s2.Pi, s2.Two_Pi);
    EXPECT_EQ(s2.Angle, x);
    EXPECT_EQ(s2.Velocity, v);
    EXPECT_EQ(s2.Drive_Factor, -2);
}

}  // namespace
