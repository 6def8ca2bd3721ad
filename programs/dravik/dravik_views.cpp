#include "dravik_views.hpp"

#include <cmath>

#include "dravik_program.hpp"
#include "graph_scales.hpp"
#include "moving_pivot_picture.hpp"
#include "numbers.hpp"

namespace dravik {

using analysis::Pixel;

bool Plots_Slow_Angle_Shown(double drive_freq) { return drive_freq > SLOW_ANGLE_FREQ; }

Single Next_Slow_Angle(Single previous, double d, double ampl, double drive_factor, bool inverted_dial) {
    // The fast part of the motion is A cos(tau) sin(psi) about the slow angle
    // psi from the bottom; measured from the top, sin(psi) changes its sign.
    const double sign = inverted_dial ? 1 : -1;
    Single psi = previous;
    for (int k = 0; k < 2; ++k) psi = static_cast<Single>(d + sign * ampl * std::sin(psi) * drive_factor);
    return psi;
}

View_Energies Energies_Of(const Shared_State& S) {
    const model::Vertical_Energies e =
        model::Vertical_Pivot_Energies(S.Angle, S.Velocity, S.Drive_Freq, S.Drive_Ampl, S.Drive_Phase);
    View_Energies v;
    v.Kinetic = static_cast<Single>(e.Kinetic);
    v.Potential = static_cast<Single>(e.Potential);
    v.Full = v.Kinetic + v.Potential;
    return v;
}

void Set_Angle_Zero(Shared_State& S) { S.Angle_Zero = S.Inverted_Dial != FALSE_FLAG ? S.Pi : 0; }

namespace {

// With the inverted dial a graph's labels count from 180: the top of an
// angle axis (drawn upside down) names 180 + max. `end_deg` is the angle at
// the graph's edge, named where whole degrees would not tell it.
struct Angle_Labels {
    std::string Top, Zero, Bottom;
};
Angle_Labels Dial_Angle_Labels(const Shared_State& S, double end_deg) {
    const bool inverted = S.Inverted_Dial != FALSE_FLAG;
    const analysis::Axis_Labels ends = analysis::Angle_Axis_Texts(
        static_cast<double>(S.Angle_Label_Deg), end_deg, analysis::Angle_Digits::Whole, inverted ? 180 : 0);
    return {ends.Max, inverted ? "180" : "0", ends.Min};
}

// A velocity label negated, written as a plain number.
std::string Negated_Label(const std::string& text) {
    const double v = num::read_locale(text).value_or(0);
    return num::plain(-v);
}

}  // namespace

// ---- Plots -----------------------------------------------------------------

int Dravik_Plots::Pivot_Px() const { return views::Pivot_Stroke_Px(*picture_); }

void Dravik_Plots::Load() {
    Set_Angle_Zero(S);
    Plots_View::Load();
}

void Dravik_Plots::Activate() {
    Set_Angle_Zero(S);
    Plots_View::Activate();
}

void Dravik_Plots::Plots_Tick() {
    // Two columns a tick; a period has an even number of them, so it ends
    // after the second.
    Plots_View::Plots_Tick();
    Plots_View::Plots_Tick();
}

void Dravik_Plots::Plots_Draw_Column() {
    if (Plots_Slow_Angle_Shown(S.Drive_Freq)) {
        S.Slow_Angle = Next_Slow_Angle(S.Slow_Angle, Graph_Angle(), S.Drive_Ampl, S.Drive_Factor,
                                       S.Inverted_Dial != FALSE_FLAG);
        P_Ang->PSet(column_ + 1, Pixel(S.Slow_Angle * angle_scale_), S.Extra_Color5);
    }
    Plots_View::Plots_Draw_Column();
}

void Dravik_Plots::Plots_Draw_Torque(plat::Picture* p, int n, int /*t1*/) {
    // The pivot's height -A cos tau on the angle graph, its vertical velocity
    // A sin tau on the velocity graph.
    const double gain = PIVOT_CURVE_GAIN * Pivot_Px();
    const bool height = p == P_Ang;
    int& prev = height ? prev_pivot_y_ : prev_pivot_velocity_y_;
    const int y = Pixel(height ? -gain * S.Drive_Factor : gain * std::sin(S.Drive_Phase));
    p->Line(n, prev, column_, y, S.Drive_Color2);
    prev = y;
}

void Dravik_Plots::Plots_Scale_And_Labels() {
    Plots_View::Plots_Scale_And_Labels();
    Plots_Floor_Velocity_Scale();
    const Angle_Labels labels = Dial_Angle_Labels(S, Angle_End_Deg());
    Label_Ang->Set_Text(labels.Top);
    Label_Zero->Set_Text(labels.Zero);
    Label_AngN->Set_Text(labels.Bottom);
    if (S.Inverted_Dial != FALSE_FLAG) {
        // Both graphs upside down.
        angle_scale_ = -angle_scale_;
        velocity_scale_ = -velocity_scale_;
        Label_Vel->Set_Text(Negated_Label(Label_Vel->Text()));
        Label_Vel_Neg->Set_Text(Negated_Label(Label_Vel_Neg->Text()));
    }
}

void Dravik_Plots::Plots_Restart_Drawing() {
    Plots_View::Plots_Restart_Drawing();
    // The drive starts again at phase 0: the pivot at its lowest point (at
    // its highest with the axis up), at rest.
    prev_pivot_y_ = Pixel(-PIVOT_CURVE_GAIN * Pivot_Px());
    prev_pivot_velocity_y_ = 0;
    S.Slow_Angle = static_cast<Single>(Graph_Angle());
}

// ---- Energy ----------------------------------------------------------------

int Dravik_Energy::Pivot_Px() const { return views::Pivot_Stroke_Px(*picture_); }

void Dravik_Energy::Load() {
    Set_Angle_Zero(S);
    Energy_View::Load();
}

void Dravik_Energy::Activate() {
    Set_Angle_Zero(S);
    Energy_View::Activate();
}

model::Wrap_Frame Dravik_Energy::Angle_Frame() const {
    model::Wrap_Frame f = Energy_View::Angle_Frame();
    f.Limit = S.Pi;
    return f;
}

void Dravik_Energy::Compute_Energies() {
    const View_Energies e = Energies_Of(S);
    kinetic_energy_ = e.Kinetic;
    potential_energy_ = e.Potential;
    full_energy_ = e.Full;
}

void Dravik_Energy::Energy_Draw_Torque(int n, int /*t1*/) {
    const int y = Pixel(-PIVOT_CURVE_GAIN * Pivot_Px() * S.Drive_Factor);
    Pic_Plots->Line(n, prev_pivot_y_, column_, y, S.Drive_Color);
    prev_pivot_y_ = y;
}

void Dravik_Energy::Energy_Scale_And_Labels() {
    Energy_View::Energy_Scale_And_Labels();
    if (S.Auto_Scale_On == TRUE_FLAG)
        velocity_scale_ = static_cast<Single>(graph_half_height_ /
                                              analysis::Velocity_Bound(S.Auto_Max_Velocity, S.Drive_Freq));
    const Angle_Labels labels = Dial_Angle_Labels(S, Angle_End_Deg());
    Label_Max_Ang->Set_Text(labels.Top);
    Label_Zero->Set_Text(labels.Zero);
    Label_Min_Ang->Set_Text(labels.Bottom);
    if (S.Inverted_Dial != FALSE_FLAG) {
        angle_scale_ = -angle_scale_;
        well_scale_ = -well_scale_;
        velocity_scale_ = -velocity_scale_;
    }
}

void Dravik_Energy::Energy_Restart_Drawing() {
    Energy_View::Energy_Restart_Drawing();
    prev_pivot_y_ = Pixel(-PIVOT_CURVE_GAIN * Pivot_Px());
}

double Dravik_Energy::Well_Angle(double from_zero) const { return Angle_Frame().Zero + from_zero; }

void Dravik_Energy::Energy_Draw_Well_Segment(int x, double a0, double a1) {
    // U = 2 (1 + |A| - cos x - A cos tau) runs over U0 +- 2|A| in a period.
    const double a = std::fabs(S.Drive_Ampl);
    const double scale = energy_scale_;
    const double u0 = 2 * (1 + a - std::cos(a0)) * scale, u1 = 2 * (1 + a - std::cos(a1)) * scale;
    const double s = 2 * a * scale;
    Pic_Well->Line(x, u0 + s, x + 1, u1 + s, S.Curve_Color);
    Pic_Well->Line(x, u0 - s, x + 1, u1 - s, S.Curve_Color);
}

// ---- The program's parts ---------------------------------------------------

namespace {

// Energy's amplitude: b/l in percent with "%" while below one length, its
// magnitude as Settings and Phase show it: the axis starting up (a negative
// b/l) is a box of Settings of its own.
std::string Energy_Amplitude_Text(const Shared_State& S) {
    const double a = std::fabs(S.Drive_Ampl);
    const std::string t = a < 1 ? num::Format(100 * a, "#0.0#") + "%" : num::Format(100 * a, "#0.0");
    return a > 0 ? " " + t : t;
}

}  // namespace

void Fill_View_Rules(views::Live_View_Rules& r) {
    views::Parametric_View_Rules(r);
    // The boxes count periods of the axis's oscillation.
    r.Plots_Skip_Unit = "periods of axis oscillations";
    r.Plots_N1_Unit = "periods of the axis";
    r.Energy_Skip_Unit = "periods of axis oscillations";
    r.Energy_N1_Unit = "axis periods";
    // Energy's "&Examples" has no action (its pop-up menu's has).
    r.Energy_Examples_Acts = false;
}

void Adjust_View_Param_Rows(views::Param_Panel panel, std::vector<views::Param_Row>& rows) {
    using views::Param_Panel;
    using V = views::Param_Value;
    if (panel != Param_Panel::Plots && panel != Param_Panel::Energy) return;
    const bool plots = panel == Param_Panel::Plots;
    for (views::Param_Row& r : rows) {
        switch (r.Value) {
            case V::Frequency:
                r.Caption = " Axis Frequency:";
                if (plots)
                    r.Custom = [](const Shared_State& S) { return views::Typed_Setting(S.Freq_Text); };
                else
                    r.Custom = [](const Shared_State& S) {
                        return S.Gravity_On != FALSE_FLAG ? " " + num::Format(S.Drive_Freq, "#0.0##")
                                                          : std::string("   -- ");
                    };
                break;
            case V::Amplitude:
                r.Caption = " Axis Amplitude:";
                r.Unit = "  (in % of pendulum length)";
                if (plots)
                    r.Custom = [](const Shared_State& S) {
                        return views::Typed_Percent(S.Ampl_Text);
                    };
                else
                    r.Custom = Energy_Amplitude_Text;
                break;
            case V::Quality:
            case V::Angle:
            case V::Velocity:
                if (plots) views::Show_As_Typed(r, true);
                break;
            case V::Custom: break;
        }
    }
}

}  // namespace dravik
