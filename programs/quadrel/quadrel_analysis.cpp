#include "quadrel_analysis.hpp"

#include <algorithm>
#include <cmath>

#include "numbers.hpp"
#include "quadrel_program.hpp"

namespace quadrel {

namespace {
constexpr double PI = 3.14159265358979323846;
// The amplitude of the fundamental of a square wave of height A.
double Effective_Ampl(double A) { return 4 * A / PI; }
double deg(double rad) { return rad * 180 / PI; }
}  // namespace

// ---- Harmonics window ------------------------------------------------------

void Quadrel_Spectr::Tick() {
    Fine_Steps();
    Draw_Trace();
    const int n = Period();
    // A pass is one drive period, 210/n ticks: whole only when n divides 210.
    if (++pass_tick_ * n == analysis::SPECTR_TICKS_PER_PERIOD) {
        pass_tick_ = 0;
        ++pass_count_;
    }
    // 3 n passes fill the graphs; a period that does not divide 210 never
    // ends a pass, and the traces' reaching the right edge ends its plot.
    if (pass_count_ < 3 * n && trace_column_ < Graph_Width) return;
    Plot_Full();
    pass_count_ = 0;
}

void Quadrel_Spectr::Plot_Full() {
    // Every pass of the traces starts from the same state with +1, so the
    // traces repeat exactly.
    S.Angle = S.Spectr_Start_Angle;
    S.Velocity = S.Spectr_Start_Velocity;
    Start_Drive();
    pass_count_ = pass_tick_ = 0;
    prev_angle_y_ = num::nint(S.Angle * scales_.Angle_Scale);
    prev_velocity_y_ = num::nint(S.Velocity * scales_.Velocity_Scale);
    Spectr_Window::Plot_Full();
}

// ---- Resonance sweep -----------------------------------------------------------

std::vector<analysis::Theory_Point> Quadrel_Theory(double A, double g, double px_per_rad) {
    std::vector<analysis::Theory_Point> out;
    if (!(px_per_rad > 0)) return out;
    const double B = Effective_Ampl(A);
    // The peak of the linear resonance; for Q <= 0.5 it has no value, and
    // the rows up to pi are tried.
    const double d = 1 - g * g / 4;
    const double e = d > 0 && g > 0 ? B / (g * std::sqrt(d)) : PI;
    const int last = num::nint(PI * px_per_rad) + 2;
    const int top = std::isfinite(e) ? num::nint(std::min(e * px_per_rad, static_cast<double>(last))) : last;
    const int bottom = std::max(1, num::nint(std::min(B * px_per_rad, static_cast<double>(last) + 1)));
    const double m = 1 - g * g / 2;
    const auto point = [&](double w, int row) {
        const double a = row / px_per_rad;
        out.push_back({w - a * a / 16, row, analysis::Theory_Lag(w, g)});
    };
    if (bottom <= last) {
        const double a = bottom / px_per_rad;
        const double radicand = m * m - 1 + (B / a) * (B / a);
        if (radicand >= 0) {
            const double r2 = (m - std::sqrt(radicand)) * (1 - a * a / 8);
            point(r2 < 0 ? 0 : std::sqrt(r2), bottom);
        }
    }
    const int peak = std::min(top + 1, last);
    for (int row = bottom; row <= peak; ++row)
        if (auto w = analysis::Theory_Omega(B, g, row / px_per_rad, false)) point(*w, row);
    for (int row = peak; row >= 1; --row)
        if (auto w = analysis::Theory_Omega(B, g, row / px_per_rad, true)) point(*w, row);
    return out;
}

double Quadrel_Sweep_Rules::Expected_Ampl(const Shared_State& S, bool subresonance) const {
    double e;
    if (subresonance) {
        e = 2.8;
    } else {
        const double B = Effective_Ampl(S.Drive_Ampl), g = S.Inv_Q, d = 1 - g * g / 4;
        e = d > 0 && g > 0 ? B / (g * std::sqrt(d)) : B;
    }
    if (!std::isfinite(e)) e = PI;
    if (e > 1.6) e *= 1.2;
    e *= 1.2;
    return std::min(e, PI);
}

std::vector<analysis::Theory_Point> Quadrel_Sweep_Rules::Backbone_Polyline(int H, double px_per_rad,
                                                                          const std::vector<Single>& /*table*/,
                                                                          bool subresonance) const {
    // The small-amplitude backbone of the free pendulum.
    return analysis::Analytic_Backbone(H, px_per_rad, subresonance);
}

std::vector<analysis::Theory_Point> Quadrel_Sweep_Rules::Theory(const Shared_State& S, double px_per_rad,
                                                               const std::vector<Single>& /*table*/) const {
    return Quadrel_Theory(S.Drive_Ampl, S.Inv_Q, px_per_rad);
}

void Quadrel_Sweep_Rules::Activation_Limits(Shared_State& S) const {
    if (S.Drive_Ampl == 0) S.Drive_Ampl = 0.1;
    S.Ampl_Text = num::Format(deg(S.Drive_Ampl), "#0.0###") + " ";
    // A resonance sharper than Q 30 would take too long to settle at each
    // frequency.
    if (1 / S.Inv_Q > 30) {
        S.Q_Text = num::Format(30, "0.0#") + " ";
        S.Inv_Q = 1.0 / 30;
    }
}

void Quadrel_Sweep::Activation_Preset() {
    if (S.Form_Code == "Tl") {
        // Opened from the title: a moderate torque from rest below the
        // resonance, the texts keeping the decimals shown.
        S.Freq_Text = num::Format(0.55, "0.0") + " ";
        S.Ampl_Text = num::Format(deg(0.13963), "#0.0###") + " ";
        S.Angle0_Text = num::Format(0, "0.0") + " ";
        S.Velocity0_Text = num::Format(0, "0.0") + " ";
        M.Apply_Settings();
    }
    // Every activation shows the whole range of frequencies.
    S.Sweep_Left = 0.1f;
    S.Sweep_Right = 1.3f;
}

// ---- The program's windows -------------------------------------------------------

std::unique_ptr<views::Spectr_Window> Quadrel_Program::Make_Spectr(model::Model_Module& model,
                                                                   const views::Targets& targets) const {
    return std::make_unique<Quadrel_Spectr>(model, *this, targets);
}

std::unique_ptr<views::Sweep_Window> Quadrel_Program::Make_Sweep(model::Model_Module& model,
                                                                 const views::Targets& targets) const {
    return std::make_unique<Quadrel_Sweep>(model, *this, targets);
}

std::unique_ptr<analysis::Sweep_Rules> Quadrel_Program::Make_Sweep_Rules() const {
    return std::make_unique<Quadrel_Sweep_Rules>();
}

// ---- Printing ------------------------------------------------------------------

analysis::Motion_Request Quadrel_Print_Set::Make_Motion_Request() const {
    analysis::Motion_Request r = Print_Set::Make_Motion_Request();
    r.Title = "Forced oscillations and rotations of the pendulum under a square-wave torque";
    return r;
}

std::unique_ptr<views::Print_Set> Quadrel_Program::Make_Print_Set(model::Model_Module& model,
                                                                  const views::Targets& targets) const {
    return std::make_unique<Quadrel_Print_Set>(model, targets);
}

}  // namespace quadrel
