#include "sweep.hpp"

#include <gtest/gtest.h>

#include <cmath>

#include "torvik_model.hpp"

namespace {

using namespace analysis;
constexpr double DEG = M_PI / 180;

TEST(SweepBackbone, FreeOscillationFrequencyWithinOneStep) {
    // One integration step is 1/300 of a natural period.
    struct Case {
        double deg, freq;
    } cases[] = {{90, 0.84507}, {60, 0.93168}, {120, 0.72816}, {150, 0.56711}};
    for (const Case& c : cases)
        EXPECT_NEAR(Backbone_Period(c.deg * DEG), 1 / c.freq, 1.0 / 300 + 1e-6) << c.deg;
    // Near the top the integration ends over the top or after 3.5 periods.
    for (double a : {179.0, 179.99, 180.0}) EXPECT_LE(Backbone_Period(a * DEG), 3.5 + 1.0 / 300) << a;

    // Rows of a 180-degree axis 180 pixels high: row i is i degrees.
    const std::vector<Single> table = Sweep_Backbone(180, 180);
    ASSERT_EQ(table.size(), 180u);
    EXPECT_EQ(table[0], 1.0f);
    EXPECT_FLOAT_EQ(table[90], static_cast<Single>(1 / Backbone_Period(90 * DEG)));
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

TEST(SweepScales, ExpectedAmplitudeAndAxis) {
    Shared_State S;
    Sweep_Rules rules;
    struct Case {
        double ampl_deg, q;
        bool sub;
        double expected;
        int axis;
    } cases[] = {
        {10, 10, false, 10 * DEG / (0.1 * std::sqrt(1 - 0.0025)) * 1.2 * 1.3, 160},
        {1, 10, false, 1 * DEG / (0.1 * std::sqrt(1 - 0.0025)) * 1.3, 10},
        {10, 0.4, false, 10 * DEG * 1.3, 10},  // no linear peak: the static deflection
        {10, 0.5, false, 10 * DEG * 1.3, 10},
        {40, 30, false, M_PI, 180},
        {10, 10, true, M_PI, 180},  // 2.8 x 1.2 x 1.3 capped at pi
        {0.1, 10, false, 0.1 * DEG / (0.1 * std::sqrt(1 - 0.0025)) * 1.3, 10},  // never an axis of 0
    };
    for (const Case& c : cases) {
        S.Drive_Ampl = c.ampl_deg * DEG;
        S.Inv_Q = 1 / c.q;
        const double e = rules.Expected_Ampl(S, c.sub);
        EXPECT_NEAR(e, c.expected, 1e-9) << c.ampl_deg << " " << c.q;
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
    EXPECT_EQ(Ampl_Grid(60), (std::vector<int>{10, 20, 30, 40, 50}));
    EXPECT_EQ(Ampl_Grid(100), (std::vector<int>{20, 40, 60, 80}));
    EXPECT_EQ(Ampl_Grid(160), (std::vector<int>{30, 60, 90, 120, 150}));
    EXPECT_EQ(Ampl_Grid(180), (std::vector<int>{30, 60, 90, 120, 150}));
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
    int ampl_lines = 0, beeps = 0, stops = 0, pendulums = 0;
    std::vector<std::pair<Sweep_Label, std::string>> labels;
    void Ampl_Line(double, double, double, double, Color, int) override { ++ampl_lines; }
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

struct SweepEngine : ::testing::Test {
    SweepEngine() {
        m.Init_Defaults();
        m.Set_Colors();
        S.Sweep_Left = 0.6f;
        S.Sweep_Right = 1.0f;
        S.Sweep_Pixels = 8;
        S.Freq_Text = " 0.6";
        m.Apply_Settings();
        e.Half_W = e.Half_H = 100;
        e.H = 120;
        e.Uniform_Rate = 0.05;
        e.Show_Motion = false;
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

TEST_F(SweepEngine, ChaoticOrUnsettledMotionDoesNotMoveTheFrequency) {
    e.Start_Sweep(+1);
    // Right after a reset the transient is far from steady.
    S.Velocity = 1.5;
    m.Push_Checkpoint();
    for (int i = 0; i < e.Sweep_Steps_Per_Period; ++i) e.Step(rec);
    EXPECT_NEAR(S.Drive_Freq, 0.6, 1e-9);
    EXPECT_EQ(S.Ampl_Up[0], 0.0f);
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
        e.Period_Point(rec);
        EXPECT_EQ(rec.beeps, 1) << k;
        EXPECT_EQ(e.Pixel_Index, k - 1);
    }
}

}  // namespace
