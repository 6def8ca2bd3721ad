// quadrel: the pendulum under a square-wave torque. It runs on the framework's
// windows and brings its model, its texts and small versions of the windows
// whose square-wave drive is drawn or counted differently.
//
// Layout of this class, so that each part has one place:
//   - identity and model;
//   - title texts and menus;
//   - live views (Syst, Plots, Phase, Energy) and the pendulum picture;
//   - dialogs (Options, Examples), help and period detection, as data;
//   - analysis windows (Spectr, Sweep), whose versions live in
//     quadrel_analysis; the FFT and printing take the model's config.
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

    // --- dialogs, help and period detection
    // The custom maxima are accepted silently only strictly inside their
    // ranges, and with automatic scales the velocity slide shows automatic
    // maxima above 4 at its end.
    views::Options_Rules Options() const override { return {true, true}; }
    // quadrel's three sets, in torvik's file format (either program reads the
    // other's sets).
    views::Example_Texts Examples() const override {
        return {"quadrel", "Choose one of the listed examples and click OK button:", 0};
    }
    // The physics help opens the article on the square-wave pendulum.
    std::string Physics_Document() const override { return "AJP.htm"; }
    // A period of six found in the back history opens no harmonics.
    views::Detection_Rules Detection() const override { return {true, 6}; }

    // --- analysis windows (quadrel_analysis)
    std::unique_ptr<views::Spectr_Window> Make_Spectr(model::Model_Module& model,
                                                      const views::Targets& targets) const override;
    std::unique_ptr<views::Sweep_Window> Make_Sweep(model::Model_Module& model,
                                                    const views::Targets& targets) const override;
    std::unique_ptr<analysis::Sweep_Rules> Make_Sweep_Rules() const override;
};

}  // namespace quadrel
