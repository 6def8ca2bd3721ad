// pendulum's title, Settings, Options and help texts.
#include "examples_dialog.hpp"
#include "fft_window.hpp"
#include "pendulum_program.hpp"
#include "sweep_window.hpp"

namespace pendulum {

views::Title_Texts Pendulum_Program::Title() const {
    views::Title_Texts t;
    t.Caption = " Free Oscillations of the Pendulum";
    t.Package = "BRENNICK";
    t.System = "FREE OSCILLATIONS AND ROTATIONS OF A RIGID PENDULUM";
    t.Sweep_Menu = false;
    using T = views::Title_Target;
    t.Sections = {
        {"Tutorial",
         "Tutorial explains the simulated physical system and illustrates its behavior in typical situations.",
         T::Extra_Window, TUTOR_WINDOW},
        {"Physical System",
         "In this section the parameters of the pendulum and its motion are shown on the screen (without any "
         "graphs).",
         T::Syst, {}},
        {"Plots of Time Dependence",
         "Here the graphs of the angle of displacement and angular velocity vs time are plotted simultaneously "
         "with the simulation of motion.",
         T::Plots, {}},
        {"Phase Trajectory",
         "Here the phase trajectory is added to the time dependent graphs of the angle and angular velocity.",
         T::Phase, {}},
        {"Energy Transformations",
         "Here the potential well and the graphs of kinetic and potential energy versus time are added to the "
         "time dependent graphs of the angle and angular velocity.",
         T::Energy, {}},
        {"Phase Portrait of the System",
         "The family of phase curves in the absence of friction is plotted alongside the time dependent graphs "
         "of the potential and kinetic energies. The curve T(E) is also shown.",
         T::Extra_Window, PORTRAIT_WINDOW},
        {"Quit the Program", "Exit the program.", T::Quit, {}},
    };
    return t;
}

std::unique_ptr<views::Examples_Dialog> Pendulum_Program::Make_Examples(model::Model_Module& /*model*/) const {
    return nullptr;
}

std::unique_ptr<views::Sweep_Window> Pendulum_Program::Make_Sweep(model::Model_Module& /*model*/,
                                                                  const views::Targets& /*targets*/) const {
    return nullptr;
}

std::unique_ptr<views::FFT_Window> Pendulum_Program::Make_FFT(model::Model_Module& /*model*/,
                                                              const views::Targets& /*targets*/) const {
    return nullptr;
}

std::vector<views::Extra_Window> Pendulum_Program::Make_Extra_Windows(model::Model_Module& model,
                                                                      const views::Targets& targets) const {
    std::vector<views::Extra_Window> windows;
    // A window not yet built has no form and no way to it.
    views::Extra_Window portrait = Make_Portrait(model, targets);
    if (portrait.Form) windows.push_back(std::move(portrait));
    views::Extra_Window tutor = Make_Tutor(model, targets);
    if (tutor.Form) windows.push_back(std::move(tutor));
    return windows;
}

}  // namespace pendulum
