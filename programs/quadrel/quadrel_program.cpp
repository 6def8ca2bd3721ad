#include "quadrel_program.hpp"

#include "quadrel_dialogs.hpp"
#include "quadrel_views.hpp"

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

// ---- live views and the pendulum picture ------------------------------------

std::unique_ptr<views::Syst_View> Quadrel_Program::Make_Syst(model::Model_Module& model,
                                                             const views::Targets& targets) const {
    return std::make_unique<Quadrel_Syst>(model, *this, targets);
}

std::unique_ptr<views::Plots_View> Quadrel_Program::Make_Plots(model::Model_Module& model,
                                                               const views::Targets& targets) const {
    return std::make_unique<Quadrel_Plots>(model, *this, targets);
}

std::unique_ptr<views::Phase_View> Quadrel_Program::Make_Phase(model::Model_Module& model,
                                                               const views::Targets& targets) const {
    return std::make_unique<Quadrel_Phase>(model, *this, targets);
}

std::unique_ptr<views::Energy_View> Quadrel_Program::Make_Energy(model::Model_Module& model,
                                                                 const views::Targets& targets) const {
    return std::make_unique<Quadrel_Energy>(model, *this, targets);
}

std::unique_ptr<views::Pendulum_Picture> Quadrel_Program::Make_Pendulum_Picture(
    Shared_State& state, plat::Surface& hidden, std::function<void()> copy, const views::Dial_Params& params) const {
    return std::make_unique<Quadrel_Picture>(state, hidden, std::move(copy), Quadrel_Dial(params));
}

// ---- dialogs and help -------------------------------------------------------

std::unique_ptr<views::Options_Dialog> Quadrel_Program::Make_Options(model::Model_Module& model) const {
    return std::make_unique<Quadrel_Options>(model);
}

std::unique_ptr<views::Examples_Dialog> Quadrel_Program::Make_Examples(model::Model_Module& model) const {
    return std::make_unique<Quadrel_Examples>(model);
}

std::unique_ptr<views::Help_Texts> Quadrel_Program::Make_Help_Texts() const {
    return std::make_unique<Quadrel_Help_Texts>();
}

}  // namespace quadrel
