// lenvar: a pendulum whose length is modulated sinusoidally (a child on a
// swing): the bob slides along a rod that turns about a fixed axis.
//
// The independent variable is the drive phase tau (2 pi per modulation
// period T); the length in units of its mean is l = 1 + A cos tau with
// A = m Mod_Sign (m the depth). The state is the angle phi and the angular
// momentum L = l^2 d(phi)/d(tau), integrated as a first-order pair:
//   d(phi)/d(tau) = L / l^2,
//   dL/d(tau)     = -(T/T0)^2 l sin phi - D L / l^2,
// with Inv_Freq_Sq = (T/T0)^2 and D = (T/T0)/Q with friction (Drive_Freq =
// T0/T). Velocity = L / l^2 is kept beside it. There is no acceleration and
// no drive factor: the drive enters through the length. Without gravity
// (an example may switch it off) the modulation alone moves the bob.
//
// Every integrator steps the model through Step_Motion; a motion handed
// without its momentum (an analysis window's own copy) has it rebuilt from
// the velocity and the length at its phase, which is what the step left.
#pragma once

#include <vector>

#include "model_roles.hpp"

namespace model {

const Program_Config& Lenvar_Config();

// What the model takes, the same as Settings admits: the depth of the
// modulation in percent (the rod at its shortest keeps a fifth of its mean
// length) and the period of the modulation in natural periods.
constexpr double LENVAR_MAX_DEPTH_PERCENT = 80;
constexpr double LENVAR_MIN_PERIOD = 0.1, LENVAR_MAX_PERIOD = 10;
inline bool Depth_Usable(double percent) { return percent >= 0 && percent <= LENVAR_MAX_DEPTH_PERCENT; }
inline bool Period_Usable(double ratio) { return ratio >= LENVAR_MIN_PERIOD && ratio <= LENVAR_MAX_PERIOD; }

// Twice the energy per unit of m l0^2 W^2 of the modulated pendulum at angle
// x with velocity v and drive phase tau (the pre-run's energy):
//   (v l)^2 + (A sin tau)^2 + 2 (1 + A - l cos x) / W^2.
double Lenvar_Energy(double x, double v, double ampl, double inv_freq_sq, double tau);

class Lenvar_Model final : public Model_Roles<Lenvar_Model> {
public:
    explicit Lenvar_Model(Shared_State& state, const Program_Config& config = Lenvar_Config())
        : Model_Roles(state, config) {}

    static constexpr Drive_Kind DRIVE = Drive_Kind::None;

    void Init_Defaults() override;
    bool Apply_Settings() override;
    void Step_Motion(const Motion_Ref& m, const RK4_Coeffs& c, Half_Step_Clock* clock = nullptr) override;
    void Step_Period() override;
    void Restore_Checkpoint() override;
    void Auto_Scale(const Integer& n) override;
    void Quit_Program() override;

    // One frame about 0 by +-Wrap_Limit for the motion and the graphs, a wrap
    // taking off whole turns.
    Wrap_Frame Frame(Frame_Use /*use*/) const override { return Turning_Frame(0, S.Wrap_Limit); }

    // The rod at its shortest, 1 - |A|, sets the pace of the motion: there
    // its small swings have the squared frequency (T/T0)^2 / l and friction
    // damps the momentum at the rate D / l^2.
    Step_Bound Stiffness() const override {
        const double l = 1 - std::fabs(S.Drive_Ampl);
        return {std::fabs(S.Inv_Freq_Sq) / l, std::fabs(S.Damping) / (l * l)};
    }

    // The length at a drive phase.
    double Length_At(double phase) const { return 1 + S.Drive_Ampl * std::cos(phase); }

protected:
    std::string About_Text() const override;

private:
    // The live state's length, its square and momentum at a period boundary
    // (phase 0), from the velocity.
    void Boundary_State();
    void Step_Pair(double& x, double& L, double& p, double& len, double& len2, const RK4_Coeffs& c);
    // The rod's length after each half step of a skip period of steps c from
    // phase 0, as the step computes it; nothing (compute them) while the
    // tables are off or when the step is divided into substeps.
    const double* Period_Lengths(const RK4_Coeffs& c);
    struct Length_Table {
        double Half = 0, Ampl = 0;
        std::vector<double> Length;
    };
    Length_Table lengths_;
};

}  // namespace model
