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
    // The title has neither "&Tutorial" nor "&Help on Physics" (Phase keeps
    // both).
    views::Program_Menus Menus() const override {
        views::Program_Menus m;
        m.Tutorial = false;
        m.Physics_Help = false;
        return m;
    }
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
    // Every window shows the rotor or needle on its spring (spirel_syst.hpp),
    // each with its own radii; the title its demonstration rotor.
    std::unique_ptr<views::Pendulum_Picture> Make_Pendulum_Picture(Shared_State& state, plat::Surface& hidden,
                                                                   std::function<void()> copy,
                                                                   const views::Dial_Params& params) const override;
    std::unique_ptr<views::Title_Pendulum> Make_Title_Pendulum(model::Model_Module& model) const override;
    // Syst with the debalance row, never wrapping (spirel_syst.hpp).
    std::unique_ptr<views::Syst_View> Make_Syst(model::Model_Module& model,
                                                const views::Targets& targets) const override;

    // --- Plots and Energy (spirel_views.cpp)
    // The spring end's angle over the graphs, never wrapped; Energy with the
    // spring's energies, the three wells and the double well's separatrix
    // (spirel_views.hpp). The FFT of an angle that runs on stands here too.
    views::Live_View_Rules Live_Views() const override;
    std::vector<views::Param_Row> Param_Rows(views::Param_Panel panel) const override;
    std::unique_ptr<views::Plots_View> Make_Plots(model::Model_Module& model,
                                                  const views::Targets& targets) const override;
    std::unique_ptr<views::Energy_View> Make_Energy(model::Model_Module& model,
                                                    const views::Targets& targets) const override;
    std::unique_ptr<views::FFT_Window> Make_FFT(model::Model_Module& model,
                                                const views::Targets& targets) const override;

    // --- Phase (spirel_phase.cpp)
    // The phase diagram on the unbounded angle, with the debalance spin
    // (spirel_phase.hpp).
    std::unique_ptr<views::Phase_View> Make_Phase(model::Model_Module& model,
                                                  const views::Targets& targets) const override;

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
