// quadrel's analysis windows: the harmonics window, the resonance sweep and
// the print window's texts.
// The harmonics window starts every pass of its traces from the sampled state;
// the sweep brings the theory that uses the effective amplitude 4A/pi of the
// square wave's fundamental, the free pendulum's small-amplitude backbone,
// its activation limits and the title's preset, on the framework's phase
// plane in stored velocity. The FFT and the print window are the framework's,
// with quadrel's numbers in its Program_Config; the print window names the
// square-wave torque in its header and data file.
//
// Every switch of the sign falls on a whole step, sample or half-step counted
// in integers: an accumulated floating-point phase compared with pi can move
// a switch by one step.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "harmonics.hpp"
#include "harmonics_window.hpp"
#include "print_dialog.hpp"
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

class Quadrel_Sweep_Rules : public analysis::Sweep_Rules {
public:
    double Load_Left() const override { return 0.1; }
    double Expected_Ampl(const Shared_State& S, bool subresonance) const override;
    bool Stored_Velocity_Plane() const override { return true; }
    bool Has_Backbone_Table() const override { return false; }
    std::vector<analysis::Theory_Point> Backbone_Polyline(int H, double px_per_rad, const std::vector<Single>& table,
                                                          bool subresonance) const override;
    std::vector<analysis::Theory_Point> Theory(const Shared_State& S, double px_per_rad,
                                               const std::vector<Single>& table) const override;
    void Activation_Limits(Shared_State& S) const override;
    std::string Activation_Text(const std::string& number) const override { return number + " "; }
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
};

// ---- Printing ------------------------------------------------------------------

// The framework's print window, whose page header and data-file trailer name
// the square-wave torque.
class Quadrel_Print_Set : public views::Print_Set {
public:
    using Print_Set::Print_Set;

protected:
    std::string Default_Header() const override { return "Pendulum Driven by a Square-Wave Torque"; }
    analysis::Motion_Request Make_Motion_Request() const override;
};

}  // namespace quadrel
