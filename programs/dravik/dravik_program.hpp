// dravik: the pendulum on a vertically oscillating pivot. It runs on the
// framework's windows with its model, its moving-pivot picture (the pivot
// sliding up and down), its texts and the versions of the windows that differ.
//
// Dravik_Windows names the model and the windows of dravik's own making;
// Dravik_Program gives its texts and rules. Each part has one
// place:
//   - identity and model;
//   - title, settings, options, examples and help (dravik_dialogs.cpp);
//   - the picture and Syst (dravik_syst.cpp);
//   - Plots and Energy (dravik_views.cpp);
//   - Phase with the bob trajectory and zoom (dravik_phase.cpp);
//   - Spectr, FFT and printing (dravik_analysis.cpp);
//   - Sweep (dravik_sweep.cpp).
#pragma once

#include "dravik_analysis.hpp"
#include "dravik_dialogs.hpp"
#include "dravik_model.hpp"
#include "dravik_phase.hpp"
#include "dravik_sweep.hpp"
#include "dravik_syst.hpp"
#include "dravik_views.hpp"
#include "moving_pivot_picture.hpp"
#include "program_with.hpp"

namespace dravik {

struct Dravik_Windows {
    // --- identity and model
    static constexpr const char* Name = "dravik";
    using Model = model::Dravik_Model;

    // --- the picture (dravik_syst.cpp)
    // Every window that animates the pendulum shows its pivot sliding up and
    // down on rails beside the dial, each with its own sizes.
    using Picture = views::Moving_Pivot_Picture;
    // The moving-pivot geometry of one window.
    static views::Pivot_Params Picture_Params(views::Dial_Window window);

    // --- options (dravik_dialogs.hpp): the dial's zero beside the
    // framework's boxes
    using Options = Dravik_Options;

    // --- Syst with its loop of frames run from the event loop (dravik_syst.hpp)
    using Syst = Dravik_Syst;

    // --- Plots and Energy (dravik_views.cpp)
    // The pivot's height and velocity over the graphs, the slow angle, the
    // inverted dial and the laboratory-frame energies.
    static constexpr auto View_Rules = &Fill_View_Rules;
    static constexpr auto Param_Rows = &Adjust_View_Param_Rows;
    using Plots = Dravik_Plots;
    using Energy = Dravik_Energy;

    // --- Phase with the bob trajectory and zoom (dravik_phase.cpp)
    // The Phase view with the vertically moving pivot, the bob's trajectory
    // window and the magnified band of the phase plane.
    using Phase = Dravik_Phase;

    // --- Spectr, FFT and printing (dravik_analysis.cpp)
    // Spectr analyses the steady period from the graphs' zero at every
    // activation; FFT is the moving-pivot window; printing adds the bob's
    // path in space as a sixth figure.
    using Spectr = Dravik_Spectr;
    using FFT = Dravik_FFT;
    using Print_Set = Dravik_Print_Set;

    // --- Sweep (dravik_sweep.cpp)
    using Sweep = Dravik_Sweep;
    using Sweep_Rules = Dravik_Sweep_Rules;
};

class Dravik_Program : public views::Program_With<Dravik_Windows> {
public:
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
    views::Example_Texts Examples() const override {
        return {"dravik", "Choose one of the listed examples and click OK button", 13};
    }
    // The record with the packed mode and history codes and the dial's zero.
    std::unique_ptr<views::Examples_Dialog> Make_Examples(model::Model_Module& model) const override;
    std::string Physics_Document() const override { return "Kestrand.pdf"; }
    std::unique_ptr<views::Help_Texts> Make_Help_Texts() const override;
};

}  // namespace dravik
