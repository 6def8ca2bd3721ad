// pendulum's analysis without a screen: the spectrum's period and harmonics
// against the exact period of the free pendulum, the phase portrait's runs
// and list rows, the period-versus-energy table and its file, and the
// tutorial's examples.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>

#include "numbers.hpp"
#include "pendulum_analysis.hpp"
#include "support/temp_names.hpp"
#include "test_guards.hpp"

namespace {

namespace fs = std::filesystem;
using namespace pendulum;

constexpr double PI = 3.14159265358979323846;
// The portrait's columns per T0 in its layout.
constexpr int P = 160;

class PendulumAnalysis : public ::testing::Test {
protected:
    test_guards::Separator_Guard separator_{'.'};
};

TEST_F(PendulumAnalysis, SpectrumPeriodMatchesTheEllipticIntegral) {
    struct Case {
        double degrees;
        const char* shown;  // "#0.000", or fewer decimals where only those are known
        const char* pattern;
        int np;
        double dt;
    };
    const Case cases[] = {
        {170, "2.439", "#0.000", 3, 5e-5},
        {90, "1.180", "#0.000", 4, 5e-5},
        {10, "1.002", "#0.000", 4, 5e-5},
        {179.9, "5.37", "0.00", 2, 2e-5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.degrees);
        const double t = Spectr_Compute_Period(c.degrees);
        EXPECT_EQ(num::Format(t, c.pattern), c.shown);
        EXPECT_EQ(Spectr_Periods_Shown(t), c.np);
        // The quarter period is found to within one step, from above.
        const double exact = Exact_Period(c.degrees * PI / 180);
        EXPECT_GE(t, exact - 1e-9);
        EXPECT_LT(t, exact + 4 * c.dt + 1e-9);
    }
}

TEST_F(PendulumAnalysis, SmallSwingIsOneHarmonicAndLargeSwingSetsTheScaleByTheFirst) {
    const Spectr_Analysis small = Spectr_Analyse(10, 500);
    EXPECT_NEAR(small.Degrees[0], 10, 0.02);
    for (int i = 1; i < SPECTR_HARMONICS; ++i) EXPECT_LT(std::fabs(small.Degrees[i]), 0.01) << i;
    // The velocity's first harmonic is the swing's speed at the bottom,
    // negative: the swing starts from the positive turning point.
    EXPECT_NEAR(small.B[0], -small.Max_Speed, 0.002);

    const Spectr_Analysis large = Spectr_Analyse(179.9, 500);
    EXPECT_EQ(large.Np, 2);
    EXPECT_EQ(large.Pp, 250);
    EXPECT_EQ(large.M, 2500);
    EXPECT_GT(std::fabs(large.A[0]), large.Amplitude);
    EXPECT_FLOAT_EQ(Spectr_Scale(large, 100, 80).Angle, static_cast<float>(100 / std::fabs(large.A[0])));
    // Odd harmonics decay but are all there.
    EXPECT_GT(std::fabs(large.Degrees[1]), 1);
}

TEST_F(PendulumAnalysis, SumsInWholePixelsRebuildTheSwing) {
    const Spectr_Analysis a = Spectr_Analyse(170, 500);
    ASSERT_EQ(a.Np, 3);
    ASSERT_EQ(a.Pp, 166);
    const Spectr_Scales s = Spectr_Scale(a, 120, 90);
    // The first harmonic alone is the rounded first term.
    EXPECT_EQ(Spectr_Sum_Angle_Px(a, 0, 7, s.Angle), num::nint(a.A[0] * s.Angle * a.Cos[0][70]));
    // All eleven rebuild the sampled swing within the roundings of the sums.
    for (int j : {0, 20, 41, 83, 120, 166}) {
        SCOPED_TRACE(j);
        EXPECT_NEAR(Spectr_Sum_Angle_Px(a, 10, j, s.Angle), a.Angle[static_cast<size_t>(10 * j)] * s.Angle, 6);
        EXPECT_NEAR(Spectr_Sum_Velocity_Px(a, 10, j, s.Velocity), a.Velocity[static_cast<size_t>(10 * j)] * s.Velocity,
                    6);
    }
    // Each partial sum is rounded as it grows.
    int whole = 0;
    for (int k = 0; k <= 10; ++k) whole = num::nint(whole + a.A[k] * s.Angle * a.Cos[k][200]);
    EXPECT_EQ(Spectr_Sum_Angle_Px(a, 10, 20, s.Angle), whole);
}

TEST_F(PendulumAnalysis, SpectrumCaptionsAndAmplitudeBox) {
    struct Caption {
        int i;
        const char* draw;
        const char* add;
        const char* up_to;
    };
    for (const Caption& c : {Caption{0, "&Draw 1-st", "&Add up to 1", "up to 1"},
                             Caption{1, "&Draw 3-rd", "&Add up to 3", "up to 3"},
                             Caption{2, "&Draw 5-th", "&Add up to 5", "up to 5"},
                             Caption{10, "&Draw 21-th", "&Add up to 21", "up to 21"}}) {
        EXPECT_EQ(Spectr_Draw_Caption(c.i), c.draw);
        EXPECT_EQ(Spectr_Add_Caption(c.i), c.add);
        EXPECT_EQ(Spectr_Up_To_Caption(c.i), c.up_to);
    }
    const auto lines = Spectr_Info_Lines(Spectr_Analyse(10, 500));
    EXPECT_EQ(lines[0], "1--- 10.00 7--- 0.00");
    EXPECT_EQ(lines[2], "5--- 0.00 11-- 0.00");

    struct Entry {
        const char* text;
        double hi;
        bool ok;
    };
    for (const Entry& e : {Entry{" 0.005", 179.99, true}, Entry{"179.995", 179.99, false},
                           Entry{"179.995", 179.999, true}, Entry{"180.5", 180, false}, Entry{"0.0009", 180, false},
                           Entry{"", 180, false}, Entry{"1..2", 180, false}, Entry{"-5", 180, false}}) {
        SCOPED_TRACE(e.text);
        EXPECT_EQ(Spectr_Read_Amplitude(e.text, SPECTR_MIN_AMPLITUDE, e.hi).has_value(), e.ok);
    }
}

TEST_F(PendulumAnalysis, PortraitRunsMeasureThePeriodOfTheirEnergy) {
    struct Case {
        float level;  // 4E/Em
        const char* row;
        const char* period;
    };
    const Case cases[] = {
        {1, " 0.250    060", "1.0732"},     {3, " 0.750    120", "1.3729"}, {3.992f, " 0.998    175", "2.86"},
        {5, " 1.250    180", "0.6426"},     {6, " 1.500    180", "0.5273"},
    };
    const double dt = 1.0 / (96 * P);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row);
        const Energy_Amplitude e = Amplitude_Of_Energy(c.level);
        EXPECT_EQ(Portrait_Row(c.level, e.Amplitude_Deg), c.row);
        const double t = Portrait_Run_Time(c.level, P);
        const std::string shown = num::Format(t, "0.0000");
        EXPECT_EQ(shown.substr(0, std::string(c.period).size()), c.period);
        EXPECT_EQ(Portrait_Row(c.level, e.Amplitude_Deg, t), std::string(c.row) + "    " + shown);
        // Clockwise: the same period.
        EXPECT_NEAR(Portrait_Run_Time(c.level, P, true), t, 1.5 * dt);
        const double exact = c.level < 4 ? Exact_Period(e.Amplitude) : Exact_Revolution(c.level);
        EXPECT_GE(t, exact - 1e-9);
        EXPECT_LT(t, exact + dt + 1e-9);
    }
    EXPECT_EQ(Portrait_Row_Energy(" 0.250    060    1.0732"), " 0.250");
    EXPECT_NEAR(Amplitude_Of_Energy(1).Start_Speed, 1, 1e-12);
}

// On the separatrix the run creeps towards the top and is not cut off at
// the graph's 3 T0: it ends only where the numerical motion crosses zero
// again in its starting direction, and that time is what it measured.
TEST_F(PendulumAnalysis, PortraitRunOnTheSeparatrixGoesOnPastTheGraph) {
    Portrait_Run run(4, false, P);
    for (int c = 0; c < 100 * P && !run.Done; ++c) {
        for (int i = 0; i < Portrait_Run::STEPS_PER_COLUMN && !run.Step(); ++i) {
        }
        if (!run.Done) run.Column_Done();
        // The angle never leaves (-pi, pi] at a column.
        ASSERT_LE(std::fabs(run.Angle), PI);
    }
    ASSERT_TRUE(run.Done);
    EXPECT_GT(run.Time, 3.5);
    EXPECT_GT(run.Column, 3 * P + 1);
    // It ended on crossing zero upwards, within a step of it.
    EXPECT_GT(run.Angle, 0);
    EXPECT_LT(run.Angle, std::fabs(run.Velocity) * 2 * PI / (Portrait_Run::STEPS_PER_COLUMN * P) + 1e-9);
}

class PeriodTable : public PendulumAnalysis {
protected:
    void Write(const std::string& name, const std::string& text) {
        std::ofstream(dir_ / name, std::ios::binary) << text;
    }
    static std::string Rows(int count, int value) {
        std::string s;
        for (int i = 0; i < count; ++i) s += std::to_string(value) + "\r\n";
        return s;
    }
    const temp_names::Fresh_Folder folder_{"pendulum_table"};
    const fs::path& dir_ = folder_.Path;
};

TEST_F(PeriodTable, ComputedTableFollowsThePeriodOfEachEnergy) {
    const int h = 231;
    const std::vector<int> t = Compute_Period_Table(h, P);
    ASSERT_EQ(t.size(), 232u);
    // Row i is 4E/Em = 6 (i + 1)/H: the small swing, 0.25 and the top.
    EXPECT_NEAR(t[0], P, 1);
    const int quarter = h / 6 - 1;  // E/Em = 0.25 at row H/6 - 1
    EXPECT_NEAR(t[static_cast<size_t>(quarter)], Exact_Period(PI / 3) * P, 2);
    EXPECT_NEAR(t[static_cast<size_t>(h)], Exact_Revolution(6) * P, 2);
    // Growing to the separatrix, at most the graph's width, then falling.
    int top = 0;
    for (int i = 0; i <= h; ++i) top = std::max(top, t[static_cast<size_t>(i)]);
    EXPECT_LE(top, 3 * P + 1);
    EXPECT_GT(top, 2 * P);
}

TEST_F(PeriodTable, FileInAnyCaseIsReadAndADamagedOneIsIgnored) {
    const int h = 231;
    const std::vector<int> computed = Compute_Period_Table(h, P);
    Write("P800.DAT", Rows(h + 1, 200));
    EXPECT_EQ(Build_Period_Table(dir_, h, P), std::vector<int>(h + 1, 200));
    // Another layout height reads no file.
    EXPECT_EQ(Build_Period_Table(dir_, 230, P), Compute_Period_Table(230, P));

    struct Damage {
        const char* what;
        std::string text;
    };
    const Damage damaged[] = {
        {"too few", Rows(h, 200)},
        {"too many", Rows(h + 2, 200)},
        {"not a number", Rows(h, 200) + "abc\r\n"},
        {"negative", Rows(h, 200) + "-5\r\n"},
        {"zero", Rows(h, 200) + "0\r\n"},
        {"beyond the graph", Rows(h, 200) + std::to_string(3 * P + 2) + "\r\n"},
        {"huge", Rows(h, 200) + "99999999999999999999\r\n"},
        {"empty", ""},
    };
    for (const Damage& d : damaged) {
        SCOPED_TRACE(d.what);
        fs::remove_all(dir_ / "P800.DAT");
        Write("p800.dat", d.text);
        EXPECT_EQ(Build_Period_Table(dir_, h, P), computed);
        fs::remove(dir_ / "p800.dat");
    }
    // A folder of that name is no table.
    fs::create_directory(dir_ / "p800.dat");
    EXPECT_EQ(Build_Period_Table(dir_, h, P), computed);
    EXPECT_EQ(Build_Period_Table(dir_ / "missing", h, P), computed);
}

TEST_F(PendulumAnalysis, TutorialItemsCarryTheirSettings) {
    struct Item {
        int item;
        const char* q;
        bool friction;
        const char* velocity;
        const char* angle;
        bool parabola;
    };
    const Item items[] = {
        {1, " 18.12", true, " 2.7", " 0.0", false},  {2, "18.1", true, "0.0", "35.0", true},
        {3, " 40.0", true, " 0.0", " 155.0", true},  {4, " 10.0", false, " 0.0", " 179.999", false},
        {5, " 100.0", true, " 2.3", " 0.0", false},
    };
    for (const Item& i : items) {
        SCOPED_TRACE(i.item);
        const Tutor_Example e = Tutor_Item_Example(i.item);
        EXPECT_EQ(e.Q_Text, i.q);
        EXPECT_EQ(e.Friction, i.friction);
        EXPECT_EQ(e.Velocity0_Text, i.velocity);
        EXPECT_EQ(e.Angle0_Text, i.angle);
        EXPECT_EQ(e.Parabola, i.parabola);
    }
    EXPECT_STREQ(Tutor_Item_Example(4).Title, " 4. Limiting Motion of the Pendulum");
    EXPECT_EQ(TUTOR_STEPS_PER_T0, 5760);
    struct Turn {
        double degrees;
        const char* text;
    };
    for (const Turn& t : {Turn{179.999, "180"}, Turn{-35, "-35.0"}, Turn{5.25, "5.25"}, Turn{0, "0.0"}})
        EXPECT_EQ(Tutor_Turning_Text(t.degrees), t.text);
}

}  // namespace
