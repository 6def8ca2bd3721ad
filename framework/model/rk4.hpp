// The one Runge-Kutta step of the package.
//
// Classical fourth-order Runge-Kutta for x' = v, v' = f(x, v), with the
// x-increments folded in (the Nystrom form):
//   k1 = f(x, v)
//   k2 = f(x + v h/2,                v + k1 h/2)
//   k3 = f(x + v h/2 + k1 h^2/4,     v + k2 h/2)
//   k4 = f(x + v h   + k2 h^2/2,     v + k3 h)
//   x += (v + (k1 + k2 + k3) h/6) h
//   v += (k1 + 2 k2 + 2 k3 + k4) h/6
// The drive phase advances by h/2 before k2 and before k4; after each advance
// the program's drive rule refreshes the drive factor that f reads. The
// integrators of the views, the skip, the analysis windows and printing differ
// only in the step they pass and in what they count around this step.
//
// The number type T is double, or float where a motion is computed in single
// precision (the backbone of the resonance curves, the period tables, the
// title pendulums); every operation then rounds to T as it goes.
#pragma once

#include <concepts>

namespace model {

template <std::floating_point T>
struct RK4_Coeffs_Of {
    T h;      // step
    T half;   // h/2
    T sq4;    // h^2/4
    T sq2;    // h^2/2
    T sixth;  // h/6
};
using RK4_Coeffs = RK4_Coeffs_Of<double>;

template <std::floating_point T>
constexpr RK4_Coeffs_Of<T> Make_Coeffs(T h) {
    return {h, h / 2, (h / 2) * (h / 2), h * (h / 2), h / 6};
}

// f(x, v) returns the acceleration at the current drive factor; drive(phase)
// refreshes that factor for the advanced phase.
template <std::floating_point T, class Accel, class Drive>
inline void RK4_Step(T& x, T& v, T& phase, const RK4_Coeffs_Of<T>& c, Accel&& f, Drive&& drive) {
    const T k1 = f(x, v);
    phase += c.half;
    drive(phase);
    const T xh = x + v * c.half;
    const T k2 = f(xh, v + k1 * c.half);
    const T k3 = f(xh + k1 * c.sq4, v + k2 * c.half);
    phase += c.half;
    drive(phase);
    const T k4 = f(x + v * c.h + k2 * c.sq2, v + k3 * c.h);
    x += (v + (k1 + k2 + k3) * c.sixth) * c.h;
    v += (k1 + 2 * k2 + 2 * k3 + k4) * c.sixth;
}

// How the weighted sum s = r1 + 2 r2 + 2 r3 + r4 of a first-order step
// becomes the increment: s (h/6), or (s h)/6. The two round differently in
// the last bits; each motion keeps the one its recorded results were
// computed with.
enum class RK4_Increment { Sum_Times_Sixth, Sum_Times_Step_Over_6 };

// Classical fourth-order Runge-Kutta for a first-order pair x' = r(x, y),
// y' = g(x, y) (a model whose state is an angle and an angular momentum, with
// no acceleration to fold in; or x' = v, v' = a(x, v) stepped in that form):
// rates(x, y) returns {r, g}. The drive is refreshed at the same two half
// steps as in RK4_Step.
template <RK4_Increment Form = RK4_Increment::Sum_Times_Sixth, std::floating_point T, class Rates, class Drive>
inline void RK4_Step_First_Order(T& x, T& y, T& phase, const RK4_Coeffs_Of<T>& c, Rates&& rates, Drive&& drive) {
    const auto [r1, g1] = rates(x, y);
    phase += c.half;
    drive(phase);
    const auto [r2, g2] = rates(x + r1 * c.half, y + g1 * c.half);
    const auto [r3, g3] = rates(x + r2 * c.half, y + g2 * c.half);
    phase += c.half;
    drive(phase);
    const auto [r4, g4] = rates(x + r3 * c.h, y + g3 * c.h);
    if constexpr (Form == RK4_Increment::Sum_Times_Sixth) {
        x += (r1 + 2 * r2 + 2 * r3 + r4) * c.sixth;
        y += (g1 + 2 * g2 + 2 * g3 + g4) * c.sixth;
    } else {
        x += (r1 + 2 * r2 + 2 * r3 + r4) * c.h / 6;
        y += (g1 + 2 * g2 + 2 * g3 + g4) * c.h / 6;
    }
}

}  // namespace model

namespace model {

// The step h as n equal substeps (n from Model_Module::Substeps): the drive
// rule is refreshed at every half substep. One substep is exactly RK4_Step.
template <std::floating_point T, class Accel, class Drive>
inline void RK4_Substeps(T& x, T& v, T& phase, const RK4_Coeffs_Of<T>& c, int n, Accel&& f, Drive&& drive) {
    if (n <= 1) {
        RK4_Step(x, v, phase, c, f, drive);
        return;
    }
    const RK4_Coeffs_Of<T> sub = Make_Coeffs(c.h / n);
    for (int i = 0; i < n; ++i) RK4_Step(x, v, phase, sub, f, drive);
}

}  // namespace model
