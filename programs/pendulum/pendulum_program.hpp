// pendulum: the free pendulum, with or without friction. There is no drive:
// time runs in periods of small oscillations and the period count never
// wraps. It runs on the framework's windows with its model, its own dial and
// Syst, and two windows of its own, the phase portrait and the tutorial.
//
// Layout of this class, so that each part has one place:
//   - identity and model;
//   - title (seven buttons), Settings, Options and help (pendulum_dialogs.cpp);
//   - the picture and Syst (pendulum_syst.cpp);
//   - Plots, Energy, the example menus and printing (pendulum_views.cpp);
//   - Phase (pendulum_phase.cpp);
//   - Spectr (pendulum_spectr.cpp);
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

    // --- Plots, Energy, the example menus and printing (pendulum_views.cpp)

    // --- Phase (pendulum_phase.cpp)

    // --- Spectr (pendulum_spectr.cpp)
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
