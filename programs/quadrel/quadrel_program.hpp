// quadrel: the pendulum under a square-wave torque. It runs on the framework's
// windows and brings its model, its texts, its numbers and small versions of
// the analysis windows that differ.
//
// Layout of this class, so that each part has one place:
//   - identity and model;
//   - title texts and menus;
//   - live views (Syst, Plots, Phase, Energy) and the pendulum picture, as data;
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

    // --- live views and the pendulum picture: the framework's, which count
    // and draw the square wave as the held drive; quadrel's numbers as data
    views::Live_View_Rules Live_Views() const override;
    // Every window's torque mark stands at +A or -A and jumps with the sign,
    // drawn solid, with the dial's amplitude marks just outside it; Energy's
    // pendulum has a smaller pivot and a rod that starts closer to it.
    views::Dial_Params Dial(const views::Dial_Params& params) const override;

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
    // The print window names the square-wave torque in its header and data
    // file.
    std::unique_ptr<views::Print_Set> Make_Print_Set(model::Model_Module& model,
                                                     const views::Targets& targets) const override;
};

}  // namespace quadrel
