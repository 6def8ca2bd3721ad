// The sweep's measurement across a visit to a dialog from the sweep's own
// menus, typed over the program's Program_Fixture: a test binary includes
// this once and instantiates the suite with its fixture. The dialogs are the
// program's own, shown modal as the menus show them, and answered inside
// their modal loop as a user answers them.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QTest>
#include <QTimer>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <unistd.h>

#include "dialogs.hpp"
#include "options_dialog.hpp"
#include "program_fixture.hpp"
#include "program_windows.hpp"
#include "settings_dialog.hpp"
#include "sweep_window.hpp"
#include "temp_names.hpp"

namespace program_tests {

template <class Fixture>
struct Sweep_Visits : Fixture {
    // Esc pressed where the focus stands in `form`, the active window.
    static void Press_Esc(plat::Form& form) {
        form.activateWindow();
        plat::Do_Events();
        QWidget* target = QApplication::focusWidget();
        if (!target || target->window() != &form) target = &form;
        QTest::keyClick(target, Qt::Key_Escape);
    }
    // The menu item `item` of the sweep shows the modal `dialog`, in which
    // `answer` runs once its modal loop runs. A dialog the answer left open
    // is hidden after a while, so the test fails instead of waiting: false.
    static bool Visit(views::Sweep_Window& sweep, const QString& item, plat::Form& dialog,
                      const std::function<void()>& answer) {
        // What the window system still has to say about the window before
        // (its activation) is said first.
        plat::Do_Events();
        bool answered = false, stuck = false;
        // The timers end with the visit.
        QObject visit;
        QTimer::singleShot(0, &visit, [&] {
            answer();
            answered = true;
        });
        QTimer::singleShot(3000, &visit, [&] {
            if (!dialog.isVisible()) return;
            stuck = true;
            dialog.Hide();
        });
        Run_Menu_Item(&sweep, item);
        plat::Do_Events();
        return answered && !stuck && !dialog.isVisible();
    }
};

TYPED_TEST_SUITE_P(Sweep_Visits);

// Curves recorded by a scan, then a visit to Settings or Options from the
// sweep's menus. A dialog that leaves every setting and option as it found
// it (Cancel, Esc, or OK with nothing changed, also a choice made and taken
// back) keeps what the window measured: the curves, their picture, the
// frequency reached, and "&Store Data ..." writes them; the window stands
// under its own code, so the views that follow go on from the sweep. An
// option changed (and a Cancel that keeps a choice acting at once) measures
// anew as before: the window's own activation, which empties the curves of a
// sweep that prepares at every activation and keeps them where its program
// keeps curves across visits.
TYPED_TEST_P(Sweep_Visits, DialogsThatChangeNothingKeepTheCurves) {
    views::Program_Windows windows(this->m, this->program);
    if (!windows.Has(views::Window_Id::Sweep)) return;
    plat::Dialog_Script script;
    views::Sweep_Window& w = windows.Sweep();
    views::Options_Dialog& options = windows.Options();
    views::Settings_Dialog& settings = windows.Settings();
    const views::Options_Rules rules = this->program.Options();
    const std::string name = this->program.Name();
    // The programs whose sweep keeps its curves across every activation.
    const bool keeps_across_activations = name == "latvane" || name == "dravik" || name == "lenvar";
    const std::string file = temp_names::Own_Temp_File(name + "_sweep_visit.dat");

    windows.Links().Sweep();
    ASSERT_TRUE(w.isVisible());
    w.Loop_From_Events = true;
    w.Event_Interval_Ms = 0;
    w.Step_Pace_Us = 0;
    w.Check_Display->Set_Checked(false);
    w.On_Sweep_End = [&w] { w.Stop_Loop(); };

    const auto toggle = [](plat::Check_Box* box) { box->Set_Checked(!box->Checked()); };
    struct Case {
        const char* name;
        QString item;  // the sweep's menu item
        plat::Form* dialog;
        std::function<void()> answer;
        bool keeps;  // the measurement stays
    };
    const std::vector<Case> cases = {
        {"Settings, Esc", "&Settings", &settings, [&] { TestFixture::Press_Esc(settings); }, true},
        {"Settings, Cancel", "&Settings", &settings, [&] { settings.Command_Cancel->click(); }, true},
        {"Options, Cancel", "&More Options ...", &options, [&] { options.Command_Cancel->click(); }, true},
        {"Options, Esc", "&More Options ...", &options, [&] { TestFixture::Press_Esc(options); }, true},
        {"Options, OK with nothing changed", "&More Options ...", &options,
         [&] { options.Command_OK->click(); }, true},
        {"Options from the pop-up menu, OK with nothing changed", "Options", &options,
         [&] { options.Command_OK->click(); }, true},
        {"Options, \"&Return\" with nothing changed", "&More Options ...", &options,
         [&] { Run_Menu_Item(&options, "&Return"); }, true},
        {"Options, a choice made and taken back, OK", "&More Options ...", &options,
         [&] {
             toggle(options.Check_Thin);
             toggle(options.Check_Thin);
             options.Command_OK->click();
         },
         true},
        // A choice that acts at once and that Cancel keeps is a change; one
        // that Cancel takes back is none.
        {"Options, another background, Cancel", "&More Options ...", &options,
         [&] {
             toggle(options.Check_Dark);
             options.Command_Cancel->click();
         },
         rules.Pending_Copies},
        {"Options, thin lines changed, OK", "&More Options ...", &options,
         [&] {
             toggle(options.Check_Thin);
             options.Command_OK->click();
         },
         false},
    };

    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        script.Shown.clear();
        // A uniform scan up from the window's start for a few drive periods:
        // every period end records a point.
        w.Mode_Click(false);
        w.Spin_Start(-1);
        w.Up_Click();
        w.Go_Click();
        for (long n = 0; w.Running() && n < 12000; ++n) w.Loop_Tick();
        if (w.Running()) w.Go_Click();
        ASSERT_EQ(this->S.Curves_Drawn, TRUE_FLAG);
        const std::vector<Single> ampl = this->S.Ampl_Up;
        ASSERT_TRUE(std::any_of(ampl.begin(), ampl.end(), [](Single a) { return a > 0; }));
        const QImage picture = w.Pic_Ampl->Image();
        const double freq = this->S.Drive_Freq;
        const std::string freq_label = w.Label_Freq->Text();

        EXPECT_TRUE(TestFixture::Visit(w, c.item, *c.dialog, c.answer)) << "the dialog stayed open";
        EXPECT_TRUE(w.isVisible());
        EXPECT_EQ(this->S.Form_Code, "Rs");
        EXPECT_TRUE(script.Shown.empty()) << script.Shown.front().Text;
        script.Shown.clear();
        std::filesystem::remove(file);
        w.Ask_Data_Path = [&] { return std::optional<std::string>(file); };
        w.Store_Data_Click();
        if (c.keeps) {
            EXPECT_EQ(this->S.Curves_Drawn, TRUE_FLAG);
            EXPECT_EQ(this->S.Ampl_Up, ampl);
            EXPECT_TRUE(w.Pic_Ampl->Image() == picture) << "the curves' picture changed";
            EXPECT_EQ(this->S.Drive_Freq, freq);
            EXPECT_EQ(w.Label_Freq->Text(), freq_label);
            EXPECT_TRUE(script.Shown.empty()) << script.Shown.front().Text;
            EXPECT_TRUE(std::filesystem::exists(file));
        } else if (keeps_across_activations) {
            EXPECT_EQ(this->S.Curves_Drawn, TRUE_FLAG);
            EXPECT_EQ(this->S.Ampl_Up, ampl);
            EXPECT_TRUE(std::filesystem::exists(file));
        } else {
            EXPECT_EQ(this->S.Curves_Drawn, FALSE_FLAG);
            EXPECT_TRUE(std::none_of(this->S.Ampl_Up.begin(), this->S.Ampl_Up.end(), [](Single a) { return a != 0; }));
            ASSERT_EQ(script.Shown.size(), 1u);
            EXPECT_FALSE(std::filesystem::exists(file));
        }
        std::filesystem::remove(file);
    }
    w.Close_Click();
}

REGISTER_TYPED_TEST_SUITE_P(Sweep_Visits, DialogsThatChangeNothingKeepTheCurves);

}  // namespace program_tests
