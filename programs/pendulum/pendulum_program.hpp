// pendulum: the free pendulum, with or without friction. There is no drive:
// time runs in periods of small oscillations and the period count never
// wraps. It runs on the framework's windows with its model, its own dial and
// Syst, and two windows of its own, the phase portrait and the tutorial.
//
// Layout of this class, so that each part has one place:
//   - identity and model;
//   - title (seven buttons), Settings, Options and help (pendulum_dialogs.cpp,
//     the boxes in pendulum_help.cpp);
//   - the picture and Syst (pendulum_syst.cpp);
//   - Plots, Energy, the example menus and printing (pendulum_views.cpp);
//   - Phase (pendulum_phase.cpp);
//   - Spectr (pendulum_harmonics.cpp);
//   - Portrait (pendulum_portrait.cpp);
//   - Tutor (pendulum_tutor.cpp).
#pragma once

#include "pendulum_model.hpp"
#include "program.hpp"

namespace pendulum {

// The names under which the title and the menus reach the program's own
// windows.
inline constexpr const char* PORTRAIT_WINDOW = "Portrait";
inline constexpr const char* TUTOR_WINDOW = "Tutor";

class Pendulum_Program : public views::Program {
public:
    // --- identity and model
    std::string Name() const override { return "pendulum"; }
    std::unique_ptr<model::Model_Module> Make_Model(Shared_State& state) const override {
        return std::make_unique<model::Pendulum_Model>(state);
    }
    // No ring of period samples and nothing to detect.
    views::Detection_Rules Detection() const override { return {false, 0}; }

    // --- title, Settings, Options and help (pendulum_dialogs.cpp)
    // Seven buttons: Tutorial, the four views, Phase Portrait, Quit; the
    // current folder stays as it is.
    views::Title_Texts Title() const override;
    // Modal everywhere: friction with Q (0.1 and up, the slide to 300), the
    // angle folded into -180 .. 180 degrees, the velocity (advice beyond 5).
    views::Settings_Layout Settings() const override;
    // Options without the phase-plane boxes; custom maxima up to 180 degrees
    // and from above 0.2 to 10 natural units.
    views::Options_Rules Options() const override;
    std::unique_ptr<views::Options_Dialog> Make_Options(model::Model_Module& model) const override;
    // The 17 help boxes (pendulum_help.hpp); these are what the framework's
    // windows show.
    std::unique_ptr<views::Help_Texts> Make_Help_Texts() const override;
    // No example sets, no sweep and no FFT.
    std::unique_ptr<views::Examples_Dialog> Make_Examples(model::Model_Module& model) const override;
    std::unique_ptr<views::Sweep_Window> Make_Sweep(model::Model_Module& model,
                                                    const views::Targets& targets) const override;
    std::unique_ptr<views::FFT_Window> Make_FFT(model::Model_Module& model,
                                                const views::Targets& targets) const override;
    // The Portrait and the Tutor windows (from their factories below).
    std::vector<views::Extra_Window> Make_Extra_Windows(model::Model_Module& model,
                                                        const views::Targets& targets) const override;

    // --- the picture and Syst (pendulum_syst.cpp)
    // The title's free pendulum: no rails, from 2.5 rad at rest, 10 steps of
    // T0/1000 a tick every 30 ms.
    std::unique_ptr<views::Title_Pendulum> Make_Title_Pendulum(model::Model_Module& model) const override;
    // The free pendulum's dial in every window, with each window's sizes.
    std::unique_ptr<views::Pendulum_Picture> Make_Pendulum_Picture(Shared_State& state, plat::Surface& hidden,
                                                                   std::function<void()> copy,
                                                                   const views::Dial_Params& params) const override;
    views::Dial_Params Dial(const views::Dial_Params& params) const override;
    // Syst: 48 steps a tick, 100 ticks a T0, Reset Timer and Reset Counters
    // (pendulum_syst.hpp).
    std::unique_ptr<views::Syst_View> Make_Syst(model::Model_Module& model,
                                                const views::Targets& targets) const override;

    // --- Plots, Energy, the example menus and printing (pendulum_views.cpp)
    // Time graphs and energy view that start again from the initial state at
    // every activation; the example menus; the printed figures.
    std::unique_ptr<views::Plots_View> Make_Plots(model::Model_Module& model,
                                                  const views::Targets& targets) const override;
    std::unique_ptr<views::Energy_View> Make_Energy(model::Model_Module& model,
                                                    const views::Targets& targets) const override;
    std::unique_ptr<views::Print_Set> Make_Print_Set(model::Model_Module& model,
                                                     const views::Targets& targets) const override;
    // The live views' rules of Plots and Energy (pendulum::Fill_View_Rules);
    // Syst's and Phase's parts are added where those views are built.
    views::Live_View_Rules Live_Views() const override;
    // Plots' and Energy's panels: Q, the initial angle and velocity as typed
    // (Syst and Phase list their own).
    std::vector<views::Param_Row> Param_Rows(views::Param_Panel panel) const override;

    // --- Phase (pendulum_phase.cpp)
    // The phase trajectory in periods of small oscillations, with its own
    // example menu (Pendulum_Phase).
    std::unique_ptr<views::Phase_View> Make_Phase(model::Model_Module& model,
                                                  const views::Targets& targets) const override;

    // --- Spectr (pendulum_harmonics.cpp)
    // Not the driven programs' harmonics window: its own, of a free swing of
    // a chosen amplitude (Make_Own_Spectr).
    std::unique_ptr<views::Spectr_Window> Make_Spectr(model::Model_Module& model,
                                                      const views::Targets& targets) const override;
    views::Extra_Window Make_Own_Spectr(model::Model_Module& model, const views::Targets& targets) const override;

    // --- Portrait (pendulum_portrait.cpp)
    // The phase portrait with the period-versus-energy table; an Extra_Window
    // named PORTRAIT_WINDOW, or one without a form while it is not built.
    views::Extra_Window Make_Portrait(model::Model_Module& model, const views::Targets& targets) const;

    // --- Tutor (pendulum_tutor.cpp)
    // The tutorial; an Extra_Window named TUTOR_WINDOW, or one without a form
    // while it is not built.
    views::Extra_Window Make_Tutor(model::Model_Module& model, const views::Targets& targets) const;
};

}  // namespace pendulum
