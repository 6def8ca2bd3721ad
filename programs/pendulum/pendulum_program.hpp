// pendulum: the free pendulum, with or without friction. There is no drive:
// time runs in periods of small oscillations and the period count never
// wraps. It runs on the framework's windows with its model, its own dial and
// Syst, and two windows of its own, the phase portrait and the tutorial.
//
// Pendulum_Windows names the model and the windows of pendulum's own making;
// Pendulum_Program gives its texts, rules, pictures and its own windows. Each
// part has one place:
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
#include "pendulum_phase.hpp"
#include "pendulum_views.hpp"
#include "program_with.hpp"

namespace pendulum {

// The names under which the title and the menus reach the program's own
// windows.
inline constexpr const char* PORTRAIT_WINDOW = "Portrait";
inline constexpr const char* TUTOR_WINDOW = "Tutor";

struct Pendulum_Windows {
    // --- identity and model
    static constexpr const char* Name = "pendulum";
    using Model = model::Pendulum_Model;

    // --- no sweep, no FFT, and not the driven programs' harmonics window
    // (the program's own: Make_Own_Spectr)
    using Sweep = views::No_Window;
    using FFT = views::No_Window;
    using Spectr = views::No_Window;

    // --- Plots, Energy, the example menus and printing (pendulum_views.cpp)
    // Time graphs and energy view that start again from the initial state at
    // every activation; the example menus; the printed figures.
    using Plots = Pendulum_Plots;
    using Energy = Pendulum_Energy;
    using Print_Set = Pendulum_Print_Set;
    // The live views' rules of Plots and Energy (pendulum::Fill_View_Rules);
    // Syst's and Phase's parts are added where those views are built.
    static constexpr auto View_Rules = &Fill_View_Rules;

    // --- Phase (pendulum_phase.cpp)
    // The phase trajectory in periods of small oscillations, with its own
    // example menu (Pendulum_Phase).
    using Phase = Pendulum_Phase;
};

class Pendulum_Program : public views::Program_With<Pendulum_Windows> {
public:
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
    // (the angle slide from 1 degree) and from above 0.2 to 10 natural units.
    views::Options_Rules Options() const override;
    std::unique_ptr<views::Options_Dialog> Make_Options(model::Model_Module& model) const override;
    // The 17 help boxes (pendulum_help.hpp); these are what the framework's
    // windows show.
    std::unique_ptr<views::Help_Texts> Make_Help_Texts() const override;
    // No example sets.
    std::unique_ptr<views::Examples_Dialog> Make_Examples(model::Model_Module& model) const override;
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

    // --- the panels of Plots and Energy (pendulum_views.cpp)
    // Q, the initial angle and velocity as typed (Syst and Phase list their
    // own).
    std::vector<views::Param_Row> Param_Rows(views::Param_Panel panel) const override;

    // --- Spectr (pendulum_harmonics.cpp)
    // Its own harmonics window, of a free swing of a chosen amplitude.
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
