// The Phase view with the bob's trajectory (Trajectory_Phase), that of the
// programs whose pivot is shaken horizontally or vertically
// (Moving_Pivot_Phase), and that of the parametrically excited pendulums on
// either (Parametric_Phase): what their views share beyond the driven
// pendulum's.
//
//   - The time graphs draw the drive instead of a torque: its position on the
//     angle graph and its velocity on the velocity graph; a shaken pivot's at
//     1.5 times its stroke in the pendulum picture.
//   - The angle graph adds the slow angle, the motion averaged over the fast
//     pivot swing, where the program says the averaging holds.
//   - The trajectory window: beside the graphs, the path of the bob in the
//     laboratory frame, the pivot moving with the drive. It shares its frame
//     with the magnified phase plane of a selected band; opening one closes
//     the other. Every frame of the picture extends the path and every dial
//     sets the window's circle (the moving-pivot picture's On_Frame and
//     On_Dial callbacks; a program with another picture sets its own); the
//     Poincare sections and the history are marked at the bob's
//     period-boundary positions, the rod hanging from Trace_Origin.
//   - The FFT menu follows the periods run: enabled at every period end, at a
//     full plot and after a skip, disabled by Restart. The motion starts again
//     from the initial conditions after the settings, the options and the
//     examples, and the revolution counters appear at the first turn.
#pragma once

#include <string>

#include "moving_pivot_picture.hpp"
#include "period_detect.hpp"
#include "phase_layout.hpp"
#include "phase_view.hpp"

namespace views {

class Trajectory_Phase : public Phase_View {
public:
    using Phase_View::Phase_View;

    void Phase_Skip_Click() override;
    void Phase_Rest_Click() override;

    // The trajectory window: the menu item "T&rajectory", Clear and Close
    // (both buttons serve the magnified phase plane too, when that is open).
    void Trace_Click();
    void Clear_Trace();
    void Close_Trace();
    // One segment of the bob's path, from the last point to the bob of the
    // current state, when the window is shown and no glide runs. It belongs
    // to each frame of the pendulum picture.
    void Phase_Draw_Bob_Segment();
    // The window's numbers that follow the drive's amplitude when the dial
    // is drawn: the circle's radius (and Trace_Dial_Extras). When shown, the
    // window is cleared to its circle and cross.
    void Trace_Dial();

    // Form state (read by tests).
    bool Trace_Shown = false;     // the bob's trajectory (not the magnified plane)
    int Trace_Radius_Px = 0;      // the bob's circle in the window
    int Trace_X = 0, Trace_Y = 0; // the bob's last point in the window
    QAction* Mnu_Trace = nullptr;

protected:
    std::vector<std::string> Restart_Codes() const override { return {"St", "Op", "Ex"}; }
    void Phase_Menu_Extras(QMenuBar* bar) override;

    void Load() override;
    void Activate() override;

    void Phase_Draw_Angle_Row() override;
    void Phase_Draw_Velocity_Column() override;
    void Phase_Draw_Section_Point() override;
    void Phase_Period_End() override;
    void Phase_Plot_Full() override;
    void Phase_Axes_Extras() override;
    void Phase_Draw_History() override;
    void Phase_Zoom_Setup() override;
    // The history waits for the redraw of the graphs that follows the skip.
    void Phase_Skip_Periods(int periods) override { Live_View::Skip_Periods(periods); }

    // The drive's curves: its position on the angle graph and its velocity
    // on the velocity graph, in pixels; and the point the rod hangs from in
    // the trajectory window at a drive factor (the window's centre for a
    // fixed axis).
    virtual int Drive_Position_Px() const = 0;
    virtual int Drive_Velocity_Px() const = 0;
    virtual analysis::Trace_Point Trace_Origin(double /*drive_factor*/) const { return {0, 0}; }
    // What else follows the drive's amplitude at a dial, before the window
    // is cleared.
    virtual void Trace_Dial_Extras() {}
    // The slow angle: whether the angle graph shows it, and its value at a
    // row from the one before and the angle from the graphs' zero.
    virtual bool Slow_Angle_Shown() const { return false; }
    virtual Single Next_Slow_Angle(Single /*previous*/, double rel) const { return static_cast<Single>(rel); }
    // The radius of the circle marking a Poincare section in the window.
    virtual int Bob_Section_Radius() const { return 2; }
    // The Poincare section at the bob's last point, when the window is shown.
    void Bob_Section_Mark();

    // The bob of the current state becomes the window's last point.
    void Trace_To_State();
    // The bob of the current state in the trajectory window, and the radius
    // of the window's circle: by default the rod of Trace_Radius_Px from
    // Trace_Origin (the axis, or the shaken pivot's place).
    virtual analysis::Trace_Point Trace_Bob() const;
    virtual int Trace_Circle_Radius() const;
    // The end of a restart: the picture of the restored state, the drive's
    // first points, the slow angle from the state, and the state's point on
    // the phase plane (a circle filled with `fill`) as every curve's start.
    void Mark_Restored_State(Color fill);

private:
    // The window cleared to the bob's circle and the cross at its centre.
    void Draw_Trace_Axes();
};

// The Phase of a shaken pivot: the pivot's curves and its place in the
// trajectory window, and the moving-pivot picture's callbacks.
class Moving_Pivot_Phase : public Trajectory_Phase {
public:
    using Trajectory_Phase::Trajectory_Phase;

    Single Trace_Pivot_Px = 0;  // the pivot's swing in the window, signed like b/l
    int Pivot_Px = 0;           // the pivot's stroke in the pendulum picture

protected:
    void Load() override;
    void Trace_Dial_Extras() override;
    int Drive_Position_Px() const override { return Pivot_Position_Px(); }
    int Drive_Velocity_Px() const override { return Pivot_Velocity_Px(); }
    analysis::Trace_Point Trace_Origin(double drive_factor) const override { return Trace_Pivot(drive_factor); }

    // The pivot: its stroke in the picture (as the last dial set it), its
    // position on the angle graph and its velocity on the velocity graph (at
    // 1.5 strokes), and its offset in the trajectory window. By default the
    // horizontally shaken pivot, at Pivot_Px x sin of the drive phase.
    virtual int Pivot_Stroke_Px() const { return views::Pivot_Stroke_Px(*picture_); }
    virtual int Pivot_Position_Px() const;
    virtual int Pivot_Velocity_Px() const;
    virtual analysis::Trace_Point Trace_Pivot(double drive_factor) const;
};

// The period detection of the parametric Phase views: 32 back states; a
// settled motion repeats a back state within 5e-4, a period is a repeat
// within 0.001, and period one the restore point within 0.001 (radians and
// the model's velocity unit).
analysis::Period_Detector Parametric_Phase_Detector();

// The Phase of the parametrically excited pendulums (a shaken pivot, a
// modulated length): a filled section circle of radius 3 with its dot, the
// harmonics kept with the extended angle, "Erase old plots and go on" going
// on after the erase, the periods shown written into Graph_Periods, and no
// band left on a cleared plane; six ticks a timer event of one sub-tick and
// two blocks each, the same form heights, turning angles within one turn
// about 0, the frequency spin only with gravity, and the periodic motion
// counted without revolutions after a reset.
// On a shaken pivot (dravik) or on a fixed axis (lenvar).
template <class Base>
class Parametric_Phase : public Base {
public:
    using Base::Base;

    // The amplitude takes its step at once; its label shows it in percent,
    // signed, and the setting keeps its magnitude, which stops at what
    // Settings admits (lenvar's rod never shrinks to the axis).
    void Spin_Ampl(bool up) override;

protected:
    int Ticks_Per_Timer_Event() const override { return 6; }
    int Step_Sub_Ticks() const override { return 1; }
    int Advance_Blocks() const override { return 2; }
    typename Base::Form_Heights Heights() const override { return {9260, 9260, 9090}; }
    model::Wrap_Frame Turn_Frame() const override { return {0, this->S.Pi}; }
    analysis::Period_Detector Period_Detection() const override { return Parametric_Phase_Detector(); }
    // No "&Tutorial"; the integration step's items say "step", the decrease
    // first; "Driving amplitude" stands hidden.
    Program_Menus Phase_Menus() const override {
        Program_Menus m = this->program_.Menus();
        m.Tutorial = false;
        m.Phase_Increase_Step = "&Increase step";
        m.Phase_Decrease_Step = "&Decrease step";
        m.Phase_Decrease_First = true;
        m.Phase_Amplitude_Item = false;
        return m;
    }
    void Reset() override;
    // Without gravity there is no natural frequency to step by; FFT waits
    // for a full plot of periods.
    void Activate() override;
    // The captions of the graphs' frames, the units of the skip and of the
    // periods shown (in small print under their boxes) and "Restart"; a
    // program calls it from its Load.
    void Label_Parametric_Panel(const char* skip_unit, const char* periods_unit);

    int Bob_Section_Radius() const override { return 3; }
    void Phase_Draw_Section_Point() override;
    void Phase_Announced(const analysis::Detection_Result& r) override;
    void Phase_Plot_Full() override;
    void Phase_Layout() override;
    void Phase_Axes_Extras() override;
    // From the restore point, brought into the graphs' frame (the same
    // position: no revolution), with the trajectory or the zoom window.
    void Phase_Restart_Drawing() override;
};

extern template class Parametric_Phase<Moving_Pivot_Phase>;
extern template class Parametric_Phase<Trajectory_Phase>;

}  // namespace views
