// The phase view's arithmetic: graph sizes, spin increments and limits, the
// selection band and the magnification of the trace window.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "phase_layout.hpp"
#include "test_guards.hpp"

namespace {

using namespace analysis;

TEST(PhaseLayout, GraphSizesAtTheMinimumWindow) {
    // 15 twips per pixel at 11535 x 9260 twips: the velocity graph (521
    // pixels) limits the angle graph's height.
    const int available = Phase_Available_Height(351, 521);
    ASSERT_EQ(available, 352);
    struct Case {
        int periods, rows, columns, height, width;
    } cases[] = {{8, 44, 66, 352, 528}, {24, 14, 21, 336, 504}, {1, 352, 528, 352, 528}, {7, 50, 75, 350, 525}};
    for (const Case& c : cases) {
        const Phase_Graph_Layout g = Phase_Graph_Sizes(available, c.periods);
        EXPECT_EQ(g.Rows_Per_Period, c.rows) << c.periods;
        EXPECT_EQ(g.Columns_Per_Period, c.columns) << c.periods;
        EXPECT_EQ(g.Plot_Height, c.height) << c.periods;
        EXPECT_EQ(g.Plot_Width, c.width) << c.periods;
    }
    // A window too small for the periods still gives each period a row pair.
    EXPECT_EQ(Phase_Graph_Sizes(10, 24).Rows_Per_Period, 2);
}

TEST(PhaseLayout, SpinStepTables) {
    struct Case {
        double x, step;
    };
    const Case q[] = {{0.5, 0.1}, {0.1, 1}, {0.02, 1}, {0.01, 10}, {0.002, 10}, {0.001, 100}, {0.0001, 1000}, {0, 1000}};
    for (const Case& c : q) EXPECT_EQ(Q_Step_For(c.x), c.step) << "1/Q " << c.x;
    const Case f[] = {{0.5, 0.01}, {9.99, 0.01}, {10, 0.05}, {49.9, 0.05}, {50, 0.1}, {99, 0.1}, {100, 1}};
    for (const Case& c : f) EXPECT_EQ(Freq_Step_For(c.x), c.step) << "W " << c.x;
    const Case a[] = {{-1, 0.00005}, {0, 0.00005},  {0.01, 0.0001}, {0.049, 0.0001}, {0.05, 0.0005},
                      {0.1, 0.001},  {0.49, 0.001}, {0.5, 0.002},   {1, 0.005},      {3, 0.005}};
    for (const Case& c : a) EXPECT_EQ(Ampl_Step_For(c.x), c.step) << "A " << c.x;
}

TEST(PhaseLayout, SpinLimits) {
    // Frequency and quality stay within the settings' range; a step onto the
    // limit itself is taken despite the rounding of decimal steps.
    EXPECT_FALSE(Spin_Step(0.01, 0.01, -1, SPIN_FREQ_MIN, SPIN_FREQ_MAX));
    ASSERT_TRUE(Spin_Step(0.02, 0.01, -1, SPIN_FREQ_MIN, SPIN_FREQ_MAX));
    EXPECT_NEAR(*Spin_Step(0.02, 0.01, -1, SPIN_FREQ_MIN, SPIN_FREQ_MAX), 0.01, 1e-12);
    EXPECT_TRUE(Spin_Step(31.95, 0.05, +1, SPIN_FREQ_MIN, SPIN_FREQ_MAX));
    EXPECT_FALSE(Spin_Step(32, 0.05, +1, SPIN_FREQ_MIN, SPIN_FREQ_MAX));
    const double inf = std::numeric_limits<double>::infinity();
    EXPECT_FALSE(Spin_Step(0.1, 0.1, -1, SPIN_Q_MIN, inf));  // Q = 0 would divide by zero
    EXPECT_TRUE(Spin_Step(0.2, 0.1, -1, SPIN_Q_MIN, inf));

    // Amplitude: away from zero on up, toward zero on down while more than a step away.
    struct Case {
        double a;
        bool up;
        std::optional<double> result;
    } cases[] = {{0, true, -0.001},   {0.01, true, 0.011},  {-0.01, true, -0.011}, {0.01, false, 0.009},
                 {-0.01, false, -0.009}, {0.001, false, {}}, {-0.001, false, {}},  {0, false, {}}};
    for (const Case& c : cases) {
        const std::optional<double> r = Ampl_Spin(c.a, 0.001, c.up);
        ASSERT_EQ(r.has_value(), c.result.has_value()) << c.a << (c.up ? " up" : " down");
        if (r) {
            EXPECT_NEAR(*r, *c.result, 1e-15) << c.a;
        }
    }
}

TEST(PhaseLayout, BandAndZoom) {
    // A click without dragging: 5% of the picture's half sizes, widened to the
    // trace picture's shape, centred on the click.
    const Band b = Finish_Band(10, 20, 10, 20, 100, 100, 150, 100);
    EXPECT_EQ(b.X1, 6);
    EXPECT_EQ(b.Y1, 18);
    EXPECT_EQ(b.X2, 14);
    EXPECT_EQ(b.Y2, 23);
    const float f = Zoom_Factor(b.Width, b.Height, 150, 100);
    EXPECT_FLOAT_EQ(f, 37.5f);
    {
        test_guards::Separator_Guard point{'.'};
        EXPECT_EQ(Trace_Caption(f), "Phase trajectory (37.5 : 1)");
    }
    {
        test_guards::Separator_Guard comma{','};
        EXPECT_EQ(Trace_Caption(f), "Phase trajectory (37,5 : 1)");
    }

    // A dragged band (corners in any order) is only enlarged, about its centre.
    const Band d = Finish_Band(40, -10, -20, 30, 100, 100, 150, 100);
    EXPECT_EQ(d.Width, 60);
    EXPECT_EQ(d.Height, 40);
    EXPECT_EQ(d.X1, -20);
    EXPECT_EQ(d.Y1, -10);
    const Band tall = Finish_Band(0, 0, 30, 60, 100, 100, 150, 100);
    EXPECT_EQ(tall.Height, 60);
    EXPECT_EQ(tall.Width, 90);
    EXPECT_EQ(tall.X1, -30);

    // A tiny pendulum picture still gives a band of a pixel: no division by zero.
    const Band z = Finish_Band(5, 5, 5, 5, 4, 4, 150, 100);
    EXPECT_GE(z.Width, 1);
    EXPECT_GE(z.Height, 1);
    EXPECT_TRUE(std::isfinite(Zoom_Factor(0, 0, 150, 100)));
}

TEST(PhaseLayout, PixelsAreClippedNotWrapped) {
    EXPECT_EQ(Phase_Pixel(2.5), 2);
    EXPECT_EQ(Phase_Pixel(-3.5), -4);
    EXPECT_EQ(Phase_Pixel(40000.0), 40000);  // beyond 16 bits
    EXPECT_EQ(Phase_Pixel(1e12), 1'000'000);
    EXPECT_EQ(Phase_Pixel(-1e300), -1'000'000);
    EXPECT_EQ(Phase_Pixel(std::nan("")), 0);
}

}  // namespace
