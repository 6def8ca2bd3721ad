// lenvar: the pendulum whose length is modulated. It runs on the framework's
// windows with its model (angle and angular momentum), its rotor picture, its
// texts and the versions of the windows that differ.
//
// Lenvar_Windows names the model and the windows of lenvar's own making;
// Lenvar_Program gives its texts and rules. Each part has one
// place:
//   - identity and model;
//   - title, settings with the resonance-zone advice, options, examples and
//     help (lenvar_dialogs.cpp);
//   - the rotor picture and Syst (lenvar_syst.cpp);
//   - Plots and Energy (lenvar_views.cpp);
//   - Phase (lenvar_phase.cpp).
//   - Spectr, FFT and printing (lenvar_analysis.cpp);
//   - Sweep (lenvar_sweep.cpp).
#pragma once

#include "lenvar_analysis.hpp"
#include "lenvar_dialogs.hpp"
#include "lenvar_model.hpp"
#include "lenvar_phase.hpp"
#include "lenvar_sweep.hpp"
#include "lenvar_syst.hpp"
#include "lenvar_views.hpp"
#include "program_with.hpp"
#include "rotor_picture.hpp"

namespace lenvar {

struct Lenvar_Windows {
    // --- identity and model
    static constexpr const char* Name = "lenvar";
    using Model = model::Lenvar_Model;

    // --- the rotor picture (lenvar_syst.cpp)
    // Every window shows the rotor, each with its own bob and hub sizes.
    using Picture = views::Rotor_Picture;
    static views::Rotor_Params Picture_Params(views::Dial_Window window);

    // --- settings and options (lenvar_dialogs.hpp)
    // Settings' information panel shows the resonance zones for the values
    // being typed; Options adds the direction of the modulation.
    using Settings = Lenvar_Settings;
    using Options = Lenvar_Options;

    // --- Syst on the framework's timer (lenvar_syst.hpp)
    using Syst = Lenvar_Syst;

    // --- Plots and Energy (lenvar_views.cpp)
    // The length's modulation and its rate over the graphs, the energies of
    // the rotor with a sliding bob and the wells of the longest and the
    // shortest rod.
    static constexpr auto View_Rules = &Fill_View_Rules;
    static constexpr auto Param_Rows = &Adjust_View_Param_Rows;
    using Plots = Lenvar_Plots;
    using Energy = Lenvar_Energy;

    // --- Phase (lenvar_phase.cpp)
    // The Phase view with the length's modulation over the time graphs, the
    // bob's trajectory window and the magnified band of the phase plane.
    using Phase = Lenvar_Phase;

    // --- Spectr, FFT and printing (lenvar_analysis.cpp)
    // Spectr animated from its timer with the length curves and its own
    // demonstration case; FFT of 32 periods at 60 steps a sample.
    using Spectr = Lenvar_Spectr;
    using FFT = Lenvar_FFT;
    // Six figures, the sixth the bob's path about the fixed axis.
    using Print_Set = Lenvar_Print_Set;

    // --- Sweep (lenvar_sweep.cpp)
    // The scan across the principal parametric resonance; the window shows
    // the frequency it reaches, the settings its period ratio.
    using Sweep = Lenvar_Sweep;
    using Sweep_Rules = Lenvar_Sweep_Rules;
};

class Lenvar_Program : public views::Program_With<Lenvar_Windows> {
public:
    // --- title, settings, options, examples and help (lenvar_dialogs.cpp)
    views::Title_Texts Title() const override;
    // Modal everywhere: the depth (up to 80 percent) and the period (0.1 ..
    // 10 natural periods) of the modulation, friction and Q, the angle and
    // the velocity; no gravity or axis boxes. Its information panel shows
    // the resonance zones for the values being typed (lenvar_dialogs.hpp).
    views::Settings_Layout Settings() const override;
    // Pending copies committed by OK, the extended angle, and the direction
    // of the modulation (a new direction restarts the run).
    views::Options_Rules Options() const override;
    // The sets "pnd_cs1.dat" .. "pnd_cs3.dat", tag "$9$", with the packed
    // mode and history codes and the direction of the modulation.
    views::Example_Texts Examples() const override {
        return {"pnd_cs", "Choose one of the listed examples and click OK button", 13};
    }
    std::unique_ptr<views::Examples_Dialog> Make_Examples(model::Model_Module& model) const override;
    std::string Physics_Document() const override { return "Kestrand.pdf"; }
    // The parametric programs' shared texts with lenvar's options,
    // properties and harmonics.
    std::unique_ptr<views::Help_Texts> Make_Help_Texts() const override;

    // --- the title's demonstration rotor (lenvar_syst.cpp)
    std::unique_ptr<views::Title_Pendulum> Make_Title_Pendulum(model::Model_Module& model) const override;
};

}  // namespace lenvar
