// latvane's resonance sweep: the framework's window and loop with the moving
// pivot's frequency windows and presets, its scales, its theory and its data
// file of five columns.
//
// In natural time the small oscillations obey the linear oscillator driven by
// the pivot's inertia, a'' + (1/Q) a' + a = (b/l) W^2 sin(W t), whose forced
// amplitude peaks at B = (b/l) / (g sqrt(1 - g^2/4)), g = 1/Q. The large ones
// are limited by the cos(phi) of the drive and the sin(phi) of gravity: the
// expected peak is the root of a = B (1 - a^2/6), and every theoretical point
// is moved along the free pendulum's small-amplitude backbone 1 - a^2/16.
// The phase plane is in stored velocity and measured, like the recorded
// amplitudes, from the model's equilibrium.
#pragma once

#include <vector>

#include "latvane_model.hpp"
#include "sweep.hpp"
#include "sweep_window.hpp"

namespace latvane {

// The pivot amplitude that the window's activation puts in place of none.
constexpr double SWEEP_LIFTED_AMPL = 0.1;

// The peak B of the linear resonance for b/l and g = 1/Q. Below Q = 0.5
// there is no peak: the forced amplitude rises with the frequency towards
// b/l, which then stands for it.
double Sweep_Drive_Peak(double b_l, double g);
// The root of a = B (1 - a^2/6) in 0 .. sqrt 6: 0 for B = 0, sqrt 6 for an
// unbounded B.
double Sweep_Peak_Ampl(double B);
// The theoretical resonance and lag curves of the moving pivot: a dot at row
// 10 from the lower root, the lower branch over rows 15 .. peak + 1 and the
// upper one back down to row 20; rows without a real root are skipped.
std::vector<analysis::Theory_Point> Sweep_Theory(double b_l, double g, double px_per_rad);

class Latvane_Sweep_Rules : public analysis::Sweep_Rules {
public:
    analysis::Sweep_Texts Texts() const override {
        return {"Scanning across non-linear resonance", "Frequency:     Period:     Amplitude:", true};
    }
    double Load_Left() const override { return 0.7; }
    double Load_Right() const override { return 1.3; }
    double Uniform_Rate_Factor() const override { return 0.1; }
    int Redraw_Every_Default() const override { return 5; }
    int Redraw_Every_Max() const override { return 30; }
    int Redraw_Every_Large_Change() const override { return 5; }
    int Steps_Per_Period(bool subresonance) const override { return subresonance ? 400 : 800; }
    double Expected_Ampl(const Shared_State& S, bool subresonance) const override;
    int Axis_Cap() const override { return 0; }
    bool Stored_Velocity_Plane() const override { return true; }
    // The pre-run widens the phase plane only (by 1.2 in subresonance, with
    // no cap), never the amplitude axis.
    Scale_Widening Widening() const override { return {1.2f, false, false, false, false}; }
    bool Has_Backbone_Table() const override { return false; }
    std::vector<analysis::Theory_Point> Backbone_Polyline(int H, double px_per_rad, const std::vector<Single>& table,
                                                          bool subresonance) const override;
    std::vector<analysis::Theory_Point> Theory(const Shared_State& S, double px_per_rad,
                                               const std::vector<Single>& table) const override;
    void Activation_Limits(Shared_State& S) const override;
    std::string Amplitude_Caption() const override { return " Amplitude     of the axis:"; }
    std::string Amplitude_Label(const Shared_State& S) const override;
    bool Zero_Mark_Shown() const override { return false; }
    void Subresonance_Preset(Shared_State& S, bool on) const override;
    analysis::Resonance_Format Data_Format() const override { return {false}; }
    // The equilibrium follows the sweep's frequency: settings made for a fast
    // axis leave none near the resonance.
    void Frequency_Set(Shared_State& S) const override {
        S.Equil_Angle = model::Latvane_Equilibrium(S.Inv_Freq_Sq, S.Drive_Ampl, S.Angle0);
    }
};

// The window prepares and draws at its load; an activation keeps the curves
// and the scales and only limits the settings and resets the measurement.
class Latvane_Sweep : public views::Sweep_Window {
public:
    using Sweep_Window::Sweep_Window;

protected:
    void Load() override;
    void Activation_Restart() override {}
    void Activation_Prepare() override;
};

}  // namespace latvane
