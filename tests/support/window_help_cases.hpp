// F1 over every window of a program, typed over the program's
// Program_Fixture: a test binary includes this once and instantiates the
// suite with its fixture. A fixture whose program gives its views and title
// help of their own (the window's context) says so with
// `static constexpr bool Views_Own_Help = true`.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "dialogs.hpp"
#include "examples_dialog.hpp"
#include "fft_window.hpp"
#include "harmonics_window.hpp"
#include "help_boxes.hpp"
#include "options_dialog.hpp"
#include "print_dialog.hpp"
#include "program_windows.hpp"
#include "settings_dialog.hpp"
#include "sweep_window.hpp"
#include "title_window.hpp"

namespace program_tests {

template <class Fixture>
struct Window_Help_Cases : Fixture {
    static constexpr bool Own_View_Help() {
        if constexpr (requires { Fixture::Views_Own_Help; })
            return Fixture::Views_Own_Help;
        else
            return false;
    }
};

TYPED_TEST_SUITE_P(Window_Help_Cases);

// Each window answers F1 once: with its own help text where it has one (the
// box its help button or menu shows), else with the message that the help
// file is not available.
TYPED_TEST_P(Window_Help_Cases, F1InEveryWindow) {
    views::Program_Windows windows(this->m, this->program);
    plat::Dialog_Script script;
    const std::string none = "The help file is not available.";
    // What `help` shows, "(nothing)" when it shows no box.
    const auto shown = [&](const std::function<void()>& help) {
        script.Shown.clear();
        help();
        return script.Shown.empty() ? std::string("(nothing)") : script.Shown.back().Text;
    };
    const bool own = TestFixture::Own_View_Help();
    // The view's "&Help on Physics", its own help of the window.
    const auto physics_item = [&](plat::Form& f) {
        return std::function<void()>([&f, &script] { Shown_By(f, script, "&Help", "&Help on Physics"); });
    };
    struct Case {
        const char* name;
        plat::Form* form;
        std::function<void()> help;  // the window's own help; none: the help file's message
    };
    std::vector<Case> cases = {
        {"Title", &windows.Title(), own ? physics_item(windows.Title()) : nullptr},
        {"Syst", &windows.Syst(), own ? physics_item(windows.Syst()) : nullptr},
        {"Plots", &windows.Plots(), own ? physics_item(windows.Plots()) : nullptr},
        {"Phase", &windows.Phase(), own ? physics_item(windows.Phase()) : nullptr},
        {"Energy", &windows.Energy(), own ? physics_item(windows.Energy()) : nullptr},
        {"Settings", &windows.Settings(), [&] { windows.Settings().Command_Help->On_Click(); }},
        {"Options", &windows.Options(), [&] { windows.Options().Command_Help->On_Click(); }},
    };
    if (windows.Has(views::Window_Id::Spectr))
        cases.push_back({"Spectr", &windows.Spectr(), [&] { Shown_By(windows.Spectr(), script, "Explanatio&n"); }});
    if (windows.Has(views::Window_Id::FFT)) cases.push_back({"FFT", &windows.FFT(), nullptr});
    if (windows.Has(views::Window_Id::Sweep)) cases.push_back({"Sweep", &windows.Sweep(), nullptr});
    if (windows.Has(views::Window_Id::Examples))
        cases.push_back({"Examples", &windows.Examples(), [&] { windows.Examples().Help_Click(); }});
    if (windows.Has(views::Window_Id::Print))
        cases.push_back({"Print", &windows.Print(), [&] { windows.Print().Help_Click(); }});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.form->Show();
        const std::string expected = c.help ? shown(c.help) : none;
        EXPECT_NE(expected, "(nothing)");
        EXPECT_EQ(Shown_By_F1(*c.form, script), expected);
        c.form->Hide();
    }
}

REGISTER_TYPED_TEST_SUITE_P(Window_Help_Cases, F1InEveryWindow);

}  // namespace program_tests
