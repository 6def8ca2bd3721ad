#include "graph_scales.hpp"

#include <gtest/gtest.h>

#include <cmath>

namespace {

TEST(GraphScales, ColumnsPerPeriodAreEvenAndNeverZero) {
    struct Case {
        int width, periods, columns;
    } cases[] = {{742, 14, 52}, {742, 36, 20}, {742, 1, 742}, {524, 5, 104}, {700, 33, 20},
                 {10, 36, 2},   {0, 12, 2},    {742, 0, 742}};
    for (const Case& c : cases)
        EXPECT_EQ(analysis::Columns_Per_Period(c.width, c.periods), c.columns) << c.width << "/" << c.periods;
}

TEST(GraphScales, PeriodsFollowTheTimeScaleWithinTheViewsRange) {
    EXPECT_EQ(analysis::Plots_Default_Periods(0.8), 14);
    EXPECT_EQ(analysis::Plots_Default_Periods(5), 24);
    EXPECT_EQ(analysis::Energy_Default_Periods(0.8), 5);
    EXPECT_EQ(analysis::Energy_Default_Periods(30), 14);
    struct Case {
        int time_scale, plots, energy;
    } cases[] = {{7, 14, 7}, {18, 36, 14}, {30, 36, 14}, {1, 2, 1}, {0, 1, 1}, {-5, 1, 1}};
    for (const Case& c : cases) {
        EXPECT_EQ(analysis::Plots_Periods_From_Time_Scale(c.time_scale), c.plots) << c.time_scale;
        EXPECT_EQ(analysis::Energy_Periods_From_Time_Scale(c.time_scale), c.energy) << c.time_scale;
    }
    struct Back {
        int periods, time_scale;
    } backs[] = {{5, 2}, {3, 2}, {1, 0}, {14, 7}, {36, 18}};
    for (const Back& b : backs) EXPECT_EQ(analysis::Time_Scale_From_Plots_Periods(b.periods), b.time_scale);
}

TEST(GraphScales, PixelsClipInsteadOfWrapping) {
    EXPECT_EQ(analysis::Pixel(2.5), 2);
    EXPECT_EQ(analysis::Pixel(-3.5), -4);
    EXPECT_EQ(analysis::Pixel(40000.0), 40000);  // beyond 16 bits, kept
    EXPECT_EQ(analysis::Pixel(1e12), 1000000);
    EXPECT_EQ(analysis::Pixel(-1e12), -1000000);
    EXPECT_EQ(analysis::Pixel(std::nan("")), 0);
}

TEST(GraphScales, EnergiesAndTheirScale) {
    const analysis::Energies top = analysis::Pendulum_Energies(M_PI, 0, 0.8);
    EXPECT_FLOAT_EQ(top.Potential, 4);
    EXPECT_FLOAT_EQ(top.Kinetic, 0);
    const analysis::Energies moving = analysis::Pendulum_Energies(0, 2.5, 0.8);  // W v = 2
    EXPECT_FLOAT_EQ(moving.Kinetic, 4);
    EXPECT_FLOAT_EQ(moving.Full, 4);
    // The custom bound: max(1 + (10 degrees x 0.8)^2, 2 (1 - cos 90 degrees)) = max(1.0195, 2).
    const double ampl = 10 * M_PI / 180;
    EXPECT_NEAR(analysis::Custom_Energy_Bound(1, ampl, 0.8, M_PI / 2), 2, 1e-12);
    EXPECT_NEAR(analysis::Custom_Energy_Bound(2, ampl, 0.8, M_PI / 2), 4 + std::pow(ampl * 0.8, 2), 1e-12);
    EXPECT_DOUBLE_EQ(analysis::Energy_Scale(60, 2), 30);
    // A pre-run that found no energy gives a positive scale, not a division by zero.
    EXPECT_DOUBLE_EQ(analysis::Energy_Scale(60, 0), 60 / analysis::FALLBACK_MAX_ENERGY);
}

TEST(GraphScales, OptionsTextsAndSlidePositions) {
    EXPECT_STREQ(analysis::Options_Angle_Pattern(155), "##0.0");
    EXPECT_STREQ(analysis::Options_Angle_Pattern(0.05), "0.0##");
    EXPECT_STREQ(analysis::Options_Velocity_Pattern(0.0005), "0.0#####");
    EXPECT_EQ(analysis::Angle_Slide_Position(155), 1550);
    EXPECT_EQ(analysis::Angle_Slide_Position(0.2), analysis::ANGLE_SLIDE_MIN);
    EXPECT_EQ(analysis::Angle_Slide_Position(400), analysis::ANGLE_SLIDE_MAX);
    EXPECT_EQ(analysis::Velocity_Slide_Position(2), 2000);
    EXPECT_EQ(analysis::Velocity_Slide_Position(0.01), analysis::VEL_SLIDE_MIN);
    EXPECT_EQ(analysis::Velocity_Slide_Position(25), analysis::VEL_SLIDE_MAX);
}

}  // namespace
