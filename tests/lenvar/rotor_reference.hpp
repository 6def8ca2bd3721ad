// The rotor whose rod has the length 1 + A cos tau at drive phase tau, in
// its angle and angular momentum L, integrated apart from the model's code.
#pragma once

#include <cmath>
#include <utility>

#include "reference_rk4.hpp"

namespace lenvar_tests {

// The rates of the angle and the angular momentum: L / l^2 and
// -(T/T0)^2 l sin x less the friction d L / l^2.
inline auto Rotor_Rates(double ampl, double w2, double damping) {
    return [=](double x, double L, double t) {
        const double l = 1 + ampl * std::cos(t);
        return std::pair{L / (l * l), -w2 * l * std::sin(x) - damping * L / (l * l)};
    };
}

// One classical Runge-Kutta step of the rotor.
inline void Rotor_Step(double& x, double& L, double& t, double h, double ampl, double w2, double damping) {
    Reference_RK4_Pair_Step(x, L, t, h, Rotor_Rates(ampl, w2, damping));
}

}  // namespace lenvar_tests
