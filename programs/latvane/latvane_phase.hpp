// latvane's Phase view: the moving-pivot phase view with the pivot shaken
// horizontally.
//
// What differs from the other moving-pivot views:
//   - a timer tick is one whole drawing cycle: six advances of two blocks of
//     steps (each block followed by a frame of the picture and a trajectory
//     segment), three velocity columns and two angle rows; a drive period is
//     Rows_Per_Period / 2 ticks, and Step runs one tick;
//   - the graphs and the phase plane measure the angle from the equilibrium
//     off the vertical, and the angle wraps at the angle rows, by whole
//     turns, once it is more than Wrap_Limit (a half turn, or a whole one
//     with the extended angle) from the equilibrium;
//   - at high drive frequency and a small swing the angle graph adds the
//     slow angle;
//   - no band is selected on the phase plane: the trajectory window shows
//     the bob's path only.
#pragma once

#include <string>

#include "moving_pivot_phase.hpp"
#include "phase_layout.hpp"

namespace latvane {

using analysis::Trace_Point;
using analysis::Trace_Radius;

// The bob in the trajectory window: the pivot at pivot_amplitude x
// drive_factor on the horizontal axis, the bob `radius` pixels from it along
// the rod at `angle` from the downward vertical.
Trace_Point Bob_Trace_Point(double angle, double drive_factor, int radius, Single pivot_amplitude);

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

class Latvane_Phase : public views::Moving_Pivot_Phase {
public:
    using Moving_Pivot_Phase::Moving_Pivot_Phase;

    void Spin_Ampl(bool up) override;

    // Form state (read by tests).
    std::string Last_Equilibrium_Text;
    // The equilibrium's line, on the caption row of the velocity graph: the
    // curves fill the graph from edge to edge, so the line stands above it.
    plat::Label* Label_Equilibrium = nullptr;

protected:
    int Ticks_Per_Timer_Event() const override { return 1; }
    int Step_Sub_Ticks() const override { return 1; }
    Form_Heights Heights() const override { return {9240, 9240, 9090}; }
    views::Program_Menus Phase_Menus() const override;
    analysis::Period_Detector Period_Detection() const override;
    bool Slow_Angle_Shown() const override { return latvane::Slow_Angle_Shown(S.Drive_Freq, S.Drive_Ampl); }
    Single Next_Slow_Angle(Single previous, double rel) const override {
        return latvane::Next_Slow_Angle(previous, rel, S.Drive_Ampl, S.Drive_Factor, S.Equil_Angle);
    }

    void Phase_Tick() override;
    void Phase_Advance() override;
    void Phase_Draw_Trajectory() override;
    void Phase_Draw_Angle_Row() override;
    void Phase_Axes_Extras() override;
    void Phase_Restart_Drawing() override;

    void Load() override;
};

}  // namespace latvane
