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

std::string Shorter_Axis_End(const std::string& text) {
    const char sep = num::Decimal_Separator();
    const size_t start = text.find_first_not_of(' ');
    if (start == std::string::npos) return text;
    const bool minus = text[start] == '-';
    const std::string lead = text.substr(0, start) + (minus ? "-" : "");
    const std::string number = text.substr(start + (minus ? 1 : 0));
    const auto digits = [](const std::string& t) {
        return !t.empty() && t.find_first_not_of("0123456789") == std::string::npos;
    };
    if (number.size() > 2 && number[0] == '0' && number[1] == sep && digits(number.substr(2)))
        return lead + number.substr(1);
    if (number.size() < 2 || number[0] != sep || !digits(number.substr(1))) return text;
    const std::string decimals = number.substr(1);
    const size_t first = decimals.find_first_not_of('0');
    if (first == std::string::npos) return text;
    const std::string significant = decimals.substr(first);
    std::string power = std::to_string(first + 1);
    if (power.size() < 2) power = "0" + power;
    const std::string shorter = significant.substr(0, 1) +
                                (significant.size() > 1 ? sep + significant.substr(1) : std::string()) + "E-" + power;
    return shorter.size() < number.size() ? lead + shorter : text;
}

namespace {

// The most decimals an edge is named in; an edge that reads 0 even then
// stands for no value a graph can show.
constexpr int MAX_EDGE_DECIMALS = 10;

// The edge's value to the precision its scale holds, six significant
// digits: a scale kept in single precision (a floor of pi/720, half a degree
// of Options) names the value it was made from, not a rounding off it.
double Edge_Value(double edge) {
    const double a = std::fabs(edge);
    if (!(a > 0) || !std::isfinite(a)) return 0;
    const double unit = std::pow(10.0, std::floor(std::log10(a)) - 5);
    return unit > 0 ? std::nearbyint(a / unit) * unit : a;
}

// `value` (above 0) to its first decimal that is not 0: "0.#" (tenths),
// "0.0#", "0.00#", ..; "#.#", "#.0#", .. without a digit before the point.
// 0.0005 reads "0.0005", not a rounding to "0.001" that would name twice the
// edge. Empty where that decimal lies beyond the ones a label can show.
std::string Edge_Pattern(double value, bool leading_zero) {
    const double place = -std::floor(std::log10(value));
    if (!(place <= MAX_EDGE_DECIMALS)) return {};
    const int zeros = place > 1 ? static_cast<int>(place) - 1 : 0;
    const std::string pattern = std::string(leading_zero ? "0." : "#.") + std::string(zeros, '0') + "#";
    return Reads_Zero(num::Format(value, pattern)) ? std::string() : pattern;
}

// Whether a pattern writes a digit before the point however small the value.
bool Leading_Zero(std::string_view pattern) {
    return pattern.substr(0, pattern.find('.')).find('0') != std::string_view::npos;
}

// The pattern that names the edge `e` (as Edge_Value gives it) where the
// view's `pattern` writes `shown` as 0; empty where the view's own number
// stands (it reads other than 0, or the edge is 0 or not known).
std::string Edge_Instead(double shown, double e, std::string_view pattern) {
    if (!(e > 0) || !Reads_Zero(num::Format(shown, pattern))) return {};
    return Edge_Pattern(e, Leading_Zero(pattern));
}

const char* Angle_Pattern(double shown, Angle_Digits digits) {
    if (digits == Angle_Digits::Whole) return "0";
    const double a = std::fabs(shown);
    return a < 1 ? "0.0" : a < 10 ? "#.0" : "###";
}

}  // namespace

Axis_Labels Axis_End_Texts(double shown, double edge, std::string_view pattern, double zero) {
    const double s = std::fabs(shown);
    const double e = Edge_Value(edge);
    const std::string p = Edge_Instead(s, e, pattern);
    if (p.empty()) return {num::Format(zero + s, pattern), num::Format(zero - s, pattern)};
    return {num::Format(zero + e, p), num::Format(zero - e, p)};
}

std::string Axis_End_Text(double shown, double edge, std::string_view pattern) {
    const double e = Edge_Value(edge);
    const std::string p = Edge_Instead(shown, e, pattern);
    return p.empty() ? num::Format(shown, pattern) : num::Format(std::copysign(e, edge), p);
}

Axis_Labels Angle_Axis_Texts(double shown, double end_deg, Angle_Digits digits, int zero) {
    return Axis_End_Texts(shown, end_deg, Angle_Pattern(shown, digits), zero);
}

std::string Angle_End_Text(double shown, double end_deg) { return Axis_End_Text(shown, end_deg, "0"); }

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
