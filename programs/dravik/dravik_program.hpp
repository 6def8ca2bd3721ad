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
    // Six sections, "&Demo Examples" in the menu bar and no sweep item; the
    // title pendulum on a vertically shaken pivot.
    views::Title_Texts Title() const override;
    std::unique_ptr<views::Title_Pendulum> Make_Title_Pendulum(model::Model_Module& model) const override;
    // Modal everywhere: the axis amplitude in percent (up to 60), the axis
    // frequency (up to 50, while there is gravity), Q, gravity, the axis's
    // start, the angle and the velocity.
    views::Settings_Layout Settings() const override;
    // Pending copies committed by OK, the extended angle, a custom angle
    // beyond 180 degrees, and the dial's zero.
    views::Options_Rules Options() const override;
    std::unique_ptr<views::Options_Dialog> Make_Options(model::Model_Module& model) const override;
    views::Example_Texts Examples() const override {
        return {"dravik", "Choose one of the listed examples and click OK button", 13};
    }
    // The record with the packed mode and history codes and the dial's zero.
    std::unique_ptr<views::Examples_Dialog> Make_Examples(model::Model_Module& model) const override;
    std::string Physics_Document() const override { return "Kestrand.pdf"; }
    std::unique_ptr<views::Help_Texts> Make_Help_Texts() const override;

    // --- the picture and Syst (dravik_syst.cpp)

    // --- Plots and Energy (dravik_views.cpp)

    // --- Phase with the bob trajectory and zoom (dravik_phase.cpp)

    // --- Spectr, FFT and printing (dravik_analysis.cpp)

    // --- Sweep (dravik_sweep.cpp)
};

}  // namespace dravik
