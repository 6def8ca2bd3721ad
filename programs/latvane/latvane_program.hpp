// latvane: the pendulum on a horizontally oscillating pivot. It runs on the
// framework's windows with its model, its moving-pivot picture, its texts and
// the versions of the windows that differ.
//
// Latvane_Windows names the model and the windows of latvane's own making;
// Latvane_Program gives its texts and rules. Each part has one
// place:
//   - identity and model;
//   - title texts;
//   - settings, options, examples and help;
//   - live views (Syst, Plots, Energy) and the moving-pivot picture;
//   - Phase and the bob trajectory;
//   - analysis windows (Spectr, FFT, Sweep) and printing.
#pragma once

#include "latvane_analysis.hpp"
#include "latvane_examples.hpp"
#include "latvane_model.hpp"
#include "latvane_phase.hpp"
#include "latvane_sweep.hpp"
#include "latvane_views.hpp"
#include "moving_pivot_picture.hpp"
#include "program_with.hpp"

namespace latvane {

struct Latvane_Windows {
    // --- identity and model
    static constexpr const char* Name = "latvane";
    using Model = model::Latvane_Model;

    // --- the moving-pivot picture (latvane_picture.cpp)
    // Every window that animates the pendulum shows its pivot sliding on
    // rails; the title keeps its own picture.
    using Picture = views::Moving_Pivot_Picture;
    // The moving-pivot geometry of one window.
    static views::Pivot_Params Picture_Params(views::Dial_Window window);

    // --- live views Syst, Plots, Energy (latvane_views.cpp)
    using Syst = Latvane_Syst;
    using Plots = Latvane_Plots;
    using Energy = Latvane_Energy;

    // --- Phase and the bob trajectory (latvane_phase.cpp)
    // The Phase view with the moving pivot and the bob's trajectory window.
    using Phase = Latvane_Phase;

    // --- Spectr, FFT and printing (latvane_analysis.cpp)
    using Spectr = Latvane_Spectr;
    using FFT = Latvane_FFT;
    using Print_Set = Latvane_Print_Set;

    // --- Sweep (latvane_sweep.cpp)
    using Sweep = Latvane_Sweep;
    using Sweep_Rules = Latvane_Sweep_Rules;
};

class Latvane_Program : public views::Program_With<Latvane_Windows> {
public:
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

    // --- the live views' rules and panels (latvane_views.cpp)
    views::Live_View_Rules Live_Views() const override;
    std::vector<views::Param_Row> Param_Rows(views::Param_Panel panel) const override;
};

// The pivot's stroke A in pixels of a window's picture (the framework's):
// the pivot's curves of the graphs stand at 1.5 A.
using views::Pivot_Stroke_Px;

}  // namespace latvane
