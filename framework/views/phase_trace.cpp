/*
 * Handles mouse gestures that make a selection band on the phase plane, and draws into the
 * magnified trace picture. A left press with no band shown starts a rubber rectangle in XOR; the
 * release finishes it through analysis::Finish_Band and leaves it shown. A left press inside a
 * shown band moves it; any other press removes it. A double-click inside the band opens the trace
 * through Zoom or Zoom_Setup, which fix the trace's scales and centre from the band. From then on,
 * while Trace_Shown, the trajectory, section and history calls draw into the trace in its own
 * pixels. A running animation is paused for a gesture and resumed on release.
 */
#include "phase_trace.hpp"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace views {

using Pixel_Fn = int (*)(double);
constexpr Pixel_Fn Pixel = analysis::Phase_Pixel;

Phase_Trace::Phase_Trace(Shared_State& state, plat::Picture& plane, plat::Picture& trace, plat::Frame& frame)
    : S(state), Plane(plane), Trace(trace), Frame_Trace(frame) {}

void Phase_Trace::Set_Pointer(Qt::CursorShape shape) { Plane.setCursor(shape); }

// The caller's mode is restored, so the band can be toggled from any drawing state.
void Phase_Trace::Xor_Rect(int x1, int y1, int x2, int y2) {
    const plat::Draw_Mode mode = Plane.Mode;
    Plane.Mode = plat::Draw_Mode::Xor;
    Plane.Box(x1, y1, x2, y2, Band_Pen_Color, false);
    Plane.Mode = mode;
}

// The rectangle is drawn solid, so background-coloured calls wipe the outline Mark_Region left.
// XOR would not remove a solid box.
void Phase_Trace::Paint_Rect(const analysis::Band& b, Color c) {
    Plane.Mode = plat::Draw_Mode::Copy;
    Plane.Style = plat::Draw_Style::Solid;
    Plane.Box(b.X1, b.Y1, b.X2, b.Y2, c, false);
}

bool Phase_Trace::Inside_Band(double x, double y) const {
    // The bounds are strict, so a click on the band's border counts as outside and removes the
    // band.
    return B.X1 < x && x < B.X2 && B.Y1 < y && y < B.Y2;
}

void Phase_Trace::Activated() {
    Crosshair_On = true;
    Band_Pen_Color = 0xFFFFFF;
}

void Phase_Trace::Mouse_Down(int button, double x, double y) {
    // The running state is noted so that Mouse_Up can resume only what this press paused.
    Was_Running = Running && Running();
    if (Was_Running && Go) Go();
    if (Band_Shown) {
        if (button == 1 && Inside_Band(x, y)) {
            Band_Moving = true;
            Drag_X = Pixel(x);
            Drag_Y = Pixel(y);
        } else {
            if (Trace_Shown) Paint_Rect(B, S.Graph_Back_Color);
            Cancel_Band();
            Set_Pointer(Qt::ArrowCursor);
            Crosshair_On = false;
        }
    } else if (button == 1) {
        Band_Dragging = true;
        rubber_shown_ = false;
        Plane.Style = plat::Draw_Style::Dash;
        B.X1 = Pixel(x);
        B.Y1 = Pixel(y);
        Last_Mouse_X = B.X1;
        Last_Mouse_Y = B.Y1;
    }
}

void Phase_Trace::Mouse_Move(int, double x, double y) {
    const int mx = Pixel(x), my = Pixel(y);
    if (!Band_Shown) {
        if (Crosshair_On) Set_Pointer(Qt::CrossCursor);
        if (Band_Dragging) {
            // The rubber rectangle goes where the mouse is; none stands
            // before the first move.
            if (rubber_shown_) Xor_Rect(B.X1, B.Y1, Last_Mouse_X, Last_Mouse_Y);
            Xor_Rect(B.X1, B.Y1, mx, my);
            rubber_shown_ = true;
        }
    } else if (Inside_Band(x, y)) {
        Set_Pointer(Qt::SizeAllCursor);
        if (Band_Moving) {
            Xor_Rect(B.X1, B.Y1, B.X2, B.Y2);
            // The band shifts by the mouse's pixel delta and keeps its size: X1 = 10, width 40,
            // and a drag from 20 to 25 give X1 = 15, X2 = 55.
            B.X1 += mx - Drag_X;
            B.Y1 += my - Drag_Y;
            B.X2 = B.X1 + B.Width;
            B.Y2 = B.Y1 + B.Height;
            Xor_Rect(B.X1, B.Y1, B.X2, B.Y2);
            Drag_X = mx;
            Drag_Y = my;
        }
    } else {
        Set_Pointer(Qt::ArrowCursor);
    }
    // Mouse_Up and Double_Click read the pointer position from here, not from their own arguments.
    Last_Mouse_X = mx;
    Last_Mouse_Y = my;
}

void Phase_Trace::Mouse_Up(int button, double, double) {
    if (button == 2 && Context_Menu) Context_Menu();
    Crosshair_On = true;
    if (Band_Dragging) {
        if (rubber_shown_) Xor_Rect(B.X1, B.Y1, Last_Mouse_X, Last_Mouse_Y);
        rubber_shown_ = false;
        // The XOR rubber outline is gone before Finish_Band reshapes the band, and the reshaped
        // band is drawn in its place.
        B = analysis::Finish_Band(B.X1, B.Y1, Last_Mouse_X, Last_Mouse_Y, Picture_Half_Width, Picture_Half_Height,
                                  Trace_Half_Width, Trace_Half_Height);
        Plane.Style = plat::Draw_Style::Solid;
        Xor_Rect(B.X1, B.Y1, B.X2, B.Y2);
        Band_Shown = true;
        Band_Dragging = false;
    }
    Band_Moving = false;
    Set_Pointer(Qt::ArrowCursor);
    Plane.Mode = plat::Draw_Mode::Copy;
    Plane.Style = plat::Draw_Style::Solid;
    // The run is resumed only if it is still paused, so a gesture that restarted it is not toggled
    // back off.
    if (Was_Running && Go && Running && !Running()) Go();
    Was_Running = false;
}

void Phase_Trace::Double_Click() {
    if (!Band_Shown || !Inside_Band(Last_Mouse_X, Last_Mouse_Y)) return;
    if (Zoom)
        Zoom();
    else
        Zoom_Setup();
}

void Phase_Trace::Zoom_Setup() {
    if (Trace_Shown) Paint_Rect(Zoom_Rect, S.Graph_Back_Color);
    // The previous magnified region is wiped before the new one is taken. Width and height are
    // kept at least 1 for the zoom factor and centre.
    Band_Shown = false;
    B.Width = std::max(1, B.X2 - B.X1);
    B.Height = std::max(1, std::abs(B.Y2 - B.Y1));
    Zoom_Rect = B;
    Zoom_Factor = analysis::Zoom_Factor(B.Width, B.Height, Trace_Half_Width, Trace_Half_Height);
    Trace_Shown = true;
    Frame_Trace.show();
    Frame_Trace.raise();
    Trace_Angle_Scale = Angle_Scale * Zoom_Factor;
    Trace_Velocity_Scale = Velocity_Scale * Zoom_Factor;
    // The centre converts the band's middle from plane pixels to angle and velocity: with
    // Angle_Scale 50 px/rad, X1 = 100 and width 40, the centre angle is 2.4 rad.
    Trace_Center_Angle = static_cast<float>((B.X1 + B.Width / 2.0) / Angle_Scale);
    Trace_Center_Velocity = static_cast<float>((B.Y1 + B.Height / 2.0) / Velocity_Scale);
    Frame_Trace.Set_Caption(analysis::Trace_Caption(Zoom_Factor));
    Clear_Click();
    Plane.Mode = plat::Draw_Mode::Copy;
}

void Phase_Trace::Cancel_Band() {
    if (!Band_Shown) return;
    Plane.Style = plat::Draw_Style::Solid;
    Xor_Rect(B.X1, B.Y1, B.X2, B.Y2);
    Band_Shown = Band_Dragging = Band_Moving = false;
}

int Phase_Trace::Trace_Point_X(double angle) const {
    // Pixels from the region's centre at the trace scale: centre 2.4, scale 500, and angle 2.5
    // give 50 px.
    return Pixel((angle - static_cast<double>(Trace_Center_Angle)) * Trace_Angle_Scale);
}

int Phase_Trace::Trace_Point_Y(double velocity) const {
    return Pixel((velocity - static_cast<double>(Trace_Center_Velocity)) * Trace_Velocity_Scale);
}

void Phase_Trace::Move_To_State() {
    Trace_X = Trace_Point_X(S.Angle - Frame.Zero);
    Trace_Y = Trace_Point_Y(S.Velocity);
}

void Phase_Trace::Clear_Click() {
    if (!Trace_Shown) return;
    Trace.Cls();
    Trace.Draw_Width = 1;
    const int w = Picture_Half_Width, h = Picture_Half_Height;
    auto hline = [&](double v, Color c) {
        const int y = Trace_Point_Y(v);
        Trace.Line(-w, y, w, y, c);
    };
    auto vline = [&](double a, Color c) {
        const int x = Trace_Point_X(a);
        Trace.Line(x, -h, x, h, c);
    };
    Trace.Style = plat::Draw_Style::Solid;
    // Axes sit at zero, grid lines sit at the auto maxima, and dotted lines at their halves. The
    // pen then moves to the current state, so the next segment starts from there.
    hline(0, S.Axis_Color);
    vline(0, S.Grid_Color);
    const double a = S.Auto_Max_Angle, v = S.Auto_Max_Velocity;
    vline(a, S.Grid_Color);
    vline(-a, S.Grid_Color);
    hline(v, S.Axis_Color);
    hline(-v, S.Axis_Color);
    Trace.Style = plat::Draw_Style::Dot;
    vline(a / 2, S.Grid_Color);
    vline(-a / 2, S.Grid_Color);
    hline(v / 2, S.Axis_Color);
    hline(-v / 2, S.Axis_Color);
    Trace.Style = plat::Draw_Style::Solid;
    if (S.History_On != FALSE_FLAG && Draw_History) Draw_History();
    Move_To_State();
}

void Phase_Trace::Close_Click() {
    if (Trace_Shown) {
        Paint_Rect(B, S.Graph_Back_Color);
        Trace_Shown = false;
    }
    Frame_Trace.hide();
}

void Phase_Trace::Mark_Region() {
    if (!Trace_Shown) return;
    Plane.Mode = plat::Draw_Mode::Copy;
    Plane.Style = plat::Draw_Style::Solid;
    Plane.Draw_Width = 1;
    Plane.Box(B.X1, B.Y1, B.X2, B.Y2, Band_Pen_Color, false);
}

void Phase_Trace::Segment(int x1, int y1, int x2, int y2) {
    const int hw = Trace_Half_Width, hh = Trace_Half_Height;
    if ((x1 > hw && x2 > hw) || (x1 < -hw && x2 < -hw) || (y1 > hh && y2 > hh) || (y1 < -hh && y2 < -hh)) return;
    Trace.Line(x1, y1, x2, y2, S.Trajectory_Color);
}

void Phase_Trace::Before_Wrap(int wrap) {
    if (!Trace_Shown) return;
    // The point before the wrap is kept. The segment runs to the frame edge that was crossed, at
    // the current velocity.
    old_x_ = Trace_X;
    old_y_ = Trace_Y;
    Trace_Y = Trace_Point_Y(S.Velocity);
    Trace_X = Trace_Point_X(wrap > 0 ? Frame.Limit : -Frame.Limit);
    Trace.Draw_Width = S.Thin_Lines + 2;
    Segment(old_x_, old_y_, Trace_X, Trace_Y);
}

void Phase_Trace::After_Wrap(int wrap) {
    if (!Trace_Shown) return;
    Trace_X = Trace_Point_X(S.Angle - Frame.Zero);
    // The remainder runs from the re-entry edge, at the pre-wrap velocity pixel, to the wrapped
    // point.
    Segment(Trace_Point_X(Frame.Reentry(wrap)), old_y_, Trace_X, Trace_Y);
}

void Phase_Trace::Trajectory_Segment() {
    if (!Trace_Shown) return;
    const int x = Trace_X, y = Trace_Y;
    Move_To_State();
    Trace.Draw_Width = S.Thin_Lines + 2;
    // The pen always moves, but the segment is drawn only while the angle lies strictly inside the
    // frame, so a jump across the frame is not drawn.
    if (Frame.Zero - Frame.Limit < S.Angle && S.Angle < Frame.Zero + Frame.Limit) Segment(x, y, Trace_X, Trace_Y);
    Trace.Draw_Width = 1;
}

void Phase_Trace::Section_Point() {
    if (!Trace_Shown) return;
    Move_To_State();
    Trace.Draw_Width = 1;
    // A ring filled with the background colour is drawn, with a dot at its centre.
    Trace.Fill_Solid = true;
    Trace.Fill_Color = S.Graph_Back_Color;
    Trace.Circle(Trace_X, Trace_Y, 3, S.Curve_Color);
    Trace.Fill_Solid = false;
    Trace.PSet(Trace_X, Trace_Y, S.Curve_Color);
}

void Phase_Trace::History_Circle(Single angle, Single velocity) {
    if (!Trace_Shown) return;
    Trace.Fill_Solid = false;
    Trace.Draw_Width = 1;
    Trace.Circle(Trace_Point_X(angle), Trace_Point_Y(velocity), 2, S.Drive_Color);
}

}  // namespace views
