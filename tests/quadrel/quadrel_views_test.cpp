// quadrel's live views switch the torque by their own counts and draw it as
// a square wave; its dialogs and shipped examples.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <iterator>
#include <vector>

#include "dialogs.hpp"
#include "example_file.hpp"
#include "graph_scales.hpp"
#include "numbers.hpp"
#include "examples_dialog.hpp"
#include "options_dialog.hpp"
#include "quadrel_analysis.hpp"
#include "quadrel_program.hpp"
#include "energy_view.hpp"
#include "phase_view.hpp"
#include "plots_view.hpp"
#include "support/driven_texts.hpp"
#include "support/axis_ends.hpp"
#include "support/extreme_labels.hpp"
#include "support/hand_edited_examples.hpp"
#include "support/live_view_cases.hpp"
#include "support/esc_cases.hpp"
#include "support/window_bounds_cases.hpp"
#include "support/shown_periods.hpp"
#include "support/sweep_visits.hpp"
#include "support/quit_cases.hpp"
#include "support/sheet_cases.hpp"
#include "support/window_help_cases.hpp"
#include "support/program_fixture.hpp"
#include "support/revolution_labels.hpp"
#include "support/shipped_examples.hpp"
#include "support/comments_shown.hpp"
#include "support/typed_maxima.hpp"
#include "pendulum_picture.hpp"
#include "recording_surface.hpp"
#include "syst_view.hpp"
#include "test_guards.hpp"

namespace {

namespace fs = std::filesystem;

struct Quadrel : program_tests::Program_Fixture<quadrel::Quadrel_Program, model::Quadrel_Model> {
    Quadrel() : Program_Fixture(20) {}
};

// Plots laid out with a chosen number of columns per period.
struct Plots_Probe : views::Plots_View {
    using Plots_View::Plots_View;
    void Use_Columns(int columns) {
        available_width_ = 2 * columns;
        periods_text_ = "2";
        Plots_Layout();
        Plots_Draw_Axes();
    }
    int Level() const { return static_cast<int>(std::nearbyint(angle_scale_ * S.Drive_Ampl)); }
};

// With 24 columns per period the torque switches after columns 12 and 24:
// the dots of columns 1..12 stand at +level, those of 13..24 at -level, and
// each switch draws an edge between the levels in its column.
TEST_F(Quadrel, PlotsSwitchAfterHalfAndWholePeriodOfColumns) {
    auto plots = std::make_unique<Plots_Probe>(m, program, targets);
    plots->Show();
    plots->Use_Columns(24);
    ASSERT_EQ(plots->Columns_Per_Period(), 24);
    EXPECT_EQ(S.Drive_Factor, 1.0);  // the restart begins with the positive half
    const int level = plots->Level();
    ASSERT_GT(level, 3);
    std::vector<double> sign_after;
    for (int c = 1; c <= 24; ++c) {
        plots->Command_Step->On_Click();
        sign_after.push_back(S.Drive_Factor);
    }
    for (int c = 1; c <= 24; ++c) {
        const double expected = c < 12 || c == 24 ? 1 : -1;
        EXPECT_EQ(sign_after[static_cast<size_t>(c - 1)], expected) << c;
    }
    EXPECT_EQ(S.Period_Count, 1);
    const Color drive = S.Drive_Color2;
    // Pixels of the torque colour in one column between the two levels.
    auto drive_pixels = [&](plat::Picture* p, int x) {
        int n = 0;
        for (int y = -level + 1; y < level; ++y) n += p->Point(x, y) == drive;
        return n;
    };
    for (plat::Picture* p : {plots->P_Ang, plots->P_Vel}) {
        // Dots at +level in the first half and at -level in the second (a
        // curve may pass over a few of them).
        int up = 0, down = 0, wrong = 0;
        for (int x = 1; x <= 11; ++x) up += p->Point(x, level) == drive, wrong += p->Point(x, -level) == drive;
        for (int x = 13; x <= 23; ++x) down += p->Point(x, -level) == drive, wrong += p->Point(x, level) == drive;
        EXPECT_GE(up, 9);
        EXPECT_GE(down, 9);
        EXPECT_EQ(wrong, 0);
        // The edges span the levels (but for a curve or the zero line
        // crossing them); between them no column holds more than its dot.
        EXPECT_GT(drive_pixels(p, 12), level);
        EXPECT_GT(drive_pixels(p, 24), level);
        EXPECT_EQ(drive_pixels(p, 6), 0);
        EXPECT_EQ(drive_pixels(p, 18), 0);
    }
}

// Syst: 64 ticks of 20 steps per period; the sign flips after ticks 32 and 64.
TEST_F(Quadrel, SystSwitchesAfterTicks32And64) {
    auto syst = program.Make_Syst(m, targets);
    syst->Show();
    syst->Restart_Click();
    ASSERT_EQ(S.Drive_Factor, 1.0);
    std::vector<int> switches;
    double last = S.Drive_Factor;
    for (int t = 1; t <= 128; ++t) {
        syst->Step_Click();
        if (S.Drive_Factor != last) switches.push_back(t);
        last = S.Drive_Factor;
    }
    EXPECT_EQ(switches, (std::vector<int>{32, 64, 96, 128}));
    EXPECT_EQ(S.Period_Count, 2);
    // A skip ends in the negative half; the ticks go on with the positive one.
    S.Skip_Periods = 2;
    syst->Skip_Click();
    EXPECT_EQ(S.Drive_Factor, 1.0);
}

// Syst's heading names quadrel's own drive.
TEST_F(Quadrel, SystHeadingNamesTheSquareWave) {
    auto syst = program.Make_Syst(m, targets);
    syst->Show();
    EXPECT_EQ(syst->Label_Heading->Text(),
              "Forced oscillations and revolutions of the pendulum under a square-wave external driving torque");
}

// Every restart site starts the square wave again: phase 0 and +1.
TEST_F(Quadrel, RestartSitesStartThePositiveHalf) {
    auto phase = program.Make_Phase(m, targets);
    auto energy = program.Make_Energy(m, targets);
    for (views::Live_View* v : std::initializer_list<views::Live_View*>{phase.get(), energy.get()}) {
        v->Show();
        S.Drive_Factor = -1;
        S.Drive_Phase = 3;
        if (v == phase.get())
            phase->Phase_Rest_Click();
        else
            v->Restart_Click();
        EXPECT_EQ(S.Drive_Factor, 1.0) << v->Caption();
        EXPECT_EQ(S.Drive_Phase, 0.0);
        v->Hide();
    }
}

// Phase switches by its angle rows (three sub-ticks each): after row R/2 and
// after row R, so the first half of the period is exactly half the rows.
TEST_F(Quadrel, PhaseSwitchesByRows) {
    auto phase = program.Make_Phase(m, targets);
    phase->Show();
    phase->Restart_Click();
    const int rows = phase->Rows_Per_Period;
    ASSERT_EQ(rows % 2, 0);
    int row_of_first_switch = 0;
    while (S.Period_Count == 0) {
        phase->Phase_Step_Click();
        if (row_of_first_switch == 0 && S.Drive_Factor < 0) row_of_first_switch = phase->Row;
    }
    EXPECT_EQ(row_of_first_switch, rows / 2);
    EXPECT_EQ(phase->Row, rows);
    EXPECT_EQ(S.Drive_Factor, 1.0);
}

// A period of six opens no harmonics, also where it replaces a period of
// twelve that had opened them: the menu follows the period shown.
struct Quadrel_Phase_Probe : views::Phase_View {
    using Phase_View::Phase_View;
    using Phase_View::Phase_Period_End;
};

TEST_F(Quadrel, APeriodOfSixOpensNoHarmonicsAlsoWhereItReplacesTwelve) {
    Quadrel_Phase_Probe phase(m, program, targets);
    phase.Show();
    phase.Phase_Rest_Click();
    // A boundary state that repeats the one `lag` periods back and no other.
    const auto period_end_repeating = [&](int lag) {
        S.Angle = 0.3;
        S.Velocity = 0.1;
        S.Saved_Angle = 2;
        S.Saved_Velocity = S.Velocity;
        for (size_t i = 1; i <= 16; ++i) {
            S.Back_Angle[i] = 2.0 + static_cast<double>(i);
            S.Back_Velocity[i] = 2;
        }
        S.Back_Angle[static_cast<size_t>(lag - 1)] = S.Angle;
        S.Back_Velocity[static_cast<size_t>(lag - 1)] = S.Velocity;
        phase.Phase_Period_End();
    };
    S.Steady_State = TRUE_FLAG;
    phase.Detect_Memory.History = 16;
    period_end_repeating(12);
    ASSERT_EQ(phase.Last_Announcement, "Period = 12");
    EXPECT_TRUE(phase.Mnu_Spectr->isEnabled());
    // A divisor takes the place of the period shown once it has held over a
    // cycle of its own.
    const auto held = [&](int lag) {
        for (int k = 0; k < analysis::Period_Detector::Holds_Needed(lag); ++k) period_end_repeating(lag);
    };
    held(6);
    ASSERT_EQ(phase.Last_Announcement, "Period = 6");
    EXPECT_EQ(S.Steady_Period, 6);
    EXPECT_FALSE(phase.Mnu_Spectr->isEnabled());
    // Its own divisor, three, opens them again.
    held(3);
    ASSERT_EQ(phase.Last_Announcement, "Period = 3");
    EXPECT_TRUE(phase.Mnu_Spectr->isEnabled());
}

// A motion without a period comes within the tolerance of an earlier
// period end now and then: Phase shows the first such chance period, takes
// it back once its lag misses by far, and shows no other chance value after
// it. The chaotic example at a torque of 52.36 degrees showed 12, 10, 8 and
// 11 in turn, each for 10 to 20 periods.
TEST_F(Quadrel, AMotionWithoutAPeriodShowsNoChanceValueAfterAWithdrawal) {
    const analysis::Example_Format format = analysis::Torvik_Example_Format();
    analysis::Example_Record rec = shown_periods::Shipped_Record("quadrel2.dat", format, " Chaotic motion");
    rec.Ampl_Text = "52.36";
    auto phase = program.Make_Phase(m, targets);
    const shown_periods::Example_Run r = shown_periods::Run_Example(*phase, format, rec, S, m, 1500, 1500);
    EXPECT_EQ(r.Repeat, 0) << r.Trail;
    EXPECT_LE(r.Changes, 1) << r.Trail;
    EXPECT_EQ(r.Shown, "") << r.Trail;
}

// A pendulum set turning over makes several turns a period: Phase shows the
// counters from the first period end on, as the other views do.
TEST_F(Quadrel, PhaseCountersInSightWhileItTurns) {
    Settings(" 0.5", " 0", " 0", " 3", false);
    auto phase = program.Make_Phase(m, targets);
    phase->Show();
    phase->Phase_Rest_Click();
    const long turns = program_tests::Expect_Counters_In_Sight(*phase, S, 3, [&] { phase->Tick(); });
    EXPECT_GT(turns, 3);
}

// Quit from a window with an edited custom set: Cancel loses nothing.
TEST_F(Quadrel, QuitCancelledKeepsTheEditedExamples) {
    std::string pattern = (fs::temp_directory_path() / "quadrel_quit_XXXXXX").string();
    const fs::path dir = ::mkdtemp(pattern.data());
    const test_guards::On_Exit remove_folder([dir] {
        std::error_code ec;
        fs::remove_all(dir, ec);
    });
    const fs::path bin = QCoreApplication::applicationDirPath().toStdString();
    for (const char* f : {"quadrel1.dat", "quadrel2.dat", "quadrel3.dat"}) fs::copy_file(bin / f, dir / f);
    const test_guards::Directory_Guard cwd(dir);
    {
        auto examples = program.Make_Examples(m);
        ui.On_Unload_Examples = [&] { return examples->Unload_For_Quit(); };
        bool ended = false;
        ui.On_End_Program = [&] { ended = true; };
        examples->Show();
        {
            plat::Dialog_Script edit;
            edit.Answer(model::Msg_Answer::No);
            edit.Answer_Input(" Mine");
            examples->Custom_Click();
            examples->Create_Click();
        }
        ASSERT_TRUE(examples->Set_Changed());
        const size_t records = examples->Set().Records.size();
        plat::Dialog_Script script;
        script.Answer(model::Msg_Answer::Cancel);
        m.Quit_Program();
        ASSERT_FALSE(script.Shown.empty());
        EXPECT_EQ(script.Shown.front().Text, "Do you really mean to exit?");
        EXPECT_FALSE(ended);
        EXPECT_TRUE(examples->Set_Changed());
        EXPECT_EQ(examples->Set().Records.size(), records);
        EXPECT_TRUE(examples->isVisible());
        ui.On_Unload_Examples = nullptr;
    }
}

// The pivot's inner circle is a third of the pivot in every window of
// quadrel, the sweep's too.
TEST_F(Quadrel, PivotInnerCircleIsAThirdInEveryWindow) {
    for (const views::Dial_Params& dial :
         {views::Syst_Dial(), views::Plots_Dial(), views::Energy_Dial(), views::Sweep_Dial()}) {
        plat::Recording_Surface surface{200, 200};
        auto picture = program.Make_Pendulum_Picture(S, surface, [] {}, dial);
        picture->Setup_Scale();
        picture->Draw_Dial();
        const double a = picture->Geometry().A;
        int inner = 0;
        for (const plat::Drawn& d : surface.Ops)
            if (d.kind == plat::Drawn::Circle && d.x1 == 0 && d.y1 == 0 && d.color == S.Rod_Color) {
                EXPECT_DOUBLE_EQ(d.r, a / 3) << static_cast<int>(dial.Window);
                ++inner;
            }
        EXPECT_EQ(inner, 1) << static_cast<int>(dial.Window);
    }
}

// quadrel's own texts in its live views and its sweep window, as torvik's.
TEST_F(Quadrel, ViewsWriteTheirOwnTexts) { program_tests::Expect_Rows(program_tests::Driven_View_Texts(*this)); }

// Options: a maximum typed exactly at a limit gets the message and the limit.
struct Options_Probe : views::Options_Dialog {
    explicit Options_Probe(model::Model_Module& m) : Options_Dialog(m, quadrel::Quadrel_Program{}.Options()) {}
    using Options_Dialog::Angle_In_Range;
    using Options_Dialog::Velocity_In_Range;
};

TEST_F(Quadrel, OptionsLimitsAreNotAdmissible) {
    Options_Probe options{m};
    options.Show();
    options.Option_Custom->Set_Checked(true);
    plat::Dialog_Script script;
    program_tests::Expect_Typed_Maxima(options, script, {
        {"180", true, true, " 180.0"}, {"0.5", true, true, " 0.5"},  {"179.9", true, false, " 179.9"},
        {"10", false, true, " 10.0"},  {"0.1", false, true, " 0.1"}, {"9.5", false, false, " 9.5"},
    });
    EXPECT_EQ(options.Max_Vel_Scroll->Value(), 9500);
}

// Automatic scales with a maximal velocity of 5 natural units: the slide
// stands at its end and the box shows 10.0.
TEST_F(Quadrel, OptionsAutoVelocityAboveFourShowsTheSlideEnd) {
    Options_Probe options{m};
    S.Auto_Scale_On = TRUE_FLAG;
    S.Auto_Max_Velocity = static_cast<Single>(5 / S.Drive_Freq);
    options.Show();
    EXPECT_EQ(options.Max_Vel_Scroll->Value(), analysis::VEL_SLIDE_MAX);
    EXPECT_EQ(options.Max_Velocity->Text(), " 10.0");
}

// A slide moved and cancelled: opened again, the box shows the committed
// maximum and the slide stands at it.
TEST_F(Quadrel, OptionsVelocitySlideFollowsTheCommittedMaximum) {
    Options_Probe options{m};
    S.Auto_Scale_On = FALSE_FLAG;
    options.Show();
    options.Max_Vel_Scroll->Set_Value(7500);
    ASSERT_EQ(options.Max_Velocity->Text(), " 7.5");
    options.Cancel_Click();
    options.Show();
    EXPECT_EQ(num::read_plain(options.Max_Velocity->Text()), 2.0);
    EXPECT_EQ(options.Max_Vel_Scroll->Value(), 2000);
}

// ---------------------------------------------------------------- shipped sets

using Run_Result = shipped::Run_Result;

// The model's skip integrator, whole periods of two halves of opposite sign.
Run_Result Run_Example(model::Quadrel_Model& m, Shared_State& S, int transient, int measured) {
    Run_Result r;
    std::vector<std::pair<double, double>> ends;
    long reversals = 0, net = 0;
    shipped::Turn_Watch turns(S.Angle, S.Two_Pi);
    const int half = S.Steps_Per_Period / 2;
    for (int p = 0; p < transient + measured; ++p) {
        const bool measuring = p >= transient;
        turns.New_Period(r, measuring);
        double x = S.Angle, v = S.Velocity;
        for (const double sign : {1.0, -1.0}) {
            S.Drive_Factor = sign;
            for (int i = 0; i < half; ++i) {
                const int s = model::sign_of(v);
                m.Step_RK4(x, v);
                long right = 0, left = 0;
                if (x >= S.Pi) x -= S.Two_Pi, right = 1;
                if (x < -S.Pi) x += S.Two_Pi, left = 1;
                net += right - left;
                turns.Step(r, x + S.Two_Pi * static_cast<double>(net));
                if (!measuring) continue;
                if (model::sign_of(v) * s < 0) ++reversals;
                r.Right += right;
                r.Left += left;
                r.Max_Deg = std::max(r.Max_Deg, std::fabs(x) * 180 / S.Pi);
            }
        }
        S.Angle = x;
        S.Velocity = v;
        if (measuring) ends.emplace_back(x, v);
    }
    turns.Close(r);
    shipped::Close_Run(r, reversals, measured, ends, S.Two_Pi);
    return r;
}

using Revs = shipped::Turns;

// What each shipped example's comment promises, and the words that say so.
struct Promise {
    const char* name;
    const char* says;
    int period;  // 0: none
    double min_deg, max_deg;
    Revs revs;
    double reversals;  // per drive period; -1 not checked
};
const Promise PROMISES[] = {
    {" Linear resonance", "12.7 degrees", 1, 12, 13.5, Revs::None, 2},
    {" Resonance at a third of the frequency", "about 17 degrees", 1, 15, 18, Revs::None, 6},
    {" Resonance at a fifth of the frequency", "about 21 degrees", 1, 19, 22, Revs::None, 10},
    {" No resonance at half the frequency", "only 6 degrees", 1, 5, 7, Revs::None, 2},
    {" Free damped oscillations", "comes to rest", 1, 0, 0.01, Revs::None, -1},
    {" Nonlinear resonance: small swing", "about 22 degrees", 1, 20, 23, Revs::None, 2},
    {" Nonlinear resonance: large swing", "about 77 degrees", 1, 74, 80, Revs::None, 2},
    {" Chaotic motion", "in both directions", 0, 0, 180, Revs::Both_Ways, -1},
    {" Rotation locked to the drive", "always the same way", 1, 0, 180, Revs::Locked_One_Way, -1},
    {" Rotation with doubled period", "always the same way", 2, 0, 180, Revs::Locked_One_Way, -1},
    {" Period doubling", "once in every second period", 2, 0, 180, Revs::Every_Second_Period, -1},
    {" Chaos at a higher friction", "in both directions", 0, 0, 180, Revs::Both_Ways, -1},
    {" Resonance with weak friction", "about 15 degrees", 1, 14, 16, Revs::None, 2},
    {" Rotation locked, the other way", "to the right in every period", 1, 0, 180, Revs::Right_Each_Period, -1},
};

TEST_F(Quadrel, EveryShippedExampleShowsWhatItsCommentSays) {
    constexpr int TRANSIENT = 300, MEASURED = 60;
    const analysis::Example_Format& format = analysis::Torvik_Example_Format();
    int checked = 0;
    shipped::Each_Record({"quadrel1.dat", "quadrel2.dat", "quadrel3.dat"}, format, PROMISES, checked,
                         [&](const analysis::Example_Record& rec, const Promise& p) {
        shipped::Expect_Says(rec.Comment, p.says, rec.Name);
        // The example as stored, and started a little off.
        shipped::Each_Start(format, rec, S, m, [&](const std::string& name) {
            const Run_Result r = Run_Example(m, S, TRANSIENT, MEASURED);
            EXPECT_EQ(r.Period, p.period) << name;
            EXPECT_GE(r.Max_Deg, p.min_deg) << name;
            EXPECT_LE(r.Max_Deg, p.max_deg) << name;
            if (p.reversals >= 0) {
                EXPECT_NEAR(r.Reversals, p.reversals, 0.05) << name;
            }
            shipped::Expect_Turns(p.revs, r, MEASURED, name);
        });
    });
    EXPECT_EQ(checked, static_cast<int>(std::size(PROMISES)));
}

// What Phase announces for the examples that name a period, as a student
// runs them.
const shipped::Phase_Promise PHASE_PROMISES[] = {
    {" Rotation with doubled period", "repeats only after two periods", 0, "Period = 2"},
    {" Period doubling", "repeats only after two periods", 0, "Period = 2"},
};

TEST_F(Quadrel, ShippedPeriodsAreWhatPhaseAnnounces) {
    auto phase = program.Make_Phase(m, targets);
    shipped::Expect_Phase_Promises({"quadrel1.dat", "quadrel2.dat", "quadrel3.dat"}, analysis::Torvik_Example_Format(),
                                   PHASE_PROMISES, *phase, S, m);
}

// ---- the extremes ------------------------------------------------------------

// Every window at the extremes quadrel reaches (the ends Settings admit, the
// widest start its model takes, long skips) shows its numbers whole and true.
struct QuadrelExtremes : program_tests::Program_Fixture<quadrel::Quadrel_Program, model::Quadrel_Model> {
    QuadrelExtremes() : Program_Fixture(20) {}
};

TEST_F(QuadrelExtremes, EveryWindowShowsItsNumbersWhole) {
    program_tests::Expect_Extreme_Labels(*this, {
        {"the fastest start at the lowest frequency, skipped 2000 periods", {.Freq = " 0.01", .Ampl = " 1000", .Angle0 = " 3600", .Velocity0 = " 10000", .Friction = false}, 2000},
        {"the opposite start at the highest frequency, the lowest Q", {.Freq = " 32", .Ampl = "-1000", .Q = " 0.1", .Angle0 = "-3600", .Velocity0 = "-10000", .Friction = true}, 0},
        {"a long run at the largest Q", {.Freq = " 0.01", .Ampl = " 1000", .Q = " 1000000", .Angle0 = " 40", .Velocity0 = "-7", .Friction = true}, 2000},
    });
}

// At rest on the smallest scales no axis reads a minus before a zero.
TEST_F(QuadrelExtremes, SmallScalesShowNoMinusZero) {
    program_tests::Expect_Small_Scale_Labels(*this, {.Ampl = " 0", .Angle0 = " 0", .Velocity0 = " 0"});
}

// The angle and velocity axes of Plots, Energy and Phase at half a degree
// of Options, at one degree and at a usual scale, and on the automatic scale
// at rest (the pre-run's floor, pi/720), swinging 0.3 degrees, started 0.01 and
// 0.0001 degrees off the bottom, and started at 20 degrees: the view's own
// number (whole degrees from one degree up), the value at the graph's edge
// where that would read 0.
TEST_F(QuadrelExtremes, AxisEndsNameTheirEdge) {
    program_tests::Expect_Axis_Ends(*this, {.Ampl = " 0", .Velocity0 = " 0"}, {
        {"half a degree of Options", true, 0.5, " 0", "0.5 / 0 / -0.5", "0.5 / 0 / -0.5", "0.5 / 0", "1.0 / -1.0", "1.0 / -1.0"},
        {"one degree of Options", true, 1, " 0", "1 / 0 / -1", "1 / 0 / -1", "1 / 0", "1.0 / -1.0", "1.0 / -1.0"},
        {"35.4 degrees of Options", true, 35.4, " 0", "35 / 0 / -35", "35 / 0 / -35", "35 / 0", "1.0 / -1.0", "1.0 / -1.0"},
        {"at rest, automatic", false, 0, " 0", "0.3 / 0 / -0.3", "0.3 / 0 / -0.3", "0.3 / 0", "0.003 / -0.003", "0.004 / -0.004"},
        {"a swing of 0.3 degrees, automatic", false, 0, " 0.3", "0.3 / 0 / -0.3", "0.3 / 0 / -0.3", "0.3 / 0", "0.005 / -0.005", "0.01 / -0.01"},
        {"a start of 0.01 degrees, automatic", false, 0, " 0.01", "0.3 / 0 / -0.3", "0.3 / 0 / -0.3", "0.3 / 0", "0.003 / -0.003", "0.004 / -0.004"},
        {"a start of 0.0001 degrees, automatic", false, 0, " 0.0001", "0.3 / 0 / -0.3", "0.3 / 0 / -0.3", "0.3 / 0", "0.003 / -0.003", "0.004 / -0.004"},
        {"a start of 20 degrees, automatic", false, 0, " 20", "20 / 0 / -20", "20 / 0 / -20", "20 / 0", "0.3 / -0.3", "0.3 / -0.3"},
    });
}

// A pendulum at rest prints no axis label with a minus before a zero.
TEST_F(QuadrelExtremes, PrintedFiguresShowNoMinusZero) {
    program_tests::Expect_Printed_Small_Scale_Labels<quadrel::Quadrel_Print_Set>(*this, {.Ampl = " 0", .Angle0 = " 0", .Velocity0 = " 0"});
}

// The printed angle and velocity figures and the phase diagram of a
// pendulum at rest or started a hundredth or a ten-thousandth of a degree off
// the bottom name the edges of their axes where whole degrees or hundredths
// would read 0; a start at 20 degrees prints its own numbers.
TEST_F(QuadrelExtremes, PrintedAxesNameTheirEdges) {
    program_tests::Expect_Printed_Axis_Ends<quadrel::Quadrel_Print_Set>(*this, {.Ampl = " 0", .Velocity0 = " 0"}, {
        {"at rest, custom", true, " 0", "0.3", "0.003"},
        {"at rest, automatic", false, " 0", "0.3", "0.003"},
        {"a start of 0.01 degrees", false, " 0.01", "0.3", "0.003"},
        {"a start of 0.0001 degrees", false, " 0.0001", "0.3", "0.003"},
        {"a start of 20 degrees", false, " 20", "20.0", "0.32"},
    });
}

}  // namespace

namespace program_tests {
INSTANTIATE_TYPED_TEST_SUITE_P(Quadrel, Live_View_Cases, Quadrel);
INSTANTIATE_TYPED_TEST_SUITE_P(Quadrel, Window_Help_Cases, Quadrel);
INSTANTIATE_TYPED_TEST_SUITE_P(Quadrel, Esc_Cases, Quadrel);
INSTANTIATE_TYPED_TEST_SUITE_P(Quadrel, Window_Bounds_Cases, Quadrel);
INSTANTIATE_TYPED_TEST_SUITE_P(Quadrel, Shown_Periods, Quadrel);
INSTANTIATE_TYPED_TEST_SUITE_P(Quadrel, Sweep_Visits, Quadrel);
INSTANTIATE_TYPED_TEST_SUITE_P(Quadrel, Quit_Cases, Quadrel);
INSTANTIATE_TYPED_TEST_SUITE_P(Quadrel, Sheet_Cases, Quadrel);
}  // namespace program_tests

// quadrel reads torvik's record: a hand-edited set with one integer
// outside its values in one example (a flag of 1, Full_Mode 3, a time scale
// beyond 24) reads, and that example alone is refused as corrupted data.
TEST_F(Quadrel, AnIntegerOutsideItsValuesRefusesOnlyItsOwnExample) {
    const program_tests::Example_Folder folder("quadrel_examples", {"quadrel1.dat", "quadrel2.dat", "quadrel3.dat"});
    plat::Dialog_Script script;
    auto examples = program.Make_Examples(m);
    examples->Show();
    const std::string bad = std::string(analysis::CORRUPTED_EXAMPLE) + "Invalid property value";
    program_tests::Expect_Refused_Alone(*examples, script, S, analysis::Torvik_Example_Format(),
                                        {{5, " 1 ", bad}, {6, " 3 ", bad}, {9, " 25 ", bad}});
}

TEST_F(Quadrel, EveryShippedCommentShowsWhole) {
    const program_tests::Example_Folder folder("quadrel_examples", {"quadrel1.dat", "quadrel2.dat", "quadrel3.dat"});
    auto examples = program.Make_Examples(m);
    examples->Show();
    shipped::Expect_Comments_Shown_Whole(*examples);
}
