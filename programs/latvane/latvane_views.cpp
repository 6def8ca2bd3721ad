#include "latvane_views.hpp"

#include <algorithm>
#include <cmath>

#include "events.hpp"
#include "graph_scales.hpp"
#include "latvane_program.hpp"
#include "numbers.hpp"

namespace latvane {

namespace {
// The dial radius is twice the picture's half height over this.
// The pivot's curves stand at 1.5 times its amplitude in the picture.
constexpr double PIVOT_CURVE_GAIN = 1.5;
// Steps per column of Plots and Energy, whatever the step density.
constexpr int COLUMN_STEPS = 32;
// Energy's busy delay after each step: square roots per unit of Speed.
constexpr int ENERGY_DELAY_ROOTS = 50;
constexpr Color SILVER = 0xC0C0C0;
}  // namespace

// ---- Syst ------------------------------------------------------------------

void Latvane_Syst::Load() {
    S.Speed = 20;
    Syst_View::Load();
}

void Latvane_Syst::Syst_Advance() {
    for (int k = 0; k < Sub_Tick_Steps; ++k) {
        M.View_Step();
        Reversal_Test();
    }
    Owe_Delay(Sub_Tick_Steps, Delay_Roots);
    picture_->Draw_Pendulum();
}

void Latvane_Syst::Tick() {
    // A Step pressed while a tick serves events waits for the next one.
    if (in_tick_) return;
    in_tick_ = true;
    struct Done {
        bool& flag;
        ~Done() { flag = false; }
    } done{in_tick_};
    const bool timed = running_;
    for (int pass = 0; pass < Sub_Ticks_Per_Tick; ++pass) {
        Syst_Advance();
        Count_Tick();
        if (timed) {
            plat::Do_Events();
            if (!running_ || !isVisible()) return;
        }
        // The first period after a start goes one sub-tick a tick, unwrapped.
        if (S.Period_Count == 0) return;
    }
    Show_Revs_If_Counted();
    // The first revolutions show the counters at once, however many the
    // unwrapped first period made.
    Wrap_Revolution();
    Show_Revs_If_Counted();
}

// ---- Plots -----------------------------------------------------------------

int Latvane_Plots::Pivot_Px() const { return Pivot_Stroke_Px(*picture_); }

void Latvane_Plots::Load() {
    Plots_View::Load();
    Set_Periods(Default_Periods);
    Plots_Layout();
}

void Latvane_Plots::Plots_Draw_Torque(plat::Picture* p, int n, int /*t1*/) {
    // The pivot's position sin tau on the angle graph, its velocity cos tau
    // on the velocity graph.
    const double gain = PIVOT_CURVE_GAIN * Pivot_Px();
    const bool position = p == P_Ang;
    int& prev = position ? prev_pivot_y_ : prev_pivot_velocity_y_;
    const int y = analysis::Pixel(gain * (position ? S.Drive_Factor : std::cos(S.Drive_Phase)));
    p->Line(n, prev, column_, y, S.Drive_Color2);
    prev = y;
}

void Latvane_Plots::Plots_Restart_Drawing() {
    Plots_View::Plots_Restart_Drawing();
    // The drive starts again at phase 0: the pivot in the middle, moving at
    // its fastest.
    prev_pivot_y_ = 0;
    prev_pivot_velocity_y_ = analysis::Pixel(PIVOT_CURVE_GAIN * Pivot_Px());
}

// ---- Energy ----------------------------------------------------------------

int Latvane_Energy::Pivot_Px() const { return Pivot_Stroke_Px(*picture_); }

void Latvane_Energy::Compute_Energies() {
    const Lab_Energies e = Lab_Frame_Energies(S.Angle, S.Velocity, S.Drive_Freq, S.Drive_Ampl, S.Drive_Phase);
    kinetic_energy_ = e.Kinetic;
    potential_energy_ = e.Potential;
    full_energy_ = e.Full;
}

void Latvane_Energy::Energy_Draw_Torque(int n, int /*t1*/) {
    const int y = analysis::Pixel(PIVOT_CURVE_GAIN * Pivot_Px() * S.Drive_Factor);
    Pic_Plots->Line(n, prev_pivot_y_, column_, y, S.Drive_Color);
    prev_pivot_y_ = y;
}

void Latvane_Energy::Energy_Restart_Drawing() {
    Energy_View::Energy_Restart_Drawing();
    prev_pivot_y_ = 0;
}

// ---- The program's parts ---------------------------------------------------

views::Live_View_Rules Latvane_Program::Live_Views() const {
    views::Live_View_Rules r;
    r.Syst_Heading = "Forced oscillations and revolutions of the pendulum whose axis oscillates horizontally";
    // The graphs show the axis's displacement and velocity where torvik's
    // show the torque.
    r.Plots_Graphs_Caption = "    Deflection Angle and Axis Displacement,   Angular Velocity and Axis Velocity ";
    r.Phase_Velocity_Caption = "     Angular Velocity and Axis Velocity vs time";
    r.Energy_Graphs_Caption = "      Deflection Angle, Angular Velocity, and Axis Displacement";
    r.Turn_Labels_Absolute = true;
    r.Syst_Height = 9200;
    r.Column_Steps = COLUMN_STEPS;
    r.Plots_Advance_Blocks = 2;
    r.Plots_Step_While_Running = false;
    r.Plots_Width = 11850;
    r.Plots_Height = 9105;
    r.Plots_Zoom_Height = 8955;
    r.Plots_Load_Width_Add = 8;
    r.Plots_Resize_Width_Add = 0;
    r.Energy_Delay_Roots = ENERGY_DELAY_ROOTS;
    r.Energy_Well_Kinetic_Color = SILVER;
    r.Energy_Marks_Filled = false;
    r.Energy_History_Since_Count = true;
    r.Energy_Activation_Focuses_Go = false;
    return r;
}

namespace {

// The pivot's amplitude in percent; the "%" only while the typed text is
// short enough to leave room for it.
std::string Percent_Amplitude_Text(const Shared_State& S) {
    std::string a = num::Format(100 * S.Drive_Ampl, "#0.0#");
    if (S.Ampl_Text.size() <= 4) a += "%";
    return S.Drive_Ampl > 0 ? " " + a : a;
}

// Energy shows the setting texts as typed, cut to the labels' width.

}  // namespace

std::vector<views::Param_Row> Latvane_Program::Param_Rows(views::Param_Panel panel) const {
    using views::Param_Panel;
    using V = views::Param_Value;
    std::vector<views::Param_Row> rows = views::Driven_Param_Rows(panel);
    const bool syst = panel == Param_Panel::Syst, energy = panel == Param_Panel::Energy,
               phase = panel == Param_Panel::Phase;
    for (views::Param_Row& r : rows) {
        switch (r.Value) {
            case V::Frequency:
                r.Caption = syst ? "  Axis Frequency: " : " Axis Frequency:";
                if (energy) r.Custom = [](const Shared_State& S) { return views::Typed_Setting(S.Freq_Text); };
                break;
            case V::Amplitude:
                r.Caption = syst ? "  Axis Amplitude:" : " Axis Amplitude:";
                // Phase's panel has no unit lines.
                if (!phase) r.Unit = syst ? "   (b/l value in percent)" : "  (b/l value in percent)";
                r.Custom = Percent_Amplitude_Text;
                if (energy)
                    r.Custom = [](const Shared_State& S) {
                        return views::Typed_Percent(S.Ampl_Text);
                    };
                break;
            case V::Quality:
                if (energy) r.Custom = [](const Shared_State& S) { return S.Q_Text; };
                break;
            case V::Angle:
            case V::Velocity:
                if (energy) views::Show_As_Typed(r, false);
                break;
            case V::Custom: break;
        }
    }
    return rows;
}

}  // namespace latvane
