// dravik's title, Settings, Options, Examples and help texts, and what each
// shipped example promises in its comment.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFocusEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QTimer>
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <limits>
#include <optional>
#include <vector>

#include "dialogs.hpp"
#include "dravik_dialogs.hpp"
#include "dravik_program.hpp"
#include "example_file.hpp"
#include "examples_dialog.hpp"
#include "graph_scales.hpp"
#include "help.hpp"
#include "help_texts.hpp"
#include "numbers.hpp"
#include "program_windows.hpp"
#include "recording_surface.hpp"
#include "settings_dialog.hpp"
#include "support/program_fixture.hpp"
#include "support/typed_settings.hpp"
#include "support/gravity_free_example.hpp"
#include "support/hand_edited_examples.hpp"
#include "support/help_boxes.hpp"
#include "support/shipped_examples.hpp"
#include "support/comments_shown.hpp"
#include "support/typed_maxima.hpp"
#include "test_guards.hpp"
#include "title_window.hpp"

namespace {

namespace fs = std::filesystem;
using F = views::Settings_Dialog::Field;
using model::Msg_Answer;

using Dravik_Dialogs = program_tests::Dialogs_Fixture<dravik::Dravik_Program, model::Dravik_Model>;

std::vector<std::string> Menu_Texts(QMenuBar* bar) {
    std::vector<std::string> texts;
    for (QAction* a : bar->actions()) {
        texts.push_back(a->text().toStdString());
        if (a->menu())
            for (QAction* b : a->menu()->actions())
                if (!b->isSeparator()) texts.push_back("  " + b->text().toStdString());
    }
    return texts;
}

// ---------------------------------------------------------------- title

TEST_F(Dravik_Dialogs, TitleHasDravikSectionsAndMenus) {
    targets.Sweep = [] {};  // the program has a sweep; the title offers none
    views::Title_Window title(m, program, targets);
    title.Show();
    EXPECT_EQ(title.Timer_Osc().Interval(), 30);
    ASSERT_EQ(title.Sections(), 6);
    EXPECT_EQ(title.White_Label(4)->text().toStdString(), "Energy Transformations");
    EXPECT_EQ(program.Title().Sections[4].Target, views::Title_Target::Energy);
    EXPECT_EQ(title.Info_Label()->text().toStdString(),
              "A set of predefined examples that illustrate behaviour of the simulated physical system in typical "
              "or interesting situations.");
    EXPECT_EQ(program.Title().Sections[5].Info, "\nExit the program.");
    const std::vector<std::string> expected = {
        "&Demo Examples", "&View", "  &Physical System", "  Plots of Time &Dependence", "  Phase &Trajectory",
        "  &Energy Transformations", "&Settings", "&Options", "&Help", "  &General Instructions",
        "  &Screen Configuration", "  &Help on Physics", "  A&bout...", "&Quit"};
    EXPECT_EQ(Menu_Texts(title.Menu_Bar()), expected);
    title.Hide();
}

// With a picture 270 pixels high the dial's radius L is 100: the pivot
// circle 9 (100/12 + 1) with an inner circle of 3, the rod 76 with the bob
// (radius 12) at 57, the pivot's stroke o = 20 between rails at x = 108 ..
// 127 either side.
TEST_F(Dravik_Dialogs, TitlePendulumShakesItsPivotVertically) {
    plat::Recording_Surface pic{300, 270};
    auto pendulum = program.Make_Title_Pendulum(m);
    pendulum->Setup(pic);
    pendulum->Restart();
    ASSERT_EQ(pendulum->R, 100);
    EXPECT_EQ(pendulum->L, 76);
    EXPECT_EQ(pendulum->O, 20);
    EXPECT_DOUBLE_EQ(pendulum->X, 20 * S.Pi / 180);
    EXPECT_EQ(pendulum->V, 0.0);
    // The equation: -(1/1.63^2 + 0.268 f) sin x - 0.02 v.
    S.Drive_Factor = -0.5;
    EXPECT_DOUBLE_EQ(pendulum->Title_Accel(1.0, 2.0), -(1 / (1.63 * 1.63) - 0.134) * std::sin(1.0) - 0.04);

    auto drawn = [&](plat::Drawn::Kind kind, Color c, auto&& match) {
        return std::any_of(pic.Ops.begin(), pic.Ops.end(),
                           [&](const plat::Drawn& d) { return d.kind == kind && d.color == c && match(d); });
    };
    // The initial-angle mark follows the settings (a simulated angle of 45
    // degrees), not the title pendulum's 20.
    S.Angle0 = S.Pi / 4;
    pendulum->Title_Draw_Dial(pic);
    EXPECT_TRUE(drawn(plat::Drawn::Line, S.Init_Mark_Color, [&](const plat::Drawn& d) {
        return std::abs(d.x1 - 100 * std::sin(S.Pi / 4)) < 1e-9 && std::abs(d.y1 + 100 * std::cos(S.Pi / 4)) < 1e-9;
    }));
    // The rails stand left and right, as high as the pivot's stroke.
    EXPECT_TRUE(drawn(plat::Drawn::Filled_Box, S.Support_Color, [](const plat::Drawn& d) {
        return d.x1 == -128 && d.x2 == -108 && d.y1 == -21 && d.y2 == 21;
    }));
    EXPECT_TRUE(drawn(plat::Drawn::Filled_Box, S.Support_Color, [](const plat::Drawn& d) {
        return d.x1 == 107 && d.x2 == 127 && d.y1 == -21 && d.y2 == 21;
    }));
    // A frame with the pivot at its lowest (f = 1): the pivot circle, the
    // markers across the rails and the bob all 20 pixels down.
    pic.Ops.clear();
    S.Drive_Factor = 1;
    pendulum->X = 0;
    pendulum->Title_Draw_Frame(pic);
    EXPECT_TRUE(drawn(plat::Drawn::Circle, S.Drive_Color,
                      [](const plat::Drawn& d) { return d.r == 9 && d.x1 == 0 && d.y1 == -20; }));
    EXPECT_TRUE(drawn(plat::Drawn::Circle, S.Rod_Color,
                      [](const plat::Drawn& d) { return d.r == 12 && d.x1 == 0 && d.y1 == -20 - 57; }));
    EXPECT_TRUE(drawn(plat::Drawn::Line, S.Rod_Color, [](const plat::Drawn& d) {
        return d.y1 == -20 && d.y2 == -20 && d.x1 == 108 && d.x2 == 126;
    }));
    // The rod from the pivot circle to 76 below the pivot, the short end up to 38.
    EXPECT_TRUE(drawn(plat::Drawn::Line, S.Rod_Color,
                      [](const plat::Drawn& d) { return d.x1 == 0 && d.y1 == -29 && d.y2 == -96; }));
    EXPECT_TRUE(drawn(plat::Drawn::Line, S.Rod_Color,
                      [](const plat::Drawn& d) { return d.x1 == 0 && d.y1 == -11 && d.y2 == 18; }));
    // The next frame erases the old markers in the rails' colour.
    pic.Ops.clear();
    S.Drive_Factor = -1;
    pendulum->Title_Draw_Frame(pic);
    EXPECT_TRUE(drawn(plat::Drawn::Line, S.Support_Color,
                      [](const plat::Drawn& d) { return d.y1 == -20 && d.x1 == 108; }));
    EXPECT_TRUE(drawn(plat::Drawn::Circle, S.Drive_Color,
                      [](const plat::Drawn& d) { return d.r == 9 && d.y1 == 20; }));
}

// ---------------------------------------------------------------- Settings

TEST_F(Dravik_Dialogs, SettingsChecksEveryBox) {
    views::Settings_Dialog dlg{m, program.Settings()};
    dlg.Show();
    const std::string freq_range =
        "Admissible values of the axis frequency lie in the range 0.1 - 50 units of natural frequency.";
    const std::string q_low = "Values of Q smaller than 0.1 are inadmissible. ";
    const std::string vel_warning =
        "Recommended values of the initial angular velocity \nlie in the interval (-5, 5) units of natural "
        "frequency.";
    program_tests::Expect_Typed_Settings(dlg, script, {
        {F::Freq, "12.5", true, " 12.5", 12500, nullptr, ""},
        {F::Freq, "0.1", true, " 0.1", 100, nullptr, ""},
        // Beyond the slide up to 50: accepted, the slide stays.
        {F::Freq, "40", true, " 40.0", program_tests::KEEP_SLIDE},
        {F::Freq, "50", true, " 50.0", program_tests::KEEP_SLIDE},
        {F::Freq, "60", false, "60.0", 32000, &freq_range, "Warning !"},
        {F::Freq, "0.05", false, "0.05", 100, &freq_range, "Warning !"},
        // The amplitude in percent, above 60 taken as 60 without a message.
        {F::Ampl, "30", true, " 30.0", 15000, nullptr, ""},
        {F::Ampl, "60", true, " 60.0", 30000, nullptr, ""},
        {F::Ampl, "75", true, " 60.0", 30000, nullptr, ""},
        {F::Ampl, "0", true, " 0.0", 0, nullptr, ""},
        // Q below the slide's 1 is admitted, the slide held at its start.
        {F::Qual, "0.5", true, " 0.5", 100, nullptr, ""},
        {F::Qual, "500", true, " 500.0", 30000, nullptr, ""},
        {F::Qual, "0.05", false, "0.05", 100, &q_low, "WARNING !"},
        // Angles folded into [-360, 360] by whole double turns.
        {F::Angle, "400", true, " -320.0", -18000, nullptr, ""},
        {F::Angle, "-500", true, " 220.0", 18000, nullptr, ""},
        {F::Angle, "360", true, " 360.0", 18000, nullptr, ""},
        {F::Angle, "-45.5", true, " -45.5", -4550, nullptr, ""},
        {F::Vel, "-1.5", true, " -1.5", -3000, nullptr, ""},
        {F::Vel, "6", true, " 6.0", 10000, &vel_warning, "Warning!"},
    }, program_tests::Pending::Unchecked);
    // Activation defaults: 15 percent, frequency 2, Q 18.1.
    dlg.Cancel_Click();
    dlg.Show();
    EXPECT_EQ(dlg.Slide(F::Ampl)->Value(), 7500);
    EXPECT_EQ(dlg.Slide(F::Freq)->Value(), 2000);
    EXPECT_EQ(dlg.Slide(F::Qual)->Value(), 1810);
}

// A frequency above the slide reaches the model, and the slide stands at
// its end when the dialog opens again; a Q below the slide likewise.
TEST_F(Dravik_Dialogs, SettingsBeyondTheSlidesReachTheModel) {
    views::Settings_Dialog dlg{m, program.Settings()};
    dlg.Show();
    dlg.Box(F::Freq)->Set_Text("40");
    ASSERT_TRUE(dlg.Check(F::Freq));
    dlg.Box(F::Qual)->Set_Text("0.5");
    ASSERT_TRUE(dlg.Check(F::Qual));
    dlg.OK_Click();
    EXPECT_EQ(S.Form_Code, "St");
    EXPECT_DOUBLE_EQ(S.Drive_Freq, 40);
    EXPECT_DOUBLE_EQ(S.Damping, 2.0 / 40);
    dlg.Show();
    EXPECT_EQ(dlg.Slide(F::Freq)->Value(), 32000);
    EXPECT_EQ(dlg.Slide(F::Qual)->Value(), 100);
    EXPECT_EQ(dlg.Box(F::Freq)->Text(), " 40.0");
}

// A start typed whole turns off the hanging position, on either dial, is
// the start typed 0 once the model has put it there: Settings (its box and
// slide, opened again) and the panels read it as they read 0 or 720. The
// extended range holds a start a turn away where its frame reaches, and
// there it reads as typed, until Options switches the range off and the
// model puts the start at the hanging position.
TEST_F(Dravik_Dialogs, AStartReadsWhereTheModelPutsIt) {
    const double pi = S.Pi;
    struct Case {
        bool inverted, extended;
        const char* typed;
        const char* box;  // Settings opened again
        int slide;
        const char* panel;
        double angle;  // where the motion starts
        bool range_off = false;  // Options then switches the extended range off
    } cases[] = {
        {true, false, "360", " 0.0", 0, "0.0", 0},       {true, false, "720", " 0.0", 0, "0.0", 0},
        {true, false, "-360", " 0.0", 0, "0.0", 0},      {true, false, "0", " 0.0", 0, "0.0", 0},
        {false, false, "360", " 0.0", 0, "0.0", 0},      {false, false, "-360", " 0.0", 0, "0.0", 0},
        {true, true, "360", " 360.0", 18000, "360.0", 2 * pi},
        {true, true, "-360", " 0.0", 0, "0.0", 0},       // below the extended frame: a turn up
        {false, true, "360", " 360.0", 18000, "360.0", 2 * pi},
        {false, true, "-360", "-360.0", -18000, "-360.0", -2 * pi},
        {true, false, "20", " 20.0", 2000, "20.0", 20 * pi / 180},
        {false, true, "360", " 0.0", 0, "0.0", 0, true}, {false, true, "-360", " 0.0", 0, "0.0", 0, true},
        // The motion, continued, stays where it hung: the new frame's upper edge.
        {true, true, "360", " 0.0", 0, "0.0", 2 * pi, true},
        // Beyond the frame but not at the hanging position: as typed.
        {false, true, "300", " 300.0", 18000, "300.0", -60 * pi / 180, true},
    };
    views::Settings_Dialog dlg{m, program.Settings()};
    const auto options = program.Make_Options(m);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.typed) + (c.inverted ? ", inverted dial" : ", ordinary dial") +
                     (c.extended ? ", extended range" : "") + (c.range_off ? ", then switched off" : ""));
        // As Options' OK leaves them.
        S.Inverted_Dial = c.inverted ? TRUE_FLAG : FALSE_FLAG;
        S.Angle_Zero = c.inverted ? pi : 0;
        S.Extended_Angle = c.extended ? TRUE_FLAG : FALSE_FLAG;
        S.Wrap_Limit = c.extended ? 2 * pi : pi;
        S.Angle0_Text = " 45.0";
        ASSERT_TRUE(m.Apply_Settings());
        dlg.Show();
        dlg.Box(F::Angle)->Set_Text(c.typed);
        ASSERT_TRUE(dlg.Check(F::Angle));
        dlg.OK_Click();
        EXPECT_EQ(S.Form_Code, "St");
        if (c.range_off) {
            options->Show();
            options->Check_Extended->Set_Checked(false);
            options->OK_Click();
            ASSERT_DOUBLE_EQ(S.Wrap_Limit, pi);
        }
        EXPECT_NEAR(S.Angle, c.angle, 1e-12);
        dlg.Show();
        EXPECT_EQ(dlg.Box(F::Angle)->Text(), c.box);
        EXPECT_EQ(dlg.Slide(F::Angle)->Value(), c.slide);
        dlg.Cancel_Click();
        auto plots = program.Make_Plots(m, targets);
        plots->Show();
        EXPECT_EQ(plots->Label_Angle->Text(), c.panel);
        EXPECT_NEAR(S.Angle, c.angle, 1e-12);
        plots->Hide();
    }
}

// Q raised beyond what the model takes by the Phase view's spin, the angle
// changed: OK stores nothing and names the Q.
TEST_F(Dravik_Dialogs, SettingsOKNamesAStoredValueTheModelRefuses) {
    views::Settings_Dialog dlg{m, program.Settings()};
    program_tests::Expect_OK_Names_Stored_Beyond(
        dlg, S, script, {F::Qual, " 2000000", "Values of Q larger than 1000000 are inadmissible. ", "WARNING !", "2000000.0"}, F::Angle);
}

TEST_F(Dravik_Dialogs, SettingsGravityAndAxisChecks) {
    views::Settings_Dialog dlg{m, program.Settings()};
    dlg.Show();
    ASSERT_EQ(dlg.Flags(), 3);  // friction, gravity, axis up
    plat::Check_Box* gravity = dlg.Flag_Box(1);
    plat::Check_Box* up = dlg.Flag_Box(2);
    EXPECT_EQ(gravity->text().toStdString(), "Gravitation");
    EXPECT_EQ(up->text().toStdString(), "Axis Initial Position -- Up");
    EXPECT_TRUE(gravity->Checked());

    // OK without a change restarts nothing.
    S.Form_Code = "Ph";
    dlg.OK_Click();
    EXPECT_EQ(S.Form_Code, "Ph");

    // Gravity off and on again: the frequency box shows the stored text,
    // not the one typed before.
    dlg.Show();
    dlg.Box(F::Freq)->Set_Text("5");
    ASSERT_TRUE(dlg.Check(F::Freq));
    gravity->Set_Checked(false);
    EXPECT_FALSE(dlg.Box(F::Freq)->isEnabled());
    EXPECT_FALSE(dlg.Slide(F::Freq)->isEnabled());
    EXPECT_EQ(dlg.Box(F::Freq)->Text(), "No gravity");
    gravity->Set_Checked(true);
    EXPECT_TRUE(dlg.Box(F::Freq)->isEnabled());
    EXPECT_EQ(dlg.Box(F::Freq)->Text(), " 2.0");
    EXPECT_EQ(dlg.Pending(F::Freq), " 2.0");

    // Without gravity OK stores the flag and the stored frequency text; the
    // model's frequency is then 1.
    gravity->Set_Checked(false);
    dlg.OK_Click();
    EXPECT_EQ(S.Form_Code, "St");
    EXPECT_EQ(S.Gravity_On, FALSE_FLAG);
    EXPECT_EQ(S.Freq_Text, " 2.0");
    EXPECT_EQ(S.Drive_Freq, 1.0);
    EXPECT_EQ(S.Inv_Freq_Sq, 0.0);
    // Opened again without gravity: "No gravity", nothing to check.
    dlg.Show();
    EXPECT_EQ(dlg.Box(F::Freq)->Text(), "No gravity");
    EXPECT_FALSE(dlg.Box(F::Freq)->isEnabled());
    gravity->Set_Checked(true);

    // The axis starting up alone restarts the run with a negative amplitude.
    S.Form_Code = "Ph";
    up->Set_Checked(true);
    dlg.OK_Click();
    EXPECT_EQ(S.Form_Code, "St");
    EXPECT_EQ(S.Gravity_On, TRUE_FLAG);
    EXPECT_EQ(S.Axis_Up, TRUE_FLAG);
    EXPECT_DOUBLE_EQ(S.Drive_Ampl, -0.15);

    // Cancel returns the ticks to the stored flags.
    dlg.Show();
    gravity->Set_Checked(false);
    up->Set_Checked(false);
    dlg.Cancel_Click();
    EXPECT_TRUE(gravity->Checked());
    EXPECT_TRUE(up->Checked());
    EXPECT_TRUE(dlg.Box(F::Freq)->isEnabled());
    EXPECT_EQ(dlg.Box(F::Freq)->Text(), " 2.0");
}

// The helps by topic: the rows' own, friction's, and the dialog's for the
// gravity and axis boxes; no "Info" item.
TEST_F(Dravik_Dialogs, SettingsHelpsAndMenus) {
    views::Settings_Dialog dlg{m, program.Settings()};
    dlg.Show();
    std::vector<std::string> bar = Menu_Texts(dlg.Menu_Bar());
    EXPECT_EQ(bar, (std::vector<std::string>{"&Instructions", "&Return", "&Quit"}));
    struct Case {
        std::function<void()> focus;
        const char* title;
        const char* begins;
    } cases[] = {
        {[&] { dlg.Slide(F::Freq)->On_Got_Focus(); }, "Settings",
         "The frequency of forced vertical oscillations of the pendulum pivot must be expressed in units of the "
         "natural frequency and lay somewhere in the interval 0.1 -- 32. "},
        {[&] { dlg.Slide(F::Ampl)->On_Got_Focus(); }, "Settings", "The amplitutude of oscillations of the axis "},
        {[&] { dlg.Slide(F::Vel)->On_Got_Focus(); }, "Context Help",
         "The initial angular velocity which you are going "},
        {[&] { dlg.Flag_Box(0)->On_Got_Focus(); }, "Settings",
         "Click the check-box marked  Viscous Friction  to choose "},
        {[&] { dlg.Flag_Box(1)->On_Got_Focus(); }, "Settings",
         "This control panel allows you to change properties of the system (the amplitude of forced vertical "
         "oscillations of the axis, "},
        {[&] { dlg.Flag_Box(2)->On_Got_Focus(); }, "Settings", "This control panel allows you to change properties "},
    };
    for (const Case& c : cases) {
        script.Shown.clear();
        c.focus();
        dlg.Help_Click();
        ASSERT_EQ(script.Shown.size(), 1u) << c.begins;
        EXPECT_EQ(script.Shown[0].Title, c.title);
        EXPECT_EQ(script.Shown[0].Text.rfind(c.begins, 0), 0u) << script.Shown[0].Text;
    }
}

// Settings is modal from the views' Change buttons too.
TEST_F(Dravik_Dialogs, SettingsIsModalFromEveryWindow) {
    views::Program_Windows windows(m, program);
    bool modal = false;
    QTimer::singleShot(0, [&] {
        modal = windows.Settings().Is_Modal_Running();
        windows.Settings().Cancel_Click();
    });
    windows.Links().Settings_Modeless();
    EXPECT_TRUE(modal);
    EXPECT_FALSE(windows.Settings().isVisible());
}

// ---------------------------------------------------------------- Options

struct Options_Fixture : Dravik_Dialogs {
    std::unique_ptr<views::Options_Dialog> made = program.Make_Options(m);
    dravik::Dravik_Options& options = dynamic_cast<dravik::Dravik_Options&>(*made);
};

// Every choice waits for OK; Cancel leaves the state as it was.
TEST_F(Options_Fixture, ChoicesArePendingUntilOK) {
    S.Auto_Scale_On = TRUE_FLAG;
    S.Auto_Max_Angle = 0.5f;
    S.Auto_Max_Velocity = 0.5f;
    const Shared_State before = S;
    struct Choice {
        std::function<void()> make;
        Flag Shared_State::*flag;
        Flag committed;
    } choices[] = {
        {[&] { options.Check_Dark->Set_Checked(false); }, &Shared_State::Dark_Back, FALSE_FLAG},
        {[&] { options.Check_Thin->Set_Checked(false); }, &Shared_State::Thin_Lines, FALSE_FLAG},
        {[&] { options.Check_Separatrix->Set_Checked(false); }, &Shared_State::Separatrix_On, FALSE_FLAG},
        {[&] { options.Check_Poincare->Set_Checked(false); }, &Shared_State::Poincare_On, FALSE_FLAG},
        {[&] { options.Check_History->Set_Checked(true); }, &Shared_State::History_On, TRUE_FLAG},
        {[&] { options.Check_Extended->Set_Checked(true); }, &Shared_State::Extended_Angle, TRUE_FLAG},
        {[&] { options.Option_Inverted->Set_Checked(true); }, &Shared_State::Inverted_Dial, TRUE_FLAG},
        {[&] { options.Option_Custom->Set_Checked(true); }, &Shared_State::Auto_Scale_On, FALSE_FLAG},
    };
    options.Show();
    EXPECT_EQ(S.Form_Code, "Op");
    EXPECT_TRUE(options.Option_Ordinary->Checked());
    for (const Choice& c : choices) c.make();
    // Leaving the dial's zero changes nothing yet.
    QFocusEvent out(QEvent::FocusOut);
    QCoreApplication::sendEvent(options.Option_Inverted, &out);
    for (const Choice& c : choices) EXPECT_EQ(S.*(c.flag), before.*(c.flag));
    EXPECT_DOUBLE_EQ(S.Wrap_Limit, S.Pi);
    options.Cancel_Click();
    for (const Choice& c : choices) EXPECT_EQ(S.*(c.flag), before.*(c.flag));
    EXPECT_DOUBLE_EQ(S.Wrap_Limit, S.Pi);

    // Opened again, the controls show the state, not the cancelled choices.
    options.Show();
    EXPECT_TRUE(options.Check_Dark->Checked());
    EXPECT_FALSE(options.Check_Extended->Checked());
    EXPECT_TRUE(options.Option_Ordinary->Checked());
    for (const Choice& c : choices) c.make();
    S.Ring_Full = 1023;
    options.OK_Click();
    for (const Choice& c : choices) EXPECT_EQ(S.*(c.flag), c.committed);
    EXPECT_DOUBLE_EQ(S.Wrap_Limit, 2 * S.Pi);
    EXPECT_DOUBLE_EQ(model::Wrap_Frame({S.Angle_Zero, S.Wrap_Limit}).Span(), 4 * S.Pi);
    EXPECT_EQ(S.Ring_Full, 0);
    // OK again without a change leaves the range and the ring.
    S.Ring_Full = 7;
    options.Show();
    EXPECT_TRUE(options.Check_Extended->Checked());
    EXPECT_TRUE(options.Option_Inverted->Checked());
    options.OK_Click();
    EXPECT_DOUBLE_EQ(S.Wrap_Limit, 2 * S.Pi);
    EXPECT_EQ(S.Ring_Full, 7);
    EXPECT_EQ(S.Inverted_Dial, TRUE_FLAG);
}

TEST_F(Options_Fixture, CustomMaximaWithinWhatTheGraphsCanShow) {
    S.Auto_Scale_On = FALSE_FLAG;
    options.Show();
    program_tests::Expect_Typed_Maxima(options, script, {
        {"270", true, false, " 270.0", analysis::ANGLE_SLIDE_MAX},
        {"400", true, false, " 360.0", analysis::ANGLE_SLIDE_MAX},
        {"0.2", true, false, " 0.5", analysis::ANGLE_SLIDE_MIN},
        {"45.25", true, false, " 45.25", 452},  // 452.5 to the even
        {"0", false, true, " 0.1", analysis::VEL_SLIDE_MIN},
        {"25", false, true, " 10.0", analysis::VEL_SLIDE_MAX},
        {"2.5", false, false, " 2.5", 2500},
    });
    // A typed 0 never reaches the velocity scales: the box holds 0.1.
    options.Max_Velocity->Set_Text("0");
    options.Max_Velocity_Lost_Focus();
    options.Max_Angle->Set_Text("270");
    options.Max_Angle_Lost_Focus();
    options.OK_Click();
    EXPECT_FLOAT_EQ(S.Custom_Max_Velocity, 0.1f);
    EXPECT_FLOAT_EQ(S.Custom_Max_Angle, static_cast<float>(1.5 * S.Pi));
    EXPECT_FALSE(options.isVisible());
}

TEST_F(Options_Fixture, OKCommitsWhatTheBoxesShow) {
    S.Auto_Scale_On = FALSE_FLAG;
    program_tests::Expect_OK_Commits_What_The_Box_Shows(options, S, script, {
        {"20", false, true, " 10.0"},
        {"270", true, false, " 270.0"},
    });
}

// Automatic maxima outside the slides' ranges put the slides at their ends.
TEST_F(Options_Fixture, AutomaticMaximaHoldTheSlidesInRange) {
    S.Auto_Scale_On = TRUE_FLAG;
    struct Case {
        double angle, velocity;
        int angle_slide, velocity_slide;
    } cases[] = {
        {0.001, 0.001, analysis::ANGLE_SLIDE_MIN, analysis::VEL_SLIDE_MIN},
        {5.5, 20, analysis::ANGLE_SLIDE_MAX, analysis::VEL_SLIDE_MAX},
        // Up to 4 natural units the velocity slide stands at the maximum.
        {0.5, 3, 286, 3000},
    };
    for (const Case& c : cases) {
        S.Auto_Max_Angle = static_cast<Single>(c.angle);
        S.Auto_Max_Velocity = static_cast<Single>(c.velocity / S.Drive_Freq);
        options.Show();
        EXPECT_EQ(options.Max_Angle_Scroll->Value(), c.angle_slide) << c.angle;
        EXPECT_EQ(options.Max_Vel_Scroll->Value(), c.velocity_slide) << c.velocity;
        EXPECT_FALSE(options.Max_Angle->isEnabled());
        options.Cancel_Click();
    }
}

// ---------------------------------------------------------------- example codes

TEST(Dravik_Codes, ModeCodeTable) {
    struct Case {
        Integer code;
        Flag gravity, up;
        Integer full_mode;
        Integer written;  // what an example made from that state holds
    } cases[] = {
        {0, TRUE_FLAG, FALSE_FLAG, 0, 0},   {1, TRUE_FLAG, FALSE_FLAG, 1, 1},
        {2, TRUE_FLAG, FALSE_FLAG, 2, 2},   {3, TRUE_FLAG, TRUE_FLAG, 0, 3},
        {7, TRUE_FLAG, TRUE_FLAG, 0, 3},    {-3, FALSE_FLAG, TRUE_FLAG, 0, -3},
        {-4, FALSE_FLAG, FALSE_FLAG, 0, -4}, {-5, FALSE_FLAG, TRUE_FLAG, 0, -3},
        {-32768, FALSE_FLAG, TRUE_FLAG, 0, -3},
    };
    for (const Case& c : cases) {
        Shared_State S;
        S.Full_Mode = 1;
        ASSERT_TRUE(dravik::Mode_Code_Valid(c.code)) << c.code;
        dravik::Apply_Mode_Code(S, c.code);
        EXPECT_EQ(S.Gravity_On, c.gravity) << c.code;
        EXPECT_EQ(S.Axis_Up, c.up) << c.code;
        EXPECT_EQ(S.Full_Mode, c.full_mode) << c.code;
        EXPECT_EQ(dravik::Make_Mode_Code(S), c.written) << c.code;
    }
    for (Integer bad : {-1, -2}) EXPECT_FALSE(dravik::Mode_Code_Valid(bad)) << bad;
}

TEST(Dravik_Codes, HistoryCodeTable) {
    struct Case {
        Integer code;
        Flag history, extended;
        double wrap_turns;  // Wrap_Limit in half turns
        Integer written;
    } cases[] = {
        {0, FALSE_FLAG, FALSE_FLAG, 1, 0},
        {-1, TRUE_FLAG, FALSE_FLAG, 1, -1},
        {1, TRUE_FLAG, TRUE_FLAG, 2, 1},
        {5, TRUE_FLAG, TRUE_FLAG, 2, 1},
    };
    for (const Case& c : cases) {
        Shared_State S;
        S.Pi = 4 * std::atan(1.0);
        S.Two_Pi = 2 * S.Pi;
        S.History_On = c.history == TRUE_FLAG ? FALSE_FLAG : TRUE_FLAG;
        dravik::Apply_History_Code(S, c.code);
        EXPECT_EQ(S.History_On, c.history) << c.code;
        EXPECT_EQ(S.Extended_Angle, c.extended) << c.code;
        EXPECT_DOUBLE_EQ(S.Wrap_Limit, c.wrap_turns * S.Pi) << c.code;
        EXPECT_EQ(dravik::Make_History_Code(S), c.written) << c.code;
    }
}

// One record with every field; the faults below change one item each.
std::string Dravik_Set(const std::string& last_index, const std::vector<std::string>& items) {
    std::string s = "\"$1$\"\r\n\"Test set\"\r\n" + last_index + "\r\n\" One\"\r\n\"A comment\"\r\n";
    for (const std::string& i : items) s += i + "\r\n";
    return s;
}
const std::vector<std::string> GOOD = {"2", "15", "18.1", "20", "0", "-1 ", "-4 ", "-1 ", " 0 ", " 8 ", " 1 ", "-1 "};

TEST(Dravik_Codes, RecordIsCheckedWholeBeforeAnythingChanges) {
    const analysis::Example_Format& format = dravik::Dravik_Example_Format();
    analysis::Example_Set good;
    ASSERT_TRUE(analysis::Examples_Parse(Dravik_Set(" 0 ", GOOD), "good.dat", format, false, good).ok());
    ASSERT_EQ(good.Records.size(), 1u);
    const analysis::Example_Record& r = good.Records[0];
    EXPECT_EQ(r.Mode_Code, -4);
    EXPECT_EQ(r.History_Code, 1);
    EXPECT_EQ(r.Inverted_Dial, TRUE_FLAG);
    EXPECT_EQ(r.Time_Scale, 8);
    // Written again, the set is the same bytes.
    EXPECT_EQ(analysis::Examples_Format_File(good, format, false), Dravik_Set(" 0 ", GOOD));

    // A setting text the model would refuse, or an integer outside its
    // values, is kept as read; its example alone is refused, when it is
    // applied.
    const struct {
        size_t item;
        const char* value;
        const char* error;
    } kept[] = {
        {0, "0.05", "Invalid property value"},  // frequency below 0.1
        {0, "50.5", "Invalid property value"},  // above 50
        {0, "fast", "Type mismatch"},
        {1, "61", "Invalid property value"},    // amplitude above 60 percent
        {1, "-5", "Invalid property value"},    // the axis's start is a code, never a sign
        {2, "0.05", "Invalid property value"},  // Q below 0.1
        {5, " 1 ", "Invalid property value"},   // flags are -1 or 0
        {6, "-1 ", "Invalid property value"},   // no Mode_Code -1 or -2 (a negative Full_Mode)
        {6, "-2 ", "Invalid property value"},
        {7, "-2 ", "Invalid property value"},
        {8, " 1 ", "Invalid property value"},
        {9, " 25 ", "Invalid property value"},  // Time_Scale 0 .. 24
        {9, "-1 ", "Invalid property value"},
        {10, "-2 ", "Invalid property value"},  // History_Code -1, 0 or above 0
        {11, " 2 ", "Invalid property value"},  // Inverted_Dial -1 or 0
    };
    for (const auto& c : kept) {
        SCOPED_TRACE(std::to_string(c.item) + ": " + c.value);
        std::vector<std::string> items = GOOD;
        items[c.item] = c.value;
        analysis::Example_Set set;
        ASSERT_TRUE(analysis::Examples_Parse(Dravik_Set(" 0 ", items), "text.dat", format, false, set).ok());
        EXPECT_EQ(analysis::Examples_Format_File(set, format, false), Dravik_Set(" 0 ", items));
        const std::optional<analysis::Example_Fault> fault =
            analysis::Examples_Check_Record(set.Records.at(0), format, false);
        ASSERT_TRUE(fault.has_value());
        EXPECT_EQ(fault->Error.Description, c.error);
    }

    const std::string bad_value = std::string(analysis::CORRUPTED_EXAMPLE) + "Invalid property value (Error  380)";
    const std::string past_end = std::string(analysis::CORRUPTED_EXAMPLE) + "Input past end of file (Error  62)";
    const std::string mismatch = std::string(analysis::CORRUPTED_EXAMPLE) + "Type mismatch (Error  13)";
    const std::string overflow = std::string(analysis::CORRUPTED_EXAMPLE) + "Overflow (Error  6)";
    struct Case {
        size_t item;  // index into GOOD; npos: Last_Index
        const char* value;
        const std::string* message;
    } cases[] = {
        // What no set file holds: no integer, or one beyond 16 bits.
        {6, "-1.5", &mismatch},
        {9, " 32768 ", &overflow},
        {std::string::npos, "-2 ", &bad_value},
        {std::string::npos, " 1 ", &past_end},
    };
    for (const Case& c : cases) {
        std::vector<std::string> items = GOOD;
        std::string last = " 0 ";
        (c.item == std::string::npos ? last : items[c.item]) = c.value;
        analysis::Example_Set into = good;
        const analysis::Example_Result res =
            analysis::Examples_Parse(Dravik_Set(last, items), "bad.dat", format, false, into);
        EXPECT_EQ(res.Status, analysis::Example_Status::Damaged) << c.item << " " << c.value;
        EXPECT_EQ(res.Message.Text, *c.message) << c.item << " " << c.value;
        EXPECT_EQ(res.Message.Title, "Examples");
        EXPECT_EQ(into, good) << c.item << " " << c.value;
    }
    // Another program's set is refused as irrelevant.
    analysis::Example_Set into = good;
    const analysis::Example_Result foreign =
        analysis::Examples_Parse("\"$&$\"\r\n\"T\"\r\n-1\r\n", "other.dat", format, false, into);
    EXPECT_EQ(foreign.Status, analysis::Example_Status::Foreign);
    EXPECT_EQ(foreign.Message.Text, "The file <other.dat> is either corrupted or irrelevant.  Choose another file.");
}

// In a comma locale the list holds commas and the file dots.
TEST(Dravik_Codes, CommaLocaleReadsAndWritesDots) {
    test_guards::Separator_Guard comma{','};
    const analysis::Example_Format& format = dravik::Dravik_Example_Format();
    std::vector<std::string> items = GOOD;
    items[0] = "2.5";
    items[4] = "-.5";
    analysis::Example_Set set;
    ASSERT_TRUE(analysis::Examples_Parse(Dravik_Set(" 0 ", items), "c.dat", format, true, set).ok());
    EXPECT_EQ(set.Records[0].Freq_Text, "2,5");
    EXPECT_EQ(set.Records[0].Q_Text, "18,1");
    EXPECT_EQ(set.Records[0].Velocity0_Text, "-,5");
    EXPECT_EQ(analysis::Examples_Format_File(set, format, true), Dravik_Set(" 0 ", items));
    EXPECT_EQ(set.Records[0].Freq_Text, "2,5");
    // The model reads the comma form.
    Shared_State S;
    model::Dravik_Model m{S};
    m.Init_Defaults();
    analysis::Apply_Example(format, set.Records[0], S);
    ASSERT_TRUE(m.Apply_Settings());
    EXPECT_DOUBLE_EQ(S.Velocity0, -0.5);  // without gravity the velocity is per radian of the axis's phase
    EXPECT_EQ(S.Drive_Freq, 1.0);
}

// ---------------------------------------------------------------- Examples window

struct Examples_Fixture : Dravik_Dialogs {
    program_tests::Example_Folder folder{"dravik_examples", {"dravik1.dat", "dravik2.dat", "dravik3.dat"}};
    const fs::path& dir = folder.dir;
};

// A gravity-off example with the axis down, made from the state, saved and
// chosen again: it comes back as it was (gravity off, axis down), with the
// history and the extended range.
TEST_F(Examples_Fixture, ExampleWithoutGravityRoundTrips) {
    auto examples = Open_Examples();
    ASSERT_EQ(examples->Label_Examples->Text(), "Basic Set of Examples");
    program_tests::Leave_Gravity(S, false);
    S.Velocity = 0.25;
    S.Axis_Up = FALSE_FLAG;
    S.Inverted_Dial = TRUE_FLAG;
    S.Angle_Zero = S.Pi;
    // The current angle, 3 pi + 0.5, into the dial's frame [-pi, 3 pi).
    S.Angle = 3 * S.Pi + 0.5;
    const analysis::Example_Record r = Create_Example(*examples, "No gravity");
    EXPECT_EQ(S.History_On, TRUE_FLAG);
    program_tests::Expect_Made_Without_Gravity(r);
    EXPECT_EQ(r.Inverted_Dial, TRUE_FLAG);
    EXPECT_EQ(r.Angle0_Text, "-151.35211024");
    // "Save" asks first: overwrite dravik3.dat.
    const analysis::Example_Set back = Save_Mine(*examples, "dravik3.dat", dravik::Dravik_Example_Format());
    ASSERT_FALSE(back.Records.empty());
    // Saved, it reads back the same (the file holds the texts without their
    // leading blanks).
    analysis::Example_Record saved = back.Records.back(), made = r;
    for (analysis::Example_Record* record : {&saved, &made})
        for (std::string* t : analysis::Setting_Texts_Of(*record, dravik::Dravik_Example_Format()))
            t->erase(0, t->find_first_not_of(' '));
    EXPECT_EQ(saved, made);

    // Chosen later, the example brings everything back.
    program_tests::Leave_Gravity(S, true);
    S.Axis_Up = TRUE_FLAG;
    S.Inverted_Dial = FALSE_FLAG;
    Choose_Last(*examples);
    program_tests::Expect_Chosen_Without_Gravity(S);
    EXPECT_EQ(S.Axis_Up, FALSE_FLAG);
    EXPECT_EQ(S.Inverted_Dial, TRUE_FLAG);
    EXPECT_EQ(S.Poincare_On, TRUE_FLAG);
    EXPECT_DOUBLE_EQ(S.Drive_Ampl, 0.15);
}

// A damaged set leaves the list and the settings as they were.
TEST_F(Examples_Fixture, DamagedSetChangesNothing) {
    auto examples = Open_Examples();
    const analysis::Example_Set before = examples->Set();
    std::vector<std::string> items = GOOD;
    items[6] = "up";
    {
        std::ofstream f(dir / "bad.dat", std::ios::binary);
        f << Dravik_Set(" 0 ", items);
    }
    const Shared_State state = S;
    examples->File_Box = [](bool, const std::string&) { return std::optional<std::string>("bad.dat"); };
    script.Shown.clear();
    examples->Open_Click();
    EXPECT_TRUE(Shown(std::string(analysis::CORRUPTED_EXAMPLE) + "Type mismatch (Error  13)", "Examples"));
    EXPECT_EQ(examples->Set(), before);
    EXPECT_EQ(S.Freq_Text, state.Freq_Text);
    EXPECT_EQ(S.Gravity_On, state.Gravity_On);
}

// One bad setting text in the first example of a hand-edited set: the set
// reads, its second example (no gravity, its codes unpacked) applies, and
// the first is refused at OK with the message dravik's Settings gives for
// that value, or as corrupted data where Settings has none (it brings an
// amplitude above 60 to 60 without a word); the window stays open and the
// settings stay as they were.
TEST_F(Examples_Fixture, ABadSettingTextRefusesOnlyItsOwnExample) {
    const struct {
        size_t item;
        const char* value;
        std::string message;
        const char* title;
    } cases[] = {
        {0, "0.05", "Admissible values of the axis frequency lie in the range 0.1 - 50 units of natural frequency.",
         "Warning !"},
        {1, "61", std::string(analysis::CORRUPTED_EXAMPLE) + "Invalid property value", "Examples"},
        {2, "fast", std::string(analysis::CORRUPTED_EXAMPLE) + "Type mismatch", "Examples"},
    };
    auto examples = Open_Examples();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        std::vector<std::string> bad = GOOD;
        bad[c.item] = c.value;
        std::string file = Dravik_Set(" 1 ", bad) + "\" Two\"\r\n\"Fine\"\r\n";
        for (const std::string& i : GOOD) file += i + "\r\n";
        std::ofstream(dir / "hand.dat", std::ios::binary) << file;
        examples->Show();
        examples->File_Box = [](bool, const std::string&) { return std::optional<std::string>("hand.dat"); };
        script.Shown.clear();
        examples->Open_Click();
        EXPECT_TRUE(script.Shown.empty());
        ASSERT_EQ(examples->List1->List_Count(), 2);

        program_tests::Leave_Gravity(S, true);
        S.Inverted_Dial = FALSE_FLAG;
        S.Form_Code = "Sy";
        const Shared_State before = S;
        examples->List1->Set_List_Index(0);
        examples->OK_Click();
        ASSERT_EQ(script.Shown.size(), 1u);
        EXPECT_EQ(script.Shown[0].Text, c.message);
        EXPECT_EQ(script.Shown[0].Title, c.title);
        EXPECT_TRUE(examples->isVisible());
        EXPECT_EQ(S.Form_Code, "Sy");
        EXPECT_EQ(S.Freq_Text, before.Freq_Text);
        EXPECT_EQ(S.Ampl_Text, before.Ampl_Text);
        EXPECT_EQ(S.Gravity_On, TRUE_FLAG);
        EXPECT_EQ(S.Inverted_Dial, FALSE_FLAG);
        EXPECT_EQ(S.Extended_Angle, FALSE_FLAG);
        EXPECT_EQ(S.Drive_Ampl, before.Drive_Ampl);

        examples->List1->Set_List_Index(1);
        examples->OK_Click();
        EXPECT_FALSE(examples->isVisible());
        EXPECT_EQ(S.Form_Code, "Ex");
        EXPECT_EQ(S.Gravity_On, FALSE_FLAG);
        EXPECT_EQ(S.Inverted_Dial, TRUE_FLAG);
        EXPECT_EQ(S.Extended_Angle, TRUE_FLAG);
    }
}

// A hand-edited set with one integer outside its values in one example (a
// flag of 1, a Mode_Code that means nothing, a time scale beyond 24, a
// History_Code below -1, a dial that is no flag): the set reads, that
// example alone is refused as corrupted data, and the set saves as it was
// read.
TEST_F(Examples_Fixture, AnIntegerOutsideItsValuesRefusesOnlyItsOwnExample) {
    auto examples = Open_Examples();
    const std::string bad = std::string(analysis::CORRUPTED_EXAMPLE) + "Invalid property value";
    // After the five setting texts: Friction_On, Mode_Code, Auto_Scale_On,
    // Separatrix_On, Time_Scale, History_Code, Inverted_Dial.
    program_tests::Expect_Refused_Alone(*examples, script, S, dravik::Dravik_Example_Format(),
                                        {{5, " 1 ", bad},
                                         {6, "-1 ", bad},
                                         {6, "-2 ", bad},
                                         {9, " 25 ", bad},
                                         {10, "-2 ", bad},
                                         {11, " 1 ", bad}});
}

// Every Mode_Code of a hand-edited set through O&K. A code three or more
// away from 0 starts the axis up, a negative one switches gravity off, and
// Full_Mode is the code from 0 to 2, else 0; -4 is the code an example made
// without gravity and with the axis down holds. -1 and -2 would ask for a
// negative Full_Mode: that example alone is refused and nothing changes.
// Saved, the set is the same bytes; an example made from the state O&K left
// holds a code that brings the same state back.
TEST_F(Examples_Fixture, EveryModeCodeAppliesAsItDecodes) {
    const struct {
        Integer code;
        bool applies;
        Flag gravity, up;
        Integer full_mode;
    } cases[] = {
        {-32768, true, FALSE_FLAG, TRUE_FLAG, 0}, {-7, true, FALSE_FLAG, TRUE_FLAG, 0},
        {-5, true, FALSE_FLAG, TRUE_FLAG, 0},     {-4, true, FALSE_FLAG, FALSE_FLAG, 0},
        {-3, true, FALSE_FLAG, TRUE_FLAG, 0},     {-2, false, FALSE_FLAG, FALSE_FLAG, 0},
        {-1, false, FALSE_FLAG, FALSE_FLAG, 0},   {0, true, TRUE_FLAG, FALSE_FLAG, 0},
        {1, true, TRUE_FLAG, FALSE_FLAG, 1},      {2, true, TRUE_FLAG, FALSE_FLAG, 2},
        {3, true, TRUE_FLAG, TRUE_FLAG, 0},       {4, true, TRUE_FLAG, TRUE_FLAG, 0},
        {5, true, TRUE_FLAG, TRUE_FLAG, 0},       {7, true, TRUE_FLAG, TRUE_FLAG, 0},
        {32767, true, TRUE_FLAG, TRUE_FLAG, 0},
    };
    // Integers stand as the set is written: a blank or a minus first, a
    // blank after.
    const auto item = [](int n) { return (n < 0 ? "" : " ") + std::to_string(n) + " "; };
    const int count = static_cast<int>(std::size(cases));
    std::string file = "\"$1$\"\r\n\"Codes\"\r\n" + item(count - 1) + "\r\n";
    for (const auto& c : cases) {
        file += "\" Code " + std::to_string(c.code) + "\"\r\n\"c\"\r\n";
        std::vector<std::string> items = GOOD;
        items[6] = item(c.code);
        for (const std::string& i : items) file += i + "\r\n";
    }
    std::ofstream(dir / "hand.dat", std::ios::binary) << file;
    auto examples = Open_Examples();
    examples->File_Box = [](bool, const std::string&) { return std::optional<std::string>("hand.dat"); };
    script.Shown.clear();
    examples->Open_Click();
    ASSERT_TRUE(script.Shown.empty());
    ASSERT_EQ(examples->List1->List_Count(), count);

    // Saved (an example moved down and back up), the file is the same.
    examples->List1->Set_List_Index(0);
    examples->Down_Click();
    examples->Up_Click();
    script.Answer(Msg_Answer::Yes);  // overwrite hand.dat
    examples->Save_Click();
    EXPECT_EQ(program_tests::File_Bytes((dir / "hand.dat").string()), file);

    for (int i = 0; i < count; ++i) {
        const auto& c = cases[i];
        SCOPED_TRACE(c.code);
        program_tests::Leave_Gravity(S, true);
        S.Axis_Up = FALSE_FLAG;
        S.Full_Mode = 1;
        S.Form_Code = "Sy";
        examples->Show();
        script.Shown.clear();
        examples->List1->Set_List_Index(i);
        examples->OK_Click();
        if (!c.applies) {
            ASSERT_EQ(script.Shown.size(), 1u);
            EXPECT_EQ(script.Shown[0].Text, std::string(analysis::CORRUPTED_EXAMPLE) + "Invalid property value");
            EXPECT_TRUE(examples->isVisible());
            EXPECT_EQ(S.Form_Code, "Sy");
            EXPECT_EQ(S.Gravity_On, TRUE_FLAG);
            EXPECT_EQ(S.Axis_Up, FALSE_FLAG);
            EXPECT_EQ(S.Full_Mode, 1);
            continue;
        }
        EXPECT_TRUE(script.Shown.empty());
        EXPECT_FALSE(examples->isVisible());
        EXPECT_EQ(S.Form_Code, "Ex");
        EXPECT_EQ(S.Gravity_On, c.gravity);
        EXPECT_EQ(S.Axis_Up, c.up);
        EXPECT_EQ(S.Full_Mode, c.full_mode);

        // "&Create New Example" writes what O&K reads back as this state.
        examples->Show();
        const analysis::Example_Record made = Create_Example(*examples, "Made");
        EXPECT_TRUE(dravik::Mode_Code_Valid(made.Mode_Code)) << made.Mode_Code;
        program_tests::Leave_Gravity(S, true);
        S.Axis_Up = FALSE_FLAG;
        S.Full_Mode = 1;
        Choose_Last(*examples);
        EXPECT_EQ(S.Form_Code, "Ex");
        EXPECT_EQ(S.Gravity_On, c.gravity);
        EXPECT_EQ(S.Axis_Up, c.up);
        EXPECT_EQ(S.Full_Mode, c.full_mode);
    }
}

// A velocity beyond what an example starts from (10,000 either way) is
// refused as corrupted data: Settings' message names (-100, 100), less than
// O&K takes. The frequency's message names what O&K takes.
TEST_F(Examples_Fixture, ARefusedTextNamesTheRangeOkTakes) {
    auto examples = Open_Examples();
    const std::string bad = std::string(analysis::CORRUPTED_EXAMPLE) + "Invalid property value";
    program_tests::Expect_Refused_Alone(
        *examples, script, S, dravik::Dravik_Example_Format(),
        {{4, "2e4", bad},
         {4, "-10000.5", bad},
         {0, "51", "Admissible values of the axis frequency lie in the range 0.1 - 50 units of natural frequency.",
          "Warning !"}});
}

// The pivot shaken fast and far swings the pendulum past a hundred natural
// units (-103 after 10 periods at 50 and 60 percent): an example made there
// is kept, and so is the rest of the custom set.
TEST_F(Examples_Fixture, ExampleOfAFastShakenRunIsKept) {
    Accept({.Freq = " 50", .Ampl = " 60"});
    for (int p = 0; p < 10; ++p) m.Step_Period();
    ASSERT_LT(S.Velocity * S.Drive_Freq, -100);
    auto examples = Open_Examples();
    Expect_Run_Kept(*examples, "dravik3.dat", dravik::Dravik_Example_Format());
}

// ---------------------------------------------------------------- help

TEST_F(Dravik_Dialogs, HelpBoxesShowDraviksTexts) {
    views::Install_Help_Texts(program.Make_Help_Texts());
    program_tests::Expect_Help_Boxes({
        {views::Help_General, "General Instructions", "If you have used any Windows application programs earlier, "},
        {views::Help_Controls, "Instructions", "Command buttons perform the following functions:     \n"},
        {views::Help_Spectr_Explain, "Explanation", "This screen allows you to plot separate harmonic components "},
        {views::Help_Properties, "Instructions", "To change the properties of the system (the amplitude and "},
    }, program_tests::Words_At::Start);
    // The physics box offers the paper; No opens nothing, Yes reports the
    // paper missing beside the program.
    int opened = 0;
    const plat::Document_Opener previous = plat::Set_Document_Opener([&](const QString&) {
        ++opened;
        return true;
    });
    script.Shown.clear();
    script.Answer(Msg_Answer::No);
    views::Help_Physics();
    ASSERT_EQ(script.Shown.size(), 1u);
    EXPECT_EQ(script.Shown[0].Title, "Theoretical background");
    EXPECT_EQ(script.Shown[0].Text.rfind("A description and investigation of the simulated physical system can be "
                                         "found in the paper '",
                                         0),
              0u);
    EXPECT_NE(script.Shown[0].Text.find("attached to this program as a PDF file 'Kestrand.pdf'. To read it or to "
                                        "print out a hard copy (25 pages), you should use the 'Adobe Acrobat "
                                        "Reader' program. \n\nYes, I want to open the Manual now:"),
              std::string::npos);
    EXPECT_EQ(opened, 0);
    script.Answer(Msg_Answer::Yes);
    views::Help_Physics();
    EXPECT_EQ(opened, 0);
    EXPECT_EQ(script.Shown.size(), 3u);  // the question and the missing paper's message
    plat::Set_Document_Opener(previous);
    views::Install_Help_Texts(std::make_unique<views::Help_Texts>());
}

// ---------------------------------------------------------------- shipped sets

// Turns over the top once settled (Any for a pendulum standing about the
// top, where they mean nothing).
using Revs = shipped::Turns;
using shipped::ANY;

struct Run_Result {
    int Period = 0;  // drive periods until the state repeats; 0 none up to 16
    long Right = 0, Left = 0;  // turns over the top while measured
    // Distance from hanging down, degrees (0 .. 180): while measured, and
    // the least and the largest over the whole run.
    double Low = 180, High = 0, Whole_Low = 180, Whole_High = 0;
};

// The skip integrator of the model from the example's initial state.
Run_Result Run_Example(model::Dravik_Model& m, Shared_State& S, int transient, int measured) {
    Run_Result r;
    std::vector<std::pair<double, double>> ends;
    double x = S.Angle, v = S.Velocity;
    model::Wrap_Turns(x, S.Pi, S.Two_Pi);
    for (int p = 0; p < transient + measured; ++p) {
        const bool measuring = p >= transient;
        S.Skip_Phase = 0;
        S.Drive_Factor = m.Drive_Factor_At(0);
        for (int i = 0; i < S.Steps_Per_Period; ++i) {
            m.Step_RK4(x, v);
            const double turns = model::Wrap_Turns(x, S.Pi, S.Two_Pi);
            const double d = std::fabs(x) * 180 / S.Pi;
            r.Whole_Low = std::min(r.Whole_Low, d);
            r.Whole_High = std::max(r.Whole_High, d);
            if (!measuring) continue;
            if (turns > 0) r.Right += static_cast<long>(turns);
            if (turns < 0) r.Left -= static_cast<long>(turns);
            r.Low = std::min(r.Low, d);
            r.High = std::max(r.High, d);
        }
        if (measuring) ends.emplace_back(x, v);
    }
    r.Period = shipped::Repeat_Period(ends, S.Two_Pi);
    return r;
}

constexpr int ANY_PERIOD = -1;

// What each shipped example's comment promises, in degrees from hanging
// down: the least and the largest distance once settled, the least over
// the whole run (180 - the farthest it ever gets from the top), and the
// largest over the whole run (the swing before it settles).
struct Promise {
    const char* name;
    int period;  // 0: none; ANY_PERIOD: not checked
    Revs revs;
    double low_lo, low_hi;
    double high_lo, high_hi;
    double whole_low_min;
    bool inverted_dial;
    double whole_high_lo = ANY, whole_high_hi = ANY;
};
const Promise PROMISES[] = {
    // dravik1.dat
    {" Parametric resonance", 2, Revs::None, 0, 5, 77.5, 79.5, ANY, false, 90, 110},
    {" Growth from a tiny deflection", 2, Revs::None, 0, 5, 77.5, 79.5, ANY, false, 90, 110},
    {" Below the threshold", ANY_PERIOD, Revs::None, 0, 0.5, 0, 0.5, ANY, false},
    {" Just above the threshold", 2, Revs::None, 0, 5, 23, 24.5, ANY, false},
    {" Inverted pendulum", ANY_PERIOD, Revs::Any, 179, 180, 179, 180, 160, true},
    {" Too slow to hold it up", ANY_PERIOD, Revs::None, 0, 1, 0, 1, ANY, false},
    {" Rotation", 1, Revs::Right_Each_Period, ANY, ANY, ANY, ANY, ANY, false},
    {" Chaotic motion", 0, Revs::Both_Ways, ANY, ANY, ANY, ANY, ANY, false},
    // dravik2.dat
    {" Two motions at one frequency: rest", ANY_PERIOD, Revs::None, 0, 0.5, 0, 0.5, ANY, false, 38, 47},
    {" Two motions at one frequency: swing", 2, Revs::None, 0, 5, 107, 108.5, ANY, false, 120, 127},
    {" Upper edge of the resonance", 2, Revs::None, 0, 5, 5.5, 7, ANY, false},
    {" Upright, the axis starting up", ANY_PERIOD, Revs::Any, 177, 180, 177, 180, 145, true},
    {" No gravity: at rest upside down", ANY_PERIOD, Revs::Any, 179.5, 180, 179.5, 180, ANY, true},
    {" No gravity: at rest hanging down", ANY_PERIOD, Revs::None, 0, 0.5, 0, 0.5, ANY, false},
    {" Rotation to the left", 1, Revs::Left_Each_Period, ANY, ANY, ANY, ANY, ANY, false},
    {" Chaos over two turns", 0, Revs::Both_Ways, ANY, ANY, ANY, ANY, ANY, false},
    // dravik3.dat
    {" Faster rotation", 1, Revs::Right_Each_Period, ANY, ANY, ANY, ANY, ANY, false},
    {" Upright at 15 times", ANY_PERIOD, Revs::Any, 178, 180, 178, 180, 150, true},
};

TEST_F(Dravik_Dialogs, EveryShippedExampleShowsWhatItsCommentSays) {
    constexpr int TRANSIENT = 300, MEASURED = 60;
    const analysis::Example_Format& format = dravik::Dravik_Example_Format();
    int checked = 0;
    shipped::Each_Record({"dravik1.dat", "dravik2.dat", "dravik3.dat"}, format, PROMISES, checked,
                         [&](const analysis::Example_Record& rec, const Promise& promise) {
        const Promise* p = &promise;
        EXPECT_EQ(rec.Inverted_Dial, p->inverted_dial ? TRUE_FLAG : FALSE_FLAG) << rec.Name;
        // The example as stored, and started a little off.
        shipped::Each_Start(format, rec, S, m, [&](const std::string& name) {
            const Run_Result r = Run_Example(m, S, TRANSIENT, MEASURED);
            if (p->period != ANY_PERIOD) {
                EXPECT_EQ(r.Period, p->period) << name;
            }
            shipped::Expect_Within(r.Low, p->low_lo, p->low_hi, name + " nearest to hanging down");
            shipped::Expect_Within(r.High, p->high_lo, p->high_hi, name + " farthest from hanging down");
            if (!std::isnan(p->whole_low_min)) {
                EXPECT_GE(r.Whole_Low, p->whole_low_min) << name;
            }
            shipped::Expect_Within(r.Whole_High, p->whole_high_lo, p->whole_high_hi, name + " farthest of the run");
            shipped::Expect_Turns(p->revs, r.Right, r.Left, MEASURED, name);
        });
    });
    EXPECT_EQ(checked, static_cast<int>(std::size(PROMISES)));
}

// The inverted pendulum's threshold, about 9.5 times the natural frequency
// at 15 percent, holds for a small deflection only: released 1 degree from
// the top the pendulum stays up at 9.5 times and falls at 9.45 and 9;
// released 10 degrees from the top, as the example starts, it still falls
// at 9.5 times and needs 10.
TEST_F(Dravik_Dialogs, TheInvertedPendulumsThresholdHoldsForSmallDeflections) {
    constexpr int TRANSIENT = 300, MEASURED = 60;
    const analysis::Example_Format& format = dravik::Dravik_Example_Format();
    analysis::Example_Set set;
    const std::filesystem::path bin = QCoreApplication::applicationDirPath().toStdString();
    ASSERT_TRUE(analysis::Examples_Read_File((bin / "dravik1.dat").string(), format, false, set).ok());
    const auto rec = std::find_if(set.Records.begin(), set.Records.end(),
                                  [](const analysis::Example_Record& r) { return r.Name == " Inverted pendulum"; });
    ASSERT_NE(rec, set.Records.end());
    const struct {
        const char* freq;
        const char* angle;
        bool stays_up;
    } starts[] = {{"9.5", "179", true}, {"9.45", "179", false}, {"9", "179", false},
                  {"9.5", "170", false}, {"10", "170", true}};
    for (const auto& c : starts) {
        analysis::Example_Record r = *rec;
        r.Freq_Text = c.freq;
        r.Angle0_Text = c.angle;
        analysis::Apply_Example(format, r, S);
        ASSERT_TRUE(m.Apply_Settings()) << c.freq;
        const Run_Result run = Run_Example(m, S, TRANSIENT, MEASURED);
        if (c.stays_up) {
            EXPECT_GE(run.Low, 179) << c.freq << " times, from " << c.angle;
        } else {
            EXPECT_LE(run.High, 10) << c.freq << " times, from " << c.angle;  // fallen: swinging about the bottom
        }
    }
}

// "Chaos over two turns" skipped 300 periods: in period 253 the velocity
// turns at step 17 and back at step 18, the swing's top falling between the
// two, 1.4e-5 rad beyond where the first turn was seen. Both reversals are
// half an oscillation: 87.5, as a count of every reversal at the skip's
// steps and a fine integration from the same state read.
TEST_F(Dravik_Dialogs, AReversalWhoseTopFallsBetweenTwoStepsCounts) {
    Choose_Shipped_Example(" Chaos over two turns");
    for (int i = 0; i < 300; ++i) m.Step_Period();
    EXPECT_EQ(S.Elapsed_Periods, 300);
    EXPECT_EQ(S.Osc_Count, 87.5);
}

// What Phase announces for the examples that name a period, as a student
// runs them. Two run after the skip the box offers (60 periods): from 1
// degree below its start the upper edge's swing first dies down to almost
// nothing, and run at once Phase shows 1 until the swing has grown again.
const shipped::Phase_Promise PHASE_PROMISES[] = {
    {" Parametric resonance", "Phase shows Period = 2", 0, "Period = 2"},
    {" Just above the threshold", "repeating after two periods", 0, "Period = 2"},
    {" Two motions at one frequency: swing", "repeating after two periods", 60, "Period = 2"},
    {" Upper edge of the resonance", "repeating after two periods", 60, "Period = 2"},
};

TEST_F(Dravik_Dialogs, ShippedPeriodsAreWhatPhaseAnnounces) {
    auto phase = program.Make_Phase(m, targets);
    shipped::Expect_Phase_Promises({"dravik1.dat", "dravik2.dat", "dravik3.dat"}, dravik::Dravik_Example_Format(),
                                   PHASE_PROMISES, *phase, S, m);
}

}  // namespace

TEST_F(Examples_Fixture, EveryShippedCommentShowsWhole) {
    auto examples = Open_Examples();
    shipped::Expect_Comments_Shown_Whole(*examples);
}
