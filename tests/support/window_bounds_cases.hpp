// Every window of a program, reached as a user reaches it, checked by
// window_bounds.hpp at its opening size, its smallest and a larger one, and
// the views whose graphs take their width from a time scale at every time
// scale; and every window opened on a screen smaller than the largest: typed
// over the program's Program_Fixture, a test binary includes this once and
// instantiates the suite with its fixture.
#pragma once

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QScreen>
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
#include "test_screens.hpp"
#include "title_window.hpp"
#include "window_bounds.hpp"

namespace program_tests {

template <class Fixture>
struct Window_Bounds_Cases : Fixture {};

TYPED_TEST_SUITE_P(Window_Bounds_Cases);

// A window of the program and how a user opens it (from Phase, shown).
struct Window_Case {
    std::string name;
    plat::Form* form;
    std::function<void()> open;
};

// Every window of the program.
inline std::vector<Window_Case> Every_Window(views::Program_Windows& windows) {
    views::Targets& t = windows.Links();
    std::vector<Window_Case> cases = {
        {"Title", &windows.Title(), t.Title},
        {"Syst", &windows.Syst(), t.Syst},
        {"Plots", &windows.Plots(), t.Plots},
        {"Energy", &windows.Energy(), t.Energy},
        {"Phase", &windows.Phase(), t.Phase},
        {"Settings", &windows.Settings(), [&windows] { windows.Settings().Show(); }},
        {"Options", &windows.Options(), [&windows] { windows.Options().Show(); }},
    };
    if (windows.Has(views::Window_Id::Examples))
        cases.push_back({"Examples", &windows.Examples(), [&windows] {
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
    return cases;
}

// Every window of the program, reached as a user reaches it, at its opening
// size, its smallest and a larger one: nothing it shows leaves it, or the
// frame or panel that holds it, and no picture covers its frame's border.
TYPED_TEST_P(Window_Bounds_Cases, EveryControlLiesInsideItsWindow) {
    views::Program_Windows windows(this->m, this->program);
    plat::Dialog_Script script;
    for (const Window_Case& c : Every_Window(windows)) {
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

// On a screen smaller than the program's largest windows (800 x 600, its
// free area away from the origin) every window, reached as a user reaches
// it, opens with its frame's top-left corner, and so its title bar and menu,
// in the free area, and a window a user may resize can be made small enough
// for its whole frame to lie there: its smallest size is its own, bounded by
// the free area.
TYPED_TEST_P(Window_Bounds_Cases, EveryWindowOpensOnASmallScreen) {
    QScreen* small = test_screens::Small_Screen();
    if (!small) GTEST_SKIP() << "no small screen on this platform";
    const QRect free = small->availableGeometry();
    views::Program_Windows windows(this->m, this->program);
    plat::Dialog_Script script;
    const std::vector<Window_Case> cases = Every_Window(windows);
    windows.Phase().setScreen(small);
    for (const Window_Case& c : cases) c.form->setScreen(small);
    int larger = 0;
    for (const Window_Case& c : cases) {
        windows.Phase().Show();
        c.open();
        plat::Do_Events();
        ASSERT_TRUE(c.form->isVisible()) << c.name;
        const QRect frame = c.form->frameGeometry();
        const std::string where = this->program.Name() + " " + c.name + " at " + Rect_Text(frame) + " on " +
                                  Rect_Text(free);
        EXPECT_TRUE(free.contains(frame.topLeft())) << where;
        if (!free.contains(frame)) ++larger;
        if (c.form->Is_Dialog()) {
            EXPECT_TRUE(free.contains(frame)) << where;
        } else {
            const QSize opening = c.form->size();
            c.form->resize(c.form->minimumSize());
            plat::Do_Events();
            EXPECT_TRUE(free.contains(c.form->frameGeometry()))
                << where << ", at its smallest " << Rect_Text(c.form->frameGeometry());
            c.form->resize(opening);
        }
        c.form->Hide();
        plat::Do_Events();
    }
    // The sweep and the harmonics window, where a program has them, are
    // larger than this screen: the case the rule is for.
    if (windows.Has(views::Window_Id::Sweep) || windows.Has(views::Window_Id::Spectr) || windows.Extra("Spectr")) {
        EXPECT_GT(larger, 0);
    }
}

REGISTER_TYPED_TEST_SUITE_P(Window_Bounds_Cases, EveryControlLiesInsideItsWindow, EveryWindowOpensOnASmallScreen);

}  // namespace program_tests
