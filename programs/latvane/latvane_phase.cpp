#include "latvane_phase.hpp"

#include <QFontMetrics>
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
}  // namespace

// ------------------------------------------------------------ the arithmetic

Trace_Point Bob_Trace_Point(double angle, double drive_factor, int radius, Single pivot_amplitude) {
    return analysis::Bob_Trace_Point(angle, radius, {num::nint(pivot_amplitude * drive_factor), 0});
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

analysis::Period_Detector Latvane_Phase::Period_Detection() const {
    // Period one asks the angle to repeat within the program's tolerance and
    // the velocity within a thousandth.
    analysis::Detect_Tolerances t = analysis::Detect_Tolerances::From_Config(M.Cfg);
    t.Period_One_Velocity = 0.001;
    return analysis::Period_Detector(M.Cfg.Back_Depth, t);
}

void Latvane_Phase::Load() {
    Moving_Pivot_Phase::Load();
    // The phase plane selects no band: a right-button release opens the
    // context menu, nothing else.
    P_Phase->On_Mouse_Down = nullptr;
    P_Phase->On_Mouse_Move = nullptr;
    P_Phase->On_Double_Click = nullptr;
    P_Phase->On_Mouse_Up = [this](int button, double, double) {
        if (button == 2) plat::Popup_Menu(Mnu_Context);
    };
    P_Phase->setMouseTracking(false);
    if (S.Elapsed_Periods < Periods_Shown()) Mnu_FFT->setEnabled(false);
}

void Latvane_Phase::Spin_Ampl(bool up) {
    // The pivot's amplitude is a length ratio: never below zero, and up to
    // what Settings admits (in percent).
    if (up) {
        if (!Spin_Admits(&Shared_State::Ampl_Text, 100 * (S.Drive_Ampl + Ampl_Step))) return;
        S.Drive_Ampl += Ampl_Step;
    } else if (S.Drive_Ampl > Ampl_Step)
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

void Latvane_Phase::Phase_Draw_Angle_Row() {
    const int a = Prev_Angle_X, r = Row;
    Moving_Pivot_Phase::Phase_Draw_Angle_Row();
    // Beyond Wrap_Limit from the equilibrium the angle is taken back by whole
    // turns, each a revolution; the curves go on from where the turn puts them.
    const model::Wrap_Frame frame = M.Frame(model::Frame_Use::Phase);
    const double limit = frame.Limit;
    const double turns = model::Whole_Turns_Beyond(Graph_Angle(S.Angle), limit, S.Two_Pi, true);
    if (turns != 0) S.Angle -= turns * S.Two_Pi;
    // A crossing that rounding alone makes at an edge counts nothing.
    const double counted = model::Counted_Turns(turns, S.Angle, frame, S.Edge_Turns);
    if (counted != 0) Count_Revolutions(counted);
    if (turns == 0) return;
    const double shift = -turns * S.Two_Pi * static_cast<double>(Angle_Scale);
    const int from = Pixel(a + shift);
    Prev_Angle_X = Pixel(Prev_Angle_X + shift);
    P_Ang->Draw_Width = S.Thin_Lines + 2;
    P_Ang->Line(from, r, Prev_Angle_X, Row, S.Curve_Color);
    Plane_X = Pixel(Plane_X + shift);
    if (S.Poincare_On == FALSE_FLAG) {
        // The trajectory comes back from where it left the frame, a turn away.
        const double edge = turns > 0 ? limit - S.Two_Pi : S.Two_Pi - limit;
        P_Phase->Draw_Width = S.Thin_Lines + 2;
        P_Phase->Line(Pixel(edge * Angle_Scale), Prev_Velocity_Y, Plane_X, Plane_Y, S.Curve_Color);
        P_Phase->Draw_Width = 1;
    }
    P_Ang->Draw_Width = 1;
}

// ------------------------------------------------------------- drawing runs

void Latvane_Phase::Phase_Axes_Extras() {
    const std::string text = Equilibrium_Text(S.Equil_Angle);
    // At the right end of the caption row, above the graph and clear of
    // the caption; the graph's width may have changed with the layout.
    if (!Label_Equilibrium) Label_Equilibrium = new plat::Label(Frame_Vel, "", 0, 0, 0, 0);
    Label_Equilibrium->Set_Text(text);
    const int width = QFontMetrics(Label_Equilibrium->font()).horizontalAdvance(Label_Equilibrium->text()) + 4;
    Label_Equilibrium->setGeometry(P_Vel->x() + P_Vel->width() - width, 0, width, P_Vel->y());
    Label_Equilibrium->show();
    Last_Equilibrium_Text = text;
    Moving_Pivot_Phase::Phase_Axes_Extras();
}

void Latvane_Phase::Phase_Restart_Drawing() {
    M.Start_Drive();
    Schedule_Step = Column = Row = 0;
    // Beyond a swing of four lengths the fast-motion picture of an
    // equilibrium off the vertical no longer holds.
    if (S.Drive_Ampl > 4) S.Equil_Angle = 0;
    M.Restore_Checkpoint();
    Glide();
    // Within half a turn of the equilibrium, whatever the skip left: the
    // same position, so no revolution is counted.
    S.Angle -= model::Whole_Turns_Beyond(Graph_Angle(S.Angle), S.Pi, S.Two_Pi, true) * S.Two_Pi;
    if (Trace_Shown) Trace_To_State();
    Mark_Restored_State(S.Curve_Color);
}

}  // namespace latvane
