// spirel: the rotor on a torsion spring with a debalance in the field of
// gravity. It runs on the framework's windows with its model (spring and
// gravity, never wrapped), its rotor, needle and spring picture, its texts
// and the versions of the windows that differ.
//
// Layout of this class, so that each part has one place:
//   - identity and model;
//   - title, settings with the advice, options, examples and help
//     (spirel_dialogs.cpp);
//   - the picture and Syst (spirel_syst.cpp);
//   - Plots and Energy (spirel_views.cpp);
//   - Phase (spirel_phase.cpp);
//   - Spectr, FFT and printing (spirel_analysis.cpp);
//   - Sweep (spirel_sweep.cpp).
#pragma once

#include "program.hpp"
#include "spirel_model.hpp"

namespace spirel {

class Spirel_Program : public views::Program {
public:
    // --- identity and model
    std::string Name() const override { return "spirel"; }
    std::unique_ptr<model::Model_Module> Make_Model(Shared_State& state) const override {
        return std::make_unique<model::Spirel_Model>(state);
    }

    // --- title, settings with the advice, options, examples and help (spirel_dialogs.cpp)
    views::Title_Texts Title() const override;
    // Amplitude (up to 180 degrees), frequency (0.1 .. 10), the debalance
    // frequency K (-2 .. 2), Q, angle and velocity; "Info" gives the advice
    // of the values being typed (spirel_dialogs.hpp).
    views::Settings_Layout Settings() const override;
    std::unique_ptr<views::Settings_Dialog> Make_Settings(model::Model_Module& model) const override;
    // The extended angle and the needle image.
    views::Options_Rules Options() const override;
    std::unique_ptr<views::Options_Dialog> Make_Options(model::Model_Module& model) const override;
    // The sets "spirel1.dat" .. "spirel3.dat", tag "$&$", with the debalance.
    views::Example_Texts Examples() const override { return {"spirel"}; }
    std::unique_ptr<views::Examples_Dialog> Make_Examples(model::Model_Module& model) const override;
    std::unique_ptr<views::Help_Texts> Make_Help_Texts() const override;

    // --- the picture and Syst (spirel_syst.cpp)

    // --- Plots and Energy (spirel_views.cpp)

    // --- Phase (spirel_phase.cpp)

    // --- Spectr, FFT and printing (spirel_analysis.cpp)
    // The harmonics of the steady period, never wrapped, a one-sided motion
    // about its mean; five printed figures and the data file with the
    // debalance (spirel_analysis.hpp).
    std::unique_ptr<views::Spectr_Window> Make_Spectr(model::Model_Module& model,
                                                      const views::Targets& targets) const override;
    std::unique_ptr<views::Print_Set> Make_Print_Set(model::Model_Module& model,
                                                     const views::Targets& targets) const override;

    // --- Sweep (spirel_sweep.cpp)
    // The window about the single well's frequency, with the theory of the
    // softening or hardening spring and its backbone (spirel_sweep.hpp).
    std::unique_ptr<views::Sweep_Window> Make_Sweep(model::Model_Module& model,
                                                    const views::Targets& targets) const override;
    std::unique_ptr<analysis::Sweep_Rules> Make_Sweep_Rules() const override;
};

}  // namespace spirel
