/*
 * Scales lenvar's phase plane and adapts Parametric_Phase's panel, bob trace and parameter
 * take-over to a pendulum whose length is modulated. Velocities are kept per radian of drive phase
 * and shown in natural units, with drive_freq converting between the two throughout. Free
 * functions turn the pre-run's maxima, or the custom limits, into pixel scales and axis labels.
 * Load installs the rotor picture's hooks. Phase_Take_Over_Params applies spun period and Q
 * values, and Phase_Scale_And_Labels picks auto or custom scaling.
 */
#include "lenvar_phase.hpp"

#include <cmath>
#include <optional>

#include "dialogs.hpp"
#include "graph_scales.hpp"
#include "lenvar_program.hpp"
#include "lenvar_views.hpp"
#include "numbers.hpp"
#include "rotor_picture.hpp"

namespace lenvar {

namespace {
using Pixel_Fn = int (*)(double);
constexpr Pixel_Fn Pixel = analysis::Phase_Pixel;
}  // namespace

// ------------------------------------------------------------ the arithmetic

namespace {

// Fewer decimals as the angle grows: under 1 degree, then 1 to 10 degrees (custom limits use their
// own pattern there), then whole degrees.
std::string Angle_Label(double deg, bool custom) {
    if (deg < 1) return num::Format(deg, "0.0");
    if (deg < 10) return num::Format(deg, custom ? ".0#" : "#.0");
    return num::Format(deg, "###");
}

// `natural` in `pattern`, or the plane's edge as its scale stands where that
// reads 0.
void Velocity_Labels(Phase_Scales& s, double natural, const char* pattern, int half_height, double drive_freq) {
    // This is the velocity at the plane's top edge in natural units. Vel_Scale is pixels per unit
    // of drive-phase velocity, so half_height 150, Vel_Scale 300 and drive_freq 2 give 150 / 300 *
    // 2 = 1.
    const double edge = half_height / std::fabs(static_cast<double>(s.Vel_Scale)) * drive_freq;
    const analysis::Axis_Labels ends = analysis::Axis_End_Texts(natural, edge, pattern);
    s.Vel_Label = ends.Max;
    s.Vel_Neg_Label = ends.Min;
}

void Velocity_Labels(Phase_Scales& s, double natural, int half_height, double drive_freq) {
    // Below 10 the label gets one decimal; from 10 on, whole numbers.
    Velocity_Labels(s, natural, natural < 10 ? "0.0" : "##", half_height, drive_freq);
}

}  // namespace

Phase_Scales Auto_Phase_Scales(double max_angle, double max_velocity, double max_angle_deg, double drive_freq,
                               int half_width, int half_height) {
    Phase_Scales s;
    // A tenth of a degree in radians, about 0.00175, is the smallest span either axis gets.
    const double d = 0.1 * M_PI / 180;
    // Written as a negation so that a NaN maximum also takes the at-rest branch.
    if (!(std::fabs(max_angle) >= d)) {
        // At rest or nearly: a plane a tenth of a degree wide and a tenth of
        // a degree per drive radian high.
        s.Max_Angle = s.Max_Velocity = d;
        s.Angle_Scale = static_cast<float>(half_width / d);
        s.Vel_Scale = static_cast<float>(half_height / d);
        s.Angle_Label = "0.1";
        Velocity_Labels(s, d * drive_freq, ".0#", half_height, drive_freq);
        return s;
    }
    s.Max_Angle = std::fabs(max_angle);
    // The pre-run's velocity is at least its floor; a zero would leave no scale.
    s.Max_Velocity = std::fabs(max_velocity) > 0 ? std::fabs(max_velocity) : d;
    // Pixels per radian: half_width 200 with a maximum of 0.5 rad gives 400, putting the maximum
    // on the plane's edge.
    s.Angle_Scale = static_cast<float>(half_width / s.Max_Angle);
    s.Vel_Scale = static_cast<float>(half_height / s.Max_Velocity);
    // The label shows the maximum in natural units: the drive-phase velocity times drive_freq.
    Velocity_Labels(s, std::fabs(s.Max_Velocity * drive_freq), half_height, drive_freq);
    s.Angle_Label = Angle_Label(max_angle_deg, false);
    return s;
}

Phase_Scales Custom_Phase_Scales(double max_angle, double max_velocity, double drive_freq, int half_width,
                                 int half_height) {
    Phase_Scales s;
    // The custom velocity is in natural units and floored at MIN_CUSTOM_VELOCITY. Dividing it by
    // drive_freq gives the per-drive-radian maximum that the plane plots.
    const double v = std::fabs(max_velocity) >= MIN_CUSTOM_VELOCITY ? std::fabs(max_velocity) : MIN_CUSTOM_VELOCITY;
    s.Max_Angle = max_angle;
    s.Max_Velocity = v / drive_freq;
    s.Angle_Scale = static_cast<float>(half_width / max_angle);
    s.Vel_Scale = static_cast<float>(half_height / v * drive_freq);
    Velocity_Labels(s, v, half_height, drive_freq);
    s.Angle_Label = Angle_Label(180 / M_PI * max_angle, true);
    return s;
}

// Velocity0 is the natural velocity times the period ratio, so this keeps the natural value. For
// example, natural 1 at ratio 2 is stored as 2, and at ratio 0.5 it becomes 2 / 2 * 0.5 = 0.5.
double Velocity0_For_Period(double velocity0, double old_ratio, double new_ratio) {
    return velocity0 / old_ratio * new_ratio;
}

// ------------------------------------------------------------ the window

namespace {
std::string Lead_Cut(const std::string& text, const char* pattern, size_t n) {
    // A text the locale reader rejects falls back to the plain reader. The formatted number is
    // cut, not rounded, to n characters behind a leading space.
    const double v = num::read_locale(text).value_or(num::read_plain(text));
    return " " + num::Format(v, pattern).substr(0, n);
}
// The period of the modulation and Q as the panel shows them, also after a
// spin: five characters of the formatted text.
std::string Panel_Period_Text(const Shared_State& s) { return Lead_Cut(s.Freq_Text, "0.0#####", 5); }
std::string Panel_Q_Text(const Shared_State& s) { return Lead_Cut(s.Q_Text, "###0.0##", 5); }
}  // namespace

// Chooses the panel's own text by the member the spin edits; every other spin keeps the base
// label.
std::string Lenvar_Phase::Spin_Label(std::string Shared_State::*text) const {
    if (text == &Shared_State::Freq_Text) return Panel_Period_Text(S);
    if (text == &Shared_State::Q_Text) return Panel_Q_Text(S);
    return Parametric_Phase::Spin_Label(text);
}

std::vector<views::Param_Row> Lenvar_Phase::Panel_Rows(views::Param_Panel panel) const {
    using V = views::Param_Value;
    std::vector<views::Param_Row> rows = Parametric_Phase::Panel_Rows(panel);
    // Only the phase panel is relabeled: its rows are rebuilt from the driven rows, and each row's
    // caption, unit and text are replaced.
    if (panel != views::Param_Panel::Phase) return rows;
    rows = views::Driven_Param_Rows(panel);
    for (views::Param_Row& r : rows) {
        switch (r.Value) {
            case V::Frequency:
                r.Caption = "Period of Modulation:";
                r.Unit = " (in natural periods) ";
                r.Custom = Panel_Period_Text;
                break;
            case V::Amplitude:
                r.Caption = "Depth of Modulation:";
                r.Unit = " (in % of pend. length)";
                r.Custom = [](const Shared_State& s) { return Lead_Cut(s.Ampl_Text, "#0.0####", 4) + "%"; };
                break;
            case V::Quality:
                r.Caption = "Quality Factor:";
                r.Off_Text = "    -  ";
                r.Custom = Panel_Q_Text;
                break;
            case V::Angle:
                r.Caption = "Deflection Angle:";
                r.Unit = " (in degrees)";
                r.Custom = [](const Shared_State& s) { return Lead_Cut(s.Angle0_Text, "##0.0##", 5); };
                break;
            case V::Velocity:
                r.Caption = "Angular Velocity:";
                r.Unit = " (in natural frequency)";
                r.Custom = [](const Shared_State& s) { return Lead_Cut(s.Velocity0_Text, "#0.0###", 5); };
                break;
            case V::Custom: break;
        }
    }
    return rows;
}

int Lenvar_Phase::Rotor_Radius() const { return num::cint(0.75 * Picture_Half_Height); }

analysis::Trace_Point Lenvar_Phase::Trace_Bob() const {
    // Bob_Scale is 0.82 / (1 + m), so the rod at its longest reaches 0.82 of Rotor_Radius. For
    // example, m = 0.5 at length 1.5 gives 1.5 * 0.82 / 1.5 = 0.82.
    const double r = Rotor_Radius() * S.Length * static_cast<double>(S.Bob_Scale);
    return {num::cint(r * std::sin(S.Angle)), num::cint(-r * static_cast<Single>(std::cos(S.Angle)))};
}

int Lenvar_Phase::Trace_Circle_Radius() const {
    // The circle of the start length 1 + A. In the ordinary direction its radius is 0.82 of the
    // rotor radius; in the opposite direction it is (1 - m) / (1 + m) of that.
    return num::cint(Rotor_Radius() * (1 + S.Drive_Ampl) * static_cast<double>(S.Bob_Scale));
}

void Lenvar_Phase::Load() {
    Parametric_Phase::Load();
    // Every frame of the rotor extends the bob's path; every dial sets the
    // window's circle from the depth.
    if (auto* rotor = dynamic_cast<views::Rotor_Picture*>(&Picture())) {
        rotor->On_Dial = [this] {
            Trace_Dial();
            Trace_Radius_Px = Trace_Circle_Radius();
        };
        rotor->On_Frame = [this] { Phase_Draw_Bob_Segment(); };
    }
    Label_Parametric_Panel("periods of modulation", "modulation periods");
}

// ------------------------------------------------------ the length's curves

int Lenvar_Phase::Drive_Position_Px() const {
    // l - 1 = A cos tau.
    return Pixel(S.Drive_Ampl * std::cos(S.Drive_Phase) * Plane_Half_Width);
}

// The rate of l - 1 = A cos tau per drive radian is -A sin tau.
int Lenvar_Phase::Drive_Velocity_Px() const { return Pixel(-S.Drive_Ampl * std::sin(S.Drive_Phase) * Plane_Half_Width); }

// ----------------------------------------------------------- the animation

void Lenvar_Phase::Phase_Advance() {
    Parametric_Phase::Phase_Advance();
    Label_Time->Set_Text(Running_Time_Text(S));
}

void Lenvar_Phase::Phase_Take_Over_Params() {
    // Nothing is read unless a spin has changed a value since the last take-over.
    if (!Params_Pending) return;
    const std::optional<double> ratio = num::read_locale(S.Freq_Text);
    const std::optional<double> q = num::read_locale(S.Q_Text);
    // The spins keep both positive; a text that does not read back leaves
    // the model as it was.
    if (ratio && q && *ratio > 0 && *q > 0) {
        // Without gravity, neither the period ratio nor the initial velocity changes; only
        // frequency, damping and friction are handed on.
        const bool gravity = S.Gravity_On != FALSE_FLAG;
        if (gravity) {
            // The initial velocity keeps its value in natural units.
            S.Velocity0 = Velocity0_For_Period(S.Velocity0, 1 / S.Drive_Freq, *ratio);
            S.Period_Ratio = *ratio;
        }
        M.Set_Frequency(1 / *ratio, 1 / *q, S.Friction_On != FALSE_FLAG);
        // This is rewritten after Set_Frequency, so the text shows the unchanged natural velocity
        // under the new Drive_Freq.
        if (gravity) S.Velocity0_Text = num::general(S.Velocity0 * S.Drive_Freq);
    }
    // Cleared even when a text failed to read, so a bad text waits for the next spin.
    Params_Pending = false;
}

// ------------------------------------------------------------- drawing runs

void Lenvar_Phase::Phase_Scale_And_Labels() {
    Phase_Scales s;
    if (S.Auto_Scale_On != FALSE_FLAG) {
        // The pre-run covers the periods on show and leaves the maxima and Max_Angle_Deg that are
        // read next.
        M.Auto_Scale_In(model::Frame_Use::Phase, static_cast<Integer>(Periods_Shown()));
        s = Auto_Phase_Scales(S.Auto_Max_Angle, S.Auto_Max_Velocity, S.Max_Angle_Deg, S.Drive_Freq,
                              Plane_Half_Width, Plane_Half_Height);
        S.Auto_Max_Angle = s.Max_Angle;
        S.Auto_Max_Velocity = s.Max_Velocity;
    } else {
        s = Custom_Phase_Scales(S.Custom_Max_Angle, S.Custom_Max_Velocity, S.Drive_Freq, Plane_Half_Width,
                                Plane_Half_Height);
        // Custom limits are mirrored into the auto fields and degree labels, so readers of those
        // fields see the custom span.
        S.Auto_Max_Angle = S.Custom_Max_Angle;
        S.Max_Angle_Deg = static_cast<Single>(180 / S.Pi * S.Custom_Max_Angle);
        S.Angle_Label_Deg = num::nint64(180 / S.Pi * S.Custom_Max_Angle);
    }
    Angle_Scale = s.Angle_Scale;
    Velocity_Scale = s.Vel_Scale;
    Label_Vel->Set_Text(s.Vel_Label);
    Label_Vel_Neg->Set_Text(s.Vel_Neg_Label);
    Label_Ang->Set_Text(s.Angle_Label);
}

// ---------------------------------------------------------------- commands

}  // namespace lenvar
