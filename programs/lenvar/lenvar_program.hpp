// lenvar: the pendulum whose length is modulated. It runs on the framework's
// windows with its model (angle and angular momentum), its rotor picture, its
// texts and the versions of the windows that differ.
//
// Layout of this class, so that each part has one place:
//   - identity and model;
//   - title, settings with the resonance-zone advice, options, examples and
//     help (lenvar_dialogs.cpp);
//   - the rotor picture and Syst (lenvar_syst.cpp);
//   - Plots and Energy (lenvar_views.cpp);
//   - Phase (lenvar_phase.cpp).
//   - Spectr, FFT and printing (lenvar_analysis.cpp);
//   - Sweep (lenvar_sweep.cpp).
#pragma once

#include "lenvar_model.hpp"
#include "program.hpp"
#include "rotor_picture.hpp"

namespace lenvar {

class Lenvar_Program : public views::Program {
public:
    // --- identity and model
    std::string Name() const override { return "lenvar"; }
    std::unique_ptr<model::Model_Module> Make_Model(Shared_State& state) const override {
        return std::make_unique<model::Lenvar_Model>(state);
    }

    // --- title, settings, options, examples and help (lenvar_dialogs.cpp)
    views::Title_Texts Title() const override;
    // Modal everywhere: the depth (up to 80 percent) and the period (0.1 ..
    // 10 natural periods) of the modulation, friction and Q, the angle and
    // the velocity; no gravity or axis boxes. Its information panel shows
    // the resonance zones for the values being typed (lenvar_dialogs.hpp).
    views::Settings_Layout Settings() const override;
    std::unique_ptr<views::Settings_Dialog> Make_Settings(model::Model_Module& model) const override;
    // Pending copies committed by OK, the extended angle, and the direction
    // of the modulation (a new direction restarts the run).
    views::Options_Rules Options() const override;
    std::unique_ptr<views::Options_Dialog> Make_Options(model::Model_Module& model) const override;
    // The sets "pnd_cs1.dat" .. "pnd_cs3.dat", tag "$9$", with the packed
    // mode and history codes and the direction of the modulation.
    views::Example_Texts Examples() const override {
        return {"pnd_cs", "Choose one of the listed examples and click OK button", 13};
    }
    std::unique_ptr<views::Examples_Dialog> Make_Examples(model::Model_Module& model) const override;
    std::string Physics_Document() const override { return "Kestrand.pdf"; }
    // The parametric programs' shared texts with lenvar's options,
    // properties and harmonics.
    std::unique_ptr<views::Help_Texts> Make_Help_Texts() const override;

    // --- the rotor picture and Syst (lenvar_syst.cpp)
    // Every window shows the rotor, each with its own bob and hub sizes; the
    // title its own demonstration rotor.
    std::unique_ptr<views::Pendulum_Picture> Make_Pendulum_Picture(Shared_State& state, plat::Surface& hidden,
                                                                   std::function<void()> copy,
                                                                   const views::Dial_Params& params) const override;
    static views::Rotor_Params Rotor(views::Dial_Window window);
    std::unique_ptr<views::Title_Pendulum> Make_Title_Pendulum(model::Model_Module& model) const override;
    // Syst on the framework's timer (lenvar_syst.hpp).
    std::unique_ptr<views::Syst_View> Make_Syst(model::Model_Module& model,
                                                const views::Targets& targets) const override;

    // --- Plots and Energy (lenvar_views.cpp)
    // The length's modulation and its rate over the graphs, the energies of
    // the rotor with a sliding bob and the wells of the longest and the
    // shortest rod.
    views::Live_View_Rules Live_Views() const override;
    std::vector<views::Param_Row> Param_Rows(views::Param_Panel panel) const override;
    std::unique_ptr<views::Plots_View> Make_Plots(model::Model_Module& model,
                                                  const views::Targets& targets) const override;
    std::unique_ptr<views::Energy_View> Make_Energy(model::Model_Module& model,
                                                    const views::Targets& targets) const override;

    // --- Phase (lenvar_phase.cpp)
    // The Phase view with the length's modulation over the time graphs, the
    // bob's trajectory window and the magnified band of the phase plane.
    std::unique_ptr<views::Phase_View> Make_Phase(model::Model_Module& model,
                                                  const views::Targets& targets) const override;

    // --- Spectr, FFT and printing (lenvar_analysis.cpp)
    // Spectr animated from its timer with the length curves and its own
    // demonstration case; FFT of 32 periods at 60 steps a sample.
    std::unique_ptr<views::Spectr_Window> Make_Spectr(model::Model_Module& model,
                                                      const views::Targets& targets) const override;
    std::unique_ptr<views::FFT_Window> Make_FFT(model::Model_Module& model,
                                                const views::Targets& targets) const override;
    // Six figures, the sixth the bob's path about the fixed axis.
    std::unique_ptr<views::Print_Set> Make_Print_Set(model::Model_Module& model,
                                                     const views::Targets& targets) const override;

    // --- Sweep (lenvar_sweep.cpp)
    // The scan across the principal parametric resonance; the frequency it
    // reaches stays in the window, the settings keep the period ratio.
    std::unique_ptr<views::Sweep_Window> Make_Sweep(model::Model_Module& model,
                                                    const views::Targets& targets) const override;
    std::unique_ptr<analysis::Sweep_Rules> Make_Sweep_Rules() const override;
};

}  // namespace lenvar
