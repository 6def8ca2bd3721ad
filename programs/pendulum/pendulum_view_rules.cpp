/*
 * Turns a pendulum's settings and found extremes into what its graph windows, example menus and
 * printed figures need: how many periods to show, the scales of the graphs, the texts of their
 * labels, and the scales and fonts of a printout. Every function is a pure computation except
 * Example_Entries, whose table is built once and then shared. Examples_Of and
 * Example_Setting_Texts read entries from that table. Print_Figure_Scales uses the same
 * Angle_Scale_Floor as Auto_Graph_Extremes, so a resting pendulum is scaled alike on screen and on
 * paper.
 */
#include "pendulum_view_rules.hpp"

#include <algorithm>
#include <cmath>

#include "graph_scales.hpp"
#include "numbers.hpp"
#include "rounding.hpp"

namespace pendulum {

namespace {
constexpr double PI = 3.14159265358979323846;

// A start value from the damping, held between `low` and `high`: a long
// decay is shown at 0.7 of its length before the ceiling applies.
int Held_Periods(double raw, int low, int high) {
    // The raw value is first rounded by num::cint, and both bounds are applied to that integer.
    int n = num::cint(raw);
    if (n < low) n = low;
    // Only a value above `high` is shrunk to 0.7 of itself, and it is capped only if it is still
    // too large. With high 24, n = 30 gives 21 and n = 40 gives 28, which is then capped at 24.
    if (n > high) {
        n = num::cint(0.7 * n);
        if (n > high) n = high;
    }
    return n;
}
}  // namespace

// With friction, q = 10 gives 0.6·10 + 2 = 8, which lies in range. q = 0 gives 2, which is raised
// to 3. Without friction, q is ignored.
int Plots_Start_Periods(bool friction, double q) { return friction ? Held_Periods(0.6 * q + 2, 3, 24) : 12; }

int Energy_Start_Periods(bool friction, double q, bool extremes_known) {
    // Without friction q is not read at all. The period count depends only on whether the extremes
    // are known.
    if (!friction) return extremes_known ? 3 : 6;
    // q = 4 gives 2. q = 28 gives 10, which exceeds 8, so 0.7·10 = 7 is used.
    return Held_Periods((q + 2) / 3, 2, 8);
}

// q = 20 gives (20 + 2)/2 = 11, within 2 to 12.
int Phase_Start_Periods(bool friction, double q) { return friction ? Held_Periods((q + 2) / 2, 2, 12) : 6; }

// 0.01 degrees is about 1.745e-4 radians. Both the graph views and Print_Figure_Scales use this as
// their lower bound.
double Angle_Scale_Floor() { return 0.01 * PI / 180; }

Graph_Extremes Auto_Graph_Extremes(bool extremes_known, double auto_angle, double auto_velocity,
                                   double auto_energy) {
    Graph_Extremes e;
    // Known extremes are taken as magnitudes, except the energy, which is copied as given and only
    // checked by the floor below.
    if (extremes_known) {
        e.Max_Angle = std::fabs(auto_angle);
        e.Max_Velocity = std::fabs(auto_velocity);
        e.Max_Energy = auto_energy;
    } else {
        e.Max_Angle = PI;
        e.Max_Velocity = 2;
        e.Max_Energy = 4;
    }
    // The label in degrees is derived before the floor test, so that test and the label use the
    // same number.
    e.Angle_Label_Deg = e.Max_Angle * 180 / PI;
    // A finite scale for a pendulum at rest (or nearly so).
    if (!(e.Angle_Label_Deg >= 0.01)) {
        e.Angle_Label_Deg = 0.01;
        e.Max_Angle = e.Max_Velocity = Angle_Scale_Floor();
        e.Max_Energy = e.Max_Angle * e.Max_Angle;
    }
    // A swing of a finite angle may still stop short of a measurable speed
    // (the scan's step), or gain no energy: keep both scales finite.
    if (!(e.Max_Velocity >= Angle_Scale_Floor())) e.Max_Velocity = Angle_Scale_Floor();
    // The energy floor is relative to the angle. With angle π and energy 0, the energy becomes π²,
    // about 9.87.
    if (!(e.Max_Energy >= e.Max_Angle * e.Max_Angle * 1e-6)) e.Max_Energy = e.Max_Angle * e.Max_Angle;
    return e;
}

Graph_Extremes Custom_Graph_Extremes(double custom_angle, double custom_velocity) {
    Graph_Extremes e;
    // The sign of the user's input is dropped, and each scale is at least 0.001 radians or natural
    // units.
    e.Max_Angle = std::max(0.001, std::fabs(custom_angle));
    e.Max_Velocity = std::max(0.001, std::fabs(custom_velocity));
    // Angle 1 with velocity 2 gives energy max(1, 4) = 4. This applies no relative floor, unlike
    // the automatic case.
    e.Max_Energy = std::max(e.Max_Angle * e.Max_Angle, e.Max_Velocity * e.Max_Velocity);
    e.Angle_Label_Deg = e.Max_Angle * 180 / PI;
    return e;
}

bool Separatrix_Shown(double max_angle, double max_velocity) {
    // Only magnitudes matter. At angle π, cos(π/2) = 0, so any velocity shows the separatrix. At
    // angle 0.1 the limit is 2·cos(0.05) ≈ 1.9975, so the velocity range must nearly reach 2.
    return 2 * std::cos(std::fabs(max_angle) / 2) <= std::fabs(max_velocity);
}

// Each lower end is the value negated, so that no minus stands before a
// reading of zero (a pendulum at rest).
Axis_Texts Plots_Velocity_Texts(double v) {
    v = std::fabs(v);
    // The graph's edge is the velocity named: where hundredths read 0 (a
    // swing of a hundredth of a degree), to its first decimal that is not 0.
    const analysis::Axis_Labels ends = analysis::Axis_End_Texts(v, v, v < 1 ? "#.0#" : v < 10 ? "0.0" : "##");
    return {ends.Max, ends.Min};
}

Axis_Texts Plots_Angle_Texts(double deg) {
    deg = std::fabs(deg);
    // Below 1 degree, Plots uses "#.00", a different pattern from Energy_Angle_Texts.
    if (deg < 1) return {num::Format(deg, "#.00"), num::Format(-deg, "#.00")};
    if (deg < 10) return {num::Format(deg, "0.0"), num::Format(-deg, "0.0")};
    return {num::Format(deg, "###"), num::Format(-deg, "###")};
}

Axis_Texts Energy_Angle_Texts(double deg) {
    deg = std::fabs(deg);
    // The Energy thresholds match the Plots ones, but the patterns are "#.0#" and "#.0" instead of
    // "#.00" and "0.0".
    if (deg < 1) return {num::Format(deg, "#.0#"), num::Format(-deg, "#.0#")};
    if (deg < 10) return {num::Format(deg, "#.0"), num::Format(-deg, "#.0")};
    return {num::Format(deg, "###"), num::Format(-deg, "###")};
}

std::string Max_Angle_Text(double deg) {
    const double a = std::fabs(deg);
    // The thresholds test the magnitude, but the signed value is formatted, so -5 and 5 take the
    // same pattern.
    if (a < 1) return num::Format(deg, "0.0##");
    if (a < 10) return num::Format(deg, "0.0#");
    if (a < 100) return num::Format(deg, "#0.0");
    return num::Format(deg, "###");
}

std::string Max_Velocity_Text(double v) {
    const double a = std::fabs(v);
    if (a < 1) return num::Format(v, "0.0##");
    if (a < 10) return num::Format(v, "0.0#");
    // No coarser pattern follows, so every velocity of 10 or more keeps "#0.0", that is, tenths.
    return num::Format(v, "#0.0");
}

// ---- The example menus ----------------------------------------------------

const std::vector<Example_Entry>& Example_Entries() {
    using W = Example_Window;
    // This function-local static is built on the first call and lives for the whole program.
    // Pointers from Examples_Of therefore stay valid. The table holds 3 Syst, 4 Plots, 4 Energy
    // and 3 Phase entries. Each window's menu order is its order here. The fields follow
    // Example_Entry's declaration order.
    static const std::vector<Example_Entry> entries = {
        {W::Syst, "Large &Oscillations without Friction", 2, false, 18.12, "#0.0#", -165, "##0.0", 0, "#0.0", true,
         {"This example shows natural free oscillations ", "without friction.  The pendulum is excited by ",
          "an initial displacement at a large angle from ", "the equilibrium position. "}},
        {W::Syst, "&Limiting Motion without Friction", 9, false, 25, "#0.0", 0, "##0.0", 2, "#0.0", true,
         {"This example shows the limiting motion of the ",
          "pendulum in the absence of friction, when the total energy is ",
          "equal to the potential energy of the inverted ", "pendulum.  This case separates oscillations from ",
          "rotations of the pendulum. "}},
        {W::Syst, "&Rotations and Damped Oscillations", 5, true, 18.12, "#0.0##", 0, "##0.0", 2.8, "#0.0", true,
         {"This example shows rotation of the pendulum after a ",
          "strong enough initial push.  Due to friction rotation ",
          "gradually slows down, and eventually it is replaced by damped ", "oscillations.  "}},
        {W::Plots, "&Oscillations without Friction", 2, false, 18.12, "##0.0#", 165, "##0.0", 0, "#0.0", true,
         {"This example shows the plots of nonsinusoidal free ", "oscillations without friction, excited by a large ",
          "initial displacement of the pendulum from the ", "equilibrium position. "}},
        {W::Plots, "&Limiting Motion without Friction", 9, false, 25, "##0.0", 0, "#0.0", 2, "#0.0", true,
         {"This example shows the motion of the pendulum without friction, ",
          "when the energy imparted at the initial excitation equals the potential ",
          "energy of the inverted pendulum (the limiting motion along the ",
          "separatrix that devides oscillations and rotations)."}},
        {W::Plots, "&Damping by Viscous Friction", 3, true, 18.12, "#0.0##", 35, "##0.0", 0, "#0.0", true,
         {"This example shows the plots of small natural ",
          "oscillations excited by an initial displacement of the pendulum ",
          "from the equilibrium position.  Natural oscillations gradually damp ",
          "(nearly exponentially) due to viscous friction. "}},
        {W::Plots, "&Rotations and Damped Oscillations", 5, true, 18.12, "##0.0", 0, "##0.0", 2.7, "#0.0#", true,
         {"Here you will see the plots of the pendulum motion ",
          "excited by a strong enough initial push from the equilibrium position. ",
          "After several revolutions, the pendulum executes oscillations that gradually damp ",
          "due to viscous friction. "}},
        {W::Energy, "&Oscillations without Friction", 2, false, 18.12, "##0.0", 165, "##0.0", 0, "#0.0", true,
         {"This example shows the plots of energy transformations together with the phase diagram of natural ",
          "oscillations in the absence of friction.  Oscillations are excited by a large ",
          "initial displacement of the pendulum from the ", "equilibrium position. "}},
        {W::Energy, "&Limiting Motion without Friction", 9, false, 25, "#0.0", 0, "#0.0", 2, "#0.0", false,
         {"This example shows the motion of the pendulum in the absence of friction, ",
          "when the energy imparted at the initial excitation equals the potential ",
          "energy of the inverted pendulum (the limiting motion along the ",
          "separatrix that devides oscillations and rotations)."}},
        {W::Energy, "&Damping by Viscous Friction", 5, true, 18.12, "##0.0", 35, "##0.0", 0, "#0.0", true,
         {"This example shows the plots of small natural ", "oscillations excited by an initial displacement ",
          "from the equilibrium position.  Oscillations gradually damp ",
          "(nearly exponentially) due to viscous friction. "}},
        {W::Energy, "&Rotations and Oscillations", 5, true, 18.12, "##0.0", 0, "##0.0", 2.7, "#0.0", false,
         {"Here you will see the plots and the phase diagram of the pendulum motion ",
          "excited by a strong enough initial push from the equilibrium position. ",
          "After several revolutions the pendulum performs oscillations that gradually damp ",
          "due to viscous friction. "}},
        {W::Phase, "&Oscillations without Friction", 2, false, 18.12, "##0.0", 165, "##0.0", 0, "#0.0", true,
         {"This example shows the plots and the phase diagram of free ",
          "oscillations without friction, excited by a large ", "initial displacement of the pendulum from the ",
          "equilibrium position. "}},
        {W::Phase, "&Damping by Viscous Friction", 5, true, 18.12, "#0.0#", 0, "##0.0", 2.655, "#0.0###", true,
         {"Here you will see the plots and the phase diagram of the pendulum motion ",
          "excited by a strong enough initial push from the equilibrium position. ",
          "After several revolutions, the pendulum executes oscillations that gradually damp ",
          "due to viscous friction. "}},
        {W::Phase, "&Limiting Motion along the Separatrix", 9, false, 25, "##0.0", 0, "#0.0", 2, "#0.0", true,
         {"This example shows the motion of the pendulum without friction, ",
          "when the energy imparted at initial excitation equals the potential ",
          "energy of the inverted pendulum (the limiting motion along the ",
          "separatrix that devides oscillations and rotations)."}},
    };
    return entries;
}

std::vector<const Example_Entry*> Examples_Of(Example_Window w) {
    std::vector<const Example_Entry*> out;
    // Entries are returned as pointers into the shared table, not copies, in table order.
    for (const Example_Entry& e : Example_Entries())
        if (e.Window == w) out.push_back(&e);
    return out;
}

std::string Example_Explanation(const Example_Entry& e) {
    std::string s;
    // The pieces are joined with no separator, so each piece carries its own trailing space.
    for (const char* piece : e.Text) s += piece;
    return s;
}

Example_Texts Example_Setting_Texts(const Example_Entry& e) {
    // Blank puts one space before each of the three texts, or nothing.
    const std::string lead = e.Blank ? " " : "";
    return {lead + num::Format(e.Q, e.Q_Pattern), lead + num::Format(e.Angle0, e.Angle_Pattern),
            lead + num::Format(e.Velocity0, e.Velocity_Pattern)};
}

// ---- Printed figures ------------------------------------------------------

Print_Scales Print_Figure_Scales(int figure, int half_height, int plot_width, double max_angle_init,
                                 double max_velocity_init, double start_energy) {
    // At rest at the bottom every extreme is 0: the views' floor keeps the
    // scales finite (the curves then lie on the axis).
    const double floor = Angle_Scale_Floor();
    // These are the same floors as the views use: angle and velocity at least 0.01 degrees in
    // radians, and energy at least that value squared.
    const double angle = std::max(floor, std::fabs(max_angle_init));
    const double velocity = std::max(floor, std::fabs(max_velocity_init));
    const double energy = std::max(floor * floor, static_cast<double>(start_energy));
    Print_Scales s;
    // The integer half height is divided in double. For example, 200 pixels over π/2 gives about
    // 127.3 pixels per radian.
    s.Angle = static_cast<float>(half_height / angle);
    // Figure 4 replaces the angle scale. A width of 600 gives (300 - 2)/angle pixels per radian.
    if (figure == 4) s.Angle = static_cast<float>((plot_width / 2.0 - 2) / angle);
    s.Velocity = static_cast<float>(half_height / velocity);
    // 2H over the start energy makes that energy span twice the half height.
    s.Energy = static_cast<float>(2.0 * half_height / energy);
    return s;
}

double Fitting_Font_Size(const std::vector<double>& sizes, double limit,
                         const std::function<double(double)>& width_at) {
    // The sizes are tried in the given order, and the first whose measured width is within the
    // limit is returned. width_at may be called once for each size.
    for (double size : sizes)
        if (width_at(size) <= limit) return size;
    // An empty list gives 10. Otherwise, when no size fits, the last one is used.
    return sizes.empty() ? 10 : sizes.back();
}

std::string Print_Values_Text(bool friction, const std::string& q_text, const std::string& angle0_text,
                              const std::string& velocity0_text) {
    // Without friction, q_text is not used and "(no friction" stands in its place.
    std::string s = friction ? "(quality factor  " + q_text : std::string("(no friction");
    return s + ",  initial deflection  " + angle0_text + "  degrees,  initial angular velocity  " + velocity0_text +
           ")";
}

}  // namespace pendulum
