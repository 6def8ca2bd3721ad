/*
 * Keeps the running program behind one file-level pointer, which Set_Current_Program replaces and
 * Current_Program reads, and builds the title-window texts the programs share.
 * Driven_Title_Sections gives six sections ending in Nonlinear Resonance. Parametric_Title_Texts
 * keeps the other Title_Texts defaults but puts Energy Transformations in that place and turns on
 * the demo-examples menu.
 */
#include "program.hpp"

#include <stdexcept>

namespace views {
namespace {
// Null until Set_Current_Program runs; the pointer does not own the program, so the program must
// outlive every call that reads it.
const Program* g_program = nullptr;
}

const Program& Current_Program() {
    // Reading before any program is set throws instead of dereferencing null.
    if (!g_program) throw std::logic_error("no program is running");
    return *g_program;
}

// Passing nullptr makes later Current_Program calls throw again.
void Set_Current_Program(const Program* program) { g_program = program; }

Title_Texts Parametric_Title_Texts(const std::string& caption, const std::string& system) {
    using T = Title_Target;
    // Fields not assigned below keep the Title_Texts defaults (package line, system font,
    // Runs_Under_Dialogs and others).
    Title_Texts t;
    t.Caption = caption;
    t.System = system;
    t.Sections = {
        {"Demo Examples",
         "A set of predefined examples that illustrate behaviour of the simulated physical system in typical or "
         "interesting situations.",
         T::Demo_Examples, {}},
        {"Physical System",
         "In this section the parameters of the pendulum and its motion are shown on the screen (without any "
         "graphs).",
         T::Syst, {}},
        {"Plots of Oscillations",
         "The graphs of the angle and angular velocity vs time are plotted on the screen simultaneously with the "
         "simulation of motion.",
         T::Plots, {}},
        {"Phase Trajectory",
         "The phase trajectory is added to the simulation of motion and graphs of time dependency of the angle and "
         "angular velocity.",
         T::Phase, {}},
        {"Energy Transformations",
         "The potential well and the graphs of kinetic and potential energy versus time are added to the time "
         "dependent graphs of the angle and angular velocity.",
         T::Energy, {}},
        {"Quit the Program", "\nExit the program.", T::Quit, {}},
    };
    // The menu bar shows "&Demo Examples" in place of "&Tutorial".
    t.Demo_Examples_Menu = true;
    // The parametric resonance sweep opens from Phase only.
    t.Sweep_Menu = false;
    // No captionless item before "&Quit".
    t.Blank_Menu_Item = false;
    return t;
}

// Title_Texts uses this list as its default Sections, so every program gets these six unless it
// replaces them.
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
