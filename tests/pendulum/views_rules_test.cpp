// The arithmetic of pendulum's graph views, example menus and printing,
// without a window: the periods shown after new settings, the graph and
// print scales with their floor for a pendulum at rest, the demonstrations'
// settings, the font step-down, and the free motion's energy along the view
// and print integrators.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "numbers.hpp"
#include "pendulum_model.hpp"
#include "pendulum_view_rules.hpp"
#include "test_guards.hpp"

namespace {

constexpr double PI = 3.14159265358979323846;
using namespace pendulum;

TEST(PendulumViewRules, PeriodsShownAfterNewSettings) {
    struct Case {
        bool friction;
        double q;
        int plots, energy, phase;
    };
    const Case cases[] = {
        {true, 18.12, 13, 7, 10},  // 12.872; 6.71; 10.06
        {true, 40, 18, 8, 12},     // 26 -> 18.2; 14 -> 9.8 -> 8; 21 -> 14.7 -> 15 -> 12
        {true, 100, 24, 8, 12},    // 62 -> 43.4 -> 24; 34 -> 24 -> 8; 51 -> 36 -> 12
        {true, 1, 3, 2, 2},        // 2.6 -> 3; 1 -> 2; 1.5 -> 2
        {true, 30, 20, 8, 11},     // 20; 10.67 -> 11 -> 8; 16 -> 11.2
        {true, 0.5, 3, 2, 2},      // 2.3 -> 3; 0.83 -> 2; 1.25 -> 2
        {false, 18.12, 12, 3, 6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.q);
        EXPECT_EQ(Plots_Start_Periods(c.friction, c.q), c.plots);
        EXPECT_EQ(Energy_Start_Periods(c.friction, c.q, true), c.energy);
        EXPECT_EQ(Phase_Start_Periods(c.friction, c.q), c.phase);
    }
    // The limiting motion without friction takes twice the time; with
    // friction the extremes play no part.
    EXPECT_EQ(Energy_Start_Periods(false, 25, false), 6);
    EXPECT_EQ(Energy_Start_Periods(true, 18.12, false), 7);
}

TEST(PendulumViewRules, GraphScalesHaveAFloorAndAFixedRangeWithoutExtremes) {
    test_guards::Separator_Guard separator{'.'};
    // Known extremes are taken as magnitudes.
    Graph_Extremes e = Auto_Graph_Extremes(true, -1.2, -0.8, 1.1);
    EXPECT_DOUBLE_EQ(e.Max_Angle, 1.2);
    EXPECT_DOUBLE_EQ(e.Max_Velocity, 0.8);
    EXPECT_NEAR(e.Angle_Label_Deg, 1.2 * 180 / PI, 1e-12);
    // Unknown: half a turn, the separatrix's velocity 2, energy 4.
    e = Auto_Graph_Extremes(false, 0.3, 0.1, 0.2);
    EXPECT_DOUBLE_EQ(e.Max_Angle, PI);
    EXPECT_DOUBLE_EQ(e.Max_Velocity, 2);
    EXPECT_DOUBLE_EQ(e.Max_Energy, 4);
    EXPECT_EQ(Plots_Angle_Texts(e.Angle_Label_Deg).Max, "180");
    EXPECT_EQ(Plots_Velocity_Texts(e.Max_Velocity).Max, "2.0");
    // At rest at the bottom: 0.01 degrees on both axes, finite everywhere.
    for (double a : {0.0, 1e-9, -1e-5}) {
        e = Auto_Graph_Extremes(true, a, 0, 0);
        EXPECT_DOUBLE_EQ(e.Angle_Label_Deg, 0.01);
        EXPECT_DOUBLE_EQ(e.Max_Angle, 0.01 * PI / 180);
        EXPECT_DOUBLE_EQ(e.Max_Velocity, e.Max_Angle);
        EXPECT_DOUBLE_EQ(e.Max_Energy, e.Max_Angle * e.Max_Angle);
    }
    e = Custom_Graph_Extremes(0, 3);
    EXPECT_DOUBLE_EQ(e.Max_Angle, 0.001);
    EXPECT_DOUBLE_EQ(e.Max_Energy, 9);
}

TEST(PendulumViewRules, AxisAndPanelTexts) {
    test_guards::Separator_Guard separator{'.'};
    struct Case {
        double v;
        const char *vel_max, *vel_min;
    };
    // A swing of a hundredth of a degree (the views' floor): hundredths
    // would read 0, the ends name the velocity in its first decimal.
    for (const Case& c : {Case{0.456, ".46", "-.46"}, Case{2.04, "2.0", "-2.0"}, Case{12.6, "13", "-13"},
                          Case{1.745e-4, ".0002", "-.0002"}, Case{0.004, ".004", "-.004"}})
        EXPECT_EQ(Plots_Velocity_Texts(c.v).Max + Plots_Velocity_Texts(c.v).Min, std::string(c.vel_max) + c.vel_min);
    EXPECT_EQ(Plots_Angle_Texts(0.01).Max, ".01");
    EXPECT_EQ(Plots_Angle_Texts(35).Min, "-35");
    EXPECT_EQ(Energy_Angle_Texts(0.5).Max, ".5");
    EXPECT_EQ(Energy_Angle_Texts(5.25).Min, "-5.3");
    EXPECT_EQ(Max_Angle_Text(0.5), "0.5");
    EXPECT_EQ(Max_Angle_Text(-35), "-35.0");
    EXPECT_EQ(Max_Angle_Text(180), "180");
    EXPECT_EQ(Max_Velocity_Text(2), "2.0");
    EXPECT_EQ(Max_Velocity_Text(12.54), "12.5");  // tenths from 10 on
    EXPECT_EQ(Max_Velocity_Text(-12), "-12.0");
}

TEST(PendulumViewRules, SeparatrixDotsOnlyWhereTheyCrossThePlane) {
    EXPECT_TRUE(Separatrix_Shown(PI, 2));                    // the limiting motion's range
    EXPECT_TRUE(Separatrix_Shown(120 * PI / 180, 1.8));      // near both edges
    EXPECT_FALSE(Separatrix_Shown(30 * PI / 180, 0.5));      // a small swing
}

TEST(PendulumViewRules, ExampleMenusWriteTheirSettings) {
    test_guards::Separator_Guard separator{'.'};
    struct Case {
        Example_Window w;
        int index, context;
        bool friction;
        const char *q, *angle, *velocity;
    };
    using W = Example_Window;
    const Case cases[] = {
        {W::Syst, 0, 2, false, " 18.12", " -165.0", " 0.0"},
        {W::Syst, 1, 9, false, " 25.0", " 0.0", " 2.0"},
        {W::Syst, 2, 5, true, " 18.12", " 0.0", " 2.8"},
        {W::Plots, 0, 2, false, " 18.12", " 165.0", " 0.0"},
        {W::Plots, 1, 9, false, " 25.0", " 0.0", " 2.0"},
        {W::Plots, 2, 3, true, " 18.12", " 35.0", " 0.0"},
        {W::Plots, 3, 5, true, " 18.1", " 0.0", " 2.7"},
        {W::Energy, 0, 2, false, " 18.1", " 165.0", " 0.0"},
        {W::Energy, 1, 9, false, "25.0", "0.0", "2.0"},
        {W::Energy, 2, 5, true, " 18.1", " 35.0", " 0.0"},
        {W::Energy, 3, 5, true, "18.1", "0.0", "2.7"},
        {W::Phase, 0, 2, false, " 18.1", " 165.0", " 0.0"},
        {W::Phase, 1, 5, true, " 18.12", " 0.0", " 2.655"},
        {W::Phase, 2, 9, false, " 25.0", " 0.0", " 2.0"},
    };
    EXPECT_EQ(Examples_Of(W::Syst).size(), 3u);
    EXPECT_EQ(Examples_Of(W::Plots).size(), 4u);
    EXPECT_EQ(Examples_Of(W::Energy).size(), 4u);
    EXPECT_EQ(Examples_Of(W::Phase).size(), 3u);
    for (const Case& c : cases) {
        const Example_Entry& e = *Examples_Of(c.w).at(c.index);
        SCOPED_TRACE(e.Caption);
        EXPECT_EQ(e.Context, c.context);
        EXPECT_EQ(e.Friction, c.friction);
        const Example_Texts t = Example_Setting_Texts(e);
        EXPECT_EQ(t.Q_Text, c.q);
        EXPECT_EQ(t.Angle0_Text, c.angle);
        EXPECT_EQ(t.Velocity0_Text, c.velocity);
    }
    EXPECT_EQ(Example_Explanation(*Examples_Of(W::Syst)[0]),
              "This example shows natural free oscillations without friction.  The pendulum is excited by an "
              "initial displacement at a large angle from the equilibrium position. ");
}

// Every demonstration is a valid setting; the limiting ones start on the
// separatrix, where the extremes are taken as half a turn and velocity 2.
TEST(PendulumViewRules, ExamplesApplyAndTheLimitingOnesLieOnTheSeparatrix) {
    test_guards::Separator_Guard separator{'.'};
    Shared_State S;
    model::Pendulum_Model m{S};
    m.Init_Defaults();
    for (const Example_Entry& e : Example_Entries()) {
        SCOPED_TRACE(e.Caption);
        const Example_Texts t = Example_Setting_Texts(e);
        S.Friction_On = e.Friction ? TRUE_FLAG : FALSE_FLAG;
        S.Q_Text = t.Q_Text;
        S.Angle0_Text = t.Angle0_Text;
        S.Velocity0_Text = t.Velocity0_Text;
        ASSERT_TRUE(m.Apply_Settings());
        const bool limiting = std::string(e.Caption).find("Limiting") != std::string::npos;
        EXPECT_EQ(S.Extremes_Known == FALSE_FLAG, limiting);
        if (limiting) {
            EXPECT_FLOAT_EQ(S.Max_Angle_Init_Deg, 180);
            EXPECT_FLOAT_EQ(S.Max_Velocity_Init, 2);
        }
    }
}

TEST(PendulumViewRules, PrintScalesStayFiniteAtRest) {
    // At angle 0 and velocity 0 every extreme and the start energy are 0.
    for (int figure = 1; figure <= PRINT_FIGURES; ++figure) {
        const Print_Scales s = Print_Figure_Scales(figure, 1000, 6000, 0, 0, 0);
        EXPECT_TRUE(std::isfinite(s.Angle) && std::isfinite(s.Velocity) && std::isfinite(s.Energy));
        EXPECT_GT(s.Energy, 0);
    }
    // An ordinary swing: H over the extremes, 2H over the start energy, the
    // phase diagram across half the width less 2.
    Print_Scales s = Print_Figure_Scales(1, 1000, 6000, -0.5, 2, 4);
    EXPECT_FLOAT_EQ(s.Angle, 2000);
    EXPECT_FLOAT_EQ(s.Velocity, 500);
    EXPECT_FLOAT_EQ(s.Energy, 500);
    s = Print_Figure_Scales(4, 1000, 6000, -0.5, 2, 4);
    EXPECT_FLOAT_EQ(s.Angle, 5996);
}

TEST(PendulumViewRules, PrintTextsAndSizes) {
    // The size steps down while the text is too wide and stops at the last.
    auto width = [](double size) { return size * 100; };
    EXPECT_EQ(Fitting_Font_Size({15, 14, 13, 12}, 1400, width), 14);
    EXPECT_EQ(Fitting_Font_Size({15, 14, 13, 12}, 100, width), 12);
    EXPECT_EQ(Fitting_Font_Size({12, 10, 9, 8}, 5000, width), 12);
    EXPECT_EQ(Print_Values_Text(false, " 25.0", " 0.0", " 2.0"),
              "(no friction,  initial deflection   0.0  degrees,  initial angular velocity   2.0)");
    EXPECT_EQ(Print_Values_Text(true, " 18.12", " 35.0", " 0.0").substr(0, 24), "(quality factor   18.12,");
}

// Without friction the energy of the free pendulum stays constant along the
// view integrator of Plots (96 steps a column) and along the print
// integrator (20 steps a point) over 10 T0, within the integrator's error;
// with friction it falls.
TEST(PendulumViewRules, EnergyIsConservedWithoutFriction) {
    test_guards::Separator_Guard separator{'.'};
    struct Case {
        const char* angle0;
        const char* velocity0;
        long steps_per_period;
    };
    const Case cases[] = {{" 165.0", " 0.0", 40 * 96}, {" 0.0", " 2.7", 40 * 96}, {" 120.0", " 0.5", 20 * 100}};
    for (const Case& c : cases) {
        for (bool friction : {false, true}) {
            SCOPED_TRACE(std::string(c.angle0) + c.velocity0 + (friction ? " friction" : ""));
            Shared_State S;
            model::Pendulum_Model m{S};
            m.Init_Defaults();
            S.Friction_On = friction ? TRUE_FLAG : FALSE_FLAG;
            S.Q_Text = " 18.12";
            S.Angle0_Text = c.angle0;
            S.Velocity0_Text = c.velocity0;
            ASSERT_TRUE(m.Apply_Settings());
            m.Set_Anim_Step(2 * PI / static_cast<double>(c.steps_per_period));
            const double e0 = model::Pendulum_Energy(S.Angle, S.Velocity);
            double worst = 0;
            for (long i = 0; i < 10 * c.steps_per_period; ++i) {
                m.View_Step();
                worst = std::max(worst, std::fabs(model::Pendulum_Energy(S.Angle, S.Velocity) - e0));
            }
            if (friction)
                EXPECT_LT(model::Pendulum_Energy(S.Angle, S.Velocity), 0.5 * e0);
            else
                EXPECT_LT(worst, 1e-8 * e0);
        }
    }
}

}  // namespace
