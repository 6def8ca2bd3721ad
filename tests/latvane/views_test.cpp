// latvane's live views: Syst's sub-ticks and their pacing, the pivot's curves
// on Plots and Energy, the laboratory-frame energy, the graphs measured from
// the equilibrium, the parameter panels in percent, and the views' guards
// (printing leaves the view first, a period keeps at least two columns, the
// energy scale stays finite without energy).
#include <gtest/gtest.h>

#include <QAction>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "dialogs.hpp"
#include "latvane_analysis.hpp"
#include "latvane_program.hpp"
#include "latvane_views.hpp"
#include "numbers.hpp"
#include "phase_view.hpp"
#include "settings_dialog.hpp"
#include "support/axis_ends.hpp"
#include "support/extreme_labels.hpp"
#include "support/live_view_cases.hpp"
#include "support/esc_cases.hpp"
#include "support/window_bounds_cases.hpp"
#include "support/shown_periods.hpp"
#include "support/sweep_visits.hpp"
#include "support/quit_cases.hpp"
#include "support/sheet_cases.hpp"
#include "support/window_help_cases.hpp"
#include "support/program_fixture.hpp"
#include "support/view_probes.hpp"
#include "sweep.hpp"
#include "test_guards.hpp"

namespace {

constexpr double PI = 3.14159265358979323846;

struct Latvane_Views : program_tests::Views_Fixture<latvane::Latvane_Program, model::Latvane_Model,
                                                    latvane::Latvane_Plots, latvane::Latvane_Energy> {
    Latvane_Views() : Views_Fixture(20) {}
};

using program_tests::Run_Menu_Item;

using Plots_Probe = program_tests::Plots_Probe<latvane::Latvane_Plots>;

using Energy_Probe = program_tests::Energy_Probe<latvane::Latvane_Energy>;

// ---- pure arithmetic -------------------------------------------------------

TEST(LatvaneViewArithmetic, LabFrameEnergies) {
    struct Case {
        double angle, v, w, ampl, tau, kinetic;
    } cases[] = {
        {0.3, 1.5, 0.8, 0.0, 1.0, 0.64 * 2.25},  // no pivot motion: (W v)^2
        {0.0, 0.0, 2.0, 0.2, 0.0, 4 * 0.04},     // at rest on a pivot at full speed: (W b/l)^2
        {0.0, 0.0, 2.0, 0.2, PI / 2, 0.0},       // the pivot at its turning point
        {PI / 2, 1.0, 1.0, 0.5, 0.0, 1.25},      // swing across the pivot's motion: 1 + 0.25
        {0.0, -0.5, 1.0, 0.5, 0.0, 0.0},         // swinging back as fast as the pivot moves on
    };
    for (const Case& c : cases) {
        const latvane::Lab_Energies e = latvane::Lab_Frame_Energies(c.angle, c.v, c.w, c.ampl, c.tau);
        EXPECT_NEAR(e.Kinetic, c.kinetic, 1e-6) << c.angle << " " << c.tau;
        EXPECT_NEAR(e.Potential, 2 * (1 - std::cos(c.angle)), 1e-6);
        EXPECT_FLOAT_EQ(e.Full, e.Kinetic + e.Potential);
    }
}

// ---- Syst ------------------------------------------------------------------

// A revolving pendulum: during the first drive period every tick is one
// sub-tick of 20 steps and the angle runs on past pi; from the tick that
// closes the period on, a tick is three sub-ticks and ends within +-pi.
TEST_F(Latvane_Views, SystFirstPeriodOneSubTickUnwrappedThenThree) {
    Settings(" 0.8", " 10", " 0", " 3", false);
    auto syst = program.Make_Syst(m, targets);
    syst->Show();
    syst->Restart_Click();
    const double sub_tick = 2 * PI / 64;
    EXPECT_DOUBLE_EQ(S.Anim_Step, 2 * PI / 1280);
    double largest = 0;
    for (int t = 1; t < 64; ++t) {
        syst->Step_Click();
        ASSERT_NEAR(S.Drive_Phase, t * sub_tick, 1e-9) << t;
        largest = std::max(largest, std::fabs(S.Angle));
    }
    EXPECT_GT(largest, 3 * PI);  // several turns, none wrapped
    EXPECT_EQ(S.Rev_Right + S.Rev_Left, 0);
    EXPECT_EQ(S.Period_Count, 0);
    syst->Step_Click();  // the 64th sub-tick closes the period; two more follow
    EXPECT_EQ(S.Period_Count, 1);
    EXPECT_NEAR(S.Drive_Phase, 66 * sub_tick, 1e-9);
    EXPECT_LE(std::fabs(S.Angle), PI);
    EXPECT_GT(S.Rev_Right + S.Rev_Left, 0);
    EXPECT_FALSE(syst->Label_Rev->isHidden());
    for (int t = 1; t <= 10; ++t) {
        syst->Step_Click();
        ASSERT_NEAR(S.Drive_Phase, (66 + 3 * t) * sub_tick, 1e-9) << t;
        ASSERT_LE(std::fabs(S.Angle), PI) << t;
    }
}

// Opened from the title, Syst counts the half oscillations and writes the
// turning angles from its first step, as it does after a restart.
TEST_F(Latvane_Views, SystCountsOscillationsFromItsFirstOpening) {
    struct Case {
        const char *angle, *vel;
    } cases[] = {{" 20", " 0"}, {" 0", " 0.5"}, {"-30", "-0.2"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.angle) + c.vel);
        Settings(" 0.8", " 10", c.angle, c.vel, false);
        S.Form_Code = "Tl";
        auto syst = program.Make_Syst(m, targets);
        const auto run = [&] {
            for (int t = 0; t < 200; ++t) syst->Step_Click();
            return S.Osc_Count;
        };
        syst->Show();
        const Single first = run();
        EXPECT_GE(first, 2.0f);
        EXPECT_EQ(syst->Label_Osc->Text(), num::Format(first, "##0.0"));
        EXPECT_FALSE(syst->Label_Pos->Text().empty() && syst->Label_Neg->Text().empty());
        syst->Restart_Click();
        EXPECT_EQ(run(), first);
        syst->Hide();
    }
}

// The busy delay is waited as time: the wait after a timer event grows with
// Speed and with the sub-ticks the event made.
TEST_F(Latvane_Views, SystPacingFollowsSpeedAndTheStepsMade) {
    auto syst = program.Make_Syst(m, targets);
    syst->Show();
    struct Case {
        int speed;
        bool first_period;
        int interval;  // 2 Speed + 1, and 0.5 us for each of 100 Speed roots a step
    } cases[] = {{0, true, 1}, {10, true, 31}, {10, false, 51}, {20, true, 61}, {20, false, 101}, {40, false, 201}};
    for (const Case& c : cases) {
        syst->Restart_Click();
        if (!c.first_period) {
            S.Period_Count = 5;  // past the first period: three sub-ticks a tick
        }
        S.Speed = static_cast<Integer>(c.speed);
        syst->Go_Click();
        ASSERT_TRUE(syst->Running());
        syst->Timer1().Fire();
        EXPECT_EQ(syst->Timer1().Interval(), c.interval) << c.speed << c.first_period;
        syst->Go_Click();
    }
}

TEST_F(Latvane_Views, SystLoadsAtSpeedTwentyAndTallerWithPercentLabels) {
    S.Speed = 35;
    auto syst = program.Make_Syst(m, targets);
    syst->Show();
    EXPECT_EQ(S.Speed, 20);
    EXPECT_EQ(syst->Speed_Scroll->Value(), 20);
    EXPECT_NEAR(syst->Height(), 9200, plat::TWIPS_PER_PIXEL);
    // The taller panel leaves no empty band under its controls.
    const QWidget* anim = syst->Speed_Scroll->parentWidget();
    EXPECT_LE(anim->parentWidget()->height() - anim->geometry().bottom(), plat::Twips_To_Pixels(120));
    struct Case {
        const char* ampl;
        std::string label;
    } cases[] = {{" 10", " 10.0%"}, {" 2.5", " 2.5%"}, {" 12.5", " 12.5"}, {" 0", "0.0%"}, {" 7.125", " 7.13"}};
    for (const Case& c : cases) {
        Settings(" 0.8", c.ampl, " 0", " 0");
        Come_Back(*syst, "St");
        EXPECT_EQ(syst->Label_Amplitude->Text(), c.label) << c.ampl;
    }
}

// A typed amplitude is stored as the box shows it, with its leading blank,
// like a slide's; the panels read its length: Syst, Plots and Phase add "%"
// to a text of at most four characters, Energy shows the text itself.
TEST_F(Latvane_Views, TypedAmplitudeKeepsItsBlankOnThePanels) {
    auto syst = program.Make_Syst(m, targets);
    auto energy = program.Make_Energy(m, targets);
    syst->Show();
    energy->Show();
    views::Settings_Dialog dlg{m, program.Settings()};
    struct Case {
        const char* typed;
        std::string stored, syst, energy;
    } cases[] = {
        {"30", " 30.0", " 30.0", " 30.0"},
        {"2.5", " 2.5", " 2.5%", " 2.5%"},
        {"7.125", " 7.125", " 7.13", " 7.125"},
        {"0", " 0.0", "0.0%", " 0.0%"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        dlg.Show();
        dlg.Box(views::Settings_Dialog::Field::Ampl)->Set_Text(c.typed);
        ASSERT_TRUE(dlg.Check(views::Settings_Dialog::Field::Ampl));
        dlg.OK_Click();
        EXPECT_EQ(S.Ampl_Text, c.stored);
        Come_Back(*syst, "St");
        EXPECT_EQ(syst->Label_Amplitude->Text(), c.syst);
        Come_Back(*energy, "St");
        EXPECT_EQ(energy->Label_Amplitude->Text(), c.energy);
    }
}

// latvane has no physics document: no view offers a tutorial or the physics
// help that would open it.
TEST_F(Latvane_Views, NoItemOpensAPhysicsDocument) {
    std::vector<std::unique_ptr<plat::Form>> views;
    views.push_back(program.Make_Syst(m, targets));
    views.push_back(program.Make_Plots(m, targets));
    views.push_back(program.Make_Energy(m, targets));
    views.push_back(program.Make_Phase(m, targets));
    for (auto& v : views) {
        v->Show();
        for (QAction* a : v->findChildren<QAction*>()) {
            EXPECT_NE(a->text(), "&Tutorial") << v->windowTitle().toStdString();
            EXPECT_NE(a->text(), "&Help on Physics") << v->windowTitle().toStdString();
        }
        v->Hide();
    }
}

// ---- Plots -----------------------------------------------------------------

TEST_F(Latvane_Views, PlotsTimeScaleAndColumns) {
    auto plots = std::make_unique<Plots_Probe>(m, program, targets);
    plots->Show();
    EXPECT_EQ(plots->Periods_Shown(), 16);
    plots->Use_Width(700, "33");
    EXPECT_EQ(plots->Periods_Shown(), 33);
    EXPECT_EQ(plots->Columns_Per_Period(), 20);
    EXPECT_EQ(plots->Plot_Width(), 660);
    // 32 steps a column, whatever the step density.
    EXPECT_DOUBLE_EQ(S.Anim_Step, 2 * PI / (20 * 32));
    plots->Restart_Click();
    plots->Command_Step->On_Click();
    EXPECT_NEAR(S.Drive_Phase, 2 * PI / 20, 1e-12);

    plat::Dialog_Script script;
    for (const char* text : {" 34", " 0"}) {
        script.Shown.clear();
        plots->Text_N1->Set_Text(text);
        plots->Text_N1->On_Lost_Focus();
        ASSERT_EQ(script.Shown.size(), 1u) << text;
        EXPECT_EQ(script.Shown[0].Text, "Admissible values are from 1 to 33");
        EXPECT_EQ(script.Shown[0].Title, "TIME SCALE");
        EXPECT_EQ(plots->Periods_Shown(), 33) << text;
    }
}

// Step is a paused view's command in latvane: Go disables it while running.
TEST_F(Latvane_Views, PlotsStepOnlyWhilePaused) {
    auto plots = program.Make_Plots(m, targets);
    plots->Show();
    plots->Go_Click();
    EXPECT_FALSE(plots->Command_Step->isEnabled());
    plots->Go_Click();
    EXPECT_TRUE(plots->Command_Step->isEnabled());
}

// The pivot moves a quarter period from the middle to its end: its position
// curve reaches 1.5 A there while its velocity curve passes 0; half a period
// on the velocity is at -1.5 A. With b/l 0 both curves stay on the zero line.
TEST_F(Latvane_Views, PlotsPivotCurves) {
    for (const char* ampl : {" 20", " 0"}) {
        Settings(" 0.8", ampl, " 10", " 0");
        auto plots = Plots_On(400, "2");
        const int cols = plots->Columns_Per_Period();
        ASSERT_EQ(cols, 200);
        const int level = static_cast<int>(std::nearbyint(1.5 * plots->Pivot_Px()));
        plots->Restart_Click();
        for (int k = 0; k < cols; ++k) plots->Command_Step->On_Click();
        const Color drive = S.Drive_Color2;
        if (level > 0) {
            // The crests, a curve passing over a pixel or two of them.
            program_tests::Expect_Curve_Marks(*plots, drive, level,
                                              {{false, 45, 55, +1, 8},
                                               {false, 145, 155, -1, 8},
                                               {true, 1, 5, +1, 4},
                                               {true, 95, 105, -1, 8}});
            continue;
        }
        // Nothing of the drive's colour off the zero line.
        const int half = plots->Angle_Half_Height();
        for (plat::Picture* p : {plots->P_Ang, plots->P_Vel})
            for (int y = -half + 1; y < half; ++y)
                if (y != 0) {
                    ASSERT_EQ(program_tests::Column_Hits(p, 1, cols, y, drive), 0) << y;
                }
    }
}

// W 10, b/l 20 %: the equilibrium is 60 degrees off the vertical. Started
// there with a push, the pendulum oscillates about it: the angle curve runs
// about its zero line, on both sides, and never wraps.
TEST_F(Latvane_Views, PlotsAngleCurveAboutTheEquilibrium) {
    Settings(" 10", " 20", " 60", "-1");
    ASSERT_NEAR(S.Equil_Angle, PI / 3, 1e-12);
    auto plots = Plots_On(400, "4");
    plots->Restart_Click();
    const int half = plots->Angle_Half_Height();
    EXPECT_EQ(plots->Angle_Y(), 0);
    int above = 0, below = 0;
    for (int k = 0; k < 4 * plots->Columns_Per_Period(); ++k) {
        plots->Command_Step->On_Click();
        const int y = plots->Angle_Y();
        ASSERT_LE(std::abs(y), half) << k;
        above += y > 0;
        below += y < 0;
        EXPECT_NEAR(y, plots->Angle_Scale() * (S.Angle - S.Equil_Angle), 0.5001) << k;
    }
    EXPECT_GT(above, 10);
    EXPECT_GT(below, 10);
    EXPECT_EQ(S.Rev_Right + S.Rev_Left, 0);
    EXPECT_EQ(S.Period_Count, 4);
    // The turning angles stay absolute: near 60 degrees, on the right.
    EXPECT_FALSE(plots->Label_Pos->Text().empty());
    EXPECT_TRUE(plots->Label_Neg->Text().empty());
}

// The extended angle range of Options belongs to the Phase view (and its
// FFT): the automatic scales, Plots, Energy, printing and the sweep keep the
// half turn about the equilibrium, so a rotating pendulum counts every turn
// and its scales name at most 180 degrees.
TEST_F(Latvane_Views, ExtendedAngleWidensOnlyThePhaseView) {
    struct Result {
        int revs = 0;
        Single max_angle = 0;
        Integer label = 0;
    };
    const auto run = [&](double wrap_limit) {
        Settings(" 0.8", " 10", " 0", " 3", false);
        S.Wrap_Limit = wrap_limit;
        Result r;
        m.Auto_Scale(16);
        r.max_angle = S.Auto_Max_Angle;
        r.label = S.Angle_Label_Deg;
        auto plots = Plots_On(400, "4");
        plots->Restart_Click();
        for (int k = 0; k < 4 * plots->Columns_Per_Period(); ++k) plots->Command_Step->On_Click();
        r.revs = static_cast<int>(S.Rev_Right + S.Rev_Left);
        plots->Hide();
        EXPECT_EQ(m.Frame(model::Frame_Use::Graph).Limit, PI);
        EXPECT_EQ(m.Frame(model::Frame_Use::Phase).Limit, wrap_limit);
        EXPECT_EQ(program.Make_Sweep_Rules()->Phase_Frame(m).Limit, PI);
        return r;
    };
    const Result plain = run(PI), extended = run(2 * PI);
    EXPECT_GT(plain.revs, 3);
    EXPECT_EQ(extended.revs, plain.revs);
    EXPECT_LE(plain.max_angle, static_cast<Single>(PI));
    EXPECT_EQ(plain.label, 180);
    EXPECT_EQ(extended.max_angle, plain.max_angle);
    EXPECT_EQ(extended.label, plain.label);
}

// A restore point half a turn away from the equilibrium (as Syst keeps it,
// within +-pi of the vertical) is brought into the graphs' turn.
TEST_F(Latvane_Views, PlotsRestartBringsTheAngleIntoTheTurnAboutTheEquilibrium) {
    Settings(" 10", " 20", " 60", " 0");
    auto plots = std::make_unique<Plots_Probe>(m, program, targets);
    plots->Show();
    S.Angle = -150 * PI / 180;  // 210 degrees below the equilibrium
    S.Velocity = 0;
    m.Push_Checkpoint();
    Come_Back(*plots, "Sy");
    EXPECT_NEAR(S.Angle, 210 * PI / 180, 1e-9);
    EXPECT_NEAR(plots->Angle_Y(), plots->Angle_Scale() * (150 * PI / 180), 0.5001);
}

// ---- Energy ----------------------------------------------------------------

TEST_F(Latvane_Views, EnergyWithoutPivotMotionIsThePendulumsOwn) {
    Settings(" 0.8", " 0", " 40", " 0.5");
    auto energy = Energy_On(300, "1");
    energy->Restart_Click();
    const int cols = energy->Columns_Per_Period();
    EXPECT_DOUBLE_EQ(S.Anim_Step, 2 * PI / (cols * 32.0));
    for (int k = 0; k < cols; ++k) {
        energy->Step_Click();
        const double w = S.Drive_Freq;
        ASSERT_FLOAT_EQ(energy->Kinetic_Energy(), static_cast<float>(w * w * S.Velocity * S.Velocity)) << k;
    }
    EXPECT_EQ(energy->Pivot_Px(), 0);
    const int half = energy->Pic_Plots->Pixel_Height() / 2 - 1;
    for (int y = -half; y <= half; ++y)
        if (y != 0) {
            ASSERT_EQ(program_tests::Column_Hits(energy->Pic_Plots, 1, cols, y, S.Drive_Color), 0) << y;
        }
}

TEST_F(Latvane_Views, EnergyLabFrameKineticAndPivotCurve) {
    Settings(" 2", " 20", " 0", " 0");
    auto energy = Energy_On(400, "1");
    energy->Restart_Click();
    // At rest the pendulum still moves with the pivot: (W b/l)^2 at the start.
    EXPECT_FLOAT_EQ(energy->Kinetic_Energy(), 0.16f);
    const int cols = energy->Columns_Per_Period();
    ASSERT_EQ(cols, 400);
    for (int k = 0; k < cols / 2; ++k) {
        energy->Step_Click();
        const latvane::Lab_Energies e =
            latvane::Lab_Frame_Energies(S.Angle, S.Velocity, S.Drive_Freq, S.Drive_Ampl, S.Drive_Phase);
        ASSERT_FLOAT_EQ(energy->Kinetic_Energy(), e.Kinetic) << k;
    }
    const int level = static_cast<int>(std::nearbyint(1.5 * energy->Pivot_Px()));
    ASSERT_GT(level, 0);
    EXPECT_GE(program_tests::Column_Hits(energy->Pic_Plots, 95, 105, level, S.Drive_Color), 6);
}

// The traces, the well and the separatrix measure the angle from the
// equilibrium; the history of the period ends (from entry 0) and the
// Poincare circles are outlined, not filled.
TEST_F(Latvane_Views, EnergyPicturesFromTheEquilibriumWithOutlinedCircles) {
    Settings(" 10", " 20", " 60", " 0");
    S.History_On = TRUE_FLAG;
    S.Poincare_On = TRUE_FLAG;
    Custom_Scales(PI / 2, 10);
    auto energy = std::make_unique<Energy_Probe>(m, program, targets);
    energy->Show();
    S.Period_Count = 1;
    S.Ring_Angle[0] = static_cast<Single>(S.Equil_Angle);
    S.Ring_Velocity[0] = 0;
    S.Ring_Angle[1] = static_cast<Single>(S.Equil_Angle + PI / 4);
    S.Ring_Velocity[1] = 0;
    energy->Use_Width(300, "1");
    // Restarted at the equilibrium: the traces start in the middle.
    EXPECT_EQ(energy->Prev_Well_X(), 0);
    const int e = energy->Energy_Half_Height();
    // Entry 0 in the middle, entry 1 half way to the right edge: rings of
    // radius 2 on the phase plane's axis, which stays visible inside them.
    for (int cx : {0, static_cast<int>(std::nearbyint(e / 2.0))}) {
        EXPECT_EQ(energy->Pic_Phase->Point(cx + 2, 0), S.Drive_Color) << cx;
        EXPECT_EQ(energy->Pic_Phase->Point(cx - 2, 0), S.Drive_Color) << cx;
        EXPECT_EQ(energy->Pic_Phase->Point(cx + 1, 0), S.Axis_Color) << cx;
    }
    // The well's bottom at the middle.
    EXPECT_EQ(energy->Pic_Well->Point(0, 0), S.Curve_Color);
    // A period later the Poincare circle stands on the trace's last point,
    // and the trace shows through it.
    S.Period_Count = 0;
    energy->Restart_Click();
    for (int k = 0; k < energy->Columns_Per_Period(); ++k) energy->Step_Click();
    EXPECT_EQ(S.Period_Count, 1);
    const int x = energy->Prev_Well_X(), y = energy->Prev_Velocity_Y();
    int trace_inside = 0;
    for (int dx = -1; dx <= 1; ++dx)
        for (int dy = -1; dy <= 1; ++dy) trace_inside += energy->Pic_Phase->Point(x + dx, y + dy) == S.Trajectory_Color;
    EXPECT_GT(trace_inside, 0);
    EXPECT_EQ(energy->Pic_Phase->Point(x - 2, y), S.Curve_Color);
}

// ---- Leaving for printing, narrow layouts, no energy -------------------------

// Printing opens only after the view has stopped and gone back to its
// restore point, as every other window it leads to.
TEST_F(Latvane_Views, PrintLeavesTheViewFirst) {
    auto syst = program.Make_Syst(m, targets);
    auto plots = program.Make_Plots(m, targets);
    auto energy = program.Make_Energy(m, targets);
    struct Seen {
        bool running = true;
        double angle = 0, saved = 1;
    } seen;
    views::Live_View* view = nullptr;
    targets.Print = [&] { seen = {view->Running(), S.Angle, S.Saved_Angle}; };
    for (views::Live_View* v : std::initializer_list<views::Live_View*>{syst.get(), plots.get(), energy.get()}) {
        view = v;
        v->Show();
        v->Restart_Click();
        for (int k = 0; k < 5; ++k) v->Step_Click();
        v->Go_Click();
        ASSERT_TRUE(v->Running());
        const float shown = static_cast<float>(S.Angle);
        ASSERT_NE(S.Angle, S.Saved_Angle);
        seen = {};
        Run_Menu_Item(v, "&Print");
        EXPECT_FALSE(seen.running) << v->windowTitle().toStdString();
        EXPECT_EQ(seen.angle, seen.saved) << v->windowTitle().toStdString();
        EXPECT_EQ(S.Last_Shown_Angle, shown);
        EXPECT_FALSE(v->Running());
        v->Hide();
    }
}

// A window too narrow for its periods, or a time scale from an example file
// far beyond the range, still gives a period two columns and a finite step.
TEST_F(Latvane_Views, NarrowOrUnvalidatedLayoutsKeepTwoColumns) {
    auto plots = std::make_unique<Plots_Probe>(m, program, targets);
    auto energy = std::make_unique<Energy_Probe>(m, program, targets);
    plots->Show();
    plots->Use_Width(10, "33");
    EXPECT_EQ(plots->Columns_Per_Period(), 2);
    EXPECT_DOUBLE_EQ(S.Anim_Step, 2 * PI / 64);
    energy->Show();
    energy->Use_Width(0, "14");
    EXPECT_EQ(energy->Columns_Per_Period(), 2);
    EXPECT_DOUBLE_EQ(S.Anim_Step, 2 * PI / 64);
    for (const Integer scale : {Integer{1000}, Integer{-7}, Integer{0}}) {
        S.Time_Scale = scale;
        Come_Back(*plots, "Ex");
        EXPECT_GE(plots->Periods_Shown(), 1);
        EXPECT_LE(plots->Periods_Shown(), 33);
        EXPECT_GE(plots->Columns_Per_Period(), 2);
        plots->Command_Step->On_Click();
        EXPECT_TRUE(std::isfinite(S.Drive_Phase) && S.Drive_Phase > 0) << scale;
        Come_Back(*energy, "Ex");
        EXPECT_GE(energy->Periods_Shown(), 1);
        EXPECT_LE(energy->Periods_Shown(), 14);
        EXPECT_GE(energy->Columns_Per_Period(), 2);
        energy->Step_Click();
        EXPECT_TRUE(std::isfinite(S.Drive_Phase) && S.Drive_Phase > 0) << scale;
    }
}

// No pivot motion and the pendulum at rest at the bottom: the pre-run finds
// no energy, and the scale still shows a positive range.
TEST_F(Latvane_Views, EnergyScaleWithoutAnyEnergy) {
    Settings(" 0.8", " 0", " 0", " 0");
    auto energy = std::make_unique<Energy_Probe>(m, program, targets);
    energy->Show();
    energy->Restart_Click();
    EXPECT_EQ(S.Max_Energy, 0);
    EXPECT_TRUE(std::isfinite(energy->Energy_Scale()));
    EXPECT_GT(energy->Energy_Scale(), 0);
    energy->Step_Click();
    EXPECT_EQ(energy->Full_Energy(), 0);
}

TEST_F(Latvane_Views, EnergyLabelsShowTheSettingTexts) {
    auto energy = program.Make_Energy(m, targets);
    energy->Show();
    struct Case {
        const char *freq, *ampl, *angle, *vel;
        bool friction;
        std::string f, a, q, q_name, an, v;
    } cases[] = {
        {" 0.8", " 10", " 0", "-0.08", true, " 0.8", " 10%", " 10.0", " Quality Factor:", " 0", "-0.08"},
        {" 1.25", " 12.255", " 45.125", " 1.25", false, " 1.25", " 12.25", "    -  ", " No friction", " 45.12",
         " 1.25"},
        {" 0.8", " 5.5", "-10", " 0", true, " 0.8", " 5.5%", " 10.0", " Quality Factor:", "-10", " 0"},
    };
    for (const Case& c : cases) {
        Settings(c.freq, c.ampl, c.angle, c.vel, c.friction);
        Come_Back(*energy, "St");
        EXPECT_EQ(energy->Label_Frequency->Text(), c.f) << c.ampl;
        EXPECT_EQ(energy->Label_Amplitude->Text(), c.a) << c.ampl;
        EXPECT_EQ(energy->Quality_Value->Text(), c.q) << c.ampl;
        EXPECT_EQ(energy->Label_Quality->Text(), c.q_name) << c.ampl;
        EXPECT_EQ(energy->Angle_Value->Text(), c.an) << c.ampl;
        EXPECT_EQ(energy->Velocity_Value->Text(), c.v) << c.ampl;
    }
}

// Energy's activation leaves the focus where the window had it (torvik's
// gives it to Go), whether the view goes on or starts again.
TEST_F(Latvane_Views, EnergyActivationLeavesTheFocus) {
    auto energy = program.Make_Energy(m, targets);
    energy->Show();
    for (const char* code : {"Tl", "St"}) {
        energy->Command_Erase->setFocus();
        ASSERT_EQ(energy->focusWidget(), energy->Command_Erase);
        Come_Back(*energy, code);
        EXPECT_EQ(energy->focusWidget(), energy->Command_Erase) << code;
    }
}

// ---- the extremes ------------------------------------------------------------

// Every window at the extremes latvane reaches (the ends Settings admit, the
// widest start its model takes, long skips) shows its numbers whole and true.
struct LatvaneExtremes : program_tests::Program_Fixture<latvane::Latvane_Program, model::Latvane_Model> {
    LatvaneExtremes() : Program_Fixture(20) {}
};

TEST_F(LatvaneExtremes, EveryWindowShowsItsNumbersWhole) {
    program_tests::Expect_Extreme_Labels(*this, {
        {"the fastest start at the lowest frequency, skipped 2000 periods", {.Freq = " 0.01", .Ampl = " 80", .Angle0 = " 3600", .Velocity0 = " 10000", .Friction = false}, 2000},
        {"the opposite start at the highest frequency, the lowest Q", {.Freq = " 32", .Ampl = " 80", .Q = " 0.1", .Angle0 = "-3600", .Velocity0 = "-10000", .Friction = true}, 0},
        {"a long run at the largest Q", {.Freq = " 32", .Ampl = " 80", .Q = " 1000000", .Angle0 = " 40", .Velocity0 = "-7", .Friction = true}, 2000},
    });
}

// At rest on the smallest scales no axis reads a minus before a zero.
TEST_F(LatvaneExtremes, SmallScalesShowNoMinusZero) {
    program_tests::Expect_Small_Scale_Labels(*this, {.Ampl = " 0", .Angle0 = " 0", .Velocity0 = " 0"});
}

// The angle and velocity axes of Plots, Energy and Phase at half a degree
// of Options, at one degree and at a usual scale, and on the automatic scale
// at rest (the pre-run's floor, pi/720), swinging 0.3 degrees, started 0.01 and
// 0.0001 degrees off the bottom, and started at 20 degrees: the view's own
// number (whole degrees from one degree up), the value at the graph's edge
// where that would read 0.
TEST_F(LatvaneExtremes, AxisEndsNameTheirEdge) {
    program_tests::Expect_Axis_Ends(*this, {.Ampl = " 0", .Velocity0 = " 0"}, {
        {"half a degree of Options", true, 0.5, " 0", "0.5 / 0 / -0.5", "0.5 / 0 / -0.5", "0.5 / 0", "1.0 / -1.0", "1.0 / -1.0"},
        {"one degree of Options", true, 1, " 0", "1 / 0 / -1", "1 / 0 / -1", "1 / 0", "1.0 / -1.0", "1.0 / -1.0"},
        {"35.4 degrees of Options", true, 35.4, " 0", "35 / 0 / -35", "35 / 0 / -35", "35 / 0", "1.0 / -1.0", "1.0 / -1.0"},
        {"at rest, automatic", false, 0, " 0", "0.3 / 0 / -0.3", "0.3 / 0 / -0.3", "0.3 / 0", "0.003 / -0.003", "0.003 / -0.003"},
        {"a swing of 0.3 degrees, automatic", false, 0, " 0.3", "0.3 / 0 / -0.3", "0.3 / 0 / -0.3", "0.3 / 0", "0.005 / -0.005", "0.005 / -0.005"},
        {"a start of 0.01 degrees, automatic", false, 0, " 0.01", "0.3 / 0 / -0.3", "0.3 / 0 / -0.3", "0.3 / 0", "0.003 / -0.003", "0.003 / -0.003"},
        {"a start of 0.0001 degrees, automatic", false, 0, " 0.0001", "0.3 / 0 / -0.3", "0.3 / 0 / -0.3", "0.3 / 0", "0.003 / -0.003", "0.003 / -0.003"},
        {"a start of 20 degrees, automatic", false, 0, " 20", "20 / 0 / -20", "20 / 0 / -20", "20 / 0", "0.3 / -0.3", "0.3 / -0.3"},
    });
}

// A pendulum at rest prints no axis label with a minus before a zero.
TEST_F(LatvaneExtremes, PrintedFiguresShowNoMinusZero) {
    program_tests::Expect_Printed_Small_Scale_Labels<latvane::Latvane_Print_Set>(*this, {.Ampl = " 0", .Angle0 = " 0", .Velocity0 = " 0"});
}

// The printed angle and velocity figures and the phase diagram of a
// pendulum at rest or started a hundredth or a ten-thousandth of a degree off
// the bottom name the edges of their axes where whole degrees or hundredths
// would read 0; a start at 20 degrees prints its own numbers.
TEST_F(LatvaneExtremes, PrintedAxesNameTheirEdges) {
    program_tests::Expect_Printed_Axis_Ends<latvane::Latvane_Print_Set>(*this, {.Ampl = " 0", .Velocity0 = " 0"}, {
        {"at rest, custom", true, " 0", "0.3", "0.003"},
        {"at rest, automatic", false, " 0", "0.3", "0.003"},
        {"a start of 0.01 degrees", false, " 0.01", "0.3", "0.003"},
        {"a start of 0.0001 degrees", false, " 0.0001", "0.3", "0.003"},
        {"a start of 20 degrees", false, " 20", "20.0", "0.32"},
    });
}

}  // namespace

namespace program_tests {
INSTANTIATE_TYPED_TEST_SUITE_P(Latvane, Live_View_Cases, Latvane_Views);
INSTANTIATE_TYPED_TEST_SUITE_P(Latvane, Window_Help_Cases, Latvane_Views);
INSTANTIATE_TYPED_TEST_SUITE_P(Latvane, Esc_Cases, Latvane_Views);
INSTANTIATE_TYPED_TEST_SUITE_P(Latvane, Window_Bounds_Cases, Latvane_Views);
INSTANTIATE_TYPED_TEST_SUITE_P(Latvane, Shown_Periods, Latvane_Views);
INSTANTIATE_TYPED_TEST_SUITE_P(Latvane, Sweep_Visits, Latvane_Views);
INSTANTIATE_TYPED_TEST_SUITE_P(Latvane, Quit_Cases, Latvane_Views);
INSTANTIATE_TYPED_TEST_SUITE_P(Latvane, Sheet_Cases, Latvane_Views);
}  // namespace program_tests
