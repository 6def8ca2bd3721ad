// latvane's resonance sweep: its windows and presets, its activation limits,
// the expected peak from the cubic root, the theory of the moving pivot, the
// phase plane measured from the equilibrium and the data file of five
// columns.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "dialogs.hpp"
#include "latvane_program.hpp"
#include "latvane_sweep.hpp"
#include "numbers.hpp"
#include "resonance_file.hpp"
#include "support/sweep_fixture.hpp"
#include "test_guards.hpp"

namespace {

constexpr double PI = 3.14159265358979323846;
constexpr double DEG = PI / 180;

struct LatvaneSweep : program_tests::Program_Fixture<latvane::Latvane_Program, model::Latvane_Model> {
    LatvaneSweep() : Program_Fixture(0) {}
    // New settings, then a window that loads with them.
    void Settings(const char* freq, const char* ampl, const char* q) { Accept({.Freq = freq, .Ampl = ampl, .Q = q}); }
    views::Sweep_Window& Open() {
        sweep = program.Make_Sweep(m, targets);
        sweep->Show();
        return *sweep;
    }
    static int Pixels_Of(plat::Picture* p, Color c) { return program_tests::Pixels_Of(p, c); }
    std::unique_ptr<views::Sweep_Window> sweep;
};

// ---- Windows and presets ---------------------------------------------------

// The first opening: the window 0.7 .. 1.3 with the start frequency clamped
// into it, 800 steps a period, the window's own texts and speeds.
TEST_F(LatvaneSweep, FirstWindowClampsTheStart) {
    struct Case {
        const char* freq;
        double start;
        const char* label;
    } cases[] = {{" 0.5", 0.7, " Start at 0.7"}, {" 0.8", 0.8, " Start at 0.8"}, {" 2.0", 1.3, " Start at 1.3"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.freq);
        Settings(c.freq, " 10", " 10");
        // A view's step sets the rate; before any view ran, the title's.
        const double h = S.Anim_Step > 0 ? S.Anim_Step : 2 * PI / 40;
        views::Sweep_Window& w = Open();
        EXPECT_EQ(w.Label_Left->Text(), " Left:  0.7");
        EXPECT_EQ(w.Label_Right->Text(), " Right: 1.3");
        EXPECT_EQ(w.Label_Start->Text(), c.label);
        EXPECT_NEAR(S.Drive_Freq, c.start, 1e-7);
        // The model runs at the frequency shown, with the sweep's friction.
        EXPECT_NEAR(S.Inv_Freq_Sq, 1 / (S.Drive_Freq * S.Drive_Freq), 1e-12);
        EXPECT_NEAR(S.Damping, 0.1 / S.Drive_Freq, 1e-12);
        EXPECT_EQ(w.Engine().Sweep_Steps_Per_Period, 800);
        EXPECT_NEAR(S.Anim_Step, 2 * PI / 800, 1e-15);
        EXPECT_NEAR(w.Engine().Uniform_Rate, 0.1 * h, 1e-15);
        w.Hide();
    }
    views::Sweep_Window& w = *sweep;
    EXPECT_EQ(w.Caption(), "Scanning across non-linear resonance");
    EXPECT_EQ(w.Label1->Text(), "Frequency:     Period:     Amplitude:");
    EXPECT_EQ(w.Label14->Text(), " Amplitude     of the axis:");
    EXPECT_EQ(w.Speed_Scroll->Value(), 5);
    EXPECT_EQ(w.Speed_Scroll->Max(), 30);
    EXPECT_EQ(w.Speed_Scroll->pageStep(), 5);
    EXPECT_EQ(w.Engine().Redraw_Every, 5);
    EXPECT_TRUE(w.Command_Excite->isVisibleTo(&w));
    EXPECT_FALSE(w.Command_Excite->isEnabled());
}

// Subresonance on and off: each its window, start, initial state and step.
TEST_F(LatvaneSweep, SubresonancePresets) {
    Settings(" 0.8", " 25", " 30");
    views::Sweep_Window& w = Open();
    struct Case {
        bool on;
        const char *left, *right, *freq_label, *q_text, *ampl_text;
        double freq, velocity0, q, ampl;
        int steps;
    } cases[] = {
        {true, " Left:  1.8", " Right: 3.0", "2.600", " 20.0", " 10.0", 2.6, -2, 20, 0.1, 400},
        {false, " Left:  0.7", " Right: 1.1", "0.800", " 20.0", " 10.0", 0.8, 0, 20, 0.1, 800},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.on);
        w.Check_Subresonance->Set_Checked(c.on);
        EXPECT_EQ(w.Label_Left->Text(), c.left);
        EXPECT_EQ(w.Label_Right->Text(), c.right);
        EXPECT_EQ(w.Label_Freq->Text(), c.freq_label);
        EXPECT_NEAR(num::read_locale(S.Freq_Text).value(), S.Drive_Freq, 1e-12);
        EXPECT_NEAR(S.Drive_Freq, c.freq, 1e-12);
        EXPECT_EQ(S.Q_Text, c.q_text);
        EXPECT_EQ(S.Ampl_Text, c.ampl_text);
        EXPECT_NEAR(1 / S.Inv_Q, c.q, 1e-9);
        EXPECT_NEAR(S.Drive_Ampl, c.ampl, 1e-12);
        EXPECT_EQ(S.Angle0, 0);
        // The initial velocity is typed in natural-frequency units.
        EXPECT_NEAR(S.Velocity0 * S.Drive_Freq, c.velocity0, 1e-12);
        EXPECT_EQ(w.Engine().Sweep_Steps_Per_Period, c.steps);
        EXPECT_EQ(w.Command_Excite->isEnabled(), c.on);
        // Subresonance draws the backbone at three times 1 - a^2/16 and no
        // theoretical curve.
        EXPECT_EQ(Pixels_Of(w.Pic_Ampl, S.Drive_Color2) > 0, !c.on);
        EXPECT_GT(Pixels_Of(w.Pic_Ampl, S.Init_Mark_Color), 0);
    }
}

// The activation's limits: no pivot motion becomes 10 per cent and a Q above
// 50 becomes 50, as the labels show; the load before them prepared scales
// that stay finite, and the model runs with the limited values.
TEST_F(LatvaneSweep, ActivationLimitsAndTheirLabels) {
    struct Case {
        const char *ampl, *q;
        const char *q_text, *ampl_text, *quality_label, *ampl_label;
        double inv_q;
    } cases[] = {
        {" 0", " 100", " 50.0", " 10.0", " 50.0", " 10%", 0.02},
        {" 25", " 20", " 20", " 25", " 20.0", " 25%", 0.05},
        {" 0", " 0.4", " 0.4", " 10.0", " 0.4", " 10%", 2.5},  // no resonance peak
        {" 0.5", " 0.5", " 0.5", " 0.5", " 0.5", " 1%", 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.ampl) + c.q);
        Settings(" 0.8", c.ampl, c.q);
        views::Sweep_Window& w = Open();
        EXPECT_EQ(S.Q_Text, c.q_text);
        EXPECT_EQ(S.Ampl_Text, c.ampl_text);
        EXPECT_EQ(w.Label_Quality->Text(), c.quality_label);
        EXPECT_EQ(w.Label_Amplitude->Text(), c.ampl_label);
        EXPECT_NEAR(S.Inv_Q, c.inv_q, 1e-12);
        EXPECT_NEAR(S.Damping, c.inv_q / S.Drive_Freq, 1e-12);
        const analysis::Sweep_Engine& e = w.Engine();
        EXPECT_TRUE(std::isfinite(e.Expected_Ampl) && e.Expected_Ampl > 0) << e.Expected_Ampl;
        EXPECT_TRUE(std::isfinite(e.Scales.Phase_Angle_Scale));
        EXPECT_TRUE(std::isfinite(e.Scales.Phase_Vel_Scale));
        EXPECT_TRUE(std::isfinite(e.Px_Per_Rad));
        EXPECT_GE(e.Scales.Ampl_Axis_Deg, 10);
        w.Hide();
    }
}

// Coming back from a view that ran elsewhere without friction: the sweep
// goes on at the window's frequency, with its friction.
TEST_F(LatvaneSweep, ActivationBringsTheModelToTheWindow) {
    views::Sweep_Window& w = Open();
    w.Hide();
    S.Form_Code = "Ph";
    m.Set_Frequency(2.0, S.Inv_Q, false);
    ASSERT_EQ(S.Damping, 0);
    w.Show();
    EXPECT_NEAR(S.Drive_Freq, 1.3, 1e-7);
    EXPECT_NEAR(S.Inv_Freq_Sq, 1 / (S.Drive_Freq * S.Drive_Freq), 1e-12);
    EXPECT_NEAR(S.Damping, S.Inv_Q / S.Drive_Freq, 1e-12);
    EXPECT_EQ(S.Freq_Text, " 1.3");
}

// The scan carries the frequency away from the one the velocity was typed
// at; a view restarted afterwards runs the typed velocity.
TEST_F(LatvaneSweep, RestartAfterAScanRunsTheTypedVelocity) {
    sweep_tests::Expect_Restart_After_Scan_Runs_The_Typed_Velocity(*this);
}

// The window's ends and the scans stop at the frequencies Settings admit,
// 0.1 .. 32, so the settings a scan leaves are ones Settings take.
TEST_F(LatvaneSweep, ScansStayWithinTheSettings) {
    sweep_tests::Expect_Scans_Stay_Within_The_Settings(*this, 0.1, 32);
}

// Settings made for a fast axis tilt the equilibrium; near the resonance the
// same axis leaves none, and the sweep measures from the vertical again.
TEST_F(LatvaneSweep, EquilibriumFollowsTheSweepFrequency) {
    Settings(" 10", " 20", " 10");
    ASSERT_NEAR(S.Equil_Angle, PI / 3, 1e-9);
    Open();
    EXPECT_NEAR(S.Drive_Freq, 1.3, 1e-7);
    EXPECT_EQ(S.Equil_Angle, 0.0);
    EXPECT_EQ(m.Frame(model::Frame_Use::Graph).Zero, 0.0);
}

// ---- Expected amplitude and theory -----------------------------------------

// The peak is the root of a = B (1 - a^2/6): Q 10 and 10 per cent give
// B = 1.0013, a = 0.8738, E = 1.2 a = 1.0486 rad, an axis of 60 degrees and
// angle labels of 60.
TEST_F(LatvaneSweep, ExpectedAmplitudeFromTheCubicRoot) {
    EXPECT_NEAR(latvane::Sweep_Drive_Peak(0.1, 0.1), 1.0013, 5e-5);
    EXPECT_NEAR(latvane::Sweep_Peak_Ampl(latvane::Sweep_Drive_Peak(0.1, 0.1)), 0.8738, 5e-5);
    views::Sweep_Window& w = Open();
    const analysis::Sweep_Engine& e = w.Engine();
    EXPECT_NEAR(e.Expected_Ampl, 1.0486, 5e-5);
    EXPECT_EQ(e.Scales.Ampl_Axis_Deg, 60);
    EXPECT_EQ(w.Label_AngMax->Text(), " 60");
    EXPECT_EQ(w.Label_AngMin->Text(), "-60");
    EXPECT_EQ(w.Rules().Expected_Ampl(S, true), 2.75);

    // The root itself, also where 3/B is no number.
    struct Case {
        double B, a;
    } cases[] = {{0, 0}, {1e-9, 1e-9}, {0.5, 0.48074}, {2, 1.37228}, {1e300, std::sqrt(6.0)},
                 {std::numeric_limits<double>::infinity(), std::sqrt(6.0)}};
    for (const Case& c : cases) {
        const double a = latvane::Sweep_Peak_Ampl(c.B);
        EXPECT_NEAR(a, c.a, 5e-5 * std::max(c.a, 1e-4)) << c.B;
        if (c.B > 0 && std::isfinite(c.B)) {
            EXPECT_NEAR(a, c.B * (1 - a * a / 6), 1e-12 * std::max(1.0, c.B));
        }
    }
    // Without a peak (Q <= 0.5) b/l stands for it; no pivot motion is
    // scaled as the 10 per cent the activation gives.
    EXPECT_EQ(latvane::Sweep_Drive_Peak(0.1, 2), 0.1);
    EXPECT_EQ(latvane::Sweep_Drive_Peak(0.1, 2.5), 0.1);
    Shared_State none = S;
    none.Drive_Ampl = 0;
    none.Inv_Q = 0.1;
    EXPECT_NEAR(w.Rules().Expected_Ampl(none, false), 1.0486, 5e-5);
}

// Every theoretical point solves the linear resonance of the moving pivot at
// its amplitude, shifted by the backbone; the branches meet at the peak, the
// upper one ends at row 20; cases without a real root draw nothing there.
TEST_F(LatvaneSweep, TheoryPointsSolveTheResonance) {
    struct Case {
        double b_l, g, px_per_rad;
        bool upper;  // an upper branch exists
    } cases[] = {{0.1, 0.1, 100, true}, {0.1, 0.05, 57.3, true}, {0.3, 0.02, 40, true},
                 {0.1, 2, 1000, false}, {0.1, 10, 2000, false}, {0, 0.1, 100, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.b_l) + " " + std::to_string(c.g));
        const auto pts = latvane::Sweep_Theory(c.b_l, c.g, c.px_per_rad);
        if (c.b_l == 0) {
            EXPECT_TRUE(pts.empty());
            continue;
        }
        ASSERT_FALSE(pts.empty());
        const int peak = num::nint(latvane::Sweep_Peak_Ampl(latvane::Sweep_Drive_Peak(c.b_l, c.g)) * c.px_per_rad);
        bool upper_seen = false;
        int prev_row = 0;
        for (const auto& p : pts) {
            ASSERT_TRUE(std::isfinite(p.Freq) && std::isfinite(p.Lag));
            const double a = p.Row / c.px_per_rad, w = p.Freq + a * a / 16, s = 1 / (w * w);
            const double F = c.b_l / a * (1 - a * a / 6);
            EXPECT_NEAR((s - 1) * (s - 1) + c.g * c.g * s, F * F, 1e-9 * F * F) << p.Row;
            EXPECT_GE(p.Lag, 0);
            EXPECT_LE(p.Lag, 1);
            EXPECT_LE(p.Row, peak + 1);
            if (p.Row < prev_row) upper_seen = true;
            if (upper_seen) {
                EXPECT_GE(p.Row, 20);
            }
            if (p.Row != 10) {
                EXPECT_GE(p.Row, 15);
            }
            prev_row = p.Row;
        }
        EXPECT_EQ(upper_seen, c.upper);
    }
    // The backbone, and three times it in subresonance.
    const latvane::Latvane_Sweep_Rules rules;
    for (bool sub : {false, true}) {
        const auto bb = rules.Backbone_Polyline(100, 50, {}, sub);
        ASSERT_EQ(bb.size(), 101u);
        EXPECT_EQ(bb[0].Freq, sub ? 3 : 1);
        EXPECT_NEAR(bb[100].Freq, (sub ? 3 : 1) * (1 - 4.0 / 16), 1e-12);  // a = 2 rad
    }
}

// ---- Phase plane and measurement about the equilibrium ---------------------

// With the equilibrium off the vertical (W 10, b/l 30 per cent: 77.2
// degrees), the sweep wraps and measures about it: the phase plane's point
// is the angle from it, a turn is counted only half a turn away from it, and
// the amplitude of a swing about it is its distance from it.
TEST_F(LatvaneSweep, PhasePlaneAndAmplitudeAboutTheEquilibrium) {
    views::Sweep_Window& w = Open();
    const double E = std::acos(2 / (100 * 0.09));
    S.Angle0_Text = " " + num::Format(E / DEG, "##0.0###");
    // With the velocity of the pivot's tremor, -(b/l) cos E, in natural units.
    S.Velocity0_Text = " " + num::Format(-0.3 * std::cos(E) * 10, "##0.0###");
    Settings(" 10", " 30", " 10");
    ASSERT_NEAR(S.Equil_Angle, E, 1e-12);
    S.Sweep_Right = 10.4f;
    w.Spin_Right(+1);  // prepares at the new settings
    analysis::Sweep_Engine& e = w.Engine();
    ASSERT_NEAR(S.Drive_Freq, 10, 1e-12);
    const double scale = e.Scales.Phase_Angle_Scale;

    struct Case {
        double from_equil;  // the angle from the equilibrium before the plot
        double after;       // and after it
        int right, left;
    } cases[] = {{3.0, 3.0, 0, 0},  // beyond pi absolutely, within a half turn of E
                 {PI + 0.1, 0.1 - PI, 1, 0},
                 {-PI - 0.1, PI - 0.1, 1, 1},
                 {-3.0, -3.0, 1, 1}};
    analysis::Sweep_Canvas none;
    S.Rev_Right = S.Rev_Left = 0;
    for (const Case& c : cases) {
        S.Angle = E + c.from_equil;
        e.Plot_Phase(none);
        EXPECT_NEAR(S.Angle - E, c.after, 1e-12) << c.from_equil;
        EXPECT_EQ(S.Rev_Right, c.right) << c.from_equil;
        EXPECT_EQ(S.Rev_Left, c.left) << c.from_equil;
        EXPECT_EQ(e.Phase_X, num::nint(c.after * scale)) << c.from_equil;
    }

    // Released at the equilibrium, the pendulum swings about it, always on
    // its side of the vertical: its turning points lie either side of the
    // equilibrium, and their distance from it stays well below the
    // equilibrium's own angle.
    m.Restore_Checkpoint();
    S.Rev_Right = S.Rev_Left = 0;
    double largest = 0, lowest = PI;
    for (int i = 0; i < 20 * e.Sweep_Steps_Per_Period; ++i) {
        e.Step(none);
        largest = std::max(largest, static_cast<double>(S.Turn_Amplitude));
        lowest = std::min(lowest, S.Angle);
    }
    ASSERT_GT(lowest, 0);
    EXPECT_EQ(S.Rev_Right + S.Rev_Left, 0);
    EXPECT_LT(largest, E / 2);
    EXPECT_GT(e.Turn_Pos_Deg, 0);
    EXPECT_GT(e.Turn_Neg_Deg, 0);
    EXPECT_EQ(e.Phase_X, num::nint((S.Angle - E) * scale));
}

// The separatrix is skipped when its first dot, in pixels, lies beyond the
// plane's velocity range in pixels, and starts the equilibrium further left.
TEST_F(LatvaneSweep, SeparatrixGuardInPixels) {
    struct Case {
        double max_velocity;
        bool drawn;
    } cases[] = {{2.5, true}, {1.5, false}};
    // The first column at x = -0.4 - 0.5: 2 cos(0.45) / 0.9 = 2.0 stored
    // units, 199 pixels at 100 pixels a unit.
    for (const Case& c : cases) {
        const auto dots = analysis::Sweep_Separatrix(0.5, 100, 0.9, c.max_velocity, 50, -0.4);
        EXPECT_EQ(!dots.empty(), c.drawn) << c.max_velocity;
        if (!c.drawn) continue;
        ASSERT_EQ(dots.size(), 102u);
        EXPECT_NEAR(dots.front().Offset, 2 * std::cos(0.45) * 100 / 0.9, 1e-9);
        EXPECT_NEAR(dots[50].Offset, 2 * std::cos(0.2) * 100 / 0.9, 1e-9);
    }
}

// ---- Data file -------------------------------------------------------------

// Sweep_Pixels + 1 rows of five numbers: the frequency, the amplitude up,
// the amplitude down on the side of angles <= 0, the two lags; written
// through a temporary file that does not stay behind.
TEST_F(LatvaneSweep, DataFileRows) {
    views::Sweep_Window& w = Open();
    S.Ampl_Up[3] = 12.34f;
    S.Ampl_Down[1][3] = 5.55f;
    S.Ampl_Down[0][3] = 99;  // the other side: not written
    S.Lag_Up[3] = 0.4567f;
    S.Lag_Down[3] = 0.1234f;
    S.Curves_Drawn = TRUE_FLAG;
    const sweep_tests::Data_Target target("latvane_sweep", "an older file\n");
    const std::string& path = target.path;
    w.Ask_Data_Path = [&] { return std::optional<std::string>(path); };
    plat::Dialog_Script script;
    w.Store_Data_Click();
    EXPECT_TRUE(script.Shown.empty());
    std::vector<std::string> lines;
    const std::string text = target.Bytes();
    for (size_t p = 0, q; (q = text.find("\r\n", p)) != std::string::npos; p = q + 2)
        lines.push_back(text.substr(p, q - p));
    ASSERT_EQ(lines.size(), 3u + static_cast<size_t>(S.Sweep_Pixels) + 1);
    EXPECT_EQ(lines[0], "Quality factor =  10.0");
    EXPECT_EQ(lines[1], "Amplitude of the axis =  10.0");
    EXPECT_EQ(lines[2], "Frequency     Amplit. Up    Ampl. Down    Phase Lag Up  Phase Lag Dw");
    for (size_t i = 3; i < lines.size(); ++i) {
        std::istringstream row(lines[i]);
        std::vector<double> v;
        for (double x; row >> x;) v.push_back(x);
        ASSERT_EQ(v.size(), 5u) << lines[i];
    }
    const double f3 = static_cast<double>(0.7f) + 3 * (static_cast<double>(1.3f) - static_cast<double>(0.7f)) / S.Sweep_Pixels;
    EXPECT_EQ(lines[6], analysis::Zoned({num::plain(static_cast<float>(num::read_plain(num::Format(f3, "#0.000")))),
                                         " 12.3", " 5.6", " .457", " .123"}));
    EXPECT_EQ(lines.back().substr(0, 4), " 1.3");
    // Only the file itself is left in the folder.
    EXPECT_EQ(target.Entries(), 1);
}

}  // namespace
