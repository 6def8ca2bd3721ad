// pendulum: free oscillations and revolutions of a pendulum on a rigid rod,
// with or without viscous friction. There is no drive: the model is
// autonomous and its time unit is the period T0 of small oscillations.
//
// In the dimensionless time tau = 2 pi t / T0 (one small period is 2 pi of
// tau, the small-oscillation frequency is 1):
//   angle'' = -sin(angle) - Damping angle',
// with Damping = 1/Q under friction, else 0. The velocity is d(angle)/d(tau),
// in natural units. The energy measure of the program is
//   4E/Em = v^2 + 2 (1 - cos angle),
// which is 4 on the separatrix.
//
// Period_Count counts whole T0 without wrapping; there is no ring of
// period samples and no back history. Revolution_Count counts turns in both
// directions together.
#pragma once

#include "model_roles.hpp"

namespace model {

const Program_Config& Pendulum_Config();

// 4E/Em of the free pendulum at angle x with velocity v.
inline double Pendulum_Energy(double x, double v) { return v * v + 2 * (1 - std::cos(x)); }

// The angle into [-pi, pi] (exactly pi and -pi stay), each turn through
// either edge one revolution in the one counter of both directions, none
// that rounding alone makes at an edge (Counted_Turns, with `held` the
// motion's Edge_Turns); true when a revolution was counted. Every loop of
// the program that moves the pendulum counts its turns so.
inline bool Wrap_Counting_Turns(double& x, double pi, LongLong& revolutions, LongLong& held) {
    const Wrap_Frame frame{0, pi};
    const double turns = Wrap(x, frame, Wrap_Edge::Open);
    const double counted = Counted_Turns(turns, x, frame, held);
    if (counted == 0) return false;
    Count_Turns(std::fabs(counted), revolutions, revolutions);
    return true;
}

class Pendulum_Model final : public Model_Roles<Pendulum_Model> {
public:
    explicit Pendulum_Model(Shared_State& state, const Program_Config& config = Pendulum_Config())
        : Model_Roles(state, config) {}

    static constexpr Drive_Kind DRIVE = Drive_Kind::None;

    void Init_Defaults() override;
    bool Apply_Settings() override;
    void Step_Period() override;
    void Push_Checkpoint() override;
    // Back to the restore point as Syst, Plots, Energy and Phase do it: the
    // angle, velocity and counters; Time_Periods takes the period count
    // before the count is restored (equal to it except after Syst's Reset
    // Timer). The views that also keep their own count of drawn periods
    // clear it themselves.
    void Restore_Checkpoint() override;
    // The tutorial's restore: the angle and the velocity (with their
    // swing and the turns held at an edge) only.
    void Restore_Motion();
    void Auto_Scale(const Integer& n) override;
    void Set_Colors() override;
    std::string About_Text() const override;
    void Show_About() override;
    void Quit_Program() override;
    // Damping only: the frequency of the small oscillations is the unit.
    void Set_Frequency(double freq, double inv_q, bool friction, bool squared_first = false) override;

    // The equation, for the view steps and for the skip: -sin x - v/Q.
    double Pendulum_Accel(const double& angle, const double& velocity) const {
        return -std::sin(angle) - velocity * S.Damping;
    }
    double Pendulum_Accel_Skip(const double& angle, const double& velocity) const {
        return -std::sin(angle) - velocity * S.Damping;
    }
    auto Skip_Accel() const {
        return [d = S.Damping](double x, double v, double /*drive*/) { return -std::sin(x) - v * d; };
    }
    Single Scale_Energy(double x, double v, double /*tau*/) const {
        return static_cast<Single>(Pendulum_Energy(x, v));
    }

    // One skip step of Angle and Velocity, then the time, the wrap into
    // -pi .. pi with its revolution, and a reversal of the velocity.
    void Step_RK4_Counted();
    // The extremes of the motion from the initial state: a scan of 2 T0, or
    // the limiting case near the separatrix (little friction) and at the
    // inverted position at rest.
    void Compute_Extremes();

private:
    struct Counted_Run;
    Counted_Run Begin_Counted() const;
    // n counted skip steps of the run.
    void Counted_Steps(Counted_Run& r, int n);
    void End_Counted(const Counted_Run& r);
};

// The motion back at its initial state with the half oscillations, the
// revolutions and the time at zero, and the restore point there; the period
// count is the caller's (new settings keep it, a view's restart clears it).
void Restart_Counts(Model_Module& model);

}  // namespace model
