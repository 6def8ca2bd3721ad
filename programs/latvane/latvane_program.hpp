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

#include "latvane_examples.hpp"
#include "latvane_model.hpp"
#include "moving_pivot_picture.hpp"
#include "program.hpp"

namespace latvane {

class Latvane_Program : public views::Program {
public:
    // --- identity and model
    std::string Name() const override { return "latvane"; }
    std::unique_ptr<model::Model_Module> Make_Model(Shared_State& state) const override {
        return std::make_unique<model::Latvane_Model>(state);
    }

    // --- title texts and the title pendulum (latvane_dialogs.cpp)
    views::Title_Texts Title() const override;
    // torvik's decorative pendulum, paced at 40 ms, with a larger pivot and bob.
    std::unique_ptr<views::Title_Pendulum> Make_Title_Pendulum(model::Model_Module& model) const override;
    // No physics document: neither a tutorial menu nor a physics help item,
    // in the title and in the views.
    views::Program_Menus Menus() const override {
        views::Program_Menus m{false, false};
        m.View_Physics = false;
        return m;
    }

    // --- settings, options, examples and help (latvane_dialogs.cpp)
    // The axis amplitude in percent of the length, the axis frequency, Q and
    // the initial conditions; the helps speak of horizontal oscillations.
    views::Settings_Layout Settings() const override;
    // The velocity limits are refused, automatic velocities above 4 put the
    // slide at its end, and the extended angle range has its box.
    views::Options_Rules Options() const override;
    views::Example_Texts Examples() const override {
        return {"latvane", "Choose one of the listed examples and click OK button", 13};
    }
    // Examples that carry their own Poincare flag and time scale.
    std::unique_ptr<views::Examples_Dialog> Make_Examples(model::Model_Module& model) const override;
    std::unique_ptr<views::Help_Texts> Make_Help_Texts() const override;

    // --- the moving-pivot picture (latvane_picture.cpp)
    // Every window that animates the pendulum shows its pivot sliding on
    // rails; the title keeps its own picture.
    std::unique_ptr<views::Pendulum_Picture> Make_Pendulum_Picture(Shared_State& state, plat::Surface& hidden,
                                                                   std::function<void()> copy,
                                                                   const views::Dial_Params& params) const override;
    // The moving-pivot geometry of one window.
    static views::Pivot_Params Pivot(views::Dial_Window window);

    // --- live views Syst, Plots, Energy (latvane_views.cpp)
    views::Live_View_Rules Live_Views() const override;
    std::vector<views::Param_Row> Param_Rows(views::Param_Panel panel) const override;
    std::unique_ptr<views::Syst_View> Make_Syst(model::Model_Module& model,
                                                const views::Targets& targets) const override;
    std::unique_ptr<views::Plots_View> Make_Plots(model::Model_Module& model,
                                                  const views::Targets& targets) const override;
    std::unique_ptr<views::Energy_View> Make_Energy(model::Model_Module& model,
                                                    const views::Targets& targets) const override;

    // --- Phase and the bob trajectory (latvane_phase.cpp)
    // The Phase view with the moving pivot and the bob's trajectory window.
    std::unique_ptr<views::Phase_View> Make_Phase(model::Model_Module& model,
                                                  const views::Targets& targets) const override;

    // --- Spectr, FFT and printing (latvane_analysis.cpp)
    std::unique_ptr<views::Spectr_Window> Make_Spectr(model::Model_Module& model,
                                                      const views::Targets& targets) const override;
    std::unique_ptr<views::FFT_Window> Make_FFT(model::Model_Module& model,
                                                const views::Targets& targets) const override;
    std::unique_ptr<views::Print_Set> Make_Print_Set(model::Model_Module& model,
                                                     const views::Targets& targets) const override;

    // --- Sweep (latvane_sweep.cpp)
    std::unique_ptr<views::Sweep_Window> Make_Sweep(model::Model_Module& model,
                                                    const views::Targets& targets) const override;
    std::unique_ptr<analysis::Sweep_Rules> Make_Sweep_Rules() const override;
};

// The pivot's stroke A in pixels of a window's picture (the framework's):
// the pivot's curves of the graphs stand at 1.5 A.
using views::Pivot_Stroke_Px;

}  // namespace latvane
