// quadrel: the pendulum under a square-wave torque. It runs on the framework's
// windows and brings its model, its texts and small versions of the windows
// whose square-wave drive is drawn or counted differently.
//
// Layout of this class, so that each part has one place:
//   - identity and model;
//   - title texts and menus;
//   - live views (Syst, Plots, Phase, Energy) and the pendulum picture;
//   - dialogs (Settings, Options, Examples) and help;
//   - analysis windows and printing (Spectr, FFT, Sweep, PrintSet), whose
//     versions live in quadrel_analysis.
#pragma once

#include "program.hpp"
#include "quadrel_model.hpp"

namespace quadrel {

class Quadrel_Program : public views::Program {
public:
    // --- identity and model
    std::string Name() const override { return "quadrel"; }
    std::unique_ptr<model::Model_Module> Make_Model(Shared_State& state) const override {
        return std::make_unique<model::Quadrel_Model>(state);
    }

    // --- title texts and menus
    views::Title_Texts Title() const override;

    views::Program_Menus Menus() const override { return {false, false}; }

    // --- live views and the pendulum picture (quadrel_views)
    std::unique_ptr<views::Syst_View> Make_Syst(model::Model_Module& model,
                                                const views::Targets& targets) const override;
    std::unique_ptr<views::Plots_View> Make_Plots(model::Model_Module& model,
                                                  const views::Targets& targets) const override;
    std::unique_ptr<views::Phase_View> Make_Phase(model::Model_Module& model,
                                                  const views::Targets& targets) const override;
    std::unique_ptr<views::Energy_View> Make_Energy(model::Model_Module& model,
                                                    const views::Targets& targets) const override;
    std::unique_ptr<views::Pendulum_Picture> Make_Pendulum_Picture(Shared_State& state, plat::Surface& hidden,
                                                                   std::function<void()> copy,
                                                                   const views::Dial_Params& params) const override;

    // --- dialogs and help (quadrel_dialogs)
    std::unique_ptr<views::Options_Dialog> Make_Options(model::Model_Module& model) const override;
    std::unique_ptr<views::Examples_Dialog> Make_Examples(model::Model_Module& model) const override;
    std::unique_ptr<views::Help_Texts> Make_Help_Texts() const override;

    // --- analysis windows and printing (quadrel_analysis)
    std::unique_ptr<views::Spectr_Window> Make_Spectr(model::Model_Module& model,
                                                      const views::Targets& targets) const override;
    std::unique_ptr<views::FFT_Window> Make_FFT(model::Model_Module& model,
                                                const views::Targets& targets) const override;
    std::unique_ptr<views::Sweep_Window> Make_Sweep(model::Model_Module& model,
                                                    const views::Targets& targets) const override;
    std::unique_ptr<analysis::Sweep_Rules> Make_Sweep_Rules() const override;
    std::unique_ptr<views::Print_Set> Make_Print_Set(model::Model_Module& model,
                                                     const views::Targets& targets) const override;
};

}  // namespace quadrel
