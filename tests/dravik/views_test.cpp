// dravik's Plots and Energy: the periods shown by drive frequency and time
// scale, the slow angle at high drive frequency, the inverted dial, the
// laboratory-frame energies against the bob's drawn motion, the wells of the
// moving pivot, the views' words and menus, and the scales' guards (columns
// per period, an energy or a velocity too small to scale by).
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "dialogs.hpp"
#include "dravik_analysis.hpp"
#include "dravik_program.hpp"
#include "dravik_views.hpp"
#include "graph_scales.hpp"
#include "moving_pivot_picture.hpp"
#include "numbers.hpp"
#include "pivot_program.hpp"
#include "reference_rk4.hpp"
#include "program_windows.hpp"
#include "support/axis_ends.hpp"
#include "support/extreme_labels.hpp"
#include "support/parametric_texts.hpp"
#include "support/program_fixture.hpp"
#include "support/view_probes.hpp"
#include "test_guards.hpp"

namespace {

constexpr double PI = 3.14159265358979323846;

using Dravik_Views = program_tests::Views_Fixture<dravik::Dravik_Program, model::Dravik_Model, dravik::Dravik_Plots,
                                                  dravik::Dravik_Energy>;

using Plots_Probe = program_tests::Plots_Probe<dravik::Dravik_Plots>;

using Energy_Probe = program_tests::Energy_Probe<dravik::Dravik_Energy>;

// The program with a moving pivot in every picture, as the pivot's curves
// need its stroke (the rod and the stroke from |b/l|).
struct Pivot_Program : dravik_tests::Pivot_Program {
    Pivot_Program() { Pivot.Abs_Ampl = true; }
};

// Pixels of colour c in columns x0..x1 of a graph, over its whole height.
int Count(const plat::Picture* p, int x0, int x1, int half, Color c) {
    int n = 0;
    for (int x = x0; x <= x1; ++x)
        for (int y = -half; y <= half; ++y) n += p->Point(x, y) == c;
    return n;
}

// ---- Periods shown ---------------------------------------------------------

// Plots shows nint(3 W + 12) periods (at most 24), Energy nint(W + 4), unless
// the time scale names a number: twice it on Plots, itself on Energy.
TEST_F(Dravik_Views, GraphPeriodsFromFrequencyAndTimeScale) {
    struct Case {
        const char* freq;
        int time_scale, plots, energy;
    } cases[] = {
        {" 2", 8, 16, 8},  // the defaults
        {" 2", 1, 18, 6},  // a time scale of 1 (or 0) names none
        {" 2", 0, 18, 6},  {" 5", 1, 24, 9}, {" 10", 0, 24, 14}, {" 2", 16, 32, 14},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.freq);
        Settings(c.freq, " 15", " 20", " 0");
        Expect_Periods_Shown(c.time_scale, c.plots, c.energy);
    }
}

// A number typed into Plots leaves half of it as the time scale: Phase shows
// that many, and Plots shows twice it again on coming back.
TEST_F(Dravik_Views, PlotsPeriodsComeBackFromPhase) {
    auto plots = program.Make_Plots(m, targets);
    plots->Show();
    struct Case {
        const char* typed;
        int time_scale, back;
    } cases[] = {{" 16", 8, 16}, {" 15", 8, 16}, {" 33", 16, 32}, {" 1", 0, 1}};
    for (const Case& c : cases) {
        plots->Text_N1->Set_Text(c.typed);
        plots->Text_N1->On_Lost_Focus();
        EXPECT_EQ(S.Time_Scale, c.time_scale) << c.typed;
        Come_Back(*plots, "Ph");
        EXPECT_EQ(plots->Periods_Shown(), c.back) << c.typed;
    }
    plat::Dialog_Script script;
    plots->Text_N1->Set_Text(" 34");
    plots->Text_N1->On_Lost_Focus();
    ASSERT_EQ(script.Shown.size(), 1u);
    EXPECT_EQ(script.Shown[0].Text, "Admissible values are from 1 to 33");
    EXPECT_EQ(script.Shown[0].Title, "TIME SCALE");
}

// ---- Plots -----------------------------------------------------------------

// The slow angle is drawn only above W 5: one point a column, in its own
// colour, following the angle less the pivot's fast swing.
TEST_F(Dravik_Views, PlotsSlowAngleAboveFrequencyFive) {
    struct Case {
        const char* freq;
        bool shown;
    } cases[] = {{" 5", false}, {" 5.5", true}, {" 10", true}};
    for (const Case& c : cases) {
        Settings(c.freq, " 15", " 20", " 0");
        auto plots = Plots_On(400, "2");
        plots->Restart_Click();
        const int cols = plots->Columns_Per_Period();
        float expected = static_cast<float>(S.Angle);
        for (int k = 0; k < cols / 2; ++k) {
            plots->Command_Step->On_Click();
            if (c.shown) {
                // The slow angle of the second column of the tick.
                ASSERT_NEAR(S.Slow_Angle, dravik::Next_Slow_Angle(expected, S.Angle, S.Drive_Ampl, S.Drive_Factor,
                                                                  false),
                            0.02)
                    << k;
                expected = S.Slow_Angle;
            }
        }
        const int slow = Count(plots->P_Ang, 1, cols, plots->Angle_Half_Height(), S.Extra_Color5);
        if (c.shown)
            EXPECT_GT(slow, cols / 2) << c.freq;
        else
            EXPECT_EQ(slow, 0) << c.freq;
    }
}

TEST(DravikSlowAngle, FastSwingChangesSignAboutTheTop) {
    // d measured from the dial's zero; two steps towards psi = d - A F sin psi
    // below, psi = d + A F sin psi above (the contraction is A F cos psi).
    for (bool above : {false, true}) {
        const double d = 0.1, a = 0.2, f = 1;
        const float psi = dravik::Next_Slow_Angle(static_cast<float>(d), d, a, f, above);
        EXPECT_EQ(psi > d, above);
        EXPECT_NEAR(psi, d + (above ? 1 : -1) * a * f * std::sin(psi), 2e-3) << above;
    }
}

// The inverted dial: the graphs count from the top and are drawn upside
// down; the labels read 180 + max, 180 and 180 - max, the velocities negated.
TEST_F(Dravik_Views, PlotsInvertedDial) {
    Settings(" 10", " 15", " 175", " 0", false);
    Custom_Scales(PI / 6, 2);
    for (bool inverted : {false, true}) {
        S.Inverted_Dial = inverted ? TRUE_FLAG : FALSE_FLAG;
        auto plots = std::make_unique<Plots_Probe>(m, program, targets);
        plots->Show();
        EXPECT_EQ(S.Angle_Zero, inverted ? PI : 0.0);
        EXPECT_EQ(plots->Label_Zero->Text(), inverted ? "180" : "0");
        EXPECT_EQ(plots->Label_Ang->Text(), inverted ? "210" : "30");
        EXPECT_EQ(plots->Label_AngN->Text(), inverted ? "150" : "-30");
        EXPECT_EQ(plots->Label_Vel->Text(), inverted ? "-2" : "2.0");
        EXPECT_EQ(plots->Label_Vel_Neg->Text(), inverted ? " 2" : "-2.0");
        EXPECT_EQ(plots->Angle_Scale() < 0, inverted);
        EXPECT_EQ(plots->Velocity_Scale() < 0, inverted);
        // Velocity scale in natural units: the custom maximum fills the half height.
        EXPECT_NEAR(std::fabs(plots->Velocity_Scale()) * 2 / S.Drive_Freq, plots->Angle_Half_Height(), 0.01);
        plots->Restart_Click();
        if (inverted) {
            // 175 degrees, 5 degrees short of the top: a sixth of the half
            // height above the middle.
            EXPECT_NEAR((S.Angle - S.Angle_Zero) * plots->Angle_Scale(), plots->Angle_Half_Height() / 6.0, 0.5);
        }
        plots->Hide();
    }
}

// The extended range lets Plots draw the angle out to +-2 pi about the zero
// before it wraps by 4 pi; Energy's well spans one turn and wraps at +-pi.
TEST_F(Dravik_Views, PlotsWrapByTheModelsFrameEnergyByOneTurn) {
    Settings(" 1", " 0", " 0", " 3", false);  // revolving
    Expect_Turning_Wraps();
}

// Set turning without friction the pendulum makes about ten turns in ten
// periods: the extended range shows them wider but counts every one, in Plots
// and in Phase, upright dial or inverted.
TEST_F(Dravik_Views, ExtendedAngleCountsEveryTurn) {
    for (const bool inverted : {false, true}) {
        SCOPED_TRACE(inverted ? "inverted" : "upright");
        S.Inverted_Dial = inverted ? TRUE_FLAG : FALSE_FLAG;
        Settings(" 2", " 15", " 20", " 3", false);
        Expect_Every_Turn_Counted(10, 9);
    }
    S.Inverted_Dial = FALSE_FLAG;
}

// On the inverted dial a start below 0 lies beyond the dial's frame (0 to
// 360 degrees) and is the same position within it: the frame's change counts
// no revolution, in a skip from the start as in the views' own steps, while
// a swing through the bottom (the dial's edge) still counts its turn.
TEST_F(Dravik_Views, AStartBelowZeroOnTheInvertedDialCountsOnlyRealTurns) {
    S.Inverted_Dial = TRUE_FLAG;
    struct Case {
        const char* angle;
        LongLong right, left;  // after one period
    };
    const Case cases[] = {{" -180", 0, 0}, {" -170", 0, 0}, {" -90", 1, 0}, {" 170", 0, 0}, {" 90", 0, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.angle);
        Settings(" 2", " 0", c.angle, " 0");
        auto plots = std::make_unique<Plots_Probe>(m, program, targets);
        plots->Show();
        plots->Restart_Click();
        S.Skip_Periods = 1;
        plots->Skip_Click();
        EXPECT_EQ(S.Rev_Right, c.right);
        EXPECT_EQ(S.Rev_Left, c.left);
        plots->Restart_Click();
        for (int i = 0; i < 10000 && S.Elapsed_Periods == 0; ++i) plots->Tick();
        EXPECT_EQ(S.Rev_Right, c.right);
        EXPECT_EQ(S.Rev_Left, c.left);
        plots->Hide();
    }
    S.Inverted_Dial = FALSE_FLAG;
}

// The pivot's height -A cos tau starts at its lowest point (its highest with
// the axis up) and its velocity A sin tau at 0; half a period on the height
// is at the other end, a quarter on the velocity at its crest.
TEST_F(Dravik_Views, PlotsPivotCurvesFollowTheSignedAmplitude) {
    Pivot_Program with_pivot;
    for (bool up : {false, true}) {
        S.Axis_Up = up ? TRUE_FLAG : FALSE_FLAG;
        Settings(" 2", " 20", " 0", " 0");
        auto plots = Plots_On(400, "2", &with_pivot);
        const int cols = plots->Columns_Per_Period();
        ASSERT_EQ(cols, 200);
        const int level = static_cast<int>(std::nearbyint(1.5 * plots->Pivot_Px()));
        ASSERT_GT(std::abs(level), 5);
        EXPECT_EQ(level < 0, up);
        plots->Restart_Click();
        for (int k = 0; k < cols / 2; ++k) plots->Command_Step->On_Click();
        SCOPED_TRACE(up);
        program_tests::Expect_Curve_Marks(*plots, S.Drive_Color2, level,
                                          {{false, 1, 3, -1, 2},
                                           {false, 95, 105, +1, 6},
                                           {true, 45, 55, +1, 6},
                                           {true, 145, 155, -1, 6}});
        plots->Hide();
    }
    S.Axis_Up = FALSE_FLAG;
}

// ---- Words -----------------------------------------------------------------

// The views' words: the picture's frame, Restart, Options and the units of
// the axis's periods shown whole on Plots and Energy, and the menus of the
// parametric views (no sweep in Plots' and Energy's "&View").
TEST_F(Dravik_Views, WordsOfTheViews) {
    views::Program_Windows windows(m, program);
    program_tests::Expect_Texts(program_tests::Parametric_View_Texts(
        windows, {.Plots_N1 = "periods of the axis",
                  .Plots_Skip = "periods of axis oscillations",
                  .Energy_N1 = "axis periods",
                  .Energy_Skip = "periods of axis oscillations"}));
}

// Energy's "&Tutorial" and "&Examples" stand in the menu bar without an
// action (the pop-up menu's "Examples" opens the examples).
TEST_F(Dravik_Views, EnergyTutorialAndExamplesItems) {
    EXPECT_EQ(program_tests::Energy_Item_Leads(program, m, targets, "&Tutorial"), "nothing");
    EXPECT_EQ(program_tests::Energy_Item_Leads(program, m, targets, "&Examples"), "nothing");
}

// ---- Energy ----------------------------------------------------------------

// The panel names b/l as Settings and Phase do, whichever way the axis
// starts (its start up is a box of Settings of its own).
TEST_F(Dravik_Views, EnergyAmplitudeAsSettingsShowsIt) {
    for (const bool up : {false, true}) {
        SCOPED_TRACE(up ? "up" : "down");
        S.Axis_Up = up ? TRUE_FLAG : FALSE_FLAG;
        Settings(" 2", " 15", " 20", " 0");
        ASSERT_EQ(S.Drive_Ampl < 0, up);
        auto energy = Energy_On(400, "1");
        EXPECT_EQ(energy->Label_Amplitude->Text(), " 15.0%");
    }
    S.Axis_Up = FALSE_FLAG;
}

// The bob's position as the picture draws it, in lengths of the pendulum:
// the pivot at -A cos tau, the rod from it.
struct Point {
    double x, y;
};
Point Bob(double angle, double ampl, double tau) {
    return {std::sin(angle), -ampl * std::cos(tau) - std::cos(angle)};
}

// The view's kinetic energy is the squared speed of the drawn bob in natural
// units: the state is integrated a small step both ways by the equation of
// motion, written apart, and the bob's displacement gives its velocity.
TEST_F(Dravik_Views, KineticEnergyIsTheSquaredSpeedOfTheDrawnBob) {
    struct Case {
        bool up;
        const char* freq;
        const char* ampl;
        const char* angle;
        const char* vel;
    } cases[] = {
        {false, " 2", " 15", " 20", " 0.5"},
        {true, " 2", " 15", " 20", " 0.5"},
        {false, " 10", " 15", " 175", " 0"},
        {true, " 10", " 15", " 175", " 0"},
        {true, " 0.8", " 30", " 120", "-1"},
    };
    for (const Case& c : cases) {
        S.Axis_Up = c.up ? TRUE_FLAG : FALSE_FLAG;
        Settings(c.freq, c.ampl, c.angle, c.vel);
        auto energy = Energy_On(400, "1");
        energy->Restart_Click();
        for (int k = 1; k <= 90; ++k) {
            energy->Step_Click();
            if (k % 30 != 0) continue;
            const auto accel = [&](double x, double v, double t) {
                return -(S.Inv_Freq_Sq + S.Drive_Ampl * std::cos(t)) * std::sin(x) - S.Damping * v;
            };
            const double h = 1e-4;
            double xf = S.Angle, vf = S.Velocity, tf = S.Drive_Phase;
            double xb = S.Angle, vb = S.Velocity, tb = S.Drive_Phase;
            Reference_RK4_Step(xf, vf, tf, h, accel);
            Reference_RK4_Step(xb, vb, tb, -h, accel);
            const Point f = Bob(xf, S.Drive_Ampl, tf), b = Bob(xb, S.Drive_Ampl, tb);
            const double w = S.Drive_Freq;
            const double dx = (f.x - b.x) / (2 * h) * w, dy = (f.y - b.y) / (2 * h) * w;
            const double speed_sq = dx * dx + dy * dy;
            EXPECT_NEAR(energy->Kinetic_Energy(), speed_sq, 1e-5 + 1e-5 * speed_sq)
                << c.freq << " up " << c.up << " column " << k;
            // The potential: twice the bob's height above its lowest reach.
            const Point p = Bob(S.Angle, S.Drive_Ampl, S.Drive_Phase);
            EXPECT_NEAR(energy->Potential_Energy(), 2 * (p.y + 1 + std::fabs(S.Drive_Ampl)), 1e-5);
            EXPECT_FLOAT_EQ(energy->Full_Energy(), energy->Kinetic_Energy() + energy->Potential_Energy());
        }
    }
    S.Axis_Up = FALSE_FLAG;
}

// Without pivot motion the energies are the free pendulum's, and the two
// wells (the lowest and highest potential of a period) coincide with
// 2 (1 - cos x); with b/l 20 % they stand 2 |A| below and above it.
TEST_F(Dravik_Views, EnergyWellsOfTheMovingPivot) {
    Custom_Scales(PI / 2, 2);
    for (const char* ampl : {" 0", " 20"}) {
        Settings(" 2", ampl, " 40", " 0.5");
        auto energy = Energy_On(400, "1");
        energy->Restart_Click();
        const double a = std::fabs(S.Drive_Ampl), scale = energy->Energy_Scale();
        energy->Pic_Well->Image();  // all drawing done
        const auto wells = [&](double angle) {
            const double u0 = 2 * (1 + a - std::cos(angle)) * scale, s = 2 * a * scale;
            return std::array<double, 2>{u0 - s, u0 + s};
        };
        EXPECT_EQ(energy->Well_Misses(wells, S.Curve_Color), 0) << ampl;
        if (a == 0) {
            for (int k = 0; k < 20; ++k) {
                energy->Step_Click();
                const double w = S.Drive_Freq;
                ASSERT_FLOAT_EQ(energy->Kinetic_Energy(), static_cast<float>(w * w * S.Velocity * S.Velocity));
                ASSERT_FLOAT_EQ(energy->Potential_Energy(), static_cast<float>(2 * (1 - std::cos(S.Angle))));
            }
        } else {
            // At the bottom the lower well is 0 and the upper one 4 |A|.
            EXPECT_EQ(energy->Pic_Well->Point(0, 0), S.Curve_Color);
            EXPECT_EQ(energy->Pic_Well->Point(0, 4 * a * scale), S.Curve_Color);
            EXPECT_NE(energy->Pic_Well->Point(0, 2 * a * scale), S.Curve_Color);
        }
    }
}

// The inverted dial: the well is drawn about the top, where the potential is
// highest; a history point at the top lies at the centre of the phase plane.
TEST_F(Dravik_Views, EnergyInvertedDial) {
    Settings(" 10", " 15", " 175", " 0", false);
    S.Inverted_Dial = TRUE_FLAG;
    Custom_Scales(PI / 2, 2);
    S.History_On = TRUE_FLAG;
    auto energy = std::make_unique<Energy_Probe>(m, program, targets);
    energy->Show();
    S.Period_Count = 0;
    S.Ring_Angle[0] = static_cast<Single>(PI);
    S.Ring_Velocity[0] = 0;
    energy->Use_Width(400, "1");
    EXPECT_EQ(energy->Label_Zero->Text(), "180");
    EXPECT_LT(energy->Well_Scale(), 0);
    EXPECT_LT(energy->Velocity_Scale(), 0);
    EXPECT_EQ(energy->Pic_Phase->Point(2, 0), S.Drive_Color);
    EXPECT_EQ(energy->Pic_Phase->Point(-2, 0), S.Drive_Color);
    // The well's crest at the centre, its ends lower.
    const int e = energy->Energy_Half_Height();
    energy->Pic_Well->Image();  // all drawing done
    auto top_of = [&](int x) {
        for (int y = e; y >= 0; --y)
            if (energy->Pic_Well->Point(x, y) == S.Curve_Color) return y;
        return -1;
    };
    EXPECT_GT(top_of(0), top_of(-e + 2));
    EXPECT_GT(top_of(0), top_of(e - 3));
}

// ---- Guards ----------------------------------------------------------------

// A pendulum at rest at the bottom on a still pivot has no energy and no
// velocity: the scales still span 4.2 energy units and 0.1 natural units.
TEST_F(Dravik_Views, ScalesOfAPendulumAtRest) {
    Settings(" 2", " 0", " 0", " 0");
    auto energy = Energy_On(400, "2");
    EXPECT_EQ(S.Max_Energy, 0.0f);
    EXPECT_NEAR(energy->Energy_Scale(), energy->Energy_Half_Height() / analysis::FALLBACK_MAX_ENERGY, 1e-4);
    EXPECT_NEAR(energy->Velocity_Scale(), energy->Graph_Half_Height() / (0.1 / 2), 1e-3);
    EXPECT_EQ(energy->Pic_Well->Point(0, 0), S.Curve_Color);
    energy->Step_Click();
    EXPECT_TRUE(std::isfinite(energy->Full_Energy()));
    energy->Hide();

    auto plots = Plots_On(400, "2");
    EXPECT_EQ(plots->Label_Vel->Text(), "0.1");
    EXPECT_EQ(plots->Label_Vel_Neg->Text(), "-0.1");
    EXPECT_NEAR(plots->Velocity_Scale(), plots->Velocity_Half_Height() / (0.1 / 2), 1e-3);
}

TEST(DravikScales, VelocityBound) {
    struct Case {
        double max_velocity, freq, bound;
    } cases[] = {
        {0.3, 2, 0.3}, {-0.3, 2, 0.3}, {0.001, 2, 0.05}, {0, 10, 0.01}, {0.04, 0.5, 0.2}, {NAN, 1, 0.1},
    };
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(analysis::Velocity_Bound(c.max_velocity, c.freq), c.bound) << c.max_velocity;
}

// A narrow graph or a time scale of many periods keeps two columns a period,
// so a period ends and the view step stays finite.
TEST_F(Dravik_Views, AtLeastTwoColumnsAPeriod) {
    S.Time_Scale = 16;
    auto plots = std::make_unique<Plots_Probe>(m, program, targets);
    plots->Show();
    EXPECT_EQ(plots->Periods_Shown(), 32);
    plots->Use_Width(40, "33");
    EXPECT_EQ(plots->Columns_Per_Period(), 2);
    EXPECT_DOUBLE_EQ(S.Anim_Step, 2 * PI / 2 / S.Step_Density);
    plots->Restart_Click();
    plots->Command_Step->On_Click();  // one tick: two columns, a whole period
    EXPECT_EQ(S.Period_Count, 1);
    plots->Hide();
    auto energy = Energy_On(10, "14");
    EXPECT_EQ(energy->Columns_Per_Period(), 2);
    energy->Restart_Click();
    energy->Step_Click();
    energy->Step_Click();
    EXPECT_EQ(S.Period_Count, 1);
}


// ---- the extremes ------------------------------------------------------------

// Every window at the extremes dravik reaches (the ends Settings admit, the
// widest start its model takes, long skips) shows its numbers whole and true.
struct DravikExtremes : program_tests::Program_Fixture<dravik::Dravik_Program, model::Dravik_Model> {
    DravikExtremes() : Program_Fixture(20) {}
};

TEST_F(DravikExtremes, EveryWindowShowsItsNumbersWhole) {
    program_tests::Expect_Extreme_Labels(*this, {
        {"the fastest start at the lowest frequency, skipped 2000 periods", {.Freq = " 0.1", .Ampl = " 60", .Angle0 = " 3600", .Velocity0 = " 10000", .Friction = false}, 2000},
        {"the opposite start at the highest frequency, the lowest Q", {.Freq = " 50", .Ampl = " 60", .Q = " 0.1", .Angle0 = "-3600", .Velocity0 = "-10000", .Friction = true}, 0},
        {"a long run at the largest Q", {.Freq = " 50", .Ampl = " 60", .Q = " 1000000", .Angle0 = " 40", .Velocity0 = "-7", .Friction = true}, 2000},
    });
}

// At rest on the smallest scales no axis reads a minus before a zero.
TEST_F(DravikExtremes, SmallScalesShowNoMinusZero) {
    program_tests::Expect_Small_Scale_Labels(*this, {.Ampl = " 0", .Angle0 = " 0", .Velocity0 = " 0"});
}

// The angle and velocity axes of Plots, Energy and Phase at half a degree
// of Options, at one degree and at a usual scale, and on the automatic scale
// at rest (the pre-run's floor, pi/720), swinging 0.3 degrees, started 0.01 and
// 0.0001 degrees off the bottom, and started at 20 degrees: the view's own
// number (whole degrees from one degree up), the value at the graph's edge
// where that would read 0.
TEST_F(DravikExtremes, AxisEndsNameTheirEdge) {
    S.Inverted_Dial = FALSE_FLAG;
    program_tests::Expect_Axis_Ends(*this, {.Ampl = " 0", .Velocity0 = " 0"}, {
        {"half a degree of Options", true, 0.5, " 0", "0.5 / 0 / -0.5", "0.5 / 0 / -0.5", "0.5 / 0", "1.0 / -1.0", "1.0 / -1.0"},
        {"one degree of Options", true, 1, " 0", "1 / 0 / -1", "1 / 0 / -1", "1 / 0", "1.0 / -1.0", "1.0 / -1.0"},
        {"35.4 degrees of Options", true, 35.4, " 0", "35 / 0 / -35", "35 / 0 / -35", "35 / 0", "1.0 / -1.0", "1.0 / -1.0"},
        // Phase's own floor of 0.01 radian is its plane's edge.
        {"at rest, automatic", false, 0, " 0", "0.3 / 0 / -0.3", "0.3 / 0 / -0.3", "0.6 / 0", "0.1 / -0.1", "0.01 / -0.01"},
        {"a swing of 0.3 degrees, automatic", false, 0, " 0.3", "0.3 / 0 / -0.3", "0.3 / 0 / -0.3", "0.6 / 0", "0.1 / -0.1", "0.01 / -0.01"},
        {"a start of 0.01 degrees, automatic", false, 0, " 0.01", "0.3 / 0 / -0.3", "0.3 / 0 / -0.3", "0.6 / 0", "0.1 / -0.1", "0.01 / -0.01"},
        {"a start of 0.0001 degrees, automatic", false, 0, " 0.0001", "0.3 / 0 / -0.3", "0.3 / 0 / -0.3", "0.6 / 0", "0.1 / -0.1", "0.01 / -0.01"},
        {"a start of 20 degrees, automatic", false, 0, " 20", "20 / 0 / -20", "20 / 0 / -20", "20 / 0", "0.3 / -0.3", "0.3 / -0.3"},
    });
}

// On the inverted dial the axes count from 180 the same way.
TEST_F(DravikExtremes, AxisEndsOnTheInvertedDial) {
    S.Inverted_Dial = TRUE_FLAG;
    program_tests::Expect_Axis_Ends(*this, {.Ampl = " 0", .Velocity0 = " 0"}, {
        {"half a degree of Options", true, 0.5, " 0", "180.5 / 180 / 179.5", "180.5 / 180 / 179.5", "180.5 / 180", "-1 /  1", "1.0 / -1.0"},
        {"one degree of Options", true, 1, " 0", "181 / 180 / 179", "181 / 180 / 179", "181 / 180", "-1 /  1", "1.0 / -1.0"},
        {"35.4 degrees of Options", true, 35.4, " 0", "215 / 180 / 145", "215 / 180 / 145", "215 / 180", "-1 /  1", "1.0 / -1.0"},
    });
}

// A pendulum at rest prints no axis label with a minus before a zero.
TEST_F(DravikExtremes, PrintedFiguresShowNoMinusZero) {
    program_tests::Expect_Printed_Small_Scale_Labels<dravik::Dravik_Print_Set>(*this, {.Ampl = " 0", .Angle0 = " 0", .Velocity0 = " 0"});
}

// The printed angle and velocity figures and the phase diagram of a
// pendulum at rest or started a hundredth or a ten-thousandth of a degree off
// the bottom name the edges of their axes where whole degrees or hundredths
// would read 0; a start at 20 degrees prints its own numbers.
TEST_F(DravikExtremes, PrintedAxesNameTheirEdges) {
    program_tests::Expect_Printed_Axis_Ends<dravik::Dravik_Print_Set>(*this, {.Ampl = " 0", .Velocity0 = " 0"}, {
        {"at rest, custom", true, " 0", "0.3", "0.01"},
        {"at rest, automatic", false, " 0", "0.3", "0.01"},
        {"a start of 0.01 degrees", false, " 0.01", "0.3", "0.01"},
        {"a start of 0.0001 degrees", false, " 0.0001", "0.3", "0.01"},
        {"a start of 20 degrees", false, " 20", "20.0", "0.33"},
    });
}

}  // namespace
