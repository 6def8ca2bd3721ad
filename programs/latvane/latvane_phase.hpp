// latvane's Phase view: the framework's phase view with the moving pivot.
//
// What differs from the driven pendulum's view:
//   - a timer tick is one whole drawing cycle: six advances of two blocks of
//     steps (each block followed by a frame of the picture and a trajectory
//     segment), three velocity columns and two angle rows; a drive period is
//     Rows_Per_Period / 2 ticks, and Step runs one tick;
//   - the graphs and the phase plane measure the angle from the equilibrium
//     off the vertical, and the angle wraps at the angle rows, by whole
//     turns, once it is more than Wrap_Limit (a half turn, or a whole one
//     with the extended angle) from the equilibrium;
//   - the time graphs show the pivot's position and velocity instead of a
//     torque, and at high drive frequency the angle graph adds the slow
//     angle, the motion averaged over the fast pivot swing;
//   - in place of the magnified part of the phase plane, the trajectory
//     window traces the bob in the laboratory frame.
#pragma once

#include <string>

#include "phase_view.hpp"

namespace latvane {

// A point of the trajectory window, in its pixels (origin at the pivot's
// mean position, y up).
struct Trace_Point {
    int X = 0, Y = 0;
    bool operator==(const Trace_Point&) const = default;
};

// The bob in the trajectory window: the pivot at pivot_amplitude x
// drive_factor on the horizontal axis, the bob `radius` pixels from it along
// the rod at `angle` from the downward vertical. The cosine is taken in
// single precision and each product rounded, as the picture places its bob.
Trace_Point Bob_Trace_Point(double angle, double drive_factor, int radius, Single pivot_amplitude);

// The radius of the bob's circle in a trajectory window of half width
// `half_width` pixels, so that the path fits with the pivot's swing b/l.
int Trace_Radius(int half_width, double ampl);

// The signed number of whole turns (2 pi each) that bring an angle `rel`,
// measured from the equilibrium, back within `limit` of it: positive when
// it went beyond +limit, negative beyond -limit, 0 inside or when not finite.
double Turns_Beyond(double rel, double limit, double two_pi);

// Whether the angle graph shows the slow angle: only at high drive
// frequency and a small pivot swing, where the averaging holds.
bool Slow_Angle_Shown(double drive_freq, double ampl);

// The slow angle at a row from the one before: the angle from the
// equilibrium less the fast swing that the pivot forces on it.
Single Next_Slow_Angle(Single previous, double rel, double ampl, double drive_factor, double equil_angle);

// The amplitude label after a spin (b/l in percent) and the setting text it
// leaves.
struct Ampl_Spin_Texts {
    std::string Label, Setting;
};
Ampl_Spin_Texts Ampl_Spin_Label(double ampl);

// "Equilibrium at = 60.0 degrees".
std::string Equilibrium_Text(double equil_angle);

class Latvane_Phase : public views::Phase_View {
public:
    using Phase_View::Phase_View;

    void Phase_Skip_Click() override;
    void Phase_Rest_Click() override;
    void Spin_Ampl(bool up) override;

    // The trajectory window: the menu item, Clear and Close.
    void Trace_Click();
    void Clear_Trace();
    void Close_Trace();
    // One segment of the bob's path, from the last point to the bob of the
    // current state, when the window is shown and no glide runs. It belongs
    // to each frame of the pendulum picture.
    void Phase_Draw_Bob_Segment();
    // The window's numbers that follow the pivot's amplitude when the dial
    // is drawn: the circle's radius, the pivot's swing in the window and in
    // the picture. When shown, the window is cleared to its circle and cross.
    void Trace_Dial();

    // Form state (read by tests).
    bool Trace_Shown = false;
    bool Gliding = false;
    int Trace_Radius_Px = 0;     // R_t
    Single Trace_Pivot_Px = 0;   // a_t
    int Pivot_Px = 0;            // A, the pivot's amplitude in the pendulum picture
    int Trace_X = 0, Trace_Y = 0;
    std::string Last_Equilibrium_Text;
    QAction* Mnu_Trace = nullptr;

protected:
    std::vector<std::string> Restart_Codes() const override { return {"St", "Op", "Ex"}; }
    int Ticks_Per_Timer_Event() const override { return 1; }
    int Step_Sub_Ticks() const override { return 1; }
    Form_Heights Heights() const override { return {9240, 9240, 9090}; }
    views::Program_Menus Phase_Menus() const override;
    void Phase_Menu_Extras(QMenuBar* bar) override;
    analysis::Period_Detector Period_Detection() const override;
    bool Revs_Shown_At_Period_End() const override { return S.Rev_Right == 1 || S.Rev_Left == 1; }

    void Phase_Tick() override;
    void Phase_Advance() override;
    void Phase_Draw_Trajectory() override;
    void Phase_Draw_Angle_Row() override;
    void Phase_Draw_Velocity_Column() override;
    void Phase_Period_End() override;
    void Phase_Axes_Extras() override;
    void Phase_Restart_Drawing() override;
    void Phase_Draw_History() override;
    void Phase_Skip_Periods(int periods) override;

    void Load() override;
    void Activate() override;

private:
    // The window cleared to the bob's circle and the cross at its centre.
    void Draw_Trace_Axes();
    // The bob of the current state becomes the window's last point.
    void Trace_To_State();
};

}  // namespace latvane
