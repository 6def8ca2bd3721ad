#include "quadrel_program.hpp"

namespace quadrel {

views::Title_Texts Quadrel_Program::Title() const {
    views::Title_Texts t;
    t.System = "Pendulum Driven by a Square-Wave External Torque";
    t.Sections[2].Info =
        "The graphs of the angle and angular velocity vs time are plotted simultaneously with the simulation of "
        "motion.";
    return t;
}

// ---- live views and the pendulum picture ------------------------------------

views::Live_View_Rules Quadrel_Program::Live_Views() const {
    views::Live_View_Rules r;
    r.Syst_Heading =
        "Forced oscillations and revolutions of the pendulum under a square-wave external driving torque";
    r.Phase_Advance_Blocks = 4;
    // The trajectory uses 95 % of the height; the angle label names the
    // largest angle reached.
    r.Phase_Velocity_Fill = 0.95;
    r.Phase_Angle_Label_Reached = true;
    // The magnified trace starts afresh with the axes.
    r.Phase_Axes_Clear_Trace = true;
    r.Ampl_Label_Blank_From = 0.2;
    r.Energy_Help_Pauses = true;
    return r;
}

views::Dial_Params Quadrel_Program::Dial(const views::Dial_Params& params) const {
    views::Dial_Params p = params;
    if (params == views::Energy_Dial()) {
        p.Pivot_Divisor = 16;
        p.Rod_Start_Add = 1;
    }
    // The sweep's pivot has the inner circle of the other windows, a third
    // of the pivot.
    if (params == views::Sweep_Dial()) p.Inner_Divisor = 3;
    p.Held_Mark = true;
    p.Amplitude_Mark_Add = 0.02;
    return p;
}

}  // namespace quadrel
