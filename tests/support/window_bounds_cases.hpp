// Every window of a program, reached as a user reaches it, checked by
// window_bounds.hpp at its opening size, its smallest and a larger one, and
// the views whose graphs take their width from a time scale at every time
// scale: typed over the program's Program_Fixture, a test binary includes
// this once and instantiates the suite with its fixture.
#pragma once

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "dialogs.hpp"
#include "energy_view.hpp"
#include "examples_dialog.hpp"
#include "fft_window.hpp"
#include "harmonics_window.hpp"
#include "options_dialog.hpp"
#include "phase_view.hpp"
#include "plots_view.hpp"
#include "print_dialog.hpp"
#include "program_windows.hpp"
#include "settings_dialog.hpp"
#include "sweep_window.hpp"
#include "syst_view.hpp"
#include "test_guards.hpp"
#include "title_window.hpp"
#include "window_bounds.hpp"

namespace program_tests {

template <class Fixture>
struct Window_Bounds_Cases : Fixture {};

TYPED_TEST_SUITE_P(Window_Bounds_Cases);

// Every window of the program, reached as a user reaches it, at its opening
// size, its smallest and a larger one: nothing it shows leaves it, or the
// frame or panel that holds it, and no picture covers its frame's border.
TYPED_TEST_P(Window_Bounds_Cases, EveryControlLiesInsideItsWindow) {
    views::Program_Windows windows(this->m, this->program);
    plat::Dialog_Script script;
    views::Targets& t = windows.Links();
    struct Case {
        std::string name;
        plat::Form* form;
        std::function<void()> open;
    };
    std::vector<Case> cases = {
        {"Title", &windows.Title(), t.Title},
        {"Syst", &windows.Syst(), t.Syst},
        {"Plots", &windows.Plots(), t.Plots},
        {"Energy", &windows.Energy(), t.Energy},
        {"Phase", &windows.Phase(), t.Phase},
        {"Settings", &windows.Settings(), [&] { windows.Settings().Show(); }},
        {"Options", &windows.Options(), [&] { windows.Options().Show(); }},
    };
    if (windows.Has(views::Window_Id::Examples))
        cases.push_back({"Examples", &windows.Examples(), [&] {
                             const test_guards::Directory_Guard bin(
                                 QCoreApplication::applicationDirPath().toStdString());
                             windows.Examples().Show();
                         }});
    if (windows.Has(views::Window_Id::Sweep)) cases.push_back({"Sweep", &windows.Sweep(), t.Sweep});
    if (windows.Has(views::Window_Id::Spectr)) cases.push_back({"Spectr", &windows.Spectr(), t.Spectr});
    if (windows.Has(views::Window_Id::FFT)) cases.push_back({"FFT", &windows.FFT(), t.FFT});
    if (windows.Has(views::Window_Id::Print)) cases.push_back({"Print", &windows.Print(), t.Print});
    for (const char* own : {"Spectr", "Portrait", "Tutor"})
        if (plat::Form* f = windows.Extra(own)) cases.push_back({std::string("own ") + own, f, [f] { f->Show(); }});

    for (const Case& c : cases) {
        windows.Phase().Show();  // the window most reach the others from
        c.open();
        plat::Do_Events();
        ASSERT_TRUE(c.form->isVisible()) << c.name;
        Expect_Inside_At_Sizes(*c.form, this->program.Name() + " " + c.name);
        c.form->Hide();
        plat::Do_Events();
    }
    // The time graphs take the width their time scale gives them: every
    // scale a view admits (one it refuses says so and changes nothing), at
    // the opening size and a larger one.
    const std::pair<const char*, views::Live_View*> graphs[] = {
        {"Plots", &windows.Plots()}, {"Energy", &windows.Energy()}, {"Phase", &windows.Phase()}};
    for (const auto& [name, view] : graphs) {
        view->Show();
        const QSize opening = view->size();
        for (const QSize& size : {opening, opening * 1.3}) {
            view->resize(size);
            plat::Do_Events();
            for (int n = 1; n <= 36; ++n) {
                view->Text_N1->Set_Text(" " + std::to_string(n));
                view->Text_N1->On_Lost_Focus();
                const std::string where = this->program.Name() + " " + name + " at " + std::to_string(size.width()) +
                                          "x" + std::to_string(size.height()) + ", " + std::to_string(n) + " periods";
                for (const std::string& f : Outside_Edges(view, where)) ADD_FAILURE() << f;
            }
        }
        view->resize(opening);
        view->Hide();
    }
}

REGISTER_TYPED_TEST_SUITE_P(Window_Bounds_Cases, EveryControlLiesInsideItsWindow);

}  // namespace program_tests
