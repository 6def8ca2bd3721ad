#include "graph_scales.hpp"

#include <algorithm>
#include <cmath>

#include "numbers.hpp"

namespace analysis {

int32_t Columns_Per_Period(int32_t available_width, int32_t periods) {
    if (periods < 1) periods = 1;
    return std::max<int32_t>(2, available_width / periods / 2 * 2);
}

int32_t Plots_Default_Periods(double drive_freq) { return std::clamp(num::nint(3 * drive_freq + 12), 1, 24); }

int32_t Energy_Default_Periods(double drive_freq) { return std::clamp(num::nint(drive_freq + 4), 1, 14); }

int32_t Plots_Periods_From_Time_Scale(int32_t time_scale, int32_t max_periods) {
    return std::clamp<int32_t>(2 * std::clamp<int32_t>(time_scale, 0, 1 << 20), 1, max_periods);
}

int32_t Energy_Periods_From_Time_Scale(int32_t time_scale, int32_t max_periods) {
    return std::clamp<int32_t>(time_scale, 1, max_periods);
}

int32_t Time_Scale_From_Plots_Periods(int32_t periods) { return num::nint(periods / 2.0); }

int32_t Pixel(double value) {
    constexpr double LIMIT = 1e6;
    if (std::isnan(value)) return 0;
    return num::nint(std::clamp(value, -LIMIT, LIMIT));
}

Energies Pendulum_Energies(double angle, double velocity, double drive_freq) {
    Energies e;
    e.Kinetic = static_cast<float>(drive_freq * drive_freq * velocity * velocity);
    e.Potential = static_cast<float>(2 * (1 - std::cos(angle)));
    e.Full = e.Kinetic + e.Potential;
    return e;
}

double Energy_Scale(double half_height, double max_energy) {
    if (!(max_energy > 0) || !std::isfinite(max_energy)) max_energy = FALLBACK_MAX_ENERGY;
    return half_height / max_energy;
}

double Custom_Energy_Bound(double custom_max_velocity, double drive_ampl, double drive_freq,
                           double custom_max_angle) {
    const double aw = drive_ampl * drive_freq;
    const double kinetic = custom_max_velocity * custom_max_velocity + aw * aw;
    const double potential = 2 * (1 - std::cos(custom_max_angle));
    return kinetic >= potential ? kinetic : potential;
}

bool Reads_Zero(const std::string& text) { return text.find_first_of("123456789") == std::string::npos; }

namespace {

std::string Shown_Text(double shown, Angle_Digits digits) {
    if (digits == Angle_Digits::Whole) return num::Format(shown, "0");
    const double a = std::fabs(shown);
    return num::Format(shown, a < 1 ? "0.0" : a < 10 ? "#.0" : "###");
}

}  // namespace

std::string Small_Angle_Pattern(double deg) {
    std::string pattern = "0.0";
    while (pattern.size() < 6 && Reads_Zero(num::Format(deg, pattern))) pattern += '0';
    return Reads_Zero(num::Format(deg, pattern)) ? "0.0" : pattern;
}

namespace {

// The edge's angle to the ten-thousandth of a degree the labels can show:
// a scale kept in single precision (a floor of pi/720, half a degree of
// Options) names the angle it was made from, not one a rounding off it.
double Edge_Deg(double end_deg) { return std::nearbyint(std::fabs(end_deg) * 1e4) / 1e4; }

}  // namespace

Angle_Axis_Labels Angle_Axis_Texts(double shown, double end_deg, Angle_Digits digits, int zero) {
    const double s = std::fabs(shown);
    const double e = Edge_Deg(end_deg);
    // An edge at 0 itself, or one not known, keeps the view's own number.
    if (!Reads_Zero(Shown_Text(s, digits)) || !(e > 0) || !std::isfinite(e)) {
        if (zero == 0) return {Shown_Text(s, digits), Shown_Text(-s, digits)};
        return {Shown_Text(zero + s, digits), Shown_Text(zero - s, digits)};
    }
    const std::string pattern = Small_Angle_Pattern(e);
    return {num::Format(zero + e, pattern), num::Format(zero - e, pattern)};
}

std::string Angle_End_Text(double shown, double end_deg) {
    const std::string whole = num::Format(shown, "0");
    const double e = Edge_Deg(end_deg);
    if (!Reads_Zero(whole) || !(e > 0) || !std::isfinite(e)) return whole;
    return num::Format(std::copysign(e, end_deg), Small_Angle_Pattern(e));
}

double Velocity_Bound(double max_velocity, double drive_freq) {
    const double least =
        drive_freq > 0 && std::isfinite(drive_freq) ? MIN_SCALE_VELOCITY / drive_freq : MIN_SCALE_VELOCITY;
    const double v = std::fabs(max_velocity);
    return std::isfinite(v) && v > least ? v : least;
}

const char* Quality_Pattern(double q) {
    return q >= 1000 ? "##0" : q >= 100 ? "#0.0#" : q >= 10 ? "#0.0##" : "0.0###";
}

const char* Options_Angle_Pattern(double degrees) {
    return degrees >= 1 ? "##0.0" : degrees >= 0.1 ? "0.0#" : degrees >= 0.01 ? "0.0##" : "0.0###";
}

const char* Options_Velocity_Pattern(double velocity) {
    return velocity >= 1       ? "##0.0"
           : velocity >= 0.1   ? "0.0#"
           : velocity >= 0.01  ? "0.0##"
           : velocity >= 0.001 ? "0.0###"
                               : "0.0#####";
}

int32_t Angle_Slide_Position(double degrees) {
    return std::clamp(num::nint(10 * degrees), ANGLE_SLIDE_MIN, ANGLE_SLIDE_MAX);
}

int32_t Velocity_Slide_Position(double velocity) {
    return std::clamp(num::nint(1000 * velocity), VEL_SLIDE_MIN, VEL_SLIDE_MAX);
}

}  // namespace analysis
