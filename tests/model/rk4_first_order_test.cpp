// The first-order Runge-Kutta step beside the Nystrom one.
#include <gtest/gtest.h>

#include <cmath>
#include <utility>
#include <vector>

#include "rk4.hpp"

namespace {

using model::Make_Coeffs;

// x' = y, y' = -x: one fourth-order step turns (x, y) by the Taylor
// polynomials of cos h and sin h to fourth order.
TEST(RK4FirstOrder, RotationAgainstItsClosedForm) {
    for (const double h : {0.5, 0.1, 1e-3}) {
        const double c = 1 - h * h / 2 + h * h * h * h / 24, s = h - h * h * h / 6;
        for (const auto& [x0, y0] : {std::pair{1.0, 0.0}, std::pair{0.3, -2.0}}) {
            double x = x0, y = y0, p = 0;
            model::RK4_Step_First_Order(
                x, y, p, Make_Coeffs(h), [](double a, double b) { return std::pair{b, -a}; }, [](double) {});
            EXPECT_NEAR(x, c * x0 + s * y0, 1e-15) << h;
            EXPECT_NEAR(y, -s * x0 + c * y0, 1e-15) << h;
            EXPECT_DOUBLE_EQ(p, h);
        }
    }
}

// With r = y it is the Nystrom step of the same equation, up to rounding,
// over a driven, damped run; the drive is refreshed at h/2 and h, in order.
TEST(RK4FirstOrder, AgreesWithTheNystromStepAndRefreshesTheDriveInOrder) {
    const model::RK4_Coeffs c = Make_Coeffs(2 * 3.141592653589793 / 300);
    double drive1 = 0, drive2 = 0;
    const auto accel = [](double x, double v, double drive) { return -1.5 * (std::sin(x) - 0.3 * drive) - 0.1 * v; };
    double x1 = 2, v1 = 0.5, p1 = 0, x2 = 2, v2 = 0.5, p2 = 0;
    std::vector<double> phases;
    for (int i = 0; i < 600; ++i) {
        model::RK4_Step(
            x1, v1, p1, c, [&](double x, double v) { return accel(x, v, drive1); },
            [&](double p) { drive1 = std::sin(p); });
        model::RK4_Step_First_Order(
            x2, v2, p2, c, [&](double x, double v) { return std::pair{v, accel(x, v, drive2)}; },
            [&](double p) {
                drive2 = std::sin(p);
                if (phases.size() < 4) phases.push_back(p);
            });
    }
    EXPECT_NEAR(x1, x2, 1e-13);
    EXPECT_NEAR(v1, v2, 1e-13);
    EXPECT_EQ(p1, p2);
    ASSERT_EQ(phases.size(), 4u);
    EXPECT_EQ(phases[0], c.half);
    EXPECT_EQ(phases[1], c.half + c.half);
    EXPECT_GT(phases[2], phases[1]);
    EXPECT_GT(phases[3], phases[2]);
}

}  // namespace
