// lenvar's Plots, Energy and Phase: the periods shown by the modulation's
// period and the time scale, the length's curves over the graphs, the
// rotor's energies against the drawn bob's motion, the wells of the longest
// and shortest rod, the views' words and menus, the scales' guards, and Phase
// going on after the options.
#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "dialogs.hpp"
#include "graph_scales.hpp"
#include "lenvar_analysis.hpp"
#include "lenvar_energies.hpp"
#include "lenvar_phase.hpp"
#include "lenvar_program.hpp"
#include "lenvar_views.hpp"
#include "rotor_reference.hpp"
#include "numbers.hpp"
#include "program_windows.hpp"
#include "support/glides.hpp"
#include "support/axis_ends.hpp"
#include "support/extreme_labels.hpp"
#include "support/parametric_texts.hpp"
#include "support/phase_fixture.hpp"
#include "support/view_probes.hpp"
#include "support/views_cases.hpp"
#include "test_guards.hpp"

namespace {

constexpr double PI = 3.14159265358979323846;

struct Lenvar_Views : program_tests::Views_Fixture<lenvar::Lenvar_Program, model::Lenvar_Model,
                                                   lenvar::Lenvar_Plots, lenvar::Lenvar_Energy> {
    // The period ratio, the depth with its sign, the initial state, friction.
    void Settings(const char* ratio, const char* depth, const char* angle0, const char* vel0, int mod_sign = 1,
                  bool friction = true) {
        S.Mod_Sign = static_cast<Integer>(mod_sign);
        Program_Fixture::Settings(ratio, depth, angle0, vel0, friction);
    }
};

using Plots_Probe = program_tests::Plots_Probe<lenvar::Lenvar_Plots>;

using Energy_Probe = program_tests::Energy_Probe<lenvar::Lenvar_Energy>;

struct Phase_Probe : lenvar::Lenvar_Phase {
    using Lenvar_Phase::Lenvar_Phase;
    using Lenvar_Phase::Phase_Layout;
    using Phase_View::Set_Periods;
};

// ---- Periods shown ---------------------------------------------------------

// Plots shows nint(3 W + 12) periods (at most 24) with W = T0/T, Energy
// nint(W + 4) (at most 14), unless the time scale names a number: twice it
// on Plots, itself on Energy.
TEST_F(Lenvar_Views, GraphPeriodsFromModulationAndTimeScale) {
    struct Case {
        const char* ratio;
        int time_scale, plots, energy;
    } cases[] = {
        {" 0.5", 8, 16, 8},    // the defaults
        {" 0.5", 1, 18, 6},    // a time scale of 1 (or 0) names none
        {" 0.25", 0, 24, 8},   // W 4
        {" 0.2", 0, 24, 9},    // W 5: Plots at its most
        {" 0.05", 0, 24, 14},  // W 20 (the Phase spin's, below Settings): both at their most
        {" 1", 0, 15, 5},
        {" 0.5", 16, 32, 14},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ratio);
        const double ratio = num::read_plain(c.ratio);
        Settings(ratio < 0.1 ? " 0.1" : c.ratio, " 15", " 20", " 0");
        if (ratio < 0.1) {
            // As Phase takes over a period spun below what Settings admits.
            S.Freq_Text = c.ratio;
            S.Period_Ratio = ratio;
            m.Set_Frequency(1 / ratio, S.Inv_Q, true);
        }
        Expect_Periods_Shown(c.time_scale, c.plots, c.energy);
    }
}

// The boxes of Plots and Energy count periods of the modulation.
TEST_F(Lenvar_Views, BoxesCountPeriodsOfTheModulation) {
    std::vector<std::unique_ptr<plat::Form>> views;
    views.push_back(program.Make_Plots(m, targets));
    views.push_back(program.Make_Energy(m, targets));
    for (auto& v : views) {
        v->Show();
        int modulation = 0, driving = 0;
        for (const plat::Label* l : v->findChildren<plat::Label*>()) {
            const std::string& t = l->Text();
            modulation += t.find("periods of modulation") != std::string::npos ||
                          t.find("modulation periods") != std::string::npos;
            driving += l->Text().find("driving periods") != std::string::npos;
        }
        EXPECT_EQ(modulation, 2) << v->windowTitle().toStdString();
        EXPECT_EQ(driving, 0) << v->windowTitle().toStdString();
        v->Hide();
    }
}

// The views' words: the picture's frame, Restart, Options and the units of
// the modulation's periods shown whole on Plots and Energy, and the menus of
// the parametric views (no sweep in Plots' and Energy's "&View").
TEST_F(Lenvar_Views, WordsOfTheViews) {
    views::Program_Windows windows(m, program);
    program_tests::Expect_Texts(program_tests::Parametric_View_Texts(
        windows, {.Plots_N1 = "periods of modulation",
                  .Plots_Skip = "    periods of modulation",
                  .Energy_N1 = "modulation periods",
                  .Energy_Skip = "periods of modulation"}));
}

// Energy's "&Tutorial" stands in the menu bar without an action; its
// "&Examples" opens the examples.
TEST_F(Lenvar_Views, EnergyTutorialAndExamplesItems) {
    EXPECT_EQ(program_tests::Energy_Item_Leads(program, m, targets, "&Tutorial"), "nothing");
    EXPECT_EQ(program_tests::Energy_Item_Leads(program, m, targets, "&Examples"), "examples");
}

// However narrow the graphs, a period keeps at least two columns (and two
// rows on Phase): the view step stays finite and a period still ends.
TEST_F(Lenvar_Views, ColumnsAndRowsPerPeriodNeverBelowTwo) {
    auto plots = Plots_On(3, "33");
    EXPECT_EQ(plots->Columns_Per_Period(), 2);
    plots->Restart_Click();
    plots->Command_Step->On_Click();  // a tick: two columns, one period
    EXPECT_EQ(S.Period_Count, 1);
    EXPECT_NEAR(S.Drive_Phase, 2 * PI, 1e-9);
    plots->Hide();

    auto energy = Energy_On(3, "14");
    EXPECT_EQ(energy->Columns_Per_Period(), 2);
    energy->Restart_Click();
    energy->Step_Click();
    energy->Step_Click();
    EXPECT_EQ(S.Period_Count, 1);
    energy->Hide();

    auto phase = std::make_unique<Phase_Probe>(m, program, targets);
    phase->Show();
    program_tests::Expect_Two_Rows_At_Least(*phase, S, 6);
}

// ---- Plots -----------------------------------------------------------------

// The length curve A cos tau starts at the rod's start length (longest with
// the ordinary start, shortest with the opposite one) and is at the other
// end half a period on; the rate curve -A sin tau is at its trough a
// quarter period on.
TEST_F(Lenvar_Views, PlotsLengthCurvesFollowTheSignedDepth) {
    for (int sign : {1, -1}) {
        Settings(" 0.5", " 20", " 0", " 0", sign);
        auto plots = Plots_On(400, "2");
        const int cols = plots->Columns_Per_Period();
        ASSERT_EQ(cols, 200);
        const int level = static_cast<int>(std::nearbyint(1.5 * plots->Mod_Px()));
        ASSERT_GT(std::abs(level), 5);
        EXPECT_EQ(level < 0, sign < 0);
        plots->Restart_Click();
        for (int k = 0; k < cols / 2; ++k) plots->Command_Step->On_Click();  // a period
        SCOPED_TRACE(sign);
        // The curve passes within a pixel of each mark.
        program_tests::Expect_Curve_Marks(*plots, S.Drive_Color2, level,
                                          {{false, 1, 3, +1, 2},
                                           {false, 95, 105, -1, 6},
                                           {true, 45, 55, -1, 6},
                                           {true, 145, 155, +1, 6}},
                                          1);
        plots->Hide();
    }
}

// A revolving rotor: Plots wraps by the model's frame (+-2 pi with the
// extended range), Energy by one turn.
TEST_F(Lenvar_Views, PlotsWrapByTheModelsFrameEnergyByOneTurn) {
    Settings(" 0.5", " 0", " 0", " 3", 1, false);
    Expect_Turning_Wraps([](Plots_Probe& plots) {
        // The wrap names the half turn on its side.
        EXPECT_EQ(plots.Label_Pos->Text(), "180");
        EXPECT_EQ(plots.Label_Neg->Text(), "");
    });
}

// Set turning without friction the rotor makes several turns a period: the
// extended range shows them wider but counts every one, in Plots and in
// Phase.
TEST_F(Lenvar_Views, ExtendedAngleCountsEveryTurn) {
    Settings(" 0.5", " 15", " 20", " 3", 1, false);
    Expect_Every_Turn_Counted(4, 5);
}

// ---- Energy ----------------------------------------------------------------

// The bob where the picture draws it: at the rod's length l from the axis,
// at angle phi from the downward vertical.
struct Point {
    double x, y;
};
Point Bob(double phi, double ampl, double tau) {
    const double l = 1 + ampl * std::cos(tau);
    return {l * std::sin(phi), -l * std::cos(phi)};
}

// The view's kinetic energy is the squared speed of the drawn bob (per
// radian of drive phase): the state is integrated a small step both ways and
// the bob's displacement gives its velocity. The potential is twice the
// bob's height above 1 + A below the axis (the lowest reach of the longest
// rod, or with the opposite start 1 - |A|), times (T/T0)^2.
TEST_F(Lenvar_Views, EnergiesAreThoseOfTheDrawnBob) {
    struct Case {
        const char *ratio, *depth, *angle, *vel;
        int sign;
        bool gravity;
    } cases[] = {
        {" 0.5", " 15", " 20", " 0.5", 1, true},   {" 0.5", " 15", " 20", " 0.5", -1, true},
        {" 1.2", " 40", " 120", "-1", 1, true},    {" 0.8", " 30", " 170", " 0", -1, true},
        {" 0.5", " 0", " 60", " 0.2", 1, true},    {" 0.5", " 25", " 30", " 1", 1, false},
    };
    for (const Case& c : cases) {
        S.Gravity_On = c.gravity ? TRUE_FLAG : FALSE_FLAG;
        Settings(c.ratio, c.depth, c.angle, c.vel, c.sign);
        auto energy = Energy_On(400, "1");
        energy->Restart_Click();
        for (int k = 1; k <= 120; ++k) {
            energy->Step_Click();
            if (k % 30 != 0) continue;
            const double a = S.Drive_Ampl, tau = S.Drive_Phase;
            // The state's length is the one at its phase.
            ASSERT_NEAR(S.Length, 1 + a * std::cos(tau), 1e-12);
            const double h = 1e-4, L = S.Velocity * S.Length * S.Length;
            double pf = S.Angle, lf = L, tf = tau, pb = S.Angle, lb = L, tb = tau;
            lenvar_tests::Rotor_Step(pf, lf, tf, h, a, S.Inv_Freq_Sq, S.Damping);
            lenvar_tests::Rotor_Step(pb, lb, tb, -h, a, S.Inv_Freq_Sq, S.Damping);
            const Point f = Bob(pf, a, tf), b = Bob(pb, a, tb);
            const double dx = (f.x - b.x) / (2 * h), dy = (f.y - b.y) / (2 * h);
            const double speed_sq = dx * dx + dy * dy;
            EXPECT_NEAR(energy->Kinetic_Energy(), speed_sq, 1e-5 + 1e-5 * speed_sq)
                << c.ratio << " " << c.depth << " sign " << c.sign << " column " << k;
            const Point p = Bob(S.Angle, a, tau);
            EXPECT_NEAR(energy->Potential_Energy(), 2 * (p.y + 1 + a) * S.Inv_Freq_Sq, 1e-5)
                << c.ratio << " sign " << c.sign;
            EXPECT_FLOAT_EQ(energy->Full_Energy(), energy->Kinetic_Energy() + energy->Potential_Energy());
        }
        energy->Hide();
    }
    S.Gravity_On = TRUE_FLAG;
}

// The wells of the longest and the shortest rod, in the wells' colour:
// apart by the depth, one curve without modulation. With the opposite start
// the potential lies 4 |A| (T/T0)^2 lower against them.
TEST_F(Lenvar_Views, EnergyWellsOfTheLongestAndShortestRod) {
    Custom_Scales(PI / 2, 2);
    for (const char* depth : {" 0", " 20"}) {
        Settings(" 1", depth, " 40", " 0.5");
        auto energy = Energy_On(400, "1");
        energy->Restart_Click();
        const double a = std::fabs(S.Drive_Ampl), scale = energy->Energy_Scale();
        const auto wells = [&](double angle) {
            return std::array<double, 2>{2 * (1 + a) * (1 - std::cos(angle)) * scale,
                                         2 * (1 + a - (1 - a) * std::cos(angle)) * scale};
        };
        EXPECT_EQ(energy->Well_Misses(wells, S.Extra_Color2), 0) << depth;
        // At the bottom the longest rod's well is 0, the shortest's 4 |A|.
        EXPECT_EQ(energy->Pic_Well->Point(0, 0), S.Extra_Color2) << depth;
        if (a > 0) {
            EXPECT_EQ(energy->Pic_Well->Point(0, 4 * a * scale), S.Extra_Color2);
            EXPECT_NE(energy->Pic_Well->Point(0, 2 * a * scale), S.Extra_Color2);
        }
    }
    // The same state with either start: U differs by 4 |A| (T/T0)^2.
    const lenvar::Rotor_Energies plus = lenvar::Energies_At(0.3, 0.2, 1.1, 0.2, 0.25, 1.0);
    const lenvar::Rotor_Energies minus = lenvar::Energies_At(0.3, 0.2, 1.1, -0.2, 0.25, 1.0);
    EXPECT_NEAR(plus.Potential - minus.Potential, 4 * 0.2 * 0.25, 1e-6);
    EXPECT_FLOAT_EQ(plus.Kinetic, minus.Kinetic);
}

// At rest without modulation the pre-run finds no energy at all: the energy
// scale stays finite, and so do the Phase scales.
TEST_F(Lenvar_Views, ScalesAtRestStayFinite) {
    Settings(" 0.5", " 0", " 0", " 0");
    auto energy = std::make_unique<Energy_Probe>(m, program, targets);
    energy->Show();
    EXPECT_EQ(S.Max_Energy, 0);
    EXPECT_TRUE(std::isfinite(energy->Energy_Scale()));
    EXPECT_GT(energy->Energy_Scale(), 0);
    EXPECT_TRUE(std::isfinite(energy->Velocity_Scale()));
    energy->Restart_Click();
    for (int k = 0; k < 10; ++k) energy->Step_Click();
    EXPECT_EQ(S.Angle, 0);
    energy->Hide();

    auto phase = std::make_unique<Phase_Probe>(m, program, targets);
    phase->Show();
    EXPECT_TRUE(std::isfinite(phase->Angle_Scale));
    EXPECT_TRUE(std::isfinite(phase->Velocity_Scale));
    // The pre-run's floor: a quarter of a degree.
    EXPECT_EQ(phase->Label_Ang->Text(), "0.3");
}

// The extended angle range (two turns either side) is the automatic scale's
// too: a rotor turning over stays within the phase plane and fills it.
TEST_F(Lenvar_Views, TurnsStayWithinTheExtendedPlane) {
    Settings(" 1", " 0", " 0", " 2.2", 1, false);
    S.Extended_Angle = TRUE_FLAG;
    S.Wrap_Limit = 2 * PI;
    auto phase = std::make_unique<Phase_Probe>(m, program, targets);
    S.Form_Code = "St";
    phase->Show();
    program_tests::Expect_Turns_Within_The_Extended_Plane(*phase, 12 * phase->Rows_Per_Period);
}

// While the motion runs the time label shows the time in periods:
// two decimals below 100 periods, one from 100 on; in every view.
TEST_F(Lenvar_Views, RunningTimeLabel) {
    struct Case {
        double periods;
        int count;
        const char* text;
    } cases[] = {{0.25, 0, "0.25"}, {12.5, 12, "12.50"}, {99.996, 99, "100.00"}, {100.25, 100, "100.3"}};
    for (const Case& c : cases) EXPECT_EQ(lenvar::Running_Time_Text(c.periods, c.count), c.text);

    auto plots = Plots_On(400, "2");
    plots->Restart_Click();
    for (int k = 0; k < 25; ++k) plots->Command_Step->On_Click();  // a quarter period
    EXPECT_EQ(plots->Label_Time->Text(), "0.25");
    plots->Hide();
    auto phase = std::make_unique<Phase_Probe>(m, program, targets);
    S.Form_Code = "St";
    phase->Show();
    for (int i = 0; i < 1000 && S.Period_Count < 1; ++i) phase->Tick();
    phase->Tick();
    EXPECT_EQ(phase->Label_Time->Text(), lenvar::Running_Time_Text(S.Drive_Phase / (2 * PI), 1));
    EXPECT_NE(phase->Label_Time->Text(), "1");
}

TEST(LenvarEnergyLabels, ByTheLargestAngle) {
    test_guards::Separator_Guard separator{'.'};
    struct Case {
        double deg;
        const char *max, *min;
    } cases[] = {{0.5, "0.5", "-0.5"}, {5.25, "5.3", "-5.3"}, {20, "20", "-20"}, {180, "180", "-180"}};
    for (const Case& c : cases) {
        const analysis::Axis_Labels l =
            analysis::Angle_Axis_Texts(c.deg, c.deg, analysis::Angle_Digits::Tenths_Below_10);
        EXPECT_EQ(l.Max, c.max) << c.deg;
        EXPECT_EQ(l.Min, c.min) << c.deg;
    }
}

// ---- Phase -----------------------------------------------------------------

// The parameter panel: every name, unit line and value of the two frames
// stands clear of the others and inside its frame, the unit lines under
// their names (the text's own height, not the label's box, is what shows).
TEST_F(Lenvar_Views, PhasePanelRowsStandClear) {
    auto phase = std::make_unique<Phase_Probe>(m, program, targets);
    phase->Show();
    QWidget* client = phase->Client();
    std::vector<std::pair<std::string, QRect>> texts;
    int frames = 0;
    for (QGroupBox* g : client->findChildren<QGroupBox*>(Qt::FindDirectChildrenOnly)) {
        if (g->title() != "Properties" && g->title() != "Initial Conditions") continue;
        ++frames;
        const QRect frame = g->geometry();
        for (QLabel* l : g->findChildren<QLabel*>()) {
            if (l->text().isEmpty() || !l->isVisibleTo(g)) continue;
            const QFontMetrics fm(l->font());
            const QPoint at = l->mapTo(client, QPoint(0, 0));
            const QRect ink(at, QSize(fm.horizontalAdvance(l->text()), fm.height()));
            SCOPED_TRACE(l->text().toStdString());
            EXPECT_TRUE(frame.contains(ink));
            texts.emplace_back(l->text().toStdString(), ink);
        }
    }
    ASSERT_EQ(frames, 2);
    for (const char* name : {"(in natural periods)", "(in % of pend. length)", "(in degrees)", "(in natural frequency)"})
        EXPECT_TRUE(std::any_of(texts.begin(), texts.end(),
                                [&](const auto& t) { return t.first.find(name) != std::string::npos; }))
            << name;
    for (size_t i = 0; i < texts.size(); ++i)
        for (size_t j = i + 1; j < texts.size(); ++j)
            EXPECT_FALSE(texts[i].second.intersects(texts[j].second)) << texts[i].first << " / " << texts[j].first;
}

// Only the settings and the examples start the motion afresh; after the
// options, and after the other views, it goes on from the restore point.
TEST_F(Lenvar_Views, PhaseGoesOnAfterTheOptions) {
    auto phase = std::make_unique<Phase_Probe>(m, program, targets);
    phase->Show();
    auto run_period = [&] {
        const Integer p = S.Period_Count;
        for (int i = 0; i < 10000 && S.Period_Count == p; ++i) phase->Tick();
    };
    run_period();
    run_period();
    for (const char* code : {"Op", "Pl", "En", "Sy", "St", "Ex"}) {
        SCOPED_TRACE(code);
        const bool restart = std::string(code) == "St" || std::string(code) == "Ex";
        if (S.Period_Count == 0) run_period();
        const Integer count = S.Period_Count;
        const double angle = S.Saved_Angle, velocity = S.Saved_Velocity;
        Come_Back(*phase, code);
        if (restart) {
            EXPECT_EQ(S.Period_Count, 0);
            EXPECT_EQ(phase->Command_Go->Caption(), "Start");
        } else {
            EXPECT_EQ(S.Period_Count, count);
            EXPECT_EQ(S.Angle, angle);
            EXPECT_EQ(S.Velocity, velocity);
            EXPECT_EQ(phase->Command_Go->Caption(), "Go");
        }
        // A consistent state: the length and the momentum of the phase.
        EXPECT_NEAR(S.Length, 1 + S.Drive_Ampl * std::cos(S.Drive_Phase), 1e-12);
        EXPECT_NEAR(S.Ang_Momentum, S.Velocity * S.Length * S.Length, 1e-12);
    }
}

// The trajectory window follows the bob about the fixed axis: every frame
// of the rotor extends the path, each point at the rod's fraction the length
// gives.
TEST_F(Lenvar_Views, TrajectoryFollowsTheBobAlongTheRod) {
    auto phase = std::make_unique<Phase_Probe>(m, program, targets);
    phase->Show();
    phase->Trace_Click();
    ASSERT_TRUE(phase->Trace_Shown);
    // The glide to the restore point draws no path; the motion's ticks come
    // after it.
    program_tests::Finish_Glide(*phase);
    for (int i = 0; i < 200; ++i) {
        phase->Tick();
        const double r = std::hypot(phase->Trace_X, phase->Trace_Y);
        const double expected = std::round(0.75 * phase->Picture_Half_Height) * S.Length * S.Bob_Scale;
        EXPECT_NEAR(r, expected, 1.5) << i;
        EXPECT_NEAR(std::atan2(phase->Trace_X, -phase->Trace_Y), std::remainder(S.Angle, 2 * M_PI), 0.05) << i;
    }
    // The path is drawn in the window.
    EXPECT_GT(program_tests::Pixels_Of(phase->Pic_Trace, S.Drive_Color), 10);
}

// A pending period of the modulation becomes the model's at the period end;
// the initial velocity keeps its value in natural units, its text rewritten.
// The buttons stop with a beep at the periods and the Q Settings admits
// (0.1 .. 10, Q from 0.2): what they leave is a setting the model takes.
TEST_F(Lenvar_Views, PhasePendingPeriodAtThePeriodEnd) {
    Settings(" 0.5", " 15", " 20", " 0.5");
    S.Form_Code = "St";
    auto phase = std::make_unique<Phase_Probe>(m, program, targets);
    phase->Show();
    EXPECT_EQ(phase->Freq_Step, 0.01);
    phase->Phase_Rest_Click();
    phase->Spin_Freq(+1);
    EXPECT_EQ(S.Freq_Text, " 0.51");
    EXPECT_EQ(S.Period_Ratio, 0.5);
    const Integer p = S.Period_Count;
    for (int i = 0; i < 10000 && S.Period_Count == p; ++i) phase->Tick();
    EXPECT_NEAR(S.Period_Ratio, 0.51, 1e-12);
    EXPECT_NEAR(S.Drive_Freq, 1 / 0.51, 1e-12);
    EXPECT_NEAR(S.Inv_Freq_Sq, 0.51 * 0.51, 1e-12);
    EXPECT_NEAR(S.Velocity0 * S.Drive_Freq, 0.5, 1e-12);
    EXPECT_EQ(S.Velocity0_Text, "0.5");

    program_tests::Expect_Text_Spins_Stop(*phase, S, m,
                                          {{&Shared_State::Freq_Text, " 0.12", -1, " 0.1"},
                                           {&Shared_State::Freq_Text, " 9.98", +1, " 10.0"},
                                           {&Shared_State::Q_Text, " 0.4", -1, " 0.2"}});
}

// The period and Q spins write their labels as the panel shows them: five
// characters of the formatted text.
TEST_F(Lenvar_Views, PhaseSpinLabelsCutAsThePanel) {
    Settings(" 0.4925", " 15", " 20", " 0");
    S.Q_Text = " 990";
    ASSERT_TRUE(m.Apply_Settings());
    S.Form_Code = "St";
    auto phase = std::make_unique<Phase_Probe>(m, program, targets);
    phase->Show();
    phase->Spin_Freq(+1);
    EXPECT_EQ(S.Freq_Text, " 0.5025");
    EXPECT_EQ(phase->Label_Frequency->Text(), " 0.502");
    phase->Spin_Qual(+1);
    EXPECT_EQ(S.Q_Text, " 1000.0");
    EXPECT_EQ(phase->Label_Quality->Text(), " 1000.");
}

// Energy's angle axis on a custom scale of half a degree reads 0.5 at its
// ends, not 0.
TEST_F(Lenvar_Views, EnergyHalfDegreeCustomScale) {
    Settings(" 0.5", " 15", " 0", " 0");
    S.Auto_Scale_On = FALSE_FLAG;
    S.Custom_Max_Angle = static_cast<Single>(0.5 * PI / 180);
    auto energy = std::make_unique<Energy_Probe>(m, program, targets);
    energy->Show();
    EXPECT_EQ(energy->Label_Max_Ang->Text(), "0.5");
    EXPECT_EQ(energy->Label_Min_Ang->Text(), "-0.5");
}

// Plots' and Energy's angle axes below a degree name their ends (half a
// degree of Options; a pendulum at rest on the automatic scale, whose floor
// is a quarter of a degree). From a degree up a custom scale reads in whole
// degrees: Plots' integers, Energy's "#.0" below 10.
TEST_F(Lenvar_Views, AngleAxesOfPlotsAndEnergy) {
    struct Case {
        const char* what;
        bool custom;
        double deg;
        const char* plots;  // top / middle / foot
        const char* energy;
    } cases[] = {
        {"half a degree of Options", true, 0.5, "0.5 / 0 / -0.5", "0.5 / 0 / -0.5"},
        {"at rest on the automatic scale", false, 0.5, "0.3 / 0 / -0.3", "0.3 / 0 / -0.3"},
        {"one degree of Options", true, 1, "1 / 0 / -1", "1.0 / 0 / -1.0"},
        {"five and a half degrees of Options", true, 5.5, "6 / 0 / -6", "6.0 / 0 / -6.0"},
        {"ninety degrees of Options", true, 90, "90 / 0 / -90", "90 / 0 / -90"},
    };
    const auto axis = [](const plat::Label* top, const plat::Label* middle, const plat::Label* foot) {
        return top->Text() + " / " + middle->Text() + " / " + foot->Text();
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Settings(" 0.5", " 15", " 0", " 0");
        S.Auto_Scale_On = c.custom ? FALSE_FLAG : TRUE_FLAG;
        S.Custom_Max_Angle = static_cast<Single>(c.deg * PI / 180);
        auto plots = std::make_unique<Plots_Probe>(m, program, targets);
        plots->Show();
        EXPECT_EQ(axis(plots->Label_Ang, plots->Label_Zero, plots->Label_AngN), c.plots) << "Plots";
        plots->Hide();
        auto energy = std::make_unique<Energy_Probe>(m, program, targets);
        energy->Show();
        EXPECT_EQ(axis(energy->Label_Max_Ang, energy->Label_Zero, energy->Label_Min_Ang), c.energy) << "Energy";
        energy->Hide();
    }
}

// The depth spin acts at once and leaves the setting in percent, so the
// settings read back the same depth (not the angle the driven pendulum's
// amplitude is written in).
TEST_F(Lenvar_Views, PhaseDepthSpinKeepsThePercentSetting) {
    for (int sign : {1, -1}) {
        Settings(" 0.5", " 15", " 20", " 0", sign);
        S.Form_Code = "St";
        auto phase = std::make_unique<Phase_Probe>(m, program, targets);
        phase->Show();
        phase->Ampl_Step = 0.001;
        phase->Spin_Ampl(true);
        EXPECT_NEAR(S.Drive_Ampl, sign * 0.151, 1e-12) << sign;
        EXPECT_EQ(S.Ampl_Text, "15.1") << sign;
        // The depth as Settings shows it, whichever way the modulation starts.
        EXPECT_EQ(phase->Label_Amplitude->Text(), "15.1%");
        ASSERT_TRUE(m.Apply_Settings());
        EXPECT_NEAR(S.Drive_Ampl, sign * 0.151, 1e-12) << sign;
        phase->Hide();
    }
}

// The depth spin stops at the depth Settings admits, either direction of the
// modulation: the rod never reaches the axis, the motion stays finite.
TEST_F(Lenvar_Views, PhaseDepthSpinStopsAtTheAdmittedDepth) {
    for (int sign : {1, -1}) {
        Settings(" 0.5", " 78", " 20", " 0", sign);
        S.Form_Code = "St";
        auto phase = std::make_unique<Phase_Probe>(m, program, targets);
        phase->Show();
        phase->Ampl_Step = 0.005;
        for (int k = 0; k < 60; ++k) phase->Spin_Ampl(true);
        EXPECT_NEAR(S.Drive_Ampl, sign * 0.8, 1e-9) << sign;
        EXPECT_TRUE(m.Apply_Settings()) << S.Ampl_Text;
        phase->Hide();
    }
}

// The phase trajectory is drawn in the velocity's colour, also where a
// revolution continues it from the other edge.
TEST_F(Lenvar_Views, PhaseTrajectoryInTheVelocitysColour) {
    Settings(" 0.5", " 0", " 0", " 3", 1, false);
    S.Form_Code = "St";
    auto phase = std::make_unique<Phase_Probe>(m, program, targets);
    phase->Show();
    ASSERT_NE(S.Curve_Color2, S.Trajectory_Color);
    for (int i = 0; i < 300; ++i) phase->Tick();
    ASSERT_GT(S.Rev_Right, 0);
    const int half = phase->Plane_Half_Width, high = phase->Plane_Half_Height;
    int velocity = 0, other = 0;
    for (int x = -half; x <= half; x += 2)
        for (int y = -high; y <= high; ++y) {
            const Color c = phase->P_Phase->Point(x, y);
            velocity += c == S.Curve_Color2;
            other += c == S.Trajectory_Color;
        }
    EXPECT_GT(velocity, 100);
    EXPECT_EQ(other, 0);
}

// The length curve starts at its maximum, or its minimum with the opposite
// start; the rate curve at 0.
TEST_F(Lenvar_Views, PhaseLengthCurveStartsAtTheStartLength) {
    for (int sign : {1, -1}) {
        Settings(" 0.5", " 20", " 20", " 0", sign);
        S.Form_Code = "St";
        auto phase = std::make_unique<Phase_Probe>(m, program, targets);
        phase->Show();
        const int expected = static_cast<int>(std::nearbyint(0.2 * sign * phase->Plane_Half_Width));
        EXPECT_EQ(phase->Prev_Torque_X, expected) << sign;
        EXPECT_EQ(phase->Prev_Torque_Y, 0) << sign;
    }
}

}  // namespace

namespace {

// A rotor pumped by the modulation turns several times a period: Phase shows
// the revolution counters at the period ends whenever it has turned, though
// the count is never exactly 1 there.
TEST_F(Lenvar_Views, PhaseShowsTheTurnsOfAPumpedRotor) {
    Settings(" 0.25", " 50", " 0", " 3.5");
    S.Form_Code = "St";
    auto phase = std::make_unique<Phase_Probe>(m, program, targets);
    phase->Show();
    phase->Go_Click();
    for (int period = 0; period < 3; ++period) {
        const Integer p = S.Period_Count;
        for (int i = 0; i < 10000 && S.Period_Count == p; ++i) phase->Tick();
    }
    ASSERT_GT(S.Rev_Right + S.Rev_Left, 1);
    EXPECT_TRUE(phase->Label_RevR->isVisibleTo(phase.get()));
    EXPECT_EQ(phase->Label_RevR->Text(), std::to_string(S.Rev_Right));
}

}  // namespace

namespace {

// Plots and Energy show the settings as Syst does: the first characters of
// each text written in the panel's format, the depth always with "%".
TEST_F(Lenvar_Views, PanelsShowTheSettingsFormatted) {
    Settings(" 0.5", " 12.5", " 20", " .5");
    S.Q_Text = " 7";
    ASSERT_TRUE(m.Apply_Settings());
    S.Form_Code = "St";
    auto plots = program.Make_Plots(m, targets);
    plots->Show();
    auto energy = program.Make_Energy(m, targets);
    const std::vector<std::pair<plat::Label*, const char*>> plots_texts = {
        {plots->Label_Frequency, " 0.5"}, {plots->Label_Amplitude, " 12.5%"}, {plots->Label_Quality, " 7.0"},
        {plots->Label_Angle, " 20.0"},    {plots->Label_Velocity, " 0.5"},
    };
    for (const auto& [label, text] : plots_texts) EXPECT_EQ(label->Text(), text);
    plots->Hide();
    energy->Show();
    const std::vector<std::pair<plat::Label*, const char*>> energy_texts = {
        {energy->Label_Frequency, " 0.5"}, {energy->Label_Amplitude, " 12.5%"}, {energy->Quality_Value, " 7.0"},
        {energy->Angle_Value, " 20.0"},    {energy->Velocity_Value, " 0.5"},
    };
    for (const auto& [label, text] : energy_texts) EXPECT_EQ(label->Text(), text);
}

}  // namespace

namespace {

// The custom scales' energy: the larger of the custom velocity's kinetic
// energy and the potential at the custom angle on the rod of the start
// length 1 + A, the depth taken with its sign.
TEST(LenvarCustomEnergy, BoundTakesTheSignedDepth) {
    struct Case {
        double velocity, angle, ampl, inv_freq_sq;
        float bound;
    } cases[] = {
        {0.1, PI / 2, 0.5, 1, 3.0f},        // the longer rod's potential
        {0.1, PI / 2, -0.5, 1, 1.0f},       // the shorter rod's
        {0.1, PI, -0.5, 0.25, 0.5f},        // the top of the shorter rod's well
        {2, PI / 2, -0.5, 1, 4.0f},         // the custom velocity's kinetic energy
    };
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(lenvar::Custom_Energy_Bound(c.velocity, c.angle, c.ampl, c.inv_freq_sq), c.bound)
            << c.ampl << " " << c.angle;
}


// ---- the extremes ------------------------------------------------------------

// Every window at the extremes lenvar reaches (the ends Settings admit, the
// widest start its model takes, long skips) shows its numbers whole and true.
struct LenvarExtremes : program_tests::Program_Fixture<lenvar::Lenvar_Program, model::Lenvar_Model> {
    LenvarExtremes() : Program_Fixture(20) {}
};

TEST_F(LenvarExtremes, EveryWindowShowsItsNumbersWhole) {
    program_tests::Expect_Extreme_Labels(*this, {
        {"the fastest start at the lowest frequency, skipped 2000 periods", {.Freq = " 0.1", .Ampl = " 80", .Angle0 = " 3600", .Velocity0 = " 10000", .Friction = false}, 2000},
        {"the opposite start at the highest frequency, the lowest Q", {.Freq = " 10", .Ampl = " 80", .Q = " 0.2", .Angle0 = "-3600", .Velocity0 = "-10000", .Friction = true}, 0},
        {"a long run at the largest Q", {.Freq = " 2", .Ampl = " 80", .Q = " 1000000", .Angle0 = " 40", .Velocity0 = "-7", .Friction = true}, 2000},
    });
}

// At rest on the smallest scales no axis reads a minus before a zero.
TEST_F(LenvarExtremes, SmallScalesShowNoMinusZero) {
    program_tests::Expect_Small_Scale_Labels(*this, {.Ampl = " 0", .Angle0 = " 0", .Velocity0 = " 0"});
}

// The angle and velocity axes of Plots, Energy and Phase at half a degree
// of Options, at one degree and at a usual scale, and on the automatic scale
// at rest (the pre-run's floor, pi/720), swinging 0.3 degrees, started 0.01 and
// 0.0001 degrees off the bottom, and started at 20 degrees: the view's own
// number (whole degrees from one degree up), the value at the graph's edge
// where that would read 0.
TEST_F(LenvarExtremes, AxisEndsNameTheirEdge) {
    program_tests::Expect_Axis_Ends(*this, {.Ampl = " 0", .Velocity0 = " 0"}, {
        {"half a degree of Options", true, 0.5, " 0", "0.5 / 0 / -0.5", "0.5 / 0 / -0.5", "0.5 / 0", "1.0 / -1.0", "1.0 / -1.0"},
        {"one degree of Options", true, 1, " 0", "1 / 0 / -1", "1.0 / 0 / -1.0", "1.0 / 0", "1.0 / -1.0", "1.0 / -1.0"},
        {"35.4 degrees of Options", true, 35.4, " 0", "35 / 0 / -35", "35 / 0 / -35", "35 / 0", "1.0 / -1.0", "1.0 / -1.0"},
        {"at rest, automatic", false, 0, " 0", "0.3 / 0 / -0.3", "0.3 / 0 / -0.3", "0.3 / 0", "0.1 / -0.1", "0.009 / -0.009"},
        {"a swing of 0.3 degrees, automatic", false, 0, " 0.3", "0.3 / 0 / -0.3", "0.3 / 0 / -0.3", "0.3 / 0", "0.1 / -0.1", "0.009 / -0.009"},
        {"a start of 0.01 degrees, automatic", false, 0, " 0.01", "0.3 / 0 / -0.3", "0.3 / 0 / -0.3", "0.3 / 0", "0.1 / -0.1", "0.009 / -0.009"},
        {"a start of 0.0001 degrees, automatic", false, 0, " 0.0001", "0.3 / 0 / -0.3", "0.3 / 0 / -0.3", "0.3 / 0", "0.1 / -0.1", "0.009 / -0.009"},
        {"a start of 20 degrees, automatic", false, 0, " 20", "20 / 0 / -20", "20 / 0 / -20", "20 / 0", "0.3 / -0.3", "0.3 / -0.3"},
    });
}

// A pendulum at rest prints no axis label with a minus before a zero.
TEST_F(LenvarExtremes, PrintedFiguresShowNoMinusZero) {
    program_tests::Expect_Printed_Small_Scale_Labels<lenvar::Lenvar_Print_Set>(*this, {.Ampl = " 0", .Angle0 = " 0", .Velocity0 = " 0"});
}

// The printed angle and velocity figures and the phase diagram of a
// pendulum at rest or started a hundredth or a ten-thousandth of a degree off
// the bottom name the edges of their axes where whole degrees or hundredths
// would read 0; a start at 20 degrees prints its own numbers.
TEST_F(LenvarExtremes, PrintedAxesNameTheirEdges) {
    program_tests::Expect_Printed_Axis_Ends<lenvar::Lenvar_Print_Set>(*this, {.Ampl = " 0", .Velocity0 = " 0"}, {
        {"at rest, custom", true, " 0", "0.5", "0.10"},
        {"at rest, automatic", false, " 0", "0.3", "0.01"},
        {"a start of 0.01 degrees", false, " 0.01", "0.3", "0.01"},
        {"a start of 0.0001 degrees", false, " 0.0001", "0.3", "0.01"},
        {"a start of 20 degrees", false, " 20", "20.0", "0.33"},
    });
}

}  // namespace

namespace program_tests {
INSTANTIATE_TYPED_TEST_SUITE_P(Lenvar, Views_Cases, Lenvar_Views);
}  // namespace program_tests
