/*
 * Runs a frequency sweep of the driven pendulum and draws its resonance curves, with the reference
 * curves beside them. Sweep_Engine advances the model in Step, and each full drive period ends in
 * Period_Point. Period_Point hands the turning amplitude and the phase lag to Steady_Point or
 * Uniform_Point, which store them at Pixel_Index in the Shared_State arrays, draw the curve pieces
 * on the Sweep_Canvas and move the drive frequency through Move_Freq. Prepare must run before a
 * sweep to set the step, the frequency within the window, the cleared arrays and the scales.
 * Sweep_Rules supplies the variant's choices through R.
 */
#include "sweep.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

#include "graph_scales.hpp"
#include "numbers.hpp"
#include "period_clock.hpp"
#include "rk4.hpp"

namespace analysis {

namespace {
constexpr double PI = 3.14159265358979323846;
double deg(double rad) { return rad * 180 / PI; }
// at reads 0 and put ignores any index outside the array, so a short or empty curve array is never
// indexed out of range.
Single at(const std::vector<Single>& a, int i) {
    return i >= 0 && static_cast<size_t>(i) < a.size() ? a[static_cast<size_t>(i)] : 0.0f;
}
void put(std::vector<Single>& a, int i, Single v) {
    if (i >= 0 && static_cast<size_t>(i) < a.size()) a[static_cast<size_t>(i)] = v;
}
}  // namespace

// ---- Backbone -------------------------------------------------------------

double Backbone_Period(double amplitude) {
    // The free pendulum x'' = -sin x released through the bottom with the
    // speed that reaches the amplitude, in single precision.
    const model::RK4_Coeffs_Of<float> c = model::Make_Coeffs(static_cast<float>(2 * PI / 300));
    // The phase step is 2π/300, while the time counts 1/300 per step, so t is measured in units of
    // 2π. A small swing therefore returns about 1.
    const float tick = 1.0f / 300;
    // Starting just past zero with v = sqrt(2(1 - cos a)) gives the energy v²/2 = 1 - cos a, so
    // the swing turns at the angle a.
    float x = 1e-6f, v = std::sqrt(static_cast<float>(2 * (1 - std::cos(amplitude)))), t = 0, phase = 0;
    const float pi = static_cast<float>(PI);
    for (;;) {
        const float prev = x;
        model::RK4_Step(
            x, v, phase, c, [](float xx, float) { return -std::sin(xx); }, [](float) {});
        t += tick;
        // Starting at a small positive x with positive velocity, the next upward crossing of zero
        // closes one full swing.
        if (prev < 0 && x >= 0) break;  // one full oscillation
        // A swing that passes π never returns. The 3.5 limit also ends a slow swing near the top,
        // and t at that moment is returned.
        if (x > pi || t > 3.5f) break;  // over the top, or nearly so
    }
    return t;
}

std::vector<Single> Sweep_Backbone(int H, int axis_deg) {
    // Row 0 is the linear frequency 1. Rows 1..H-2 are computed, and the last row stays 0.
    std::vector<Single> table(static_cast<size_t>(std::max(H, 1)), 0.0f);
    table[0] = 1;
    for (int i = 1; i <= H - 2; ++i) {
        // Row i is i/H of the axis, converted to radians. For example, with H = 300 and a 180°
        // axis, row 150 is 90°, or π/2.
        const double a = static_cast<double>(i) * axis_deg / H * PI / 180;
        table[static_cast<size_t>(i)] = static_cast<Single>(1 / Backbone_Period(a));
    }
    return table;
}

// ---- Theory ---------------------------------------------------------------

std::optional<double> Theory_Omega(double A, double g, double a, bool upper) {
    // From (1 - w²)² + g²w² = (A/a)², solved for w² = m ± sqrt(m² - 1 + (A/a)²) with m = 1 - g²/2.
    // There is no result when a is not positive, when the radicand is negative (a above the peak),
    // or when w² is not positive.
    if (!(a > 0)) return std::nullopt;
    const double m = 1 - g * g / 2;
    const double radicand = m * m - 1 + (A / a) * (A / a);
    if (!(radicand >= 0)) return std::nullopt;
    const double w2 = upper ? m + std::sqrt(radicand) : m - std::sqrt(radicand);
    if (!(w2 > 0)) return std::nullopt;
    return static_cast<double>(std::sqrt(static_cast<Single>(w2)));
}

double Theory_Lag(double w, double g) {
    // The lag in units of π. At w = 1 it is 0.5. Below 1, atan is positive, giving 0..0.5. Above
    // 1, atan is negative, so adding 1 gives 0.5..1.
    if (w == 1) return 0.5;
    const double lag = std::atan(w * g / (1 - w * w)) / PI;
    return w < 1 ? lag : lag + 1;
}

std::vector<Theory_Point> Torvik_Theory(double A, double g, double px_per_rad, const std::vector<Single>& backbone) {
    std::vector<Theory_Point> out;
    const int last_row = static_cast<int>(backbone.size()) - 2;  // rows with a computed backbone
    if (last_row < 1 || !(px_per_rad > 0)) return out;
    // The peak of the linear resonance; for Q <= 0.5 it has no value, and
    // the rows up to the top of the axis are tried.
    const double d = 1 - g * g / 4;
    // e is the peak amplitude A/(g sqrt(1 - g²/4)), or π when there is none. A peak above π is put
    // just below π.
    double e = d > 0 && g > 0 ? A / (g * std::sqrt(d)) : PI;
    if (!(e <= PI)) e = PI - 0.02;
    const int top = num::nint(e * px_per_rad);
    // Rows of the amplitude axis: A = 0.1 rad at 200 px per rad gives bottom row 20. The bottom
    // row is at least 1.
    const int bottom = std::max(1, num::nint(A * px_per_rad));
    const double m = 1 - g * g / 2;
    // Each theory frequency is moved by the backbone's shift at its row, backbone - 1, so the
    // curve leans as the free frequency falls with amplitude.
    auto shifted = [&](int row, double w) {
        out.push_back({w + static_cast<double>(backbone[static_cast<size_t>(row)]) - 1, row, Theory_Lag(w, g)});
    };
    if (bottom <= last_row) {
        const double a = bottom / px_per_rad;
        const double radicand = m * m - 1 + (A / a) * (A / a);
        if (radicand >= 0) {
            const double r2 = (m - std::sqrt(radicand)) * (1 - a * a / 8);
            const double r = r2 < 0 ? 0 : std::sqrt(r2);
            out.push_back({r + static_cast<double>(backbone[0]) - 1, bottom, Theory_Lag(r, g)});
        }
    }
    // The lower branch climbs from the bottom row to one row past the peak. The upper branch then
    // descends to row 1, so the points form one polyline around the peak.
    for (int row = bottom; row <= std::min(top + 1, last_row); ++row)
        if (auto w = Theory_Omega(A, g, row / px_per_rad, false)) shifted(row, *w);
    for (int row = std::min(top + 1, last_row); row >= 1; --row)
        if (auto w = Theory_Omega(A, g, row / px_per_rad, true)) shifted(row, *w);
    return out;
}

// ---- Grids and redraw -----------------------------------------------------

std::vector<double> Freq_Grid(double left, double right) {
    std::vector<double> out;
    // Lines are every 0.2 in windows wider than 0.8, else every 0.1. They start 0.1 in from the
    // left and stop 0.01 before the right edge: a window of 0.5..1.0 gives 0.6, 0.7, 0.8 and 0.9.
    const double step = right - left > 0.8 ? 0.2 : 0.1;
    for (int k = 0;; ++k) {
        const double f = left + 0.1 + k * step;
        if (f > right - 0.01) break;
        out.push_back(f);
    }
    return out;
}

namespace {
// Lines of the amplitude grid at multiples of `step` up to axis - step/6.
long long Grid_Lines(int axis_deg, long long step) {
    // For example, an axis of 180 with step 30 gives floor(175 / 30) = 5 lines.
    return static_cast<long long>(std::floor((axis_deg - step / 6.0) / static_cast<double>(step)));
}
}  // namespace

int Ampl_Grid_Step(int axis_deg) {
    // Below 120° the step is fixed: 2° below 20°, 10° below 70°, otherwise 20°. Wider axes take
    // the first step of 30..360, then of 1000, 2000, 5000, 10000 and so on, that keeps the line
    // count within AMPL_GRID_LINES.
    if (axis_deg < 120) return axis_deg < 20 ? 2 : axis_deg < 70 ? 10 : 20;
    for (const int step : {30, 60, 90, 180, 360})
        if (Grid_Lines(axis_deg, step) <= AMPL_GRID_LINES) return step;
    for (long long power = 1000;; power *= 10)
        for (const long long m : {1, 2, 5})
            if (Grid_Lines(axis_deg, m * power) <= AMPL_GRID_LINES) return static_cast<int>(m * power);
}

std::vector<int> Ampl_Grid(int axis_deg) {
    std::vector<int> out;
    const int step = Ampl_Grid_Step(axis_deg);
    // Lines run from one step up to axis - step/6, so none falls within a sixth of a step of the
    // top: an axis of 180 with step 30 gives 30..150.
    for (long long d = step; d <= axis_deg - step / 6.0; d += step) out.push_back(static_cast<int>(d));
    return out;
}

int Ampl_Axis_Of_Label(double label_deg) {
    constexpr double widest = std::numeric_limits<int>::max() / 10;
    // The label is rounded to tens: 57° gives 60. The min with widest keeps the product by 10
    // within int, and the result is never below MIN_AMPL_AXIS_DEG.
    return std::max(num::nint(std::min(0.1 * label_deg, widest)) * 10, MIN_AMPL_AXIS_DEG);
}

int Ampl_Axis_From(double expected, int cap) {
    // 18e/π is the amplitude in tens of degrees: 1.0 rad gives 5.73, rounded to 6, so the axis is
    // 60°.
    int axis = num::nint(18 * expected / PI) * 10;
    if (cap > 0) axis = std::min(axis, cap);
    return std::max(axis, MIN_AMPL_AXIS_DEG);
}

std::vector<Curve_Segment> Redraw_Segments(const std::vector<Single>& values, const std::vector<Single>& test,
                                           double left, double pixel_step, double scale, double threshold) {
    std::vector<Curve_Segment> out;
    const int n = static_cast<int>(std::min(values.size(), test.size()));
    for (int i = 0; i + 1 < n; ++i) {
        if (!(at(test, i) > 0 && at(test, i + 1) > 0)) continue;
        const double x1 = left + i * pixel_step, x2 = left + (i + 1) * pixel_step;
        const double y1 = at(values, i) * scale, y2 = at(values, i + 1) * scale;
        if (std::fabs((at(test, i) - at(test, i + 1)) * scale) >= threshold) {
            out.push_back({x1, y1, x1, y2});
            out.push_back({x1, y2, x2, y2});
        } else {
            out.push_back({x1, y1, x2, y2});
        }
    }
    return out;
}

std::vector<Separatrix_Dot> Sweep_Separatrix(double max_angle, double vel_scale, double drive_freq,
                                             double max_velocity, int half_w, double shift) {
    std::vector<Separatrix_Dot> out;
    if (half_w < 1 || !(drive_freq > 0)) return out;
    const double a = max_angle, first = shift - a;
    // The separatrix velocity 2 cos(x/2) in plane pixels, divided by the drive frequency, since
    // the stored velocity is per radian of drive phase.
    const auto offset = [&](double x) { return 2 * std::cos(x / 2) * vel_scale / drive_freq; };
    // Both sides in pixels: the dot of the first column against the plane's
    // velocity range.
    if (offset(first) > std::fabs(max_velocity) * vel_scale) return out;
    // The first column (col = -half_w) sits at shift - a, and col = half_w at shift + a. One more
    // column closes the last gap.
    for (int col = -half_w; col <= half_w + 1; ++col)
        out.push_back({col, offset(first + (col + half_w) * a / half_w)});
    return out;
}

std::vector<Theory_Point> Analytic_Backbone(int H, double px_per_rad, bool subresonance) {
    return Analytic_Backbone(H, px_per_rad, subresonance ? 3.0 : 1.0);
}

std::vector<Theory_Point> Analytic_Backbone(int H, double px_per_rad, double factor) {
    // The free frequency falls with amplitude as factor x (1 - a²/16), one point per row from 0 to
    // H: 1 rad gives 0.9375 x factor. The subresonance uses factor 3.
    std::vector<Theory_Point> out;
    out.push_back({factor, 0, 0});
    if (!(px_per_rad > 0)) return out;
    for (int i = 1; i <= H; ++i) {
        const double a = i / px_per_rad;
        out.push_back({factor * (1 - a * a / 16), i, 0});
    }
    return out;
}

// ---- Rules ----------------------------------------------------------------

bool Is_Steady(double angle, double velocity, Single ref_angle, Single ref_velocity, double tolerance) {
    // Compared in single precision, the precision of the stored references. Both angle and
    // velocity must lie strictly within the tolerance.
    const Single tol = static_cast<Single>(tolerance);
    return std::fabs(static_cast<Single>(angle) - ref_angle) < tol &&
           std::fabs(static_cast<Single>(velocity) - ref_velocity) < tol;
}

bool Is_Jump(double previous_deg, double current_deg) {
    return std::fabs(previous_deg - current_deg) > JUMP_DEGREES;
}

double Sweep_Rules::Expected_Ampl(const Shared_State& S, bool subresonance) const {
    double e;
    if (subresonance) {
        // The subresonance always expects a fixed 2.8.
        e = 2.8;
    } else {
        // The peak of the linear resonance; without one (Q <= 0.5) the
        // static deflection.
        const double g = S.Inv_Q, d = 1 - g * g / 4;
        e = d > 0 && g > 0 ? S.Drive_Ampl / (g * std::sqrt(d)) : S.Drive_Ampl;
    }
    // A non-finite estimate counts as π. Estimates above 1.6 widen by a further 1.2, then all
    // widen by 1.3, capped at π: 1.398 gives 1.817, and 2.5 gives 3.9, then π.
    if (!std::isfinite(e)) e = PI;
    if (e > 1.6) e *= 1.2;
    e *= 1.3;
    return std::min(e, PI);
}

Sweep_Scales Sweep_Rules::Prepare_Scales(Sweep_Engine& w) const {
    Shared_State& S = w.S;
    const double E = w.Expected_Ampl;
    const Scale_Widening wide = Widening();
    Sweep_Scales sc;
    sc.Ampl_Axis_Deg = Ampl_Axis_From(E, Axis_Cap());
    // The phase plane first puts Half_W pixels at the expected amplitude.
    sc.Phase_Angle_Scale = w.Half_W / E;
    Initial_Velocity_Scale(w, sc);
    S.Angle_Label_Deg = num::nint64(deg(E));
    // With auto scale a pre-run measures the maxima. The label is held across the call, so
    // whatever it leaves there, the expected amplitude's label stays.
    if (S.Auto_Scale_On == TRUE_FLAG) {
        const LongLong kept = S.Angle_Label_Deg;
        w.M.Auto_Scale(20);
        S.Angle_Label_Deg = kept;
        // Only a measured maximum above the expected amplitude widens the plane.
        if (std::fabs(S.Auto_Max_Angle) > E) {
            if (w.Subresonance_On) {
                S.Auto_Max_Angle *= wide.Subres_Angle_Factor;
                S.Auto_Max_Velocity *= 1.2f;
            }
            if (wide.Angle_Capped_At_Pi) S.Auto_Max_Angle = std::min(S.Auto_Max_Angle, static_cast<Single>(PI));
            const double max_angle = std::fabs(S.Auto_Max_Angle);
            sc.Phase_Angle_Scale = w.Half_W / max_angle;
            // The label becomes the geometric mean of the measured and expected degrees: 120° and
            // 30° give 60°.
            S.Angle_Label_Deg = num::nint64(std::sqrt(deg(max_angle) * static_cast<double>(S.Angle_Label_Deg)));
            if (wide.Widens_Axis) sc.Ampl_Axis_Deg = Ampl_Axis_Of_Label(static_cast<double>(S.Angle_Label_Deg));
            const double vmax = std::fabs(Phase_Velocity(S, S.Auto_Max_Velocity));
            sc.Phase_Vel_Scale = w.Half_H / vmax;
            const double label = std::fabs(Natural_Velocity(S, vmax));
            Sweep_Velocity_Labels(sc, label);
        }
    } else {
        // A custom scale sets both plane scales directly from the stored maxima, and the amplitude
        // axis follows the angle label.
        S.Auto_Max_Angle = S.Custom_Max_Angle;
        sc.Phase_Angle_Scale = w.Half_W / S.Custom_Max_Angle;
        sc.Phase_Vel_Scale = w.Half_H / S.Custom_Max_Velocity;
        S.Angle_Label_Deg = num::nint64(deg(S.Custom_Max_Angle));
        sc.Ampl_Axis_Deg = Ampl_Axis_Of_Label(static_cast<double>(S.Angle_Label_Deg));
        if (wide.Custom_Axis_Capped) sc.Ampl_Axis_Deg = std::min(sc.Ampl_Axis_Deg, 180);
        const double label = std::fabs(Natural_Velocity(S, S.Custom_Max_Velocity));
        Sweep_Velocity_Labels(sc, label);
    }
    // Where labels are capped, a label above 180 resets the plane to ±π and ±3.5.
    if (wide.Labels_Capped && S.Angle_Label_Deg > 180) {
        S.Angle_Label_Deg = 180;
        sc.Phase_Angle_Scale = w.Half_W / PI;
        sc.Phase_Vel_Scale = w.Half_H / 3.5;
        Sweep_Velocity_Labels(sc, 3.5);
    }
    // The angle end value is derived back from the final scale, so it holds whichever branch set
    // that scale.
    Sweep_Angle_Labels(sc, S.Angle_Label_Deg, deg(w.Half_W / std::fabs(sc.Phase_Angle_Scale)));
    return sc;
}

void Sweep_Angle_Labels(Sweep_Scales& sc, int64_t label_deg, double end_deg, int zero) {
    const Axis_Labels ends =
        Angle_Axis_Texts(static_cast<double>(label_deg), end_deg, Angle_Digits::Whole, zero);
    // A text not starting with '-' gets a leading blank, so positive and negative ends line up.
    const auto plain = [](const std::string& t) { return t.rfind('-', 0) == 0 ? t : " " + t; };
    sc.Label_AngMax = plain(ends.Max);
    sc.Label_AngMin = plain(ends.Min);
}

void Sweep_Velocity_Labels(Sweep_Scales& sc, double natural) {
    // The plane's scale is made from this very number.
    const Axis_Labels ends = Axis_End_Texts(natural, natural, "0.0");
    sc.Label_VelMax = ends.Max;
    sc.Label_VelMin = ends.Min;
}

void Sweep_Rules::Initial_Velocity_Scale(const Sweep_Engine& w, Sweep_Scales& sc) const {
    if (Stored_Velocity_Plane()) {
        // The half height stands for the stored velocity E over the window's
        // middle frequency, which is E in natural units there.
        const double E = w.Expected_Ampl;
        const double middle = (static_cast<double>(w.S.Sweep_Right) + static_cast<double>(w.S.Sweep_Left)) / 2;
        sc.Phase_Vel_Scale = w.Half_H / E * middle;
        Sweep_Velocity_Labels(sc, E);
        return;
    }
    // Otherwise the velocity range is a fixed ±2.1.
    sc.Phase_Vel_Scale = w.Half_H / 2.1;
    sc.Label_VelMax = "2.1";
    sc.Label_VelMin = "-2.1";
}

std::vector<Theory_Point> Sweep_Rules::Backbone_Polyline(int H, double px_per_rad, const std::vector<Single>& table,
                                                         bool subresonance) const {
    // Three times the free frequency, small-amplitude approximation.
    if (subresonance) return Analytic_Backbone(H, px_per_rad, true);
    std::vector<Theory_Point> out;
    out.push_back({1, 0, 0});
    for (int i = 1; i <= H - 3 && i < static_cast<int>(table.size()); ++i)
        out.push_back({static_cast<double>(table[static_cast<size_t>(i)]), i, 0});
    return out;
}

void Sweep_Rules::Activation_Limits(Shared_State& S) const {
    // A zero amplitude becomes 1°, so the activation never starts undriven.
    if (S.Drive_Ampl == 0) S.Drive_Ampl = PI / 180;
    S.Ampl_Text = " " + num::Format(deg(S.Drive_Ampl), "#0.0###");
    // Large torques at high Q throw the pendulum over the top: Q 10 at most.
    if (S.Drive_Ampl > PI / 18 && 1 / S.Inv_Q > 10) {
        S.Q_Text = " " + num::Format(10, "0.0#");
        S.Inv_Q = 0.1;
    }
}

std::string Sweep_Rules::Amplitude_Label(const Shared_State& S) const {
    return Activation_Text(num::Format(deg(S.Drive_Ampl), "0.0##"));
}

void Sweep_Rules::Subresonance_Preset(Shared_State& S, bool on) const {
    if (on) {
        S.Sweep_Left = 1.5f;
        S.Sweep_Right = 2;
        S.Drive_Freq = 1.9;
        S.Angle0 = -35 * PI / 180;
        S.Q_Text = " " + num::Format(30, "#0.0##");
        S.Ampl_Text = " " + num::Format(40, "#0.0##");
        S.Freq_Text = " " + num::Format(1.9, "0.000");
        S.Velocity0 = -2.2;
    } else {
        // Off restores the window from the variant's Load_Left and Load_Right and the default
        // drive. The Q text is left as it is.
        S.Sweep_Left = static_cast<Single>(Load_Left());
        S.Sweep_Right = static_cast<Single>(Load_Right());
        S.Drive_Freq = 0.55;
        S.Freq_Text = " " + num::Format(0.55, "0.0");
        S.Drive_Ampl = 0.1396;
        S.Ampl_Text = " " + num::Format(deg(0.1396), "#0.0###");
        S.Angle0 = 0;
        S.Velocity0 = 0;
    }
}

// ---- Engine ---------------------------------------------------------------

void Sweep_Engine::Set_Step() {
    M.Set_Anim_Step(2 * PI / Sweep_Steps_Per_Period);
    // Every period starts the drive at phase 0 again (Start_Drive).
    M.Table_View_Period(Sweep_Steps_Per_Period);
}

void Sweep_Engine::Keep_Freq_Text(const std::string& text) {
    // Without gravity the model runs none of the window's frequencies: the
    // settings keep the one they were given.
    const bool model_runs_it = !M.Gravity_Off();
    if (!R.Freq_Text_Held() && model_runs_it) {
        S.Freq_Text = text;
    } else {
        Freq_Label_Text = text;
        if (model_runs_it) R.Settings_Follow_Freq(S);
    }
    // The settings' velocity holds at the frequency they now name: the
    // views restart with it.
    M.Initial_Velocity_From_Text();
}

void Sweep_Engine::Set_Freq(double f) {
    // torvik's sweep always applies friction.
    M.Set_Frequency(f, S.Inv_Q, !R.Friction_As_Set() || S.Friction_On != FALSE_FLAG, true);
    R.Frequency_Set(S);
}

int Sweep_Engine::Index_Of(double f) const {
    // The nearest pixel of f, clamped to 0..Sweep_Pixels: a window of 0.5..1.0 over 500 pixels
    // puts 0.7513 at 251.3, which rounds to 251. Before Prepare sets Pixel_Step it is always 0.
    if (!(Pixel_Step > 0)) return 0;
    return std::clamp(num::nint((f - S.Sweep_Left) / Pixel_Step), 0, std::max<int>(S.Sweep_Pixels, 0));
}

void Sweep_Engine::Set_Ampl_Scale() {
    // H pixels span the axis: H = 300 over 60° gives 5 px per degree, about 286.5 px per rad.
    Px_Per_Deg = static_cast<Single>(static_cast<double>(H) / std::max(Scales.Ampl_Axis_Deg, MIN_AMPL_AXIS_DEG));
    Px_Per_Rad = static_cast<Single>(Px_Per_Deg * 180 / PI);
}

double Sweep_Engine::Graph_Angle(double angle) const { return angle - R.Phase_Frame(M).Zero; }

double Sweep_Engine::Swing(double angle) const {
    // With Swing_From_Bottom the angle is reduced to [-π, π] about the bottom; otherwise it is
    // measured from the graphs' zero.
    return Rec.Swing_From_Bottom ? std::remainder(angle, 2 * PI) : Graph_Angle(angle);
}

void Sweep_Engine::Phase_Point(int& x, int& y) const {
    x = num::nint(Graph_Angle(S.Angle) * Scales.Phase_Angle_Scale);
    y = num::nint(R.Phase_Velocity(S, S.Velocity) * Scales.Phase_Vel_Scale);
}

void Sweep_Engine::Clear_Curves() {
    // One element per pixel with both ends included, so index Sweep_Pixels is valid. A negative
    // count still leaves one element.
    const size_t n = static_cast<size_t>(std::max<int>(S.Sweep_Pixels, 0)) + 1;
    S.Ampl_Up.assign(n, 0.0f);
    S.Ampl_Down[0].assign(n, 0.0f);
    S.Ampl_Down[1].assign(n, 0.0f);
    S.Lag_Up.assign(n, 0.0f);
    S.Lag_Down.assign(n, 0.0f);
    S.Curves_Drawn = FALSE_FLAG;
}

void Sweep_Engine::Prepare(Sweep_Canvas& c) {
    Sweep_Steps_Per_Period = R.Steps_Per_Period(Subresonance_On);
    Set_Step();
    Pixel_Step = S.Sweep_Pixels > 0
                     ? (static_cast<double>(S.Sweep_Right) - static_cast<double>(S.Sweep_Left)) / S.Sweep_Pixels
                     : 0;
    Steady_Step = Pixel_Step;
    double f = S.Drive_Freq;
    // The drive frequency is brought into the window, compared in single precision because the
    // window limits are stored that way.
    if (static_cast<Single>(f) < S.Sweep_Left) f = S.Sweep_Left;
    if (static_cast<Single>(f) > S.Sweep_Right) f = S.Sweep_Right;
    Set_Freq(f);
    Prev_Freq = f;
    // The text holds the frequency the model uses, so a later OK of the
    // settings does not move it.
    Keep_Freq_Text(" " + num::Format(f, R.Freq_Text_Held() ? "0.0" : "0.0###"));
    Pixel_Index = Index_Of(f);
    Clear_Curves();
    c.Show_Label(Sweep_Label::Up, "");
    c.Show_Label(Sweep_Label::Down, "");
    // The order matters. Prepare_Scales reads Expected_Ampl from the engine, Set_Ampl_Scale reads
    // the Scales just made, and the backbone table comes last, built for H and the axis just set.
    Expected_Ampl = R.Expected_Ampl(S, Subresonance_On);
    Scales = R.Prepare_Scales(*this);
    Set_Ampl_Scale();
    Reset_Measure(c);
    if (R.Has_Backbone_Table())
        Backbone_Freq = Sweep_Backbone(H, Scales.Ampl_Axis_Deg);
    else
        Backbone_Freq.clear();
}

void Sweep_Engine::Reset_Measure(Sweep_Canvas& c) {
    S.Sweep_Amplitude = 0;
    Sweep_Lag = 0;
    S.Jump_Up_Freq = 0;
    S.Jump_Down_Freq = 0;
    S.Tick_Count = 0;
    // Restarts the drive phase and the model's checkpoint state, then brings the angle into the
    // phase frame. The trace's start pixel is taken from there, so the first segment never runs
    // from a stale point.
    M.Start_Drive();
    M.Restore_Checkpoint();
    model::Wrap(S.Angle, R.Phase_Frame(M), model::Wrap_Edge::Open);
    Phase_Point(Phase_X, Phase_Y);
    c.Draw_Pendulum();
}

void Sweep_Engine::Excite() {
    S.Angle = S.Angle0;
    S.Velocity = S.Velocity0;
    const model::Wrap_Frame frame = R.Phase_Frame(M);
    // The start angle is placed in the frame, the edge turns it makes there are counted, and the
    // swing tracker starts from the start state.
    model::Put_Start_In_Frame(S.Angle, frame);
    S.Edge_Turns = model::Start_Edge_Turns(S.Angle, frame);
    S.Swing = model::Start_Swing(S.Angle, S.Velocity);
}

void Sweep_Engine::Start_Sweep(int direction) {
    // The direction sets the sign of both steps and the colour. First_Point keeps the first period
    // point from drawing a line from an old value.
    Pixel_Index = Index_Of(S.Drive_Freq);
    Uniform_Step = direction > 0 ? Uniform_Rate : -Uniform_Rate;
    Steady_Step = direction > 0 ? Pixel_Step : -Pixel_Step;
    Sweep_Color = Trace_Color = direction > 0 ? S.Bob_Color : S.Bob_Color2;
    Sweeping = true;
    First_Point = true;
}

void Sweep_Engine::Step(Sweep_Canvas& c) {
    R.Runge_Step(M);
    ++S.Tick_Count;
    // A held drive is entered at every tick, as unit 1..Sweep_Steps_Per_Period of the period.
    if (Held_Drive) M.Enter_Drive_Unit(S.Tick_Count % Sweep_Steps_Per_Period + 1, Sweep_Steps_Per_Period);
    // The first tick in a period at which the graph angle is at or above zero sets the lag as 2 x
    // ticks / steps: a crossing halfway through the period gives 1.
    if (Lag_Pending && Graph_Angle(S.Angle) >= 0) {
        Lag_Pending = false;
        Period_Lag = static_cast<Single>(2.0 * S.Tick_Count / Sweep_Steps_Per_Period);
    }
    if (S.Tick_Count >= Sweep_Steps_Per_Period) {
        // Period_Point sees the state at the period's end, before the counter and the drive
        // restart.
        Period_Point(c);
        S.Tick_Count = 0;
        M.Start_Drive();
        // Once the ring ran round, the whole ring is history.
        if (model::End_Period(S)) S.Ring_Full = RING_SIZE - 1;
        M.Push_Checkpoint();
        Lag_Pending = true;
    }
    Plot_Phase(c);
    // The pendulum is redrawn every Redraw_Every ticks. The max with 1 keeps the modulo away from
    // zero.
    if (Show_Motion && S.Tick_Count % std::max(Redraw_Every, 1) == 0) c.Draw_Pendulum();
    // A reversal of the swing, or its release from rest, is a turning point.
    // The amplitude is the swing about the graphs' zero; the label names the
    // angle the picture shows. Only a reversal is half an oscillation, as on
    // every other path the motion takes.
    const model::Direction_Change change =
        model::Swing_Step(S.Swing, S.Angle, S.Velocity);
    if (change != model::Direction_Change::None) {
        const double swing = Swing(S.Angle);
        S.Turn_Amplitude = static_cast<Single>(std::fabs(swing));
        const Single turn = static_cast<Single>(deg(std::fabs(swing)));
        // A positive swing updates the right turning amplitude and a negative one the left. Each
        // side keeps its last value for the dots and Record_Down.
        if (swing > 0)
            Turn_Pos_Deg = turn;
        else
            Turn_Neg_Deg = turn;
        if (change == model::Direction_Change::Reversal) S.Osc_Count += 0.5f;
        if (!Steady_Mode && Rec.Turning_Dots) {
            c.Ampl_Dot(S.Drive_Freq, Turn_Pos_Deg, Sweep_Color, 1);
            c.Ampl_Dot(S.Drive_Freq, Turn_Neg_Deg, Sweep_Color, 1);
        }
        c.Show_Label(swing < 0 ? Sweep_Label::Neg : Sweep_Label::Pos, num::Format(deg(S.Angle), "##0.0"));
    }
}

void Sweep_Engine::Plot_Phase(Sweep_Canvas& c) {
    int x0 = Phase_X, y0 = Phase_Y;
    Phase_Point(Phase_X, Phase_Y);
    const bool poincare = S.Poincare_On == TRUE_FLAG;
    // Many steps fall on one pixel: a point already drawn is not drawn again.
    if (Phase_X != x0 || Phase_Y != y0) {
        if (poincare)
            c.Phase_Dot(Phase_X, Phase_Y, Trace_Color);
        else
            c.Phase_Segment(x0, y0, Phase_X, Phase_Y, Trace_Color);
    }
    const model::Wrap_Frame frame = R.Phase_Frame(M);
    // One span of the frame in plane pixels: how far the trace jumps when the angle wraps.
    const double shift = frame.Span() * Scales.Phase_Angle_Scale;
    // All the turns made since the last wrap, however many.
    double wrapped = S.Angle;
    const double dir = model::Wrap(wrapped, frame, model::Wrap_Edge::Open);
    // The angle itself moves back by dir spans, so the model runs on inside the frame.
    if (dir != 0) S.Angle -= dir * frame.Span();
    // A crossing that rounding alone makes at an edge counts nothing.
    const double counted = model::Counted_Turns(dir, S.Angle, frame, S.Edge_Turns);
    if (counted != 0) {
        model::Count_Turns(counted, S.Rev_Right, S.Rev_Left);
        c.Show_Label(Sweep_Label::Pos, "");
        c.Show_Label(Sweep_Label::Neg, "");
    }
    // After a wrap both ends of the last segment shift by the span and the segment is drawn again
    // where the angle re-enters, so the trace continues across the edge.
    if (dir != 0) {
        x0 = num::nint(x0 - dir * shift);
        Phase_X = num::nint(Phase_X - dir * shift);
        if (!poincare) c.Phase_Segment(x0, y0, Phase_X, Phase_Y, Trace_Color);
    }
}

void Sweep_Engine::Period_Point(Sweep_Canvas& c) {
    c.Show_Label(Sweep_Label::Poinc_Angle, num::Format(deg(S.Angle), "##0.0"));
    // The label multiplies by the drive frequency, turning the stored per-drive-phase velocity
    // into natural units.
    c.Show_Label(Sweep_Label::Poinc_Vel, num::Format(S.Velocity * S.Drive_Freq, "#0.00#"));
    if (Show_Motion) c.Poincare_Circle(Phase_X, Phase_Y);
    if (Sweeping) {
        if (Steady_Mode)
            Steady_Point(c);
        else
            Uniform_Point(c);
    }
    // Set at every period end, whether or not a sweep is running.
    S.Curves_Drawn = TRUE_FLAG;
}

void Sweep_Engine::Stop(Sweep_Canvas& c) {
    Sweeping = false;
    c.Sweeping_Stopped();
}

void Sweep_Engine::Jump_Label(Sweep_Canvas& c, bool up, bool rise, double f) {
    // By change, rise or fall picks the stored frequency, and direction and rise together pick one
    // of four corner labels. Otherwise the sweep direction alone picks Up or Down.
    if (Rec.Jump_Labels_By_Change) {
        (rise ? S.Jump_Up_Freq : S.Jump_Down_Freq) = static_cast<Single>(f);
        const Sweep_Label l = up ? (rise ? Sweep_Label::Up_Right : Sweep_Label::Down_Right)
                                 : (rise ? Sweep_Label::Up_Left : Sweep_Label::Down_Left);
        c.Show_Label(l, num::Format(f, "0.0##"));
    } else if (up) {
        S.Jump_Up_Freq = static_cast<Single>(f);
        c.Show_Label(Sweep_Label::Up, "Up: " + num::Format(S.Jump_Up_Freq, "0.0##"));
    } else {
        S.Jump_Down_Freq = static_cast<Single>(f);
        c.Show_Label(Sweep_Label::Down, "Down: " + num::Format(S.Jump_Down_Freq, "0.0##"));
    }
}

void Sweep_Engine::Record_Down(int k) {
    // Both sides store the right and left turning amplitudes in [0] and [1]. Otherwise only the
    // measured amplitude goes into [1].
    if (Rec.Down_Both_Sides) {
        put(S.Ampl_Down[0], k, Turn_Pos_Deg);
        put(S.Ampl_Down[1], k, Turn_Neg_Deg);
    } else {
        put(S.Ampl_Down[1], k, S.Sweep_Amplitude);
    }
}

void Sweep_Engine::Steady_Point(Sweep_Canvas& c) {
    Single ref_angle = 0, ref_velocity = 0;
    const auto ring_back = [&](int back) {
        // The ring is written after this period end: Period_Count holds the
        // previous one.
        if (S.Period_Count < back) return;
        // A back of 1 reads Period_Count itself, and a back of 3 reads two before it. With fewer
        // periods recorded than back, the references stay 0.
        const size_t i = static_cast<size_t>(S.Period_Count - (back - 1));
        ref_angle = S.Ring_Angle[i];
        ref_velocity = S.Ring_Velocity[i];
    };
    if (Subresonance_On) {
        // The subharmonic repeats after three drive periods.
        ring_back(3);
    } else if (Rec.Steady_Periods_Back <= 1) {
        ref_angle = S.Ring_Angle[static_cast<size_t>(S.Period_Count)];
        ref_velocity = S.Ring_Velocity[static_cast<size_t>(S.Period_Count)];
    } else {
        ring_back(std::min(Rec.Steady_Periods_Back, RING_SIZE - 1));
    }
    // Until the state repeats its reference within tolerance, the period records nothing and the
    // frequency stays where it is.
    if (!Is_Steady(S.Angle, S.Velocity, ref_angle, ref_velocity, Rec.Steady_Tolerance)) return;

    double a0 = S.Sweep_Amplitude, l0 = Sweep_Lag;
    // The amplitude is floored at Ampl_Floor_Deg. at_floor marks a pendulum held there, and its
    // label shows 0.0.
    S.Sweep_Amplitude = std::max(static_cast<Single>(deg(S.Turn_Amplitude)), Rec.Ampl_Floor_Deg);
    const bool at_floor = Rec.Ampl_Floor_Deg > 0 && S.Sweep_Amplitude == Rec.Ampl_Floor_Deg;
    Sweep_Lag = Period_Lag;
    if (First_Point) {
        // The first point has no predecessor and serves as its own, so it draws neither a jump nor
        // a line.
        a0 = S.Sweep_Amplitude;
        l0 = Sweep_Lag;
    }
    const double f = S.Drive_Freq, amp = S.Sweep_Amplitude, lag = Sweep_Lag;
    const bool up = Steady_Step > 0, lags = !Subresonance_On && Rec.Records_Lag;
    const int k = Pixel_Index, last = S.Sweep_Pixels;
    // A change above JUMP_DEGREES is drawn as the old curve carried on by its slope, then a
    // vertical line to the new value. With Ampl_Up at 40 at k-2 and 42 at k-1, and a0 of 42, a1 is
    // 44.
    if (Is_Jump(a0, amp)) {
        c.Jump_Beep();
        // The curve before the jump is carried on by its last slope; next to
        // the ends of the arrays there is no slope and it is not.
        double a1 = a0, l1 = l0;
        if (up && k - 2 >= 0 && k - 1 <= last) {
            a1 = a0 + at(S.Ampl_Up, k - 1) - at(S.Ampl_Up, k - 2);
            l1 = l0 + at(S.Lag_Up, k - 1) - at(S.Lag_Up, k - 2);
        } else if (!up && k + 1 >= 0 && k + 2 <= last) {
            a1 = a0 + at(S.Ampl_Down[1], k + 1) - at(S.Ampl_Down[1], k + 2);
            l1 = l0 + at(S.Lag_Down, k + 1) - at(S.Lag_Down, k + 2);
        }
        Jump_Label(c, up, amp > a0, f);
        c.Ampl_Line(Prev_Freq, a0, f, a1, Sweep_Color, 2);
        c.Ampl_Line(f, a1, f, amp, Sweep_Color, 2);
        if (lags) {
            c.Lag_Line(Prev_Freq, l0, f, l1, Sweep_Color, 2);
            c.Lag_Line(f, l1, f, lag, Sweep_Color, 2);
        }
    } else if (!First_Point) {
        c.Ampl_Line(Prev_Freq, a0, f, amp, Sweep_Color, 2);
        if (Rec.Turning_Dots) {
            c.Ampl_Dot(f, Turn_Pos_Deg, Sweep_Color, 2);
            c.Ampl_Dot(f, Turn_Neg_Deg, Sweep_Color, 2);
        }
        if (lags) c.Lag_Line(Prev_Freq, l0, f, lag, Sweep_Color, 2);
    }
    bool stopped = false;
    // Up sweeps fill 0..last-1 and stop at last; down sweeps fill last..1 and stop at 0. Here the
    // up sweep never writes the last pixel and the down sweep never writes pixel 0.
    if (up) {
        if (k < last) {
            put(S.Ampl_Up, k, S.Sweep_Amplitude);
            if (lags) put(S.Lag_Up, k, Sweep_Lag);
            ++Pixel_Index;
        } else {
            stopped = true;
        }
    } else {
        if (k < 1) {
            stopped = true;
        } else {
            Record_Down(k);
            if (lags) put(S.Lag_Down, k, Sweep_Lag);
            --Pixel_Index;
        }
    }
    c.Show_Label(Sweep_Label::Ampl, at_floor ? "0.0" : num::Format(S.Sweep_Amplitude, "##0.0#"));
    if (stopped) {
        Stop(c);
        return;
    }
    // The frequency moves only after a steady point is recorded, one pixel per step in this mode.
    Move_Freq(c, Steady_Step, Rec.Steady_Velocity_Follows);
    if (at_floor) {
        // The nudge is no swing: the motion's begins again from it.
        S.Angle = Rec.Floor_Nudge_Angle;
        S.Swing = model::Start_Swing(S.Angle, S.Velocity);
    }
}

void Sweep_Engine::Uniform_Point(Sweep_Canvas& c) {
    double a0 = S.Sweep_Amplitude, l0 = Sweep_Lag;
    // Each period records a point and moves on, whether or not the motion is steady.
    S.Sweep_Amplitude = static_cast<Single>(deg(S.Turn_Amplitude));
    Sweep_Lag = Period_Lag;
    if (First_Point) {
        a0 = S.Sweep_Amplitude;
        l0 = Sweep_Lag;
    }
    First_Point = false;
    const bool lags = !Subresonance_On && Rec.Records_Lag;
    // Without the turning dots the curve is a line from period to period.
    if (!Rec.Turning_Dots) c.Ampl_Line(Prev_Freq, a0, S.Drive_Freq, S.Sweep_Amplitude, Sweep_Color, 2);
    if (lags) c.Lag_Line(Prev_Freq, l0, S.Drive_Freq, Sweep_Lag, Sweep_Color, 2);
    const bool at_floor = Rec.Ampl_Floor_Deg > 0 && S.Sweep_Amplitude <= Rec.Ampl_Floor_Deg;
    c.Show_Label(Sweep_Label::Ampl, at_floor ? "0.0" : num::Format(S.Sweep_Amplitude, Rec.Uniform_Ampl_Pattern));
    const double prev = S.Drive_Freq, next = prev + Uniform_Step;
    const int last = S.Sweep_Pixels;
    int& k = Pixel_Index;
    const auto index_of = [&](double f) {
        // The index floors rather than rounds, so pixel i covers the frequencies from left + i x
        // step up to the next pixel. Periods within one pixel rewrite the same element.
        return Pixel_Step > 0 ? num::int_floor((f - S.Sweep_Left) / Pixel_Step) : 0;
    };
    bool stopped = false;
    if (Uniform_Step > 0) {
        put(S.Ampl_Up, k, S.Sweep_Amplitude);
        if (lags) put(S.Lag_Up, k, Sweep_Lag);
        // The sweep ends at the end of its window, also when it starts there.
        const int n = k < last ? index_of(next) : last;
        if (n >= last) {
            k = last;
            stopped = true;
        } else {
            k = std::max(n, 0);
        }
    } else {
        Record_Down(k);
        if (lags) put(S.Lag_Down, k, Sweep_Lag);
        const int n = k > 0 ? index_of(next) : 0;
        // A down sweep stops at pixel 0, or at a next frequency that is no longer positive.
        if (n < 1 || !(next > 0)) {
            k = 0;
            stopped = true;
        } else {
            k = std::min(n, last);
        }
    }
    Prev_Freq = prev;
    if (stopped) {
        Stop(c);
        return;
    }
    Move_Freq(c, Uniform_Step, true);
}

void Sweep_Engine::Move_Freq(Sweep_Canvas& c, double step, bool velocity_follows) {
    Prev_Freq = S.Drive_Freq;
    Set_Freq(S.Drive_Freq + step);
    // The stored velocity is per radian of drive phase: it follows the new
    // frequency.
    if (velocity_follows) S.Velocity -= (S.Velocity + S.Drive_Ampl * std::cos(S.Angle)) * step / S.Drive_Freq;
    First_Point = false;
    Show_Freq(c);
}

void Sweep_Engine::Show_Freq(Sweep_Canvas& c) {
    c.Move_Marker(Prev_Freq, S.Drive_Freq);
    const std::string text = num::Format(S.Drive_Freq, "0.000");
    c.Show_Label(Sweep_Label::Freq, text);
    Keep_Freq_Text(" " + text);
    // The period label is 1/f, in the same units as the frequency shown.
    c.Show_Label(Sweep_Label::Period, num::Format(1 / S.Drive_Freq, "0.000"));
}

}  // namespace analysis
