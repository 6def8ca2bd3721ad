// The numbers and switches in which the live views of the programs differ,
// given by each program as data (views::Program::Live_Views).
#pragma once

#include <cstdint>
#include <optional>

namespace views {

struct Live_View_Rules {
    // The line above Syst's panel, naming the motion and its drive.
    const char* Syst_Heading =
        "Forced oscillations and revolutions of the pendulum under a sinusiodal external driving torque";
    // The captions over the graphs, which name the drive's curve.
    const char* Plots_Graphs_Caption = "    Deflection Angle and Driving Torque,   Angular Velocity and Driving Torque ";
    const char* Phase_Velocity_Caption = "     Angular Velocity and Driving Torque vs time";
    const char* Energy_Graphs_Caption = "      Deflection Angle, Angular Velocity, and Driving Torque";
    // Energy: the curves of a column drawn in the lines' width 2 + Thin_Lines
    // (else 1).
    bool Energy_Thick_Curves = false;
    // The units beside the skip box and the periods box of Plots and Energy;
    // a unit too long for one line takes the lines it needs beside its box.
    const char* Plots_Skip_Unit = "  driving periods";
    const char* Plots_N1_Unit = "driving periods";
    const char* Energy_Skip_Unit = "  driving periods ";
    const char* Energy_N1_Unit = "driving periods";
    // Plots and Energy: the frame of the pendulum's picture and the button
    // that starts again from the initial conditions.
    const char* Picture_Frame_Caption = "Forced Pendulum";
    const char* Restart_Caption = "Reset";
    // Plots: the Options button.
    const char* Plots_Options_Caption = "Options ";
    // Plots and Energy: "&Nonlinear Resonance" in the "&View" menu where the
    // program has a sweep.
    bool Graphs_Sweep_Item = true;
    // Plots: the pop-up menu has "Erase" after "Skip" and "Restart" (else
    // right after "Step").
    bool Plots_Erase_After_Restart = false;
    // Plots, Energy and Phase: the pop-up menu offers "Skip", the skip
    // button's command.
    bool Context_Skip = true;
    // Phase: blocks of steps in a sub-tick, each followed by a redraw of the pendulum.
    int Phase_Advance_Blocks = 8;
    // Phase with automatic scales: the part of the velocity half height the
    // largest velocity fills; the velocity labels name the graph's edge.
    double Phase_Velocity_Fill = 1;
    // Phase: the angle label names the largest angle reached (from the scale
    // pre-run, in the graphs' frame) instead of the scale's label angle.
    bool Phase_Angle_Label_Reached = false;
    // Phase: the axes clear the magnified trace too.
    bool Phase_Axes_Clear_Trace = false;
    // Phase's amplitude spin: the label is led by a blank from this absolute
    // amplitude (radians) on; without it, whenever the amplitude is positive.
    std::optional<double> Ampl_Label_Blank_From;
    // Energy: "&Tutorial" pauses before the physics help, and the physics
    // item of the help menu does the same (else it says there is no help).
    bool Energy_Help_Pauses = false;
    // Energy's menu bar: "&Tutorial" opens the physics help and "&Examples"
    // the examples (else each stands there without an action).
    bool Energy_Tutorial_Acts = true;
    bool Energy_Examples_Acts = true;
    // Energy's activation ends with the focus on Go (else the focus stays
    // where the window had it).
    bool Energy_Activation_Focuses_Go = true;

    // The turning-angle labels place the angle by the motion's frame (the
    // absolute deflection) in the graph views too, not by the graphs' frame.
    bool Turn_Labels_Absolute = false;
    // Syst: the window's height at load, twips.
    int Syst_Height = 8415;
    // Plots and Energy: view steps per pixel column (0: the settings'
    // Step_Density), in two advances each.
    int Column_Steps = 0;
    // Plots: blocks of an advance, each followed by a redraw of the pendulum.
    int Plots_Advance_Blocks = 4;
    // Energy: blocks of an advance, each followed by a redraw of the pendulum.
    int Energy_Advance_Blocks = 1;
    // Plots and Energy: the reversal test after each block of an advance
    // (else once, after the whole advance).
    bool Reversal_Each_Block = false;
    // Plots: the columns one Step draws.
    int Plots_Step_Ticks = 1;
    // The skip box brings a count out of range to the nearer limit, shows it
    // and then says so (else it says so and keeps the count it had).
    bool Skip_Clamps = false;
    // Energy: Options is shown modal (else beside the view).
    bool Energy_Options_Modal = false;
    // The periods box of Plots, Energy and Phase brings a number out of range
    // to the nearer limit, says so and lays the graphs out for it (else it
    // says so and keeps the number it had, the focus back in the box).
    bool Periods_Clamp = false;
    // Restart shows "Start" on Go (Syst: "&Start"); else a running view
    // pauses as Go does, with "Go", and a paused one keeps its caption.
    bool Restart_Shows_Start = true;
    // Syst's Input and Exit pause a running view through Go, which shows the
    // time with its decimals (else they only stop it, as every other way
    // out of a view does).
    bool Syst_Leaves_Through_Go = true;
    // "&Print" leaves with Go reading "Go" (else Go keeps its caption).
    bool Print_Shows_Go = false;
    // Plots: Step stays available while the view runs (else Go disables the
    // button and the context menu's Step while it runs).
    bool Plots_Step_While_Running = true;
    // Plots: the window at load and its smallest size, the height the zoom
    // restores (twips), and what the graphs' available width adds to their
    // pixel width at load and after a resize.
    int Plots_Width = 11865, Plots_Height = 9220, Plots_Zoom_Height = 9060;
    int Plots_Load_Width_Add = 0, Plots_Resize_Width_Add = 5;
    // Energy: the animation's busy delay, square roots per unit of Speed after
    // each view step (0: none), waited as time (Live_View::Owe_Delay).
    int Energy_Delay_Roots = 0;
    // Energy: the kinetic energy's line over the well (olive by default).
    uint32_t Energy_Well_Kinetic_Color = 0x008080;
    // Energy: the Poincare circles of the period ends and of the history are
    // filled with the graph's background (else only outlined).
    bool Energy_Marks_Filled = true;
    // Energy: the history is the period ends since the counter last began,
    // the initial state (entry 0) first, each wrapped into the view's turn
    // (else entries 1 on, as many as the ring holds).
    bool Energy_History_Since_Count = false;
    // Energy: the separatrix's pair of dots at the well's left edge is drawn
    // also with the separatrix switched off.
    bool Energy_Separatrix_Edge_Always = false;
};

// The rules the pendulums with a parametric drive share (the moving pivot's,
// which the modulated length keeps): the graphs' captions, the picture's
// frame and the buttons; the sweep opened from Phase only; Plots' pop-up
// menu; a column is Step_Density view steps, in two advances of two drawn
// blocks; the energy's history and separatrix edge as their Energy shows
// them.
inline void Parametric_View_Rules(Live_View_Rules& r) {
    r.Plots_Graphs_Caption = "     Deflection Angle and Axis Position,   Angular Velocity and Axis Velocity  ";
    r.Energy_Graphs_Caption = "      Deflection Angle, Angular Velocity, and Axis Position";
    r.Picture_Frame_Caption = "Pendulum";
    r.Restart_Caption = "Restart";
    r.Plots_Options_Caption = "Options";
    r.Graphs_Sweep_Item = false;
    r.Plots_Erase_After_Restart = true;
    r.Plots_Advance_Blocks = 2;
    r.Plots_Step_While_Running = false;
    r.Plots_Load_Width_Add = 8;
    r.Plots_Resize_Width_Add = 0;
    r.Energy_History_Since_Count = true;
    r.Energy_Separatrix_Edge_Always = true;
    r.Energy_Tutorial_Acts = false;
}

}  // namespace views
