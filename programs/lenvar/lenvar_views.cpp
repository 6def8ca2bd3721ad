#include "lenvar_views.hpp"

#include <cmath>
#include <optional>

#include "graph_scales.hpp"
#include "lenvar_program.hpp"
#include "numbers.hpp"
#include "period_clock.hpp"

namespace lenvar {

using analysis::Pixel;

int Mod_Amp_Px(double ampl, int half_height) { return num::cint(ampl * half_height); }

std::string Running_Time_Text(double periods, LongLong periods_done) {
    return num::Format(periods, periods_done >= 100 ? "##0.0" : "##0.00");
}

std::string Running_Time_Text(const Shared_State& S) {
    return Running_Time_Text(model::Elapsed_Time(S), S.Elapsed_Periods);
}

namespace {
std::string Panel_Number(const std::string& text, size_t chars, const char* pattern) {
    const std::string head = text.substr(0, chars);
    const std::optional<double> value = num::read_locale(head);
    return " " + (value ? num::Format(*value, pattern) : head);
}
}  // namespace

std::string Period_Label(const Shared_State& S) { return Panel_Number(S.Freq_Text, 6, "0.0#####"); }
std::string Depth_Label(const Shared_State& S) { return Panel_Number(S.Ampl_Text, 5, "#0.0####") + "%"; }
std::string Q_Label(const Shared_State& S) { return Panel_Number(S.Q_Text, 6, "###0.0##"); }
std::string Angle_Label(const Shared_State& S) { return Panel_Number(S.Angle0_Text, 6, "##0.0##"); }
std::string Velocity_Label(const Shared_State& S) { return Panel_Number(S.Velocity0_Text, 6, "#0.0###"); }

// ---- Plots -----------------------------------------------------------------

void Lenvar_Plots::Plots_Tick() {
    // Two columns a tick; a period has an even number of them, so it ends
    // after the second.
    Plots_View::Plots_Tick();
    Plots_View::Plots_Tick();
}

void Lenvar_Plots::Plots_Advance() {
    Plots_View::Plots_Advance();
    Label_Time->Set_Text(Running_Time_Text(S));
}

void Lenvar_Plots::Plots_Draw_Torque(plat::Picture* p, int n, int /*t1*/) {
    // The length l - 1 = A cos tau on the angle graph, its rate -A sin tau
    // on the velocity graph.
    const double gain = MOD_CURVE_GAIN * Mod_Px();
    const bool length = p == P_Ang;
    int& prev = length ? prev_length_y_ : prev_rate_y_;
    const int y = Pixel(length ? gain * std::cos(S.Drive_Phase) : -gain * std::sin(S.Drive_Phase));
    p->Line(n, prev, column_, y, S.Drive_Color2);
    prev = y;
}

void Lenvar_Plots::Plots_Scale_And_Labels() {
    Plots_View::Plots_Scale_And_Labels();
    Plots_Floor_Velocity_Scale();
}

void Lenvar_Plots::Wrap_Turn_Labels(double turns) {
    Label_Pos->Set_Text(turns > 0 ? "180" : "");
    Label_Neg->Set_Text(turns > 0 ? "" : "-180");
}

void Lenvar_Plots::Plots_Restart_Drawing() {
    Plots_View::Plots_Restart_Drawing();
    // The restore point lies on a period boundary: the rod at its start
    // length, not changing.
    const double gain = MOD_CURVE_GAIN * Mod_Px();
    prev_length_y_ = Pixel(gain * std::cos(S.Drive_Phase));
    prev_rate_y_ = Pixel(-gain * std::sin(S.Drive_Phase));
}

// ---- Energy ----------------------------------------------------------------

void Lenvar_Energy::Energy_Advance() {
    Energy_View::Energy_Advance();
    Label_Time->Set_Text(Running_Time_Text(S));
}

void Lenvar_Energy::Energy_Show_Params() {
    Energy_View::Energy_Show_Params();
    if (S.Rev_Right != 0 || S.Rev_Left != 0)
        Show_Revs();
    else
        Hide_Revs();
}

void Lenvar_Energy::Compute_Energies() {
    const Rotor_Energies e =
        Energies_At(S.Angle, S.Velocity, S.Length, S.Drive_Ampl, S.Inv_Freq_Sq, S.Drive_Phase);
    kinetic_energy_ = e.Kinetic;
    potential_energy_ = e.Potential;
    full_energy_ = e.Full;
}

void Lenvar_Energy::Energy_Draw_Torque(int n, int /*t1*/) {
    const int y = Pixel(S.Drive_Ampl * std::cos(S.Drive_Phase) * graph_half_height_);
    Pic_Plots->Line(n, prev_length_y_, column_, y, S.Drive_Color);
    prev_length_y_ = y;
}

void Lenvar_Energy::Energy_Scale_And_Labels() {
    Energy_View::Energy_Scale_And_Labels();
    const double e = energy_half_height_;
    if (S.Auto_Scale_On == TRUE_FLAG) {
        velocity_scale_ = static_cast<Single>(graph_half_height_ /
                                              analysis::Velocity_Bound(S.Auto_Max_Velocity, S.Drive_Freq));
    } else {
        // The wells' energy at the custom angle, or the custom velocity's.
        energy_scale_ = static_cast<Single>(analysis::Energy_Scale(
            e, Custom_Energy_Bound(S.Custom_Max_Velocity, S.Custom_Max_Angle, S.Drive_Ampl, S.Inv_Freq_Sq)));
        S.Max_Angle_Deg = static_cast<Single>(num::cint(180 / S.Pi * S.Custom_Max_Angle));
    }
    // The pre-run's largest angle to a tenth of a degree below 10 degrees;
    // the custom angle in whole degrees, which name half a degree by its
    // tenths.
    const analysis::Axis_Labels labels = analysis::Angle_Axis_Texts(
        static_cast<double>(S.Max_Angle_Deg), Angle_End_Deg(), analysis::Angle_Digits::Tenths_Below_10);
    Label_Max_Ang->Set_Text(labels.Max);
    Label_Zero->Set_Text("0");
    Label_Min_Ang->Set_Text(labels.Min);
}

void Lenvar_Energy::Energy_Restart_Drawing() {
    Energy_View::Energy_Restart_Drawing();
    prev_length_y_ = Pixel(S.Drive_Ampl * std::cos(S.Drive_Phase) * graph_half_height_);
}

void Lenvar_Energy::Energy_Draw_Well_Segment(int x, double a0, double a1) {
    // The potential of the rod at its longest and at its shortest: every
    // potential of the motion lies between them.
    const double scale = energy_scale_, a = S.Drive_Ampl, w = S.Inv_Freq_Sq;
    Pic_Well->Draw_Width = 2 + S.Thin_Lines;
    Pic_Well->Line(x, Longest_Well(a0, a, w) * scale, x + 1, Longest_Well(a1, a, w) * scale, S.Extra_Color2);
    Pic_Well->Line(x, Shortest_Well(a0, a, w) * scale, x + 1, Shortest_Well(a1, a, w) * scale, S.Extra_Color2);
    Pic_Well->Draw_Width = 1;
}

// ---- The program's parts ---------------------------------------------------

void Fill_View_Rules(views::Live_View_Rules& r) {
    // The graph frames keep the captions of the moving-pivot program's views.
    views::Parametric_View_Rules(r);
    r.Energy_Thick_Curves = true;
    // The boxes count periods of the modulation.
    r.Plots_Skip_Unit = "    periods of modulation";
    r.Plots_N1_Unit = "periods of modulation";
    r.Energy_Skip_Unit = "periods of modulation";
    r.Energy_N1_Unit = "modulation periods";
}

void Adjust_View_Param_Rows(views::Param_Panel panel, std::vector<views::Param_Row>& rows) {
    using views::Param_Panel;
    using V = views::Param_Value;
    if (panel != Param_Panel::Plots && panel != Param_Panel::Energy) return;
    const bool plots = panel == Param_Panel::Plots;
    for (views::Param_Row& r : rows) {
        switch (r.Value) {
            case V::Frequency:
                // The period of the modulation in natural periods, as set.
                r.Caption = plots ? " Period of Modulation:" : " Period of modulation:";
                r.Unit = plots ? "  (in natural periods) " : "  (in natural periods)";
                r.Custom = Period_Label;
                break;
            case V::Amplitude:
                r.Caption = plots ? " Depth of Modulation:" : " Depth of modulation:";
                r.Unit = "  (in % of pendulum length)";
                r.Custom = Depth_Label;
                break;
            case V::Quality:
                r.Off_Text = "    -  ";
                r.Custom = Q_Label;
                break;
            case V::Angle: r.Custom = Angle_Label; break;
            case V::Velocity: r.Custom = Velocity_Label; break;
            case V::Custom: break;
        }
    }
}

}  // namespace lenvar
