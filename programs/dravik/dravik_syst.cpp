// dravik's moving-pivot picture in every window, and its Syst.
#include "dravik_syst.hpp"

#include <QFontMetrics>
#include <QMenuBar>
#include <cmath>

#include "dravik_program.hpp"
#include "events.hpp"
#include "numbers.hpp"

namespace dravik {

// ---- the picture -----------------------------------------------------------

views::Pivot_Params Dravik_Windows::Picture_Params(views::Dial_Window window) {
    using W = views::Dial_Window;
    views::Pivot_Params p;
    // The pivot slides up and down between rails left and right of the dial:
    // a drive factor of 1 (the start of every period) puts it at -A, its
    // lowest point for a positive amplitude and its highest with the axis
    // starting up (A negative). The rod is shortened by the stroke's size.
    p.Axis = views::Pivot_Axis::Vertical;
    p.Pivot_Sign = -1;
    p.Abs_Ampl = true;
    p.Floor_Half = true;
    switch (window) {
        case W::Syst:
            p.Radius_Divisor = 3.1;
            p.Pivot_Divisor = 20;
            p.Floor_Half = false;
            p.Outline_Beyond = true;
            break;
        case W::Plots: p.Radius_Divisor = 2.8; break;
        case W::Energy: p.Radius_Divisor = 2.7; break;
        case W::Phase:
            p.Radius_Divisor = 2.7;
            p.Pivot_Max = 6;
            break;
        case W::Spectr: p.Radius_Divisor = 3; break;
        case W::Sweep:
            p.Radius_Divisor = 2.8;
            p.Initial_Mark = false;
            break;
    }
    return p;
}

// ---- Syst ------------------------------------------------------------------

namespace {

// The panel shows the setting texts as typed; the amplitude is b/l in
// percent, positive also when the axis starts up.
std::string Freq_Label(const Shared_State& S) { return " " + S.Freq_Text; }
std::string Ampl_Label(const Shared_State& S) { return " " + S.Ampl_Text + "%"; }
std::string Q_Label(const Shared_State& S) { return " " + S.Q_Text; }
std::string Angle_Label(const Shared_State& S) { return " " + S.Angle0_Text; }
std::string Velocity_Label(const Shared_State& S) { return " " + S.Velocity0_Text; }

}  // namespace

std::vector<views::Param_Row> Dravik_Syst::Panel_Rows(views::Param_Panel panel) const {
    if (panel != views::Param_Panel::Syst) return Syst_View::Panel_Rows(panel);
    using V = views::Param_Value;
    return {
        {.Group = 0, .Caption = "   Axis Frequency: ", .Unit = "   (in natural frequency units)",
         .Value = V::Frequency, .Custom = Freq_Label},
        {.Group = 0, .Caption = "   Axis Amplitude:", .Unit = "   (in % of pendulum length)", .Value = V::Amplitude,
         .Custom = Ampl_Label},
        {.Group = 0, .Caption = "   Quality Factor:", .Unit = nullptr, .Value = V::Quality,
         .Off_Text = "    -    ", .Custom = Q_Label},
        {.Group = 1, .Caption = "   Deflection Angle:", .Unit = "   (in degrees)", .Value = V::Angle,
         .Custom = Angle_Label},
        {.Group = 1, .Caption = "   Angular Velocity:", .Unit = "   (in natural frequency units) ",
         .Value = V::Velocity, .Custom = Velocity_Label},
    };
}

std::string Dravik_Syst::Heading() const {
    return "Suspension point is constrained to move harmonically along the vertical line: ";
}

void Dravik_Syst::Build_Heading() {
    // The formula follows the heading's text: " z ( t ) =  b", "cos", omega
    // (the Symbol font's "w"), "t".
    const std::vector<plat::Label*> labels = Build_Formula({" z ( t ) =  b", "cos", "\xCF\x89", "t"});
    for (int i = 0; i < 4; ++i) Label_Formula[i] = labels[static_cast<size_t>(i)];
}

void Dravik_Syst::Set_Angle_Zero() { S.Angle_Zero = S.Inverted_Dial != FALSE_FLAG ? S.Pi : 0; }

void Dravik_Syst::Load() {
    S.Speed = 20;
    Set_Angle_Zero();
    Syst_View::Load();
    Command_Rest->Set_Caption("&Restart");
    // Two lines beside the progress box.
    Label_Skip_Unit->Set_Text("periods of axis oscillations");
    plat::Place(Label_Skip_Unit, 3720, 690, 1600, 520);
    Build_Heading();
    Command_Go->On_Key_Down = [this](int key, Qt::KeyboardModifiers) {
        Go_Key_Down(key);
        return false;
    };
}

void Dravik_Syst::Go_Key_Down(int key) { Go_Key_Flip(key); }

void Dravik_Syst::Activate() {
    Set_Angle_Zero();
    Syst_View::Activate();
}

void Dravik_Syst::Set_Step() { M.Set_Anim_Step(S.Two_Pi / Frame_Steps / Ticks_Per_Period); }

void Dravik_Syst::Show_Params() {
    Write_Param_Labels();
    Label1->Set_Text(S.Friction_On != FALSE_FLAG ? "   Quality Factor:" : "   No friction");
    Show_Counters();
}

void Dravik_Syst::Syst_Restore_Checkpoint() {
    // Unlike dravik's model, the period count goes back with the motion (the
    // framework's restore), and the count of periods since a restore is left
    // alone.
    auto& m = static_cast<model::Dravik_Model&>(M);
    m.Model_Roles<model::Dravik_Model>::Restore_Checkpoint();
}

void Dravik_Syst::Start_Animation() {
    // Each start begins a new tick.
    pass_ = 0;
    Syst_View::Start_Animation();
}

void Dravik_Syst::Syst_Advance() {
    for (int k = 0; k < Frame_Steps; ++k) {
        M.View_Step();
        Reversal_Test();
    }
    Owe_Delay(Frame_Steps, Delay_Roots);
    picture_->Draw_Pendulum();
}

bool Dravik_Syst::Syst_Pass() {
    Syst_Advance();
    Count_Tick();
    // The first period after a start (or after the counter ran round) goes
    // one frame a tick, unwrapped.
    if (S.Period_Count == 0) {
        pass_ = 0;
        return true;
    }
    if (++pass_ < Frames_Per_Tick) return false;
    pass_ = 0;
    Show_Revs_If_Counted();
    // Within a half turn of the dial's zero, whatever the angle range of the
    // graphs; every turn made since the last wrap is counted, none that
    // rounding alone makes at an edge.
    const model::Wrap_Frame frame{S.Angle_Zero, S.Pi};
    const double turns = model::Wrap(S.Angle, frame, model::Wrap_Edge::Open);
    const double counted = model::Counted_Turns(turns, S.Angle, frame, S.Edge_Turns);
    if (counted != 0) {
        Count_Revolutions(counted);
        Show_Revs();
    }
    return true;
}

void Dravik_Syst::Tick() {
    pass_ = 0;
    while (!Syst_Pass()) {
    }
}

// The menus with the tutorial and the short context menu.
void Dravik_Syst::Build_Menus() { Build_Tutorial_Menus(); }

void Dravik_Syst::Fill_Context_Menu() { Fill_Short_Context_Menu(); }

}  // namespace dravik
