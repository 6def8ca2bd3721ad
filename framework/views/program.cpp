#include "program.hpp"

#include <stdexcept>

namespace views {
namespace {
const Program* g_program = nullptr;
}

const Program& Current_Program() {
    if (!g_program) throw std::logic_error("no program is running");
    return *g_program;
}

void Set_Current_Program(const Program* program) { g_program = program; }

std::vector<Title_Section> Driven_Title_Sections() {
    using T = Title_Target;
    return {
        {"Demo Examples",
         "The predefined demo examples illustrate the pendulum behavior in typical or interesting situations.",
         T::Demo_Examples, {}},
        {"Physical System",
         "In this section the parameters of the pendulum and its motion are shown on the screen (without any "
         "graphs).",
         T::Syst, {}},
        {"Plots of Oscillations",
         "The graphs of the angle and angular velocity are plotted simultaneously with the simulation of motion.",
         T::Plots, {}},
        {"Phase Trajectory",
         "The phase trajectory is added to the graphs of time dependency of the angle and angular velocity.",
         T::Phase, {}},
        {"Nonlinear Resonance",
         "Resonance curves (amplitude and phase lag vs frequency) are obtained by slow sweeping across "
         "nonlinear resonance.",
         T::Sweep, {}},
        {"Quit the Program", "Exit the program.", T::Quit, {}},
    };
}

}  // namespace views
