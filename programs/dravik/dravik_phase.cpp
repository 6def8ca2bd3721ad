#include "dravik_phase.hpp"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "dravik_program.hpp"
#include "graph_scales.hpp"
#include "numbers.hpp"

namespace dravik {

namespace {
using Pixel_Fn = int (*)(double);
constexpr Pixel_Fn Pixel = analysis::Phase_Pixel;
// The smallest scale of the automatic plane: a hundredth of a radian and of
// a natural frequency unit.
constexpr double MIN_AUTO_SCALE = 0.01;
}  // namespace

// ------------------------------------------------------------ the arithmetic

bool Slow_Angle_Shown(double ampl, double drive_freq, bool gravity) {
    return std::fabs(ampl) < 0.7 && (!gravity || drive_freq > 5);
}

std::string Panel_Amplitude_Text(const Shared_State& S) {
    // The axis starting up (a negative b/l) is a box of Settings of its own.
    const double a = std::fabs(S.Drive_Ampl);
    std::string text;
    if (a >= 1)
        text = num::Format(100 * a, "#0.0");
    else
        text = num::Format(100 * a, "#0.0#") + (S.Ampl_Text.size() <= 4 ? "%" : "");
    return a > 0 ? " " + text : text;
}

namespace {
// `natural` in hundredths below 0.1 (`fine`), else tenths; the plane's edge
// as its scale stands where that reads 0.
void Velocity_Labels(Phase_Scales& s, double natural, bool fine, int half_height, double drive_freq) {
    const double edge = half_height / std::fabs(static_cast<double>(s.Vel_Scale)) * drive_freq;
    const analysis::Axis_Labels ends = analysis::Axis_End_Texts(natural, edge, fine ? "0.0#" : "0.0");
    s.Vel_Label = ends.Max;
    s.Vel_Neg_Label = ends.Min;
}
}  // namespace

Phase_Scales Auto_Phase_Scales(double max_angle, double max_velocity, double drive_freq, int half_width,
                               int half_height) {
    Phase_Scales s;
    s.Max_Angle = std::fabs(max_angle) < MIN_AUTO_SCALE ? MIN_AUTO_SCALE : max_angle;
    s.Max_Velocity =
        std::fabs(max_velocity * drive_freq) < MIN_AUTO_SCALE ? MIN_AUTO_SCALE / drive_freq : max_velocity;
    s.Angle_Scale = static_cast<Single>(half_width / std::fabs(s.Max_Angle));
    s.Vel_Scale = static_cast<Single>(half_height / std::fabs(s.Max_Velocity));
    const double natural = std::fabs(s.Max_Velocity * drive_freq);
    Velocity_Labels(s, natural, natural < 0.1, half_height, drive_freq);
    return s;
}

Phase_Scales Custom_Phase_Scales(double max_angle, double max_velocity, double drive_freq, int half_width,
                                 int half_height) {
    Phase_Scales s;
    s.Max_Angle = max_angle;
    const double v = std::fabs(max_velocity) >= MIN_CUSTOM_VELOCITY ? std::fabs(max_velocity) : MIN_CUSTOM_VELOCITY;
    // The custom maximum is in natural units, as the labels name it.
    s.Max_Velocity = v / drive_freq;
    s.Angle_Scale = static_cast<Single>(half_width / max_angle);
    s.Vel_Scale = static_cast<Single>(half_height / v * drive_freq);
    Velocity_Labels(s, v, false, half_height, drive_freq);
    return s;
}

std::string Setting_Number(double x) { return num::general(x); }

// ------------------------------------------------------------ the window

std::vector<views::Param_Row> Dravik_Phase::Panel_Rows(views::Param_Panel panel) const {
    using V = views::Param_Value;
    std::vector<views::Param_Row> rows = Parametric_Phase::Panel_Rows(panel);
    if (panel != views::Param_Panel::Phase) return rows;
    rows = views::Driven_Param_Rows(panel);
    for (views::Param_Row& r : rows) {
        switch (r.Value) {
            case V::Frequency:
                r.Caption = " Axis Frequency:";
                r.Unit = "  (in natural frequency) ";
                // Without gravity the axis frequency sets no time scale.
                r.Custom = [](const Shared_State& s) {
                    return s.Gravity_On != FALSE_FLAG ? " " + num::Format(s.Drive_Freq, "#0.0##") : "   -- ";
                };
                break;
            case V::Amplitude:
                r.Caption = " Axis Amplitude:";
                r.Unit = "  (in % of pend. length)";
                r.Custom = Panel_Amplitude_Text;
                break;
            case V::Angle: r.Unit = "  (in degrees)"; break;
            case V::Velocity: r.Unit = "  (in natural frequency)"; break;
            case V::Quality:
            case V::Custom: break;
        }
    }
    return rows;
}

void Dravik_Phase::Load() {
    S.Angle_Zero = S.Inverted_Dial != FALSE_FLAG ? S.Pi : 0;
    Parametric_Phase::Load();
    Label_Parametric_Panel("periods of axis oscillations", "(axis periods)");
}

void Dravik_Phase::Activate() {
    S.Angle_Zero = S.Inverted_Dial != FALSE_FLAG ? S.Pi : 0;
    Parametric_Phase::Activate();
}

// ----------------------------------------------------------- the pivot

int Dravik_Phase::Pivot_Stroke_Px() const {
    // The stroke signed like b/l: with the axis starting up the curves start
    // at the top.
    const auto* moving = dynamic_cast<const views::Moving_Pivot_Picture*>(picture_.get());
    return moving ? num::nint(S.Drive_Ampl * moving->Pivot().Rod) : 0;
}

int Dravik_Phase::Pivot_Position_Px() const { return Pixel(-1.5 * Pivot_Px * S.Drive_Factor); }

int Dravik_Phase::Pivot_Velocity_Px() const { return Pixel(1.5 * Pivot_Px * std::sin(S.Drive_Phase)); }

analysis::Trace_Point Dravik_Phase::Trace_Pivot(double drive_factor) const {
    return {0, num::nint(-drive_factor * Trace_Pivot_Px)};
}

// ----------------------------------------------------------- the animation

void Dravik_Phase::Phase_Take_Over_Params() {
    if (!Params_Pending) return;
    const std::optional<double> w = num::read_locale(S.Freq_Text);
    const std::optional<double> q = num::read_locale(S.Q_Text);
    // The spins keep both within the settings' range; a text that does not
    // read back leaves the model as it was.
    if (w && q && *w >= analysis::SPIN_FREQ_MIN && *q >= analysis::SPIN_Q_MIN) {
        const bool gravity = S.Gravity_On != FALSE_FLAG;
        // The initial velocity keeps its value in natural units.
        if (gravity) S.Velocity0 = S.Velocity0 * S.Drive_Freq / *w;
        M.Set_Frequency(*w, 1 / *q, S.Friction_On != FALSE_FLAG, true);
        if (gravity) S.Velocity0_Text = Setting_Number(S.Velocity0 * S.Drive_Freq);
    }
    Params_Pending = false;
}

// ------------------------------------------------------------- drawing runs

void Dravik_Phase::Phase_Scale_And_Labels() {
    Phase_Scales s;
    if (S.Auto_Scale_On != FALSE_FLAG) {
        M.Auto_Scale_In(model::Frame_Use::Phase, static_cast<Integer>(Periods_Shown()));
        s = Auto_Phase_Scales(S.Auto_Max_Angle, S.Auto_Max_Velocity, S.Drive_Freq, Plane_Half_Width,
                              Plane_Half_Height);
        S.Auto_Max_Angle = s.Max_Angle;
        S.Auto_Max_Velocity = s.Max_Velocity;
    } else {
        s = Custom_Phase_Scales(S.Custom_Max_Angle, S.Custom_Max_Velocity, S.Drive_Freq, Plane_Half_Width,
                                Plane_Half_Height);
        S.Auto_Max_Angle = S.Custom_Max_Angle;
        S.Angle_Label_Deg = num::nint64(180 / S.Pi * S.Custom_Max_Angle);
    }
    Angle_Scale = s.Angle_Scale;
    Velocity_Scale = s.Vel_Scale;
    Label_Vel->Set_Text(s.Vel_Label);
    Label_Vel_Neg->Set_Text(s.Vel_Neg_Label);
    // The angle axes count from the upright position with the inverted dial.
    const bool inverted = S.Inverted_Dial != FALSE_FLAG;
    Label_Zero->Set_Text(inverted ? "180" : "0");
    Label_Ang->Set_Text(analysis::Angle_Axis_Texts(static_cast<double>(S.Angle_Label_Deg), Angle_End_Deg(),
                                                   analysis::Angle_Digits::Whole, inverted ? 180 : 0)
                            .Max);
}

void Dravik_Phase::Phase_Time_Caption() {
    // A label, not print on the graph, so that the curves pass beneath it.
    if (!Label2) Label2 = new plat::Label(P_Vel, "time", 0, 0, 600, 240);
    views::Place_Time_Caption(Label2, P_Vel->width(), num::nint(P_Vel->Pixel_Y(-2)));
    plat::Set_Fore_Color(Label2, S.Time_Label_Color);
    Label2->show();
}

// ---------------------------------------------------------------- commands

void Dravik_Phase::Phase_Erase_Click() {
    // Erase leaves the animation paused, the graphs and the open window
    // cleared to the restore point.
    End_Glide();
    Pause();
    S.Last_Shown_Angle = static_cast<Single>(S.Angle);
    M.Restore_Checkpoint();
    Schedule_Step = 0;
    Phase_Draw_Axes();
    Command_Go->Set_Caption("Go");
    Label_Osc->Set_Text(num::plain(S.Osc_Count));
    Label_Time->Set_Text(Time_Text());
    Label_RevR->Set_Text(std::to_string(S.Rev_Right));
    Label_RevL->Set_Text(std::to_string(S.Rev_Left));
    Command_Clear->On_Click();
}

}  // namespace dravik
