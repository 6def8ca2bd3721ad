// spirel: a rotor on a spiral (torsion) spring whose far end is turned
// sinusoidally, with an out-of-balance weight (the debalance) that adds
// gravity to the spring's restoring torque.
//
// The independent variable is the drive phase tau (2 pi per drive period);
// the spring end stands at q = A sin tau and the rotor obeys
//   phi'' = -(1/W^2) (phi - q + G sin phi) - phi' / (Q W),
// with W the drive frequency in natural frequencies of the balanced rotor
// and G = K |K| from the debalance frequency K. For G < -1 the potential
//   U(phi, q) = (phi - q)^2 - 2 G cos phi
// has two wells at +-Equil_Angle and a hump at 0; otherwise one well at 0.
// The angle is never wrapped and no revolution is counted: the rotor may
// turn any number of times. Energies are measured from Energy_Ref, the
// bottom of the well with the spring end held at its extreme.
#pragma once

#include <algorithm>
#include <string>

#include "model_roles.hpp"

namespace model {

const Program_Config& Spirel_Config();

// The debalance frequency K that Settings admits, in natural frequencies:
// |K| up to this (a larger value typed is brought to it).
constexpr double MAX_DEBALANCE = 2;
// The debalance frequency the model takes: Phase's spin goes on past
// MAX_DEBALANCE up to this, and whatever it reaches can be applied and
// stored in an example. Gravity then stands 100 times the spring's torque,
// which the integrators still follow with their substeps.
constexpr double DEBALANCE_LIMIT = 10;
// The largest initial angle (degrees) and velocity (natural units): an
// example stores the angle as the rotor turned, never reduced. The spring is
// linear far out, so at its resonance the rotor swings up to the amplitude
// times Q: 180 degrees and Q = 1e6 give 1.8e8 degrees and 3.1e6 natural
// units in the steady state. Without friction the swing grows on (by 565
// degrees a period at 180 degrees), past these only after a million periods.
constexpr double MAX_INITIAL_ANGLE_DEG = 1e9;
constexpr double MAX_INITIAL_VELOCITY = 1e7;
// The Newton iterations of the equilibria stop after this many steps and
// keep the last iterate, and never divide by a vanishing derivative.
constexpr int EQUILIBRIUM_ITERATIONS = 10000;

// The root of x + G sin x = target by Newton's method from `start`, until two
// iterates agree within `tolerance` or the iterations run out.
double Equilibrium_Root(double g, double target, double start, double tolerance);

// The potential U(phi, q) = (phi - q)^2 - 2 G cos phi.
inline double Spirel_Potential(double phi, double q, double g) {
    const double d = phi - q;
    return d * d - 2 * g * std::cos(phi);
}

// The theoretical advice of the Settings dialog for the values being typed
// (texts in the user's notation): the stable equilibrium, the frequency of
// small oscillations about it and, for a double well, the superharmonic
// resonance, or for a single well, the principal and the third harmonic.
struct Spirel_Advice {
    bool Usable = false;   // every text a number, Q and the frequency positive
    Single Equil_Angle = 0;
    Single Equil_Freq = 0;
    Single Drive_Advice = 0;  // double well: half the frequency of small oscillations
    Single Principal = 0;     // radians
    Single Second = 0;        // double well: the second harmonic, radians
    Single Third = 0;         // single well: the third harmonic, radians
    Single Natural = 0;       // single well: the amplitude-corrected natural frequency
    std::string Text;
};
Spirel_Advice Spirel_Settings_Advice(const std::string& debalance, const std::string& ampl_deg,
                                     const std::string& q, const std::string& freq);

class Spirel_Model final : public Model_Roles<Spirel_Model> {
public:
    explicit Spirel_Model(Shared_State& state, const Program_Config& config = Spirel_Config())
        : Model_Roles(state, config) {}

    void Init_Defaults() override;
    bool Apply_Settings() override;
    void Step_Period() override;
    void Restore_Checkpoint() override;
    void Auto_Scale(const Integer& n) override;
    void Set_Colors() override;

    // Gravity stiffens the spring by up to |G| of its own strength. The
    // spring's own 32 steps a period keep a step within one radian of the
    // stiffest swing, far inside the step's stable range, up to |G| = 24: only
    // a stronger gravity asks for more substeps.
    Step_Bound Stiffness() const override {
        const double w2 = std::fabs(S.Inv_Freq_Sq);
        return {w2 * std::max(1.0, (1 + std::fabs(S.Gravity_Ratio)) / 25), std::fabs(S.Damping)};
    }

    // The spring's torque with gravity, at the current Drive_Factor.
    double Pendulum_Accel(const double& angle, const double& velocity) const {
        return -S.Inv_Freq_Sq * (angle - S.Drive_Ampl * S.Drive_Factor + S.Gravity_Ratio * std::sin(angle)) -
               S.Damping * velocity;
    }
    double Pendulum_Accel_Skip(const double& angle, const double& velocity) const {
        return Pendulum_Accel(angle, velocity);
    }
    auto Skip_Accel() const {
        return [w2 = S.Inv_Freq_Sq, a = S.Drive_Ampl, g = S.Gravity_Ratio, d = S.Damping](double x, double v,
                                                                                          double drive) {
            return -w2 * (x - a * drive + g * std::sin(x)) - d * v;
        };
    }

    // The motion never wraps; the graphs wrap by +-Wrap_Limit about 0.
    Wrap_Frame Frame(Frame_Use use) const override {
        if (use == Frame_Use::Motion) return {0, S.Pi, false};
        return {0, S.Wrap_Limit};
    }

    // U(phi, q) at the current gravity ratio.
    double Potential(const double& phi, const double& q) const { return Spirel_Potential(phi, q, S.Gravity_Ratio); }
    // The full energy W^2 v^2 + U(phi, q) - Energy_Ref.
    double Energy(double phi, double v, double q) const {
        const double wv = S.Drive_Freq * v;
        return wv * wv + Potential(phi, q) - S.Energy_Ref;
    }
    // Equil_Angle, Equil_Freq and Energy_Ref from G and the drive amplitude.
    void Find_Equilibrium();

protected:
    std::string About_Text() const override;
};

}  // namespace model
