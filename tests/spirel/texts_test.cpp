// spirel's own words where the framework's windows say otherwise: the
// title's menus and its rotor swinging on under every window over it,
// the time graphs' dial, Options' captions, Settings' help and its
// debalance warning, "&Quit" of the two dialogs, the harmonics window's
// "&Tutorial", and the sweep's pop-up menu with what its two curve items do.
#include <gtest/gtest.h>

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <string>
#include <vector>

#include "dialogs.hpp"
#include "harmonics_window.hpp"
#include "options_dialog.hpp"
#include "program_windows.hpp"
#include "settings_dialog.hpp"
#include "spirel_dialogs.hpp"
#include "spirel_program.hpp"
#include "spirel_sweep.hpp"
#include "spirel_views.hpp"
#include "sweep_window.hpp"
#include "support/program_fixture.hpp"
#include "support/window_texts.hpp"
#include "test_guards.hpp"
#include "title_window.hpp"

namespace {

struct SpirelTexts : program_tests::Program_Fixture<spirel::Spirel_Program, model::Spirel_Model> {
    plat::Dialog_Script script;
};

using program_tests::Items;
using program_tests::Menu_Of;

TEST_F(SpirelTexts, WordsOfTheWindows) {
    int ended = 0;
    ui.On_End_Program = [&] { ++ended; };
    views::Program_Windows windows(m, program);
    windows.Title().Show();
    const std::string title_settings =
        program_tests::Title_Under_Dialog(windows.Title(), windows.Links(), "&Settings");
    const std::string title_options = program_tests::Title_Under_Dialog(windows.Title(), windows.Links(), "&Options");
    std::string title_hidden;
    const std::string title_under_window = program_tests::Title_Under_Window(windows.Title(), &title_hidden);
    QMenuBar* title_bar = windows.Title().Menu_Bar();
    const QMenu* title_help = Menu_Of(title_bar, "&Help");
    ASSERT_NE(title_help, nullptr);

    windows.Plots().Show();
    auto& plots = dynamic_cast<spirel::Spirel_Plots&>(windows.Plots());

    auto options = program.Make_Options(m);
    options->Show();

    auto settings = program.Make_Settings(m);
    settings->Show();
    settings->Help_Click();
    ASSERT_EQ(script.Shown.size(), 1u);
    const plat::Shown_Dialog help = script.Shown.back();
    settings->Box(spirel::Debalance_Row)->Set_Text("2.5");
    settings->Check(spirel::Debalance_Row);
    ASSERT_EQ(script.Shown.size(), 2u);
    const plat::Shown_Dialog clamp = script.Shown.back();
    settings->Cancel_Click();

    windows.Sweep().Show();

    // "&Quit" of the two dialogs leaves the program running; closing the
    // settings' frame still ends it.
    auto quit = [&](plat::Form& dialog) {
        ended = 0;
        program_tests::Item_Of(dialog.Menu_Bar(), "&Quit")->trigger();
        return ended == 0 ? "runs on" : "ended";
    };
    const std::string settings_quit = quit(*settings), options_quit = quit(*options);
    settings->Show();
    settings->close();
    const std::string settings_closed = ended == 0 ? "runs on" : "ended";

    views::Spectr_Window& spectr = windows.Spectr();
    spectr.Show();
    QMenuBar* spectr_bar = spectr.Menu_Bar();
    const std::string spectr_items = Items(spectr_bar->actions());
    const std::string tutorial = program_tests::Box_Of(program_tests::Item_Of(spectr_bar, "&Tutorial"));
    spectr.Hide();

    struct Case {
        const char* where;
        std::string shown, expected;
    };
    const Case cases[] = {
        {"title's menu bar", Items(title_bar->actions()), "&View|&Settings|&Options|&Help|&Quit"},
        {"title's help", Items(title_help->actions()), "&General Instructions|&Screen Configuration|A&bout..."},
        {"title under settings", title_settings, "swings on"},
        {"title under options", title_options, "swings on"},
        {"title under another window", title_under_window, "swings on"},
        {"title hidden", title_hidden, "stops"},
        {"dial above", plots.Label_Dial_Up->Text(), "0"},
        {"dial below", plots.Label_Dial_Down->Text(), "180"},
        {"dial right", plots.Label_Dial_Right->Text(), "90"},
        {"dial left", plots.Label_Dial_Left->Text(), "-90"},
        {"background", options->Check_Dark->text().toStdString(), "Dark/White"},
        {"lines", options->Check_Thin->text().toStdString(), "Thin/Thick"},
        {"settings' help opens", help.Text.substr(0, 51), "With this control panel, you can change properties "},
        {"settings' help title", help.Title, "Settings"},
        {"debalance warning", clamp.Text, "Admissible values of the debalance frequency lie in the unterval (-2, 2)"},
        {"debalance warning title", clamp.Title, "Warning"},
        {"sweep's pop-up", Items(windows.Sweep().Mnu_Context->actions()),
         "Start / Pause|Erase phase curve|Clear res. curves|Theor. curves|Sweep -->|<-- Sweep|Stop sweeping|"
         "Animation|Input|Options|Close|Exit"},
        {"settings' quit", settings_quit, "runs on"},
        {"options' quit", options_quit, "runs on"},
        {"settings' frame closed", settings_closed, "ended"},
        {"harmonics' menu bar", spectr_items, "&File|&Tutorial|&View|&Options|Explanatio&n|&Problems|&Help||&Quit"},
        {"harmonics' tutorial", tutorial, "Theoretical background"},
    };
    for (const Case& c : cases) EXPECT_EQ(c.shown, c.expected) << c.where;
    EXPECT_EQ(help.Icon, plat::Msg_Icon::None);
    EXPECT_NE(help.Text.find("debalance"), std::string::npos) << help.Text;
    EXPECT_EQ(clamp.Icon, plat::Msg_Icon::Question);

    // The dial's captions stand beside the picture, each wholly in its frame.
    const QRect pic = plots.Pic_Osc1->geometry();
    EXPECT_LE(plots.Label_Dial_Left->geometry().right(), pic.left());
    EXPECT_GE(plots.Label_Dial_Right->geometry().left(), pic.right());
    EXPECT_LE(plots.Label_Dial_Right->geometry().right(), plots.Pic_Osc1->parentWidget()->width());

    options->Hide();
    windows.Sweep().Close_Click();
}

// "&Tutorial" of the views and of the harmonics window offers the manual;
// their "&Help on Physics" does what F1 does there: the help file it opened
// is not shipped, and the harmonics window's F1 explains the window.
TEST_F(SpirelTexts, TutorialOffersTheManualHelpOnPhysicsIsF1) {
    views::Program_Windows windows(m, program);
    struct Case {
        const char* window;
        plat::Form& form;
        const char* physics;
    } cases[] = {
        {"Syst", windows.Syst(), "Help"},     {"Plots", windows.Plots(), "Help"},
        {"Phase", windows.Phase(), "Help"},   {"Energy", windows.Energy(), "Help"},
        {"Spectr", windows.Spectr(), "Explanation"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.window);
        c.form.Show();
        QMenuBar* bar = c.form.Menu_Bar();
        EXPECT_EQ(program_tests::Box_Of(program_tests::Item_Of(bar, "&Tutorial")), "Theoretical background");
        const QMenu* help = Menu_Of(bar, "&Help");
        ASSERT_NE(help, nullptr);
        EXPECT_EQ(program_tests::Box_Of(program_tests::Item_Of(help, "&Help on Physics")), c.physics);
        c.form.Hide();
    }
}

// "Clear res. curves" clears the curve pictures as "Redraw" does; "Theor.
// curves" switches the theory as the "&Options" menu's item does, and each
// of the two shows the other's check mark.
TEST_F(SpirelTexts, SweepPopUpCurveItems) {
    views::Program_Windows windows(m, program);
    views::Sweep_Window& sweep = windows.Sweep();
    sweep.Show();
    auto& own = dynamic_cast<spirel::Spirel_Sweep&>(sweep);
    QAction* clear = nullptr;
    for (QAction* a : sweep.Mnu_Context->actions())
        if (a->text() == "Clear res. curves") clear = a;
    ASSERT_NE(clear, nullptr);
    ASSERT_NE(own.Mnu_Context_Curve, nullptr);
    EXPECT_TRUE(own.Mnu_Context_Curve->isChecked());

    own.Mnu_Context_Curve->trigger();
    EXPECT_FALSE(sweep.Theory_On());
    EXPECT_FALSE(sweep.Mnu_Curve->isChecked());
    EXPECT_FALSE(own.Mnu_Context_Curve->isChecked());
    sweep.Mnu_Curve->trigger();
    EXPECT_TRUE(sweep.Theory_On());
    EXPECT_TRUE(own.Mnu_Context_Curve->isChecked());
    own.Mnu_Context_Curve->trigger();

    // A mark on the amplitude picture is gone after the item, as after the
    // button.
    plat::Picture& ampl = *sweep.Pic_Ampl;
    const double f = ampl.Scale_Left() + ampl.Scale_Width() / 2, row = ampl.Scale_Top() + ampl.Scale_Height() / 2;
    const Color back = ampl.Point(f, row);
    for (const bool by_menu : {true, false}) {
        ampl.Draw_Width = 5;
        ampl.PSet(f, row, back == 0xFFFFFF ? 0 : 0xFFFFFF);
        ASSERT_NE(ampl.Point(f, row), back);
        if (by_menu)
            clear->trigger();
        else
            sweep.Command_Clear->click();
        EXPECT_EQ(ampl.Point(f, row), back) << by_menu;
    }
    sweep.Close_Click();
}

}  // namespace
