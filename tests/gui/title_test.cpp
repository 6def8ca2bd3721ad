/*
 * Tests the title window from its Qt side: the defaults its load fills in, how focus moves the
 * info text and caption colours, the pendulum restart on window activation, painting under both
 * colour schemes, and where each section button leads. The fixture points the model at Qt UI
 * services and swaps the end-program and Syst callbacks for counters before it builds and shows
 * the window, so every test starts from a loaded, visible window. The last test builds its own
 * window after making a temporary folder current. It checks that loading moves the current folder
 * to the executable's.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFocusEvent>
#include <QLabel>
#include <QPushButton>
#include <filesystem>
#include <cstdlib>

#include "dialogs.hpp"
#include "form.hpp"
#include "title_window.hpp"
#include "torvik_program.hpp"
#include "test_guards.hpp"

namespace {

struct TitleWindow : ::testing::Test {
    // The number conventions of a point locale, whatever the user's.
    test_guards::Separator_Guard separator_{'.'};
    // The members are built before this body runs: the model gets its state, then the window is
    // made last, once its callbacks are in place.
    TitleWindow() {
        m.Ui = &ui;
        // Counters stand in for quitting and opening Syst, so tests can count those actions
        // without leaving the window.
        ui.On_End_Program = [this] { ++ended; };
        targets.Syst = [this] { ++opened_syst; };
        title = std::make_unique<views::Title_Window>(m, program, targets);
        title->Show();
    }
    Color Caption_Color(int i) const {
        return plat::From_QColor(title->Button(i)->palette().color(QPalette::ButtonText));
    }
    torvik::Torvik_Program program;
    Shared_State S;
    model::Torvik_Model m{S};
    plat::Qt_Ui_Services ui;
    views::Targets targets;
    std::unique_ptr<views::Title_Window> title;
    int ended = 0, opened_syst = 0;
};

TEST_F(TitleWindow, LoadFillsTheDefaultsAndFocusesTheFirstSection) {
    EXPECT_EQ(S.Form_Code, "Tl");
    EXPECT_EQ(S.Speed, 20);
    EXPECT_EQ(S.Freq_Text, " 0.8");
    EXPECT_EQ(S.Steady_Period, -1);
    EXPECT_EQ(title->Focused_Section(), 0);
    EXPECT_EQ(Caption_Color(0), 0x0000FFu);  // red
    EXPECT_TRUE(title->Info_Label()->text().startsWith("The predefined demo examples"));
    EXPECT_TRUE(title->Timer_Osc().Enabled());
    EXPECT_EQ(title->Timer_Osc().Interval(), 50);
}

TEST_F(TitleWindow, FocusMovesTheInfoTextAndColours) {
    QFocusEvent out(QEvent::FocusOut), in(QEvent::FocusIn);
    QCoreApplication::sendEvent(title->Button(0), &out);
    QCoreApplication::sendEvent(title->Button(3), &in);
    EXPECT_EQ(Caption_Color(0), 0xFF0000u);  // blue again
    EXPECT_EQ(Caption_Color(3), 0x0000FFu);
    EXPECT_EQ(plat::From_QColor(title->White_Label(3)->palette().color(QPalette::WindowText)), 0x00FFFFu);
    EXPECT_TRUE(title->Info_Label()->text().startsWith("The phase trajectory is added"));
}

TEST_F(TitleWindow, ActivationRestartsTheDecorativePendulum) {
    // Seven ticks move the pendulum and the drive phase off zero, so a later restart shows up.
    for (int i = 0; i < 7; ++i) title->Timer_Osc().Fire();
    EXPECT_NE(title->Pendulum().X, 0.0);
    EXPECT_GT(S.Drive_Phase, 0.0);
    plat::Form other;  // another window of the program
    // Another window becoming active stops the title's timer; the title becoming active again
    // resets the pendulum to X 0 and V -0.201 and restarts the timer.
    plat::Activation::Window_Activated(&other);
    EXPECT_FALSE(title->Timer_Osc().Enabled());
    plat::Activation::Window_Activated(title.get());
    EXPECT_EQ(title->Pendulum().X, 0.0);
    EXPECT_DOUBLE_EQ(title->Pendulum().V, -0.201);
    EXPECT_EQ(S.Drive_Phase, 0.0);
    EXPECT_TRUE(title->Timer_Osc().Enabled());
}

TEST_F(TitleWindow, PaintFollowsTheColourScheme) {
    title->Paint();
    // The pixel just off the picture's centre shows the background: 0 with the dark scheme, white
    // once Dark_Back is off.
    EXPECT_EQ(title->Pic_Osc()->Point(title->Pendulum().Half_W - 1, title->Pendulum().Half_H - 1), 0u);
    S.Dark_Back = FALSE_FLAG;
    title->Paint();
    EXPECT_EQ(title->Pic_Osc()->Point(title->Pendulum().Half_W - 1, title->Pendulum().Half_H - 1), 0xFFFFFFu);
}

TEST_F(TitleWindow, SectionsLeadToTheirWindowsAndExitQuits) {
    title->Section_Click(1);
    EXPECT_EQ(opened_syst, 1);
    EXPECT_FALSE(title->isVisible());
    title->Show();
    title->Section_Click(2);  // no Plots in this build of the targets: nothing happens
    EXPECT_TRUE(title->isVisible());
    title->Section_Click(5);
    EXPECT_EQ(ended, 1);
    title->close();  // the close box quits and stays open
    EXPECT_EQ(ended, 2);
}

TEST(TitleLoad, ProgramFindsItsExampleSetsBesideItsExecutableFromAnyFolder) {
    // Started from elsewhere (the launcher's folder, a shell's): the load
    // makes the executable's folder current, where the example sets lie.
    namespace fs = std::filesystem;
    std::string pattern = (fs::temp_directory_path() / "title_cwd_XXXXXX").string();
    // mkdtemp writes the folder name into the buffer in place, so the pattern must be a writable
    // string.
    const fs::path elsewhere = ::mkdtemp(pattern.data());
    {
        const test_guards::Directory_Guard cwd(elsewhere);
        torvik::Torvik_Program program;
        Shared_State S;
        model::Torvik_Model m{S};
        plat::Qt_Ui_Services ui;
        m.Ui = &ui;
        views::Targets targets;
        views::Title_Window title(m, program, targets);
        title.Show();
        EXPECT_EQ(fs::current_path(), fs::path(QCoreApplication::applicationDirPath().toStdString()));
        EXPECT_TRUE(fs::is_regular_file("torvik1.dat"));
        // m is destroyed after ui, so its pointer is cleared first and never points at a destroyed
        // ui.
        m.Ui = nullptr;
    }
    // The block has ended, so the guard no longer keeps the folder current before it is removed.
    fs::remove_all(elsewhere);
}

}  // namespace
