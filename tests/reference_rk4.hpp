// The textbook fourth-order Runge-Kutta step of x'' = accel(x, x', t),
// written apart from the product's integrators so that tests compare them
// with an independent integration.
#pragma once

template <class Accel>
void Reference_RK4_Step(double& x, double& v, double& t, double h, const Accel& accel) {
    const double k1x = v, k1v = accel(x, v, t);
    const double k2x = v + h / 2 * k1v, k2v = accel(x + h / 2 * k1x, v + h / 2 * k1v, t + h / 2);
    const double k3x = v + h / 2 * k2v, k3v = accel(x + h / 2 * k2x, v + h / 2 * k2v, t + h / 2);
    const double k4x = v + h * k3v, k4v = accel(x + h * k3x, v + h * k3v, t + h);
    x += h / 6 * (k1x + 2 * k2x + 2 * k3x + k4x);
    v += h / 6 * (k1v + 2 * k2v + 2 * k3v + k4v);
    t += h;
}

// The same step for a first-order pair: (x', y') = rates(x, y, t), a pair.
template <class Rates>
void Reference_RK4_Pair_Step(double& x, double& y, double& t, double h, const Rates& rates) {
    const auto [k1x, k1y] = rates(x, y, t);
    const auto [k2x, k2y] = rates(x + h / 2 * k1x, y + h / 2 * k1y, t + h / 2);
    const auto [k3x, k3y] = rates(x + h / 2 * k2x, y + h / 2 * k2y, t + h / 2);
    const auto [k4x, k4y] = rates(x + h * k3x, y + h * k3y, t + h);
    x += h / 6 * (k1x + 2 * k2x + 2 * k3x + k4x);
    y += h / 6 * (k1y + 2 * k2y + 2 * k3y + k4y);
    t += h;
}
