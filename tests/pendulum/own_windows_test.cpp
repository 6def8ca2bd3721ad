// pendulum's own windows under the offscreen platform: the spectrum of a
// chosen amplitude with its harmonics, sums and checks of the amplitude box;
// the phase portrait's runs, list, energy box and demonstration; the
// tutorial's items, well and counting. Ticks and pauses are fired directly.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "dialogs.hpp"
#include "numbers.hpp"
#include "pendulum_analysis.hpp"
#include "pendulum_help.hpp"
#include "pendulum_program.hpp"
#include "pendulum_syst.hpp"
#include "pendulum_views.hpp"
#include "pendulum_windows.hpp"
#include "program_windows.hpp"
#include "title_window.hpp"
#include "options_dialog.hpp"
#include "settings_dialog.hpp"
#include "sheet_printer.hpp"
#include "support/glides.hpp"
#include "support/help_boxes.hpp"
#include "support/program_fixture.hpp"
#include "support/window_texts.hpp"
#include "test_guards.hpp"
#include "title_window.hpp"

namespace {

using namespace pendulum;

struct OwnWindows : ::testing::Test {
    test_guards::Separator_Guard separator_{'.'};
    OwnWindows() {
        m.Ui = &ui;
        S.Speed = 0;
        m.Init_Defaults();
        m.Set_Colors();
    }
    bool Has_Color(const plat::Picture& p, Color c) const { return program_tests::Pixels_Of(&p, c) > 0; }
    std::vector<std::string> Messages() const {
        std::vector<std::string> out;
        for (const auto& d : script.Shown) out.push_back(d.Text);
        return out;
    }
    Pendulum_Program program;
    Shared_State S;
    model::Pendulum_Model m{S};
    plat::Qt_Ui_Services ui;
    views::Targets targets;
    plat::Dialog_Script script;
};

// ---- Spectr -------------------------------------------------------------

TEST_F(OwnWindows, SpectrLoadsAt170AndDrawsUpToTheHarmonicNamed) {
    Free_Spectr_Window w(m, program, targets);
    w.Show();
    EXPECT_EQ(w.Analysis().Np, 3);
    EXPECT_EQ(w.Label_Frequency->Text().substr(0, 6), " 2.439");
    EXPECT_EQ(w.Pic_Ang->Pixel_Width(), 3 * w.Analysis().Pp);
    EXPECT_EQ(S.Form_Code, "Sp");
    EXPECT_EQ(w.Label_UpTo->Text(), "up to 21");

    // The spin stops at 1 and at 10.
    for (int i = 0; i < 12; ++i) w.Up_To_Down();
    EXPECT_EQ(w.Up_To(), 1);
    EXPECT_EQ(w.Label_UpTo->Text(), "up to 3");
    // Draw all up to 3: harmonics 1 and 3 with their sums, then the animation.
    w.All_Click();
    EXPECT_EQ(w.Next_Draw(), 2);
    EXPECT_EQ(w.Command_Draw->Caption(), "&Draw 5-th");
    EXPECT_TRUE(w.Running());
    EXPECT_TRUE(Has_Color(*w.Pic_HrmA, w.Harmonic_Color(1)));
    EXPECT_FALSE(Has_Color(*w.Pic_HrmA, w.Harmonic_Color(2)));
    w.Go_Click();
    EXPECT_FALSE(w.Running());

    for (int i = 0; i < 12; ++i) w.Up_To_Up();
    EXPECT_EQ(w.Up_To(), 10);
    w.Erase_Click();
    w.All_Click();
    // All eleven: the last keeps its caption and may be drawn again.
    EXPECT_EQ(w.Next_Draw(), 10);
    EXPECT_EQ(w.Command_Draw->Caption(), "&Draw 21-th");
    w.Draw_Click();
    EXPECT_EQ(w.Command_Draw->Caption(), "&Draw 21-th");
    w.Go_Click();
}

TEST_F(OwnWindows, SpectrAnimationTracesOneColumnATick) {
    Free_Spectr_Window w(m, program, targets);
    w.Show();
    w.Go_Click();
    ASSERT_TRUE(w.Running());
    for (int i = 0; i < 5; ++i) w.Timer1().Fire();
    EXPECT_EQ(w.Trace_Column(), 5);
    // Pausing at the end of the graphs (the default when full).
    S.Full_Mode = 2;
    for (int i = 5; i < 3 * w.Analysis().Pp + 2 && w.Running(); ++i) w.Timer1().Fire();
    EXPECT_FALSE(w.Running());
    EXPECT_EQ(w.Trace_Column(), 0);
}

// Erase brings the swing back to its amplitude: the pendulum glides there
// from where it was shown, in the window's own steps, a frame an event of
// the glide's timer; Go during the glide ends it and swings from the
// amplitude.
TEST_F(OwnWindows, SpectrEraseGlidesBackToTheAmplitude) {
    Free_Spectr_Window w(m, program, targets);
    w.Show();
    w.Go_Click();
    for (int i = 0; i < 40; ++i) w.Timer1().Fire();
    w.Go_Click();
    w.Erase_Click();
    ASSERT_TRUE(w.Gliding());
    const double from = *w.Picture().Held_Angle(), to = w.Analysis().Amplitude;
    const program_tests::Glide_Step step = program_tests::Glide_Steps_Of("pendulum")->Spectr;
    EXPECT_NEAR(program_tests::Glide_Step_Shown(w), (to > from ? 1 : -1) * step.For(std::fabs(to - from)), 1e-6);
    w.Go_Click();
    EXPECT_FALSE(w.Gliding());
    EXPECT_FALSE(w.Picture().Held_Angle());
    EXPECT_TRUE(w.Running());
    w.Go_Click();
}

TEST_F(OwnWindows, SpectrAmplitudeBoxRefusesWhatLiesOutside) {
    Free_Spectr_Window w(m, program, targets);
    w.Show();
    const double before = w.Analysis().Period;

    w.Text_Amplitude->Set_Text("180.5");
    w.OK_Click();
    ASSERT_FALSE(script.Shown.empty());
    EXPECT_EQ(script.Shown.back().Text, "Admissible values of the amplitude are from 0.001 to 180");
    EXPECT_EQ(w.Analysis().Period, before);

    w.Text_Amplitude->Set_Text("179.995");
    w.Amplitude_Enter();
    EXPECT_EQ(script.Shown.back().Text, "Admissible values of the amplitude are from 0.001 to 179.99");
    const size_t shown = script.Shown.size();
    EXPECT_TRUE(w.Amplitude_Focus_Lost());
    EXPECT_EQ(script.Shown.size(), shown);
    EXPECT_EQ(w.Text_Amplitude->Text(), " 179.995");

    w.Text_Amplitude->Set_Text("90");
    w.Amplitude_Enter();
    EXPECT_EQ(w.Text_Amplitude->Text(), " 90.000");
    w.OK_Click();
    EXPECT_EQ(w.Analysis().Np, 4);
    EXPECT_EQ(w.Label_Frequency->Text().substr(0, 6), " 1.180");
}

// ---- Portrait -----------------------------------------------------------

struct PortraitWindow : OwnWindows {
    PortraitWindow() { w.Show(); }
    void Run_To_End() {
        for (int i = 0; i < 100000 && w.Running(); ++i) w.Timer1().Fire();
    }
    Portrait_Window w{m, program, targets};
};

TEST_F(PortraitWindow, LoadListsTheDemonstrationAndARunWritesItsPeriod) {
    EXPECT_EQ(S.Form_Code, "Pr");
    ASSERT_EQ(w.List_Data->List_Count(), 6);
    const char* rows[] = {" 0.250    060", " 0.500    090", " 0.750    120",
                          " 0.998    175", " 1.250    180", " 1.500    180"};
    for (int i = 0; i < 6; ++i) EXPECT_EQ(w.List_Data->Item_Text(i), rows[i]);
    EXPECT_EQ(w.Text_Energy->Text(), " 0.250");
    EXPECT_EQ(w.Label_MaxVel->Text(), "1.0");
    EXPECT_EQ(w.Scroll_Energy->Value(), 2500);
    EXPECT_EQ(w.Period_Table().size(), 232u);

    w.Go_Click();
    ASSERT_TRUE(w.Running());
    Run_To_End();
    EXPECT_TRUE(w.Run_Pending());
    EXPECT_EQ(w.List_Data->Item_Text(0), " 0.250    060    1.0732");
    // The shared motion is not touched.
    EXPECT_EQ(S.Angle, S.Angle0);
}

// A row's click puts its energy into the box; the run that takes it shows
// that energy's maximal deflection and velocity as the box writes them when
// it is left: 0.250 and then the row of 0.998 (to 175 degrees), the last
// row, and the first again clockwise (the speed as a magnitude).
TEST_F(PortraitWindow, RunFromAChosenRowShowsItsExtremes) {
    // What the box writes for the row's energy when it is left.
    const auto as_the_box_writes = [&](int row) {
        Portrait_Window twin{m, program, targets};
        twin.Show();
        twin.Text_Energy->Set_Text(w.List_Data->Item_Text(row).substr(0, 6));
        twin.Energy_Validate();
        return std::pair{twin.Label_MaxAng->Text(), twin.Label_MaxVel->Text()};
    };
    struct Case {
        int row;
        bool clockwise;
        const char *angle, *speed;
    };
    for (const Case& c : {Case{0, false, "60.0", "1.0"}, Case{3, false, "174.87", "1.998"},
                          Case{5, false, "180.0", "2.4495"}, Case{0, true, "60.0", "1.0"}}) {
        SCOPED_TRACE(testing::Message() << "row " << c.row << (c.clockwise ? " clockwise" : ""));
        const auto written = as_the_box_writes(c.row);
        w.Show();
        w.List_Data->Set_List_Index(c.row);
        w.List_Click();
        w.Check_Clockwise->Set_Checked(c.clockwise);
        w.Go_Click();
        EXPECT_EQ(w.Label_MaxAng->Text(), c.angle);
        EXPECT_EQ(w.Label_MaxVel->Text(), c.speed);
        EXPECT_EQ(std::pair(w.Label_MaxAng->Text(), w.Label_MaxVel->Text()), written);
        Run_To_End();
        EXPECT_EQ(w.Label_MaxAng->Text(), c.angle);
    }
    EXPECT_EQ(w.List_Data->Item_Text(3).substr(0, 19), " 0.998    175    2.");
}

TEST_F(PortraitWindow, RunWithoutAChosenRowJoinsTheList) {
    w.List_Data->Set_List_Index(-1);
    w.Text_Energy->Set_Text(" 0.5");
    w.Go_Click();
    Run_To_End();
    ASSERT_EQ(w.List_Data->List_Count(), 7);
    EXPECT_EQ(w.List_Data->Item_Text(6), " 0.500    090    1.1804");
    EXPECT_EQ(w.List_Data->Item_Text(0), " 0.250    060");
}

// On the separatrix the run creeps towards the top past the graph's 3 T0:
// it writes no period it has not measured, and Go (pause) and Erase answer
// while it runs.
TEST_F(PortraitWindow, SeparatrixRunGoesOnPastTheGraphAndWritesNoPeriod) {
    w.List_Data->Set_List_Index(-1);
    w.Text_Energy->Set_Text(" 1");
    w.Go_Click();
    const int ticks = 4 * Portrait_Window::PX_PER_T0 / 2;  // two columns a tick: 4 T0
    for (int i = 0; i < ticks && w.Running(); ++i) w.Timer1().Fire();
    EXPECT_TRUE(w.Running());
    EXPECT_GT(w.Run().Time, 3.5);
    EXPECT_EQ(w.List_Data->List_Count(), 6);
    w.Go_Click();
    EXPECT_FALSE(w.Running());
    EXPECT_EQ(w.Command_Go->Caption(), "Go");
    w.Go_Click();
    EXPECT_TRUE(w.Running());
    w.Erase_Click();
    EXPECT_FALSE(w.Running());
    EXPECT_TRUE(w.Run_Pending());
    EXPECT_EQ(w.List_Data->List_Count(), 6);
}

TEST_F(PortraitWindow, EnergyBoxTakesItsLimitsAndKeepsTypedDigits) {
    struct Entry {
        const char* typed;
        const char* kept;
        bool message;
    };
    for (const Entry& e : {Entry{"2", " 1.5", true}, Entry{"0", " 0.0001", true}, Entry{"0.12345", " 0.12345", false},
                           Entry{"", " 0.12345", false}, Entry{"1,2", " 0.12345", true}}) {
        SCOPED_TRACE(e.typed);
        const size_t shown = script.Shown.size();
        w.Text_Energy->Set_Text(e.typed);
        w.Energy_Validate();
        EXPECT_EQ(w.Text_Energy->Text(), e.kept);
        EXPECT_EQ(script.Shown.size() > shown, e.message);
        if (e.message) {
            EXPECT_EQ(script.Shown.back().Text, "Admissible values of E/Em are from 0.0001 to 1.5");
        }
    }
    EXPECT_EQ(w.Scroll_Energy->Value(), 1234);
    EXPECT_FLOAT_EQ(w.Energy_Level(), 4 * 0.12345f);
}

TEST_F(PortraitWindow, ClearAsksOnlyWithResultsAndCancelKeepsThem) {
    w.Go_Click();
    Run_To_End();
    script.Answer(plat::Msg_Answer::Cancel);
    w.Clear_Click();
    EXPECT_EQ(w.List_Data->List_Count(), 6);
    ASSERT_EQ(script.Shown.size(), 1u);
    w.Clear_Click();
    EXPECT_EQ(w.List_Data->List_Count(), 0);
    w.Clear_Click();
    EXPECT_EQ(script.Shown.size(), 2u);
}

TEST_F(PortraitWindow, DemonstrationRunsSixEnergiesThenTheLastClockwiseWithTE) {
    w.Check_Demo->click();
    ASSERT_TRUE(w.Demo_On());
    ASSERT_TRUE(w.Running());
    int runs = 0;
    for (int guard = 0; guard < 20; ++guard) {
        Run_To_End();
        ++runs;
        if (!w.Demo_Timer().Enabled()) break;
        // The second's pause comes from its own timer; fired here at once.
        w.Demo_Timer().Fire();
    }
    EXPECT_EQ(runs, 7);
    EXPECT_FALSE(w.Demo_On());
    EXPECT_TRUE(w.Plot_T_On());
    EXPECT_FALSE(w.Check_Clockwise->Checked());
    ASSERT_EQ(w.List_Data->List_Count(), 6);
    const char* periods[] = {"1.0732", "1.180", "1.3729", "2.86", "0.6426", "0.5273"};
    for (int i = 0; i < 6; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(w.List_Data->Item_Text(i).substr(17, std::string(periods[i]).size()), periods[i]);
    }
    // The T(E) curve is drawn in its colour.
    EXPECT_TRUE(Has_Color(*w.Pic_Plots, S.Curve_Color2));
}

// ---- Tutor --------------------------------------------------------------

struct TutorWindow : OwnWindows {
    TutorWindow() { w.Show(); }
    Tutor_Window w{m, program, targets};
};

TEST_F(TutorWindow, ItemsSetTheirExamplesAndWalkWithBackAndMore) {
    EXPECT_EQ(S.Form_Code, "Tut");
    // The contents page shows the settings as they stand.
    EXPECT_EQ(w.Label_Q_Name->Text(), " Quality Factor Q:");
    EXPECT_EQ(w.Label_Quality->Text(), " 18.12");
    EXPECT_EQ(w.Label_Angle->Text(), " 0.0");
    EXPECT_EQ(w.Label_Velocity->Text(), " 2.5");
    EXPECT_FALSE(w.Command_Go->isEnabled());
    w.Item_Click(2);
    EXPECT_EQ(w.Label_Quality->Text(), "18.1");
    EXPECT_EQ(w.Label_Angle->Text(), "35.0");
    EXPECT_EQ(w.Label_Velocity->Text(), "0.0");
    EXPECT_EQ(w.Label_Pos->Text(), "35.0");
    EXPECT_NEAR(S.Angle0, 35 * S.Pi / 180, 1e-12);
    EXPECT_DOUBLE_EQ(S.Damping, 1 / 18.1);

    w.Back_Click();
    EXPECT_EQ(S.Tutor_Item, 1);
    EXPECT_FALSE(w.Command_Back->isEnabled());
    EXPECT_EQ(w.Label_Velocity->Text(), " 2.7");
    w.Item_Click(4);
    EXPECT_EQ(w.Label_Q_Name->Text(), " No Viscous Friction");
    EXPECT_EQ(w.Label_Pos->Text(), "180");
    EXPECT_EQ(S.Damping, 0);
    w.More_Click();
    EXPECT_EQ(S.Tutor_Item, 5);
    EXPECT_FALSE(w.Command_More->isEnabled());
    EXPECT_EQ(w.Label_Quality->Text(), " 100.0");
    w.Contents_Click();
    EXPECT_EQ(S.Tutor_Item, 0);
    EXPECT_FALSE(w.Command_Go->isEnabled());
}

TEST_F(TutorWindow, SmallOscillationsShowTheParabolaAndMoveTheRestorePointEveryHalfPeriod) {
    w.Item_Click(2);
    EXPECT_FALSE(w.Well_Shown());
    w.Go_Click();
    ASSERT_TRUE(w.Running());
    EXPECT_TRUE(w.Well_Shown());
    EXPECT_TRUE(Has_Color(*w.Pic_Well, S.Drive_Color));
    EXPECT_TRUE(Has_Color(*w.Pic_Well, S.Extra_Color2));
    // 30 ticks of 96 steps: half a period, one checkpoint, the swing at the
    // other side.
    const double h = 2 * S.Pi / TUTOR_STEPS_PER_T0;
    EXPECT_DOUBLE_EQ(S.Anim_Step, h);
    int most = 0;
    for (int i = 0; i < 30; ++i) {
        w.Timer1().Fire();
        most = std::max(most, std::abs(w.Marker_Column()));
    }
    EXPECT_EQ(S.Period_Count, 1);
    EXPECT_EQ(S.Tick_Count, 0);
    EXPECT_EQ(S.Saved_Angle, S.Angle);
    EXPECT_LT(S.Angle, -30 * S.Pi / 180);
    EXPECT_TRUE(w.Label_Neg->Text().empty());
    // The turn on the other side, a little lower by friction.
    for (int i = 0; i < 6; ++i) w.Timer1().Fire();
    EXPECT_EQ(w.Label_Neg->Text().substr(0, 2), "-3");
    EXPECT_NEAR(most, 35 * 150 / 180.0, 2);
    w.Go_Click();
    EXPECT_FALSE(w.Running());
    // Items without the parabola.
    w.Item_Click(1);
    w.Go_Click();
    EXPECT_FALSE(Has_Color(*w.Pic_Well, S.Drive_Color));
    w.Go_Click();
}

// The tutorial counts its revolutions as every other loop of the program:
// a pendulum started on its top has made no turn when it falls off over it,
// and turns once each time it next passes over the top.
TEST_F(TutorWindow, RevolutionsCountAsInEveryLoop) {
    w.Item_Click(4);  // no friction
    w.Go_Click();
    w.Go_Click();
    S.Angle0 = S.Pi;
    S.Velocity0 = 0.5;
    S.Angle = S.Angle0;
    m.Start_In_Frame();
    S.Velocity = S.Velocity0;
    m.Push_Checkpoint();
    w.Go_Click();
    const auto run_until = [&](auto&& done) {
        for (int i = 0; i < 100000 && !done(); ++i) w.Timer1().Fire();
    };
    // Over the top and down the other side.
    run_until([&] { return std::fabs(S.Angle) < 1; });
    EXPECT_EQ(S.Revolution_Count, 0);
    // Round and over the top again.
    run_until([&] { return std::fabs(S.Angle) > 3; });
    run_until([&] { return std::fabs(S.Angle) < 1; });
    EXPECT_EQ(S.Revolution_Count, 1);
    EXPECT_EQ(S.Osc_Count, 0);
    w.Go_Click();
}

}  // namespace

// ---- Help of the own windows --------------------------------------------

namespace {

using namespace pendulum;

using program_tests::Shown_By;
using program_tests::Shown_By_F1;

// Portrait's explanation, controls and instructions are pendulum's boxes;
// its help on physics opens the window's context, the problems' after
// "&Problems" until the window is activated again.
TEST_F(PortraitWindow, HelpEntriesShowThePendulumsBoxes) {
    struct Case {
        const char *menu, *item;
        void (*box)();
    };
    const Case cases[] = {
        {"E&xplanation", "", Help_Portrait_Explain},
        {"&Help", "&General Instructions", Help_General},
        {"&Help", "&Screen Configuration", Help_Screen_Config},
        {"&Help", "&On-Screen Controls", Help_Portrait_Controls},
        {"&Help", "&Choosing Options", Help_Options},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.menu) + c.item);
        EXPECT_EQ(Shown_By(w, script, c.menu, c.item), Help_Text(c.box));
    }
    EXPECT_EQ(w.Help_Context(), Portrait_Window::PORTRAIT_HELP_CONTEXT);
    EXPECT_EQ(Shown_By(w, script, "&Help", "&Help on Physics"), Help_Text(Help_Portrait_Explain));
    const std::string problems = Shown_By(w, script, "&Problems");
    EXPECT_NE(problems, "(nothing)");
    EXPECT_EQ(w.Help_Context(), Portrait_Window::PROBLEMS_HELP_CONTEXT);
    EXPECT_EQ(Shown_By(w, script, "&Help", "&Help on Physics"), problems);
    w.Hide();
    w.Show();
    EXPECT_EQ(w.Help_Context(), Portrait_Window::PORTRAIT_HELP_CONTEXT);
}

// Tutor's explanation: the physical system's box on the contents and the
// first page, each later page's help context; its controls box its own.
TEST_F(TutorWindow, ExplanationFollowsThePage) {
    EXPECT_EQ(Shown_By(w, script, "&Explanation"), Help_Text(Help_Syst_Explain));
    EXPECT_EQ(Shown_By(w, script, "&Help", "On-Screen &Controls"), Help_Text(Help_Tutor_Controls));
    EXPECT_EQ(Shown_By(w, script, "&Help", "&General Instructions"), Help_Text(Help_General));
    for (int item = 1; item <= TUTOR_ITEMS; ++item) {
        SCOPED_TRACE(item);
        w.Item_Click(item);
        const std::string shown = Shown_By(w, script, "&Explanation");
        if (item == 1) {
            EXPECT_EQ(shown, Help_Text(Help_Syst_Explain));
        } else {
            script.Shown.clear();
            Show_Help_Context(Tutor_Item_Example(item).Help_Context);
            ASSERT_FALSE(script.Shown.empty());
            EXPECT_EQ(shown, script.Shown.back().Text);
        }
    }
}


// Every window's "&Help on Physics", and F1 over it, show the program's help
// of the window's context, never a physics box of the driven pendulum; the
// page of the title's context is the pendulum's physics, the opening of
// Syst's explanation without what that view shows. The title's "&Tutorial"
// is the tutorial window.
TEST_F(OwnWindows, HelpOnPhysicsIsTheHelpOfTheWindowsContext) {
    views::Program_Windows windows(m, program);
    const bool friction = S.Friction_On == TRUE_FLAG;
    const std::string physics = Help_Page(SYST_HELP_CONTEXT);
    const std::string syst_explained = Help_Text(Help_Syst_Explain);
    EXPECT_EQ(syst_explained.rfind(physics + "\n\n", 0), 0u);
    EXPECT_GT(syst_explained.size(), physics.size() + 2);
    EXPECT_EQ(physics.find("view"), std::string::npos);
    struct Case {
        const char* where;
        plat::Form* form;
        std::string help;
    };
    const Case cases[] = {
        {"Title", &windows.Title(), physics},
        {"Syst", &windows.Syst(), physics},
        {"Plots", &windows.Plots(), Help_Text(friction ? Help_Plots_Friction : Help_Plots_Free)},
        {"Energy", &windows.Energy(), Help_Text(friction ? Help_Energy_Friction : Help_Energy_Free)},
        {"Phase", &windows.Phase(), Help_Text(Help_Phase_Explain)},
        {"Spectr", windows.Extra("Spectr"), Help_Text(Help_Spectr_Explain)},
        {"Portrait", windows.Extra(PORTRAIT_WINDOW), Help_Text(Help_Portrait_Explain)},
        {"Tutor", windows.Extra(TUTOR_WINDOW), physics},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.where);
        ASSERT_NE(c.form, nullptr);
        c.form->Show();
        EXPECT_EQ(Shown_By(*c.form, script, "&Help", "&Help on Physics"), c.help);
        EXPECT_EQ(Shown_By_F1(*c.form, script), c.help);
        c.form->Hide();
    }
    windows.Title().Show();
    EXPECT_EQ(Shown_By(windows.Title(), script, "&Tutorial"), "(nothing)");
    EXPECT_TRUE(windows.Extra(TUTOR_WINDOW)->isVisible());
    EXPECT_FALSE(windows.Title().isVisible());
    windows.Extra(TUTOR_WINDOW)->Hide();
}

// The command-button instructions of the windows with buttons of their own
// name those buttons, each line one or more of them, and leave none out.
TEST_F(OwnWindows, ControlsBoxesNameTheWindowsButtons) {
    Free_Spectr_Window spectr{m, program, targets};
    Portrait_Window portrait{m, program, targets};
    Tutor_Window tutor{m, program, targets};
    struct Case {
        plat::Form* form;
        void (*box)();
    };
    const Case cases[] = {
        {&spectr, Help_Spectr_Controls}, {&portrait, Help_Portrait_Controls}, {&tutor, Help_Tutor_Controls}};
    // A caption as the box writes it: without the access key and the arrows.
    const auto plain = [](std::string t) {
        std::string out;
        for (char ch : t)
            if (ch != '&' && ch != '<' && ch != '>') out += ch;
        const size_t b = out.find_first_not_of(' '), e = out.find_last_not_of(' ');
        return b == std::string::npos ? std::string() : out.substr(b, e - b + 1);
    };
    // A dynamic caption ("Draw 5-th") is named by its first words.
    const auto names = [](const std::string& caption, const std::string& name) {
        return caption == name || caption.rfind(name + " ", 0) == 0;
    };
    for (const Case& c : cases) {
        c.form->Show();
        const std::string text = Help_Text(c.box);
        SCOPED_TRACE(text);
        std::vector<std::string> captions;
        for (plat::Command_Button* b : c.form->findChildren<plat::Command_Button*>())
            if (b->isVisibleTo(c.form)) captions.push_back(plain(b->Caption()));
        ASSERT_FALSE(captions.empty());
        std::vector<std::string> named;
        size_t at = text.find('\n');
        while (at != std::string::npos) {
            const size_t end = text.find('\n', at + 1);
            const std::string line = text.substr(at + 1, end == std::string::npos ? end : end - at - 1);
            at = end;
            const size_t dash = line.find(" -- ");
            if (dash == std::string::npos) continue;
            for (size_t from = 0; from < dash;) {
                const size_t comma = std::min(line.find(", ", from), dash);
                named.push_back(line.substr(from, comma - from));
                from = comma + 2;
            }
        }
        for (const std::string& n : named)
            EXPECT_TRUE(std::any_of(captions.begin(), captions.end(), [&](const std::string& cap) { return names(cap, n); }))
                << "no button " << n;
        for (const std::string& cap : captions)
            EXPECT_TRUE(std::any_of(named.begin(), named.end(), [&](const std::string& n) { return names(cap, n); }))
                << "button " << cap << " not named";
        c.form->Hide();
    }
}

// ---- The program's own texts ---------------------------------------------

// The captions of a menu's entries, "|" between them.
std::string Menu_Texts(plat::Form& f, const char* menu) {
    std::string out;
    for (QAction* a : f.Menu_Bar()->actions())
        if (a->text() == menu && a->menu())
            for (QAction* item : a->menu()->actions())
                if (!item->isSeparator()) out += (out.empty() ? "" : "|") + item->text().toStdString();
    return out;
}
// The texts of a window's labels that contain `part`, "|" between them.
std::string Label_Texts(QWidget& w, const std::string& part) {
    std::string out;
    for (plat::Label* l : w.findChildren<plat::Label*>())
        if (l->Text().find(part) != std::string::npos) out += (out.empty() ? "" : "|") + l->Text();
    return out;
}

// A view's counters, captions and the count of revolutions that ends
// them, each as it shows (whole, or marked cut off), "|" between them.
std::string Counter_Texts(const views::Live_View& v) {
    std::string out;
    for (const plat::Label* l : {v.Label_Time_Caption, v.Label_Osc_Caption, v.Label_Rev, v.Label_RevL})
        out += (out.empty() ? "" : "|") + program_tests::Shown_Whole(l);
    return out;
}

// Every text of the program's own windows where the framework words it
// otherwise, blank for blank.
TEST_F(OwnWindows, TextsStandAsTheProgramWritesThem) {
    struct Row {
        std::string where, shown, own;
    };
    std::vector<Row> rows;
    // Every window the menus lead to is there.
    targets.Extra[TUTOR_WINDOW] = [] {};
    targets.Extra[PORTRAIT_WINDOW] = [] {};
    targets.Spectr = [] {};

    views::Title_Window title(m, program, targets);
    title.Show();
    rows.push_back({"Title's view", Menu_Texts(title, "&View"),
                    "Physical &System|Plots of Time &Dependence|Phase &Trajectory|&Energy Transformations|"
                    "&Phase Portrait and T(E)|Spectru&m of Oscillations"});
    title.Hide();

    auto settings = program.Make_Settings(m);
    settings->Show();
    rows.push_back({"Settings, friction", settings->Label_Quality->Text(), "  Quality Factor: "});
    settings->Friction_Click(false);
    rows.push_back({"Settings, no friction", settings->Label_Quality->Text(), "  No friction "});
    rows.push_back({"Settings, Q box without friction", settings->Box(0)->Text(), "   ---   "});
    settings->Cancel_Click();

    auto options = program.Make_Options(m);
    options->Show();
    rows.push_back({"Options' caption", options->windowTitle().toStdString(), " Options"});
    options->Cancel_Click();

    auto syst = program.Make_Syst(m, targets);
    syst->Show();
    auto* syst_view = dynamic_cast<pendulum::Pendulum_Syst*>(syst.get());
    ASSERT_NE(syst_view, nullptr);
    const auto hover = [&](plat::Label* inside) {
        for (QWidget* p = inside; p; p = p->parentWidget())
            if (auto* f = dynamic_cast<plat::Frame*>(p)) {
                if (f->On_Mouse_Move) f->On_Mouse_Move(1, 1);
                break;
            }
        return syst_view->Label_Hot->Text();
    };
    rows.push_back({"Syst, the quality's frame", hover(syst_view->Label_Quality),
                    "To change properties click  < Input >  button"});
    rows.push_back({"Syst, the initial conditions' frame", hover(syst_view->Label_Angle),
                    "To change initial conditions click  < Input >  button"});
    rows.push_back({"Syst's help", Menu_Texts(*syst, "&Help"),
                    "&General Insructions|&Screen Configuration|On-Screen &Controls|Changing &Properties|"
                    "Choosing &Options|&Help on Physics|&About..."});
    rows.push_back({"Syst's counters", Counter_Texts(*syst), "Current time:|Oscillations:|Revolutions:|0"});
    syst->Hide();

    // The graph views' counters and pop-up menus; the explanation of each
    // pop-up as the view gives it.
    const auto explained = [&](views::Live_View& v) {
        QAction* explain = nullptr;
        for (QAction* a : v.Mnu_Context->actions())
            if (a->text() == "Explain") explain = a;
        if (!explain) return std::string("(none)");
        if (!explain->isEnabled()) return std::string("disabled");
        script.Shown.clear();
        explain->trigger();
        return script.Shown.empty() ? std::string("nothing") : script.Shown[0].Text;
    };
    const std::string graph_pop_up = "Start / Pause|Step|Erase|Restart|Explain|Input|Options|Exit";

    auto phase = program.Make_Phase(m, targets);
    phase->Show();
    rows.push_back({"Phase's help", Menu_Texts(*phase, "&Help"),
                    "&General Instructions|&Screen Configuration|On-Screen &Controls|Changing &Properties|"
                    "Choosing &Options|&Help on Physics|&About..."});
    rows.push_back({"Phase's counters", Counter_Texts(*phase), "Current time:|Oscillations:|Revolutions:|0"});
    rows.push_back({"Phase's extremes", Label_Texts(*phase, "Maximal"), "Maximal Deflection:|Maximal Velocity:"});
    rows.push_back({"Phase's restart button", phase->Command_Rest->Caption(), "Restart"});
    rows.push_back({"Phase's pop-up", program_tests::Items(phase->Mnu_Context->actions()), graph_pop_up});
    rows.push_back({"Phase's pop-up explains", explained(*phase), Help_Text(Help_Phase_Explain)});
    phase->Hide();

    auto plots = program.Make_Plots(m, targets);
    plots->Show();
    rows.push_back({"Plots' caption", plots->windowTitle().toStdString(), "Plots of Time Dependence"});
    rows.push_back({"Plots' legend", Label_Texts(*plots, "Angle  "), "Angle  Velocity"});
    rows.push_back({"Plots' view", Menu_Texts(*plots, "&View"),
                    "The Physical &System|Phase &Trajectory|&Energy Transformations|&Phase Portrait|"
                    "Spectrum of &Oscillations"});
    rows.push_back({"Plots' help", Menu_Texts(*plots, "&Help"),
                    "&General Instructions|&Screen Configuration|On-Screen &Controls|Changing &Properties|"
                    "Choosing &Options|&Help on Physics|&About..."});
    rows.push_back({"Plots' counters", Counter_Texts(*plots), "Current time:|Oscillations:|Revolutions:|0"});
    rows.push_back({"Plots' extremes", Label_Texts(*plots, "Maximal"), "Maximal Deflection:|Maximal Velocity:"});
    rows.push_back({"Plots' pop-up", program_tests::Items(plots->Mnu_Context->actions()), graph_pop_up});
    rows.push_back({"Plots' pop-up explains", explained(*plots),
                    Help_Text(S.Friction_On == TRUE_FLAG ? Help_Plots_Friction : Help_Plots_Free)});
    plots->Hide();

    auto energy = program.Make_Energy(m, targets);
    energy->Show();
    rows.push_back({"Energy's caption", energy->windowTitle().toStdString(), " Energy  Transformations"});
    rows.push_back({"Energy's view", Menu_Texts(*energy, "&View"),
                    "The Physical &System|Plots of Time &Dependence|Phase &Trajectory|&Phase Portrait and T(E)|"
                    "Spectrum of &Oscillations"});
    rows.push_back({"Energy's help", Menu_Texts(*energy, "&Help"),
                    "&General Instructions|&Screen Configuration|On-Screen &Controls|Changing &Prorerties|"
                    "Choosing &Options|&Help on Physics|&About..."});
    rows.push_back({"Energy's counters", Counter_Texts(*energy), "Current time:|Oscillations:|Revolutions:|0"});
    rows.push_back({"Energy's extremes", Label_Texts(*energy, "Maximal"), "Maximal Deflection|Maximal Velocity"});
    rows.push_back({"Energy's pop-up", program_tests::Items(energy->Mnu_Context->actions()), graph_pop_up});
    rows.push_back({"Energy's pop-up explains", explained(*energy), "disabled"});
    energy->Hide();

    Free_Spectr_Window spectr{m, program, targets};
    spectr.Show();
    rows.push_back({"Spectr's help", Menu_Texts(spectr, "&Help"),
                    "&General Instructions|&Screen Configuration|On-Screen &Controls|Changing &Prorerties|"
                    "Choosing &Options|&Help on Physics|A&bout..."});
    // Spectr's explanation, from its bar and its context menu: pendulum's
    // context box, whose Help shows the spectrum's page.
    std::vector<QAction*> explain;
    for (QAction* a : spectr.Menu_Bar()->actions())
        if (a->text() == "Explanatio&n") explain.push_back(a);
    for (QMenu* menu : spectr.findChildren<QMenu*>())
        for (QAction* a : menu->actions())
            if (a->text() == "Explain") explain.push_back(a);
    rows.push_back({"Spectr's explanation entries", std::to_string(explain.size()), "2"});
    for (QAction* a : explain) {
        script.Shown.clear();
        script.Help_Presses = 1;
        a->trigger();
        const std::string where = "Spectr's " + a->text().toStdString();
        rows.push_back({where + ", title", script.Shown.empty() ? "" : script.Shown[0].Title, "Context Explanation"});
        rows.push_back({where + ", its Help", script.Shown.size() < 2 ? "" : script.Shown[1].Text,
                        Help_Text(Help_Spectr_Explain)});
    }
    script.Help_Presses = 0;
    spectr.Hide();

    Portrait_Window portrait{m, program, targets};
    portrait.Show();
    rows.push_back({"Portrait's legend", Label_Texts(portrait, "Kinetic"), "Kinetic  Potential Full Energy"});
    rows.push_back({"Portrait's pointer", Label_Texts(portrait, "---"),
                    "    E/Em --- 1.5 ---|--- 1.0 ---|--- 0.5 --- |--- 0.0 ---"});
    portrait.Hide();

    pendulum::Pendulum_Print_Set print(m, targets, std::make_unique<test_printers::Sheet_Printer>());
    print.Show();
    rows.push_back({"Print, the header's box", print.Check_Header->text().toStdString(), "Heading  (type it below):"});
    rows.push_back({"Print, setup", print.Mnu_Setup->text().toStdString(), "&Printer Setup ..."});
    rows.push_back({"Print, data file", print.Mnu_Write->text().toStdString(), "&Write to file ..."});
    script.Shown.clear();
    print.Text_Width->Set_Text("1000");
    print.Size_Lost_Focus(analysis::Size_Box::Width);
    ASSERT_FALSE(script.Shown.empty());
    rows.push_back({"Print, too wide", script.Shown.back().Text, "This value exceeds the width of the paper!"});
    rows.push_back({"Print, too wide's title", script.Shown.back().Title, "Warning"});
    print.Text_Width->Set_Text("10");
    print.Size_Lost_Focus(analysis::Size_Box::Width);
    script.Shown.clear();
    print.Text_Scal->Set_Text("37");
    print.Scale_Lost_Focus();
    ASSERT_FALSE(script.Shown.empty());
    rows.push_back({"Print, time scale's title", script.Shown.back().Title, "Time scale"});
    print.Hide();

    for (const Row& r : rows) EXPECT_EQ(r.shown, r.own) << r.where;
}

}  // namespace
