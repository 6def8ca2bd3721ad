/*
 * Tests for the energy view, which the fixture builds over the shared model and state S and shows
 * before each test. Each test drives the view's buttons, its timer or its Tick, or changes S and
 * comes back to the view. It then checks the column reached, the periods shown, the energies
 * computed from S, the energy scale, the Poincaré points, the pause at a full plot, the progress
 * box and the axis captions.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "dialogs.hpp"
#include "energy_view.hpp"
#include "torvik_program.hpp"
#include "support/program_fixture.hpp"
#include "test_guards.hpp"

namespace {

using Torvik_Fixture = program_tests::Program_Fixture<torvik::Torvik_Program, model::Torvik_Model>;

struct EnergyView : Torvik_Fixture {
    EnergyView() : Torvik_Fixture(20) {
        // The view shares the fixture's model m, program and targets, so every change to S below
        // is what the view reads.
        energy = std::make_unique<views::Energy_View>(m, program, targets);
        energy->Show();
    }
    // Passes the view and a view code to the fixture's Come_Back, so that the view is shown again
    // after S has been changed.
    void Come_Back_From(const char* code) {
        Come_Back(*energy, code);
    }
    std::unique_ptr<views::Energy_View> energy;
};

TEST_F(EnergyView, ShowsFivePeriodsAndTheEnergiesOfTheDrawnState) {
    EXPECT_EQ(energy->Periods_Shown(), 5);
    EXPECT_EQ(energy->Text_N1->Text(), "5");
    energy->Restart_Click();
    for (int i = 0; i < 7; ++i) energy->Step_Click();
    EXPECT_EQ(energy->Column(), 7);
    // Each step advances one column, so after 7 steps the drive phase is 7 columns' share of 2π;
    // with 40 columns per period that is 7·2π/40 ≈ 1.0996.
    EXPECT_NEAR(S.Drive_Phase, 7 * 2 * M_PI / energy->Columns_Per_Period(), 1e-9);
    const double w = S.Drive_Freq;
    // Kinetic energy is w²·v² with w the drive frequency, and potential energy is 2(1 − cos
    // angle), which is 4 at the top (angle π) and 0 at the bottom.
    EXPECT_FLOAT_EQ(energy->Kinetic_Energy(), static_cast<float>(w * w * S.Velocity * S.Velocity));
    EXPECT_FLOAT_EQ(energy->Potential_Energy(), static_cast<float>(2 * (1 - std::cos(S.Angle))));
    EXPECT_FLOAT_EQ(energy->Full_Energy(), energy->Kinetic_Energy() + energy->Potential_Energy());
}

TEST_F(EnergyView, EnergyScaleCustomAndWithoutAnyEnergy) {
    // Custom 90 degrees and 1: max(1 + (10 degrees x 0.8)^2, 2) = 2.
    S.Auto_Scale_On = FALSE_FLAG;
    S.Custom_Max_Angle = static_cast<Single>(M_PI / 2);
    S.Custom_Max_Velocity = 1;
    energy->Restart_Click();
    // With a largest energy of 2, that energy fills half the energy plot's half height.
    EXPECT_FLOAT_EQ(static_cast<float>(energy->Energy_Scale()), energy->Energy_Half_Height() / 2.0f);
    // No torque, at rest at the bottom: the pre-run finds no energy at all.
    S.Auto_Scale_On = TRUE_FLAG;
    S.Ampl_Text = " 0";
    ASSERT_TRUE(m.Apply_Settings());
    energy->Restart_Click();
    // The pre-run finds a largest energy of 0, yet the scale must still come out finite and
    // positive, and a step must still draw.
    EXPECT_EQ(S.Max_Energy, 0.0f);
    EXPECT_TRUE(std::isfinite(energy->Energy_Scale()));
    EXPECT_GT(energy->Energy_Scale(), 0);
    energy->Step_Click();
    EXPECT_EQ(energy->Column(), 1);
}

TEST_F(EnergyView, ATimerEventRunsTwoTicks) {
    energy->Restart_Click();
    energy->Go_Click();
    ASSERT_TRUE(energy->Running());
    EXPECT_FALSE(energy->Mnu_Step->isEnabled());
    // One firing advances two ticks, so both the column and Tick_Count go from 0 to 2.
    energy->Timer1().Fire();
    EXPECT_EQ(energy->Column(), 2);
    EXPECT_EQ(S.Tick_Count, 2);
    // Go toggles the run, so a second click stops it and enables Step again.
    energy->Go_Click();
    EXPECT_TRUE(energy->Mnu_Step->isEnabled());
}

TEST_F(EnergyView, PeriodsFollowTheTimeScaleButTheBoxDoesNotWriteIt) {
    struct Case {
        const char* code;
        int time_scale, periods;
    } cases[] = {{"Pl", 7, 7}, {"Ph", 20, 14}, {"Sy", 3, 14}, {"Ex", 4, 4}, {"Sp", 1, 4}};
    for (const Case& c : cases) {
        S.Time_Scale = static_cast<Integer>(c.time_scale);
        Come_Back_From(c.code);
        EXPECT_EQ(energy->Periods_Shown(), c.periods) << c.code;
        EXPECT_GE(energy->Columns_Per_Period(), 2) << c.code;
    }
    S.Time_Scale = 9;
    // Typing into the box and losing focus sets only the periods shown, while Time_Scale keeps 9.
    energy->Text_N1->Set_Text(" 3");
    energy->Text_N1->On_Lost_Focus();
    EXPECT_EQ(energy->Periods_Shown(), 3);
    EXPECT_EQ(S.Time_Scale, 9);
}

TEST_F(EnergyView, PoincarePointsAtPeriodEndsOnlyWhenChosen) {
    for (Flag on : {TRUE_FLAG, FALSE_FLAG}) {
        S.Poincare_On = on;
        energy->Restart_Click();
        // One tick short of a period end, so the next step completes period 1.
        S.Tick_Count = static_cast<Integer>(energy->Columns_Per_Period() - 1);
        energy->Step_Click();
        ASSERT_EQ(S.Period_Count, 1);
        // The circle's rightmost point, radius 2 from the state drawn last.
        const Color c = energy->Pic_Phase->Point(energy->Prev_Well_X() + 2, energy->Prev_Velocity_Y());
        EXPECT_EQ(c == S.Curve_Color, on == TRUE_FLAG);
    }
}

TEST_F(EnergyView, FullPlotPausesAndAStepWhilePausedStaysPaused) {
    S.Full_Mode = 2;
    for (bool running : {true, false}) {
        energy->Restart_Click();
        if (running) energy->Go_Click();
        S.Plot_Periods = static_cast<Integer>(energy->Periods_Shown() - 1);
        S.Tick_Count = static_cast<Integer>(energy->Columns_Per_Period() - 1);
        // This tick ends the last period of the plot. With Full_Mode 2 the view pauses and
        // restarts at column 0, whether it was running or paused.
        energy->Tick();
        EXPECT_FALSE(energy->Running()) << running;
        EXPECT_EQ(energy->Column(), 0) << running;
    }
}

// "time" and "angle" stand at the right ends of their axes, in the time
// caption colour of the scheme, readable on the graphs' background.
// Energy's progress box stays in sight between skips, silver again after
// one (Plots and Phase hide theirs).
TEST_F(EnergyView, ProgressBoxStaysAfterASkip) {
    ASSERT_TRUE(energy->Pic_Wait->isVisible());
    energy->Skip_Click();
    EXPECT_TRUE(energy->Pic_Wait->isVisible());
    EXPECT_EQ(energy->Pic_Wait->Back_Color, 0xC0C0C0u);
}

TEST_F(EnergyView, AxisCaptionsReadableAtTheRightEnds) {
    for (Integer dark : {TRUE_FLAG, FALSE_FLAG}) {
        S.Dark_Back = dark;
        Come_Back_From("Op");
        const QColor back = plat::To_QColor(S.Graph_Back_Color), ink = plat::To_QColor(S.Time_Label_Color);
        // Ink and background must differ by at least 64 grey levels for the pixel count below to
        // mean anything.
        ASSERT_GE(std::abs(qGray(ink.rgb()) - qGray(back.rgb())), 64);
        struct Caption {
            plat::Label* label;
            plat::Picture* picture;
            const char* text;
        };
        for (const Caption& c : {Caption{energy->Label_Plots_Time, energy->Pic_Plots, "time"},
                                 Caption{energy->Label_Energy_Time, energy->Pic_Energy, "time"},
                                 Caption{energy->Label_Well_Angle, energy->Pic_Well, "angle"}}) {
            SCOPED_TRACE(std::string(c.text) + (dark ? " dark" : " light"));
            EXPECT_EQ(c.label->Text(), c.text);
            const QRect r = c.label->geometry();
            const int w = c.picture->width();
            EXPECT_TRUE(c.picture->rect().contains(r));
            EXPECT_GT(r.left(), w * 3 / 4);  // at the right end, not the left
            // The caption's pixels on the shown picture are of its colour
            // (within what smoothing of the letters leaves) and stand out.
            const QImage shown = c.picture->grab().toImage();
            int inked = 0;
            for (int y = r.top(); y <= r.bottom(); ++y)
                for (int x = r.left(); x <= r.right(); ++x) {
                    const int g = qGray(shown.pixel(x, y));
                    // A pixel counts when it is within 24 grey levels of the ink and at least 48
                    // away from the background.
                    inked += std::abs(g - qGray(ink.rgb())) <= 24 && std::abs(g - qGray(back.rgb())) >= 48;
                }
            EXPECT_GE(inked, 10);
        }
    }
}

}  // namespace
