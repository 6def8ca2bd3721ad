#include "quadrel_program.hpp"

namespace quadrel {

views::Title_Texts Quadrel_Program::Title() const {
    views::Title_Texts t;
    t.Caption = " Forced Oscillations of the Pendulum";
    t.Package = "VELTRANE";
    t.System = "Pendulum Driven by a Square-Wave External Torque";
    t.Sections = {"Demo Examples",       "Physical System", "Plots of Oscillations", "Phase Trajectory",
                  "Nonlinear Resonance", "Quit the Program"};
    t.Info = {"The predefined demo examples illustrate the pendulum behavior in typical or interesting situations.",
              "In this section the parameters of the pendulum and its motion are shown on the screen (without any "
              "graphs).",
              "The graphs of the angle and angular velocity vs time are plotted simultaneously with the simulation "
              "of motion.",
              "The phase trajectory is added to the graphs of time dependency of the angle and angular velocity.",
              "Resonance curves (amplitude and phase lag vs frequency) are obtained by slow sweeping across "
              "nonlinear resonance.",
              "Exit the program."};
    return t;
}

}  // namespace quadrel
