// pendulum's analysis windows, without a screen: the spectrum of the free
// oscillation of a chosen amplitude, the phase portrait's runs at a chosen
// energy with the period-versus-energy table, and the tutorial's examples.
//
// Every integration here is the frictionless pendulum angle'' = -sin(angle)
// in the time tau = 2 pi t / T0, stepped by the package's Runge-Kutta
// Nystrom step; times are in T0. For an amplitude a the exact period is
//   T / T0 = 2 K(m) / pi,  m = sin^2(a / 2),
// K the complete elliptic integral of the first kind; above the separatrix
// (4E/Em > 4) one revolution takes T / T0 = k K(k^2) / pi with k = 2/sqrt(4E/Em).
// The windows measure their periods by stepping, and the tests hold them
// against these formulas.
#pragma once

#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace pendulum {

// The exact period in T0 of a swing of amplitude `amplitude` (radians, below pi).
double Exact_Period(double amplitude);
// The exact time in T0 of one revolution at 4E/Em = `energy_level` (above 4).
double Exact_Revolution(double energy_level);

// --- Spectr: the free oscillation of one amplitude and its odd harmonics.

inline constexpr int SPECTR_HARMONICS = 11;  // harmonics 1, 3, ..., 21
inline constexpr double SPECTR_MIN_AMPLITUDE = 0.001;  // degrees
inline constexpr double SPECTR_MAX_AMPLITUDE = 180;

// The period in T0 found by stepping from the turning point at rest to the
// lowest point (a quarter period) in steps of 5e-5 T0, 2e-5 above 179.8
// degrees; the search gives up after 20 T0.
double Spectr_Compute_Period(double amplitude_deg);
// The periods the time graphs show: 2 when T > 3, 3 when T > 2, else 4.
int Spectr_Periods_Shown(double period);

struct Spectr_Analysis {
    double Amplitude_Deg = 0;
    double Amplitude = 0;  // radians
    double Max_Speed = 0;  // sqrt(2 (1 - cos a)), at the lowest point
    double Period = 0;     // T in T0
    int Np = 0;            // periods shown
    int Pp = 0;            // pixels per period
    int M = 0;             // samples per period, 10 Pp
    std::vector<float> Angle, Velocity;  // samples 0..M of one period from the turning point
    // cos and sin of 2 pi (2i + 1) j / M, [i][j], j = 0..M.
    std::array<std::vector<float>, SPECTR_HARMONICS> Cos, Sin;
    std::array<double, SPECTR_HARMONICS> A{}, B{};  // harmonic 2i + 1 of the angle and the velocity
    std::array<float, SPECTR_HARMONICS> Degrees{};  // 180 A_i / pi
};

// The whole computation of OK: the period, the periods shown for graphs
// `graph_width` pixels wide (the inner width plus 6), the tables, one
// sampled period and the coefficients.
Spectr_Analysis Spectr_Analyse(double amplitude_deg, int graph_width);

// Angle and velocity pixels per unit for half-heights ha and hv: the
// amplitude and the maximal speed fill them, unless one of the first four
// harmonics is larger (near 180 degrees the first one exceeds the swing).
struct Spectr_Scales {
    float Angle = 0, Velocity = 0;
};
Spectr_Scales Spectr_Scale(const Spectr_Analysis& a, int ha, int hv);

// Height in pixels of the sum of the harmonics 0..s at column j of a period
// (j = 0..Pp): each partial sum is rounded to a whole pixel as it grows.
int Spectr_Sum_Angle_Px(const Spectr_Analysis& a, int s, int j, float scale);
int Spectr_Sum_Velocity_Px(const Spectr_Analysis& a, int s, int j, float scale);

// The animation step in T0: 96 steps per pixel column.
inline double Spectr_Anim_Dt(const Spectr_Analysis& a) { return a.Period / (96.0 * a.Pp); }

// The captions of harmonic index i: "&Draw 1-st", "&Add up to 3", "up to 5".
std::string Spectr_Draw_Caption(int i);
std::string Spectr_Add_Caption(int i);
std::string Spectr_Up_To_Caption(int i);
// The three lines of harmonic amplitudes, in degrees.
std::array<std::string, 3> Spectr_Info_Lines(const Spectr_Analysis& a);
// The amplitude as the box's typed value: within the admissible range
// `lo`..`hi` (degrees), else nothing.
std::optional<double> Spectr_Read_Amplitude(const std::string& text, double lo, double hi);

// --- Portrait: one run at a chosen energy, and the period table.

inline constexpr double PORTRAIT_MIN_ENERGY = 0.0001;  // E/Em
inline constexpr double PORTRAIT_MAX_ENERGY = 1.5;

// From 4E/Em: the speed at the lowest point, the amplitude (pi at and above
// the separatrix) and the amplitude in degrees.
struct Energy_Amplitude {
    double Start_Speed = 0;
    double Amplitude = 0;
    float Amplitude_Deg = 0;
};
Energy_Amplitude Amplitude_Of_Energy(float energy_level);

// One run from the lowest point: one oscillation or one revolution, ended
// only when the angle crosses zero again in the starting direction. A run on
// the separatrix creeps towards the top and ends when the numerical motion
// passes over it or falls back, however long that takes; its columns go on
// beyond the 3 T0 of the energy graph. 96 steps make a column of
// `px_per_t0` columns per T0; the angle is wrapped into (-pi, pi] at each
// column.
class Portrait_Run {
public:
    Portrait_Run() = default;
    Portrait_Run(float energy_level, bool clockwise, int px_per_t0);

    static constexpr int STEPS_PER_COLUMN = 96;

    // One step and the stop test; true when the run is complete.
    bool Step();
    // At a column: wraps the angle, returns the turns taken off (-1, 0, 1),
    // and counts the column.
    int Column_Done();
    // The step, in radians of the motion's phase (2 pi per T0).
    double Step_Size() const { return h_; }

    double Angle = 0, Velocity = 0, Time = 0;
    double Start_Speed = 0;
    float Energy_Level = 0;
    float Amplitude_Deg = 0;
    int Column = 0;
    bool Done = false;
    double Dt = 0;

private:
    double h_ = 0;
};

// A whole run, as the window makes it tick by tick: its time in T0; a run
// still going after `max_periods` T0 gives the time reached.
double Portrait_Run_Time(float energy_level, int px_per_t0, bool clockwise = false, int max_periods = 1000);

// The list rows: " 0.250    060" before a run, " 0.250    060    1.0732" after.
std::string Portrait_Row(float energy_level, float amplitude_deg);
std::string Portrait_Row(float energy_level, float amplitude_deg, double period);
// The energy text of a row, as a click on it puts it in the box.
inline std::string Portrait_Row_Energy(const std::string& row) { return row.substr(0, 6); }

// The six energies of the demonstration, 4E/Em.
inline constexpr std::array<float, 6> DEMO_ENERGIES = {1, 2, 3, 3.992f, 5, 6};

// The period in pixels (T/T0 x P, rounded) of each energy row i = 0..H,
// 4E/Em = 6 (i + 1)/H, computed in single precision at 300 steps per T0.
std::vector<int> Compute_Period_Table(int h, int px_per_t0);
// The table file of a layout: "p800.dat" for H = 231, "p1024.dat" for
// H = 289, none for another height.
std::string Period_Table_Name(int h);
// Reads H + 1 periods, one per line. Nothing when the file is missing, not a
// regular file, too large, holds other than H + 1 numbers or a period outside
// 1 .. 3P + 1.
std::optional<std::vector<int>> Read_Period_Table(const std::filesystem::path& file, int h, int px_per_t0);
// The table from the layout's file in `folder` (its name in any case), or
// computed when there is none or it cannot be used.
std::vector<int> Build_Period_Table(const std::filesystem::path& folder, int h, int px_per_t0);

// --- Tutor: the five examples.

struct Tutor_Example {
    const char* Title;  // the page frame's caption
    int Help_Context;
    std::string Q_Text;
    bool Friction;
    std::string Velocity0_Text;
    std::string Angle0_Text;
    bool Parabola;  // the linear oscillator's well beside the pendulum's
};
inline constexpr int TUTOR_ITEMS = 5;
// Item 1 .. 5.
Tutor_Example Tutor_Item_Example(int item);
// The steps of one T0 and of a checkpoint (half T0).
inline constexpr int TUTOR_STEPS_PER_T0 = 60 * 96;
// A turning angle in degrees as the labels show it.
std::string Tutor_Turning_Text(double degrees);

}  // namespace pendulum
