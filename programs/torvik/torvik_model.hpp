// torvik: a planar pendulum with viscous friction under a sinusoidal torque.
//
// Units: the independent variable is the drive phase tau (2 pi per drive
// period); the natural frequency of small oscillations is 1; angles are in
// radians from the downward vertical; the stored velocity is d(phi)/d(tau). With
//   W = Drive_Freq  (drive frequency / natural frequency),
//   A = Drive_Ampl  (the static deflection a constant torque of the drive's
//                    amplitude would give, radians),
//   Q               the quality factor,
// the equation of motion is
//   phi'' = -(1/W^2) (sin phi - A sin tau) - (1/(Q W)) phi'
// held as Inv_Freq_Sq = 1/W^2, Damping = 1/(Q W) (0 without friction) and the
// drive factor Drive_Factor = sin tau, refreshed at each half step. A velocity
// shown to the user is Velocity x W.
//
// The skip integrator makes 300 steps per period and wraps the angle into
// [-pi, pi) while counting revolutions (+pi wraps, -pi stays); the view
// integrator's step is chosen by each view. This class is the reference model:
// it takes every role of Model_Roles as it is (its name and its about text
// are its own); the other programs take the same roles and override what
// differs.
#pragma once

#include "model_roles.hpp"

namespace model {

const Program_Config& Torvik_Config();

class Torvik_Model final : public Model_Roles<Torvik_Model> {
public:
    explicit Torvik_Model(Shared_State& state, const Program_Config& config = Torvik_Config())
        : Model_Roles(state, config) {}

    static constexpr Drive_Kind DRIVE = Drive_Kind::Continuous;

    std::string About_Text() const override;
};

}  // namespace model
