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
#include "moving_pivot_picture.hpp"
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
    // Every window that animates the pendulum shows its pivot sliding up and
    // down on rails beside the dial, each with its own sizes.
    std::unique_ptr<views::Pendulum_Picture> Make_Pendulum_Picture(Shared_State& state, plat::Surface& hidden,
                                                                   std::function<void()> copy,
                                                                   const views::Dial_Params& params) const override;
    // The moving-pivot geometry of one window.
    static views::Pivot_Params Pivot(views::Dial_Window window);
    // Syst with its loop of frames run from the event loop (dravik_syst.hpp).
    std::unique_ptr<views::Syst_View> Make_Syst(model::Model_Module& model,
                                                const views::Targets& targets) const override;

    // --- Plots and Energy (dravik_views.cpp)
    // The pivot's height and velocity over the graphs, the slow angle, the
    // inverted dial and the laboratory-frame energies.
    views::Live_View_Rules Live_Views() const override;
    std::vector<views::Param_Row> Param_Rows(views::Param_Panel panel) const override;
    std::unique_ptr<views::Plots_View> Make_Plots(model::Model_Module& model,
                                                  const views::Targets& targets) const override;
    std::unique_ptr<views::Energy_View> Make_Energy(model::Model_Module& model,
                                                    const views::Targets& targets) const override;

    // --- Phase with the bob trajectory and zoom (dravik_phase.cpp)
    // The Phase view with the vertically moving pivot, the bob's trajectory
    // window and the magnified band of the phase plane.
    std::unique_ptr<views::Phase_View> Make_Phase(model::Model_Module& model,
                                                  const views::Targets& targets) const override;

    // --- Spectr, FFT and printing (dravik_analysis.cpp)
    // Spectr analyses the steady period from the graphs' zero at every
    // activation; FFT is the moving-pivot window; printing adds the bob's
    // path in space as a sixth figure.
    std::unique_ptr<views::Spectr_Window> Make_Spectr(model::Model_Module& model,
                                                      const views::Targets& targets) const override;
    std::unique_ptr<views::FFT_Window> Make_FFT(model::Model_Module& model,
                                                const views::Targets& targets) const override;
    std::unique_ptr<views::Print_Set> Make_Print_Set(model::Model_Module& model,
                                                     const views::Targets& targets) const override;

    // --- Sweep (dravik_sweep.cpp)
    std::unique_ptr<views::Sweep_Window> Make_Sweep(model::Model_Module& model,
                                                    const views::Targets& targets) const override;
    std::unique_ptr<analysis::Sweep_Rules> Make_Sweep_Rules() const override;
};

}  // namespace dravik
