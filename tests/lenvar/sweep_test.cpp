// lenvar's sweep across the principal parametric resonance: the frequency it
// reaches shown in the window and its period ratio left in the settings, the
// signed depth, the ends of the window, the data file, and a whole scan up
// and down at the defaults.
#include <gtest/gtest.h>

#include <QAction>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "dialogs.hpp"
#include "energy_view.hpp"
#include "events.hpp"
#include "lenvar_program.hpp"
#include "lenvar_sweep.hpp"
#include "numbers.hpp"
#include "support/sweep_engine_cases.hpp"
#include "test_guards.hpp"

namespace {

using program_tests::Pixels_Of;
using sweep_tests::DEG;
using sweep_tests::PI;

// lenvar's state at rest also holds no angular momentum.
struct Lenvar_Scan {
    using Model = model::Lenvar_Model;
    using Rules = lenvar::Lenvar_Sweep_Rules;
    static void At_Rest(Shared_State& S) { S.Ang_Momentum = 0; }
};

// The engine with lenvar's rules on a window of eight columns, 1.3 to 2.1.
using LenvarSweepEngine = sweep_tests::Engine<Lenvar_Scan>;

// The frequency the scan reaches goes to the window's text; the settings'
// text and the model's ratio hold it as the period ratio T/To, and keep the
// ratio as typed while the model runs it.
TEST_F(LenvarSweepEngine, FrequencyInTheWindowPeriodInTheSettings) {
    EXPECT_EQ(e.Freq_Label_Text, " 2.0");
    EXPECT_EQ(S.Freq_Text, " 0.5");
    Start(3, +1);
    S.Sweep_Amplitude = 0;
    Rest_Period_End(0);
    EXPECT_NEAR(S.Drive_Freq, 1.7, 1e-6);
    EXPECT_EQ(e.Freq_Label_Text, " 1.700");
    EXPECT_EQ(c.Labels[analysis::Sweep_Label::Freq], "1.700");
    EXPECT_EQ(S.Freq_Text, " 0.58824");
    EXPECT_DOUBLE_EQ(S.Period_Ratio, 1 / S.Drive_Freq);
    EXPECT_NEAR(S.Inv_Freq_Sq, 1 / (S.Drive_Freq * S.Drive_Freq), 1e-12);
}

// The steps of the scan go through the model's momentum: the velocity that
// follows a uniform frequency step reaches the restore point, and a restore
// rebuilds the momentum from it.
TEST_F(LenvarSweepEngine, UniformStepReachesTheRestorePointOnly) {
    e.Steady_Mode = false;
    e.Uniform_Rate = 0.001;
    Start(4, +1);
    S.Angle = 0.3;
    S.Velocity = 0.2;
    S.Ang_Momentum = 0.2 * S.Length_Sq;
    S.Turn_Amplitude = 0.3f;
    e.Period_Point(c);
    const double follows = 0.2 - (0.2 + S.Drive_Ampl * std::cos(0.3)) * 0.001 / S.Drive_Freq;
    EXPECT_NEAR(S.Velocity, follows, 1e-12);
    m.Push_Checkpoint();
    m.Restore_Checkpoint();
    EXPECT_NEAR(S.Ang_Momentum, follows * (1 + S.Drive_Ampl) * (1 + S.Drive_Ampl), 1e-12);
}

// ---- The window -------------------------------------------------------------------

using LenvarSweepWindow = sweep_tests::Window<lenvar::Lenvar_Program, model::Lenvar_Model, lenvar::Lenvar_Sweep>;

// The first opening: the caption, no slowing of the steps, the depth with
// its sign, and the frequency W = To/T of the period ratio 0.5.
TEST_F(LenvarSweepWindow, FirstOpening) {
    for (int sign : {+1, -1}) {
        SCOPED_TRACE(sign);
        S.Mod_Sign = sign;
        ASSERT_TRUE(m.Apply_Settings());
        lenvar::Lenvar_Sweep& w = Open();
        EXPECT_EQ(w.Caption(), "Scanning across parametric resonance");
        EXPECT_EQ(w.Step_Pace_Us, 0);
        EXPECT_EQ(w.Label14->Text(), " Depth of ");
        EXPECT_EQ(w.Label15->Text(), " Modulation");
        EXPECT_EQ(w.Label_Amplitude->Text(), sign > 0 ? " 15%" : " -15%");
        EXPECT_EQ(w.Label_Freq->Text(), "2.0");
        EXPECT_EQ(w.Engine().Sweep_Steps_Per_Period, 800);
        EXPECT_EQ(S.Freq_Text, " 0.5");
    }
}

// The window's frequency is the model's: one the window's end raised goes
// to the settings as its period ratio T/To, so the views and new settings
// run it; without gravity the period names no frequency of the model and
// stays as set.
TEST_F(LenvarSweepWindow, RaisedFrequencyGoesToTheSettings) {
    for (bool gravity : {true, false}) {
        SCOPED_TRACE(gravity);
        S.Gravity_On = gravity ? TRUE_FLAG : FALSE_FLAG;
        S.Freq_Text = " 1";
        ASSERT_TRUE(m.Apply_Settings());
        Open();
        EXPECT_EQ(S.Freq_Text, gravity ? " 0.76923" : " 1");
        EXPECT_NEAR(S.Drive_Freq, gravity ? 1.3 : 1, 1e-6);
        EXPECT_DOUBLE_EQ(S.Period_Ratio, gravity ? 1 / S.Drive_Freq : 1);
    }
}

// The scan carries the frequency away from the one the velocity was typed
// at; a view restarted afterwards runs the typed velocity.
TEST_F(LenvarSweepWindow, RestartAfterAScanRunsTheTypedVelocity) {
    sweep_tests::Expect_Restart_After_Scan_Runs_The_Typed_Velocity(*this);
}

// The window's ends and the scans stop at the frequencies Settings admit,
// 0.1 .. 10 (the period ratio 0.1 .. 10), so the settings a scan leaves are ones Settings take.
TEST_F(LenvarSweepWindow, ScansStayWithinTheSettings) {
    sweep_tests::Expect_Scans_Stay_Within_The_Settings(*this, 0.1, 10);
}

// A scan down to the window's end, then Close: the settings hold the
// period ratio of the frequency reached, the Energy view shows it and runs
// on at that frequency, and new settings start from it.
TEST_F(LenvarSweepWindow, ScanLeavesThePeriodItReached) {
    lenvar::Lenvar_Sweep& w = Open();
    for (int i = 0; i < 20; ++i) w.Spin_Start(-1);
    w.Down_Click();
    Run(w, 5000000);
    ASSERT_FALSE(w.Engine().Sweeping);
    const double reached = S.Drive_Freq;
    ASSERT_NEAR(reached, 1.3, 0.01);
    w.Close_Click();
    EXPECT_NEAR(num::read_locale(S.Freq_Text).value_or(0), 1 / reached, 1e-5);
    EXPECT_DOUBLE_EQ(S.Period_Ratio, 1 / reached);

    auto energy = program.Make_Energy(m, targets);
    energy->Show();
    EXPECT_EQ(S.Drive_Freq, reached);
    int shown = 0;
    for (const views::Live_View::Param_Label& p : energy->Param_Labels())
        if (p.Row.Value == views::Param_Value::Frequency) {
            EXPECT_NEAR(num::read_plain(p.Value->Text()), 1 / reached, 1e-3);
            ++shown;
        }
    EXPECT_EQ(shown, 1);
    ASSERT_TRUE(m.Apply_Settings());
    EXPECT_NEAR(S.Drive_Freq, reached, 1e-4);
}

// The Poincare history on the phase plane: a circle of radius 2 in the drive
// colour at each period boundary of the ring, at the angle itself (no zero
// to subtract) and the stored velocity. Erase wipes the trajectory and draws
// them again, Clear (the curves) leaves them, and coming back to the window
// draws them with the plane; without the history Erase leaves none.
TEST_F(LenvarSweepWindow, HistoryCirclesOfTheRing) {
    S.Angle0_Text = " 120";
    ASSERT_TRUE(m.Apply_Settings());
    lenvar::Lenvar_Sweep& w = Open();
    ASSERT_EQ(S.History_On, TRUE_FLAG);
    w.Go_Click();
    for (long n = 0; S.Period_Count < 4 && n < 1000000; ++n) w.Loop_Tick();
    w.Go_Click();
    ASSERT_FALSE(w.Running());
    ASSERT_EQ(S.Period_Count, 4);
    const analysis::Sweep_Scales& sc = w.Engine().Scales;
    // On a circle of radius 2 about the ring entry: the four extreme pixels.
    auto circles_drawn = [&] {
        int found = 0;
        for (int i = 1; i <= S.Period_Count; ++i) {
            const size_t k = static_cast<size_t>(i);
            const int x = num::nint(static_cast<double>(S.Ring_Angle[k]) * sc.Phase_Angle_Scale);
            const int y = num::nint(static_cast<double>(S.Ring_Velocity[k]) * sc.Phase_Vel_Scale);
            found += w.Pic_Phase->Point(x + 2, y) == S.Drive_Color && w.Pic_Phase->Point(x - 2, y) == S.Drive_Color &&
                     w.Pic_Phase->Point(x, y + 2) == S.Drive_Color && w.Pic_Phase->Point(x, y - 2) == S.Drive_Color;
        }
        return found;
    };
    // The swing from 120 degrees keeps the entries apart and off the axes.
    ASSERT_GT(std::fabs(S.Ring_Angle[1]), 0.5f);
    w.Erase_Click();
    EXPECT_EQ(circles_drawn(), 4);
    w.Clear_Click();
    EXPECT_EQ(circles_drawn(), 4);
    plat::Form other;
    other.Show();
    w.Show();
    EXPECT_EQ(circles_drawn(), 4);
    S.History_On = FALSE_FLAG;
    w.Erase_Click();
    EXPECT_EQ(Pixels_Of(w.Pic_Phase, S.Drive_Color), 0);
}

// At rest at the bottom the modulation moves nothing: the loop counts no
// half oscillation, and the view that goes on after the sweep shows none.
TEST_F(LenvarSweepWindow, RestCountsNothingIntoTheNextView) {
    S.Angle0_Text = " 0";
    ASSERT_TRUE(m.Apply_Settings());
    lenvar::Lenvar_Sweep& w = Open();
    w.Go_Click();
    for (long n = 0; S.Period_Count < 3 && n < 100000; ++n) w.Loop_Tick();
    ASSERT_EQ(S.Period_Count, 3);
    EXPECT_EQ(S.Osc_Count, 0);
    w.Close_Click();
    auto energy = program.Make_Energy(m, targets);
    energy->Show();
    EXPECT_EQ(S.Velocity, 0.0);
    EXPECT_EQ(S.Osc_Count, 0);
    EXPECT_EQ(energy->Label_Osc->Text(), "0.0");
}

// A whole scan up and down at the defaults: the pendulum rests below the
// principal parametric resonance, the swing sets in with a jump a little
// below W = 2, and the large swing, leaning to low frequencies, holds on
// the way down. The recorded curve lies on the high-frequency side of the
// backbone 2 (1 - a^2/16). The settings follow with the period ratio of
// the frequency reached.
TEST_F(LenvarSweepWindow, ScanUpAndDownAtTheDefaults) {
    lenvar::Lenvar_Sweep& w = Open();
    ASSERT_NO_FATAL_FAILURE(Scan_Up_And_Down(w));
    EXPECT_NEAR(num::read_locale(S.Freq_Text).value_or(0), 1 / S.Drive_Freq, 1e-5);
    EXPECT_DOUBLE_EQ(S.Period_Ratio, 1 / S.Drive_Freq);

    const double jump = S.Jump_Up_Freq;
    EXPECT_EQ(w.Label_UpR->Text(), num::Format(jump, "0.0##"));
    const int pixels = S.Sweep_Pixels;
    int large = 0, below_backbone = 0;
    double min_gap = 1e9, max_gap = -1e9;
    Each_Column(pixels, [&](int i, double W, Single up, Single down) {
        if (W > 1.36 && W < jump - 0.02) {
            EXPECT_LT(up, 5) << W;
        }
        if (W > jump + 0.02 && i < pixels) {
            EXPECT_GT(up, 50) << W;
        }
        for (Single a : {up, down}) {
            if (a < 20) continue;
            ++large;
            const double r = a * DEG, backbone = 2 * (1 - r * r / 16);
            min_gap = std::min(min_gap, W - backbone);
            max_gap = std::max(max_gap, W - backbone);
            below_backbone += W <= backbone;
        }
    });
    RecordProperty("jump_up", num::Format(jump, "0.000"));
    RecordProperty("jump_down", num::Format(S.Jump_Down_Freq, "0.000"));
    std::printf("jump up %.3f, jump down %.3f, W - backbone %.3f .. %.3f over %d points\n", jump,
                static_cast<double>(S.Jump_Down_Freq), min_gap, max_gap, large);
    EXPECT_GT(jump, 1.75);
    EXPECT_LT(jump, 2.0);
    // Coming down, the swing holds far below the rise and falls near 1.4.
    EXPECT_GT(S.Jump_Down_Freq, 1.35);
    EXPECT_LT(S.Jump_Down_Freq, 1.6);
    EXPECT_GT(large, pixels);
    EXPECT_EQ(below_backbone, 0);
}

// The data file of a small window, byte for byte: the depth in percent, the
// two lag columns 0; written through a temporary file, none left behind.
TEST_F(LenvarSweepWindow, DataFileOfASmallSweep) {
    plat::Dialog_Script script;
    lenvar::Lenvar_Sweep& w = Scan_Small_Window();
    ASSERT_EQ(w.Label_Left->Text(), " Left:  1.9");
    ASSERT_EQ(S.Curves_Drawn, TRUE_FLAG);
    EXPECT_GT(S.Ampl_Up[1], 0);
    EXPECT_GT(Pixels_Of(w.Pic_Ampl, S.Bob_Color), 0);
    Expect_Small_Window_Data_File(w, script, "lenvar_sweep");
}

}  // namespace

namespace sweep_tests {
INSTANTIATE_TYPED_TEST_SUITE_P(Lenvar, Engine_Cases, Lenvar_Scan);
}  // namespace sweep_tests
