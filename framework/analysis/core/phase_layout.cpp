/*
 * Computes the phase view's geometry and its spin steps from plain arguments, with no state of its
 * own: clamped pixel rounding, graph sizes per drive period, step sizes chosen by value ranges,
 * the zoom band with its aspect and factor, the bob's position, and the percent label.
 */
#include "phase_layout.hpp"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "numbers.hpp"

namespace analysis {

namespace {
// Far beyond any screen, and small enough that a line between two clipped
// points stays exact in the painter's arithmetic.
constexpr double PIXEL_LIMIT = 1'000'000;
}  // namespace

int Phase_Pixel(double v) {
    // NaN maps to 0; infinities clamp to the limit.
    if (std::isnan(v)) return 0;
    return num::nint(std::clamp(v, -PIXEL_LIMIT, PIXEL_LIMIT));
}

int Phase_Available_Height(int angle_graph_height, int velocity_graph_width) {
    // An angle graph 300 high and a velocity graph 300 wide give min(300, 200) + 5 = 205.
    return std::min(angle_graph_height, num::nint(velocity_graph_width / 1.5)) + 5;
}

Phase_Graph_Layout Phase_Graph_Sizes(int available_height, int periods) {
    Phase_Graph_Layout g;
    periods = std::max(periods, 1);
    // Rows per period are even and at least 2. For 205 and 3 periods: floor(34.17) = 34, so 68
    // rows per period, 102 columns, and a plot of 204 by 306.
    g.Rows_Per_Period = std::max(2, 2 * num::int_floor(available_height / 2.0 / periods));
    g.Columns_Per_Period = num::nint(3.0 * g.Rows_Per_Period / 2);
    g.Plot_Height = periods * g.Rows_Per_Period;
    g.Plot_Width = periods * g.Columns_Per_Period;
    return g;
}

double Q_Step_For(double inv_q) {
    // The step grows as 1/Q shrinks: 0.005 takes 10.
    if (inv_q > 0.1) return 0.1;
    if (inv_q > 0.01) return 1;
    if (inv_q > 0.001) return 10;
    if (inv_q > 0.0001) return 100;
    return 1000;
}

double Freq_Step_For(double drive_freq) {
    if (drive_freq < 10) return 0.01;
    if (drive_freq < 50) return 0.05;
    if (drive_freq < 100) return 0.1;
    return 1;
}

double Ampl_Step_For(double drive_ampl) {
    if (drive_ampl < 0.01) return 0.00005;
    if (drive_ampl < 0.05) return 0.0001;
    if (drive_ampl < 0.1) return 0.0005;
    if (drive_ampl < 0.5) return 0.001;
    if (drive_ampl < 1) return 0.002;
    return 0.005;
}

bool Spin_Within(double v, double lo, double hi) {
    // The slack scales with |v| and is never below 1e-9, so a value reached by repeated steps
    // still passes at the limit despite rounding.
    const double eps = 1e-9 * std::max(1.0, std::fabs(v));
    return v >= lo - eps && v <= hi + eps;
}

std::optional<double> Spin_Step(double value, double step, int dir, double lo, double hi) {
    const double v = value + dir * step;
    if (!Spin_Within(v, lo, hi)) return std::nullopt;
    return v;
}

std::optional<double> Ampl_Spin(double ampl, double step, bool up) {
    // Up moves away from zero with the sign kept; at 0 it goes to -step. Down never reaches or
    // crosses zero.
    if (up) return ampl > 0 ? ampl + step : ampl - step;
    if (std::fabs(ampl) > step) return ampl > 0 ? ampl - step : ampl + step;
    return std::nullopt;
}

Band Finish_Band(int x1, int y1, int x2, int y2, int picture_half_w, int picture_half_h, int trace_half_w,
                 int trace_half_h) {
    Band b;
    b.X1 = std::min(x1, x2);
    b.X2 = std::max(x1, x2);
    b.Y1 = std::min(y1, y2);
    b.Y2 = std::max(y1, y2);
    b.Width = b.X2 - b.X1;
    b.Height = b.Y2 - b.Y1;
    // The band is at least 5% of the picture's half size, and never below 1.
    if (b.Width < 0.05 * picture_half_w) b.Width = num::nint(0.05 * picture_half_w);
    if (b.Height < 0.05 * picture_half_h) b.Height = num::nint(0.05 * picture_half_h);
    b.Width = std::max(b.Width, 1);
    b.Height = std::max(b.Height, 1);
    // Enlarges the side that is short for the trace's aspect. For a trace of 200 by 100 (q = 2), a
    // band of 40 by 40 becomes 80 by 40.
    if (trace_half_w > 0 && trace_half_h > 0) {
        const double q = static_cast<double>(trace_half_w) / trace_half_h;
        if (static_cast<double>(b.Width) / b.Height > q)
            b.Height = std::max(1, num::nint(b.Width / q));
        else
            b.Width = std::max(1, num::nint(q * b.Height));
    }
    // Recentres the resized band on the centre of the dragged one.
    b.X1 = num::nint((b.X1 + b.X2 - b.Width) / 2.0);
    b.Y1 = num::nint((b.Y1 + b.Y2 - b.Height) / 2.0);
    b.X2 = b.X1 + b.Width;
    b.Y2 = b.Y1 + b.Height;
    return b;
}

float Zoom_Factor(int band_width, int band_height, int trace_half_w, int trace_half_h) {
    // Takes the smaller ratio so the whole band fits. A trace of 200 by 100 with a band of 80 by
    // 40 gives 5.
    const float h = 2.0f * static_cast<float>(trace_half_h) / static_cast<float>(std::max(band_height, 1));
    const float w = 2.0f * static_cast<float>(trace_half_w) / static_cast<float>(std::max(band_width, 1));
    return std::min(h, w);
}

std::string Trace_Caption(float zoom_factor) {
    return "Phase trajectory (" + num::Format(zoom_factor, "0.0") + " : 1)";
}

Trace_Point Bob_Trace_Point(double angle, int radius, Trace_Point pivot) {
    const auto c = static_cast<float>(std::cos(angle));
    // Angle 0 gives (pivot.X, pivot.Y - radius); π/2 gives (pivot.X + radius, pivot.Y).
    return {pivot.X + num::nint(radius * std::sin(angle)), pivot.Y + num::nint(-(static_cast<float>(radius) * c))};
}

int Trace_Radius(int half_width, double ampl) {
    // A half width of 205 and an amplitude of 0.05 give nint(195.2 - 5) = 190. The result is never
    // negative.
    return std::max(0, num::nint(half_width / (1 + std::fabs(ampl)) - 5));
}

Percent_Spin_Texts Percent_Spin_Label(double ampl) {
    // The sign of the amplitude is the drive's start (the axis up, the rod
    // shortest), a setting of its own: the label keeps to the magnitude.
    const double m = std::fabs(ampl);
    const std::string number = num::Format(100 * m, "#0.0#");
    // Below 0.2 the label carries a percent sign; from 0.2 up it takes a leading space instead.
    const std::string label = m < 0.2 ? number + "%" : " " + number;
    return {label, num::Format(m * 100, "#0.0####")};
}

}  // namespace analysis
