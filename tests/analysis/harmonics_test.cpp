// Harmonics of one steady period: sampling with the model, the single-
// precision Fourier sums, the recompute rule, scales, labels, curve points and
// the animation's half-oscillation count.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "harmonics.hpp"
#include "numbers.hpp"
#include "torvik_model.hpp"
#include "test_guards.hpp"

namespace {

using namespace analysis;

constexpr double PI = 3.14159265358979323846;

struct Harmonics : ::testing::Test {
    // The number conventions of a point locale, whatever the user's.
    test_guards::Separator_Guard separator_{'.'};
    Shared_State S;
    model::Torvik_Model m{S};
    Spectr_Tables t;
    std::unique_ptr<Spectr_Data> d = std::make_unique<Spectr_Data>();
    void SetUp() override {
        m.Init_Defaults();
        Spectr_Init_Tables(t);
    }
    // A free pendulum (no torque, no friction) at natural frequency 1 / W in
    // drive phase, started from rest at x0: x = x0 cos(phase / W).
    void Free_Pendulum(double w, double x0, double v0 = 0) {
        S.Friction_On = FALSE_FLAG;
        S.Freq_Text = " " + num::Format(w, "0.0###");
        S.Ampl_Text = " " + num::Format(0, "0");
        ASSERT_TRUE(m.Apply_Settings());
        S.Saved_Angle = x0;
        S.Saved_Velocity = v0;
    }
};

// Small oscillations x0 cos(k 2 pi j / 1050) over the analysed period. The
// cosine sums hold both end samples, so harmonic k reads x0 (1 + 2/1050), every
// other harmonic 2 x0 / 1050 and the mean x0 / 1050; the velocity -x0/W sin
// has no such bias in its sine sums.
TEST_F(Harmonics, FreeOscillationGivesItsHarmonic) {
    struct {
        double w;
        int n;
        double x0;
        int k;             // cycles in the analysed period
        bool deg_shown;    // amplitude at least 0.25 degree
        bool vel_shown;    // velocity amplitude at least 0.001
    } const cases[] = {
        {1, 1, 0.006, 1, true, true}, {0.5, 1, 0.006, 2, true, true}, {2, 2, 0.006, 1, true, true},
        {1, 3, 0.006, 3, true, true}, {1, 1, 0.004, 1, false, true}, {10, 10, 0.006, 1, true, false},
    };
    for (const auto& c : cases) {
        const std::string name = "W " + std::to_string(c.w) + " n " + std::to_string(c.n);
        *d = Spectr_Data{};
        d->Angle_Samples[0] = 1;  // an earlier analysis of another motion
        Free_Pendulum(c.w, c.x0);
        S.Steady_Period = static_cast<Integer>(c.n);
        S.Periodic_No_Rev = TRUE_FLAG;
        ASSERT_TRUE(Spectr_Update(m, *d, t)) << name;
        EXPECT_EQ(S.Fourier_Done, TRUE_FLAG);
        EXPECT_FLOAT_EQ(S.Spectr_Start_Angle, static_cast<Single>(c.x0));
        EXPECT_NEAR(S.Angle_Cos_Coef[0], c.x0 / 1050, 1e-7) << name;
        EXPECT_EQ(S.Vel_Cos_Coef[0], 0.0f) << name;
        for (int k = 1; k <= HARMONICS; ++k) {
            const auto i = static_cast<size_t>(k);
            const double a = k == c.k ? c.x0 * (1 + 2.0 / 1050) : 2 * c.x0 / 1050;
            EXPECT_NEAR(S.Angle_Cos_Coef[i], a, 5e-7) << name << " k " << k;
            EXPECT_NEAR(S.Angle_Sin_Coef[i], 0, 5e-7) << name << " k " << k;
            const double v = k == c.k ? -c.x0 / c.w : 0;
            EXPECT_NEAR(S.Vel_Sin_Coef[i], v, 2e-6) << name << " k " << k;
            const bool main = k == c.k;
            EXPECT_EQ(d->Angle_Ampl_Deg[i] > 0, main && c.deg_shown) << name << " k " << k;
            if (main && c.deg_shown) {
                EXPECT_NEAR(d->Angle_Ampl_Deg[i], a * 180 / PI, 1e-4);
            }
            EXPECT_EQ(S.Vel_Harm_Ampl[i] > 0, main && c.vel_shown) << name << " k " << k;
        }
    }
}

// The Fourier sums of x_j = C + A cos(2 pi j / 1050) + B sin(2 pi j / 1050)
// in closed form: the cosine sums hold both end samples (j = 0 and 1050), the
// sine sums start at j = 1.
TEST_F(Harmonics, FourierSumsMatchTheirClosedForms) {
    struct {
        double C, A, B;
    } const cases[] = {{0.3, 0.5, -0.2}, {0, 1, 0}, {-0.1, 0, 0.4}, {2, -0.7, 0.05}};
    for (const auto& c : cases) {
        for (int j = 0; j <= SPECTR_STEPS; ++j) {
            const double th = 2 * PI * j / SPECTR_STEPS;
            const auto x = static_cast<Single>(c.C + c.A * std::cos(th) + c.B * std::sin(th));
            d->Angle_Samples[static_cast<size_t>(j)] = x;
            d->Velocity_Samples[static_cast<size_t>(j)] = x;
        }
        S.Periodic_No_Rev = TRUE_FLAG;
        Spectr_Compute_Fourier(S, *d, t);
        const double tol = 2e-6 * (1 + std::fabs(c.C) + std::fabs(c.A));
        const double mean = (1051 * c.C + c.A) / 1050, a1 = (1052 * c.A + 2 * c.C) / 1050,
                     ak = (2 * c.A + 2 * c.C) / 1050;
        for (const auto* coef : {&S.Angle_Cos_Coef, &S.Vel_Cos_Coef}) {
            EXPECT_NEAR((*coef)[0], mean, tol) << c.C;
            EXPECT_NEAR((*coef)[1], a1, tol) << c.A;
            for (size_t k = 2; k <= HARMONICS; ++k) EXPECT_NEAR((*coef)[k], ak, tol) << k;
        }
        for (const auto* coef : {&S.Angle_Sin_Coef, &S.Vel_Sin_Coef}) {
            EXPECT_NEAR((*coef)[1], c.B, tol) << c.B;
            for (size_t k = 2; k <= HARMONICS; ++k) EXPECT_NEAR((*coef)[k], 0, tol) << k;
        }
        EXPECT_NEAR(S.Angle_Harm_Ampl[1], std::hypot(a1, c.B), tol);
    }
}

// What is too small to show: an angle amplitude below 0.25 degree reads 0 on
// the labels (the coefficient stays), a velocity amplitude below 0.001 and a
// mean velocity below 1e-4 are stored as 0.
TEST_F(Harmonics, SmallAmplitudesShowAsZero) {
    struct {
        double A;      // angle and velocity amplitude of harmonic 1
        double C;      // mean velocity (angle mean 0)
        bool deg_shown, vel_shown, mean_kept;
    } const cases[] = {
        {0.0045, 0.0002, true, true, true},      // 0.258 degree
        {0.0043, 0.00009, false, true, false},   // 0.246 degree
        {0.00099, 0, false, false, false},
        {0.00101, -0.00011, false, true, true},
    };
    for (const auto& c : cases) {
        for (int j = 0; j <= SPECTR_STEPS; ++j) {
            const double th = 2 * PI * j / SPECTR_STEPS;
            d->Angle_Samples[static_cast<size_t>(j)] = static_cast<Single>(c.A * std::sin(th));
            d->Velocity_Samples[static_cast<size_t>(j)] = static_cast<Single>(c.C + c.A * std::sin(th));
        }
        S.Periodic_No_Rev = TRUE_FLAG;
        Spectr_Compute_Fourier(S, *d, t);
        EXPECT_EQ(d->Angle_Ampl_Deg[1] > 0, c.deg_shown) << c.A;
        EXPECT_GT(S.Angle_Harm_Ampl[1], 0.0f);
        EXPECT_EQ(S.Vel_Harm_Ampl[1] > 0, c.vel_shown) << c.A;
        EXPECT_EQ(S.Vel_Cos_Coef[0] != 0, c.mean_kept) << c.C;
    }
}

// The analysis runs when nothing was computed yet, when the restore point
// moved more than 0.005, or when the motion analysed is another one (period,
// frequency, amplitude, damping, rotation) though it starts at the same place.
TEST_F(Harmonics, RecomputeDecision) {
    struct {
        const char* what;
        void (*change)(Shared_State&);
        bool recompute;
    } const cases[] = {
        {"same", [](Shared_State&) {}, false},
        {"angle by 0.005", [](Shared_State& s) { s.Saved_Angle += 0.005; }, false},
        {"angle by 0.0051", [](Shared_State& s) { s.Saved_Angle += 0.0051; }, true},
        {"velocity by -0.006", [](Shared_State& s) { s.Saved_Velocity -= 0.006; }, true},
        {"period", [](Shared_State& s) { s.Steady_Period = 2; }, true},
        {"unknown period as 1", [](Shared_State& s) { s.Steady_Period = -1; }, false},
        {"frequency", [](Shared_State& s) { s.Drive_Freq *= 1.01; }, true},
        {"amplitude", [](Shared_State& s) { s.Drive_Ampl += 0.01; }, true},
        {"damping", [](Shared_State& s) { s.Damping += 0.01; }, true},
        {"rotation", [](Shared_State& s) { s.Periodic_No_Rev = FALSE_FLAG; }, true},
    };
    for (const auto& c : cases) {
        *d = Spectr_Data{};
        Free_Pendulum(1, 0, 0);  // at rest: the zero samples of a fresh window
        S.Steady_Period = 1;
        S.Periodic_No_Rev = TRUE_FLAG;
        EXPECT_TRUE(Spectr_Needs_Recompute(S, *d)) << "fresh";
        ASSERT_TRUE(Spectr_Update(m, *d, t));
        EXPECT_EQ(S.Fourier_Done, TRUE_FLAG);
        EXPECT_FALSE(Spectr_Update(m, *d, t)) << "again";
        c.change(S);
        EXPECT_EQ(Spectr_Needs_Recompute(S, *d), c.recompute) << c.what;
    }
}

// A rotating motion: the angle's harmonics are 0, not those of the earlier
// motion; the velocity's mean is the rotation rate.
TEST_F(Harmonics, RotationZeroesAngleHarmonics) {
    Free_Pendulum(1, 0, 3);
    S.Periodic_No_Rev = FALSE_FLAG;
    S.Angle_Cos_Coef.fill(7);
    S.Angle_Sin_Coef.fill(7);
    S.Angle_Harm_Ampl.fill(7);
    d->Angle_Ampl_Deg.fill(7);
    ASSERT_TRUE(Spectr_Update(m, *d, t));
    for (size_t k = 0; k <= HARMONICS; ++k) {
        EXPECT_EQ(S.Angle_Cos_Coef[k], 0.0f);
        EXPECT_EQ(S.Angle_Sin_Coef[k], 0.0f);
        EXPECT_EQ(S.Angle_Harm_Ampl[k], 0.0f);
        EXPECT_EQ(d->Angle_Ampl_Deg[k], 0.0f);
    }
    EXPECT_GT(S.Vel_Cos_Coef[0], 2.0f);
    EXPECT_EQ(Spectr_Frame_Caption(S), "Amplitudes of the velocity harmonics");
    EXPECT_EQ(Spectr_Info_Label(S, *d, 1), "1 -- " + num::Format(S.Vel_Harm_Ampl[1], "0.0##"));
}

TEST_F(Harmonics, PresetIsAnalysedOverOneDrivePeriod) {
    Spectr_Preset(m);
    EXPECT_EQ(S.Steady_Period, -1);
    EXPECT_EQ(Period_Used(S), 1);
    EXPECT_DOUBLE_EQ(S.Drive_Freq, 0.86);
    EXPECT_DOUBLE_EQ(S.Damping, 1 / 6.893 / 0.86);
    EXPECT_GT(S.Auto_Max_Angle, 0.5f);  // started at 30 degrees
}

// Bars and curves share one scale: the pre-run's maximum, unless one of the
// first three harmonics is larger, and then the last such harmonic decides.
// A zero maximum (no pre-run yet) counts as 1.
TEST_F(Harmonics, ScalesFitLowHarmonics) {
    struct {
        Single max;
        Single a1, a2, a3, a4;
        Single expected;
    } const cases[] = {
        {0.5f, 0.4f, 0.1f, 0, 0, 100 / 0.5f},   {0.5f, 0.4f, 0.6f, 0, 0, 100 / 0.6f},
        {0.5f, 0.7f, 0, 0.6f, 0, 100 / 0.6f},   {0.5f, 0, 0, 0, 0.9f, 100 / 0.5f},
        {0, 0, 0, 0, 0, 100},  // no pre-run yet: the maximum counts as 1
    };
    for (const auto& c : cases) {
        S.Auto_Max_Angle = S.Auto_Max_Velocity = c.max;
        S.Angle_Harm_Ampl = {0, c.a1, c.a2, c.a3, c.a4};
        S.Vel_Harm_Ampl = S.Angle_Harm_Ampl;
        const Spectr_Scales s = Spectr_Compute_Scales(S, 100, 50);
        EXPECT_FLOAT_EQ(s.Angle_Scale, c.expected);
        EXPECT_FLOAT_EQ(s.Velocity_Scale, c.expected / 2);
    }
}

TEST_F(Harmonics, LabelsAndCaptions) {
    const char sep = num::Decimal_Separator();
    S.Periodic_No_Rev = TRUE_FLAG;
    d->Angle_Ampl_Deg[1] = 12.34f;
    d->Angle_Ampl_Deg[2] = 123.46f;
    d->Angle_Ampl_Deg[3] = 0;
    EXPECT_EQ(Spectr_Info_Label(S, *d, 1), std::string("1 --- 12") + sep + "3");
    EXPECT_EQ(Spectr_Info_Label(S, *d, 2), std::string("2 -- 123") + sep + "5");
    EXPECT_EQ(Spectr_Info_Label(S, *d, 3), std::string("3 --- 0") + sep + "0");
    EXPECT_EQ(Spectr_Frame_Caption(S), "Amplitudes of harmonics (in degrees)");
    EXPECT_EQ(Draw_Caption(1), "&Draw 1-st");
    EXPECT_EQ(Draw_Caption(3), "&Draw 3-rd");
    EXPECT_EQ(Draw_Caption(16), "&Draw 16-th");
    EXPECT_EQ(Add_Caption(7), "&Add up to 7");
    EXPECT_EQ(Up_To_Caption(16), "up to 16");
    EXPECT_EQ(Bar_Spacing(490), 70);
}

// The partial sums round after the mean and after each harmonic, so they
// differ from the rounded start value that sums rounded terms.
TEST_F(Harmonics, CurvePointsRoundStepByStep) {
    S.Angle_Cos_Coef = {0.26f, 0.25f, 0.25f};
    S.Angle_Sin_Coef = {};
    const Single scale = 10;
    EXPECT_EQ(Sum_Start_Y(S, Curve::Angle, scale, 2), 3 + 2 + 2);
    EXPECT_EQ(Sum_Y(S, t, Curve::Angle, scale, 2, 210), 8);  // 3, then nint(5.5) = 6, nint(8.5) = 8
    EXPECT_EQ(Sum_Y(S, t, Curve::Angle, scale, 2, 105), 2);  // 3, nint(0.5) = 0, nint(2.5) = 2
    EXPECT_EQ(Sum_Y(S, t, Curve::Angle, scale, 0, 105), 3);
    EXPECT_FLOAT_EQ(Harmonic_Y(S, t, Curve::Angle, scale, 1, 105), -2.5f);
    EXPECT_FLOAT_EQ(Harmonic_Y(S, t, Curve::Angle, scale, 1, 0), 2.5f);
    S.Vel_Sin_Coef[1] = 0.5f;
    EXPECT_NEAR(Harmonic_Y(S, t, Curve::Velocity, scale, 1, 50), 5 * std::sin(2 * PI * 250 / 1050), 1e-5);
}

// 210 ticks make one steady period; a strict reversal of the velocity is
// reported, the release from rest is not. The replay leaves the motion's
// counters alone.
TEST_F(Harmonics, FineStepsCountHalfOscillations) {
    Free_Pendulum(1, 0.01);
    Spectr_Set_Step(m, 1);
    S.Angle = 0.01;
    S.Velocity = 0;
    S.Drive_Phase = S.Drive_Factor = 0;
    S.Osc_Count = 35;
    model::Swing swing = model::Start_Swing(S.Angle, S.Velocity);
    int reversals = 0;
    for (int tick = 1; tick <= 300; ++tick) {
        reversals += Spectr_Fine_Steps(m, swing) ? 1 : 0;
        if (tick == 210) {
            EXPECT_NEAR(S.Angle, 0.01, 1e-6);
            EXPECT_NEAR(S.Drive_Phase, 2 * PI, 1e-9);
        }
    }
    EXPECT_EQ(reversals, 2);
    EXPECT_EQ(S.Osc_Count, 35);
}

// The held drive's rule in the harmonics window: the first level from the
// start, the other level after each step that completes half a drive period
// counted since the last switch (the phase starting again there). Where n
// does not divide the steps the halves are a step longer and drift.
// The ratios to the first harmonic, or to the second when the first is too
// small, two a line; neither: the heading alone.
TEST_F(Harmonics, RatioText) {
    const std::string head = "Amplitudes of Harmonics:  \n";
    const auto set = [this](std::initializer_list<float> a) {
        S.Angle_Harm_Ampl.fill(0);
        size_t k = 1;
        for (const float x : a) S.Angle_Harm_Ampl[k++] = x;
    };
    set({0.2f, 0.1f, 0.05f, 0, 0, 0, 0, 0, 0.01f});
    EXPECT_EQ(Harmonic_Ratios_Text(S), head +
                                           "A2/A1 = 0.500    A3/A1 = 0.250\n"
                                           "A4/A1 = 0.000    A5/A1 = 0.000\n"
                                           "A6/A1 = 0.000    A7/A1 = 0.000\n"
                                           "A8/A1 = 0.000    A9/A1 = 0.050\n");
    set({0.01f, 0.2f, 0.1f});
    EXPECT_EQ(Harmonic_Ratios_Text(S).substr(0, head.size() + 31), head + "A1/A2 = 0.050    A3/A2 = 0.500\n");
    set({0.01f, 0.01f, 0.3f});
    EXPECT_EQ(Harmonic_Ratios_Text(S), head);
}

TEST(SpectrHeldDrive, HalvesOfWholeSteps) {
    struct Case {
        int n, steps;
        model::Held_Drive levels;
        std::vector<int> halves;
    } const cases[] = {
        {1, 1050, {}, {525, 525}},
        {2, 1050, {}, {263, 263, 263, 261}},
        {4, 1050, {2, -0.5}, {132, 132, 132, 132, 132, 132, 132, 126}},
        {1, 6720, {}, {3360, 3360}},
    };
    for (const Case& c : cases) {
        Shared_State S;
        S.Drive_Phase = 5;
        S.Drive_Factor = 0;
        Spectr_Held_Drive drive(c.levels);
        const Spectr_Drive_Rule rule = drive.Rule(c.n, c.steps);
        rule.Start(S);
        EXPECT_EQ(S.Drive_Phase, 0);
        EXPECT_EQ(S.Drive_Factor, c.levels.First);
        std::vector<int> halves{0};
        double level = c.levels.First;
        for (int i = 0; i < c.steps; ++i) {
            S.Drive_Phase = 1;  // the steps advance it; a switch starts it again
            rule.After_Step(S);
            ++halves.back();
            if (S.Drive_Factor != level) {
                EXPECT_EQ(S.Drive_Factor, level == c.levels.First ? c.levels.Second : c.levels.First);
                EXPECT_EQ(S.Drive_Phase, 0);
                level = S.Drive_Factor;
                if (i + 1 < c.steps) halves.push_back(0);
            }
        }
        EXPECT_EQ(halves, c.halves) << c.n << " in " << c.steps;
        // A new start begins the count and the first level again.
        rule.Start(S);
        EXPECT_EQ(S.Drive_Factor, c.levels.First);
    }
}

// A trace segment cut to a band of heights: unchanged inside, cut where it
// leaves, nothing when it lies wholly outside, whatever its heights.
TEST(TraceSegment, ClipToRows) {
    struct Case {
        Trace_Segment in;
        bool drawn;
        Trace_Segment out;
    } const cases[] = {
        {{3, -5, 4, 7}, true, {3, -5, 4, 7}},
        {{3, 0, 4, 20}, true, {3, 0, 3.5, 10}},
        {{3, 20, 4, -20}, true, {3.25, 10, 3.75, -10}},
        {{3, 0, 4, 2.0e9}, true, {3, 0, 3 + 5e-9, 10}},
        {{3, 11, 4, 2.0e9}, false, {}},
        {{3, -11, 4, -11}, false, {}},
        {{3, 1, 4, INFINITY}, false, {}},
    };
    for (const Case& c : cases) {
        const std::optional<Trace_Segment> r = Clip_To_Rows(c.in, -10, 10);
        ASSERT_EQ(r.has_value(), c.drawn) << c.in.Y1 << " " << c.in.Y2;
        if (!r) continue;
        EXPECT_DOUBLE_EQ(r->X1, c.out.X1);
        EXPECT_DOUBLE_EQ(r->Y1, c.out.Y1);
        EXPECT_NEAR(r->X2, c.out.X2, 1e-12);
        EXPECT_DOUBLE_EQ(r->Y2, c.out.Y2);
    }
}

}  // namespace
