#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTimer>
#include <cmath>

#include "dialogs.hpp"
#include "numbers.hpp"
#include "harmonics_window.hpp"
#include "torvik_program.hpp"
#include "support/program_fixture.hpp"
#include "support/window_texts.hpp"
#include "test_guards.hpp"

namespace {

using Torvik_Fixture = program_tests::Program_Fixture<torvik::Torvik_Program, model::Torvik_Model>;

struct SpectrWindow : Torvik_Fixture {
    SpectrWindow() : Torvik_Fixture(0, "Ph") {
        targets.Title = [this] { ++titles; };
        spectr = std::make_unique<views::Spectr_Window>(m, program, targets);
    }
    // A steady motion as Phase hands it over: the restore point on the orbit.
    void Steady(int period, bool no_rev) {
        S.Saved_Angle = 0.4;
        S.Saved_Velocity = -0.2;
        S.Steady_State = TRUE_FLAG;
        S.Steady_Period = static_cast<Integer>(period);
        S.Periodic_No_Rev = to_flag(no_rev);
        m.Auto_Scale(2);
    }
    void Reactivate() {
        other.Show();
        spectr->Show();
    }
    plat::Form other;
    int titles = 0;
    std::unique_ptr<views::Spectr_Window> spectr;
};

// The menu bar: no "&Tutorial", and a menu without a caption or an action
// before "&Quit".
TEST_F(SpectrWindow, MenuBarWithItsEmptyMenu) {
    spectr->Show();
    QMenuBar* bar = spectr->Menu_Bar();
    EXPECT_EQ(program_tests::Items(bar->actions()), "&File|&View|&Options|Explanatio&n|&Help||&Quit");
    EXPECT_EQ(program_tests::Items_Of(bar, "&Help"),
              "&General Instructions|&Screen Configuration|On-Screen &Controls|Changing &Prorerties|"
              "Choosing &Options|&Help on Physics|A&bout...");
    EXPECT_EQ(program_tests::Box_Of(program_tests::Item_Of(bar, "")), "nothing");
    EXPECT_TRUE(spectr->isVisible());
}

// No steady motion known: the demonstration case over one drive period.
TEST_F(SpectrWindow, PresetWithoutSteadyState) {
    spectr->Show();
    EXPECT_EQ(S.Freq_Text, " " + num::Format(0.86, "0.0####"));
    EXPECT_EQ(S.Q_Text, " " + num::Format(6.893, "0.0###"));
    EXPECT_EQ(S.Friction_On, TRUE_FLAG);
    EXPECT_EQ(spectr->Computations(), 1);
    EXPECT_EQ(S.Fourier_Done, TRUE_FLAG);
    EXPECT_EQ(spectr->Graph_Periods(), 3);
    EXPECT_EQ(S.Form_Code, "Sp");
    EXPECT_EQ(spectr->Command_Go->Caption(), "&Go");
    EXPECT_EQ(spectr->Label_Frequency->Text(), " " + num::Format(0.86, "0.0###"));
    EXPECT_EQ(spectr->Label_Angle->Text(), " " + num::Format(30, "##0.0#"));
    EXPECT_FLOAT_EQ(S.Spectr_Start_Angle, static_cast<float>(30 * M_PI / 180));
    // The same start state again: shown without a new computation.
    Reactivate();
    EXPECT_EQ(spectr->Computations(), 1);
}

// Spin changes in Phase give another motion from the same start: analysed again.
TEST_F(SpectrWindow, RecomputesForAnotherMotion) {
    Steady(1, true);
    spectr->Show();
    EXPECT_EQ(spectr->Computations(), 1);
    EXPECT_EQ(spectr->Frame_Labels->title().toStdString(), "Amplitudes of harmonics (in degrees)");
    S.Steady_Period = 2;
    Reactivate();
    EXPECT_EQ(spectr->Computations(), 2);
    EXPECT_EQ(spectr->Graph_Periods(), 6);
    S.Drive_Freq = 0.9;
    S.Inv_Freq_Sq = 1 / 0.81;
    Reactivate();
    EXPECT_EQ(spectr->Computations(), 3);
    // A rotating steady motion: velocity harmonics only.
    S.Periodic_No_Rev = FALSE_FLAG;
    Reactivate();
    EXPECT_EQ(spectr->Computations(), 4);
    EXPECT_EQ(spectr->Frame_Labels->title().toStdString(), "Amplitudes of the velocity harmonics");
    EXPECT_EQ(spectr->Label_Info[0]->Text(), "1 -- " + num::Format(S.Vel_Harm_Ampl[1], "0.0##"));
    EXPECT_EQ(S.Angle_Harm_Ampl[1], 0.0f);
}

// The buttons' captions follow the harmonic drawn and summed next.
TEST_F(SpectrWindow, CaptionStateMachine) {
    Steady(1, true);
    spectr->Show();
    using W = views::Spectr_Window;
    struct Step {
        void (W::*action)();
        int next_draw, next_add;
        const char *draw, *add;
    } const steps[] = {
        {nullptr, 1, 1, "&Draw 1-st", "&Add up to 1"},    {&W::Draw_Click, 2, 1, "&Draw 2-nd", "&Add up to 1"},
        {&W::Add_Click, 2, 2, "&Draw 2-nd", "&Add up to 2"}, {&W::Skip_Click, 3, 2, "&Draw 3-rd", "&Add up to 2"},
        {&W::Draw_Click, 4, 3, "&Draw 4-th", "&Add up to 3"}, {&W::Add_Click, 4, 4, "&Draw 4-th", "&Add up to 4"},
        {&W::Erase_Click, 1, 1, "&Draw 1-st", "&Add up to 1"},
    };
    for (const Step& s : steps) {
        if (s.action) (spectr.get()->*s.action)();
        EXPECT_EQ(spectr->Next_Draw(), s.next_draw) << s.draw;
        EXPECT_EQ(spectr->Next_Add(), s.next_add) << s.add;
        EXPECT_EQ(spectr->Command_Draw->Caption(), s.draw);
        EXPECT_EQ(spectr->Command_Add->Caption(), s.add);
    }
    // At 16: Draw redraws 16, Skip changes nothing, Add reaches the full sum.
    for (int i = 0; i < 20; ++i) spectr->Draw_Click();
    EXPECT_EQ(spectr->Next_Draw(), 16);
    EXPECT_EQ(spectr->Next_Add(), 15);
    spectr->Skip_Click();
    EXPECT_EQ(spectr->Next_Draw(), 16);
    spectr->Add_Click();
    spectr->Add_Click();
    EXPECT_EQ(spectr->Next_Add(), 16);
    EXPECT_EQ(spectr->Command_Add->Caption(), "&Add up to 16");

    for (int i = 0; i < 20; ++i) spectr->Up_To_Down();
    EXPECT_EQ(spectr->Up_To(), 1);
    EXPECT_EQ(spectr->Label_UpTo->Text(), "up to 1");
    for (int i = 0; i < 20; ++i) spectr->Up_To_Up();
    EXPECT_EQ(spectr->Up_To(), 16);
    EXPECT_EQ(spectr->Label_UpTo->Text(), "up to 16");
}

// Harmonic 1 draws its bar in its own colour at the first bar place.
TEST_F(SpectrWindow, HarmonicBarInItsColour) {
    Steady(1, true);
    spectr->Show();
    ASSERT_GT(S.Vel_Harm_Ampl[1] * spectr->Scales().Velocity_Scale, 4.0f);
    const int x = num::nint(spectr->Chart_Width() / 7.0);
    spectr->Draw_Click();
    EXPECT_EQ(spectr->Pic_HrmV->Point(x, 2), spectr->Harmonic_Color(1));
    EXPECT_EQ(spectr->Pic_HrmV->Point(x + 1, 2), spectr->Harmonic_Color(1));
}

// "Dra&w all" draws each harmonic and its sum, then starts the animation; a
// second one while it runs is ignored, and Skip or leaving the window ends it.
TEST_F(SpectrWindow, DrawAllIsGuarded) {
    Steady(1, true);
    spectr->Show();
    bool nested_saw_running = false, nested_left_animation_off = false;
    QTimer::singleShot(0, spectr.get(), [&] {
        nested_saw_running = spectr->Draw_All_Running();
        spectr->All_Click();
        nested_left_animation_off = !spectr->Running();
    });
    spectr->All_Click();
    EXPECT_TRUE(nested_saw_running);
    EXPECT_TRUE(nested_left_animation_off);
    EXPECT_EQ(spectr->Next_Draw(), 16);
    EXPECT_EQ(spectr->Next_Add(), 16);
    EXPECT_TRUE(spectr->Running());
    EXPECT_EQ(spectr->Command_Go->Caption(), "&Pause");
    spectr->Go_Click();

    spectr->Erase_Click();
    QTimer::singleShot(0, spectr.get(), [&] { spectr->Skip_Click(); });
    spectr->All_Click();
    EXPECT_EQ(spectr->Next_Draw(), 2);  // stopped before harmonic 1 was drawn
    EXPECT_FALSE(spectr->Running());
    EXPECT_FALSE(spectr->Draw_All_Running());

    spectr->Erase_Click();
    QTimer::singleShot(0, spectr.get(), [&] { spectr->Exit_Click(); });
    spectr->All_Click();
    EXPECT_EQ(titles, 1);
    EXPECT_FALSE(spectr->isVisible());
    EXPECT_EQ(spectr->Next_Draw(), 1);
    EXPECT_FALSE(spectr->Running());
}

// 210 ticks make one steady period and a third of the graphs; after three
// the traces start again from the left and the plot-full option acts.
TEST_F(SpectrWindow, AnimationFillsThreePeriods) {
    Steady(1, true);
    for (int mode : {0, 2}) {
        S.Full_Mode = static_cast<Integer>(mode);
        spectr->Show();
        spectr->Go_Click();
        ASSERT_TRUE(spectr->Running());
        for (int i = 0; i < 210; ++i) spectr->Timer_Event();
        EXPECT_EQ(spectr->Pass_Count(), 1);
        EXPECT_EQ(spectr->Trace_Column(), 210);
        EXPECT_NEAR(S.Drive_Phase, 2 * M_PI, 1e-9);
        for (int i = 0; i < 420; ++i) spectr->Timer_Event();
        EXPECT_EQ(spectr->Trace_Column(), 0);
        EXPECT_EQ(spectr->Pass_Count(), 0);
        EXPECT_EQ(spectr->Running(), mode == 0) << mode;
        spectr->Pause();
        Reactivate();
    }
}

// Erase brings the animation back to its start: the pendulum glides there
// from where it was shown, a frame an event of the glide's timer, while the
// state stands at the start. Go during the glide ends it and runs from the
// start; leaving the window ends it too.
TEST_F(SpectrWindow, EraseGlidesBackAndGoEndsTheGlide) {
    Steady(1, true);
    spectr->Show();
    for (const bool go : {true, false}) {
        spectr->Go_Click();
        for (int i = 0; i < 60; ++i) spectr->Timer_Event();
        spectr->Go_Click();
        const double shown = S.Angle;
        spectr->Erase_Click();
        EXPECT_EQ(S.Angle, static_cast<double>(S.Spectr_Start_Angle));
        ASSERT_TRUE(spectr->Gliding()) << shown;
        EXPECT_EQ(spectr->Picture().Held_Angle(), static_cast<double>(static_cast<Single>(shown)));
        spectr->Glide_Timer().Fire();
        EXPECT_NEAR(*spectr->Picture().Held_Angle() - static_cast<Single>(shown),
                    0.02 * model::sign_of(S.Saved_Angle - shown), 1e-6);
        if (go) {
            spectr->Go_Click();
            EXPECT_TRUE(spectr->Running());
            EXPECT_EQ(S.Angle, static_cast<double>(S.Spectr_Start_Angle));
            spectr->Go_Click();
        } else {
            spectr->Exit_Click();
            EXPECT_FALSE(spectr->isVisible());
        }
        EXPECT_FALSE(spectr->Gliding());
        EXPECT_FALSE(spectr->Picture().Held_Angle());
    }
}

// The animation replays the analysed period while the motion's time stands
// still: the oscillations and revolutions counted so far are what the views
// show after it, whichever way the window is left.
TEST_F(SpectrWindow, ReplayLeavesTheMotionsCountersAlone) {
    Steady(1, true);
    S.Osc_Count = S.Saved_Osc_Count = 35;
    S.Period_Count = S.Saved_Period_Count = 35;
    S.Rev_Right = S.Saved_Rev_Right = 2;
    S.Rev_Left = S.Saved_Rev_Left = 1;
    for (const bool by_exit : {false, true}) {
        spectr->Show();
        spectr->Go_Click();
        for (int i = 0; i < 3 * 210; ++i) spectr->Timer_Event();
        spectr->Pause();
        if (by_exit)
            spectr->Exit_Click();
        else
            Reactivate();
        EXPECT_EQ(S.Osc_Count, 35) << by_exit;
        EXPECT_EQ(S.Rev_Right, 2);
        EXPECT_EQ(S.Rev_Left, 1);
        // What Phase and Energy take up when they come back.
        m.Restore_Checkpoint();
        EXPECT_EQ(S.Osc_Count, 35) << by_exit;
        EXPECT_EQ(S.Period_Count, 35);
        EXPECT_EQ(S.Rev_Right, 2);
    }
}

// Closing by the close box leaves for the title from the analysed start and
// unloads: the next opening analyses afresh.
TEST_F(SpectrWindow, CloseBoxUnloads) {
    Steady(1, true);
    spectr->Show();
    spectr->Draw_Click();
    spectr->Go_Click();
    for (int i = 0; i < 50; ++i) spectr->Timer_Event();
    spectr->close();
    EXPECT_FALSE(spectr->Is_Loaded());
    EXPECT_FALSE(spectr->isVisible());
    EXPECT_FALSE(spectr->Running());
    EXPECT_EQ(titles, 1);
    EXPECT_DOUBLE_EQ(S.Saved_Angle, static_cast<double>(S.Spectr_Start_Angle));
    EXPECT_DOUBLE_EQ(S.Angle, static_cast<double>(S.Spectr_Start_Angle));
    spectr->Show();
    EXPECT_TRUE(spectr->Is_Loaded());
    EXPECT_EQ(spectr->Computations(), 2);
    EXPECT_EQ(spectr->Next_Draw(), 1);
}

}  // namespace
