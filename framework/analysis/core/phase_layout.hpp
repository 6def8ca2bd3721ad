// Arithmetic of the phase view that needs no screen: how its graphs share
// the window (rows of the angle graph and columns of the velocity graph per
// drive period), the increments of its live parameter spins, and the
// selection band that picks the region of the phase plane to magnify.
//
// The angle graph runs downward with Rows_Per_Period pixel rows per drive
// period and the velocity graph to the right with 3/2 as many columns; the
// drawing schedule puts three columns and two rows in six sub-ticks, so one
// period is always 3 x Rows_Per_Period sub-ticks.
#pragma once

#include <optional>
#include <string>

namespace analysis {

// A pixel coordinate from a real one: rounded half to even, 32-bit, clipped
// far outside any picture (a small custom scale or a high zoom puts points
// millions of pixels away), NaN drawn at 0.
int Phase_Pixel(double v);

struct Phase_Graph_Layout {
    int Rows_Per_Period = 0;     // always even
    int Columns_Per_Period = 0;  // 3/2 of the rows
    int Plot_Height = 0;         // angle graph, pixels
    int Plot_Width = 0;          // velocity graph, pixels
};

// The pixel height the angle graph may use: its own height, but no more than
// the velocity graph's width allows at 3/2 columns per row, plus 5.
int Phase_Available_Height(int angle_graph_height, int velocity_graph_width);

// Rows and columns per period for `periods` periods in `available_height`
// pixels. At least 2 rows per period, so a period always has sub-ticks.
Phase_Graph_Layout Phase_Graph_Sizes(int available_height, int periods);

// Spin increments chosen from the current parameters.
double Q_Step_For(double inv_q);
double Freq_Step_For(double drive_freq);
double Ampl_Step_For(double drive_ampl);

// The lowest frequency and quality a spin's text is taken over with (a
// quality of 0 would divide by zero), and torvik's highest frequency. The
// spins themselves stop where the program's Settings do.
constexpr double SPIN_FREQ_MIN = 0.01;
constexpr double SPIN_FREQ_MAX = 32;
constexpr double SPIN_Q_MIN = 0.1;

// v within [lo, hi], a value that lands on a limit up to the rounding of the
// decimal steps included.
bool Spin_Within(double v, double lo, double hi);

// value + dir x step when it stays within [lo, hi]; nothing at a limit.
std::optional<double> Spin_Step(double value, double step, int dir, double lo, double hi);

// The amplitude spin: up moves away from zero (an amplitude of exactly 0 goes
// negative), down moves toward zero only while more than one step away.
std::optional<double> Ampl_Spin(double ampl, double step, bool up);

// An amplitude in parts of the pendulum's length after a spin: the label in
// percent, its magnitude as Settings shows it whichever way the drive starts
// ("%" below 20 %, else a leading blank), and the setting text it leaves.
struct Percent_Spin_Texts {
    std::string Label, Setting;
};
Percent_Spin_Texts Percent_Spin_Label(double ampl);

// The selection band on the phase plane, in phase-plane pixels (y up).
struct Band {
    int X1 = 0, Y1 = 0, X2 = 0, Y2 = 0;
    int Width = 0, Height = 0;
};

// The band after the button is released over the dragged rectangle (x1, y1)
// to (x2, y2): corners ordered; at least 5% of the pendulum picture's half
// sizes (and one pixel); enlarged to the aspect ratio of the trace picture;
// centred where the dragged rectangle was.
Band Finish_Band(int x1, int y1, int x2, int y2, int picture_half_w, int picture_half_h, int trace_half_w,
                 int trace_half_h);

// The magnification of the trace window for a band of that size (never a
// division by zero: the band has at least one pixel).
float Zoom_Factor(int band_width, int band_height, int trace_half_w, int trace_half_h);

// "Phase trajectory (f : 1)".
std::string Trace_Caption(float zoom_factor);

// A point of the bob's trajectory window, in its pixels (origin at the
// pivot's mean position, y up).
struct Trace_Point {
    int X = 0, Y = 0;
    bool operator==(const Trace_Point&) const = default;
};

// The bob in the trajectory window: `radius` pixels from the pivot along the
// rod at `angle` from the downward vertical, the pivot at `pivot`. The cosine
// is taken in single precision and each product rounded, as the pendulum
// picture places its bob.
Trace_Point Bob_Trace_Point(double angle, int radius, Trace_Point pivot);

// The radius of the bob's circle in a trajectory window of half width
// `half_width` pixels, so that the path fits with the pivot's swing b/l
// (either sign).
int Trace_Radius(int half_width, double ampl);

}  // namespace analysis
