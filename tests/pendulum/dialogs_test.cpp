// pendulum's Settings (three rows, modal), its title texts and menus.
#include <gtest/gtest.h>

#include <QFrame>
#include <algorithm>
#include <string>

#include "controls.hpp"
#include "dialogs.hpp"
#include "graph_scales.hpp"
#include "options_dialog.hpp"
#include "numbers.hpp"
#include "pendulum_program.hpp"
#include "settings_dialog.hpp"
#include "support/program_fixture.hpp"
#include "support/typed_maxima.hpp"
#include "support/typed_settings.hpp"
#include "test_guards.hpp"

namespace {

// The rows of pendulum's Settings.
enum { Q = 0, Angle = 1, Vel = 2 };

using Pendulum_Dialogs = program_tests::Dialogs_Fixture<pendulum::Pendulum_Program, model::Pendulum_Model>;

TEST_F(Pendulum_Dialogs, SettingsFoldAnglesAndKeepQFromOneTenth) {
    const auto dlg_ptr = program.Make_Settings(m);
    views::Settings_Dialog& dlg = *dlg_ptr;
    dlg.Show();
    ASSERT_EQ(dlg.Rows(), 3);
    EXPECT_TRUE(dlg.Layout().Modal);
    const std::string q_low = "Values of Q smaller than 0.1 are inadmissible. ";
    const std::string vel_advice =
        "Recommended values of the initial angular velocity \nlie in the interval (-5, 5) units of natural frequency.";
    program_tests::Expect_Typed_Settings(dlg, script, {
        {Angle, "540", true, " 180.0", 18000, nullptr, ""},
        {Angle, "-190", true, " 170.0", 17000, nullptr, ""},
        {Angle, "180", true, " 180.0", 18000, nullptr, ""},
        {Angle, "-180", true, " -180.0", -18000, nullptr, ""},
        {Q, "0.05", true, " 0.1", 10, &q_low, "WARNING !"},
        {Q, "500", true, " 500.0", 30000, nullptr, ""},
        {Q, "2.5", true, " 2.5", 250, nullptr, ""},
        {Vel, "-1.5", true, " -1.5", -3000, nullptr, ""},
        // Beyond the advice the value stays and the slide does not move.
        {Vel, "6", true, " 6.0", 5000, &vel_advice, "Warning!"},
    }, program_tests::Pending::Box_Text);
    dlg.Cancel_Click();
}

TEST_F(Pendulum_Dialogs, SettingsOkRestartsOnlyOnAChange) {
    const auto dlg_ptr = program.Make_Settings(m);
    views::Settings_Dialog& dlg = *dlg_ptr;
    dlg.Show();
    S.Angle = 1.25;  // the motion somewhere on its way
    S.Form_Code = "Sy";
    dlg.OK_Click();
    EXPECT_EQ(S.Angle, 1.25);
    EXPECT_EQ(S.Form_Code, "Sy");

    // Velocity 6 survives the advice and is used; friction off leaves no
    // damping.
    dlg.Show();
    dlg.Box(Vel)->Set_Text("6");
    ASSERT_TRUE(dlg.Check(Vel));
    dlg.Friction_Click(false);
    dlg.OK_Click();
    EXPECT_EQ(S.Form_Code, "St");
    EXPECT_EQ(S.Velocity0, 6);
    EXPECT_EQ(S.Velocity, 6);
    EXPECT_EQ(S.Inv_Q, 0);
    EXPECT_EQ(S.Damping, 0);
}

// Q beyond what the model takes, the angle changed: OK stores nothing; the
// Q box brings the value to its limit with its message, as when it is left.
TEST_F(Pendulum_Dialogs, SettingsOKNamesAStoredValueTheModelRefuses) {
    const auto dlg = program.Make_Settings(m);
    program_tests::Expect_OK_Names_Stored_Beyond(
        *dlg, S, script, {Q, " 2000000", "Values of Q larger than 1000000 are inadmissible. ", "WARNING !", "1000000.0"}, Angle);
}

TEST(Pendulum_Title, SevenSectionsAndItsOwnViews) {
    const pendulum::Pendulum_Program program;
    const views::Title_Texts t = program.Title();
    ASSERT_EQ(t.Sections.size(), 7u);
    EXPECT_EQ(t.Sections[0].Label, "Tutorial");
    EXPECT_EQ(t.Sections[0].Extra, pendulum::TUTOR_WINDOW);
    EXPECT_EQ(t.Sections[5].Label, "Phase Portrait of the System");
    EXPECT_EQ(t.Sections[5].Extra, pendulum::PORTRAIT_WINDOW);
    EXPECT_EQ(t.Sections[6].Target, views::Title_Target::Quit);
    EXPECT_TRUE(t.Keep_Current_Directory);
    EXPECT_TRUE(t.Thin_Lines_At_Load);
    EXPECT_FALSE(t.Sweep_Menu);
}

}  // namespace

namespace {

TEST_F(Pendulum_Dialogs, OptionsAdmitVelocitiesAboveOneFifthAndHaveNoPhaseBoxes) {
    auto options = program.Make_Options(m);
    options->Show();
    EXPECT_FALSE(options->Check_Separatrix->isVisibleTo(options.get()));
    EXPECT_FALSE(options->Check_Poincare->isVisibleTo(options.get()));
    EXPECT_TRUE(options->Check_Dark->isVisibleTo(options.get()));
    const std::string range =
        "Admissible values of maximal angular velocity \nlie in the interval (0.2 - 10) units of natural frequency.";
    // Each value puts its slide at its place; the top of the range, 10, at
    // the slide's end.
    struct Case {
        const char* typed;
        double shown;
        bool message;
        int slide;
    } cases[] = {{"2.5", 2.5, false, 2500}, {"12", 10, true, 10000}, {"0.15", 0.1, true, 100},
                 {"0.1", 0.1, true, 100},    {"10", 10, false, 10000}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        script.Shown.clear();
        options->Max_Velocity->Set_Text(c.typed);
        options->Max_Velocity_Lost_Focus();
        EXPECT_DOUBLE_EQ(num::read_plain(options->Max_Velocity->Text()), c.shown);
        EXPECT_EQ(options->Max_Vel_Scroll->Value(), c.slide);
        ASSERT_EQ(script.Shown.size(), c.message ? 1u : 0u);
        if (c.message) {
            EXPECT_EQ(script.Shown[0].Text, range);
        }
    }
    // The angle: 200, 0.2 and 0.5 itself become the limits with the
    // message; 180 is admitted. The slide runs from 1 degree (10 tenths):
    // an angle below it puts the slide at its start.
    EXPECT_EQ(options->Max_Angle_Scroll->Min(), 10);
    EXPECT_EQ(options->Max_Angle_Scroll->Max(), analysis::ANGLE_SLIDE_MAX);
    struct Angle_Case {
        const char* typed;
        double shown;
        bool message;
        int slide;
    } angles[] = {{"200", 180, true, analysis::ANGLE_SLIDE_MAX},
                  {"0.2", 0.5, true, 10},
                  {"0.5", 0.5, true, 10},
                  {"0.8", 0.8, false, 10},
                  {"180", 180, false, analysis::ANGLE_SLIDE_MAX}};
    for (const Angle_Case& c : angles) {
        SCOPED_TRACE(c.typed);
        script.Shown.clear();
        options->Max_Angle_Scroll->Set_Value(900);
        options->Max_Angle->Set_Text(c.typed);
        options->Max_Angle_Lost_Focus();
        EXPECT_DOUBLE_EQ(num::read_plain(options->Max_Angle->Text()), c.shown);
        EXPECT_EQ(options->Max_Angle_Scroll->Value(), c.slide);
        EXPECT_EQ(script.Shown.size(), c.message ? 1u : 0u);
    }
    // No frame stands empty where the phase boxes would be.
    for (QFrame* f : options->findChildren<QFrame*>()) {
        if (!f->isVisibleTo(options.get()) || !dynamic_cast<plat::Panel*>(f)) continue;
        bool holds = false;
        for (QWidget* w : f->findChildren<QWidget*>()) holds = holds || w->isVisibleTo(options.get());
        EXPECT_TRUE(holds) << "an empty panel at " << f->y();
    }
    options->Cancel_Click();
}


TEST_F(Pendulum_Dialogs, OptionsOKCommitsWhatTheBoxesShow) {
    auto options = program.Make_Options(m);
    S.Auto_Scale_On = FALSE_FLAG;
    program_tests::Expect_OK_Commits_What_The_Box_Shows(*options, S, script, {
        {"20", false, true, " 10.0"},
        {"45", true, false, " 45.0"},
    });
}

// The background and the line width act at once and stay; Cancel takes back
// only the choice of scales. The help is the free pendulum's own.
TEST_F(Pendulum_Dialogs, OptionsCancelTakesBackOnlyTheScales) {
    auto options = program.Make_Options(m);
    S.Thin_Lines = TRUE_FLAG;
    S.Dark_Back = TRUE_FLAG;
    S.Auto_Scale_On = TRUE_FLAG;
    options->Show();
    options->Check_Thin->Set_Checked(false);
    options->Check_Dark->Set_Checked(false);
    EXPECT_EQ(S.Thin_Lines, FALSE_FLAG);
    EXPECT_EQ(S.Dark_Back, FALSE_FLAG);
    options->Option_Custom->On_Click();
    EXPECT_EQ(S.Auto_Scale_On, FALSE_FLAG);
    options->Cancel_Click();
    EXPECT_EQ(S.Auto_Scale_On, TRUE_FLAG);
    EXPECT_EQ(S.Thin_Lines, FALSE_FLAG);
    EXPECT_EQ(S.Dark_Back, FALSE_FLAG);

    options->Options_Show_Help();
    ASSERT_EQ(script.Shown.size(), 1u);
    const plat::Shown_Dialog& help = script.Shown[0];
    EXPECT_EQ(help.Title, "Options");
    EXPECT_EQ(help.Text.rfind("With this control panel you can change conditions ", 0), 0u) << help.Text;
    EXPECT_EQ(help.Text.find("Poincar"), std::string::npos);
    for (const char* topic : {"space for the plots", "background", "thin or thick", "scales"})
        EXPECT_NE(help.Text.find(topic), std::string::npos) << topic;
}

}  // namespace
