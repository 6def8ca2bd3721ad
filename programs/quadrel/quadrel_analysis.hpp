// quadrel's analysis windows and printing: the harmonics window, the FFT
// window, the resonance sweep and the print window with its figures. Each is
// a small version of the framework's window that changes only how the held
// square wave is started and switched, and, in the sweep, the theory that
// uses the effective amplitude 4A/pi of the wave's fundamental.
//
// Every switch of the sign falls on a whole step, sample or half-step counted
// in integers: an accumulated floating-point phase compared with pi can move
// a switch by one step.
//
// Later programs with a held drive take some of these as they are (the
// sweep's rules with its phase plane in stored velocity, its separatrix, the
// print window): they call the running program's model roles only.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "harmonics.hpp"
#include "harmonics_window.hpp"
#include "sweep.hpp"
#include "sweep_window.hpp"

namespace quadrel {

// ---- Harmonics window ------------------------------------------------------

// The harmonics window whose pass is one drive period: the held drive's
// traces start again from the sampled state at every fill, so they repeat
// exactly.
class Quadrel_Spectr : public views::Spectr_Window {
public:
    using Spectr_Window::Spectr_Window;

protected:
    void Tick() override;
    void Plot_Full() override;
};

// ---- Resonance sweep -----------------------------------------------------------

// The theory for the square wave of height A: the linear resonance of its
// fundamental B = 4A/pi, each frequency bent by the small-amplitude backbone
// w - a^2/16. The peak row is not limited; rows above pi (never inside the
// picture, whose axis ends at 180 degrees at most) are not computed.
std::vector<analysis::Theory_Point> Quadrel_Theory(double A, double g, double px_per_rad);

// The separatrix of the free pendulum on the sweep's phase plane in stored
// velocity: the offsets 2 cos(x/2) scale / W (pixels) at the columns -hw ..
// hw + 1, x running from -max_angle by max_angle/hw. Nothing when the first
// offset lies beyond the plane's velocity range max_velocity x scale.
struct Separatrix_Dot {
    int Column = 0;
    double Offset = 0;  // the dots stand at +-Offset
};
std::vector<Separatrix_Dot> Sweep_Separatrix(double max_angle, double vel_scale, double drive_freq,
                                             double max_velocity, int half_w);

class Quadrel_Sweep_Rules : public analysis::Sweep_Rules {
public:
    double Load_Left() const override { return 0.1; }
    double Expected_Ampl(const Shared_State& S, bool subresonance) const override;
    double Phase_Velocity(const Shared_State& /*S*/, double velocity) const override { return velocity; }
    double Natural_Velocity(const Shared_State& S, double plane_velocity) const override {
        return plane_velocity * S.Drive_Freq;
    }
    void Initial_Velocity_Scale(const analysis::Sweep_Engine& e, analysis::Sweep_Scales& sc) const override;
    bool Has_Backbone_Table() const override { return false; }
    std::vector<analysis::Theory_Point> Backbone_Polyline(int H, double px_per_rad, const std::vector<Single>& table,
                                                          bool subresonance) const override;
    std::vector<analysis::Theory_Point> Theory(const Shared_State& S, double px_per_rad,
                                               const std::vector<Single>& table) const override;
    void Activation_Limits(Shared_State& S) const override;
    analysis::Resonance_Format Data_Format() const override { return {false}; }
    analysis::Sweep_Texts Texts() const override {
        return {"Scanning across non-linear resonance", "Frequency:     Period:     Amplitude:", true};
    }
};

class Quadrel_Sweep : public views::Sweep_Window {
public:
    using Sweep_Window::Sweep_Window;

protected:
    void Activation_Preset() override;
    // The motion goes on from the restore point.
    void Activation_Restart() override {}
    void Draw_Separatrix() override;
};

}  // namespace quadrel
