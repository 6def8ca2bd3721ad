// quadrel's analysis windows and printing: where the held square wave
// switches (by whole ticks, steps, half-steps and samples), the sweep's
// preset and clamps, and the print layout's even samples.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <algorithm>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "dialogs.hpp"
#include "fft_window.hpp"
#include "help_texts.hpp"
#include "numbers.hpp"
#include "print_dialog.hpp"
#include "print_figures.hpp"
#include "quadrel_analysis.hpp"
#include "quadrel_program.hpp"
#include "recording_surface.hpp"
#include "test_guards.hpp"
#include "sheet_printer.hpp"
#include "support/pdf_sheet.hpp"
#include "support/sweep_fixture.hpp"
#include "support/program_fixture.hpp"
#include "support/temp_names.hpp"
#include "support/window_texts.hpp"

namespace {

using plat::Drawn;

constexpr double DEG = M_PI / 180;

// The ticks (1-based) after which the drive sign changed.
std::vector<int> switch_points(const std::vector<double>& sign_after, double start) {
    std::vector<int> out;
    double last = start;
    for (size_t i = 0; i < sign_after.size(); ++i) {
        if (sign_after[i] != last) out.push_back(static_cast<int>(i + 1));
        last = sign_after[i];
    }
    return out;
}

struct QuadrelAnalysis : program_tests::Program_Fixture<quadrel::Quadrel_Program, model::Quadrel_Model> {
    QuadrelAnalysis() : Program_Fixture(0, nullptr) {}
    // A steady motion of n drive periods as Phase hands it over.
    void Steady(int n) {
        S.Saved_Angle = 0.4;
        S.Saved_Velocity = -0.2;
        S.Steady_State = TRUE_FLAG;
        S.Steady_Period = static_cast<Integer>(n);
        S.Periodic_No_Rev = TRUE_FLAG;
        m.Auto_Scale(2);
    }
    plat::Dialog_Script script;
};

// ---- Spectr ------------------------------------------------------------------

struct Spectr_Probe : quadrel::Quadrel_Spectr {
    using Quadrel_Spectr::Quadrel_Spectr;
    using Quadrel_Spectr::Drive_Rule;
};

// The animation switches after every 3360/n fine steps (32 a tick), a pass is
// one drive period, and the graphs are full after 630 ticks for every n, also
// when n does not divide 210 and no pass ever ends.
TEST_F(QuadrelAnalysis, SpectrTicksPerHalfAndPass) {
    struct Case {
        int n;
        std::vector<int> first_switches;
        int pass_ticks;  // 0: a pass never ends
    } cases[] = {{1, {105, 210, 315}, 210}, {2, {53, 105, 158}, 105}, {3, {35, 70, 105}, 70}, {4, {27, 53, 79}, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.n);
        Steady(c.n);
        auto spectr = program.Make_Spectr(m, targets);
        spectr->Show();
        ASSERT_EQ(S.Drive_Factor, 1);
        spectr->Go_Click();
        spectr->Timer1().Set_Enabled(false);  // the test gives the ticks
        std::vector<double> sign;
        int first_pass = 0;
        for (int t = 1; t <= 629; ++t) {
            spectr->Timer_Event();
            sign.push_back(S.Drive_Factor);
            if (first_pass == 0 && spectr->Pass_Count() == 1) first_pass = t;
        }
        const std::vector<int> sw = switch_points(sign, 1);
        ASSERT_GE(sw.size(), 3u);
        EXPECT_EQ(std::vector<int>(sw.begin(), sw.begin() + 3), c.first_switches);
        EXPECT_EQ(first_pass, c.pass_ticks);
        EXPECT_EQ(spectr->Trace_Column(), 629);
        EXPECT_TRUE(spectr->Running());
        // Tick 630 fills the graphs: back to the start of the steady period
        // with +1, and paused (Full_Mode 2).
        spectr->Timer_Event();
        EXPECT_EQ(spectr->Trace_Column(), 0);
        EXPECT_EQ(spectr->Pass_Count(), 0);
        EXPECT_EQ(spectr->Pass_Tick(), 0);
        EXPECT_FALSE(spectr->Running());
        EXPECT_EQ(S.Drive_Factor, 1);
        EXPECT_EQ(S.Drive_Phase, 0);
        EXPECT_EQ(S.Angle, S.Spectr_Start_Angle);
        spectr->Hide();
    }
}

// The menu bar of torvik's window, the empty menu before "&Quit" included.
TEST_F(QuadrelAnalysis, SpectrMenuBar) {
    auto spectr = program.Make_Spectr(m, targets);
    spectr->Show();
    EXPECT_EQ(program_tests::Items(spectr->Menu_Bar()->actions()), "&File|&View|&Options|Explanatio&n|&Help||&Quit");
    spectr->Hide();
}

// The sampled period starts with +1 and switches after the first step whose
// drive time reaches pi: ceil(525/n) steps, the time starting again from 0.
TEST_F(QuadrelAnalysis, SpectrSampleHalves) {
    struct Case {
        int n;
        std::vector<int> halves;
    } cases[] = {{1, {525, 525}}, {2, {263, 263, 263, 261}}, {3, {175, 175, 175, 175, 175, 175}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.n);
        Steady(c.n);
        Spectr_Probe probe(m, program, targets);
        analysis::Spectr_Drive_Rule rule = probe.Drive_Rule(analysis::SPECTR_STEPS);
        std::vector<double> used;  // the sign each step integrates with
        const auto after = rule.After_Step;
        rule.Start = [&, start = rule.Start](Shared_State& s) {
            start(s);
            used.push_back(s.Drive_Factor);
        };
        rule.After_Step = [&](Shared_State& s) {
            after(s);
            used.push_back(s.Drive_Factor);
        };
        analysis::Spectr_Data d;
        analysis::Spectr_Sample_Period(m, d, c.n, rule);
        used.pop_back();  // the sign after the last step drives nothing
        ASSERT_EQ(used.size(), 1050u);
        EXPECT_EQ(used.front(), 1);
        std::vector<int> halves{1};
        for (size_t i = 1; i < used.size(); ++i) {
            if (used[i] != used[i - 1])
                halves.push_back(1);
            else
                ++halves.back();
        }
        EXPECT_EQ(halves, c.halves);
    }
}

// ---- FFT ---------------------------------------------------------------------

TEST_F(QuadrelAnalysis, FFTSignByItsOwnTime) {
    analysis::FFT_Layout L;  // 2048 samples over 32 periods
    L.FFT_Substeps = 40;     // 5120 half steps a period
    struct Case {
        int64_t k;
        double sign;
    } cases[] = {{1, 1}, {2559, 1}, {2560, -1}, {5120, -1}, {5121, 1}, {7679, 1}, {7680, -1}};
    for (const Case& c : cases) EXPECT_EQ(analysis::FFT_Held_Sign(c.k, L), c.sign) << c.k;

    // Three periods do not divide the run into whole half steps; still no
    // drift: exactly six halves, the last ending with the run.
    L.FFT_Periods = 3;
    const int64_t run = 2 * static_cast<int64_t>(L.FFT_Samples) * L.FFT_Substeps;
    int changes = 0;
    double last = 1;
    for (int64_t k = 1; k <= run; ++k) {
        const double s = analysis::FFT_Held_Sign(k, L);
        changes += s != last;
        last = s;
    }
    EXPECT_EQ(changes, 5);
    EXPECT_EQ(last, -1);
}

TEST_F(QuadrelAnalysis, FFTWindowSamplesTheSquareWaveMotion) {
    Steady(1);
    auto fft = program.Make_FFT(m, targets);
    fft->Show();
    EXPECT_EQ(fft->Layout().FFT_Substeps, 40);
    EXPECT_EQ(fft->Layout().FFT_Width, 768);
    ASSERT_TRUE(fft->Has_Spectrum());
    // The strongest line of a pendulum driven well below resonance is the
    // drive's own frequency (line 32 over 32 periods); the square wave adds
    // its third harmonic, which a sine drive lacks.
    const auto mag = analysis::FFT_Magnitudes(fft->Real_Out(), fft->Imag_Out(), fft->Layout().Bins_Shown);
    EXPECT_GT(mag[32], mag[64]);
    EXPECT_GT(mag[96], mag[64]);
    fft->Hide();
}

// ---- Sweep -------------------------------------------------------------------

struct QuadrelSweep : QuadrelAnalysis {
    QuadrelSweep() {
        sweep = program.Make_Sweep(m, targets);
    }
    std::unique_ptr<views::Sweep_Window> sweep;
};

TEST_F(QuadrelSweep, PresetFromTheTitle) {
    S.Form_Code = "Tl";
    sweep->Show();
    EXPECT_EQ(sweep->Caption(), "Scanning across non-linear resonance");
    EXPECT_NEAR(S.Drive_Freq, 0.6, 1e-12);
    EXPECT_EQ(sweep->Label_Freq->Text(), "0.6");
    EXPECT_EQ(S.Ampl_Text, "8.0002 ");
    // The labels the activation writes keep a trailing blank, as the typed
    // texts of this window do.
    EXPECT_EQ(sweep->Label_Amplitude->Text(), "8.0 ");
    EXPECT_EQ(S.Angle0, 0);
    EXPECT_EQ(S.Velocity0, 0);
    EXPECT_EQ(sweep->Label_Left->Text(), " Left:  0.1");
    EXPECT_EQ(sweep->Label_Right->Text(), " Right: 1.3");
    EXPECT_TRUE(sweep->Command_Excite->isVisible());
    EXPECT_FALSE(sweep->Command_Excite->isEnabled());
    // The expected amplitude uses the square wave's fundamental 4A/pi.
    S.Drive_Ampl = 0.1;
    S.Inv_Q = 0.1;
    EXPECT_NEAR(sweep->Rules().Expected_Ampl(S, false), 1.5298, 5e-5);
    sweep->Hide();
}

// The scan carries the frequency away from the one the velocity was typed
// at; a view restarted afterwards runs the typed velocity.
TEST_F(QuadrelSweep, RestartAfterAScanRunsTheTypedVelocity) {
    sweep_tests::Expect_Restart_After_Scan_Runs_The_Typed_Velocity(*this);
}

// The window's ends and the scans stop at the frequencies Settings admit,
// 0.01 .. 32, so the settings a scan leaves are ones Settings take.
TEST_F(QuadrelSweep, ScansStayWithinTheSettings) {
    sweep_tests::Expect_Scans_Stay_Within_The_Settings(*this, 0.01, 32);
}

// From another view the motion goes on from the restore point; too sharp a
// resonance and a missing torque are limited.
TEST_F(QuadrelSweep, ClampsOnActivationKeepTheMotion) {
    struct Case {
        const char* q;
        const char* ampl;
        const char* q_text;
        const char* ampl_text;
        double drive_ampl;
    } cases[] = {{" 50", " 0", "30.0 ", "5.7296 ", 0.1}, {" 20", " 8", " 20", "8.0 ", 8 * DEG}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.q);
        S.Form_Code = "Ph";
        S.Q_Text = c.q;
        S.Ampl_Text = c.ampl;
        ASSERT_TRUE(m.Apply_Settings());
        S.Angle = 0.3;
        S.Velocity = -0.1;
        m.Push_Checkpoint();
        sweep->Show();
        EXPECT_EQ(S.Q_Text, c.q_text);
        EXPECT_EQ(S.Ampl_Text, c.ampl_text);
        EXPECT_NEAR(S.Drive_Ampl, c.drive_ampl, 1e-12);
        EXPECT_NEAR(S.Angle, 0.3, 1e-12);
        EXPECT_NEAR(S.Velocity, -0.1, 1e-12);
        EXPECT_EQ(S.Drive_Factor, 1);
        sweep->Hide();
    }
    EXPECT_NEAR(1 / S.Inv_Q, 20, 1e-9);
    S.Form_Code = "Ph";
    S.Q_Text = " 50";
    ASSERT_TRUE(m.Apply_Settings());
    sweep->Show();
    EXPECT_EQ(sweep->Label_Quality->Text(), "30.0 ");
    EXPECT_NEAR(S.Inv_Q, 1.0 / 30, 1e-15);
    // The left end goes down to 0.1 and no further.
    sweep->Spin_Left(+1);
    sweep->Spin_Left(+1);
    EXPECT_EQ(sweep->Label_Left->Text(), " Left:  0.3");
    for (int i = 0; i < 3; ++i) sweep->Spin_Left(-1);
    EXPECT_EQ(sweep->Label_Left->Text(), " Left:  0.1");
    sweep->Hide();
}

// The sign switches after half the steps of a period and starts again with
// +1 at its end.
TEST_F(QuadrelSweep, SignByStepsOfThePeriod) {
    S.Form_Code = "Tl";
    sweep->Show();
    for (bool sub : {false, true}) {
        SCOPED_TRACE(sub);
        sweep->Subresonance_Click(sub);
        analysis::Sweep_Engine& e = sweep->Engine();
        const int steps = sub ? 800 : 1600;
        ASSERT_EQ(e.Sweep_Steps_Per_Period, steps);
        EXPECT_EQ(sweep->Command_Excite->isEnabled(), sub);
        ASSERT_EQ(S.Drive_Factor, 1);
        analysis::Sweep_Canvas none;
        std::vector<double> sign;
        for (int i = 0; i < 2 * steps; ++i) {
            e.Step(none);
            sign.push_back(S.Drive_Factor);
        }
        EXPECT_EQ(switch_points(sign, 1), (std::vector<int>{steps / 2, steps, steps + steps / 2, 2 * steps}));
    }
    sweep->Hide();
}

// The separatrix is drawn unless its lowest dot, in pixels, lies beyond the
// plane's velocity range in pixels.
TEST_F(QuadrelSweep, SeparatrixGuardInOneUnit) {
    struct Case {
        double max_velocity;
        bool drawn;
    } cases[] = {{2.5, true}, {1.0, false}};
    for (const Case& c : cases) {
        // 2 cos(0.25) / 0.9 = 2.15 stored units at the edge, 215 pixels.
        const auto dots = analysis::Sweep_Separatrix(0.5, 100, 0.9, c.max_velocity, 50);
        EXPECT_EQ(!dots.empty(), c.drawn) << c.max_velocity;
        if (!c.drawn) continue;
        ASSERT_EQ(dots.size(), 102u);
        EXPECT_EQ(dots.front().Column, -50);
        EXPECT_NEAR(dots.front().Offset, 2 * std::cos(0.25) * 100 / 0.9, 1e-9);
        EXPECT_NEAR(dots[50].Offset, 2 * 100 / 0.9, 1e-9);  // x = 0, the top
    }
}

TEST_F(QuadrelSweep, TheoryUsesTheFundamentalAndTheAnalyticBackbone) {
    const quadrel::Quadrel_Sweep_Rules rules;
    EXPECT_FALSE(rules.Has_Backbone_Table());
    const auto backbone = rules.Backbone_Polyline(100, 50, {}, false);
    ASSERT_EQ(backbone.size(), 101u);
    EXPECT_NEAR(backbone[100].Freq, 1 - 4.0 / 16, 1e-12);  // a = 2 rad
    // A = 0.1 rad, Q = 10: the peak at B/g/sqrt(1 - g^2/4) = 1.2748 rad.
    const auto theory = quadrel::Quadrel_Theory(0.1, 0.1, 100);
    ASSERT_FALSE(theory.empty());
    int top = 0;
    for (const auto& p : theory) top = std::max(top, p.Row);
    EXPECT_EQ(top, num::nint(1.2748 * 100));
    EXPECT_EQ(theory.front().Row, num::nint(0.4 / M_PI * 100));
}

// ---- Printing ------------------------------------------------------------------

struct QuadrelPrintFigures : QuadrelAnalysis {
    QuadrelPrintFigures() {
        fig.F = {100, 200, 500, 200, 8, 2, 700, 1, 1, 11746, 0, 0, 0, 1, false, 0};
        fig.F.Angle_Scale = static_cast<float>(500 / S.Pi);
        fig.F.Velocity_Scale = 100;
        fig.F.Energy_Scale = 100;
        S.Anim_Block_Steps = 20;
        m.Set_Anim_Step(S.Two_Pi / fig.F.S / 20);
        S.Drive_Factor = 0;  // as the print preparation leaves it
        S.Drive_Phase = 0;
        S.Angle = 0;
        S.Velocity = 0;
    }
    plat::Recording_Surface page{2000, 2000};
    views::Print_Figures fig{m, page};
};

// The drive curve is a square wave from +A at the frame's left edge: each
// half of a period's samples at one level, drawn one pixel late.
TEST_F(QuadrelPrintFigures, DriveLevelBySamples) {
    fig.F.Figure_Type = analysis::FIG_ANGLE;
    fig.Draw_Figure();
    const double up = 200 + 500 - S.Drive_Ampl * fig.F.Angle_Scale;
    std::string levels;
    bool first = true;
    for (const Drawn& d : page.Ops) {
        if (d.kind != Drawn::Line || d.width != 1) continue;
        if (first) levels += std::lround(d.y1) == std::lround(up) ? '+' : '-';
        first = false;
        levels += std::lround(d.y2) == std::lround(up) ? '+' : '-';
    }
    EXPECT_EQ(levels, "++++++----++++---");
}

TEST_F(QuadrelPrintFigures, PhaseDiagramMarksEveryHalfPeriod) {
    S.History_On = FALSE_FLAG;
    S.Poincare_On = TRUE_FLAG;
    S.Auto_Max_Angle = 1;
    S.Auto_Max_Velocity = 1;
    fig.F.Figure_Type = analysis::FIG_PHASE;
    fig.Draw_Figure();
    int big = 0, small = 0;
    for (const Drawn& d : page.Ops)
        if (d.kind == Drawn::Circle) (d.r == 7 ? big : small) += 1;
    // The start and two marks in each of the two periods.
    EXPECT_EQ(big, 5);
    EXPECT_EQ(small, 5);
}

// The two rings of the marks (7 and 5 printer pixels) on printers of 300
// and 600 dots per inch, and on the PDF file as on paper at 480: there they
// no longer run into one under the widened pens.
TEST_F(QuadrelAnalysis, PhaseRingsStandApartOnEveryPrinter) {
    pdf_sheet::Expect_Phase_Marks<quadrel::Quadrel_Print_Set>(m, targets, 7, 5);
}

using test_printers::Sheet_Printer;

struct QuadrelPrintWindow : program_tests::Print_Dialog<QuadrelAnalysis, quadrel::Quadrel_Print_Set> {
    QuadrelPrintWindow() { Open(); }
    // The data file written by Go, whole.
    std::string Write_File(const std::string& name) { return Written_File(temp_names::Own_Temp_File(name)); }
};

// The page's header and the data file's trailer name the square wave, not
// the sinusoidal torque.
TEST_F(QuadrelPrintWindow, HeaderAndTrailerNameTheSquareWave) {
    EXPECT_EQ(dlg->Text_Header->Text(), "Pendulum Driven by a Square-Wave Torque");
    Width("8", "1");
    dlg->Check_Values->Set_Checked(true);
    const std::string file = Write_File("quadrel_trailer.dat");
    EXPECT_NE(file.find("\r\n\r\n\r\nForced oscillations and rotations of the pendulum under a square-wave torque\r"),
              std::string::npos)
        << file;
    EXPECT_EQ(file.find("inusoidal"), std::string::npos);
    Width("240", "1");
    dlg->Go_Click();
    const auto printed = [&](const std::string& text) {
        return std::any_of(sheet->Ops.begin(), sheet->Ops.end(),
                           [&](const plat::Drawn& d) { return d.kind == plat::Drawn::Text && d.text == text; });
    };
    EXPECT_TRUE(printed("Pendulum Driven by a Square-Wave Torque"));
    // The program's print window is this one.
    const auto made = program.Make_Print_Set(m, targets);
    EXPECT_NE(dynamic_cast<quadrel::Quadrel_Print_Set*>(made.get()), nullptr);
}

// Every period splits into two halves of samples: an odd count is made even,
// and fewer than two samples a period are refused.
TEST_F(QuadrelPrintWindow, SamplesPerPeriodEvenAndAtLeastTwo) {
    struct Case {
        const char* pixels;
        const char* periods;
        bool refused;
        int32_t samples;
    } cases[] = {{"25", "1", false, 24}, {"20", "10", false, 2}, {"14", "10", true, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pixels);
        script.Shown.clear();
        Width(c.pixels, c.periods);
        EXPECT_EQ(!script.Shown.empty(), c.refused);
        if (c.refused) {
            EXPECT_EQ(script.Shown.back().Text,
                      "The plot is too narrow for this time scale: every sample needs a pixel!");
        }
        EXPECT_EQ(dlg->Geometry().Samples_Per_Period, c.samples);
    }
    // Custom maxima do not scale the printout: the pre-run's maxima do.
    S.Auto_Scale_On = FALSE_FLAG;
    S.Custom_Max_Angle = 3;
    Width("240", "1");
    dlg->Go_Click();
    EXPECT_LT(S.Auto_Max_Angle, 2.5f);
}

// The data file integrates the same square wave as the figure: +1 for the
// first half of each period's rows, -1 for the second.
TEST_F(QuadrelPrintWindow, DataFileRowsFollowTheHalves) {
    Width("8", "1");
    ASSERT_EQ(dlg->Geometry().Samples_Per_Period, 8);
    std::string last;
    for (const std::string& line : Written_Rows(temp_names::Own_Temp_File("quadrel_rows.dat")))
        if (!line.empty() && line != "\r") last = line;

    // One period from the initial state by halves of 4 x 20 view steps.
    Shared_State T;
    model::Quadrel_Model twin{T};
    twin.Init_Defaults();
    twin.Set_Anim_Step(T.Two_Pi / 8 / 20);
    for (double s : {1.0, -1.0}) {
        T.Drive_Factor = s;
        for (int i = 0; i < 80; ++i) twin.View_Step();
    }
    const double angle = num::read_plain(last.substr(14, 14));
    ASSERT_GT(std::fabs(T.Angle), 1e-3);
    EXPECT_NEAR(angle, T.Angle, 1e-5);
}

// ---- Help ------------------------------------------------------------------

// The command-button instructions open with a blank line, as torvik's do.
TEST(QuadrelHelp, ControlsOpenWithABlankLine) {
    const quadrel::Quadrel_Program program;
    EXPECT_EQ(program.Make_Help_Texts()->Controls().rfind("\nCommand buttons perform the following functions:     \n\n", 0),
              0u);
}

}  // namespace
