// The arithmetic of pendulum's graph views, example menus and printed
// figures, apart from any window: how many periods of small oscillations a
// graph view shows after new settings, the scales of the graphs, the texts of
// their labels, the fixed demonstrations of the example menus and the scales
// and font sizes of a printed figure.
//
// Time is counted in periods T0 of small oscillations, angles in radians
// (degrees in the texts), the velocity in units of the small-oscillation
// frequency and the energies in the 4E/Em measure (4 on the separatrix).
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace pendulum {

// --- periods shown after new settings (Q = 1/Inv_Q with friction)

// Plots: about 0.6 Q + 2, 3 to 24 (a long decay is shown at 0.7 of it); 12
// without friction.
int Plots_Start_Periods(bool friction, double q);
// Energy: about (Q + 2)/3, 2 to 8; without friction 3, or 6 on the limiting
// motion, whose slow passes near the top need more time.
int Energy_Start_Periods(bool friction, double q, bool extremes_known);
// Phase: about (Q + 2)/2, 2 to 12; 6 without friction.
int Phase_Start_Periods(bool friction, double q);

// --- graph scales

// The extremes a graph view scales to. Without known extremes (the limiting
// motion, the inverted pendulum at rest) a full half turn and the
// separatrix's velocity 2, energy 4. Magnitudes only; a swing of less than
// 0.01 degrees is drawn at 0.01 degrees on both axes, so a pendulum at rest
// still has a finite scale.
struct Graph_Extremes {
    double Max_Angle = 0;      // radians
    double Max_Velocity = 0;   // natural units
    double Max_Energy = 0;     // 4E/Em
    double Angle_Label_Deg = 0;
};
Graph_Extremes Auto_Graph_Extremes(bool extremes_known, double auto_angle, double auto_velocity,
                                   double auto_energy);
// The user's fixed scales, each at least 0.001; the energy scale is the
// larger of their squares.
Graph_Extremes Custom_Graph_Extremes(double custom_angle, double custom_velocity);

// The smallest angle the graphs scale to: 0.01 degrees in radians.
double Angle_Scale_Floor();

// Whether the separatrix dots are drawn on a phase plane of the given
// extremes: where the separatrix at the edge of the angle range, 2 cos(x/2),
// is within the velocity range, its arcs cross the picture; a small swing
// keeps them far outside.
bool Separatrix_Shown(double max_angle, double max_velocity);

// Axis texts: Plots' velocity and angle labels, Energy's angle labels, and
// the panel's maximal deflection and velocity (from 10 on the velocity in
// tenths, as Syst shows it).
struct Axis_Texts {
    std::string Max, Min;
};
Axis_Texts Plots_Velocity_Texts(double max_velocity);
Axis_Texts Plots_Angle_Texts(double angle_deg);
Axis_Texts Energy_Angle_Texts(double angle_deg);
std::string Max_Angle_Text(double max_angle_deg);
std::string Max_Velocity_Text(double max_velocity);

// --- the example menus

enum class Example_Window { Syst, Plots, Energy, Phase };

// One fixed demonstration: what it writes into the settings, with the
// explanation and its help context. The texts are the numbers in their
// patterns, with a leading blank where Blank says so.
struct Example_Entry {
    Example_Window Window;
    const char* Caption;
    int Context;
    bool Friction;
    double Q;
    const char* Q_Pattern;
    double Angle0;  // degrees
    const char* Angle_Pattern;
    double Velocity0;
    const char* Velocity_Pattern;
    bool Blank;
    std::vector<const char*> Text;  // the explanation in its pieces
};
const std::vector<Example_Entry>& Example_Entries();
// The entries of one window's menu, in menu order.
std::vector<const Example_Entry*> Examples_Of(Example_Window w);
std::string Example_Explanation(const Example_Entry& e);

// The settings texts an entry writes.
struct Example_Texts {
    std::string Q_Text, Angle0_Text, Velocity0_Text;
};
Example_Texts Example_Setting_Texts(const Example_Entry& e);

// --- printed figures

// The five figures: 1 angle, 2 velocity, 3 angle and velocity, 4 phase
// diagram, 5 energy.
inline constexpr int PRINT_FIGURES = 5;
// Steps of the print integrator per printed point.
inline constexpr int PRINT_SUBSTEPS = 20;
// Periods of small oscillations a figure spans.
inline constexpr int PRINT_PERIODS_MIN = 1, PRINT_PERIODS_MAX = 36;

// The printer-pixel scales of a figure from the extremes found when the
// settings were applied: half height H over the largest angle and velocity,
// 2H over the start energy; the phase diagram spreads the angle over half
// the width less 2. A pendulum at rest at the bottom is scaled as the views
// scale it (0.01 degrees, and its square as the energy).
struct Print_Scales {
    float Angle = 0, Velocity = 0, Energy = 0;
};
Print_Scales Print_Figure_Scales(int figure, int half_height, int plot_width, double max_angle_init,
                                 double max_velocity_init, double start_energy);

// The first of `sizes` (largest first) at which a text fits `limit`, else
// the last: a long text is printed at the smallest size of its rule.
double Fitting_Font_Size(const std::vector<double>& sizes, double limit,
                         const std::function<double(double size)>& width_at);

// The line of parameter values under a figure.
std::string Print_Values_Text(bool friction, const std::string& q_text, const std::string& angle0_text,
                              const std::string& velocity0_text);

}  // namespace pendulum
