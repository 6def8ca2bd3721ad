// Esc in every dialog and secondary window of a program that has a Cancel,
// a Close or an Exit, typed over the program's Program_Fixture: a test
// binary includes this once and instantiates the suite with its fixture.
// The key is pressed as a user presses it (through the window system's
// shortcuts) where the focus stands, in the window reached as the user
// reaches it; dialogs shown modal get it inside their modal loop.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <QTimer>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include <unistd.h>

#include "dialogs.hpp"
#include "energy_view.hpp"
#include "examples_dialog.hpp"
#include "fft_window.hpp"
#include "form.hpp"
#include "harmonics_window.hpp"
#include "live_view_cases.hpp"
#include "options_dialog.hpp"
#include "phase_view.hpp"
#include "plots_view.hpp"
#include "print_dialog.hpp"
#include "program_windows.hpp"
#include "settings_dialog.hpp"
#include "syst_view.hpp"
#include "sweep_window.hpp"
#include "temp_names.hpp"
#include "test_guards.hpp"
#include "title_window.hpp"

namespace program_tests {

template <class Fixture>
struct Esc_Cases : Fixture {
    // Esc pressed in `form`, which the window system made the active window,
    // with the focus on `focus` (the form's own focus when none is given).
    static void Press_Esc(plat::Form& form, QWidget* focus = nullptr) {
        form.activateWindow();
        plat::Do_Events();
        if (focus) focus->setFocus(Qt::MouseFocusReason);
        QWidget* target = QApplication::focusWidget();
        if (!target || target->window() != &form) target = &form;
        QTest::keyClick(target, Qt::Key_Escape);
    }
    // `open` shows a modal dialog; Esc is pressed in it once its modal loop
    // runs, after `inside` (a choice made in the dialog). A dialog that Esc
    // left open is hidden after a while, so the test fails instead of
    // waiting.
    static bool Esc_In_Modal(plat::Form& form, const std::function<void()>& open, QWidget* focus = nullptr,
                             const std::function<void()>& inside = {}) {
        bool pressed = false, stuck = false;
        QTimer::singleShot(0, &form, [&] {
            if (inside) inside();
            Press_Esc(form, focus);
            pressed = true;
        });
        QTimer::singleShot(3000, &form, [&] {
            if (!form.isVisible()) return;
            stuck = true;
            form.Hide();
        });
        open();
        plat::Do_Events();
        return pressed && !stuck;
    }
};

TYPED_TEST_SUITE_P(Esc_Cases);

// Every window whose Cancel, Close or Exit Esc stands for: it does what the
// button does (the window hides and the window the button leads to is the
// current one), from a box whose check would refuse its text too, without a
// message. The tutorial's and the live views' Exit take Esc only on the
// Exit button itself.
TYPED_TEST_P(Esc_Cases, EscDoesWhatCancelCloseOrExitDoes) {
    views::Program_Windows windows(this->m, this->program);
    plat::Dialog_Script script;
    views::Targets& t = windows.Links();
    const auto current = [] { return plat::Activation::Current(); };
    struct Case {
        std::string name;
        plat::Form* form;
        std::function<void()> open;  // shows the window as the user reaches it
        bool modal;
        std::function<QWidget*()> focus;  // where the focus stands, none: the window's own
        // The current window afterwards; none where the window system makes
        // the window behind active again (a modeless window hidden).
        plat::Form* then;
    };
    std::vector<Case> cases;
    windows.Phase().Show();
    views::Phase_View& phase = windows.Phase();
    cases.push_back({"Settings", &windows.Settings(), t.Settings_Modal, true,
                     [&] {
                         // A text its check refuses, typed and not confirmed.
                         plat::Text_Box* box = windows.Settings().Box(views::Settings_Dialog::Freq);
                         if (!box || !box->isVisible()) return static_cast<QWidget*>(nullptr);
                         box->setFocus(Qt::MouseFocusReason);
                         box->Set_Text("99999");
                         return static_cast<QWidget*>(box);
                     },
                     &phase});
    cases.push_back({"Options", &windows.Options(), t.Options_Modal, true, nullptr, &phase});
    if (windows.Has(views::Window_Id::Examples))
        cases.push_back({"Examples", &windows.Examples(),
                         [&] {
                             // The shipped sets, beside the program.
                             const test_guards::Directory_Guard bin(
                                 QCoreApplication::applicationDirPath().toStdString());
                             t.Examples();
                         },
                         true,
                         [&] {
                             // Another example chosen, not applied.
                             plat::List_Box* list = windows.Examples().List1;
                             if (list->List_Count() > 1) list->Set_List_Index(1);
                             return static_cast<QWidget*>(list);
                         },
                         &phase});
    if (windows.Has(views::Window_Id::Print))
        cases.push_back({"Print", &windows.Print(), t.Print, false,
                         [&] {
                             // A width its check refuses ("nonzero value").
                             plat::Text_Box* box = windows.Print().Text_Width;
                             box->setFocus(Qt::MouseFocusReason);
                             box->Set_Text("0");
                             return static_cast<QWidget*>(box);
                         },
                         nullptr});
    if (windows.Has(views::Window_Id::FFT)) cases.push_back({"FFT", &windows.FFT(), t.FFT, false, nullptr, &phase});
    if (windows.Has(views::Window_Id::Spectr))
        cases.push_back({"Spectr", &windows.Spectr(), t.Spectr, false, nullptr, &windows.Title()});
    if (windows.Has(views::Window_Id::Sweep))
        cases.push_back({"Sweep", &windows.Sweep(), t.Sweep, false, nullptr, &windows.Title()});
    // A program's own windows that leave by an Exit button.
    for (const char* name : {"Spectr", "Portrait"})
        if (plat::Form* f = windows.Extra(name))
            cases.push_back({std::string("own ") + name, f, [f] { f->Show(); }, false, nullptr, &windows.Title()});
    // The live views' Exit takes Esc while it has the focus.
    const std::pair<const char*, views::Live_View*> live[] = {
        {"Syst, on its Exit", &windows.Syst()}, {"Plots, on its Exit", &windows.Plots()},
        {"Energy, on its Exit", &windows.Energy()}};
    for (const auto& [name, view] : live)
        cases.push_back({name, view, [view] { view->Show(); }, false,
                         [view]() -> QWidget* { return view->Command_Exit; }, &windows.Title()});
    if (plat::Form* f = windows.Extra("Tutor")) {
        const auto exit_button = [f]() -> QWidget* {
            for (auto* b : f->findChildren<plat::Command_Button*>())
                if (b->Caption() == "E&xit") return b;
            return nullptr;
        };
        cases.push_back({"Tutor, on its Exit", f, [f] { f->Show(); }, false, exit_button, &windows.Title()});
    }

    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        script.Shown.clear();
        phase.Show();
        const Shared_State before = this->S;
        if (c.modal) {
            EXPECT_TRUE(this->Esc_In_Modal(*c.form, c.open, nullptr, [&] {
                if (c.focus) c.focus();
            })) << "Esc left the dialog open";
        } else {
            c.open();
            ASSERT_TRUE(c.form->isVisible());
            script.Shown.clear();  // the printer's dialog as the print window opens
            QWidget* focus = c.focus ? c.focus() : nullptr;
            this->Press_Esc(*c.form, focus);
        }
        EXPECT_FALSE(c.form->isVisible());
        if (c.then) EXPECT_EQ(current(), c.then);
        else EXPECT_TRUE(phase.isVisible());
        EXPECT_TRUE(script.Shown.empty()) << script.Shown.front().Text;
        if (c.modal) {
            // Cancelled: no setting, option or example applied.
            EXPECT_EQ(this->S.Freq_Text, before.Freq_Text);
            EXPECT_EQ(this->S.Ampl_Text, before.Ampl_Text);
            EXPECT_EQ(this->S.Angle0_Text, before.Angle0_Text);
            EXPECT_EQ(this->S.Velocity0_Text, before.Velocity0_Text);
            EXPECT_EQ(this->S.Q_Text, before.Q_Text);
            EXPECT_EQ(this->S.Friction_On, before.Friction_On);
            EXPECT_EQ(this->S.Auto_Scale_On, before.Auto_Scale_On);
            EXPECT_EQ(this->S.Angle0, before.Angle0);
            EXPECT_NE(this->S.Form_Code, "Ex");
        }
        if (c.form->isVisible()) c.form->Hide();
        windows.Title().Hide();
    }
}

// Esc while the print window prints a figure, or writes the data file over
// a file of that name: the job stops first, then the window closes, and
// nothing is lost: the view behind goes on as after Esc in the idle print
// window, the part of the figure drawn stays on the sheet for Eject, and
// the file keeps what it held.
TYPED_TEST_P(Esc_Cases, EscWhileAPrintJobRunsStopsItAndCloses) {
    views::Program_Windows windows(this->m, this->program);
    plat::Dialog_Script script;
    if (!windows.Has(views::Window_Id::Print)) return;
    views::Print_Set& print = windows.Print();
    views::Plots_View& plots = windows.Plots();
    const std::string file = temp_names::Own_Temp_File(this->program.Name() + "_esc_job.dat");
    const Shared_State start = this->S;
    // The view behind, after a skip, once the print window was left by Esc.
    const auto run = [&](bool job, bool data_file) {
        this->S = start;
        plots.Show();
        plots.Command_Skip->On_Click();
        plat::Do_Events();
        windows.Links().Print();
        EXPECT_TRUE(print.isVisible());
        if (data_file) {
            std::ofstream(file, std::ios::binary) << "kept";
            print.Check_Write->Set_Checked(true);
            if (job) script.Answer_Input(file);
        }
        if (job) {
            // Esc comes while the job serves the events that wait.
            bool during = false;
            QTimer::singleShot(0, &print, [&] {
                during = print.Job_Running();
                TestFixture::Press_Esc(print);
            });
            print.Go_Click();
            EXPECT_TRUE(during);
        } else {
            TestFixture::Press_Esc(print);
        }
        EXPECT_FALSE(print.Job_Running());
        EXPECT_FALSE(print.isVisible());
        EXPECT_TRUE(plots.isVisible());
        if (data_file) {
            std::ifstream in(file, std::ios::binary);
            EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "kept");
            in.close();
            std::filesystem::remove(file);
        } else if (job) {
            // The sheet holds the figure begun; the next Go goes below it.
            EXPECT_FALSE(print.Geometry().Page_Empty);
            EXPECT_NE(print.Label_Time->Text(), std::to_string(print.Periods()));
        }
        const Shared_State& T = this->S;
        const Seen seen = {{"Angle", Full(T.Angle) + " " + Full(T.Velocity)},
                           {"Saved", Full(T.Saved_Angle) + " " + Full(T.Saved_Velocity)},
                           {"Periods", Full(static_cast<double>(T.Elapsed_Periods)) + " " + Full(T.Period_Count)},
                           {"Time", plots.Label_Time->Text()}};
        plots.Hide();
        return seen;
    };
    for (const bool data_file : {false, true}) {
        SCOPED_TRACE(data_file ? "data file" : "figure");
        const Seen stopped = run(true, data_file);
        EXPECT_EQ(stopped, run(false, data_file));
    }
}

REGISTER_TYPED_TEST_SUITE_P(Esc_Cases, EscDoesWhatCancelCloseOrExitDoes, EscWhileAPrintJobRunsStopsItAndCloses);

}  // namespace program_tests
