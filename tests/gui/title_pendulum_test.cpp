#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "recording_surface.hpp"
#include "reference_rk4.hpp"
#include "title_pendulum.hpp"
#include "torvik_model.hpp"
#include "test_guards.hpp"

namespace {

struct TitlePendulum : ::testing::Test {
    // The number conventions of a point locale, whatever the user's.
    test_guards::Separator_Guard separator_{'.'};
    TitlePendulum() {
        m.Init_Defaults();
        m.Set_Colors();
        title.Setup(pic);
        title.Restart();
    }
    Shared_State S;
    model::Torvik_Model m{S};
    plat::Recording_Surface pic{300, 270};  // half height 135: R = 100
    views::Title_Pendulum title{m};
};

TEST_F(TitlePendulum, Geometry) {
    EXPECT_EQ(title.R, 100);
    EXPECT_EQ(title.R1, 117);
    EXPECT_EQ(title.R2, 133);
    EXPECT_EQ(title.Arm, 30);
    EXPECT_EQ(title.Rail[0], -127);
    EXPECT_EQ(title.Rail[2], 108);
    EXPECT_EQ(title.L, 76);  // 100 / 1.2948 - 1
    EXPECT_EQ(title.B, 57);
    EXPECT_EQ(title.Bob, 12);
    EXPECT_EQ(title.O, 20);
}

TEST_F(TitlePendulum, FortyTicksMakeOneDrivePeriod) {
    EXPECT_DOUBLE_EQ(title.V, -0.201);
    for (int i = 0; i < 40; ++i) title.Title_Step();
    EXPECT_NEAR(S.Drive_Phase, 2 * M_PI, 1e-12);
    EXPECT_NEAR(S.Drive_Factor, 0, 1e-12);
    // The simulated motion is untouched.
    EXPECT_EQ(S.Angle, S.Angle0);
    // Restart returns to the start state.
    title.Restart();
    EXPECT_EQ(title.X, 0);
    EXPECT_EQ(S.Drive_Phase, 0);
}

// x'' = -0.75 sin x + 0.268 sin(tau) cos x - 0.01 x', integrated here by a
// plain fourth-order Runge-Kutta of 100 steps per tick.
struct Title_Reference {
    double x = 0, v = -0.201, tau = 0;
    static double Accel(double x, double v, double tau) {
        return -0.75 * std::sin(x) + 0.268 * std::sin(tau) * std::cos(x) - 0.01 * v;
    }
    void Tick() {
        constexpr int N = 100;
        const double h = 2 * M_PI / 40 / N;
        for (int i = 0; i < N; ++i) {
            Reference_RK4_Step(x, v, tau, h, Accel);
        }
    }
};

TEST_F(TitlePendulum, SwingFollowsItsEquationOverTwoDrivePeriods) {
    Title_Reference ref;
    double largest = 0;
    for (int tick = 1; tick <= 80; ++tick) {
        title.Title_Step();
        ref.Tick();
        // 40 steps per period: the step's own error stays near 1e-4.
        ASSERT_NEAR(title.X, ref.x, 2e-3) << tick;
        ASSERT_NEAR(title.V, ref.v, 2e-3) << tick;
        largest = std::max(largest, std::fabs(ref.x));
    }
    EXPECT_GT(largest, 0.2);  // a swing that tells the terms apart
    // The acceleration itself at a few hand-computed points.
    struct Case {
        double x, v, drive, accel;
    } cases[] = {
        {0, 0, 1, 0.268},
        {M_PI / 2, 0, 0, -0.75},
        {M_PI / 3, 0.5, -1, -0.75 * 0.8660254037844386 - 0.268 * 0.5 - 0.005},
        {-0.3, -2, 0.5, 0.75 * 0.29552020666133955 + 0.134 * 0.955336489125606 + 0.02},
    };
    for (const Case& c : cases) {
        S.Drive_Factor = c.drive;
        EXPECT_NEAR(title.Title_Accel(c.x, c.v), c.accel, 1e-12) << c.x;
    }
}

TEST_F(TitlePendulum, DialMarksTheInitialAngleAndFramesEraseBeforeDrawing) {
    S.Angle0 = 0;
    title.Title_Draw_Dial(pic);
    ASSERT_FALSE(pic.Ops.empty());
    EXPECT_EQ(pic.Ops.front().kind, plat::Drawn::Clear);
    // For Angle0 = 0 the initial-angle mark lies on the downward mark.
    bool found = false;
    for (const plat::Drawn& d : pic.Ops)
        if (d.color == S.Init_Mark_Color && d.kind == plat::Drawn::Line)
            found = std::fabs(d.x1) < 1e-9 && std::fabs(d.y1 + 100) < 1e-9 && std::fabs(d.y2 + 133) < 1e-9;
    EXPECT_TRUE(found);
    pic.Ops.clear();
    title.Title_Step();
    title.Title_Draw_Frame(pic);
    // Each moving part: first the old place in the background colour.
    EXPECT_EQ(pic.Ops[0].color, S.Picture_Back_Color);
    EXPECT_EQ(pic.Ops[2].color, S.Drive_Color);
}

}  // namespace
