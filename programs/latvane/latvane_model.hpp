// latvane: a planar pendulum whose pivot is moved horizontally and
// sinusoidally, x = b sin tau.
//
// Units and variables are those of torvik (drive phase tau, 2 pi per drive
// period; natural frequency 1; angle from the downward vertical; stored
// velocity d(phi)/d(tau)). With W the drive frequency in natural units and
// Drive_Ampl = b/l the pivot's amplitude as a fraction of the pendulum length
// (typed in percent), the equation of motion in the pivot's frame is
//   phi'' = -(1/W^2) sin phi + (b/l) sin tau cos phi - (1/(Q W)) phi'
// held as Inv_Freq_Sq, Drive_Factor = sin tau and Damping.
//
// At high drive frequency the pendulum oscillates about an off-vertical
// equilibrium, Equil_Angle = arccos h with h = 2 / (W^2 (b/l)^2) when h < 1
// (on the side of the initial angle), else 0. The graphs, the phase plane,
// the scales and the traces measure the angle from it (the graphs' frame has
// its zero there); the picture, the dial, the labels, the ring, the period
// detection and the skip keep the absolute angle, wrapped about 0.
#pragma once

#include "model_roles.hpp"

namespace model {

const Program_Config& Latvane_Config();

// The equilibrium angle of a pendulum under a fast horizontal pivot motion,
// from 1/W^2, b/l and the sign of the initial angle; 0 without a pivot
// motion or below the threshold.
double Latvane_Equilibrium(double inv_freq_sq, double ampl, double angle0);

// The energies in the laboratory frame, twice in units of weight times
// length, with the pivot's own velocity (b/l) cos tau besides the swing: with
// W the drive frequency and v the stored velocity,
//   K = W^2 [(v sin x)^2 + (v cos x + (b/l) cos tau)^2],  U = 2 (1 - cos x),
// sin and cos taken in single precision.
struct Lab_Energies {
    float Kinetic = 0, Potential = 0, Full = 0;
};
Lab_Energies Lab_Frame_Energies(double angle, double velocity, double drive_freq, double ampl, double tau);

// The largest pivot amplitude the settings admit, percent of the length.
constexpr double LATVANE_MAX_AMPL_PERCENT = 80;

class Latvane_Model final : public Model_Roles<Latvane_Model> {
public:
    explicit Latvane_Model(Shared_State& state, const Program_Config& config = Latvane_Config())
        : Model_Roles(state, config) {}

    static constexpr Drive_Kind DRIVE = Drive_Kind::Continuous;

    void Init_Defaults() override;
    bool Apply_Settings() override;

    // The shaken pivot adds up to its amplitude to gravity's stiffness.
    Step_Bound Stiffness() const override {
        return {std::fabs(S.Inv_Freq_Sq) + std::fabs(S.Drive_Ampl), std::fabs(S.Damping)};
    }

    double Pendulum_Accel(const double& angle, const double& velocity) const {
        return -S.Inv_Freq_Sq * std::sin(angle) + S.Drive_Ampl * S.Drive_Factor * std::cos(angle) -
               S.Damping * velocity;
    }
    double Pendulum_Accel_Skip(const double& angle, const double& velocity) const {
        return Pendulum_Accel(angle, velocity);
    }
    auto Skip_Accel() const {
        return [w2 = S.Inv_Freq_Sq, a = S.Drive_Ampl, d = S.Damping](double x, double v, double drive) {
            return -w2 * std::sin(x) + a * drive * std::cos(x) - d * v;
        };
    }

    // The laboratory-frame energy adds the pivot's own velocity (b/l) cos tau.
    static constexpr bool PHASE_ENERGY = true;
    Single Scale_Energy(double x, double v, double tau) const;

    // The graphs measure the angle from the equilibrium and keep it within a
    // half turn of it; only the Phase view and its FFT widen that to the
    // extended angle range.
    Wrap_Frame Frame(Frame_Use use) const override {
        if (use == Frame_Use::Motion) return {0, S.Pi};
        if (use == Frame_Use::Phase) return {S.Equil_Angle, S.Wrap_Limit};
        return {S.Equil_Angle, S.Pi};
    }

protected:
    std::string About_Text() const override;
};

}  // namespace model
