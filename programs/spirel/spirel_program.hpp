// spirel: the rotor on a torsion spring with a debalance in the field of
// gravity. It runs on the framework's windows with its model (spring and
// gravity, never wrapped), its rotor, needle and spring picture, its texts
// and the versions of the windows that differ.
//
// Spirel_Windows names the model and the windows of spirel's own making;
// Spirel_Program gives its texts and rules. Each part has one
// place:
//   - identity and model;
//   - title, settings with the advice, options, examples and help
//     (spirel_dialogs.cpp);
//   - the picture and Syst (spirel_syst.cpp);
//   - Plots and Energy (spirel_views.cpp);
//   - Phase (spirel_phase.cpp);
//   - Spectr, FFT and printing (spirel_analysis.cpp);
//   - Sweep (spirel_sweep.cpp).
#pragma once

#include "program_with.hpp"
#include "spirel_analysis.hpp"
#include "spirel_dialogs.hpp"
#include "spirel_model.hpp"
#include "spirel_phase.hpp"
#include "spirel_sweep.hpp"
#include "spirel_syst.hpp"
#include "spirel_views.hpp"

namespace spirel {

struct Spirel_Windows {
    // --- identity and model
    static constexpr const char* Name = "spirel";
    using Model = model::Spirel_Model;

    // --- the picture (spirel_syst.cpp)
    // Every window shows the rotor or needle on its spring (spirel_syst.hpp),
    // each with its own radii.
    using Picture = Spirel_Picture;

    // --- settings with the advice and options (spirel_dialogs.hpp)
    // "Info" gives the advice of the values being typed; Options shows the
    // extended angle and the needle image.
    using Settings = Spirel_Settings;
    using Options = Spirel_Options;

    // --- Syst with the debalance row, never wrapping (spirel_syst.hpp)
    using Syst = Spirel_Syst;

    // --- Plots and Energy (spirel_views.cpp)
    // The spring end's angle over the graphs, never wrapped; Energy with the
    // spring's energies, the three wells and the double well's separatrix
    // (spirel_views.hpp). The FFT of an angle that runs on stands here too.
    static constexpr auto View_Rules = &Fill_View_Rules;
    static constexpr auto Param_Rows = &Adjust_View_Param_Rows;
    using Plots = Spirel_Plots;
    using Energy = Spirel_Energy;
    using FFT = Spirel_FFT;

    // --- Phase (spirel_phase.cpp)
    // The phase diagram on the unbounded angle, with the debalance spin
    // (spirel_phase.hpp).
    using Phase = Spirel_Phase;

    // --- Spectr and printing (spirel_analysis.cpp)
    // The harmonics of the steady period, never wrapped, a one-sided motion
    // about its mean; five printed figures and the data file with the
    // debalance (spirel_analysis.hpp).
    using Spectr = Spirel_Spectr;
    using Print_Set = Spirel_Print_Set;

    // --- Sweep (spirel_sweep.cpp)
    // The window about the single well's frequency, with the theory of the
    // softening or hardening spring and its backbone (spirel_sweep.hpp).
    using Sweep = Spirel_Sweep;
    using Sweep_Rules = Spirel_Sweep_Rules;
};

class Spirel_Program : public views::Program_With<Spirel_Windows> {
public:
    // --- title, settings with the advice, options, examples and help (spirel_dialogs.cpp)
    views::Title_Texts Title() const override;
    // The title has neither "&Tutorial" nor "&Help on Physics" (Phase keeps
    // both); the views' and the harmonics window's "&Help on Physics" is F1.
    views::Program_Menus Menus() const override {
        views::Program_Menus m;
        m.Tutorial = false;
        m.Physics_Help = false;
        m.Physics_Help_Is_F1 = true;
        return m;
    }
    // Amplitude (up to 180 degrees), frequency (0.1 .. 10), the debalance
    // frequency K (-2 .. 2), Q, angle and velocity; "Info" gives the advice
    // of the values being typed (spirel_dialogs.hpp); "&Quit" has no action.
    views::Settings_Layout Settings() const override;
    // The extended angle and the needle image; "&Quit" has no action.
    views::Options_Rules Options() const override;
    // The sets "spirel1.dat" .. "spirel3.dat", tag "$&$", with the debalance.
    views::Example_Texts Examples() const override { return {"spirel"}; }
    std::unique_ptr<views::Examples_Dialog> Make_Examples(model::Model_Module& model) const override;
    std::unique_ptr<views::Help_Texts> Make_Help_Texts() const override;

    // --- the title's demonstration rotor (spirel_syst.cpp)
    std::unique_ptr<views::Title_Pendulum> Make_Title_Pendulum(model::Model_Module& model) const override;
};

}  // namespace spirel
