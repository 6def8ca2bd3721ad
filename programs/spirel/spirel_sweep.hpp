// spirel's sweep: the resonance of the rotor on its spring with the
// debalance. The drive frequency W moves across a window about the
// frequency of small oscillations in the single well, sqrt(1 + G); the
// debalance makes the spring soften (G > 0) or harden (G < 0) with the
// swing, so the resonance leans along the backbone w^2 = 1 + G - G a^2/8
// and jumps where its two branches fold.
//
// The theory is the linear resonance of the well shifted at each amplitude
// by the backbone's change of frequency. The angle never wraps: the phase
// plane has no separatrix and counts no turns; it shows the stored
// velocity.
#pragma once

#include <optional>
#include <vector>

#include "sweep.hpp"
#include "sweep_window.hpp"

namespace spirel {

// The window's greatest drive amplitude and quality factor, the lowest
// debalance frequency (a single well, whose theory is drawn), and the
// amplitude an unset drive gets, in degrees.
constexpr double SWEEP_MAX_AMPL_DEG = 15;
constexpr double SWEEP_MAX_Q = 15;
constexpr double SWEEP_MIN_DEBALANCE = -0.8;
constexpr double SWEEP_UNSET_AMPL_DEG = 6;
// The theory and the backbone exist for a single well not too close to
// splitting.
constexpr double THEORY_MIN_GRAVITY = -0.9;

// The setting texts the window starts from: the title's case (W 0.6, 15
// degrees, K 1, at rest) when it opens from the title, then the limits
// (amplitude at most 15 and never 0, K at least -0.8, friction on, Q at most
// 15). The texts only; the model applies them.
void Sweep_Preset_Texts(Shared_State& S, bool from_title);
// The frequency window about the single well's frequency: its half width
// 0.4 + 0.1 G.
void Sweep_Window_About_Well(Shared_State& S);
// The expected peak amplitude in radians, 1.2 A Q / sqrt(S - q^2/4) (1 +
// 0.1 G), at most 4; without a peak (heavy friction) from the static
// deflection A / S instead.
double Spirel_Expected_Ampl(const Shared_State& S);

// The backbone square H(a) = 1 + G - G a^2 / 8 (S for 1 + G).
double Backbone_Square(double s, double g, double a);
// The frequency of the branch (upper or lower) whose amplitude is a, and its
// lag in units of pi; nothing where the branch has no real point.
struct Theory_Value {
    double Freq = 0;
    double Lag = 0;
};
std::optional<Theory_Value> Spirel_Branch(const Shared_State& S, double a, bool upper);
// The theory polyline on the amplitude picture (row) and the lag picture
// (lag): the start dot at the static deflection's row, the lower branch up to
// the peak row, the upper branch down to row 1; rows without a real point
// are left out. Empty when G <= -0.9.
std::vector<analysis::Theory_Point> Spirel_Theory(const Shared_State& S, double px_per_rad);
// The backbone from (w0, 0) through every row 1 .. H where it is real.
// Empty when G <= -0.9.
std::vector<analysis::Theory_Point> Spirel_Backbone(const Shared_State& S, int H, double px_per_rad);

class Spirel_Sweep_Rules : public analysis::Sweep_Rules {
public:
    analysis::Sweep_Texts Texts() const override;
    model::Wrap_Frame Phase_Frame(const model::Model_Module& m) const override {
        return m.Frame(model::Frame_Use::Motion);
    }
    analysis::Sweep_Recording Recording() const override;
    double Uniform_Rate_Factor() const override { return 0.005; }
    int Redraw_Every_Default() const override { return 30; }
    int Redraw_Every_Max() const override { return 50; }
    int Redraw_Every_Large_Change() const override { return 5; }
    int Steps_Per_Period(bool) const override { return 800; }
    double Expected_Ampl(const Shared_State& S, bool) const override { return Spirel_Expected_Ampl(S); }
    int Axis_Cap() const override { return 0; }
    bool Stored_Velocity_Plane() const override { return true; }
    analysis::Sweep_Scales Prepare_Scales(analysis::Sweep_Engine& e) const override;
    // The backbone depends on the debalance: the window draws it.
    bool Has_Backbone_Table() const override { return false; }
    std::vector<analysis::Theory_Point> Backbone_Polyline(int, double, const std::vector<Single>&,
                                                          bool) const override {
        return {};
    }
    std::vector<analysis::Theory_Point> Theory(const Shared_State& S, double px_per_rad,
                                               const std::vector<Single>&) const override {
        return Spirel_Theory(S, px_per_rad);
    }
    // The limits are set with the presets, before the settings apply.
    void Activation_Limits(Shared_State&) const override {}
    std::string Amplitude_Caption() const override { return " Drive ampl.:"; }
    analysis::Resonance_Format Data_Format() const override { return {false}; }
};

class Spirel_Sweep : public views::Sweep_Window {
public:
    using Sweep_Window::Sweep_Window;

    plat::Label* Label_Debalance = nullptr;
    plat::Label* Label_Nonlinear = nullptr;
    QAction* Mnu_Context_Curve = nullptr;  // the pop-up's "Theor. curves"

protected:
    void Arrange() override;
    void Activation_Preset() override;
    void Activate_Steps() override;
    void Draw_Backbone() override;
    void Draw_Separatrix() override {}
};

}  // namespace spirel
