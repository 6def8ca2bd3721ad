#include <gtest/gtest.h>

#include <chrono>
#include <cmath>

#include "dialogs.hpp"
#include "plots_view.hpp"
#include "torvik_program.hpp"
#include "support/glides.hpp"
#include "support/program_fixture.hpp"
#include "test_guards.hpp"

namespace {

using Torvik_Fixture = program_tests::Program_Fixture<torvik::Torvik_Program, model::Torvik_Model>;

struct PlotsView : Torvik_Fixture {
    PlotsView() : Torvik_Fixture(20) {
        plots = std::make_unique<views::Plots_View>(m, program, targets);
        plots->Show();
    }
    // Another of the program's windows was active and wrote `code`.
    void Come_Back_From(const char* code) {
        Come_Back(*plots, code);
    }
    // Counters standing just before the end of the plot's last period.
    void Before_Plot_End() {
        S.Plot_Periods = static_cast<Integer>(plots->Periods_Shown() - 1);
        S.Tick_Count = static_cast<Integer>(plots->Columns_Per_Period() - 1);
    }
    std::unique_ptr<views::Plots_View> plots;
};

TEST_F(PlotsView, DefaultsShowFourteenPeriodsInEvenColumns) {
    EXPECT_EQ(plots->Periods_Shown(), 14);
    EXPECT_EQ(plots->Text_N1->Text(), "14");
    const int cols = plots->Columns_Per_Period();
    EXPECT_EQ(cols % 2, 0);
    EXPECT_GE(cols, 2);
    EXPECT_EQ(plots->Plot_Width(), 14 * cols);
    EXPECT_EQ(plots->P_Ang->Pixel_Width(), plots->Plot_Width());  // the graph shrinks to the used width
    EXPECT_EQ(plots->Command_Go->Caption(), "Go");               // the first showing continues
    EXPECT_EQ(S.Form_Code, "Pl");
}

TEST_F(PlotsView, ATickIsStepDensityStepsAndAPeriodIsColumnsTicks) {
    plots->Restart_Click();
    const int cols = plots->Columns_Per_Period();
    EXPECT_DOUBLE_EQ(S.Anim_Step, 2 * M_PI / cols / S.Step_Density);
    plots->Command_Step->On_Click();
    EXPECT_NEAR(S.Drive_Phase, 2 * M_PI / cols, 1e-9);
    EXPECT_EQ(plots->Column(), 1);
    for (int i = 1; i < cols - 1; ++i) plots->Command_Step->On_Click();
    EXPECT_EQ(S.Period_Count, 0);
    plots->Command_Step->On_Click();
    EXPECT_EQ(S.Period_Count, 1);
    EXPECT_EQ(S.Plot_Periods, 1);
    EXPECT_EQ(plots->Label_Time->Text(), "1");
    EXPECT_EQ(S.Saved_Angle, S.Angle);
}

TEST_F(PlotsView, AWrapDrawsTwoSegmentsAndCountsOnce) {
    // A scale of +-pi so both ends of the wrapped column are on the graph.
    S.Auto_Scale_On = FALSE_FLAG;
    S.Custom_Max_Angle = static_cast<Single>(M_PI);
    S.Ampl_Text = " 0";
    const int half = plots->Angle_Half_Height();
    struct Case {
        const char *angle0, *velocity0;
        int sign;  // +1 over the top to the right, -1 to the left
    } cases[] = {{" 177", " 1.5", +1}, {"-177", "-1.5", -1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.angle0);
        S.Angle0_Text = c.angle0;
        S.Velocity0_Text = c.velocity0;
        ASSERT_TRUE(m.Apply_Settings());
        auto curve_between = [&](int y_from, int y_to) {
            for (int x = 0; x <= 1; ++x)
                for (int y = y_from; y <= y_to; ++y)
                    if (plots->P_Ang->Point(x, y) == S.Curve_Color) return true;
            return false;
        };
        plots->Restart_Click();
        ASSERT_FALSE(curve_between(-half, half));  // a fresh graph
        plots->Command_Step->On_Click();
        EXPECT_EQ(S.Rev_Right, c.sign > 0 ? 1 : 0);
        EXPECT_EQ(S.Rev_Left, c.sign < 0 ? 1 : 0);
        EXPECT_EQ((c.sign > 0 ? plots->Label_RevR : plots->Label_RevL)->Text(), "1");
        EXPECT_LT(S.Angle * c.sign, 0);
        // Leaves at the edge it moves to and re-enters from the other.
        EXPECT_TRUE(c.sign > 0 ? curve_between(half - 8, half) : curve_between(-half, -half + 8));
        EXPECT_TRUE(c.sign > 0 ? curve_between(-half, -half + 8) : curve_between(half - 8, half));
    }
}

TEST_F(PlotsView, TheBoxWritesHalfItsPeriodsIntoTheTimeScale) {
    plat::Dialog_Script script;
    struct Case {
        const char* text;
        int periods, time_scale;
    } cases[] = {{" 5", 5, 2}, {" 3", 3, 2}, {" 1", 1, 0}, {" 36", 36, 18}};
    for (const Case& c : cases) {
        plots->Text_N1->Set_Text(c.text);
        plots->Text_N1->On_Lost_Focus();
        EXPECT_EQ(plots->Periods_Shown(), c.periods) << c.text;
        EXPECT_EQ(S.Time_Scale, c.time_scale) << c.text;
        EXPECT_EQ(plots->Plot_Width(), c.periods * plots->Columns_Per_Period()) << c.text;
    }
    EXPECT_TRUE(script.Shown.empty());
    plots->Text_N1->Set_Text(" 37");
    plots->Text_N1->On_Lost_Focus();
    ASSERT_EQ(script.Shown.size(), 1u);
    EXPECT_EQ(script.Shown[0].Text, "Admissible values are from 1 to 36");
    EXPECT_EQ(script.Shown[0].Title, "TIME SCALE");
    EXPECT_EQ(plots->Periods_Shown(), 36);
}

TEST_F(PlotsView, PeriodsFollowTheTimeScaleFromTheViewsThatShareIt) {
    struct Case {
        const char* code;
        int time_scale, periods;
        const char* caption;
    } cases[] = {{"En", 7, 14, "Go"}, {"Ph", 30, 36, "Go"}, {"Sy", 3, 36, "Go"},
                 {"Ex", 5, 10, "Start"}, {"Sp", 1, 10, "Go"}};
    for (const Case& c : cases) {
        S.Time_Scale = static_cast<Integer>(c.time_scale);
        Come_Back_From(c.code);
        EXPECT_EQ(plots->Periods_Shown(), c.periods) << c.code;
        EXPECT_EQ(plots->Command_Go->Caption(), c.caption) << c.code;
        EXPECT_GE(plots->Columns_Per_Period(), 2) << c.code;
    }
}

TEST_F(PlotsView, FullPlotAreaByFullMode) {
    struct Case {
        int mode;
        bool running, running_after;
    } cases[] = {{0, true, true}, {0, false, false}, {1, true, true},
                 {1, false, false}, {2, true, false}, {2, false, false}};
    for (const Case& c : cases) {
        S.Full_Mode = static_cast<Integer>(c.mode);
        plots->Restart_Click();
        if (c.running) plots->Go_Click();
        Before_Plot_End();
        plots->Command_Step->On_Click();
        EXPECT_EQ(plots->Running(), c.running_after) << c.mode << c.running;
        EXPECT_EQ(plots->Column(), 0) << c.mode << c.running;
        EXPECT_EQ(S.Plot_Periods, 0) << c.mode << c.running;
        if (plots->Running()) plots->Go_Click();
    }
}

TEST_F(PlotsView, RevolutionLabelsShowWheneverACounterIsNonZero) {
    plots->Restart_Click();
    EXPECT_TRUE(plots->Label_Rev->isHidden());
    S.Rev_Right = 2;  // two revolutions in the first period
    S.Tick_Count = static_cast<Integer>(plots->Columns_Per_Period() - 1);
    plots->Command_Step->On_Click();
    EXPECT_FALSE(plots->Label_Rev->isHidden());
    EXPECT_FALSE(plots->Label_RevR->isHidden());
}

TEST_F(PlotsView, SpinStopsAtThirtyTwo) {
    plots->Text_N1->Set_Text(" 31");
    plots->Spin_N1->On_Up();
    EXPECT_EQ(num::read_plain(plots->Text_N1->Text()), 32);
    plots->Spin_N1->On_Up();
    EXPECT_EQ(num::read_plain(plots->Text_N1->Text()), 32);
}

}  // namespace

namespace {

TEST_F(PlotsView, GlidesEndInBoundedFramesWhateverTheDistance) {
    // Left far from the restore point: the glide still lands there within
    // its bounded number of frames.
    for (const float from : {0.5f, 3000.0f, -1e30f}) {
        S.Last_Shown_Angle = from;
        Come_Back_From("Sy");
        EXPECT_LE(plots->Glide_Redraws(), views::MAX_GLIDE_FRAMES + 2) << from;
        EXPECT_EQ(S.Angle, S.Saved_Angle) << from;
        // Its frames on the screen, one an event: as many events, no more.
        EXPECT_LE(program_tests::Finish_Glide(*plots), views::MAX_GLIDE_FRAMES + 2) << from;
        EXPECT_FALSE(plots->Picture().Held_Angle()) << from;
    }
    // A short glide keeps its own step: 0.5 rad in 0.05 rad steps.
    S.Last_Shown_Angle = static_cast<float>(S.Saved_Angle + 0.5);
    Come_Back_From("Sy");
    EXPECT_NEAR(plots->Glide_Redraws(), 11, 1);
}

TEST_F(PlotsView, FastRotationAtLowFrequencySkipsAtOnceAndStaysWrapped) {
    // Frequency 0.01 with velocity 5: each skip step turns the pendulum by
    // more than a turn and a half.
    S.Freq_Text = " 0.01";
    S.Velocity0_Text = " 5.0";
    S.Friction_On = FALSE_FLAG;
    ASSERT_TRUE(m.Apply_Settings());
    Come_Back_From("St");
    const auto start = std::chrono::steady_clock::now();
    plots->Skip_Click();
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    EXPECT_LT(seconds, 2.0);
    EXPECT_GE(S.Angle, -M_PI);
    EXPECT_LT(S.Angle, M_PI);
    // About 800 turns per period, all counted.
    EXPECT_GT(S.Rev_Right, 10 * 700);
    // Ticks keep the angle within one turn too, and draw nothing that is no number.
    for (int i = 0; i < 40; ++i) plots->Command_Step->On_Click();
    EXPECT_GE(S.Angle, -M_PI);
    EXPECT_LE(S.Angle, M_PI);
    EXPECT_TRUE(std::isfinite(S.Velocity));
}

}  // namespace
