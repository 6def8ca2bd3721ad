// spirel's Plots, Energy and FFT: the periods shown and the graphs' width,
// the spring end's curve only outside the rotor's swing, the energies of the
// spring with gravity, the double well's separatrix through the top of the
// hump, the angle window of a rotor at rest, the restarts of Energy, and an
// FFT whose angle runs on through the turns.
#include <gtest/gtest.h>

#include <QImage>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "dialogs.hpp"
#include "graph_scales.hpp"
#include "numbers.hpp"
#include "spirel_analysis.hpp"
#include "spirel_model.hpp"
#include "spirel_program.hpp"
#include "spirel_views.hpp"
#include "support/axis_ends.hpp"
#include "support/extreme_labels.hpp"
#include "support/view_probes.hpp"
#include "support/views_cases.hpp"
#include "test_guards.hpp"

namespace {

constexpr double PI = 3.14159265358979323846;

struct Spirel_Views : program_tests::Views_Fixture<spirel::Spirel_Program, model::Spirel_Model,
                                                   spirel::Spirel_Plots, spirel::Spirel_Energy> {
    void Settings(const char* freq, const char* ampl, const char* k, const char* angle0 = " 0",
                  const char* vel0 = " 0", const char* q = " 10") {
        Accept({.Freq = freq, .Ampl = ampl, .Debalance = k, .Q = q, .Angle0 = angle0, .Velocity0 = vel0});
    }
};

using Plots_Probe = program_tests::Plots_Probe<spirel::Spirel_Plots>;

using Energy_Probe = program_tests::Energy_Probe<spirel::Spirel_Energy>;

// ---- Plots -----------------------------------------------------------------

// At load N1 = nint(3 W + 12), at most 24; a time scale from another view
// names twice itself.
TEST_F(Spirel_Views, PlotsPeriodsFromFrequency) {
    struct Case {
        const char* freq;
        int time_scale, periods;
    } cases[] = {{" 0.8", 0, 14}, {" 5", 0, 24}, {" 0.1", 1, 12}, {" 0.8", 7, 14}};
    for (const Case& c : cases) {
        Settings(c.freq, " 15", " 0");
        S.Time_Scale = static_cast<Integer>(c.time_scale);
        auto plots = program.Make_Plots(m, targets);
        plots->Show();
        EXPECT_EQ(plots->Periods_Shown(), c.periods) << c.freq << " " << c.time_scale;
        plots->Hide();
    }
}

// An even number of columns per period fills the usable width; never below
// two, so a period still ends on the narrowest graph.
TEST_F(Spirel_Views, PlotsColumnsPerPeriod) {
    auto plots = std::make_unique<Plots_Probe>(m, program, targets);
    plots->Show();
    struct Case {
        int width;
        const char* n1;
        int columns, plot_width;
    } cases[] = {{700, "12", 58, 696}, {700, "33", 20, 660}, {3, "33", 2, 66}};
    for (const Case& c : cases) {
        plots->Use_Width(c.width, c.n1);
        EXPECT_EQ(plots->Columns_Per_Period(), c.columns) << c.width << " " << c.n1;
        EXPECT_EQ(plots->Plot_Width(), c.plot_width) << c.width << " " << c.n1;
    }
    plots->Restart_Click();
    plots->Tick();
    plots->Tick();
    EXPECT_EQ(S.Period_Count, 1);
    EXPECT_NEAR(S.Drive_Phase, 2 * PI, 1e-9);
}

// The spring end's curve stands on the graphs only while the rotor swings
// wider than the spring end: at resonance, not far above it.
TEST_F(Spirel_Views, SpringEndCurveOnlyOutsideTheSwing) {
    struct Case {
        const char* freq;
        bool drawn;
    } cases[] = {{" 1", true}, {" 5", false}};
    for (const Case& c : cases) {
        Settings(c.freq, " 15", " 0");
        auto plots = std::make_unique<Plots_Probe>(m, program, targets);
        plots->Show();
        EXPECT_EQ(plots->Spring_End_Drawn(), c.drawn) << c.freq;
        EXPECT_EQ(S.Auto_Max_Angle > S.Drive_Ampl, c.drawn) << c.freq;
        // The curve's colour on the angle graph over the first period.
        plots->Restart_Click();
        bool seen = false;
        for (int i = 0; i < plots->Columns_Per_Period(); ++i) {
            plots->Tick();
            const int col = plots->Column();
            const int y = analysis::Pixel(plots->Angle_Scale() * S.Drive_Ampl * S.Drive_Factor);
            for (int dy = -1; dy <= 1 && !seen; ++dy)
                seen = plots->P_Ang->Point(col, y + dy) == S.Drive_Color2;
        }
        EXPECT_EQ(seen, c.drawn) << c.freq;
        plots->Hide();
    }
}

// The rotor turning over runs on: no wrap and no revolution counted.
TEST_F(Spirel_Views, PlotsAngleNeverWraps) {
    Settings(" 1", " 0", " 0", " 0", " 6", " 1000");
    auto plots = program.Make_Plots(m, targets);
    plots->Show();
    double widest = 0;
    for (int i = 0; i < 200; ++i) {
        plots->Tick();
        widest = std::max(widest, std::fabs(S.Angle));
    }
    EXPECT_GT(widest, 1.5 * PI);
    EXPECT_EQ(S.Rev_Right, 0);
    EXPECT_EQ(S.Rev_Left, 0);
}

// ---- Energy ----------------------------------------------------------------

// Without the debalance the energies are the linear driven oscillator's:
// (W v)^2 and (phi - q)^2 from the bottom of the well at the spring end's
// extreme, which is 0.
TEST_F(Spirel_Views, EnergyWithoutDebalanceIsTheLinearOscillators) {
    Settings(" 0.8", " 15", " 0");
    EXPECT_DOUBLE_EQ(S.Gravity_Ratio, 0);
    EXPECT_NEAR(S.Energy_Ref, 0, 1e-12);
    struct State {
        double angle, velocity, q, freq;
    } states[] = {{0, 0, 0, 1}, {0.5, -0.2, 0.26, 0.8}, {-3, 4, -0.26, 2.5}, {20, 0, 0.1, 0.1}};
    for (const State& s : states) {
        const spirel::Spring_Energies e = spirel::Energies_At(s.angle, s.velocity, s.q, s.freq, 0, 0);
        const double k = s.freq * s.velocity * s.freq * s.velocity, u = (s.angle - s.q) * (s.angle - s.q);
        EXPECT_NEAR(e.Kinetic, k, 1e-12);
        EXPECT_NEAR(e.Potential, u, 1e-12);
        EXPECT_NEAR(e.Full, k + u, 1e-12);
    }
    // The view plots the same for the state it draws.
    auto energy = std::make_unique<Energy_Probe>(m, program, targets);
    energy->Show();
    for (int i = 0; i < 37; ++i) energy->Tick();
    const double q = S.Drive_Ampl * std::sin(S.Drive_Phase), wv = S.Drive_Freq * S.Velocity;
    EXPECT_NEAR(energy->Full_Energy(), wv * wv + (S.Angle - q) * (S.Angle - q), 1e-5);
    EXPECT_NEAR(energy->Kinetic_Energy(), wv * wv, 1e-5);
}

// The phase trajectory takes the trajectory colour while Poincare sections
// are drawn on it, else the curve colour.
TEST_F(Spirel_Views, EnergyTrajectoryColourFollowsThePoincareSections) {
    Settings(" 0.8", " 15", " 0", " 30");
    const auto count = [](const QImage& img, Color c) {
        const QRgb want = qRgb(static_cast<int>(c & 0xFF), static_cast<int>((c >> 8) & 0xFF),
                               static_cast<int>((c >> 16) & 0xFF));
        int n = 0;
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x) n += (img.pixel(x, y) & 0xFFFFFF) == (want & 0xFFFFFF);
        return n;
    };
    for (const Flag poincare : {FALSE_FLAG, TRUE_FLAG}) {
        SCOPED_TRACE(poincare);
        S.Poincare_On = poincare;
        S.Form_Code = "St";
        auto energy = std::make_unique<Energy_Probe>(m, program, targets);
        energy->Show();
        for (int i = 0; i < 20; ++i) energy->Tick();
        const QImage img = energy->Pic_Phase->Image().convertToFormat(QImage::Format_RGB32);
        const int trajectory = count(img, S.Trajectory_Color), curve = count(img, S.Curve_Color);
        if (poincare == TRUE_FLAG) {
            EXPECT_GT(trajectory, 20);
        } else {
            EXPECT_EQ(trajectory, 0);
            EXPECT_GT(curve, 20);
        }
    }
}

// The separatrix of the double well starts on the top of the hump, U(0, 0),
// and every vertex keeps that energy; it meets v = 0 again at the turning
// angles x^2 = 2|G|(1 - cos x) on either side.
TEST_F(Spirel_Views, SeparatrixThroughTheTopOfTheHump) {
    const double g = -1.44, w = 0.8, kv = 40;
    const spirel::Well_Window win = spirel::Energy_Well_Window(-3, 3, 400);
    const std::vector<spirel::Px_Point> pts = spirel::Separatrix_Polyline(g, w, kv, win);
    ASSERT_GT(pts.size(), 500u);
    EXPECT_EQ(pts[0].X, 0);
    EXPECT_EQ(pts[0].Y, 0);
    const double top = model::Spirel_Potential(0, 0, g);
    double turning = 0;
    for (double x = 0.5; x < 3; x += 1e-6)
        if (x * x > 2 * -g * (1 - std::cos(x))) {
            turning = x;
            break;
        }
    ASSERT_GT(turning, 0.5);
    double nearest_right = 1e9, nearest_left = 1e9;
    for (const spirel::Px_Point& p : pts) {
        const double x = p.X / win.Ka, v = p.Y / kv;
        EXPECT_NEAR(w * w * v * v + model::Spirel_Potential(x, 0, g), top, 1e-9) << x;
        EXPECT_LE(std::fabs(x), turning + 1 / win.Ka);
        if (x > 0) nearest_right = std::min(nearest_right, std::fabs(x - turning));
        if (x < 0) nearest_left = std::min(nearest_left, std::fabs(x + turning));
    }
    EXPECT_LT(nearest_right, 1 / win.Ka);
    EXPECT_LT(nearest_left, 1 / win.Ka);
    // Upper branch to the right, lower to the left and back: it passes 0
    // three times and every step is one column.
    for (size_t i = 1; i < pts.size(); ++i) {
        if (pts[i].Y == 0 && pts[i - 1].Y == 0) continue;
        EXPECT_LE(std::fabs(pts[i].X - pts[i - 1].X), 2 * win.Span * win.Ka) << i;
    }
}

// The view draws the separatrix and the equilibrium lines only in the double
// well (G < -1) with the separatrix switched on.
TEST_F(Spirel_Views, SeparatrixOnlyInTheDoubleWell) {
    struct Case {
        const char* k;
        Integer separatrix_on;
        bool drawn;
    } cases[] = {{" -1.2", TRUE_FLAG, true}, {" -1.2", FALSE_FLAG, false}, {" -1", TRUE_FLAG, false},
                 {" 0.5", TRUE_FLAG, false}};
    for (const Case& c : cases) {
        Settings(" 0.8", " 15", c.k, " 60");
        S.Separatrix_On = c.separatrix_on;
        auto energy = std::make_unique<Energy_Probe>(m, program, targets);
        energy->Show();
        EXPECT_EQ(energy->Separatrix_Drawn(), c.drawn) << c.k << " " << c.separatrix_on;
        energy->Hide();
    }
}

// The well and phase plane span [Min_Angle, Auto_Max_Angle]: asymmetric for a
// rotor in one well, a 0.1 rad window about a rotor at rest, never empty.
TEST_F(Spirel_Views, WellWindow) {
    struct Case {
        double lo, hi;
        double left, span;
    } cases[] = {
        {-0.5, 2, -0.5, 2.5},      // asymmetric
        {1.2, 1.2, 1.15, 0.1},     // at rest off 0
        {0.98, 1.02, 0.95, 0.1},   // narrower than the floor
        {2, -0.5, -0.5, 2.5},      // ends crossed
        {NAN, 1, 0, 1},            // a broken end counts as 0
    };
    for (const Case& c : cases) {
        const spirel::Well_Window w = spirel::Energy_Well_Window(c.lo, c.hi, 200);
        EXPECT_NEAR(w.Left, c.left, 1e-12) << c.lo << " " << c.hi;
        EXPECT_NEAR(w.Span, c.span, 1e-12) << c.lo << " " << c.hi;
        EXPECT_NEAR(w.Ka, 200 / c.span, 1e-9) << c.lo << " " << c.hi;
    }
    // A rotor resting at the bottom of one well of the double well, undriven.
    Settings(" 0.8", " 0", " -1.5");
    S.Angle0 = S.Equil_Angle;
    S.Angle0_Text = " " + num::Format(S.Equil_Angle * 180 / PI, "#0.0#########");
    ASSERT_TRUE(m.Apply_Settings());
    auto energy = std::make_unique<Energy_Probe>(m, program, targets);
    energy->Show();
    const spirel::Well_Window& w = energy->Window();
    EXPECT_NEAR(w.Span, spirel::MIN_WELL_SPAN, 1e-12);
    EXPECT_LE(w.Left, S.Equil_Angle);
    EXPECT_GE(w.Left + w.Span, S.Equil_Angle);
    EXPECT_TRUE(std::isfinite(energy->Well_Scale()));
    EXPECT_TRUE(std::isfinite(energy->Velocity_Scale()));
    EXPECT_TRUE(std::isfinite(energy->Time_Angle_Scale()));
}

// After the settings, the options or the examples Energy starts again from
// the initial conditions; after another view it goes on.
TEST_F(Spirel_Views, EnergyRestartsAfterSettingsOptionsExamples) {
    auto energy = program.Make_Energy(m, targets);
    energy->Show();
    for (int i = 0; i < 3 * energy->Columns_Per_Period(); ++i) energy->Tick();
    ASSERT_EQ(S.Period_Count, 3);
    struct Case {
        const char* code;
        bool restart;
    } cases[] = {{"Pl", false}, {"Ph", false}, {"St", true}, {"Op", true}, {"Ex", true}};
    for (const Case& c : cases) {
        S.Period_Count = 3;
        Come_Back(*energy, c.code);
        EXPECT_EQ(S.Period_Count == 0, c.restart) << c.code;
        EXPECT_EQ(energy->Command_Go->Caption(), c.restart ? "Start" : "Go") << c.code;
    }
}

// ---- FFT -------------------------------------------------------------------

// 20 steps a sample, range 6; a rotor that turns over is sampled unwrapped
// and its angle's spectrum stays offered.
TEST_F(Spirel_Views, FFTAngleRunsOnThroughTheTurns) {
    Settings(" 1", " 0", " 0", " 0", " 6", " 1000");
    auto fft = program.Make_FFT(m, targets);
    fft->Show();
    const analysis::FFT_Layout& L = fft->Layout();
    EXPECT_EQ(L.FFT_Substeps, 20);
    EXPECT_EQ(L.FFT_Range, 6);
    EXPECT_EQ(L.FFT_Samples, 2048);
    ASSERT_EQ(fft->Runs_Finished(), 1);
    EXPECT_TRUE(fft->CheckAngle->isEnabled());
    fft->Angle_Click(true);
    ASSERT_TRUE(fft->Angle_Mode());
    ASSERT_EQ(fft->Runs_Finished(), 2);
    EXPECT_TRUE(fft->CheckAngle->isEnabled());
    const std::vector<double>& a = fft->Real_In();
    double widest = 0, jump = 0;
    for (size_t i = 0; i < a.size(); ++i) {
        widest = std::max(widest, std::fabs(a[i]));
        if (i > 0) jump = std::max(jump, std::fabs(a[i] - a[i - 1]));
    }
    EXPECT_GT(widest, 1.5 * PI);
    EXPECT_LT(jump, 1.0);  // no jump by a turn anywhere
    fft->Hide();
}


// ---- the extremes ------------------------------------------------------------

// Every window at the extremes spirel reaches (the ends Settings admit, the
// widest start its model takes, long skips) shows its numbers whole and true.
struct SpirelExtremes : program_tests::Program_Fixture<spirel::Spirel_Program, model::Spirel_Model> {
    SpirelExtremes() : Program_Fixture(20) {}
};

TEST_F(SpirelExtremes, EveryWindowShowsItsNumbersWhole) {
    program_tests::Expect_Extreme_Labels(*this, {
        {"a resonance without friction, skipped 1800 periods", {.Freq = " 1", .Ampl = " 180", .Debalance = " 0", .Angle0 = " 0", .Velocity0 = " 0", .Friction = false}, 1800},
        {"the widest start at the lowest frequency", {.Freq = " 0.1", .Ampl = " 180", .Debalance = " 0", .Angle0 = " 1000000000", .Velocity0 = " 10000000", .Friction = false}, 0},
        {"the opposite start in the deepest double well, the lowest Q", {.Freq = " 10", .Ampl = "-180", .Debalance = "-2", .Q = " 0.1", .Angle0 = "-1000000000", .Velocity0 = "-10000000", .Friction = true}, 400},
    });
}

// At rest on the smallest scales no axis reads a minus before a zero.
TEST_F(SpirelExtremes, SmallScalesShowNoMinusZero) {
    program_tests::Expect_Small_Scale_Labels(*this, {.Freq = " 0.2", .Ampl = " 0", .Debalance = " 0", .Angle0 = " 0", .Velocity0 = " 0"});
}

// The angle and velocity axes of Plots, Energy and Phase at half a degree
// of Options, at one degree and at a usual scale, and on the automatic scale
// at rest (the pre-run's floor), swinging 0.3 degrees, started 0.01 and
// 0.0001 degrees off the bottom, and started at 20 degrees: the view's own
// number (whole degrees from one degree up), the value at the graph's edge
// where that would read 0, written shorter where it would not fit beside
// the graph at 7 points (.0001, 2E-05).
TEST_F(SpirelExtremes, AxisEndsNameTheirEdge) {
    program_tests::Expect_Axis_Ends(*this, {.Freq = " 0.2", .Ampl = " 0", .Debalance = " 0", .Q = " 10", .Velocity0 = " 0"}, {
        // Energy and Phase keep the pre-run's scales of the motion (at rest,
        // a floor of 0.1 radian); Phase names both ends, the right one first,
        // from the rest angle at its left on, and keeps a window of 0.1
        // radian about a smaller swing.
        {"half a degree of Options", true, 0.5, " 0", "0.5 / 0 / -0.5", "6 / 0 / -6", "6 / 0", "1.0 / -1.0", "0.002 / -0.002"},
        {"one degree of Options", true, 1, " 0", "1 / 0 / -1", "6 / 0 / -6", "6 / 0", "1.0 / -1.0", "0.002 / -0.002"},
        {"35.4 degrees of Options", true, 35.4, " 0", "35 / 0 / -35", "6 / 0 / -6", "6 / 0", "1.0 / -1.0", "0.002 / -0.002"},
        {"at rest, automatic", false, 0, " 0", "6 / 0 / -6", "6 / 0 / -6", "6 / 0", "0.002 / -0.002", "0.002 / -0.002"},
        {"a swing of 0.3 degrees, automatic", false, 0, " 0.3", "0.3 / 0 / -0.3", "0.3 / 0 / -0.3", "3 / -3", "0.005 / -0.005", "0.005 / -0.005"},
        {"a start of 0.01 degrees, automatic", false, 0, " 0.01", "0.01 / 0 / -0.01", "0.01 / 0 / -0.01", "3 / -3", "0.002 / -0.002", "0.002 / -0.002"},
        {"a start of 0.0001 degrees, automatic", false, 0, " 0.0001", ".0001 / 0 / -.0001", ".0001 / 0 / -.0001", "3 / -3", "0.002 / -0.002", "0.002 / -0.002"},
        {"a start of 20 degrees, automatic", false, 0, " 20", "19 / 0 / -19", "19 / 0 / -19", "19 / -17", "0.3 / -0.3", "0.3 / -0.3"},
    });
    // A small swing dying away at Q 10 in its own time, twenty periods on:
    // its edges far below a ten-thousandth of a degree.
    program_tests::Expect_Axis_Ends(*this, {.Freq = " 1", .Ampl = " 0", .Debalance = " 0", .Q = " 10", .Velocity0 = " 0"}, {
        {"a start of 0.01 degrees, skipped 20 periods", false, 0, " 0.01", "2E-05 / 0 / -2E-05", "6E-05 / 0 / -6E-05", "3 / -3", "0.01 / -0.01", "0.01 / -0.01", 20},
    });
}

// A pendulum at rest prints no axis label with a minus before a zero.
TEST_F(SpirelExtremes, PrintedFiguresShowNoMinusZero) {
    program_tests::Expect_Printed_Small_Scale_Labels<spirel::Spirel_Print_Set>(*this, {.Freq = " 0.2", .Ampl = " 0", .Debalance = " 0", .Angle0 = " 0", .Velocity0 = " 0"});
}

// The printed angle and velocity figures and the phase diagram of a
// pendulum at rest or started a hundredth or a ten-thousandth of a degree off
// the bottom name the edges of their axes where whole degrees or hundredths
// would read 0; a start at 20 degrees prints its own numbers.
TEST_F(SpirelExtremes, PrintedAxesNameTheirEdges) {
    program_tests::Expect_Printed_Axis_Ends<spirel::Spirel_Print_Set>(*this, {.Freq = " 0.2", .Ampl = " 0", .Debalance = " 0", .Velocity0 = " 0"}, {
        {"at rest, custom", true, " 0", "0.5", "0.10"},
        {"at rest, automatic", false, " 0", "6.0", "0.002"},
        {"a start of 0.01 degrees", false, " 0.01", "0.01", "0.002"},
        {"a start of 0.0001 degrees", false, " 0.0001", "0.0001", "0.002"},
        {"a start of 20 degrees", false, " 20", "19.0", "0.32"},
    });
}

}  // namespace

namespace program_tests {
INSTANTIATE_TYPED_TEST_SUITE_P(Spirel, Views_Cases, Spirel_Views);
}  // namespace program_tests
