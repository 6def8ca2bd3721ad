// dravik: a pendulum on a rigid rod whose pivot is driven vertically and
// sinusoidally: parametric excitation and the dynamic stabilisation of the
// inverted position.
//
// Units and variables are those of torvik (drive phase tau, 2 pi per drive
// period; natural frequency 1; angle from the downward vertical; stored
// velocity d(phi)/d(tau)). The pivot's height is -A cos tau in lengths of the
// pendulum, A = Drive_Ampl = b/l (typed in percent, negated when the pivot
// starts at its highest point, Axis_Up), so the drive factor is cos tau,
// 1 at every start. The equation of motion is
//   phi'' = -(1/W^2 + A cos tau) sin phi - (1/(Q W)) phi'
// and without gravity W is taken as 1 with 1/W^2 = 0 and damping 1/Q: the
// pendulum moves in the pivot's inertial field alone.
//
// The angle is counted in one frame everywhere, the skip included: about
// Angle_Zero (0, or pi with the inverted dial) by +-Wrap_Limit (pi, or 2 pi
// with the extended angle); a wrap takes off whole turns of 2 pi, each one
// revolution, however wide the frame.
#pragma once

#include "model_roles.hpp"

namespace model {

const Program_Config& Dravik_Config();

// The energies in the laboratory frame, twice in units of weight times
// length, of the pendulum at angle x with stored velocity v when the pivot
// stands at -A cos tau and moves up at A sin tau (per radian of phase):
//   K = W^2 [(v cos x)^2 + (v sin x + A sin tau)^2],
//   U = 2 (1 + |A| - cos x - A cos tau)  (0 at the lowest point the bob can reach).
struct Vertical_Energies {
    double Kinetic = 0, Potential = 0;
};
Vertical_Energies Vertical_Pivot_Energies(double x, double v, double drive_freq, double ampl, double tau);

class Dravik_Model final : public Model_Roles<Dravik_Model> {
public:
    explicit Dravik_Model(Shared_State& state, const Program_Config& config = Dravik_Config())
        : Model_Roles(state, config) {}

    static constexpr Drive_Kind DRIVE = Drive_Kind::Continuous;
    double Drive_Factor_At(double phase) const override { return std::cos(phase); }

    void Init_Defaults() override;
    bool Apply_Settings() override;
    void Step_Period() override;
    void Restore_Checkpoint() override;
    // The largest energy of the pre-run is the scale itself, with no margin,
    // and the angle axes are labelled with the largest angle reached, in
    // whole degrees, also after the pendulum went over the top (up to 360
    // with the extended range).
    void Auto_Scale(const Integer& n) override;
    void Quit_Program() override;

    // The shaken pivot adds up to its amplitude to gravity's stiffness.
    Step_Bound Stiffness() const override {
        return {std::fabs(S.Inv_Freq_Sq) + std::fabs(S.Drive_Ampl), std::fabs(S.Damping)};
    }

    double Pendulum_Accel(const double& angle, const double& velocity) const {
        return -(S.Inv_Freq_Sq + S.Drive_Ampl * S.Drive_Factor) * std::sin(angle) - velocity * S.Damping;
    }
    double Pendulum_Accel_Skip(const double& angle, const double& velocity) const {
        return Pendulum_Accel(angle, velocity);
    }
    auto Skip_Accel() const {
        return [w2 = S.Inv_Freq_Sq, a = S.Drive_Ampl, d = S.Damping](double x, double v, double drive) {
            return -(w2 + a * drive) * std::sin(x) - v * d;
        };
    }

    static constexpr bool PHASE_ENERGY = true;
    Single Scale_Energy(double x, double v, double tau) const;

    // One frame for the motion and the graphs.
    Wrap_Frame Frame(Frame_Use /*use*/) const override { return Turning_Frame(S.Angle_Zero, S.Wrap_Limit); }
    // Options changed the frame (the extended range off, the other dial):
    // a start the new frame puts at the hanging position reads so.
    void Frame_Changed() override;

protected:
    std::string About_Text() const override;

private:
    // A start written whole turns off the hanging position (360 or -360
    // degrees, 720 in an example) that the motion's frame puts at the
    // hanging position itself is the start written 0, and reads so wherever
    // the start is shown (Settings and its slide, the panels), as one folded
    // to 0 by Settings does. The extended range keeps a turn either side: a
    // start it holds a turn away reads as written.
    void Write_Start_As_Placed();
};

}  // namespace model
