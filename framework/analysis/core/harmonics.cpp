/*
 * Samples one steady period of the pendulum and takes its harmonics apart, for the harmonics
 * window. Spectr_Update first asks Spectr_Needs_Recompute, then copies the restore point into the
 * start state, integrates 1050 view steps with Spectr_Sample_Period, and has
 * Spectr_Compute_Fourier write the coefficients into Shared_State and record in Spectr_Data what
 * was analysed. Spectr_Init_Tables must fill the sine and cosine tables before any Fourier sum or
 * curve point reads them. The scales, label texts, curve points and partial sums then read only
 * the stored coefficients, and Clip_To_Rows keeps the unwrapped traces near their graph.
 */
#include "harmonics.hpp"

#include <algorithm>
#include <cmath>

#include "numbers.hpp"

namespace analysis {

namespace {
constexpr double PI = 3.14159265358979323846;

size_t ix(int i) { return static_cast<size_t>(i); }
// Keeps harmonic numbers within 1..HARMONICS, so labels and curves never read the unused row 0 or
// run past the tables.
int Clamp_Harmonic(int k) { return std::clamp(k, 1, HARMONICS); }
// Curves use every fifth sample instant: 210 points a period.
size_t Curve_Column(int j) { return ix(5 * std::clamp(j, 0, SPECTR_TICKS_PER_PERIOD)); }

// Coefficients of one harmonic of the chosen curve.
Single Cos_Coef(const Shared_State& S, Curve c, int k) {
    // Index 0 of the cosine coefficients holds the mean (Spectr_Compute_Fourier stores it there),
    // which is how Mean_Y reads it with k = 0.
    return c == Curve::Angle ? S.Angle_Cos_Coef[ix(k)] : S.Vel_Cos_Coef[ix(k)];
}
Single Sin_Coef(const Shared_State& S, Curve c, int k) {
    return c == Curve::Angle ? S.Angle_Sin_Coef[ix(k)] : S.Vel_Sin_Coef[ix(k)];
}

// Mean, cosine and sine coefficients of one sampled quantity, in single
// precision: the cosine sums run over all 1051 samples (the table's column 0
// is 1), the sine sums from sample 1, and all are scaled by 2/1050; the mean
// is the sum of the 1051 samples over 1050.
struct Coefficients {
    Single Mean = 0;
    std::array<Single, HARMONICS + 1> Cos{};
    std::array<Single, HARMONICS + 1> Sin{};
};
Coefficients Fourier_Sums(const std::array<Single, SPECTR_STEPS + 1>& x, const Spectr_Tables& t) {
    Coefficients c;
    Single sum = 0;
    for (int j = 0; j <= SPECTR_STEPS; ++j) sum += x[ix(j)];
    c.Mean = sum / static_cast<Single>(SPECTR_STEPS);
    for (int k = 1; k <= HARMONICS; ++k) {
        const auto& ct = t.Cos_Table[ix(k)];
        const auto& st = t.Sin_Table[ix(k)];
        Single a = 0, b = 0;
        for (int j = 0; j <= SPECTR_STEPS; ++j) a += x[ix(j)] * ct[ix(j)];
        // The sine sum may start at 1 because column 0 of every sine row is exactly 0.
        for (int j = 1; j <= SPECTR_STEPS; ++j) b += x[ix(j)] * st[ix(j)];
        c.Cos[ix(k)] = 2 * a / static_cast<Single>(SPECTR_STEPS);
        c.Sin[ix(k)] = 2 * b / static_cast<Single>(SPECTR_STEPS);
    }
    return c;
}

// The mean of a curve in pixels, measured from `zero`.
int Mean_Y(const Shared_State& S, Curve c, Single scale, double zero) {
    const Single mean = Cos_Coef(S, c, 0);
    // With zero 0 the product stays in single precision; otherwise the mean is taken from zero in
    // double before scaling and rounding.
    if (zero == 0) return num::nint(scale * mean);
    return num::nint(static_cast<double>(scale) * (static_cast<double>(mean) - zero));
}

// Half height over a maximum; a maximum that is not positive counts as 1.
Single Scale_Of(int half_height, Single max_value) {
    // The negated test also catches NaN. A maximum of 0 gives max 1, so the scale equals
    // half_height.
    if (!(max_value > 0)) max_value = 1;
    const Single s = static_cast<Single>(half_height) / max_value;
    // A tiny positive maximum can overflow the float quotient to infinity; the scale then falls
    // back to half_height.
    return std::isfinite(s) ? s : static_cast<Single>(half_height);
}
}  // namespace

void Spectr_Init_Tables(Spectr_Tables& t) {
    for (int k = 1; k <= HARMONICS; ++k) {
        // Column 0 is set exactly instead of computed, so phase 0 reads cos 1 and sin 0 without
        // rounding.
        t.Cos_Table[ix(k)][0] = 1;
        t.Sin_Table[ix(k)][0] = 0;
        for (int j = 1; j <= SPECTR_STEPS; ++j) {
            // Formed in double, then stored in single. Example: k = 1, j = 525 gives theta = pi,
            // so cos is -1.
            const double theta = 2 * PI * k * j / SPECTR_STEPS;
            t.Cos_Table[ix(k)][ix(j)] = static_cast<Single>(std::cos(theta));
            t.Sin_Table[ix(k)][ix(j)] = static_cast<Single>(std::sin(theta));
        }
    }
}

int Period_Used(const Shared_State& S) { return S.Steady_Period > 0 ? S.Steady_Period : 1; }

std::vector<double> Spectr_Separators(int n) {
    std::vector<double> xs;
    // A period of -1 (none known) puts every separator left of the graph.
    if (n < 0) return xs;
    // A period of 0 is treated as one drive period. Default case: n = 2 gives dx = 105 and five
    // separators at 105, 210, ..., 525; n = 1 gives 210 and 420.
    if (n == 0) n = 1;
    const auto every = [&xs](double dx, int count) {
        for (int i = 1; i <= count; ++i) xs.push_back(dx * i);
    };
    // For 6 the graph holds one repetition: 35 pixels per drive period, so every third one is 105
    // apart.
    if (n == 6) every(105, 5);
    else if (n == 12) every(52.5, 11);
    else every(static_cast<double>(SPECTR_TICKS_PER_PERIOD) / n, 3 * n - 1);
    return xs;
}

void Spectr_Preset(model::Model_Module& m) {
    Shared_State& S = m.S;
    // The settings are written as texts with a leading blank, then Apply_Settings and a two-period
    // Auto_Scale run in that order.
    S.Freq_Text = " " + num::Format(0.86, "0.0####");
    S.Ampl_Text = " " + num::Format(15, "#0.0");
    S.Q_Text = " " + num::Format(6.893, "0.0###");
    S.Angle0_Text = " " + num::Format(30, "#0.0");
    S.Velocity0_Text = " " + num::Format(0.19, "0.0##");
    S.Friction_On = TRUE_FLAG;
    m.Apply_Settings();
    m.Auto_Scale(2);
}

bool Spectr_Needs_Recompute(const Shared_State& S, const Spectr_Data& d) {
    // The restore point is compared with the first stored sample in single precision. A move of
    // 0.005 or less in both angle and velocity counts as unmoved.
    const Single da = std::fabs(static_cast<Single>(S.Saved_Angle) - d.Angle_Samples[0]);
    const Single dv = std::fabs(static_cast<Single>(S.Saved_Velocity) - d.Velocity_Samples[0]);
    if (da > 0.005f || dv > 0.005f) return true;
    return !d.Computed || d.Computed_Period != Period_Used(S) || d.Computed_Freq != S.Drive_Freq ||
           d.Computed_Ampl != S.Drive_Ampl || d.Computed_Damping != S.Damping ||
           d.Computed_No_Rev != S.Periodic_No_Rev;
}

void Spectr_Sample_Period(model::Model_Module& m, Spectr_Data& d, int n, const Spectr_Drive_Rule& drive) {
    Shared_State& S = m.S;
    // The step makes 1050 steps span n drive periods. Example: n = 2 gives 4 pi / 1050, about
    // 0.01197 per step.
    m.Set_Anim_Step(2 * PI * n / SPECTR_STEPS);
    S.Angle = S.Spectr_Start_Angle;
    S.Velocity = S.Spectr_Start_Velocity;
    m.Start_Drive();
    // Runs after Start_Drive, so a held drive's phase and level replace whatever Start_Drive set.
    if (drive.Start) drive.Start(S);
    d.Angle_Samples[0] = static_cast<Single>(S.Angle);
    d.Velocity_Samples[0] = static_cast<Single>(S.Velocity);
    // The integration carries on in double precision; only the samples are
    // single.
    for (int i = 1; i <= SPECTR_STEPS; ++i) {
        m.View_Step();
        if (drive.After_Step) drive.After_Step(S);
        d.Angle_Samples[ix(i)] = static_cast<Single>(S.Angle);
        d.Velocity_Samples[ix(i)] = static_cast<Single>(S.Velocity);
    }
}

void Spectr_Compute_Fourier(Shared_State& S, Spectr_Data& d, const Spectr_Tables& t, const Harmonics_Rules& rules) {
    // Harmonics of the angle mean nothing for a rotating motion: they are 0
    // then, never those of an earlier motion.
    if (!Angle_Harmonics_Shown(S, rules)) {
        // The angle arrays are cleared, so no values of an earlier, non-rotating motion stay on
        // the labels or bars.
        S.Angle_Cos_Coef.fill(0);
        S.Angle_Sin_Coef.fill(0);
        S.Angle_Harm_Ampl.fill(0);
        d.Angle_Ampl_Deg.fill(0);
    } else {
        const Coefficients c = Fourier_Sums(d.Angle_Samples, t);
        S.Angle_Cos_Coef[0] = c.Mean;
        for (int k = 1; k <= HARMONICS; ++k) {
            const Single a = c.Cos[ix(k)], b = c.Sin[ix(k)];
            S.Angle_Cos_Coef[ix(k)] = a;
            S.Angle_Sin_Coef[ix(k)] = b;
            S.Angle_Harm_Ampl[ix(k)] = std::sqrt(a * a + b * b);
            // Radians to degrees. Example: an amplitude of 0.004 rad is about 0.229 degree, below
            // 0.25, so it is stored as 0.
            const auto deg = static_cast<Single>(static_cast<double>(S.Angle_Harm_Ampl[ix(k)]) * 180 / PI);
            // Amplitudes too small to read on the labels show as 0.
            d.Angle_Ampl_Deg[ix(k)] = deg < 0.25f ? 0 : deg;
        }
    }
    const Coefficients v = Fourier_Sums(d.Velocity_Samples, t);
    // The velocity mean is 0 when the rules leave it out or when its size is below 0.0001.
    // Amplitudes below 0.001 are zeroed the same way below.
    S.Vel_Cos_Coef[0] = !rules.Mean_Velocity || std::fabs(v.Mean) < 0.0001f ? 0 : v.Mean;
    for (int k = 1; k <= HARMONICS; ++k) {
        const Single c = v.Cos[ix(k)], s = v.Sin[ix(k)];
        S.Vel_Cos_Coef[ix(k)] = c;
        S.Vel_Sin_Coef[ix(k)] = s;
        const Single ampl = std::sqrt(c * c + s * s);
        S.Vel_Harm_Ampl[ix(k)] = ampl < 0.001f ? 0 : ampl;
    }
    // Recording the analysed period, frequency, amplitude, damping and kind of motion makes
    // Spectr_Needs_Recompute return false until one of them or the restore point changes.
    S.Fourier_Done = TRUE_FLAG;
    d.Computed = true;
    d.Computed_Period = Period_Used(S);
    d.Computed_Freq = S.Drive_Freq;
    d.Computed_Ampl = S.Drive_Ampl;
    d.Computed_Damping = S.Damping;
    d.Computed_No_Rev = S.Periodic_No_Rev;
}

bool Spectr_Update(model::Model_Module& m, Spectr_Data& d, const Spectr_Tables& t, const Harmonics_Rules& rules) {
    Shared_State& S = m.S;
    if (!Spectr_Needs_Recompute(S, d)) return false;
    // The start state must be set before sampling, because Spectr_Sample_Period starts from it.
    // Here the sampling runs with the empty drive rule.
    S.Spectr_Start_Angle = S.Saved_Angle;
    S.Spectr_Start_Velocity = S.Saved_Velocity;
    Spectr_Sample_Period(m, d, Period_Used(S));
    Spectr_Compute_Fourier(S, d, t, rules);
    return true;
}

Spectr_Scales Spectr_Compute_Scales(const Shared_State& S, int angle_half_height, int velocity_half_height) {
    Spectr_Scales r{Scale_Of(angle_half_height, S.Auto_Max_Angle),
                    Scale_Of(velocity_half_height, S.Auto_Max_Velocity)};
    // A strong low harmonic larger than the pre-run's maximum must still fit
    // as a bar.
    for (int k = 1; k <= 3; ++k) {
        if (S.Angle_Harm_Ampl[ix(k)] > S.Auto_Max_Angle)
            r.Angle_Scale = Scale_Of(angle_half_height, S.Angle_Harm_Ampl[ix(k)]);
        if (S.Vel_Harm_Ampl[ix(k)] > S.Auto_Max_Velocity)
            r.Velocity_Scale = Scale_Of(velocity_half_height, S.Vel_Harm_Ampl[ix(k)]);
    }
    return r;
}

void Spectr_Set_Step(model::Model_Module& m, int n, int fine_steps, int divisor) {
    // 210 ticks of fine_steps steps cover n drive periods. Example: n = 1, 32 fine steps: 6720
    // steps per period, each 2 pi / 6720. A divisor of 3 makes each step a third as long.
    m.Set_Anim_Step(2 * PI * n / (SPECTR_TICKS_PER_PERIOD * std::max(1, fine_steps)) / std::max(1, divisor));
}

bool Spectr_Fine_Steps(model::Model_Module& m, model::Swing& swing, const Spectr_Drive_Rule& drive, int fine_steps) {
    for (int i = 0; i < fine_steps; ++i) {
        m.View_Step();
        if (drive.After_Step) drive.After_Step(m.S);
    }
    // The reversal test runs once, after the tick's last step, so a tick reports at most one
    // reversal.
    return model::Reverses(swing, m.S.Angle, m.S.Velocity);
}

std::string Spectr_Frame_Caption(const Shared_State& S, const Harmonics_Rules& rules) {
    return Angle_Harmonics_Shown(S, rules) ? "Amplitudes of harmonics (in degrees)"
                                           : "Amplitudes of the velocity harmonics";
}

std::string Spectr_Info_Label(const Shared_State& S, const Spectr_Data& d, int k, const Harmonics_Rules& rules) {
    k = Clamp_Harmonic(k);
    if (Angle_Harmonics_Shown(S, rules)) {
        const Single deg = d.Angle_Ampl_Deg[ix(k)];
        // Above 99 degrees one dash fewer and the wider pattern are used.
        if (deg > 99) return std::to_string(k) + " -- " + num::Format(deg, "##0.0");
        return std::to_string(k) + " --- " + num::Format(deg, "#0.0");
    }
    return std::to_string(k) + " -- " + num::Format(S.Vel_Harm_Ampl[ix(k)], "0.0##");
}

std::string Draw_Caption(int k) {
    switch (k) {
        case 1: return "&Draw 1-st";
        case 2: return "&Draw 2-nd";
        case 3: return "&Draw 3-rd";
        default: return "&Draw " + std::to_string(k) + "-th";
    }
}
std::string Add_Caption(int k) { return "&Add up to " + std::to_string(k); }
std::string Up_To_Caption(int k) { return "up to " + std::to_string(k); }
int Bar_Spacing(int chart_width) { return num::nint(chart_width / 7.0); }

std::string Harmonic_Ratios_Text(const Shared_State& S) {
    std::string text = "Amplitudes of Harmonics:  \n";
    const auto& a = S.Angle_Harm_Ampl;
    // The reference is the first harmonic, or the second when the first is
    // too small to divide by.
    int ref = 0;
    // The reference is 1 when A1 > 0.01, else 2 when A2 > 0.01. With neither, only the heading is
    // returned.
    if (a[1] > 0.01f) ref = 1;
    else if (a[2] > 0.01f) ref = 2;
    if (ref == 0) return text;
    const std::string base = "A" + std::to_string(ref);
    const auto ratio = [&](int k) {
        const Single r = a[ix(k)] / a[ix(ref)];
        return "A" + std::to_string(k) + "/" + base + " = " + num::Format(r, "0.000");
    };
    // With reference 2 the first line pairs A1/A2 with A3/A2, so A2 never shows as its own ratio.
    const int firsts[4] = {ref == 1 ? 2 : 1, 4, 6, 8};
    const int seconds[4] = {3, 5, 7, 9};
    for (int line = 0; line < 4; ++line) text += ratio(firsts[line]) + "    " + ratio(seconds[line]) + "\n";
    return text;
}

Single Harmonic_Y(const Shared_State& S, const Spectr_Tables& t, Curve c, Single scale, int k, int j) {
    k = Clamp_Harmonic(k);
    const size_t col = Curve_Column(j);
    return scale * (Cos_Coef(S, c, k) * t.Cos_Table[ix(k)][col] + Sin_Coef(S, c, k) * t.Sin_Table[ix(k)][col]);
}

int Sum_Start_Y(const Shared_State& S, Curve c, Single scale, int n_h, double zero) {
    n_h = std::clamp(n_h, 0, HARMONICS);
    int y = Mean_Y(S, c, scale, zero);
    // At phase 0 the cosine table reads 1 and the sine 0, so the start is the rounded mean plus
    // each rounded, scaled cosine coefficient.
    for (int i = 1; i <= n_h; ++i) y += num::nint(scale * Cos_Coef(S, c, i));
    return y;
}

int Sum_Y(const Shared_State& S, const Spectr_Tables& t, Curve c, Single scale, int n_h, int j, double zero) {
    n_h = std::clamp(n_h, 0, HARMONICS);
    const size_t col = Curve_Column(j);
    int y = Mean_Y(S, c, scale, zero);
    for (int i = 1; i <= n_h; ++i) {
        const Single term = scale * (Cos_Coef(S, c, i) * t.Cos_Table[ix(i)][col] +
                                     Sin_Coef(S, c, i) * t.Sin_Table[ix(i)][col]);
        // Rounding after each term can differ from rounding the total by up to one pixel per
        // harmonic.
        y = num::nint(static_cast<Single>(y) + term);
    }
    return y;
}

std::optional<Trace_Segment> Clip_To_Rows(const Trace_Segment& s, double lo, double hi) {
    // A band that is empty or reversed, or NaN bounds, yields nothing.
    if (!(lo < hi)) return std::nullopt;
    const double dy = s.Y2 - s.Y1;
    if (!std::isfinite(s.Y1) || !std::isfinite(s.Y2)) return std::nullopt;
    // The parameter range of the segment, 0..1, cut to the band.
    double t0 = 0, t1 = 1;
    if (dy == 0) {
        if (s.Y1 < lo || s.Y1 > hi) return std::nullopt;
    } else {
        // a and b are the parameters where the segment meets lo and hi. Example: Y1 = 0, Y2 = 10,
        // lo = 2, hi = 5 gives 0.2 and 0.5, so only that part is kept.
        double a = (lo - s.Y1) / dy, b = (hi - s.Y1) / dy;
        if (a > b) std::swap(a, b);
        t0 = std::max(t0, a);
        t1 = std::min(t1, b);
        if (t0 > t1) return std::nullopt;
    }
    // At t = 0 or 1 the end is returned exactly, so ends inside the band keep their coordinates
    // without rounding.
    const auto at = [&](double t, double v1, double v2) { return t == 0 ? v1 : t == 1 ? v2 : v1 + t * (v2 - v1); };
    return Trace_Segment{at(t0, s.X1, s.X2), at(t0, s.Y1, s.Y2), at(t1, s.X1, s.X2), at(t1, s.Y1, s.Y2)};
}

}  // namespace analysis
