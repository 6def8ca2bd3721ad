// The selection band on the phase plane and the trace window that shows the
// selected region magnified.
//
// The user drags a rectangle over the phase plane (drawn in XOR, so drawing
// it twice removes it), may move it, and double-clicks inside it to open the
// trace window. The band is only ever enlarged, to the shape of the trace
// picture, so angle and velocity are magnified by the same factor. While the
// trace window is open the trajectory, the section points and the history
// circles are drawn into it as well, in the trace picture's own pixels
// about the centre of the region.
#pragma once

#include <functional>
#include <string>

#include "angle_frame.hpp"
#include "controls.hpp"
#include "phase_layout.hpp"
#include "picture.hpp"
#include "shared_state.hpp"

namespace views {

class Phase_Trace {
public:
    // `plane` is the phase plane (centred pixel scale, y up), `trace` the
    // trace picture, `frame` the trace window holding it.
    Phase_Trace(Shared_State& state, plat::Picture& plane, plat::Picture& trace, plat::Frame& frame);

    // What the phase view provides.
    std::function<bool()> Running;           // the animation runs
    std::function<void()> Go;                // Go/Pause
    std::function<void()> Context_Menu;      // right-button release
    std::function<void()> Draw_History;      // the section history (both pictures)
    std::function<void()> Zoom;              // the view's set-up of the trace window (Zoom_Setup if none)
    // Scales of the phase plane and the half sizes of the pendulum picture.
    float Angle_Scale = 1, Velocity_Scale = 1;
    int Picture_Half_Width = 0, Picture_Half_Height = 0;

    // Mouse on the phase plane, in its pixels (buttons: 1 left, 2 right).
    void Mouse_Down(int button, double x, double y);
    void Mouse_Move(int button, double x, double y);
    void Mouse_Up(int button, double x, double y);
    void Double_Click();

    // Opens or re-aims the trace window on the band.
    void Zoom_Setup();
    // Removes the band from the plane.
    void Cancel_Band();
    void Clear_Click();
    void Close_Click();
    // A new drawing run of the plane: the magnified region stays marked.
    void Mark_Region();
    // Activation of the phase view: the cross-hair is offered, the pen white.
    void Activated();

    // Drawing into the trace window (only while it is open).
    bool Shown() const { return Trace_Shown; }
    // Trace pixels of an angle measured from the zero of the graphs' frame
    // (as the phase plane measures it) and of a velocity.
    int Trace_Point_X(double angle) const;
    int Trace_Point_Y(double velocity) const;
    // The graphs' angle frame, whose edges the wrapped trajectory leaves and
    // enters by and from whose zero the trace measures the angle (set by the
    // phase view with its scales and with each trajectory segment).
    model::Wrap_Frame Frame;
    // The trajectory segment of a sub-tick. `wrap` is +1 when the angle has
    // just passed the upper edge (called before the wrap with the unwrapped
    // angle and after it with the wrapped one), -1 for the lower, 0 for none.
    void Before_Wrap(int wrap);
    void After_Wrap(int wrap);
    void Trajectory_Segment();
    // The section point of a period boundary.
    void Section_Point();
    // One history circle of a ring sample.
    void History_Circle(Single angle, Single velocity);
    // The pen moves to the current state.
    void Move_To_State();

    // Form state (read by tests).
    int Trace_Half_Width = 0, Trace_Half_Height = 0;
    analysis::Band B;  // the band, corners and size
    analysis::Band Zoom_Rect;
    int Last_Mouse_X = 0, Last_Mouse_Y = 0, Drag_X = 0, Drag_Y = 0;
    bool Band_Shown = false, Band_Dragging = false, Band_Moving = false, Crosshair_On = true,
         Trace_Shown = false, Was_Running = false;
    Color Band_Pen_Color = 0xFFFFFF;
    float Zoom_Factor = 1;
    float Trace_Angle_Scale = 1, Trace_Velocity_Scale = 1;
    float Trace_Center_Angle = 0, Trace_Center_Velocity = 0;
    int Trace_X = 0, Trace_Y = 0;

private:
    void Xor_Rect(int x1, int y1, int x2, int y2);
    void Paint_Rect(const analysis::Band& b, Color c);
    bool Inside_Band(double x, double y) const;
    // A trace segment unless both ends lie beyond the same edge.
    void Segment(int x1, int y1, int x2, int y2);
    void Set_Pointer(Qt::CursorShape shape);

    Shared_State& S;
    plat::Picture& Plane;
    plat::Picture& Trace;
    plat::Frame& Frame_Trace;
    int old_x_ = 0, old_y_ = 0;  // the trace point before a wrap
    bool rubber_shown_ = false;  // the rubber rectangle of a new band is on the plane
};

}  // namespace views
