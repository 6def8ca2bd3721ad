#include "graph_scales.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "numbers.hpp"
#include "test_guards.hpp"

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

// The ends of an axis: the view's own number (whole degrees as the view
// rounds them, a velocity in the view's pattern), but where that reads 0 the
// value at the graph's edge to its first decimal that is not 0; never "0"
// at an end, never a minus before 0.
TEST(GraphScales, AxisEndsNameTheirEdgeWhereTheViewsNumberReadsZero) {
    test_guards::Separator_Guard separator{'.'};
    using analysis::Angle_Digits;
    struct Case {
        double shown, end_deg;
        Angle_Digits digits;
        int zero;
        const char *max, *min;
    } cases[] = {
        {0, 0.5, Angle_Digits::Whole, 0, "0.5", "-0.5"},          // half a degree of Options
        {0, 0.49999997, Angle_Digits::Whole, 0, "0.5", "-0.5"},   // the same in single precision
        {0, 0.25, Angle_Digits::Whole, 0, "0.3", "-0.3"},         // at rest on a floor of pi/720
        {0, 0.036, Angle_Digits::Whole, 0, "0.04", "-0.04"},      // at rest on a floor of pi/5000
        {0, 0.07, Angle_Digits::Whole, 0, "0.07", "-0.07"},       // a swing of 0.07 degrees
        {0, 0.0001, Angle_Digits::Whole, 0, "0.0001", "-0.0001"},
        {0, 0.2499999, Angle_Digits::Whole, 0, "0.3", "-0.3"},    // pi/720 kept in single precision
        {0, 0, Angle_Digits::Whole, 0, "0", "0"},                 // an edge at 0 itself
        {1, 0.6, Angle_Digits::Whole, 0, "1", "-1"},               // whole degrees from 1 up
        {1, 1.4, Angle_Digits::Whole, 0, "1", "-1"},
        {35, 35.4, Angle_Digits::Whole, 0, "35", "-35"},
        {180, 175, Angle_Digits::Whole, 0, "180", "-180"},        // the pre-run passed the top
        {-12, 12.2, Angle_Digits::Whole, 0, "12", "-12"},
        {0, 0.5, Angle_Digits::Whole, 180, "180.5", "179.5"},     // an upside-down dial
        {35, 35.4, Angle_Digits::Whole, 180, "215", "145"},
        {0.25, 0.25, Angle_Digits::Tenths_Below_10, 0, "0.3", "-0.3"},
        {0, 0.5, Angle_Digits::Tenths_Below_10, 0, "0.5", "-0.5"},  // a custom angle rounded to 0
        {0.04, 0.04, Angle_Digits::Tenths_Below_10, 0, "0.04", "-0.04"},
        {1, 1.4, Angle_Digits::Tenths_Below_10, 0, "1.0", "-1.0"},
        {5.25, 5.25, Angle_Digits::Tenths_Below_10, 0, "5.3", "-5.3"},
        {20, 20, Angle_Digits::Tenths_Below_10, 0, "20", "-20"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.shown) + " / " + std::to_string(c.end_deg) + " about " + std::to_string(c.zero));
        const analysis::Axis_Labels l = analysis::Angle_Axis_Texts(c.shown, c.end_deg, c.digits, c.zero);
        EXPECT_EQ(l.Max, c.max);
        EXPECT_EQ(l.Min, c.min);
    }
    // One end alone keeps its sign.
    EXPECT_EQ(analysis::Angle_End_Text(0, -0.3), "-0.3");
    EXPECT_EQ(analysis::Angle_End_Text(0, 0.36), "0.4");
    EXPECT_EQ(analysis::Angle_End_Text(-3, -2.9), "-3");
    EXPECT_EQ(analysis::Angle_End_Text(0, -0.004), "-0.004");
    EXPECT_EQ(analysis::Angle_End_Text(0, 0), "0");
    // Velocity axes, in natural units, each in its view's own pattern.
    struct Velocity_Case {
        const char* what;
        double shown, edge;
        const char* pattern;
        const char *max, *min;
    } velocities[] = {
        {"a start of 0.01 degrees: Plots", 1.7e-4, 1.745e-4, "0.0", "0.0002", "-0.0002"},
        {"the same on pendulum's graphs", 1.7e-4, 1.745e-4, "#.0#", ".0002", "-.0002"},
        {"Phase's hundredths", 0.004, 0.004, "0.0#", "0.004", "-0.004"},
        {"a printed figure on its floor", 1.7e-6, 1.745e-4, "0.00", "0.0002", "-0.0002"},
        {"lenvar's plane of a tenth of a degree", 0.0035, 0.0035, ".0#", ".004", "-.004"},
        {"the pre-run's floor at the lowest frequency", 6.3e-6, 6.3e-6, "0.0#", "0.000006", "-0.000006"},
        // The edge to its first decimal that is not 0, not rounded up to
        // twice itself; a leading 9 may round into the decimal before.
        {"torvik at rest on the pre-run's floor", 0, 5.03e-4, "0.0", "0.0005", "-0.0005"},
        {"just below a thousandth", 0.00096, 0.00096, "0.0#", "0.001", "-0.001"},
        {"a floor kept in single precision", 0, 2.4999999e-4, "0.0", "0.0003", "-0.0003"},
        {"an edge at 0 itself", 0, 0, "0.0", "0.0", "0.0"},
        {"an edge below any decimal", 0, 1e-12, "0.0", "0.0", "0.0"},
        {"tenths", 0.05, 0.05, "0.0", "0.1", "-0.1"},
        {"hundredths of a printed figure", 2.5, 2.5, "0.00", "2.50", "-2.50"},
        {"pendulum's hundredths", 0.456, 0.456, "#.0#", ".46", "-.46"},
        {"whole", 12.6, 12.6, "##", "13", "-13"},
    };
    for (const Velocity_Case& c : velocities) {
        SCOPED_TRACE(c.what);
        const analysis::Axis_Labels l = analysis::Axis_End_Texts(c.shown, c.edge, c.pattern);
        EXPECT_EQ(l.Max, c.max);
        EXPECT_EQ(l.Min, c.min);
    }
    EXPECT_EQ(analysis::Axis_End_Text(-1.7e-4, -1.745e-4, "#.0#"), "-.0002");
    // The user's decimal separator.
    test_guards::Separator_Guard comma{','};
    EXPECT_EQ(analysis::Angle_Axis_Texts(0, 0.5).Min, "-0,5");
    EXPECT_EQ(analysis::Axis_End_Texts(1.7e-4, 1.745e-4, "0.0").Min, "-0,0002");
}

// An end too long for its place beside the graph, one step shorter each
// time: the 0 before the separator goes first, then a power of ten takes the
// place of the zeros after it where that is shorter still; the value stays,
// and a number with no shorter spelling stays as it is.
TEST(GraphScales, AxisEndsHaveShorterSpellingsOfTheSameValue) {
    struct Case {
        char separator;
        const char *text, *shorter;
    } cases[] = {
        {'.', "-0.0005", "-.0005"},     {'.', "0.0005", ".0005"},       {'.', "-0.04", "-.04"},
        {'.', " 0.5", " .5"},           {'.', "-0.00002", "-.00002"},   {'.', "-.00002", "-2E-05"},
        {'.', ".0000000001", "1E-10"},  {'.', ".00000125", "1.25E-06"},
        // No shorter spelling: already short, or a power of ten as long.
        {'.', "-.0005", "-.0005"},      {'.', ".000125", ".000125"},    {'.', "180.5", "180.5"},
        {'.', "-35", "-35"},            {'.', "0", "0"},                {'.', "0.", "0."},
        {'.', "", ""},                  {'.', ".000", ".000"},
        // The decimal comma; a point is then no separator.
        {',', "-0,0005", "-,0005"},     {',', "-,000004", "-4E-06"},    {',', ",00000125", "1,25E-06"},
        {',', ".000125", ".000125"},
    };
    for (const Case& c : cases) {
        test_guards::Separator_Guard separator{c.separator};
        EXPECT_EQ(analysis::Shorter_Axis_End(c.text), c.shorter) << "'" << c.text << "'";
        // Every spelling reads the value it started from.
        std::string plain = c.shorter;
        std::replace(plain.begin(), plain.end(), ',', '.');
        std::string from = c.text;
        std::replace(from.begin(), from.end(), ',', '.');
        EXPECT_EQ(num::read_plain(plain), num::read_plain(from)) << "'" << c.text << "'";
    }
}

}  // namespace
