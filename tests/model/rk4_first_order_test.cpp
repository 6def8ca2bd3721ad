// The first-order Runge-Kutta step beside the Nystrom one, and the rounding
// of each form.
#include <gtest/gtest.h>

#include <cmath>
#include <utility>
#include <vector>

#include "rk4.hpp"

namespace {

using model::Make_Coeffs;
using model::RK4_Increment;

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

// A driven, damped pendulum; the drive factor is sin of the drive phase.
template <class T>
T Accel(T x, T v, T drive) {
    return -std::sin(x) + T(0.4) * drive - T(0.07) * v;
}

// The steps written out operation by operation, in the order the motions
// computed with them round: the Nystrom step, and the classical step whose
// increment is s (h/6) or (s h)/6.
template <class T>
void Written_Nystrom(T& x, T& v, T& phase, T& drive, T h) {
    const T half = h / 2, sq4 = half * half, sq2 = h * half, sixth = h / 6;
    const T k1 = Accel(x, v, drive);
    phase += half;
    drive = std::sin(phase);
    const T k2 = Accel(x + v * half, v + k1 * half, drive);
    const T k3 = Accel(x + v * half + k1 * sq4, v + k2 * half, drive);
    phase += half;
    drive = std::sin(phase);
    const T k4 = Accel(x + v * h + k2 * sq2, v + k3 * h, drive);
    x += (v + (k1 + k2 + k3) * sixth) * h;
    v += (k1 + 2 * k2 + 2 * k3 + k4) * sixth;
}

template <class T, RK4_Increment Form>
void Written_Classical(T& x, T& v, T& phase, T& drive, T h) {
    const T half = h / 2;
    const T k1x = v, k1v = Accel(x, v, drive);
    phase += half;
    drive = std::sin(phase);
    const T k2x = v + k1v * half, k2v = Accel(x + k1x * half, v + k1v * half, drive);
    const T k3x = v + k2v * half, k3v = Accel(x + k2x * half, v + k2v * half, drive);
    phase += half;
    drive = std::sin(phase);
    const T k4x = v + k3v * h, k4v = Accel(x + k3x * h, v + k3v * h, drive);
    if constexpr (Form == RK4_Increment::Sum_Times_Sixth) {
        x += h / 6 * (k1x + 2 * k2x + 2 * k3x + k4x);
        v += h / 6 * (k1v + 2 * k2v + 2 * k3v + k4v);
    } else {
        x += (k1x + 2 * k2x + 2 * k3x + k4x) * h / 6;
        v += (k1v + 2 * k2v + 2 * k3v + k4v) * h / 6;
    }
}

template <class T, RK4_Increment Form>
void First_Order(T& x, T& v, T& phase, T& drive, T h) {
    model::RK4_Step_First_Order<Form>(
        x, v, phase, Make_Coeffs(h), [&](T xx, T vv) { return std::pair{vv, Accel(xx, vv, drive)}; },
        [&](T p) { drive = std::sin(p); });
}

template <class T>
void Nystrom(T& x, T& v, T& phase, T& drive, T h) {
    model::RK4_Step(
        x, v, phase, Make_Coeffs(h), [&](T xx, T vv) { return Accel(xx, vv, drive); },
        [&](T p) { drive = std::sin(p); });
}

// Every bit of every step, over swings, turns and the drive's phase: the
// backbone, the period table, the title pendulums and the harmonics windows'
// samples keep their values only if each form rounds exactly so.
template <class T, class Step>
void Same_Bits(const char* form, Step product, Step written) {
    for (const T x0 : {T(0.3), T(2.9)}) {
        T x[2] = {x0, x0}, v[2] = {T(1.5), T(1.5)}, phase[2] = {}, drive[2] = {};
        const T h = static_cast<T>(2 * 3.141592653589793 / 300);
        for (int i = 0; i < 3000; ++i) {
            product(x[0], v[0], phase[0], drive[0], h);
            written(x[1], v[1], phase[1], drive[1], h);
            if (x[0] != x[1] || v[0] != v[1] || phase[0] != phase[1] || drive[0] != drive[1]) {
                ADD_FAILURE() << form << " from " << x0 << ", step " << i << ": " << x[0] << " " << x[1];
                break;
            }
        }
    }
}

TEST(RK4Rounding, EachFormRoundsAsWrittenOut) {
    constexpr auto SIXTH = RK4_Increment::Sum_Times_Sixth, OVER_6 = RK4_Increment::Sum_Times_Step_Over_6;
    Same_Bits<float>("Nystrom, single", Nystrom<float>, Written_Nystrom<float>);
    Same_Bits<double>("Nystrom, double", Nystrom<double>, Written_Nystrom<double>);
    Same_Bits<float>("s (h/6), single", First_Order<float, SIXTH>, Written_Classical<float, SIXTH>);
    Same_Bits<double>("s (h/6), double", First_Order<double, SIXTH>, Written_Classical<double, SIXTH>);
    Same_Bits<double>("(s h)/6, double", First_Order<double, OVER_6>, Written_Classical<double, OVER_6>);
}

}  // namespace
