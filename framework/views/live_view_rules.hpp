// The numbers and switches in which the live views of the programs differ,
// given by each program as data (views::Program::Live_Views).
#pragma once

#include <optional>

namespace views {

struct Live_View_Rules {
    // The line above Syst's panel, naming the motion and its drive.
    const char* Syst_Heading =
        "Forced oscillations and revolutions of the pendulum under a sinusiodal external driving torque";
    // Phase: blocks of steps in a sub-tick, each followed by a redraw of the pendulum.
    int Phase_Advance_Blocks = 8;
    // Phase: a period end shows the revolution counters only at the first
    // turn either way (else at any number of turns).
    bool Revs_On_First_Turn_Only = false;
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
};

}  // namespace views
