/*
 * Overrides of the framework's live views for the square-wave torque. Each view's Torque_Count
 * negates the shared S.Drive_Factor when Ends_Half reports the end of a half or of a whole drive
 * period, and the graphing views then draw a straight edge across both torque levels at that
 * column or row. Between switches the draw hooks plot one dot per column or row at the current
 * level. Phase and Energy also mark the two levels ±A on their angle axes, and the pendulum
 * picture moves its torque mark by erasing the old one.
 */
#include "quadrel_views.hpp"

#include <cmath>

#include "graph_scales.hpp"
#include "numbers.hpp"
#include "phase_layout.hpp"

namespace quadrel {

void Quadrel_Syst::Torque_Count(int count, int per_period) {
    // With 64 ticks per period, counts 32 and 64 flip the sign; with 63, only count 63 does, since
    // 2 * count never equals 63.
    if (Ends_Half(count, per_period)) S.Drive_Factor = -S.Drive_Factor;
}

// ---- Plots ----------------------------------------------------------------

void Quadrel_Plots::Torque_Count(int count, int per_period) {
    if (!Ends_Half(count, per_period)) return;
    S.Drive_Factor = -S.Drive_Factor;
    for (plat::Picture* p : {P_Ang, P_Vel}) {
        p->Draw_Width = 1;
        // The edge spans -prev_torque_y_ to +prev_torque_y_ at the current column, joining the
        // dots of the two levels into a square edge.
        p->Line(column_, -prev_torque_y_, column_, prev_torque_y_, S.Drive_Color2);
    }
}

void Quadrel_Plots::Plots_Draw_Torque(plat::Picture* p, int, int t1) { p->PSet(column_, t1, S.Drive_Color2); }

// ---- Phase ----------------------------------------------------------------

void Quadrel_Phase::Torque_Count(int count, int per_period) {
    if (!Ends_Half(count, per_period)) return;
    S.Drive_Factor = -S.Drive_Factor;
    P_Ang->Draw_Width = 1;
    // The angle graph runs its time down the rows, so its edge is horizontal at Row; the velocity
    // graph's runs along columns.
    P_Ang->Line(-Prev_Torque_X, Row, Prev_Torque_X, Row, S.Drive_Color);
    P_Vel->Draw_Width = 1;
    P_Vel->Line(Column, -Prev_Torque_Y, Column, Prev_Torque_Y, S.Drive_Color);
}

void Quadrel_Phase::Phase_Draw_Angle_Torque(int, int) { P_Ang->PSet(Prev_Torque_X, Row, S.Drive_Color); }

void Quadrel_Phase::Phase_Draw_Velocity_Torque(int, int) { P_Vel->PSet(Column, Prev_Torque_Y, S.Drive_Color); }

void Quadrel_Phase::Phase_Draw_Axes() {
    // The magnified trace starts afresh with the axes.
    Pic_Trace->Cls();
    // Clearing first lets the base class draw the axes onto an empty trace.
    Phase_View::Phase_Draw_Axes();
}

void Quadrel_Phase::Phase_Scale_And_Labels() {
    Phase_View::Phase_Scale_And_Labels();
    if (S.Auto_Scale_On != FALSE_FLAG) {
        // The trajectory uses 95 % of the height, and the labels name the
        // velocity at the graph's edge.
        Velocity_Scale = static_cast<Single>(0.95 * Plane_Half_Height / std::fabs(S.Auto_Max_Velocity));
        // With Auto_Max_Velocity 0.95 and Drive_Freq 0.5, the edge is 0.5. The product 0.475 is
        // not below 0.1, so the label uses one decimal: "0.5".
        const double edge = std::fabs(S.Auto_Max_Velocity / 0.95 * S.Drive_Freq);
        const bool small = S.Auto_Max_Velocity * S.Drive_Freq < 0.1;
        Label_Vel->Set_Text(num::Format(edge, small ? "0.0#" : "0.0"));
        Label_Vel_Neg->Set_Text(num::Format(edge, small ? "-0.0#" : "-0.0"));
    }
    // The largest angle reached (close to 180 with revolutions).
    Label_Ang->Set_Text(std::to_string(num::nint(std::fabs(180 / S.Wrap_Limit * S.Auto_Max_Angle))));
    // The two constant torque levels marked on the angle axis, at the scale
    // just set.
    const double x = Angle_Scale * S.Drive_Ampl;
    // Two short solid ticks, 3 units above and below the axis, at ±A on the current angle scale.
    P_Phase->Draw_Width = 1;
    P_Phase->Style = plat::Draw_Style::Solid;
    P_Phase->Line(x, 3, x, -3, S.Drive_Color);
    P_Phase->Line(-x, 3, -x, -3, S.Drive_Color);
}

void Quadrel_Phase::Spin_Ampl(bool up) {
    const std::optional<double> a = analysis::Ampl_Spin(S.Drive_Ampl, Ampl_Step, up);
    // An empty result leaves the amplitude, its label and its text unchanged.
    if (!a) return;
    S.Drive_Ampl = *a;
    const std::string text = num::Format(180 / S.Pi * S.Drive_Ampl, "#0.0#");
    // Amplitudes of magnitude 0.2 or more get a leading blank in the label only; Ampl_Text keeps
    // the bare text.
    Label_Amplitude->Set_Text(std::fabs(S.Drive_Ampl) >= 0.2 ? " " + text : text);
    S.Ampl_Text = text;
}

// ---- Energy ---------------------------------------------------------------

void Quadrel_Energy::Torque_Count(int count, int per_period) {
    if (!Ends_Half(count, per_period)) return;
    S.Drive_Factor = -S.Drive_Factor;
    Pic_Plots->Draw_Width = 1;
    Pic_Plots->Line(column_, -prev_torque_y_, column_, prev_torque_y_, S.Drive_Color2);
}

void Quadrel_Energy::Energy_Draw_Torque(int, int t1) { Pic_Plots->PSet(column_, t1, S.Drive_Color); }

void Quadrel_Energy::Energy_Restart_Drawing() {
    Energy_View::Energy_Restart_Drawing();
    // The square wave rises at the left edge.
    prev_torque_y_ = analysis::Pixel(angle_scale_ * S.Drive_Ampl);
    Pic_Plots->Draw_Width = 1;
    Pic_Plots->Line(0, -prev_torque_y_, 0, prev_torque_y_, S.Drive_Color2);
}

void Quadrel_Energy::Energy_Draw_Well() {
    Energy_View::Energy_Draw_Well();
    const double x = well_scale_ * S.Drive_Ampl;
    Pic_Phase->Draw_Width = 1;
    Pic_Phase->Line(x, 3, x, -3, S.Drive_Color);
    Pic_Phase->Line(-x, 3, -x, -3, S.Drive_Color);
}

void Quadrel_Energy::Energy_Tutorial_Click() {
    // Energy_Physics_Click also comes here, so both buttons pause the motion before opening the
    // physics help.
    Pause();
    views::Go_To(targets_.Help_Physics);
}

// ---- Pendulum picture -----------------------------------------------------

void Quadrel_Picture::Draw_Torque_Mark(const int mark[4]) {
    Pic.Mode = plat::Draw_Mode::Copy;
    // The previous mark is erased by redrawing it in the background colour, but only if one is
    // shown.
    if (mark_shown_) Pic.Line(old_mark_[0], old_mark_[1], old_mark_[2], old_mark_[3], S.Picture_Back_Color);
    Pic.Line(mark[0], mark[1], mark[2], mark[3], S.Drive_Color);
}

views::Dial_Params Quadrel_Dial(const views::Dial_Params& params) {
    views::Dial_Params p = params;
    // Only the Energy dial is changed; any other dial comes back as a copy of the input.
    if (params == views::Energy_Dial()) {
        p.Pivot_Divisor = 16;
        p.Rod_Start_Add = 1;
    }
    return p;
}

}  // namespace quadrel
