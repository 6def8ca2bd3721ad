// spirel's sweep: the presets and limits of the window, its frequency
// window about the single well, the theory of the softening or hardening
// spring and its backbone against their formulas, the data file, and whole
// scans: the linear rotor (no debalance) on its exact resonance curve, and
// the bent resonance with its jumps.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <unistd.h>

#include "dialogs.hpp"
#include "numbers.hpp"
#include "spirel_program.hpp"
#include "spirel_sweep.hpp"
#include "support/sweep_fixture.hpp"
#include "test_guards.hpp"

namespace {

constexpr double PI = 3.14159265358979323846;
constexpr double DEG = PI / 180;

// ---- Theory and backbone ----------------------------------------------------------

struct SpirelTheory : ::testing::Test {
    test_guards::Separator_Guard separator_{'.'};
    void Set(const char* k, const char* ampl, const char* q) {
        m.Init_Defaults();
        program_tests::Accept(S, m, {.Ampl = ampl, .Debalance = k, .Q = q, .Friction = true});
    }
    Shared_State S;
    model::Spirel_Model m{S};
};

// Each branch point is the linear resonance of the well, (S - w^2)^2 +
// (q w)^2 = (A/a)^2, moved by the backbone's shift sqrt(H(a)) - sqrt(S); its
// lag is the linear lag against the backbone square H(a).
TEST_F(SpirelTheory, BranchesAgainstTheFormulas) {
    struct Case {
        const char *k, *ampl, *q;
    };
    for (const Case& c : {Case{" 0", " 10", " 10"}, Case{" 1", " 15", " 15"}, Case{" -0.8", " 5", " 8"}}) {
        SCOPED_TRACE(c.k);
        Set(c.k, c.ampl, c.q);
        const double s = S.Single_Well_Freq_Sq, g = S.Gravity_Ratio, q = S.Inv_Q, A = S.Drive_Ampl;
        int points = 0;
        for (double a : {0.2, 0.5, 0.9, 1.3}) {
            const double h = s - g * a * a / 8;
            for (bool upper : {false, true}) {
                const auto v = spirel::Spirel_Branch(S, a, upper);
                if (!v) continue;
                ++points;
                const double wl = v->Freq - (std::sqrt(h) - S.Single_Well_Freq);
                EXPECT_NEAR(A / std::sqrt((s - wl * wl) * (s - wl * wl) + q * q * wl * wl), a, 1e-9) << a;
                EXPECT_NEAR(v->Lag, std::atan2(v->Freq * q, h - v->Freq * v->Freq) / PI, 1e-12) << a;
                // The upper branch stands on the high side of the backbone.
                if (upper) {
                    EXPECT_GT(v->Freq * v->Freq, h - 1e-12);
                }
            }
        }
        EXPECT_GE(points, 4);
    }
    // Without a debalance the theory is the linear oscillator exactly.
    Set(" 0", " 10", " 10");
    const auto v = spirel::Spirel_Branch(S, 1.0, true);
    ASSERT_TRUE(v);
    const double w = v->Freq, A = 10 * DEG;
    EXPECT_NEAR(A / std::sqrt((1 - w * w) * (1 - w * w) + (w / 10) * (w / 10)), 1.0, 1e-9);
}

// The polylines: the start dot at the static deflection, the lower branch
// rising to the peak, the upper branch falling back; the backbone through
// its rows; no point without a real value, however the friction or the
// debalance leave them, and none at all for a well about to split.
TEST_F(SpirelTheory, PolylinesSkipRowsWithoutARealPoint) {
    const double px_per_rad = 100;
    Set(" 1", " 15", " 10");
    const auto pts = spirel::Spirel_Theory(S, px_per_rad);
    ASSERT_GT(pts.size(), 100u);
    EXPECT_EQ(pts.front().Row, num::nint(S.Drive_Ampl / S.Single_Well_Freq_Sq * px_per_rad));
    // The lower branch is tried up to one row above the linear peak.
    int peak = 0;
    for (const auto& p : pts) peak = std::max(peak, p.Row);
    const int ip = num::nint(static_cast<Single>(S.Drive_Ampl / S.Inv_Q /
                                                 std::sqrt(S.Single_Well_Freq_Sq - S.Inv_Q * S.Inv_Q / 4)) *
                             px_per_rad) +
                   1;
    EXPECT_GE(peak, ip - 1);
    EXPECT_LE(peak, ip);
    EXPECT_EQ(pts.back().Row, 1);
    // A softening spring: the backbone leans to low frequencies.
    const auto bone = spirel::Spirel_Backbone(S, 200, px_per_rad);
    ASSERT_EQ(bone.size(), 201u);
    EXPECT_DOUBLE_EQ(bone[0].Freq, S.Single_Well_Freq);
    EXPECT_DOUBLE_EQ(bone[150].Freq, std::sqrt(2 - 1.5 * 1.5 / 8));

    // K 2 (G 4): the backbone square turns negative above sqrt(10) rad, Q
    // 0.3 leaves no peak at all.
    Set(" 2", " 15", " 0.3");
    const auto bone2 = spirel::Spirel_Backbone(S, 400, px_per_rad);
    EXPECT_EQ(bone2.size(), 1u + static_cast<size_t>(std::sqrt(10.0) * px_per_rad));
    for (const auto& p : spirel::Spirel_Theory(S, px_per_rad)) {
        EXPECT_TRUE(std::isfinite(p.Freq) && std::isfinite(p.Lag)) << p.Row;
        EXPECT_LE(p.Row, num::nint(S.Drive_Ampl / S.Single_Well_Freq_Sq * px_per_rad));
    }
    EXPECT_TRUE(std::isfinite(spirel::Spirel_Expected_Ampl(S)));
    EXPECT_GT(spirel::Spirel_Expected_Ampl(S), 0);

    // A well about to split (G -0.95): neither curve.
    S.Gravity_Ratio = -0.95;
    EXPECT_TRUE(spirel::Spirel_Theory(S, px_per_rad).empty());
    EXPECT_TRUE(spirel::Spirel_Backbone(S, 200, px_per_rad).empty());
}

// ---- The window -----------------------------------------------------------------

struct SpirelSweepWindow : sweep_tests::Window<spirel::Spirel_Program, model::Spirel_Model, spirel::Spirel_Sweep> {
    void Set(const char* freq, const char* ampl, const char* k, const char* q) {
        Accept({.Freq = freq, .Ampl = ampl, .Debalance = k, .Q = q});
        S.Form_Code = "Pl";
    }
};

// From the title the window starts at W 0.6, 15 degrees and K 1, and W is
// raised to the left end of the window [sqrt 2 - 0.5, sqrt 2 + 0.5].
TEST_F(SpirelSweepWindow, FromTheTitle) {
    S.Freq_Text = " 1.7";
    S.Debalance_Text = " -0.3";
    ASSERT_TRUE(m.Apply_Settings());
    S.Form_Code = "Tl";
    spirel::Spirel_Sweep& w = Open();
    EXPECT_EQ(w.Caption(), "Scanning across non-linear resonance");
    EXPECT_FLOAT_EQ(S.Sweep_Left, static_cast<float>(std::sqrt(2.0) - 0.5));
    EXPECT_FLOAT_EQ(S.Sweep_Right, static_cast<float>(std::sqrt(2.0) + 0.5));
    EXPECT_DOUBLE_EQ(S.Drive_Freq, S.Sweep_Left);
    EXPECT_EQ(S.Debalance_Text, " 1.0");
    EXPECT_DOUBLE_EQ(S.Gravity_Ratio, 1);
    EXPECT_DOUBLE_EQ(S.Drive_Ampl, 15 * DEG);
    EXPECT_EQ(w.Engine().Sweep_Steps_Per_Period, 800);
    EXPECT_DOUBLE_EQ(S.Anim_Step, 2 * PI / 800);
    EXPECT_EQ(w.Label_Left->Text(), " Left:  0.9");
    EXPECT_EQ(w.Label_Right->Text(), " Right: 1.9");
    EXPECT_EQ(w.Label_Nonlinear->Text(), " 1.0");
    EXPECT_EQ(w.Label14->Text(), " Drive ampl.:");
    EXPECT_EQ(w.Label12->Text(), " Quality Q:");
    EXPECT_EQ(w.Label_Debalance->Text(), " Debalance:");
    EXPECT_FALSE(w.Check_Subresonance->isVisible());
    EXPECT_GE(w.Engine().Scales.Ampl_Axis_Deg, 10);
}

// The phase plane's axes on the custom scale: whole degrees from one degree
// up, its edge's own angle where whole degrees would read 0; the velocity
// (the custom one at the drive frequency) in tenths, or where those read 0
// to its first decimal that is not 0.
TEST_F(SpirelSweepWindow, PhasePlaneAxesNameTheirEnds) {
    const struct {
        double deg, velocity;
        const char* k;  // the debalance, which sets the window's frequencies
        const char *max, *min, *vel_max, *vel_min;
    } cases[] = {{0.5, 0.1, " 1", " 0.5", "-0.5", "0.1", "-0.1"},
                 {1, 1, " 1", " 1", "-1", "0.9", "-0.9"},
                 {35.4, 2, " 1", " 35", "-35", "1.8", "-1.8"},
                 {0.5, 0.1, " -0.8", " 0.5", "-0.5", "0.03", "-0.03"}};  // at W 0.3
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.deg) + " at K" + c.k);
        Set(" 0.3", " 10", c.k, " 10");
        S.Auto_Scale_On = FALSE_FLAG;
        S.Custom_Max_Angle = static_cast<Single>(c.deg * PI / 180);
        S.Custom_Max_Velocity = static_cast<Single>(c.velocity);
        S.Form_Code = "Op";
        spirel::Spirel_Sweep& w = Open();
        EXPECT_EQ(w.Label_AngMax->Text(), c.max);
        EXPECT_EQ(w.Label_AngMin->Text(), c.min);
        EXPECT_EQ(w.Label_VelMax->Text(), c.vel_max);
        EXPECT_EQ(w.Label_VelMin->Text(), c.vel_min);
        w.Hide();
    }
}

// The scan carries the frequency away from the one the velocity was typed
// at; a view restarted afterwards runs the typed velocity.
TEST_F(SpirelSweepWindow, RestartAfterAScanRunsTheTypedVelocity) {
    sweep_tests::Expect_Restart_After_Scan_Runs_The_Typed_Velocity(*this);
}

// The window's ends and the scans stop at the frequencies Settings admit,
// 0.1 .. 10, so the settings a scan leaves are ones Settings take.
TEST_F(SpirelSweepWindow, ScansStayWithinTheSettings) {
    sweep_tests::Expect_Scans_Stay_Within_The_Settings(*this, 0.1, 10);
}

// The limits from the other windows: the window about the single well, K
// raised to -0.8, Q lowered to 15, the amplitude lowered to 15 degrees or,
// when 0, raised to 6; friction always on.
TEST_F(SpirelSweepWindow, LimitsAndTheWindowAboutTheWell) {
    struct Case {
        const char *k, *ampl, *q;
        const char *k_text, *ampl_text, *q_text, *ampl_label;
        double center, half;
    };
    const Case cases[] = {
        {" -0.8", " 10", " 5", " -0.8", " 10", " 5", " 10.0", 0.6, 0.336},
        {" -1.5", " 10", " 5", " -0.8", " 10", " 5", " 10.0", 0.6, 0.336},
        {" 0", " 30", " 40", " 0", " 15.0", " 15.0", " 15.0", 1, 0.4},
        {" 0.5", " 0", " 12", " 0.5", " 6.0", " 12", " 6.0", std::sqrt(1.25), 0.425},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.k);
        Set(" 0.7", c.ampl, c.k, c.q);
        S.Friction_On = FALSE_FLAG;
        spirel::Spirel_Sweep& w = Open();
        EXPECT_EQ(S.Debalance_Text, c.k_text);
        EXPECT_EQ(S.Ampl_Text, c.ampl_text);
        EXPECT_EQ(S.Q_Text, c.q_text);
        EXPECT_EQ(w.Label_Amplitude->Text(), c.ampl_label);
        EXPECT_EQ(S.Friction_On, TRUE_FLAG);
        EXPECT_NEAR(S.Sweep_Left, c.center - c.half, 1e-6);
        EXPECT_NEAR(S.Sweep_Right, c.center + c.half, 1e-6);
        EXPECT_NEAR(S.Damping, S.Inv_Q / S.Drive_Freq, 1e-12);
        EXPECT_GE(S.Drive_Freq, S.Sweep_Left);
    }
}

// A debalance an example may hold beyond Settings' range puts the well's
// window about sqrt(101) by 10.4 either way: its ends stay within the
// frequencies Settings admit, 0.1 .. 10, and so does the start spun down to
// the left end.
TEST_F(SpirelSweepWindow, WindowAboutAFarWellStaysWithinTheSettings) {
    Set(" 0.7", " 10", " 10", " 5");
    spirel::Spirel_Sweep& w = Open();
    ASSERT_DOUBLE_EQ(S.Gravity_Ratio, 100);
    EXPECT_FLOAT_EQ(S.Sweep_Left, 0.1f);
    EXPECT_FLOAT_EQ(S.Sweep_Right, 10);
    EXPECT_GE(S.Drive_Freq, 0.1);
    for (int i = 0; i < 400; ++i) w.Spin_Start(-1);
    EXPECT_GE(S.Drive_Freq, 0.1);
    EXPECT_LE(S.Drive_Freq, 0.15 + 1e-9);
}

// The data file of a small sweep, byte for byte: five columns, the
// down-sweep amplitude of the negative side and both lags; written through a
// temporary file, none left behind.
TEST_F(SpirelSweepWindow, DataFileOfASmallSweep) {
    spirel::Spirel_Sweep& w = Open();
    S.Sweep_Pixels = 4;
    w.Spin_Left(+1);  // 1.014 .. 1.914, 0.225 a column
    ASSERT_EQ(w.Label_Left->Text(), " Left:  1.0");
    w.Up_Click();
    Run(w, 400000);
    ASSERT_EQ(S.Curves_Drawn, TRUE_FLAG);

    S.Ampl_Up = {12.34f, 20.06f, 45.5f, 0, 0};
    S.Ampl_Down[0] = {9, 9, 9, 9, 9};
    S.Ampl_Down[1] = {0, 0, 44.96f, 30.1f, 22.25f};
    S.Lag_Up = {0.1234f, 0.25f, 0.5f, 0, 0};
    S.Lag_Down = {0, 0, 0.7f, 0.9126f, 0.95f};
    const sweep_tests::Data_Target target("spirel_sweep");
    const std::string& path = target.path;
    w.Ask_Data_Path = [&] { return std::optional<std::string>(path); };
    plat::Dialog_Script script;
    w.Store_Data_Click();
    EXPECT_TRUE(script.Shown.empty());
    EXPECT_EQ(target.Bytes(),
              "Quality factor =  10.0\r\n"
              "Amplitude of the axis =  15.0\r\n"
              "Frequency     Amplit. Up    Ampl. Down    Phase Lag Up  Phase Lag Dw\r\n"
              " 1.014         12.3          0             .123          0\r\n"
              " 1.239         20.1          0             .25           0\r\n"
              " 1.464         45.5          45            .5            .7\r\n"
              " 1.689         0             30.1          0             .913\r\n"
              " 1.914         0             22.3          0             .95\r\n");
    EXPECT_EQ(target.Entries(), 1);
}

// Without a debalance the rotor is a linear oscillator: the steady sweep's
// curve lies on A / sqrt((1 - W^2)^2 + (W/Q)^2) within a pixel of the
// amplitude picture at every recorded column.
TEST_F(SpirelSweepWindow, LinearRotorOnItsExactCurve) {
    Set(" 0.6", " 10", " 0", " 5");
    spirel::Spirel_Sweep& w = Open();
    ASSERT_DOUBLE_EQ(S.Drive_Freq, 0.6);
    w.Up_Click();
    Run(w, 20000000);
    ASSERT_FALSE(w.Engine().Sweeping);
    const double A = 10 * DEG, q = 0.2, px_per_deg = w.Engine().Px_Per_Deg;
    const int pixels = S.Sweep_Pixels;
    const double step = (static_cast<double>(S.Sweep_Right) - S.Sweep_Left) / pixels;
    double worst = 0;
    int recorded = 0;
    for (int i = 0; i < pixels; ++i) {
        const double a = S.Ampl_Up[static_cast<size_t>(i)];
        if (a == 0) continue;
        ++recorded;
        const double W = S.Sweep_Left + i * step;
        const double exact = A / std::sqrt((1 - W * W) * (1 - W * W) + (W * q) * (W * q)) / DEG;
        worst = std::max(worst, std::fabs(a - exact) * px_per_deg);
    }
    std::printf("linear rotor: %d columns, largest difference %.4f px (%.4f deg)\n", recorded, worst,
                worst / px_per_deg);
    RecordProperty("largest_difference_px", num::Format(worst, "0.0000"));
    EXPECT_GT(recorded, pixels * 9 / 10);
    EXPECT_LT(worst, 1.0);
}

}  // namespace
