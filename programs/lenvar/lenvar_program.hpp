// lenvar: the pendulum whose length is modulated. It runs on the framework's
// windows with its model (angle and angular momentum), its rotor picture, its
// texts and the versions of the windows that differ.
//
// Layout of this class, so that each part has one place:
//   - identity and model;
//   - title, settings with the resonance-zone advice, options, examples and
//     help (lenvar_dialogs.cpp);
//   - the rotor picture and Syst (lenvar_syst.cpp);
//   - Spectr, FFT and printing (lenvar_analysis.cpp);
//   - Sweep (lenvar_sweep.cpp).
#pragma once

#include "lenvar_model.hpp"
#include "program.hpp"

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
    views::Example_Texts Examples() const override {
        return {"pnd_cs", "Choose one of the listed examples and click OK button", 13};
    }
    std::string Physics_Document() const override { return "Kestrand.pdf"; }

    // --- the rotor picture and Syst (lenvar_syst.cpp)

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
