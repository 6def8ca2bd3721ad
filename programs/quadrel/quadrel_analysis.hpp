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

#include "fft_window.hpp"
#include "harmonics.hpp"
#include "print_dialog.hpp"
#include "print_figures.hpp"
#include "harmonics_window.hpp"
#include "sweep.hpp"
#include "sweep_window.hpp"

namespace quadrel {

// ---- The held sign, counted -----------------------------------------------

// The sign of sample j (1..samples) of a drive period of the printed figures:
// the held drive's unit j.
constexpr double Sample_Sign(int32_t j, int32_t samples) { return model::Held_Drive{}.Unit(j, samples); }

// ---- Harmonics window ------------------------------------------------------

class Quadrel_Spectr : public views::Spectr_Window {
public:
    using Spectr_Window::Spectr_Window;

protected:
    void Tick() override;
    void Plot_Full() override;
    void Leave_Motion() override;
    void Layout() override;
    void Start_Drive() override;
    analysis::Spectr_Drive_Rule Drive_Rule(int steps_per_period) override;

private:
    analysis::Spectr_Held_Drive drive_;
};

// ---- FFT window --------------------------------------------------------------

class Quadrel_FFT : public views::FFT_Window {
public:
    using FFT_Window::FFT_Window;

protected:
    analysis::FFT_Layout Initial_Layout() const override;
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
    // The left end steps down to 0.1 and no further: half a step of margin,
    // since a sum of single-precision tenths may lie just above 0.1 and one
    // more step would reach a frequency of 0.
    double Left_Floor() const override { return 0.15; }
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
};

class Quadrel_Sweep : public views::Sweep_Window {
public:
    using Sweep_Window::Sweep_Window;

protected:
    void Load() override;
    void Activation_Preset() override;
    // The motion goes on from the restore point.
    void Activation_Restart() override {}
    void Draw_Separatrix() override;
};

// ---- Printing --------------------------------------------------------------------

class Quadrel_Print_Figures : public views::Print_Figures {
public:
    using Print_Figures::Print_Figures;

protected:
    void Step_Sample(int32_t j) override;
    void Start_Drive() override { S.Drive_Factor = 1; }
    int Mark_Radius() const override { return 7; }
    bool Poincare_Sample(int32_t j) const override { return j == F.S / 2 || j == F.S; }
};

class Quadrel_Print_Set : public views::Print_Set {
public:
    using Print_Set::Print_Set;

protected:
    // Even samples per period; the phase diagram one sample per pixel.
    analysis::Sampling_Rules Sampling() const override { return {1, true}; }
    bool Custom_Scales_Print() const override { return false; }
    std::unique_ptr<views::Print_Figures> Make_Figures(plat::Surface& page) override;
};

}  // namespace quadrel
