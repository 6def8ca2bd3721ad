// What each program's live views do when a menu of their bar is opened
// while they run, and where Step stays at hand while they run: the rules
// of every program, as data for the live views' cases.
#pragma once

#include <string>

namespace program_tests {

// What opening a menu does to a running view: nothing (it runs on), a
// stop (Go keeps its caption "Pause"), or a pause as Go pauses it (Go
// reads "Go", Step at hand).
enum class Opening { Runs_On, Stops, Pauses };

struct Menu_Opening {
    const char* Program;
    const char* View;
    const char* Menu;
    Opening Does;
};

// Every menu that halts a running view as it opens; any other lets it run
// on. The driven programs' Energy stops at "&View"; pendulum's views pause
// at "&View", and its graph views at "&Examples" too.
inline const Menu_Opening MENU_OPENINGS[] = {
    {"torvik", "Energy", "&View", Opening::Stops},
    {"quadrel", "Energy", "&View", Opening::Stops},
    {"latvane", "Energy", "&View", Opening::Stops},
    {"dravik", "Energy", "&View", Opening::Stops},
    {"lenvar", "Energy", "&View", Opening::Stops},
    {"spirel", "Energy", "&View", Opening::Stops},
    {"pendulum", "Syst", "&View", Opening::Pauses},
    {"pendulum", "Plots", "&View", Opening::Pauses},
    {"pendulum", "Plots", "&Examples", Opening::Pauses},
    {"pendulum", "Energy", "&View", Opening::Pauses},
    {"pendulum", "Energy", "&Examples", Opening::Pauses},
    {"pendulum", "Phase", "&View", Opening::Pauses},
    {"pendulum", "Phase", "&Examples", Opening::Pauses},
};

inline Opening Opening_Of(const std::string& program, const std::string& view, const std::string& menu) {
    for (const Menu_Opening& o : MENU_OPENINGS)
        if (program == o.Program && view == o.View && menu == o.Menu) return o.Does;
    return Opening::Runs_On;
}

// Where Step stays at hand while a view runs: the button, and the pop-up
// menu's item. Anywhere else both wait for a pause.
struct Step_While_Running {
    const char* Program;
    const char* View;
    bool Button, Popup;
};
inline const Step_While_Running STEPS_WHILE_RUNNING[] = {
    {"torvik", "Plots", true, true},
    {"quadrel", "Plots", true, true},
    {"spirel", "Syst", true, false},
};

inline Step_While_Running Step_Rule_Of(const std::string& program, const std::string& view) {
    for (const Step_While_Running& s : STEPS_WHILE_RUNNING)
        if (program == s.Program && view == s.View) return s;
    return {nullptr, nullptr, false, false};
}

}  // namespace program_tests
