// The transform's sign and scaling contract, and the FFT window's sampling
// and spectrum arithmetic.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <vector>

#include "fft.hpp"
#include "numbers.hpp"
#include "quadrel_model.hpp"
#include "torvik_model.hpp"
#include "test_guards.hpp"

namespace {

using namespace analysis;

constexpr double PI = 3.14159265358979323846;

struct Spectrum {
    std::vector<double> re, im;
};

Spectrum Forward(const std::vector<double>& x, const std::vector<double>& y = {}) {
    const int n = static_cast<int>(x.size());
    const std::vector<double> imag = y.empty() ? std::vector<double>(x.size()) : y;
    Spectrum s{std::vector<double>(x.size()), std::vector<double>(x.size())};
    EXPECT_TRUE(fft_double(n, FFT_FORWARD, x.data(), imag.data(), s.re.data(), s.im.data()));
    return s;
}

// A cosine at bin k gives Re X_k = A N / 2; a sine gives Im X_k = +A N / 2
// (the sum of x sin t), and the mirror bin N - k the conjugate.
TEST(FftDouble, CosineAndSineLandWithTheirSigns) {
    struct {
        int n, k;
    } const cases[] = {{2048, 5}, {2048, 32}, {2048, 1}, {1000, 7}, {12, 5}, {17, 3}};
    for (const auto& c : cases) {
        const double amp = 0.7, tol = 1e-9 * c.n;
        std::vector<double> cosine(static_cast<size_t>(c.n)), sine(cosine.size());
        for (int i = 0; i < c.n; ++i) {
            cosine[static_cast<size_t>(i)] = amp * std::cos(2 * PI * c.k * i / c.n);
            sine[static_cast<size_t>(i)] = amp * std::sin(2 * PI * c.k * i / c.n);
        }
        const Spectrum a = Forward(cosine), b = Forward(sine);
        const auto k = static_cast<size_t>(c.k), mirror = static_cast<size_t>(c.n - c.k);
        EXPECT_NEAR(a.re[k], amp * c.n / 2, tol) << c.n;
        EXPECT_NEAR(a.im[k], 0, tol) << c.n;
        EXPECT_NEAR(b.re[k], 0, tol) << c.n;
        EXPECT_NEAR(b.im[k], amp * c.n / 2, tol) << c.n;
        EXPECT_NEAR(b.im[mirror], -amp * c.n / 2, tol) << c.n;
        for (size_t j = 0; j < cosine.size(); ++j) {
            if (j == k || j == mirror) continue;
            EXPECT_NEAR(std::hypot(a.re[j], a.im[j]), 0, tol) << c.n << " bin " << j;
        }
    }
}

// Any signal, complex too: the transform is the direct sum
// X_k = sum_n (re_n + i im_n) e^{+2 pi i k n / N}.
TEST(FftDouble, MatchesTheDirectSum) {
    for (int n : {5, 64, 2048}) {
        std::vector<double> x(static_cast<size_t>(n)), y(x.size());
        for (int i = 0; i < n; ++i) {
            x[static_cast<size_t>(i)] = std::sin(0.71 * i * i + 0.3) + 0.1 * i / n;
            y[static_cast<size_t>(i)] = i % 3 == 0 ? 0.5 : -0.25;
        }
        const Spectrum s = Forward(x, y);
        for (int k : {0, 1, n / 2, n - 1}) {
            double re = 0, im = 0;
            for (int i = 0; i < n; ++i) {
                const double th = 2 * PI * static_cast<double>(k) * i / n;
                const double a = x[static_cast<size_t>(i)], b = y[static_cast<size_t>(i)];
                re += a * std::cos(th) - b * std::sin(th);
                im += a * std::sin(th) + b * std::cos(th);
            }
            EXPECT_NEAR(s.re[static_cast<size_t>(k)], re, 1e-9 * n) << n << " k " << k;
            EXPECT_NEAR(s.im[static_cast<size_t>(k)], im, 1e-9 * n) << n << " k " << k;
        }
    }
}

// Forward then inverse returns the samples, complex ones too, for any size;
// the output may overwrite the input.
TEST(FftDouble, InverseRestoresSamples) {
    for (int n : {1, 2, 7, 1000, 2048, 4096}) {
        std::vector<double> x(static_cast<size_t>(n)), y(x.size());
        for (int i = 0; i < n; ++i) {
            x[static_cast<size_t>(i)] = std::sin(0.37 * i * i + 1) + 0.25;
            y[static_cast<size_t>(i)] = std::cos(1.3 * i);
        }
        Spectrum s = Forward(x, y);
        if (n == 1) {
            EXPECT_DOUBLE_EQ(s.re[0], x[0]);
        }
        ASSERT_TRUE(fft_double(n, FFT_INVERSE, s.re.data(), s.im.data(), s.re.data(), s.im.data()));
        for (size_t i = 0; i < x.size(); ++i) {
            EXPECT_NEAR(s.re[i], x[i], 1e-12) << n;
            EXPECT_NEAR(s.im[i], y[i], 1e-12) << n;
        }
    }
}

TEST(FftDouble, RefusesEmptyInput) {
    double a = 1, b = 2, c = 3, d = 4;
    EXPECT_FALSE(fft_double(0, FFT_FORWARD, &a, &b, &c, &d));
    EXPECT_FALSE(fft_double(-4, FFT_INVERSE, &a, &b, &c, &d));
    EXPECT_FALSE(fft_double(1, FFT_FORWARD, &a, nullptr, &c, &d));
    EXPECT_EQ(c, 3);
}

TEST(FftLayout, DerivedValues) {
    struct {
        int p, r;
        int bins;
    } const cases[] = {{32, 6, 192}, {2, 20, 40}, {64, 20, 1280}};
    for (const auto& c : cases) {
        FFT_Layout L;
        L.FFT_Periods = c.p;
        L.FFT_Range = c.r;
        FFT_Set_Sampling(L);
        EXPECT_EQ(L.Bins_Shown, c.bins);
        EXPECT_DOUBLE_EQ(L.Bin_Width, 1.0 / c.p);
        EXPECT_DOUBLE_EQ(L.FFT_Step.h, 2 * PI / (2048.0 / c.p) / 80);
        // Line k sits at k / P drive frequencies; its bar stays one pixel
        // inside the half-bin edges.
        EXPECT_DOUBLE_EQ(L.Line_X(c.p), 512.0 / c.r);
        EXPECT_DOUBLE_EQ(L.Bar_Left(1), 0.5 / c.p * 512 / c.r + 1);
        EXPECT_DOUBLE_EQ(L.Bar_Right(1), 1.5 / c.p * 512 / c.r - 1);
        EXPECT_DOUBLE_EQ(L.Mean_Bar_Right(), 512.0 / c.r / c.p / 2 - 1);
        EXPECT_DOUBLE_EQ(L.Sample_X(2047), 512);
    }
}

struct FftRun : ::testing::Test {
    // The number conventions of a point locale, whatever the user's.
    test_guards::Separator_Guard separator_{'.'};
    Shared_State S;
    model::Torvik_Model m{S};
    FFT_Layout L;
    void SetUp() override {
        m.Init_Defaults();
        FFT_Set_Sampling(L);
    }
    void Free_Pendulum(double x0, double v0) {
        S.Friction_On = FALSE_FLAG;
        S.Freq_Text = " " + num::Format(1, "0.0");
        S.Ampl_Text = " " + num::Format(0, "0");
        ASSERT_TRUE(m.Apply_Settings());
        S.Saved_Angle = x0;
        S.Saved_Velocity = v0;
    }
};

// A free small oscillation at the drive frequency, sampled over 32 periods:
// the velocity -x0 sin(phase) appears as the single line k = 32 with
// 2 |X_k| / N = x0, and its overlay retraces the samples.
TEST_F(FftRun, SmallOscillationIsOneLine) {
    const double x0 = 0.01;
    Free_Pendulum(x0, 0);
    S.Angle = 0.5;
    S.Velocity = 0.25;
    FFT_Motion f;
    const std::vector<double> v = FFT_Sample_Run(m, L, false, f);
    ASSERT_EQ(v.size(), 2048u);
    EXPECT_DOUBLE_EQ(f.FFT_Start_Value, 0);
    EXPECT_FALSE(f.Angle_Wrapped);
    // Sample n is the state after n + 1 sample intervals (the slight drift is
    // the pendulum's own: its period grows with the amplitude).
    for (int n : {0, 100, 2047}) {
        EXPECT_NEAR(v[static_cast<size_t>(n)], -x0 * std::sin(2 * PI * (n + 1) / 64), 2e-5);
    }
    // The run works on its own copy.
    EXPECT_EQ(S.Angle, 0.5);
    EXPECT_EQ(S.Velocity, 0.25);
    EXPECT_EQ(S.Saved_Angle, x0);

    const Spectrum s = Forward(v);
    const std::vector<Single> mag = FFT_Magnitudes(s.re, s.im, L.Bins_Shown);
    ASSERT_EQ(mag.size(), 193u);
    EXPECT_NEAR(2 * mag[32] / 2048, x0, 1e-5);
    const double d = FFT_Pixels_Per_Unit(mag, 1, 100);
    EXPECT_NEAR(d * mag[32], 201, 1e-3);
    EXPECT_EQ(FFT_Overlay_Lines(mag, d, 100), std::vector<int>{32});

    S.Auto_Max_Velocity = static_cast<Single>(x0);
    const double r = FFT_Overlay_Scale(S, 100, false, 2048);
    const double s_time = FFT_Time_Scale(S, 100, false);
    // At x pixels, t = x P / W drive periods, the instant of transform index
    // x N / W; there the harmonic has the height of that sample.
    for (int idx : {16, 1000, 2044}) {
        EXPECT_NEAR(FFT_Overlay_Y(L, s.re, s.im, 32, r, idx / 4), s_time * v[static_cast<size_t>(idx)], 0.2) << idx;
    }
}

// A rotating run wraps its sampled angle into -pi..pi and reports it.
TEST_F(FftRun, RotationWrapsTheAngle) {
    Free_Pendulum(3.0, 3);
    FFT_Motion f;
    const std::vector<double> a = FFT_Sample_Run(m, L, true, f);
    EXPECT_TRUE(f.Angle_Wrapped);
    EXPECT_DOUBLE_EQ(f.FFT_Start_Value, 3.0);
    for (double x : a) {
        EXPECT_LE(x, S.Pi);
        EXPECT_GE(x, -S.Pi);
    }
}

// A run is the program's equation stepped by RK4_Step on the run's own copy,
// written out here: each sample FFT_Substeps steps, each in the model's equal
// substeps; after every half (sub)step the drive is sin of the run's phase,
// or, for the held square wave, +1 while the drive time counted in half
// substeps lies in the first half of its period (0, 2 pi] and -1 after; the
// angle wrapped into -pi..pi. The run equals that loop bit for bit. At the
// lowest frequency the step is divided in two, and the held wave still
// switches every half drive period.
struct Run_Case {
    const char *freq, *q, *ampl, *angle0;
    int substeps;  // the model's division of the run's step
    bool wraps;
};
constexpr Run_Case RUN_CASES[] = {
    {"0.6", "5", "10", "20", 1, false},
    {"0.9", "10", "120", "170", 1, true},
    {"0.01", "2", "10", "20", 2, false},
};

template <class Model>
void Expect_Run_Is_The_Loop(const Run_Case& rc) {
    SCOPED_TRACE(rc.freq);
    Shared_State S;
    Model m{S};
    m.Init_Defaults();
    S.Freq_Text = rc.freq;
    S.Q_Text = rc.q;
    S.Ampl_Text = rc.ampl;
    S.Angle0_Text = rc.angle0;
    S.Friction_On = TRUE_FLAG;
    ASSERT_TRUE(m.Apply_Settings());
    FFT_Layout L;
    L.FFT_Samples = 256;
    L.FFT_Periods = 4;
    L.FFT_Substeps = 40;
    FFT_Set_Sampling(L);

    const bool held = m.Drive() == model::Drive_Kind::Held;
    const int sub = m.Substeps(L.FFT_Step.h);
    EXPECT_EQ(sub, rc.substeps);
    const model::RK4_Coeffs c = sub == 1 ? L.FFT_Step : model::Make_Coeffs(L.FFT_Step.h / sub);
    const int64_t period = 2 * static_cast<int64_t>(L.FFT_Samples) * L.FFT_Substeps * sub;
    double x = S.Saved_Angle, v = S.Saved_Velocity, phase = 0, drive = held ? 1 : 0;
    int64_t half = 0;
    const auto accel = [&](double xx, double vv) {
        return -S.Inv_Freq_Sq * (std::sin(xx) - S.Drive_Ampl * drive) - S.Damping * vv;
    };
    const auto rule = [&](double p) {
        if (!held) {
            drive = std::sin(p);
            return;
        }
        const int64_t u = (++half * L.FFT_Periods - 1) % period + 1;
        drive = 2 * u < period ? 1 : -1;
    };
    std::vector<double> angles, velocities;
    bool wrapped = false;
    for (int n = 0; n < L.FFT_Samples; ++n) {
        for (int i = 0; i < L.FFT_Substeps * sub; ++i) model::RK4_Step(x, v, phase, c, accel, rule);
        if (x > S.Pi) x -= 2 * S.Pi, wrapped = true;
        if (x < -S.Pi) x += 2 * S.Pi, wrapped = true;
        angles.push_back(x);
        velocities.push_back(v);
    }
    EXPECT_EQ(wrapped, rc.wraps);

    FFT_Motion f;
    EXPECT_EQ(FFT_Sample_Run(m, L, true, f), angles);
    EXPECT_EQ(f.Angle_Wrapped, wrapped);
    EXPECT_EQ(f.FFT_Phase, phase);
    EXPECT_EQ(FFT_Sample_Run(m, L, false, f), velocities);
}

TEST(FftRunSteps, TorvikRunIsTheExplicitLoop) {
    test_guards::Separator_Guard separator{'.'};
    for (const Run_Case& rc : RUN_CASES) Expect_Run_Is_The_Loop<model::Torvik_Model>(rc);
}

TEST(FftRunSteps, QuadrelRunIsTheExplicitLoop) {
    test_guards::Separator_Guard separator{'.'};
    for (const Run_Case& rc : RUN_CASES) Expect_Run_Is_The_Loop<model::Quadrel_Model>(rc);
}

// Lines beyond the transform's length repeat it; an all-zero run gives no
// scale and no overlay rather than a division by zero.
TEST(FftSpectrum, EdgeCases) {
    const std::vector<double> re{4, 1, 0, 1}, im{0, -2, 0, 2};
    const std::vector<Single> mag = FFT_Magnitudes(re, im, 6);
    ASSERT_EQ(mag.size(), 7u);
    EXPECT_FLOAT_EQ(mag[5], mag[1]);
    EXPECT_FLOAT_EQ(mag[1], std::sqrt(5.0f));
    // The mean as the strongest line sets the scale.
    EXPECT_DOUBLE_EQ(FFT_Pixels_Per_Unit(mag, 2, 50), 2 * 101 / 4.0);

    const std::vector<Single> zero(10, 0.0f);
    EXPECT_EQ(FFT_Pixels_Per_Unit(zero, 1, 50), 0);
    EXPECT_TRUE(FFT_Overlay_Lines(zero, 0, 50).empty());
    Shared_State S;
    EXPECT_EQ(FFT_Overlay_Scale(S, 50, false, 2048), 0);
    EXPECT_EQ(FFT_Time_Scale(S, 50, true), 0);
}

// Lines are overlaid only above 5 % of the half height, never the mean.
TEST(FftSpectrum, OverlayThreshold) {
    const std::vector<Single> mag{100, 5.0f, 5.5f, 1};
    EXPECT_EQ(FFT_Overlay_Lines(mag, 1, 100), std::vector<int>{2});
    EXPECT_EQ(FFT_Overlay_Lines(mag, 3, 100), (std::vector<int>{1, 2}));
}

}  // namespace
