// quadrel: a planar pendulum with viscous friction under a square-wave torque.
//
// Units and variables are those of torvik (drive phase tau, 2 pi per drive
// period; natural frequency 1; angle from the downward vertical; stored
// velocity d(phi)/d(tau)). The equation of motion is
//   phi'' = -(1/W^2) (sin phi - A s) - (1/(Q W)) phi'
// where s = Drive_Factor is the sign of the square wave: +1 during the first
// half of every drive period, -1 during the second. The torque is constant
// within every integration step, and no integrator computes s from the phase:
// each counts its own steps, ticks, columns or rows of the current period and
// negates s at the half and at the end, so the switches fall on whole steps
// whatever the rounding of an accumulated phase.
//
// Every simulation starts on a period boundary with s = +1; the restore point
// does not hold s, so every place that starts or resumes a motion sets +1.
// The skip integrator makes 400 steps per period (two halves of 200).
#pragma once

#include "model_roles.hpp"

namespace model {

const Program_Config& Quadrel_Config();

class Quadrel_Model final : public Model_Roles<Quadrel_Model> {
public:
    explicit Quadrel_Model(Shared_State& state, const Program_Config& config = Quadrel_Config())
        : Model_Roles(state, config) {}

    void Set_Colors() override;
    void Quit_Program() override;

    // The square wave is the framework's held drive with levels +1 and -1:
    // the phase advances, the level stays through every step and substep,
    // and every start of a period starts the positive half.
    static constexpr Drive_Kind DRIVE = Drive_Kind::Held;

protected:
    std::string About_Text() const override;
};

}  // namespace model
