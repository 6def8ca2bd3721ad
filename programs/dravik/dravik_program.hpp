// dravik: the pendulum on a vertically oscillating pivot. It runs on the
// framework's windows with its model, its moving-pivot picture (the pivot
// sliding up and down), its texts and the versions of the windows that differ.
//
// Layout of this class, so that each part has one place:
//   - identity and model;
//   - title, settings, options, examples and help (dravik_dialogs.cpp);
//   - the picture and Syst (dravik_syst.cpp);
//   - Plots and Energy (dravik_views.cpp);
//   - Phase with the bob trajectory and zoom (dravik_phase.cpp);
//   - Spectr, FFT and printing (dravik_analysis.cpp);
//   - Sweep (dravik_sweep.cpp).
#pragma once

#include "dravik_model.hpp"
#include "program.hpp"

namespace dravik {

class Dravik_Program : public views::Program {
public:
    // --- identity and model
    std::string Name() const override { return "dravik"; }
    std::unique_ptr<model::Model_Module> Make_Model(Shared_State& state) const override {
        return std::make_unique<model::Dravik_Model>(state);
    }

    // --- title, settings, options, examples and help (dravik_dialogs.cpp)
    views::Title_Texts Title() const override;
    views::Example_Texts Examples() const override {
        return {"dravik", "Choose one of the listed examples and click OK button", 13};
    }
    std::string Physics_Document() const override { return "Kestrand.pdf"; }

    // --- the picture and Syst (dravik_syst.cpp)

    // --- Plots and Energy (dravik_views.cpp)

    // --- Phase with the bob trajectory and zoom (dravik_phase.cpp)

    // --- Spectr, FFT and printing (dravik_analysis.cpp)

    // --- Sweep (dravik_sweep.cpp)
    std::unique_ptr<views::Sweep_Window> Make_Sweep(model::Model_Module& model,
                                                    const views::Targets& targets) const override;
    std::unique_ptr<analysis::Sweep_Rules> Make_Sweep_Rules() const override;
};

}  // namespace dravik
