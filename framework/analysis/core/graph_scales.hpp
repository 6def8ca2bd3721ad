// The arithmetic of the time graphs (Plots, Energy) and of the Options
// dialog that can be checked without a screen: how many pixel columns a drive
// period gets, how the number of periods shown follows the shared time scale,
// the energies of the pendulum and the energy scale, and the texts and slide
// positions of the custom scale maxima.
//
// Energies are in units in which the potential is 2(1 - cos x): 0 at the
// bottom, 4 with the pendulum upside down; the kinetic energy is the square
// of the angular velocity in natural-frequency units, (W v)^2 with v the
// velocity per radian of drive phase and W the drive frequency.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace analysis {

// Pixel columns per drive period: the largest even number that lets
// `periods` periods fit into `available_width` pixels. Never below 2, so a
// period always ends and the step 2 pi / columns stays finite on a window
// too narrow for its number of periods.
int32_t Columns_Per_Period(int32_t available_width, int32_t periods);

// Periods of the time graphs when the view is first loaded.
int32_t Plots_Default_Periods(double drive_freq);   // nint(3 W + 12), at most 24
int32_t Energy_Default_Periods(double drive_freq);  // nint(W + 4), within 1..14

// The number of periods a view takes from the shared Time_Scale (examples and
// other views write it): Plots shows twice Time_Scale, Energy Time_Scale
// itself, each kept within the view's range.
int32_t Plots_Periods_From_Time_Scale(int32_t time_scale, int32_t max_periods = 36);
int32_t Energy_Periods_From_Time_Scale(int32_t time_scale, int32_t max_periods = 14);
// What Plots writes back when the user commits a number of periods:
// nint(periods / 2), halves to even (5 -> 2, 3 -> 2, 1 -> 0).
int32_t Time_Scale_From_Plots_Periods(int32_t periods);

// A height or coordinate in pixels: nearest, halves to even, clamped into
// +-1e6 so that curves far off the graph are clipped instead of wrapping.
int32_t Pixel(double value);

struct Energies {
    float Kinetic = 0, Potential = 0, Full = 0;
};
Energies Pendulum_Energies(double angle, double velocity, double drive_freq);

// Energy units per pixel row: half_height / the largest energy to show. The
// automatic bound is the pre-run's Max_Energy; when the pre-run found no
// energy at all (no torque, pendulum at rest at the bottom) the scale shows
// energies up to the upside-down rest, 4.2.
double Energy_Scale(double half_height, double max_energy);
constexpr double FALLBACK_MAX_ENERGY = 4.2;
// The custom bound: the larger of the kinetic bound (custom velocity and
// the drive's static deflection in the same units) and the potential at the
// custom angle; the kinetic bound when the two are equal.
double Custom_Energy_Bound(double custom_max_velocity, double drive_ampl, double drive_freq,
                           double custom_max_angle);

// The velocity a graph's automatic scale spans, in stored units (per radian
// of drive phase): the pre-run's largest velocity, but never less than
// MIN_SCALE_VELOCITY natural units, so that a pendulum (nearly) at rest gets
// a scale whose label names a velocity instead of an enlarged rounding noise.
constexpr double MIN_SCALE_VELOCITY = 0.1;
double Velocity_Bound(double max_velocity, double drive_freq);

// The ends of a graph's axis, as every view, the sweep's plane and the
// printed figures label them. A view writes `shown` at the top end in its
// own `pattern` and the lower end negated; `edge` is the value the axis
// really ends at, as its scale was drawn. Where the view's number reads 0
// while the edge does not (a custom scale of half a degree, a pendulum at
// rest on the pre-run's floor or swinging a hundredth of a degree), an end
// labelled 0 would put the zero line's number at both edges: the ends name
// `edge` instead, to its first decimal that is not 0 ("0.5" and "-0.5",
// "0.04", "0.0005", "0.0002"; ".0002" where the view's pattern writes no
// digit before the point), in the user's separator. The lower end's minus
// never stands before a 0. `zero` is the value of the zero line (180 on an
// upside-down dial), from which both ends count.
struct Axis_Labels {
    std::string Max, Min;
};
Axis_Labels Axis_End_Texts(double shown, double edge, std::string_view pattern, double zero = 0);
// One end alone, signed, `shown` and `edge` with their signs (an axis that is
// not symmetric about its zero).
std::string Axis_End_Text(double shown, double edge, std::string_view pattern);
// Whether a label names no number but 0 (no digit other than 0).
bool Reads_Zero(const std::string& text);
// An axis end's number written one step shorter, naming the same value, for
// an end that does not fit beside its graph: first without the 0 before the
// decimal separator, as plain numbers are written ("-0.0005" -> "-.0005"),
// then with a power of ten, as plain numbers write the smallest values
// ("-.000004" -> "-4E-06"), where that takes fewer characters. The text as it
// stands where it has no shorter spelling. Leading blanks stay.
std::string Shorter_Axis_End(const std::string& text);

// The ends of an angle axis in degrees, by the rule above. `shown` is the
// number the view's own rule writes at the top end (whole degrees: the
// largest angle rounded, 180 once the pre-run passed the top); `end_deg` is
// the angle the axis really ends at.
enum class Angle_Digits {
    Whole,            // whole degrees
    Tenths_Below_10,  // "0.0" below 1 degree, "#.0" below 10, "###" above
};
Axis_Labels Angle_Axis_Texts(double shown, double end_deg, Angle_Digits digits = Angle_Digits::Whole, int zero = 0);
// One end alone, signed: `shown` whole degrees, or `end_deg` where they
// read 0.
std::string Angle_End_Text(double shown, double end_deg);

// Format pattern of a quality factor on the views' labels.
const char* Quality_Pattern(double q);

// Options: the texts of the automatic maxima filled into the custom boxes
// (angle in degrees, velocity in natural-frequency units): more decimals for
// smaller values.
const char* Options_Angle_Pattern(double degrees);
const char* Options_Velocity_Pattern(double velocity);

// Slide ranges of Options: the angle in tenths of a degree, the velocity in
// thousandths of the natural frequency.
constexpr int32_t ANGLE_SLIDE_MIN = 5, ANGLE_SLIDE_MAX = 1800;
constexpr int32_t VEL_SLIDE_MIN = 100, VEL_SLIDE_MAX = 10000;
constexpr double MIN_CUSTOM_ANGLE = 0.5, MAX_CUSTOM_ANGLE = 180;  // degrees
constexpr double MIN_CUSTOM_VELOCITY = 0.1, MAX_CUSTOM_VELOCITY = 10;
int32_t Angle_Slide_Position(double degrees);   // nint(10 x), clamped to the slide
int32_t Velocity_Slide_Position(double velocity);  // nint(1000 x), clamped

}  // namespace analysis
