#include "latvane_sweep.hpp"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

#include "latvane_program.hpp"
#include "numbers.hpp"

namespace latvane {

namespace {
constexpr double PI = 3.14159265358979323846;
}  // namespace

// ---- Theory ------------------------------------------------------------------

double Sweep_Drive_Peak(double b_l, double g) {
    const double d = 1 - g * g / 4;
    if (!(d > 0)) return b_l;
    if (!(g > 0)) return std::numeric_limits<double>::infinity();
    return b_l / (g * std::sqrt(d));
}

double Sweep_Peak_Ampl(double B) {
    // sqrt(9/B^2 + 6) - 3/B, written so that neither a B of 0 nor a very
    // large one divides by zero or overflows.
    if (!(B > 0)) return 0;
    if (!std::isfinite(B)) return std::sqrt(6.0);
    if (B < 1) return 6 * B / (std::sqrt(9 + 6 * B * B) + 3);
    return 6 / (std::sqrt(9 / (B * B) + 6) + 3 / B);
}

std::vector<analysis::Theory_Point> Sweep_Theory(double b_l, double g, double px_per_rad) {
    std::vector<analysis::Theory_Point> out;
    // Without a pivot motion there is no forced oscillation to draw.
    if (!(px_per_rad > 0) || !(b_l > 0)) return out;
    const int peak = num::nint(Sweep_Peak_Ampl(Sweep_Drive_Peak(b_l, g)) * px_per_rad);
    const double e = 1 - g * g / 2;
    // The drive frequency at which the linear oscillator's amplitude is a,
    // its forcing reduced by the drive's cos(phi): below the peak the lower
    // root, above it the upper.
    const auto freq = [&](int row, bool upper) -> std::optional<double> {
        const double a = row / px_per_rad;
        const double F = b_l / a * (1 - a * a / 6);
        const double radicand = e * e - 1 + F * F;
        if (!(radicand >= 0)) return std::nullopt;
        const double d = upper ? e - std::sqrt(radicand) : e + std::sqrt(radicand);
        if (!(d > 0)) return std::nullopt;
        return std::sqrt(1 / d);
    };
    const auto point = [&](int row, double w) {
        const double a = row / px_per_rad;
        out.push_back({w - a * a / 16, row, analysis::Theory_Lag(w, g)});
    };
    if (auto w = freq(10, false)) point(10, *w);
    for (int row = 15; row <= peak + 1; ++row)
        if (auto w = freq(row, false)) point(row, *w);
    for (int row = peak + 1; row >= 20; --row)
        if (auto w = freq(row, true)) point(row, *w);
    return out;
}

// ---- Rules -------------------------------------------------------------------

double Latvane_Sweep_Rules::Expected_Ampl(const Shared_State& S, bool subresonance) const {
    if (subresonance) return 2.75;
    // The load prepares before the activation lifts a missing pivot motion:
    // the scales are those of the amplitude the activation will give.
    const double b_l = S.Drive_Ampl > 0 ? S.Drive_Ampl : SWEEP_LIFTED_AMPL;
    return 1.2 * Sweep_Peak_Ampl(Sweep_Drive_Peak(b_l, S.Inv_Q));
}

std::vector<analysis::Theory_Point> Latvane_Sweep_Rules::Backbone_Polyline(int H, double px_per_rad,
                                                                          const std::vector<Single>& /*table*/,
                                                                          bool subresonance) const {
    return analysis::Analytic_Backbone(H, px_per_rad, subresonance);
}

std::vector<analysis::Theory_Point> Latvane_Sweep_Rules::Theory(const Shared_State& S, double px_per_rad,
                                                               const std::vector<Single>& /*table*/) const {
    return Sweep_Theory(S.Drive_Ampl, S.Inv_Q, px_per_rad);
}

void Latvane_Sweep_Rules::Activation_Limits(Shared_State& S) const {
    if (S.Drive_Ampl == 0) {
        S.Drive_Ampl = SWEEP_LIFTED_AMPL;
        S.Ampl_Text = " " + num::Format(10, "#0.0###");
    }
    // A sharper resonance would take too long to settle at each frequency.
    if (1 / S.Inv_Q > 50) {
        S.Q_Text = " " + num::Format(50, "0.0#");
        S.Inv_Q = 0.02;
    }
}

std::string Latvane_Sweep_Rules::Amplitude_Label(const Shared_State& S) const {
    return " " + num::Format(100 * S.Drive_Ampl, "0") + "%";
}

void Latvane_Sweep_Rules::Subresonance_Preset(Shared_State& S, bool on) const {
    // Subresonance: a swing at a third of the drive frequency, started by a
    // push from the bottom; ordinary: from rest below the resonance.
    if (on) {
        S.Sweep_Left = 1.8f;
        S.Sweep_Right = 3;
        S.Drive_Freq = 2.6;
        S.Velocity0 = -2;
        S.Q_Text = " " + num::Format(20, "#0.0##");
        S.Ampl_Text = " " + num::Format(10, "#0.0##");
    } else {
        S.Sweep_Left = 0.7f;
        S.Sweep_Right = 1.1f;
        S.Drive_Freq = 0.8;
        S.Velocity0 = 0;
    }
    S.Angle0 = 0;
    S.Freq_Text = num::Format(S.Drive_Freq, "0.000");
}

// ---- Window ------------------------------------------------------------------

void Latvane_Sweep::Load() {
    Sweep_Window::Load();
    // The caption of the amplitude takes two lines.
    plat::Place(Label14, 120, 660, 1080, 520);
    plat::Place(Label_Amplitude, 1200, 780, 840, 260);
    Prepare();
    Set_Scales();
    if (Theory_On()) Draw_Theory();
    Reset_Measure();
}

void Latvane_Sweep::Activation_Prepare() {
    // The model runs at the frequency and Q that the window shows, with the
    // friction the sweep always applies, whatever another view left.
    engine_->Set_Freq(S.Drive_Freq);
    Reset_Measure();
}

}  // namespace latvane
