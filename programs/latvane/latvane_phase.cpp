#include "latvane_phase.hpp"

#include <QMenuBar>
#include <algorithm>
#include <cmath>

#include "latvane_program.hpp"
#include "numbers.hpp"
#include "period_detect.hpp"
#include "phase_layout.hpp"

namespace latvane {

namespace {
using Pixel_Fn = int (*)(double);
constexpr Pixel_Fn Pixel = analysis::Phase_Pixel;
constexpr int TRACE_CROSS = 15;  // half length of the cross at the pivot's mean position, pixels
}  // namespace

// ------------------------------------------------------------ the arithmetic

Trace_Point Bob_Trace_Point(double angle, double drive_factor, int radius, Single pivot_amplitude) {
    const int pivot_x = num::nint(pivot_amplitude * drive_factor);
    const auto c = static_cast<Single>(std::cos(angle));
    return {pivot_x + num::nint(radius * std::sin(angle)), num::nint(-(static_cast<Single>(radius) * c))};
}

int Trace_Radius(int half_width, double ampl) {
    return std::max(0, num::nint(half_width / (1 + std::fabs(ampl)) - 5));
}

double Turns_Beyond(double rel, double limit, double two_pi) {
    if (!std::isfinite(rel)) return 0;
    if (rel > limit) return std::ceil((rel - limit) / two_pi);
    if (rel < -limit) return -std::ceil((-limit - rel) / two_pi);
    return 0;
}

bool Slow_Angle_Shown(double drive_freq, double ampl) { return drive_freq > 5 && ampl < 0.3; }

Single Next_Slow_Angle(Single previous, double rel, double ampl, double drive_factor, double equil_angle) {
    const double swing = ampl * std::sin(previous) * drive_factor;
    return static_cast<Single>(equil_angle >= 0 ? rel - swing : rel + swing);
}

Ampl_Spin_Texts Ampl_Spin_Label(double ampl) {
    const std::string number = num::Format(100 * ampl, "#0.0#");
    return {ampl < 0.2 ? number + "%" : " " + number, number};
}

std::string Equilibrium_Text(double equil_angle) {
    return "Equilibrium at = " + num::Format(equil_angle * 180 / 3.14159265358979323846, "0.0") + " degrees";
}

// ------------------------------------------------------------ the window

views::Program_Menus Latvane_Phase::Phase_Menus() const {
    views::Program_Menus m = program_.Menus();
    m.Tutorial = false;
    m.Physics_Help = false;
    // The step density stays at the program's 64.
    m.Integr_Step = false;
    m.Phase_Print = "&Print Graphs";
    return m;
}

void Latvane_Phase::Phase_Menu_Extras(QMenuBar* bar) {
    Mnu_Trace = plat::Add_Bar_Command(bar, "T&rajectory", [this] { Trace_Click(); });
}

analysis::Period_Detector Latvane_Phase::Period_Detection() const {
    // Period one asks the angle to repeat within the program's tolerance and
    // the velocity within a thousandth.
    analysis::Detect_Tolerances t = analysis::Detect_Tolerances::From_Config(M.Cfg);
    t.Period_One_Velocity = 0.001;
    return analysis::Period_Detector(M.Cfg.Back_Depth, t);
}

void Latvane_Phase::Load() {
    Phase_View::Load();
    // The trajectory window: a square picture, so the bob's circle fits
    // whatever the pivot's swing, beside its two buttons; it covers the
    // parameter frames and leaves the counters in sight.
    Frame_Trace->Set_Caption("Trajectory of the bob");
    plat::Place(Command_Clear, 120, 600, 1500, 420);
    plat::Place(Command_Close, 120, 1200, 1500, 420);
    Pic_Trace->Set_Twips_Geometry(2380, 240, 2700, 2700);
    const int hw = Pic_Trace->Pixel_Width() / 2, hh = Pic_Trace->Pixel_Height() / 2;
    Pic_Trace->Scale(-hw, hh, hw, -hh);
    Pic_Trace->Auto_Redraw = true;
    Trace_Radius_Px = hw;
    // Every dial of the picture sets the window's numbers from the pivot's
    // new amplitude, and every frame extends the bob's path.
    if (auto* moving = dynamic_cast<views::Moving_Pivot_Picture*>(&Picture())) {
        moving->On_Dial = [this] { Trace_Dial(); };
        moving->On_Frame = [this] { Phase_Draw_Bob_Segment(); };
    }
    Command_Clear->On_Click = [this] { Clear_Trace(); };
    Command_Close->On_Click = [this] { Close_Trace(); };
    // The phase plane selects no band: a right-button release opens the
    // context menu, nothing else.
    P_Phase->On_Mouse_Down = nullptr;
    P_Phase->On_Mouse_Move = nullptr;
    P_Phase->On_Double_Click = nullptr;
    P_Phase->On_Mouse_Up = [this](int button, double, double) {
        if (button == 2) plat::Popup_Menu(Mnu_Context);
    };
    P_Phase->setMouseTracking(false);
    if (S.Period_Count < Periods_Shown()) Mnu_FFT->setEnabled(false);
}

void Latvane_Phase::Activate() {
    // The dial's numbers first: the redraws of the activation use them.
    Trace_Dial();
    Phase_View::Activate();
}

void Latvane_Phase::Spin_Ampl(bool up) {
    // The pivot's amplitude is a length ratio: never below zero.
    if (up)
        S.Drive_Ampl += Ampl_Step;
    else if (S.Drive_Ampl > Ampl_Step)
        S.Drive_Ampl -= Ampl_Step;
    else
        return;
    const Ampl_Spin_Texts t = Ampl_Spin_Label(S.Drive_Ampl);
    if (Label_Amplitude) Label_Amplitude->Set_Text(t.Label);
    S.Ampl_Text = t.Setting;
}

// ----------------------------------------------------------- the animation

void Latvane_Phase::Phase_Tick() {
    // A tick is one whole cycle: advances (A), velocity columns (V) and angle
    // rows (R) in the order A A V A R A V A A V R.
    Phase_Advance();
    Phase_Advance();
    Phase_Draw_Velocity_Column();
    Phase_Advance();
    Phase_Draw_Angle_Row();
    Phase_Advance();
    Phase_Draw_Velocity_Column();
    Phase_Advance();
    Phase_Advance();
    Phase_Draw_Velocity_Column();
    Phase_Draw_Angle_Row();
    S.Tick_Count = static_cast<Integer>(S.Tick_Count + 2);
    if (S.Tick_Count < Rows_Per_Period) return;
    Phase_Period_End();
    S.Tick_Count = 0;
    Mnu_FFT->setEnabled(true);
    if (S.Plot_Periods >= Periods_Shown()) {
        Phase_Plot_Full();
        S.Plot_Periods = 0;
    }
}

void Latvane_Phase::Phase_Advance() {
    // Two blocks of a quarter of the step density each: six advances make
    // 1.5 Step_Density steps, the columns of a tick.
    const int steps = std::max(1, S.Step_Density / 4);
    for (int b = 0; b < 2; ++b) {
        for (int i = 0; i < steps; ++i) M.View_Step();
        // The picture's frame draws the bob's segment of the trajectory too.
        picture_->Draw_Pendulum();
        Phase_Draw_Trajectory();
    }
    Reversal_Test();
}

void Latvane_Phase::Phase_Draw_Trajectory() {
    const int a = Plane_X, b = Plane_Y;
    Plane_X = Pixel(Graph_Angle(S.Angle) * Angle_Scale);
    Plane_Y = Pixel(S.Velocity * Velocity_Scale);
    P_Phase->Draw_Width = S.Thin_Lines + 2;
    P_Phase->Line(a, b, Plane_X, Plane_Y, S.Trajectory_Color);
    P_Phase->Draw_Width = 1;
}

void Latvane_Phase::Phase_Draw_Velocity_Column() {
    const int v = Prev_Velocity_Y, c = Column, p = Prev_Torque_Y;
    Prev_Velocity_Y = Pixel(S.Velocity * Velocity_Scale);
    // The pivot's velocity, at the scale of its swing in the picture.
    Prev_Torque_Y = Pixel(1.5 * Pivot_Px * std::cos(S.Drive_Phase));
    ++Column;
    P_Vel->Draw_Width = 1;
    P_Vel->PSet(Column, 0, S.Axis_Dot_Color);
    P_Vel->Line(c, p, Column, Prev_Torque_Y, S.Drive_Color2);
    P_Vel->Draw_Width = S.Thin_Lines + 2;
    P_Vel->Line(c, v, Column, Prev_Velocity_Y, S.Curve_Color2);
    P_Vel->Draw_Width = 1;
    Prev_Velocity_Sign = model::sign_of(S.Velocity);
}

void Latvane_Phase::Phase_Draw_Angle_Row() {
    const int a = Prev_Angle_X, r = Row, p = Prev_Torque_X;
    const double rel = Graph_Angle(S.Angle);
    Prev_Angle_X = Pixel(rel * Angle_Scale);
    // The pivot's position, at the scale of its swing in the picture.
    Prev_Torque_X = Pixel(1.5 * Pivot_Px * S.Drive_Factor);
    ++Row;
    P_Ang->Draw_Width = 1;
    if (Slow_Angle_Shown(S.Drive_Freq, S.Drive_Ampl)) {
        S.Slow_Angle = Next_Slow_Angle(S.Slow_Angle, rel, S.Drive_Ampl, S.Drive_Factor, S.Equil_Angle);
        P_Ang->PSet(Pixel(S.Slow_Angle * Angle_Scale), Row, S.Extra_Color5);
    }
    P_Ang->PSet(0, Row, S.Axis_Dot_Color);
    P_Ang->Line(p, r, Prev_Torque_X, Row, S.Drive_Color);
    P_Ang->Draw_Width = S.Thin_Lines + 2;
    P_Ang->Line(a, r, Prev_Angle_X, Row, S.Curve_Color);

    // Beyond Wrap_Limit from the equilibrium the angle is taken back by whole
    // turns, each a revolution; the curves go on from where the turn puts them.
    const double turns = Turns_Beyond(rel, M.Frame(model::Frame_Use::Graph).Limit, S.Two_Pi);
    if (turns != 0) {
        S.Angle -= turns * S.Two_Pi;
        Count_Revolutions(turns);
        const double shift = -turns * S.Two_Pi * static_cast<double>(Angle_Scale);
        const int from = Pixel(a + shift);
        Prev_Angle_X = Pixel(Prev_Angle_X + shift);
        P_Ang->Line(from, r, Prev_Angle_X, Row, S.Curve_Color);
        Plane_X = Pixel(Plane_X + shift);
        if (S.Poincare_On == FALSE_FLAG) {
            // The trajectory comes back from where it left the frame, a turn away.
            const double limit = M.Frame(model::Frame_Use::Graph).Limit;
            const double edge = turns > 0 ? limit - S.Two_Pi : S.Two_Pi - limit;
            P_Phase->Draw_Width = S.Thin_Lines + 2;
            P_Phase->Line(Pixel(edge * Angle_Scale), Prev_Velocity_Y, Plane_X, Plane_Y, S.Curve_Color);
            P_Phase->Draw_Width = 1;
        }
    }
    P_Ang->Draw_Width = 1;
}

void Latvane_Phase::Phase_Period_End() {
    Phase_View::Phase_Period_End();
    if (S.Poincare_On != FALSE_FLAG && Trace_Shown) {
        // The section point of the bob, where the last frame left it.
        Pic_Trace->Draw_Width = 1;
        Pic_Trace->Fill_Solid = true;
        Pic_Trace->Fill_Color = S.Graph_Back_Color;
        Pic_Trace->Circle(Trace_X, Trace_Y, 2, S.Curve_Color);
        Pic_Trace->Fill_Solid = false;
    }
}

// ------------------------------------------------------------- drawing runs

void Latvane_Phase::Phase_Axes_Extras() {
    const std::string text = Equilibrium_Text(S.Equil_Angle);
    P_Vel->Fore_Color = S.Curve_Color;
    P_Vel->Current_X = 5;
    P_Vel->Current_Y = Plane_Half_Height - 5;
    P_Vel->Print(text);
    Last_Equilibrium_Text = text;
    // The trajectory starts afresh with the graphs; the history and the
    // start point follow with the scales.
    if (Trace_Shown) Draw_Trace_Axes();
}

void Latvane_Phase::Phase_Restart_Drawing() {
    M.Start_Drive();
    Schedule_Step = Column = Row = 0;
    // Beyond a swing of four lengths the fast-motion picture of an
    // equilibrium off the vertical no longer holds.
    if (S.Drive_Ampl > 4) S.Equil_Angle = 0;
    M.Restore_Checkpoint();
    Gliding = true;
    Glide();
    Gliding = false;
    // Within half a turn of the equilibrium, whatever the skip left: the
    // same position, so no revolution is counted.
    S.Angle -= Turns_Beyond(Graph_Angle(S.Angle), S.Pi, S.Two_Pi) * S.Two_Pi;
    if (Trace_Shown) Trace_To_State();
    // The glide ends without a frame: the picture shows the restored state.
    picture_->Draw_Pendulum();
    Prev_Torque_X = Pixel(1.5 * Pivot_Px * S.Drive_Factor);
    Prev_Torque_Y = Pixel(1.5 * Pivot_Px * std::cos(S.Drive_Phase));
    const double rel = Graph_Angle(S.Angle);
    S.Slow_Angle = static_cast<Single>(rel);
    Plane_X = Pixel(rel * Angle_Scale);
    Plane_Y = Pixel(S.Velocity * Velocity_Scale);
    P_Phase->Draw_Width = 1;
    P_Phase->Fill_Solid = true;
    P_Phase->Fill_Color = S.Curve_Color;
    P_Phase->Circle(Plane_X, Plane_Y, 2, S.Curve_Color);
    P_Phase->Fill_Solid = false;
    Prev_Angle_X = Plane_X;
    Prev_Velocity_Y = Plane_Y;
    Prev_Velocity_Sign = model::sign_of(S.Velocity);
}

void Latvane_Phase::Phase_Draw_History() {
    P_Phase->Draw_Width = 1;
    P_Phase->Fill_Solid = true;
    P_Phase->Fill_Color = S.Graph_Back_Color;
    if (Trace_Shown) {
        Pic_Trace->Draw_Width = 1;
        Pic_Trace->Fill_Solid = true;
        Pic_Trace->Fill_Color = S.Graph_Back_Color;
    }
    const int n = S.Ring_Full != 0 ? RING_SIZE - 1 : S.Period_Count;
    for (int i = 1; i <= n; ++i) {
        const auto k = static_cast<size_t>(i);
        const int x = Pixel(static_cast<Single>(Graph_Angle(S.Ring_Angle[k])) * Angle_Scale);
        const int y = Pixel(S.Ring_Velocity[k] * Velocity_Scale);
        P_Phase->Circle(x, y, 2, S.Drive_Color);
        P_Phase->PSet(x, y, S.Curve_Color);
        if (Trace_Shown) {
            // At a period boundary the pivot stands at its mean position.
            const Trace_Point b = Bob_Trace_Point(S.Ring_Angle[k], 0, Trace_Radius_Px, 0);
            Pic_Trace->Circle(b.X, b.Y, 2, S.Curve_Color);
        }
    }
    P_Phase->Fill_Solid = false;
    Pic_Trace->Fill_Solid = false;
}

// ---------------------------------------------------------------- commands

void Latvane_Phase::Phase_Skip_Periods(int periods) {
    // The history waits for the redraw of the graphs that follows the skip.
    Live_View::Skip_Periods(periods);
}

void Latvane_Phase::Phase_Skip_Click() {
    Phase_View::Phase_Skip_Click();
    Mnu_FFT->setEnabled(true);
}

void Latvane_Phase::Phase_Rest_Click() {
    Phase_View::Phase_Rest_Click();
    Clear_Trace();
    Mnu_FFT->setEnabled(false);
}

// ---------------------------------------------------- the trajectory window

void Latvane_Phase::Trace_Dial() {
    Trace_Radius_Px = Trace_Radius(Pic_Trace->Pixel_Width() / 2, S.Drive_Ampl);
    Trace_Pivot_Px = static_cast<Single>(S.Drive_Ampl * Trace_Radius_Px);
    Pivot_Px = Pivot_Stroke_Px(Picture());
    if (Trace_Shown) Draw_Trace_Axes();
}

void Latvane_Phase::Draw_Trace_Axes() {
    // The bob's circle about the pivot's mean position and a cross there.
    Pic_Trace->Cls();
    Pic_Trace->Draw_Width = 1;
    Pic_Trace->Style = plat::Draw_Style::Solid;
    Pic_Trace->Fill_Solid = false;
    Pic_Trace->Circle(0, 0, Trace_Radius_Px, S.Axis_Color);
    Pic_Trace->Line(-TRACE_CROSS, 0, TRACE_CROSS, 0, S.Axis_Color);
    Pic_Trace->Line(0, -TRACE_CROSS, 0, TRACE_CROSS, S.Axis_Color);
}

void Latvane_Phase::Trace_Click() {
    if (Trace_Shown) {
        Close_Trace();
        return;
    }
    Trace_Shown = true;
    Frame_Trace->show();
    Frame_Trace->raise();
    Clear_Trace();
}

void Latvane_Phase::Close_Trace() {
    Trace_Shown = false;
    Frame_Trace->hide();
}

void Latvane_Phase::Clear_Trace() {
    if (!Trace_Shown) return;
    Draw_Trace_Axes();
    if (S.History_On != FALSE_FLAG) Phase_Draw_History();
    Trace_To_State();
}

void Latvane_Phase::Trace_To_State() {
    const Trace_Point p = Bob_Trace_Point(S.Angle, S.Drive_Factor, Trace_Radius_Px, Trace_Pivot_Px);
    Trace_X = p.X;
    Trace_Y = p.Y;
}

void Latvane_Phase::Phase_Draw_Bob_Segment() {
    if (!Trace_Shown || Gliding) return;
    const Trace_Point p = Bob_Trace_Point(S.Angle, S.Drive_Factor, Trace_Radius_Px, Trace_Pivot_Px);
    Pic_Trace->Draw_Width = 1;
    Pic_Trace->Line(Trace_X, Trace_Y, p.X, p.Y, S.Drive_Color);
    Trace_X = p.X;
    Trace_Y = p.Y;
}

std::unique_ptr<views::Phase_View> Latvane_Program::Make_Phase(model::Model_Module& model,
                                                               const views::Targets& targets) const {
    return std::make_unique<Latvane_Phase>(model, *this, targets);
}

}  // namespace latvane
