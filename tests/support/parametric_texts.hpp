// The text table of the views that the parametrically excited pendulums
// share (the moving pivot's, which the modulated length keeps), each
// program with the units its boxes count.
#pragma once

#include <string>
#include <vector>

#include "energy_view.hpp"
#include "harmonics_window.hpp"
#include "phase_view.hpp"
#include "plots_view.hpp"
#include "program_windows.hpp"
#include "support/window_texts.hpp"
#include "targets.hpp"

namespace program_tests {

// The units beside the periods box and the skip box of Plots and Energy.
struct Parametric_Units {
    const char* Plots_N1;
    const char* Plots_Skip;
    const char* Energy_N1;
    const char* Energy_Skip;
};

// Plots and Energy: the picture's frame, Restart and Options, the units
// shown whole, "&View" without the sweep (which Phase opens) and Plots'
// pop-up menu; Phase: "Parameter &Variation ..." with its amplitude item
// hidden and "&Back" with the decrease first; the harmonics window's menu
// bar with "&Tutorial" and an empty menu, both without an action. Each
// window is shown and hidden again.
inline std::vector<Text_Case> Parametric_View_Texts(views::Program_Windows& w, const Parametric_Units& units) {
    std::vector<Text_Case> cases;
    views::Plots_View& plots = w.Plots();
    plots.Show();
    cases.insert(cases.end(), {
        {"Plots' picture", Frame_Of(plots.Pic_Osc1), "Pendulum"},
        {"Plots' restart", plots.Command_Rest->Caption(), "Restart"},
        {"Plots' options", plots.Command_Options->Caption(), "Options"},
        {"Plots' periods", Shown_Whole(plots.Label_N1_Unit), units.Plots_N1},
        {"Plots' skip", Shown_Whole(plots.Label_Skip_Unit), units.Plots_Skip},
        {"Plots' views", Items_Of(plots.Menu_Bar(), "&View"),
         "Physical &System|Phase &Trajectory|&Energy Transformations"},
        {"Plots' pop-up", Items(plots.Mnu_Context->actions()),
         "Start / Pause|Step|Skip|Restart|Erase|Examples|Input|Options|Exit"},
    });
    plots.Hide();

    views::Energy_View& energy = w.Energy();
    energy.Show();
    cases.insert(cases.end(), {
        {"Energy's picture", Frame_Of(energy.Pic_Osc1), "Pendulum"},
        {"Energy's restart", energy.Command_Rest->Caption(), "Restart"},
        {"Energy's options", energy.Command_Options->Caption(), "Options"},
        {"Energy's periods", Shown_Whole(energy.Label_N1_Unit), units.Energy_N1},
        {"Energy's skip", Shown_Whole(energy.Label_Skip_Unit), units.Energy_Skip},
        {"Energy's views", Items_Of(energy.Menu_Bar(), "&View"),
         "Physical &System|Plots of Time &Dependence|&Phase Trajectory"},
    });
    energy.Hide();

    views::Phase_View& phase = w.Phase();
    phase.Show();
    const QMenu* phase_views = Menu_Of(phase.Menu_Bar(), "&View");
    cases.insert(cases.end(), {
        {"Phase's variation", Items_Of(phase_views, "Parameter &Variation ..."),
         "&Increase step|&Decrease step|Driving frequency"},
        {"Phase's back", Items_Of(phase.Menu_Bar(), "&Back"),
         "Skip one cycle &back|&Set current values as initial|&Decrease step|&Increase step"},
    });
    phase.Hide();

    views::Spectr_Window& spectr = w.Spectr();
    spectr.Show();
    QMenuBar* bar = spectr.Menu_Bar();
    cases.insert(cases.end(), {
        {"Spectr's menu bar", Items(bar->actions()), "&File|&Tutorial|&View|&Options|Explanatio&n|&Help||&Quit"},
        {"Spectr's tutorial", Box_Of(Item_Of(bar, "&Tutorial")), "nothing"},
        {"Spectr's empty menu", Box_Of(Item_Of(bar, "")), "nothing"},
        {"Spectr after both", spectr.isVisible() ? "shown" : "hidden", "shown"},
    });
    spectr.Hide();
    return cases;
}

// Where the items of Energy's menu bar lead: "physics" (the physics help),
// "examples", or "nothing"; "(none)" for an item the bar lacks. The targets
// are counted, not shown.
template <class Program, class Model>
std::string Energy_Item_Leads(const Program& program, Model& m, views::Targets targets, const char* caption) {
    int physics = 0, examples = 0;
    targets.Help_Physics = [&physics] { ++physics; };
    targets.Examples = [&examples] { ++examples; };
    auto energy = program.Make_Energy(m, targets);
    energy->Show();
    QAction* item = Item_Of(energy->Menu_Bar(), caption);
    if (!item) return "(none)";
    const std::string box = Box_Of(item);
    if (physics) return "physics";
    if (examples) return "examples";
    return box;
}

}  // namespace program_tests
