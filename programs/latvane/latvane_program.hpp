// latvane: the pendulum on a horizontally oscillating pivot. It runs on the
// framework's windows with its model, its moving-pivot picture, its texts and
// the versions of the windows that differ.
//
// Layout of this class, so that each part has one place:
//   - identity and model;
//   - title texts;
//   - settings, options, examples and help;
//   - live views (Syst, Plots, Energy) and the moving-pivot picture;
//   - Phase and the bob trajectory;
//   - analysis windows (Spectr, FFT, Sweep) and printing.
#pragma once

#include "latvane_model.hpp"
#include "program.hpp"

namespace latvane {

class Latvane_Program : public views::Program {
public:
    // --- identity and model
    std::string Name() const override { return "latvane"; }
    std::unique_ptr<model::Model_Module> Make_Model(Shared_State& state) const override {
        return std::make_unique<model::Latvane_Model>(state);
    }

    // --- title texts
    views::Title_Texts Title() const override;

    // --- settings, options, examples and help (latvane_dialogs.cpp)
    views::Example_Texts Examples() const override {
        return {"latvane", "Choose one of the listed examples and click OK button", 13};
    }

    // --- the moving-pivot picture (latvane_picture.cpp)

    // --- live views Syst, Plots, Energy (latvane_views.cpp)

    // --- Phase and the bob trajectory (latvane_phase.cpp)
    // The Phase view with the moving pivot and the bob's trajectory window.
    std::unique_ptr<views::Phase_View> Make_Phase(model::Model_Module& model,
                                                  const views::Targets& targets) const override;

    // --- Spectr, FFT and printing (latvane_analysis.cpp)

    // --- Sweep (latvane_sweep.cpp)
};

}  // namespace latvane
