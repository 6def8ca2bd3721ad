#include "sweep.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "numbers.hpp"
#include "torvik_model.hpp"
#include "test_guards.hpp"

namespace {

using namespace analysis;
constexpr double DEG = M_PI / 180;

// Duration of a free oscillation of amplitude a in natural periods:
// 4K(k)/(2 pi) with the modulus k = sin(a/2).
double Exact_Free_Period(double a) { return 2 / M_PI * std::comp_ellint_1(std::sin(a / 2)); }

// The integration counts 1/300 of a natural period per step and ends on the
// first step at or past the end of the oscillation, or on the first step past
// 3.5 periods: the period T it gives lies in [T, T + 1/300) (single-precision
// time and integration add a little either way).
TEST(SweepBackbone, FreeOscillationPeriodWithinTheStepQuantisation) {
    constexpr double TICK = 1.0 / 300, SLACK = 2e-4, CAP = 3.5;
    for (double deg : {5.0, 30.0, 60.0, 90.0, 120.0, 150.0, 170.0, 178.0, 179.0, 179.9}) {
        const double exact = Exact_Free_Period(deg * DEG);
        const double t = Backbone_Period(deg * DEG);
        if (exact < CAP) {
            EXPECT_GE(t, exact - SLACK) << deg;
            EXPECT_LT(t, exact + TICK + SLACK) << deg;
        } else {
            // Longer than the cap: ended on the first step past 3.5 periods.
            EXPECT_GT(t, CAP) << deg;
            EXPECT_LE(t, CAP + TICK + SLACK) << deg;
        }
    }
    // On the separatrix itself (179.99 degrees gives the same speed in
    // single precision) the rounding decides: the pendulum creeps over the
    // top or reaches the cap, but not before a small oscillation's period.
    for (double deg : {179.99, 180.0}) {
        const double t = Backbone_Period(deg * DEG);
        EXPECT_GT(t, 1.0) << deg;
        EXPECT_LE(t, CAP + TICK + SLACK) << deg;
    }

    // Rows of a 180-degree axis 180 pixels high: row i is i degrees.
    const std::vector<Single> table = Sweep_Backbone(180, 180);
    ASSERT_EQ(table.size(), 180u);
    EXPECT_EQ(table[0], 1.0f);
    for (int i : {1, 45, 90, 135, 170}) {
        const double exact = Exact_Free_Period(i * DEG);
        EXPECT_LE(table[static_cast<size_t>(i)], 1 / (exact - SLACK)) << i;
        EXPECT_GT(table[static_cast<size_t>(i)], 1 / (exact + TICK + SLACK)) << i;
    }
    EXPECT_EQ(table[179], 0.0f);
    for (size_t i = 2; i < 179; ++i) EXPECT_LE(table[i], table[i - 1]) << i;  // softening spring
}

TEST(SweepTheory, LinearResonanceRootsAndLags) {
    const double A = 10 * DEG, g = 0.1;
    const auto lo = Theory_Omega(A, g, 1.0, false), hi = Theory_Omega(A, g, 1.0, true);
    ASSERT_TRUE(lo && hi);
    EXPECT_NEAR(*lo, 0.92297, 1e-5);
    EXPECT_NEAR(Theory_Lag(*lo, g), 0.17737, 1e-5);
    EXPECT_NEAR(*hi, 1.06683, 1e-5);
    EXPECT_NEAR(Theory_Lag(*hi, g), 0.79067, 1e-5);
    EXPECT_EQ(Theory_Lag(1, g), 0.5);
    // Above the peak amplitude there is no real frequency.
    EXPECT_FALSE(Theory_Omega(A, g, 2.0, false));
}

TEST(SweepTheory, CurveStaysInsideTableAndSkipsRowsWithoutSolution) {
    const std::vector<Single> table = Sweep_Backbone(200, 160);
    const double px_per_rad = 200.0 / 160 * 180 / M_PI;
    struct Case {
        double A, g;
    } cases[] = {{10 * DEG, 0.1}, {10 * DEG, 2.0}, {10 * DEG, 10.0}, {0.1 * DEG, 0.1}, {60 * DEG, 0.02}};
    for (const Case& c : cases) {
        const auto curve = Torvik_Theory(c.A, c.g, px_per_rad, table);
        for (const Theory_Point& p : curve) {
            EXPECT_GE(p.Row, 1);
            EXPECT_LE(p.Row, 198);
            EXPECT_TRUE(std::isfinite(p.Freq) && std::isfinite(p.Lag));
        }
    }
    // The ordinary curve: up the lower branch, down the upper one, bent left.
    const auto curve = Torvik_Theory(10 * DEG, 0.1, px_per_rad, table);
    ASSERT_GT(curve.size(), 20u);
    EXPECT_LT(curve.back().Freq, Theory_Omega(10 * DEG, 0.1, 1 / px_per_rad, true).value());
    // A torque that cannot reach the peak row: the curve ends below the picture's top row.
    EXPECT_TRUE(Torvik_Theory(10 * DEG, 0.1, 10 * px_per_rad, table).size() > 0);
}

// The largest forced amplitude of the linear oscillator over all drive
// frequencies, found by a search over a fine frequency grid.
double Linear_Peak(double A, double q) {
    double best = 0;
    for (int i = 1; i <= 400000; ++i) {
        const double w = i * 1e-5;
        best = std::max(best, A / std::sqrt((1 - w * w) * (1 - w * w) + (w / q) * (w / q)));
    }
    return best;
}

TEST(SweepScales, ExpectedAmplitudeAndAxis) {
    Shared_State S;
    Sweep_Rules rules;
    // The scales leave room above the expected peak: 30 % more, and another
    // 20 % for peaks beyond 1.6 radians, where the nonlinear resonance leans
    // further; never more than pi.
    struct Case {
        double ampl_deg, q;
        bool sub;
        double peak;  // radians; 0: the linear peak searched for
        int axis;
    } cases[] = {
        {10, 10, false, 0, 160},   // 1.0 rad x 1.3 = 74.6 degrees -> 1.2 x 1.3
        {1, 10, false, 0, 10},
        {0.1, 10, false, 0, 10},   // never an axis of 0
        {5, 2, false, 0, 10},
        {20, 1, false, 0, 30},
        {40, 30, false, 0, 180},   // capped at pi
        {10, 10, true, 2.8, 180},  // the subresonance's fixed peak
        {10, 0.4, false, 10 * DEG, 10},  // no linear peak: the static deflection
        {10, 0.5, false, 10 * DEG, 10},
    };
    for (const Case& c : cases) {
        S.Drive_Ampl = c.ampl_deg * DEG;
        S.Inv_Q = 1 / c.q;
        const double peak = c.peak > 0 ? c.peak : Linear_Peak(c.ampl_deg * DEG, c.q);
        const double expected = std::min(peak * (peak > 1.6 ? 1.2 : 1.0) * 1.3, M_PI);
        const double e = rules.Expected_Ampl(S, c.sub);
        EXPECT_NEAR(e, expected, 1e-6 * expected) << c.ampl_deg << " " << c.q;
        EXPECT_EQ(Ampl_Axis_From(e, rules.Axis_Cap()), c.axis) << c.ampl_deg << " " << c.q;
    }
}

TEST(SweepScales, Grids) {
    const std::vector<double> wide = Freq_Grid(0.3, 1.3);
    ASSERT_EQ(wide.size(), 5u);
    EXPECT_NEAR(wide[0], 0.4, 1e-12);
    EXPECT_NEAR(wide[4], 1.2, 1e-12);
    const std::vector<double> narrow = Freq_Grid(1.5, 2.0);
    ASSERT_EQ(narrow.size(), 4u);  // 1.6 .. 1.9; 2.0 is past Right - 0.01
    EXPECT_NEAR(narrow.back(), 1.9, 1e-12);
    // The smallest axis, 10 degrees (an expected amplitude of 1 degree at
    // Q 10), is marked too, more finely; from 20 on every 10.
    EXPECT_EQ(Ampl_Grid(10), (std::vector<int>{2, 4, 6, 8}));
    EXPECT_EQ(Ampl_Grid(20), (std::vector<int>{10}));
    EXPECT_EQ(Ampl_Grid(60), (std::vector<int>{10, 20, 30, 40, 50}));
    EXPECT_EQ(Ampl_Grid(100), (std::vector<int>{20, 40, 60, 80}));
    EXPECT_EQ(Ampl_Grid(160), (std::vector<int>{30, 60, 90, 120, 150}));
    EXPECT_EQ(Ampl_Grid(180), (std::vector<int>{30, 60, 90, 120, 150}));
    // Steps of 30 as long as they draw a dozen lines at most; a wider axis
    // (a rotor turned far) keeps its numbers apart with wider steps.
    EXPECT_EQ(Ampl_Grid(390).size(), 12u);
    EXPECT_EQ(Ampl_Grid(400), (std::vector<int>{60, 120, 180, 240, 300, 360}));
    EXPECT_EQ(Ampl_Grid(3000), (std::vector<int>{360, 720, 1080, 1440, 1800, 2160, 2520, 2880}));
    EXPECT_EQ(Ampl_Grid(5000), (std::vector<int>{1000, 2000, 3000, 4000}));
    EXPECT_EQ(Ampl_Grid(513000), (std::vector<int>{50000, 100000, 150000, 200000, 250000, 300000, 350000,
                                                   400000, 450000, 500000}));
    EXPECT_EQ(Ampl_Grid(std::numeric_limits<int>::max()).size(), 10u);
    EXPECT_EQ(Ampl_Axis_Of_Label(513234), 513230);
    EXPECT_EQ(Ampl_Axis_Of_Label(1e30), std::numeric_limits<int>::max() / 10 * 10);
}

TEST(SweepRedraw, JoinsOnlyNeighboursAndStepsAtJumps) {
    // Gap at index 2; a jump of 3 degrees (6 pixels at 2 px/degree) between 4 and 5.
    const std::vector<Single> v = {10, 11, 0, 12, 13, 16};
    const auto seg = Redraw_Segments(v, v, 0.0, 0.1, 2.0, 5.0);
    ASSERT_EQ(seg.size(), 4u);
    EXPECT_DOUBLE_EQ(seg[0].X1, 0.0);
    EXPECT_DOUBLE_EQ(seg[0].Y2, 22.0);
    EXPECT_DOUBLE_EQ(seg[1].X1, 0.3);  // 3-4
    // 4-5: vertical at x(4), then horizontal at the new value.
    EXPECT_DOUBLE_EQ(seg[2].X1, 0.4);
    EXPECT_DOUBLE_EQ(seg[2].X2, 0.4);
    EXPECT_DOUBLE_EQ(seg[2].Y2, 32.0);
    EXPECT_DOUBLE_EQ(seg[3].X2, 0.5);
    EXPECT_DOUBLE_EQ(seg[3].Y1, 32.0);
    // The test row decides for another row.
    const std::vector<Single> row0 = {5, 5, 5};
    EXPECT_EQ(Redraw_Segments(row0, {0, 1, 1}, 0, 0.1, 1, 5).size(), 1u);
}

// Records what the engine draws.
struct Recorder : Sweep_Canvas {
    struct Line {
        double f1, y1, f2, y2;
    };
    int beeps = 0, stops = 0, pendulums = 0;
    std::vector<Line> ampl_lines, lag_lines;
    std::vector<std::pair<Sweep_Label, std::string>> labels;
    void Ampl_Line(double f1, double d1, double f2, double d2, Color, int) override { ampl_lines.push_back({f1, d1, f2, d2}); }
    void Lag_Line(double f1, double l1, double f2, double l2, Color, int) override { lag_lines.push_back({f1, l1, f2, l2}); }
    void Jump_Beep() override { ++beeps; }
    void Sweeping_Stopped() override { ++stops; }
    void Draw_Pendulum() override { ++pendulums; }
    void Show_Label(Sweep_Label w, const std::string& t) override { labels.emplace_back(w, t); }
    std::string last(Sweep_Label w) const {
        for (auto it = labels.rbegin(); it != labels.rend(); ++it)
            if (it->first == w) return it->second;
        return "?";
    }
};

// The forced oscillation of the linear oscillator W^2 x'' + (W/Q) x' + x =
// A sin(tau): amplitude, and the lag (units of pi) by which the angle's
// upward zero crossing follows the drive's.
double Linear_Amplitude(double A, double q, double w) {
    return A / std::sqrt((1 - w * w) * (1 - w * w) + (w / q) * (w / q));
}
double Linear_Lag(double q, double w) { return std::atan2(w / q, 1 - w * w) / M_PI; }

struct SweepEngine : ::testing::Test {
    // The number conventions of a point locale, whatever the user's.
    test_guards::Separator_Guard separator_{'.'};
    void SetUp() override {
        m.Init_Defaults();
        m.Set_Colors();
        S.Sweep_Left = 0.6f;
        S.Sweep_Right = 1.0f;
        S.Sweep_Pixels = 8;
        S.Freq_Text = " 0.6";
        // A setting the model refuses would leave the run at another frequency.
        ASSERT_TRUE(m.Apply_Settings());
        ASSERT_EQ(S.Drive_Freq, 0.6);
        e.Half_W = e.Half_H = 100;
        e.H = 120;
        e.Uniform_Rate = 0.05;
        e.Show_Motion = false;
        e.Prepare(rec);
    }
    // Other settings for the whole window: the texts, the motion from rest.
    void Settings(const char* ampl, const char* q, int pixels) {
        S.Ampl_Text = ampl;
        S.Q_Text = q;
        S.Sweep_Pixels = static_cast<Integer>(pixels);
        ASSERT_TRUE(m.Apply_Settings());
        e.Prepare(rec);
    }
    // Runs whole periods until sweeping stops (or a bound).
    int Run_Until_Stopped(int max_periods) {
        int periods = 0;
        while (e.Sweeping && periods < max_periods) {
            for (int i = 0; i < e.Sweep_Steps_Per_Period; ++i) e.Step(rec);
            ++periods;
        }
        return periods;
    }
    Shared_State S;
    model::Torvik_Model m{S};
    Sweep_Rules rules;
    Sweep_Engine e{m, rules};
    Recorder rec;
};

// A program may keep the stored velocity on the phase plane: the plane then
// shows it as it is and its labels name it in natural units (x W); the range
// before the pre-run is the expected amplitude E in natural units at the
// window's middle frequency, where torvik's plane shows 2.1 natural units.
struct Stored_Plane_Rules : Sweep_Rules {
    bool Stored_Velocity_Plane() const override { return true; }
};

TEST_F(SweepEngine, StoredVelocityPlaneKeepsTheStoredVelocityAndNamesItInNaturalUnits) {
    const Stored_Plane_Rules stored;
    S.Drive_Freq = 0.5;
    EXPECT_EQ(stored.Phase_Velocity(S, 1.5), 1.5);
    EXPECT_EQ(stored.Natural_Velocity(S, 1.5), 0.75);
    EXPECT_EQ(rules.Phase_Velocity(S, 1.5), 0.75);
    EXPECT_EQ(rules.Natural_Velocity(S, 1.5), 1.5);

    Sweep_Engine se{m, stored};
    se.Half_H = 100;
    se.Expected_Ampl = 1.5;
    S.Sweep_Left = 0.5f;
    S.Sweep_Right = 1.0f;
    Sweep_Scales sc, torvik_sc;
    stored.Initial_Velocity_Scale(se, sc);
    EXPECT_DOUBLE_EQ(sc.Phase_Vel_Scale, 100 / 1.5 * 0.75);
    EXPECT_EQ(sc.Label_VelMax, "1.5");
    EXPECT_EQ(sc.Label_VelMin, "-1.5");
    rules.Initial_Velocity_Scale(se, torvik_sc);
    EXPECT_DOUBLE_EQ(torvik_sc.Phase_Vel_Scale, 100 / 2.1);
    EXPECT_EQ(torvik_sc.Label_VelMax, "2.1");
    // A weak drive expects a small swing: where tenths would read 0 the
    // labels name it in the first decimal that does not.
    se.Expected_Ampl = 0.02;
    stored.Initial_Velocity_Scale(se, sc);
    EXPECT_EQ(sc.Label_VelMax, "0.02");
    EXPECT_EQ(sc.Label_VelMin, "-0.02");
}

TEST_F(SweepEngine, SteadySweepUpRecordsEveryPixelAndFindsTheJump) {
    EXPECT_EQ(S.Freq_Text, " 0.6");
    EXPECT_EQ(e.Pixel_Index, 0);
    e.Start_Sweep(+1);
    Run_Until_Stopped(2000);
    ASSERT_FALSE(e.Sweeping);
    EXPECT_EQ(rec.stops, 1);
    EXPECT_EQ(e.Pixel_Index, 8);
    EXPECT_NEAR(S.Drive_Freq, 1.0, 1e-6);
    for (int i = 0; i < 8; ++i) {
        EXPECT_GT(S.Ampl_Up[static_cast<size_t>(i)], 0) << i;
        EXPECT_GT(S.Lag_Up[static_cast<size_t>(i)], 0) << i;
    }
    EXPECT_EQ(S.Ampl_Up[8], 0.0f);  // never written going up
    EXPECT_EQ(S.Curves_Drawn, TRUE_FLAG);
    // The resonance bends left: the amplitude climbs to the top of the
    // upper branch, then drops by far more than 7 degrees.
    EXPECT_GE(rec.beeps, 1);
    EXPECT_GT(S.Jump_Up_Freq, 0.6f);
    EXPECT_EQ(rec.last(Sweep_Label::Up), "Up: " + num::Format(S.Jump_Up_Freq, "0.0##"));
    EXPECT_EQ(rec.last(Sweep_Label::Freq), "1.000");
    EXPECT_EQ(S.Freq_Text, " 1.000");
}

// The view steps of the sweep read the drive from a table: a sweep up and
// down gives the bits of the same sweep computing every drive value.
TEST_F(SweepEngine, TabledDriveGivesTheComputedSweep) {
    Shared_State S2;
    model::Torvik_Model m2{S2};
    m2.Drive_Table_On = false;
    m2.Init_Defaults();
    S2.Sweep_Left = S.Sweep_Left;
    S2.Sweep_Right = S.Sweep_Right;
    S2.Sweep_Pixels = S.Sweep_Pixels;
    S2.Freq_Text = " 0.6";
    ASSERT_TRUE(m2.Apply_Settings());
    Sweep_Engine e2{m2, rules};
    Recorder rec2;
    e2.Half_W = e2.Half_H = 100;
    e2.H = 120;
    e2.Show_Motion = false;
    e2.Prepare(rec2);
    for (int dir : {+1, -1}) {
        e.Start_Sweep(dir);
        e2.Start_Sweep(dir);
        for (int period = 0; period < 2000 && (e.Sweeping || e2.Sweeping); ++period) {
            for (int i = 0; i < e.Sweep_Steps_Per_Period; ++i) {
                e.Step(rec);
                e2.Step(rec2);
            }
            ASSERT_EQ(S.Angle, S2.Angle) << dir << " " << period;
            ASSERT_EQ(S.Velocity, S2.Velocity) << dir << " " << period;
            ASSERT_EQ(S.Drive_Freq, S2.Drive_Freq) << dir << " " << period;
        }
    }
    EXPECT_EQ(S.Drive_Factor, S2.Drive_Factor);
    EXPECT_EQ(S.Drive_Phase, S2.Drive_Phase);
    EXPECT_EQ(S.Ampl_Up, S2.Ampl_Up);
    EXPECT_EQ(S.Ampl_Down[1], S2.Ampl_Down[1]);
    EXPECT_EQ(S.Lag_Down, S2.Lag_Down);
    EXPECT_GT(S.Ampl_Up[0], 0.0f);
}

TEST_F(SweepEngine, ChaoticOrUnsettledMotionDoesNotMoveTheFrequency) {
    e.Start_Sweep(+1);
    // Right after a reset the transient is far from steady.
    S.Velocity = 1.5;
    m.Push_Checkpoint();
    for (int i = 0; i < e.Sweep_Steps_Per_Period; ++i) e.Step(rec);
    EXPECT_NEAR(S.Drive_Freq, 0.6, 1e-9);
    EXPECT_EQ(S.Ampl_Up[0], 0.0f);
}

// The sweep's periods are time too: past the ring's 1024 entries the ring
// index runs round and the whole ring is history, while the time, kept with
// the restore point, goes on.
TEST_F(SweepEngine, PeriodsCountOnPastTheRing) {
    for (int p = 0; p < 1100; ++p)
        for (int i = 0; i < e.Sweep_Steps_Per_Period; ++i) e.Step(rec);
    EXPECT_EQ(S.Period_Count, 1100 - RING_SIZE);
    EXPECT_EQ(S.Ring_Full, RING_SIZE - 1);
    EXPECT_EQ(S.Elapsed_Periods, 1100);
    EXPECT_EQ(S.Saved_Elapsed_Periods, 1100);
}

// The release of a pendulum at rest is a turning point: its angle is the
// swing's extreme, named in the turning label; but it is no reversal, and
// the sweep's count, which the views take up with its restore point, counts
// the reversals alone, as every path does. Excite releases the pendulum from
// the initial state again, put into the frame (a start written at 200
// degrees is at -160 and has made no turn), and its release is no reversal
// either.
TEST_F(SweepEngine, ReleaseFromRestIsATurningPointNotAReversal) {
    S.Angle0_Text = " -35";
    Settings(" 0", " 10", 8);
    // The labels the steps show from here on, up to the next turning label.
    const auto next_turn = [&] {
        for (int i = 0; i < 10 * e.Sweep_Steps_Per_Period; ++i) {
            const size_t shown = rec.labels.size();
            e.Step(rec);
            for (size_t k = shown; k < rec.labels.size(); ++k)
                if ((rec.labels[k].first == Sweep_Label::Pos || rec.labels[k].first == Sweep_Label::Neg) &&
                    !rec.labels[k].second.empty())
                    return rec.labels[k];
        }
        return std::pair<Sweep_Label, std::string>{Sweep_Label::Ampl, "none"};
    };
    EXPECT_EQ(next_turn(), std::make_pair(Sweep_Label::Neg, std::string("-35.0")));
    EXPECT_EQ(S.Osc_Count, 0);
    EXPECT_EQ(next_turn().first, Sweep_Label::Pos);
    EXPECT_EQ(S.Osc_Count, 0.5);
    e.Excite();
    EXPECT_EQ(next_turn(), std::make_pair(Sweep_Label::Neg, std::string("-35.0")));
    EXPECT_EQ(S.Osc_Count, 0.5);
    S.Angle0 = 200 * DEG;
    e.Excite();
    EXPECT_NEAR(S.Angle, -160 * DEG, 1e-12);
    for (int i = 0; i < 4 * e.Sweep_Steps_Per_Period; ++i) e.Step(rec);
    EXPECT_EQ(S.Rev_Right, 0);
    EXPECT_EQ(S.Rev_Left, 0);
}

// A swing dying away counts in the sweep what the skip counts over the same
// periods, within half an oscillation (a turn on a period's end lies before
// it in one integrator and after it in the other): once it is far too small
// for anyone to see, neither counts its reversals any more.
TEST_F(SweepEngine, ASwingThatDiesAwayCountsAsTheSkipCounts) {
    S.Angle0_Text = " 150";
    S.Freq_Text = " 1";
    S.Friction_On = TRUE_FLAG;
    Settings(" 0", " 5", 8);
    constexpr int PERIODS = 2000;
    for (int p = 0; p < PERIODS; ++p)
        for (int i = 0; i < e.Sweep_Steps_Per_Period; ++i) e.Step(rec);
    const double swept = S.Osc_Count;
    ASSERT_TRUE(m.Apply_Settings());
    for (int p = 0; p < PERIODS; ++p) m.Step_Period();
    EXPECT_NEAR(swept, S.Osc_Count, 0.5);
    EXPECT_GT(swept, 30);
}

TEST_F(SweepEngine, UniformSweepStopsAtTheEndsOfItsWindow) {
    e.Steady_Mode = false;
    struct Case {
        int dir, start_index;
        double start_freq;
    } cases[] = {{+1, 8, 1.0}, {-1, 0, 0.6}, {+1, 7, 0.98}, {-1, 1, 0.62}};
    for (const Case& c : cases) {
        e.Set_Freq(c.start_freq);
        e.Start_Sweep(c.dir);
        e.Pixel_Index = c.start_index;
        rec.stops = 0;
        e.Period_Point(rec);
        EXPECT_FALSE(e.Sweeping) << c.dir << " " << c.start_index;
        EXPECT_EQ(rec.stops, 1);
        EXPECT_NEAR(S.Drive_Freq, c.start_freq, 1e-12);  // never beyond the window
        EXPECT_EQ(e.Pixel_Index, c.dir > 0 ? 8 : 0);
    }
}

TEST_F(SweepEngine, JumpNearTheEndOfTheArraysDrawsWithoutExtrapolation) {
    // Sweeping down from the top: indices k+1, k+2 lie beyond the arrays.
    for (int k : {8, 7}) {
        e.Set_Freq(0.6 + k * 0.05);
        e.Start_Sweep(-1);
        e.Pixel_Index = k;
        e.First_Point = false;
        S.Sweep_Amplitude = 50;
        S.Turn_Amplitude = 0.1f;
        S.Ring_Angle[static_cast<size_t>(S.Period_Count)] = static_cast<Single>(S.Angle);
        S.Ring_Velocity[static_cast<size_t>(S.Period_Count)] = static_cast<Single>(S.Velocity);
        rec.beeps = 0;
        rec.ampl_lines.clear();
        e.Period_Point(rec);
        EXPECT_EQ(rec.beeps, 1) << k;
        EXPECT_EQ(e.Pixel_Index, k - 1);
        // Carried on level from 50 degrees, then straight down at the
        // frequency of the jump to the new amplitude (0.1 rad).
        const double f = 0.6 + k * 0.05, now = 0.1 * 180 / M_PI;
        ASSERT_EQ(rec.ampl_lines.size(), 2u) << k;
        EXPECT_NEAR(rec.ampl_lines[0].y1, 50, 1e-4);
        EXPECT_NEAR(rec.ampl_lines[0].f2, f, 1e-9);
        EXPECT_NEAR(rec.ampl_lines[0].y2, 50, 1e-4);
        EXPECT_NEAR(rec.ampl_lines[1].f1, f, 1e-9);
        EXPECT_NEAR(rec.ampl_lines[1].f2, f, 1e-9);
        EXPECT_NEAR(rec.ampl_lines[1].y1, 50, 1e-4);
        EXPECT_NEAR(rec.ampl_lines[1].y2, now, 1e-4);
        EXPECT_EQ(rec.last(Sweep_Label::Down), "Down: " + num::Format(static_cast<Single>(f), "0.0##"));
    }
}

// A small torque keeps the pendulum in its linear range: the recorded
// amplitude and lag follow the linear resonance curve both ways. Q 2 lets
// transients die fast, so the steady test's 0.003 leaves little behind.
TEST_F(SweepEngine, SmallAmplitudeSweepsFollowTheLinearResonanceCurve) {
    Settings(" 5", " 2", 8);
    const double A = 5 * DEG;
    e.Start_Sweep(+1);
    Run_Until_Stopped(2000);
    ASSERT_FALSE(e.Sweeping);
    EXPECT_EQ(rec.beeps, 0);
    for (int i = 0; i < 8; ++i) {
        const double w = 0.6 + i * 0.05;
        const size_t k = static_cast<size_t>(i);
        EXPECT_NEAR(S.Ampl_Up[k], Linear_Amplitude(A, 2, w) / DEG, 0.3) << w;
        EXPECT_NEAR(S.Lag_Up[k], Linear_Lag(2, w), 0.02) << w;
    }
    // Back down from 1.0: both turning angles and the lag, index 8 to 1.
    e.Start_Sweep(-1);
    Run_Until_Stopped(2000);
    ASSERT_FALSE(e.Sweeping);
    EXPECT_EQ(e.Pixel_Index, 0);
    EXPECT_EQ(S.Ampl_Down[0][0], 0.0f);  // index 0 is never written going down
    for (int i = 1; i <= 8; ++i) {
        const double w = 0.6 + i * 0.05;
        const size_t k = static_cast<size_t>(i);
        EXPECT_NEAR(S.Ampl_Down[0][k], Linear_Amplitude(A, 2, w) / DEG, 0.3) << w;
        EXPECT_NEAR(S.Ampl_Down[1][k], Linear_Amplitude(A, 2, w) / DEG, 0.3) << w;
        EXPECT_NEAR(S.Lag_Down[k], Linear_Lag(2, w), 0.02) << w;
    }
}

// The forced pendulum's steady swings a sin(tau - lag) by harmonic balance
// (sin x taken as 2 J1(a)/a x): for each amplitude a the squared drive
// frequencies u are the roots of u^2 - (2s - 1/Q^2) u + s^2 - (A/a)^2 = 0,
// s = 2 J1(a)/a. The curve leans left: the lower root's branch rises to a
// fold and turns back, the two branches meet at the peak.
struct Balance_Jumps {
    double up = 0;    // the fold of the small swing: going up it jumps to the large one
    double down = 0;  // the peak: going down the large swing ends there
};
Balance_Jumps Harmonic_Balance_Jumps(double A, double q) {
    Balance_Jumps out;
    for (int i = 1; i < 3140; ++i) {
        const double a = i * 1e-4 * 10;
        const double s = 2 * std::cyl_bessel_j(1.0, a) / a;
        const double b = 2 * s - 1 / (q * q), c = s * s - (A / a) * (A / a);
        const double disc = b * b / 4 - c;
        if (disc < 0) break;
        out.down = std::sqrt(b / 2);
        if (c > 0) out.up = std::max(out.up, std::sqrt(b / 2 - std::sqrt(disc)));
    }
    return out;
}

// A small torque at a high Q bends the resonance to the left: going up the
// small swing grows until its branch folds and jumps up to the large swing;
// going down the large swing grows until the peak and drops, at a lower
// frequency. Each jump is recorded at the first pixel past its frequency.
TEST_F(SweepEngine, SweepsUpAndDownShowTheHysteresisOfTheBentResonance) {
    S.Sweep_Left = 0.8f;
    Settings(" 3", " 20", 20);  // a pixel of 0.01
    const Balance_Jumps jumps = Harmonic_Balance_Jumps(3 * DEG, 20);
    ASSERT_GT(jumps.up, jumps.down + 0.02);
    e.Start_Sweep(+1);
    Run_Until_Stopped(20000);
    ASSERT_FALSE(e.Sweeping);
    const double up = S.Jump_Up_Freq;
    e.Start_Sweep(-1);
    Run_Until_Stopped(20000);
    ASSERT_FALSE(e.Sweeping);
    const double down = S.Jump_Down_Freq;
    // Harmonic balance is good to a few thousandths here; a pixel is 0.01.
    EXPECT_GE(up, jumps.up - 0.005);
    EXPECT_LE(up, jumps.up + 0.01 + 0.005);
    EXPECT_LE(down, jumps.down + 0.005);
    EXPECT_GE(down, jumps.down - 0.01 - 0.005);
    // Between the jumps the two sweeps recorded two different swings.
    const int mid = num::nint((0.5 * (up + down) - 0.8) / 0.01);
    EXPECT_GT(S.Ampl_Down[1][static_cast<size_t>(mid)], S.Ampl_Up[static_cast<size_t>(mid)] + 10) << mid;
    EXPECT_EQ(rec.last(Sweep_Label::Up), "Up: " + num::Format(S.Jump_Up_Freq, "0.0##"));
    EXPECT_EQ(rec.last(Sweep_Label::Down), "Down: " + num::Format(S.Jump_Down_Freq, "0.0##"));
}

// In subresonance the motion repeats after three drive periods: the steady
// test compares with the state three periods back, and with (0, 0) while
// fewer than three periods have passed.
TEST_F(SweepEngine, SubresonanceLooksThreePeriodsBack) {
    e.Subresonance_On = true;
    struct Case {
        int period_count;
        float three_back, one_back;  // ring angles; the state is at 0.5
        double angle;
        bool recorded;
    } cases[] = {
        {5, 0.5f, 0.2f, 0.5, true},    // repeats after three periods only
        {5, 0.2f, 0.5f, 0.5, false},   // repeats after one period only
        {2, 0.5f, 0.5f, 0.5, false},   // too early: compared with (0, 0)
        {2, 0.5f, 0.5f, 0.001, true},
    };
    for (const Case& c : cases) {
        e.Start_Sweep(+1);
        e.Pixel_Index = 3;
        S.Period_Count = static_cast<Integer>(c.period_count);
        for (Single& r : S.Ring_Velocity) r = 0;
        S.Ring_Angle[static_cast<size_t>(c.period_count)] = c.one_back;
        if (c.period_count >= 3) S.Ring_Angle[static_cast<size_t>(c.period_count - 2)] = c.three_back;
        S.Angle = c.angle;
        S.Velocity = 0;
        e.Period_Point(rec);
        EXPECT_EQ(e.Pixel_Index, c.recorded ? 4 : 3) << c.period_count << " " << c.three_back;
        EXPECT_EQ(S.Lag_Up[3], 0.0f);  // no lag in subresonance
    }
}

}  // namespace
