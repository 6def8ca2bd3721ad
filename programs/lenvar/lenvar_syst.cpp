// lenvar's rotor picture in every window, the title's demonstration rotor,
// and Syst.
#include "lenvar_syst.hpp"

#include <algorithm>
#include <cmath>
#include <utility>

#include "lenvar_program.hpp"
#include "lenvar_views.hpp"
#include "events.hpp"
#include "numbers.hpp"
#include "period_clock.hpp"
#include "rk4.hpp"
#include "rotor_picture.hpp"

namespace lenvar {

namespace {
// Pixel sizes and coordinates are rounded to whole numbers through num::cint.
int rnd(double v) { return num::cint(v); }
}  // namespace

// ---- the picture -----------------------------------------------------------

views::Rotor_Params Lenvar_Windows::Picture_Params(views::Dial_Window window) {
    using W = views::Dial_Window;
    views::Rotor_Params p;
    // Only Syst, Spectr and Phase change the default rotor parameters; the other windows keep them
    // as they are.
    switch (window) {
        case W::Syst: p.Bob_Mul = 0.12; break;
        case W::Spectr: p.Hub_Add = 3; break;
        // Phase marks the start even at the bottom: its bob path begins there.
        case W::Phase: p.Initial_Mark_Always = true; break;
        case W::Plots:
        case W::Energy:
        case W::Sweep: break;
    }
    return p;
}

// ---- the title's rotor -------------------------------------------------------

std::unique_ptr<views::Title_Pendulum> Lenvar_Program::Make_Title_Pendulum(model::Model_Module& model) const {
    return std::make_unique<Lenvar_Title_Rotor>(model);
}

// Each size is a fraction of the dial radius R: with R = 90 the axis circle is 10, the cross 30,
// the counter-rod 36, the bob 13 and its arc 9.
void Lenvar_Title_Rotor::Setup(plat::Surface& pic) {
    Title_Pendulum::Setup(pic);
    Axis = rnd(R / 9.0);
    Cross = rnd(R / 3.0);
    Counter = rnd(R / 2.5);
    Bob = rnd(R / 7.0);
    Arc = rnd(0.7 * R / 7.0);
    // Nothing has been drawn on this surface yet, so the next frame must not erase an old one.
    old_rotor_ = {};
    first_ = true;
}

// The run starts at phase 0, where l = 1 + 0.115 sin 0 = 1, at rest at 30 degrees, so the momentum
// Lm is 0.
void Lenvar_Title_Rotor::Restart() {
    Tick_Count = 0;
    l = l2 = 1;
    phase = 0;
    x = static_cast<float>(Start_X());
    v = Lm = 0;
    X = x;
    V = v;
}

void Lenvar_Title_Rotor::Title_Step() {
    // The step is 2 pi / 30 of the phase, so 30 steps make one modulation period.
    constexpr model::RK4_Coeffs_Of<float> c = model::Make_Coeffs(2 * 3.14159265f / Title_Steps);
    // The angle's rate is the momentum over l^2, the momentum's the torque.
    const auto rates = [&](float xx, float mom) { return std::pair{mom / l2, -Title_Restoring * l * std::sin(xx)}; };
    const auto length = [&](float p) {
        l = 1 + Title_Depth * std::sin(p);
        l2 = l * l;
    };
    // Advances x and the angular momentum Lm by one step; the length callback recomputes l and l2
    // from the phase it is given.
    model::RK4_Step_First_Order(x, Lm, phase, c, rates, length);
    // The velocity is the momentum over l^2 at the length the step left behind.
    v = Lm / l2;
    X = x;
    V = v;
}

void Lenvar_Title_Rotor::Title_Count_Tick() {
    // The runaway test runs only at a period end, after 30 ticks; x is never wrapped, so one full
    // turn (over 2 pi) already passes the 5 radian limit.
    if (++Tick_Count < Title_Steps) return;
    Tick_Count = 0;
    if (std::fabs(x) > Runaway) Restart();
}

void Lenvar_Title_Rotor::Title_Draw_Dial(plat::Surface& pic) {
    pic.Mode = plat::Draw_Mode::Copy;
    pic.Fill_Solid = false;
    // No rails: ticks all round.
    Title_Draw_Scale(pic, false);
    pic.Draw_Width = 1;
    // The dial redraw covers the last frame, so there is nothing left to erase.
    old_rotor_ = {};
    first_ = true;
    Title_Draw_Frame(pic);
    pic.Circle(0, 0, Axis, S.Drive_Color);
    pic.Circle(0, 0, 3, S.Rod_Color);
    pic.PSet(0, 0, S.Rod_Color);
}

void Lenvar_Title_Rotor::Draw_Parts(plat::Surface& pic, const Rotor_Parts& f, Color rod, Color bob, Color arc) {
    pic.Line(f.Rx1, f.Ry1, f.Rx2, f.Ry2, rod);
    pic.Line(f.Kx1, f.Ky1, f.Kx2, f.Ky2, rod);
    pic.Circle(f.Bx, f.By, Bob, bob);
    pic.Circle(f.Bx, f.By, Bob + 1, bob);
    pic.Arc(f.Bx, f.By, Arc, arc, S.Arc_Start, S.Arc_End);
}

void Lenvar_Title_Rotor::Title_Draw_Frame(plat::Surface& pic) {
    const Color back = S.Picture_Back_Color;
    pic.Draw_Width = 1;
    // The previous frame is erased by drawing it again in the background colour; there is none
    // before the first.
    if (!first_) Draw_Parts(pic, old_rotor_, back, back, back);
    // The angle from the downward vertical; the bob at 0.64 l of the rod.
    const double s = std::sin(x), c = std::cos(x), d = Title_Bob * l * R;
    Rotor_Parts f;
    // The rod runs from the axis circle out to R along the angle, and the counter-rod from the
    // axis circle to the Counter radius on the opposite side.
    f.Rx1 = rnd(Axis * s), f.Ry1 = rnd(-Axis * c), f.Rx2 = rnd(R * s), f.Ry2 = rnd(-R * c);
    f.Kx1 = rnd(-Axis * s), f.Ky1 = rnd(Axis * c), f.Kx2 = rnd(-Counter * s), f.Ky2 = rnd(Counter * c);
    // The bob sits at 0.64 l R: with R = 90 and l = 1.115 it is about 64 pixels from the axis.
    f.Bx = rnd(d * s), f.By = rnd(-d * c);
    Draw_Parts(pic, f, S.Rod_Color, S.Bob_Color, S.Rod_Color);
    // The axis cross and circle mend what the erasing touched.
    views::Draw_Hub(pic, Axis, Cross, S.Drive_Color);
    // Saved so that the next frame can erase exactly these lines.
    old_rotor_ = f;
    first_ = false;
}

// ---- Syst ------------------------------------------------------------------

std::vector<views::Param_Row> Lenvar_Syst::Panel_Rows(views::Param_Panel panel) const {
    // Only the Syst panel gets lenvar's own rows; every other panel keeps the base rows.
    if (panel != views::Param_Panel::Syst) return Syst_View::Panel_Rows(panel);
    using V = views::Param_Value;
    // Group 0 holds the modulation and Q, group 1 the initial angle and velocity.
    return {
        {.Group = 0, .Caption = "   Period of Modulation:", .Unit = "   (in natural periods)", .Value = V::Frequency,
         .Custom = Period_Label},
        {.Group = 0, .Caption = "   Depth of Modulation:", .Unit = "   (in % of pendulum length)",
         .Value = V::Amplitude, .Custom = Depth_Label},
        {.Group = 0, .Caption = "   Quality Factor:", .Unit = nullptr, .Value = V::Quality,
         .Off_Text = "    -    ", .Custom = Q_Label},
        {.Group = 1, .Caption = "   Deflection Angle:", .Unit = "   (in degrees)", .Value = V::Angle,
         .Custom = Angle_Label},
        {.Group = 1, .Caption = "   Angular Velocity:", .Unit = "   (in natural frequency units) ",
         .Value = V::Velocity, .Custom = Velocity_Label},
    };
}

std::string Lenvar_Syst::Heading() const { return "The distance of the weight from the axis is modulated with time:"; }

std::string Lenvar_Syst::Paused_Time_Text() const { return num::Format(model::Elapsed_Time(S), "##0.00"); }

void Lenvar_Syst::Show_Time() { Label_Time->Set_Text(Paused_Time_Text()); }

void Lenvar_Syst::Load() {
    // Set before the base Load, which may read the speed.
    S.Speed = 20;
    Syst_View::Load();
    Set_Caption("Pendulum with Modulated Length");
    Command_Rest->Set_Caption("&Restart");
    Label_Skip_Unit->Set_Text("periods of modulation");
    // Two lines beside the progress box.
    plat::Place(Label_Skip_Unit, 3720, 690, 1600, 520);
    // L(t) = Lo(1 + m cos omega t), omega from the Symbol font's "w".
    const std::vector<plat::Label*> formula = Build_Formula({" L ( t ) =  Lo(1 + m cos", "\xCF\x89", "t ) "});
    for (int i = 0; i < 3; ++i) Label_Formula[i] = formula[static_cast<size_t>(i)];
    // The Go button passes its keys to Go_Key_Flip and returns false.
    Command_Go->On_Key_Down = [this](int key, Qt::KeyboardModifiers) {
        Go_Key_Flip(key);
        return false;
    };
}

void Lenvar_Syst::Reset() {
    Syst_View::Reset();
    // The motion starts again at a period boundary, where l = 1 + A.
    S.Length = 1 + S.Drive_Ampl;
    S.Length_Sq = S.Length * S.Length;
    S.Drive_Phase = 0;
    S.Ang_Momentum = S.Velocity0 * S.Length_Sq;
}

void Lenvar_Syst::Show_Params() {
    Write_Param_Labels();
    // The caption switches between Q and no friction according to the friction flag.
    Label1->Set_Text(S.Friction_On != FALSE_FLAG ? "   Quality Factor:" : "   No friction");
    Show_Counters();
}

void Lenvar_Syst::Syst_Advance() {
    // Five frames of four steps make 20 steps a tick; the reversal test follows every step and the
    // pendulum is drawn once a frame.
    for (int frame = 0; frame < Frames_Per_Tick; ++frame) {
        for (int i = 0; i < Frame_Steps; ++i) {
            M.View_Step();
            Reversal_Test();
        }
        picture_->Draw_Pendulum();
    }
    // Within a half turn of the bottom; every turn since the last wrap
    // counts, none that rounding alone makes at the top.
    const model::Wrap_Frame frame{0, S.Pi};
    const double turns = model::Wrap(S.Angle, frame, model::Wrap_Edge::Open);
    const double counted = model::Counted_Turns(turns, S.Angle, frame, S.Edge_Turns);
    if (counted > 0) {
        // A turn past the top is counted on its side, and that side's label shows the edge angle
        // of plus or minus 180.
        model::Count_Turns(counted, S.Rev_Right, S.Rev_Left);
        Label_RevR->Set_Text(std::to_string(S.Rev_Right));
        Label_Pos->Set_Text(num::Format(180, "##0.0"));
    } else if (counted < 0) {
        model::Count_Turns(counted, S.Rev_Right, S.Rev_Left);
        Label_RevL->Set_Text(std::to_string(S.Rev_Left));
        Label_Neg->Set_Text(num::Format(-180, "##0.0"));
    }
    Show_Time();
}

void Lenvar_Syst::Syst_Count_Tick() {
    // After Ticks_Per_Period ticks a modulation period ends: it is counted and a checkpoint is
    // pushed.
    if (++S.Tick_Count < Ticks_Per_Period) return;
    S.Tick_Count = 0;
    model::Count_Period(S);
    M.Push_Checkpoint();
    // The window's own place in the ring runs on whatever the period count
    // does.
    ++S.Ring_Index;
    // Ring_Full grows with the index until the ring wraps, then stays at RING_SIZE - 1, and
    // writing starts again at slot 0.
    S.Ring_Full = std::max(S.Ring_Full, S.Ring_Index);
    if (S.Ring_Index >= RING_SIZE) {
        S.Ring_Index = 0;
        S.Ring_Full = RING_SIZE - 1;
    }
    S.Ring_Angle[static_cast<size_t>(S.Ring_Index)] = static_cast<Single>(S.Angle);
    S.Ring_Velocity[static_cast<size_t>(S.Ring_Index)] = static_cast<Single>(S.Velocity);
}

void Lenvar_Syst::Tick() {
    // The step comes first, then the period count that may push a checkpoint, then the turn
    // labels.
    Syst_Advance();
    Syst_Count_Tick();
    Show_Revs_If_Counted();
}

// After a skip only the time and the turn labels need refreshing.
void Lenvar_Syst::Skip_Extras() {
    Show_Time();
    Show_Revs_If_Counted();
}

}  // namespace lenvar
