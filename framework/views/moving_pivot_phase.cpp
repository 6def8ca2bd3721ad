#include "moving_pivot_phase.hpp"

#include <QMenuBar>
#include <algorithm>
#include <cmath>

#include "numbers.hpp"

namespace views {

namespace {
using Pixel_Fn = int (*)(double);
constexpr Pixel_Fn Pixel = analysis::Phase_Pixel;
constexpr int TRACE_CROSS = 15;  // half length of the cross at the axis's mean position, pixels
}  // namespace

// ------------------------------------------------------------ the window

void Trajectory_Phase::Phase_Menu_Extras(QMenuBar* bar) {
    Mnu_Trace = plat::Add_Bar_Command(bar, "T&rajectory", [this] { Trace_Click(); });
}

void Trajectory_Phase::Load() {
    Phase_View::Load();
    // The trajectory window: a square picture, so the bob's circle fits
    // whatever the axis's swing, beside its two buttons; it covers the
    // parameter frames and leaves the counters in sight.
    Frame_Trace->Set_Caption("Trajectory of the bob");
    plat::Place(Command_Clear, 120, 600, 1500, 420);
    plat::Place(Command_Close, 120, 1200, 1500, 420);
    Pic_Trace->Set_Twips_Geometry(2380, 240, 2700, 2700);
    const int hw = Pic_Trace->Pixel_Width() / 2, hh = Pic_Trace->Pixel_Height() / 2;
    Pic_Trace->Scale(-hw, hh, hw, -hh);
    Pic_Trace->Auto_Redraw = true;
    // A band on the phase plane takes the shape of this picture.
    trace_->Trace_Half_Width = hw;
    trace_->Trace_Half_Height = hh;
    Trace_Radius_Px = hw;
    // Clear and Close serve whichever use of the window is open.
    Command_Clear->On_Click = [this] {
        if (Trace_Shown)
            Clear_Trace();
        else
            trace_->Clear_Click();
    };
    Command_Close->On_Click = [this] { Close_Trace(); };
}

void Trajectory_Phase::Activate() {
    // The dial's numbers first: the redraws of the activation use them.
    Trace_Dial();
    Phase_View::Activate();
}

// ----------------------------------------------------------- the animation

void Trajectory_Phase::Phase_Draw_Velocity_Column() {
    const int v = Prev_Velocity_Y, c = Column, p = Prev_Torque_Y;
    Prev_Velocity_Y = Pixel(S.Velocity * Velocity_Scale);
    Prev_Torque_Y = Drive_Velocity_Px();
    ++Column;
    P_Vel->Draw_Width = 1;
    P_Vel->PSet(Column, 0, S.Axis_Dot_Color);
    P_Vel->Line(c, p, Column, Prev_Torque_Y, S.Drive_Color2);
    P_Vel->Draw_Width = S.Thin_Lines + 2;
    P_Vel->Line(c, v, Column, Prev_Velocity_Y, S.Curve_Color2);
    P_Vel->Draw_Width = 1;
}

void Trajectory_Phase::Phase_Draw_Angle_Row() {
    const int a = Prev_Angle_X, r = Row, p = Prev_Torque_X;
    const double rel = Graph_Angle(S.Angle);
    Prev_Angle_X = Pixel(rel * Angle_Scale);
    Prev_Torque_X = Drive_Position_Px();
    ++Row;
    P_Ang->Draw_Width = 1;
    if (Slow_Angle_Shown()) {
        S.Slow_Angle = Next_Slow_Angle(S.Slow_Angle, rel);
        P_Ang->PSet(Pixel(S.Slow_Angle * Angle_Scale), Row, S.Extra_Color5);
    }
    P_Ang->PSet(0, Row, S.Axis_Dot_Color);
    P_Ang->Line(p, r, Prev_Torque_X, Row, S.Drive_Color);
    P_Ang->Draw_Width = S.Thin_Lines + 2;
    P_Ang->Line(a, r, Prev_Angle_X, Row, S.Curve_Color);
    P_Ang->Draw_Width = 1;
}

void Trajectory_Phase::Phase_Draw_Section_Point() {
    Phase_View::Phase_Draw_Section_Point();
    Bob_Section_Mark();
}

void Trajectory_Phase::Bob_Section_Mark() {
    if (!Trace_Shown) return;
    // The section point of the bob, where the last frame left it.
    Pic_Trace->Draw_Width = 1;
    Pic_Trace->Fill_Solid = true;
    Pic_Trace->Fill_Color = S.Graph_Back_Color;
    Pic_Trace->Circle(Trace_X, Trace_Y, Bob_Section_Radius(), S.Curve_Color);
    Pic_Trace->Fill_Solid = false;
}

void Trajectory_Phase::Phase_Period_End() {
    Phase_View::Phase_Period_End();
    Mnu_FFT->setEnabled(true);
}

void Trajectory_Phase::Phase_Plot_Full() {
    Mnu_FFT->setEnabled(true);
    Phase_View::Phase_Plot_Full();
}

// ------------------------------------------------------------- drawing runs

void Trajectory_Phase::Phase_Axes_Extras() {
    // The trajectory starts afresh with the graphs; the history and the
    // start point follow with the scales.
    if (Trace_Shown) Draw_Trace_Axes();
}

void Trajectory_Phase::Phase_Draw_History() {
    P_Phase->Draw_Width = 1;
    P_Phase->Fill_Solid = true;
    P_Phase->Fill_Color = S.Graph_Back_Color;
    if (Trace_Shown) {
        Pic_Trace->Draw_Width = 1;
        Pic_Trace->Fill_Solid = true;
        Pic_Trace->Fill_Color = S.Graph_Back_Color;
    }
    // At a period boundary the rod hangs from where the drive starts.
    const analysis::Trace_Point pivot = Trace_Origin(M.Start_Factor());
    const int n = S.Ring_Full != 0 ? RING_SIZE - 1 : S.Period_Count;
    for (int i = 1; i <= n; ++i) {
        const auto k = static_cast<size_t>(i);
        const auto angle = static_cast<Single>(Graph_Angle(S.Ring_Angle[k]));
        const int x = Pixel(angle * Angle_Scale);
        const int y = Pixel(S.Ring_Velocity[k] * Velocity_Scale);
        P_Phase->Circle(x, y, 2, S.Drive_Color);
        P_Phase->PSet(x, y, S.Curve_Color);
        if (Trace_Shown) {
            const analysis::Trace_Point b = analysis::Bob_Trace_Point(S.Ring_Angle[k], Trace_Radius_Px, pivot);
            Pic_Trace->Circle(b.X, b.Y, 2, S.Curve_Color);
        }
        trace_->History_Circle(angle, S.Ring_Velocity[k]);
    }
    P_Phase->Fill_Solid = false;
    Pic_Trace->Fill_Solid = false;
    if (trace_->Shown()) trace_->Move_To_State();
}

void Trajectory_Phase::Phase_Zoom_Setup() {
    // The magnified plane takes the window from the bob's path.
    Trace_Shown = false;
    Phase_View::Phase_Zoom_Setup();
}

// ---------------------------------------------------------------- commands

void Trajectory_Phase::Phase_Skip_Click() {
    Phase_View::Phase_Skip_Click();
    Mnu_FFT->setEnabled(true);
}

void Trajectory_Phase::Phase_Rest_Click() {
    Phase_View::Phase_Rest_Click();
    Clear_Trace();
    Mnu_FFT->setEnabled(false);
}

// ---------------------------------------------------- the trajectory window

void Trajectory_Phase::Trace_Dial() {
    Trace_Radius_Px = analysis::Trace_Radius(Pic_Trace->Pixel_Width() / 2, S.Drive_Ampl);
    Trace_Dial_Extras();
    if (Trace_Shown) Draw_Trace_Axes();
}

void Trajectory_Phase::Draw_Trace_Axes() {
    // The bob's circle about the axis's mean position and a cross there.
    Pic_Trace->Cls();
    Pic_Trace->Draw_Width = 1;
    Pic_Trace->Style = plat::Draw_Style::Solid;
    Pic_Trace->Fill_Solid = false;
    Pic_Trace->Circle(0, 0, Trace_Circle_Radius(), S.Axis_Color);
    Pic_Trace->Line(-TRACE_CROSS, 0, TRACE_CROSS, 0, S.Axis_Color);
    Pic_Trace->Line(0, -TRACE_CROSS, 0, TRACE_CROSS, S.Axis_Color);
}

void Trajectory_Phase::Trace_Click() {
    if (Trace_Shown) {
        Close_Trace();
        return;
    }
    // The magnified plane gives the window up; its rectangle stays on the
    // phase plane until the graphs are drawn again.
    trace_->Trace_Shown = false;
    const int hw = Pic_Trace->Pixel_Width() / 2, hh = Pic_Trace->Pixel_Height() / 2;
    Pic_Trace->Scale(-hw, hh, hw, -hh);
    Trace_Shown = true;
    Frame_Trace->Set_Caption("Trajectory of the bob");
    Frame_Trace->show();
    Frame_Trace->raise();
    Clear_Trace();
}

void Trajectory_Phase::Close_Trace() {
    Trace_Shown = false;
    // Closes the magnified plane as well, taking its rectangle off the plane.
    trace_->Close_Click();
}

void Trajectory_Phase::Clear_Trace() {
    if (!Trace_Shown) return;
    Draw_Trace_Axes();
    if (S.History_On != FALSE_FLAG) Phase_Draw_History();
    Trace_To_State();
}

analysis::Trace_Point Trajectory_Phase::Trace_Bob() const {
    return analysis::Bob_Trace_Point(S.Angle, Trace_Radius_Px, Trace_Origin(S.Drive_Factor));
}

int Trajectory_Phase::Trace_Circle_Radius() const { return Trace_Radius_Px; }

void Trajectory_Phase::Trace_To_State() {
    const analysis::Trace_Point p = Trace_Bob();
    Trace_X = p.X;
    Trace_Y = p.Y;
}

void Trajectory_Phase::Phase_Draw_Bob_Segment() {
    // A glide's frames leave no path: the bob does not move there.
    if (!Trace_Shown || Gliding()) return;
    const analysis::Trace_Point p = Trace_Bob();
    Pic_Trace->Draw_Width = 1;
    Pic_Trace->Line(Trace_X, Trace_Y, p.X, p.Y, S.Drive_Color);
    Trace_X = p.X;
    Trace_Y = p.Y;
}

void Trajectory_Phase::Mark_Restored_State(Color fill) {
    // The glide ends without a frame: the picture shows the restored state.
    picture_->Draw_Pendulum();
    Prev_Torque_X = Drive_Position_Px();
    Prev_Torque_Y = Drive_Velocity_Px();
    const double rel = Graph_Angle(S.Angle);
    S.Slow_Angle = static_cast<Single>(rel);
    Plane_X = Pixel(rel * Angle_Scale);
    Plane_Y = Pixel(S.Velocity * Velocity_Scale);
    P_Phase->Draw_Width = 1;
    P_Phase->Fill_Solid = true;
    P_Phase->Fill_Color = fill;
    P_Phase->Circle(Plane_X, Plane_Y, 2, S.Curve_Color);
    P_Phase->Fill_Solid = false;
    Prev_Angle_X = Plane_X;
    Prev_Velocity_Y = Plane_Y;
}

// ------------------------------------------------------------- the pivot

void Moving_Pivot_Phase::Load() {
    Trajectory_Phase::Load();
    // Every dial of the picture sets the window's numbers from the pivot's
    // new amplitude, and every frame extends the bob's path.
    if (auto* moving = dynamic_cast<Moving_Pivot_Picture*>(&Picture())) {
        moving->On_Dial = [this] { Trace_Dial(); };
        moving->On_Frame = [this] { Phase_Draw_Bob_Segment(); };
    }
}

void Moving_Pivot_Phase::Trace_Dial_Extras() {
    Trace_Pivot_Px = static_cast<Single>(S.Drive_Ampl * Trace_Radius_Px);
    Pivot_Px = Pivot_Stroke_Px();
}

int Moving_Pivot_Phase::Pivot_Position_Px() const { return Pixel(1.5 * Pivot_Px * S.Drive_Factor); }

int Moving_Pivot_Phase::Pivot_Velocity_Px() const { return Pixel(1.5 * Pivot_Px * std::cos(S.Drive_Phase)); }

analysis::Trace_Point Moving_Pivot_Phase::Trace_Pivot(double drive_factor) const {
    return {num::nint(Trace_Pivot_Px * drive_factor), 0};
}

// ------------------------------------------------------- the parametric Phase

analysis::Period_Detector Parametric_Phase_Detector() {
    analysis::Detect_Tolerances t;
    t.Steady = 5e-4;
    t.Search = 0.001;
    t.Period_One_Angle = 0.001;
    t.Period_One_Velocity = 0.001;
    return analysis::Period_Detector(32, t);
}

template <class Base>
void Parametric_Phase<Base>::Reset() {
    Base::Reset();
    this->S.Periodic_No_Rev = TRUE_FLAG;
}

template <class Base>
void Parametric_Phase<Base>::Activate() {
    Base::Activate();
    this->Spin_Freq_Button->setEnabled(this->S.Gravity_On != FALSE_FLAG);
    if (this->S.Elapsed_Periods < this->Periods_Shown()) this->Mnu_FFT->setEnabled(false);
}

template <class Base>
void Parametric_Phase<Base>::Label_Parametric_Panel(const char* skip_unit, const char* periods_unit) {
    this->Frame_Vel->Set_Caption("     Angular Velocity and Axis Velocity");
    this->Frame_Ang->Set_Caption("Angle");
    const QFont small = plat::Make_Font("Arial", 7);
    this->Label_Skip_Unit->Set_Text(skip_unit);
    this->Label_Skip_Unit->setFont(small);
    plat::Place(this->Label_Skip_Unit, 1300, 720, 2260, 180);
    this->Label_N1_Unit->Set_Text(periods_unit);
    this->Label_N1_Unit->setFont(small);
    plat::Place(this->Label_N1_Unit, 120, 720, 1600, 180);
    this->Command_Rest->Set_Caption("Restart");
}

template <class Base>
void Parametric_Phase<Base>::Phase_Draw_Section_Point() {
    plat::Picture* plane = this->P_Phase;
    const Shared_State& st = this->S;
    plane->Draw_Width = 1;
    plane->Fill_Solid = true;
    plane->Fill_Color = st.Graph_Back_Color;
    plane->Circle(this->Plane_X, this->Plane_Y, 3, st.Curve_Color);
    plane->Fill_Solid = false;
    plane->PSet(this->Plane_X, this->Plane_Y, st.Curve_Color);
    this->trace_->Section_Point();
    this->Bob_Section_Mark();
}

template <class Base>
void Parametric_Phase<Base>::Phase_Announced(const analysis::Detection_Result&) {
    // With the extended angle the angle is taken back a turn only beyond a
    // whole turn from the zero: a swing over the top stays whole and the
    // angle's harmonics stay meaningful.
    if (this->S.Wrap_Limit > this->S.Pi) this->S.Periodic_No_Rev = TRUE_FLAG;
}

template <class Base>
void Parametric_Phase<Base>::Phase_Plot_Full() {
    // "Erase old plots and go on": the erase pauses, the plot goes on.
    const bool was_running = this->Running();
    Base::Phase_Plot_Full();
    if (this->S.Full_Mode == 1 && was_running && !this->Running()) this->Go_Click();
}

template <class Base>
void Parametric_Phase<Base>::Phase_Layout() {
    this->S.Graph_Periods = static_cast<Integer>(this->Periods_Shown());
    Base::Phase_Layout();
}

template <class Base>
void Parametric_Phase<Base>::Phase_Axes_Extras() {
    // The cleared plane holds no band any more.
    this->trace_->Band_Shown = this->trace_->Band_Dragging = this->trace_->Band_Moving = false;
    Base::Phase_Axes_Extras();
}

template <class Base>
void Parametric_Phase<Base>::Spin_Ampl(bool up) {
    Shared_State& st = this->S;
    const std::optional<double> a = analysis::Ampl_Spin(st.Drive_Ampl, this->Ampl_Step, up);
    // The setting holds the magnitude in percent.
    if (!a || !this->Spin_Admits(&Shared_State::Ampl_Text, 100 * std::fabs(*a))) return;
    st.Drive_Ampl = *a;
    const analysis::Percent_Spin_Texts t = analysis::Percent_Spin_Label(st.Drive_Ampl);
    if (this->Label_Amplitude) this->Label_Amplitude->Set_Text(t.Label);
    st.Ampl_Text = t.Setting;
}

template <class Base>
void Parametric_Phase<Base>::Phase_Restart_Drawing() {
    this->M.Start_Drive();
    this->Schedule_Step = this->Column = this->Row = 0;
    // The model's restore (lenvar's rebuilds the length and the momentum).
    this->M.Restore_Checkpoint();
    this->Glide();
    this->Into_Graph_Frame();
    if (this->Trace_Shown)
        this->Trace_To_State();
    else if (this->trace_->Shown())
        this->trace_->Move_To_State();
    this->Mark_Restored_State(this->S.Graph_Back_Color);
    this->trace_->Mark_Region();
}

template class Parametric_Phase<Moving_Pivot_Phase>;
template class Parametric_Phase<Trajectory_Phase>;

}  // namespace views
