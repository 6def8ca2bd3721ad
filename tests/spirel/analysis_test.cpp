// spirel's harmonics window and printing: the steady period sampled by
// classical Runge-Kutta steps (against the linear rotor's exact motion), a
// new analysis only when the restore point moved, the pause mode held while
// the window is open, "&Quit" back to the title, a one-sided motion about its
// mean; the printed parameter line, the figures' captions, the energy from
// the bottom of the well, and data rows that never wrap with their trailer.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <complex>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "dialogs.hpp"
#include "numbers.hpp"
#include "recording_surface.hpp"
#include "spirel_analysis.hpp"
#include "spirel_program.hpp"
#include "support/program_fixture.hpp"
#include "support/temp_names.hpp"
#include "test_guards.hpp"

namespace {

using plat::Drawn;

constexpr double PI = 3.14159265358979323846;

struct SpirelAnalysis : program_tests::Program_Fixture<spirel::Spirel_Program, model::Spirel_Model> {
    SpirelAnalysis() : Program_Fixture(0, nullptr) { targets.Title = [this] { ++titles; }; }
    void Set(const char* freq, const char* ampl, const char* k, const char* q) {
        Accept({.Freq = freq, .Ampl = ampl, .Debalance = k, .Q = q, .Friction = true});
    }
    // The linear rotor's steady motion in drive phase: x = Im(Z e^(i t)),
    // v = Re(Z e^(i t)), Z = A / (1 - W^2 + i W / Q).
    std::complex<double> Steady_Z() const {
        const double W = S.Drive_Freq;
        return S.Drive_Ampl / std::complex<double>(1 - W * W, W * S.Inv_Q);
    }
    plat::Dialog_Script script;
    int titles = 0;
};

// From the steady state of the linear rotor every sample lies on its exact
// motion; a drive refreshed only once a step would miss it by far more.
TEST_F(SpirelAnalysis, SampledPeriodOfTheLinearRotor) {
    for (int n : {1, 2}) {
        SCOPED_TRACE(n);
        Set(" 0.8", " 15", " 0", " 10");
        const std::complex<double> Z = Steady_Z();
        S.Spectr_Start_Angle = static_cast<Single>(Z.imag());
        S.Spectr_Start_Velocity = static_cast<Single>(Z.real());
        analysis::Spectr_Data d;
        spirel::Sample_Steady_Period(m, d, n);
        EXPECT_DOUBLE_EQ(S.Anim_Step, 2 * PI * n / 1050);
        double worst = 0;
        for (int i = 0; i <= 1050; ++i) {
            const std::complex<double> z = Z * std::exp(std::complex<double>(0, 2 * PI * n * i / 1050));
            worst = std::max({worst, std::fabs(d.Angle_Samples[static_cast<size_t>(i)] - z.imag()),
                              std::fabs(d.Velocity_Samples[static_cast<size_t>(i)] - z.real())});
        }
        EXPECT_LT(worst, 2e-6);
        EXPECT_NEAR(S.Drive_Phase, 2 * PI * n, 1e-9);
        EXPECT_NEAR(S.Angle, d.Angle_Samples[1050], 1e-6);
    }
}

// With gravity the samples follow the rotor's own equation,
// phi'' = -(phi - A sin t + G sin phi) / W^2 - phi' / (Q W), integrated here
// with ten times finer steps: a debalance that stiffens the spring (K > 0)
// and one that makes the double well (K < 0), from a state off the rest.
TEST_F(SpirelAnalysis, SampledPeriodWithGravity) {
    for (const char* k : {" 1.2", "-1.5"}) {
        SCOPED_TRACE(k);
        Set(" 0.8", " 15", k, " 10");
        const double K = num::read_plain(k), G = K * std::fabs(K), W = 0.8, A = 15 * PI / 180, Q = 10;
        const auto accel = [&](double t, double x, double v) {
            return -(x - A * std::sin(t) + G * std::sin(x)) / (W * W) - v / (Q * W);
        };
        S.Spectr_Start_Angle = 0.7f;
        S.Spectr_Start_Velocity = -0.3f;
        analysis::Spectr_Data d;
        spirel::Sample_Steady_Period(m, d, 1);
        constexpr int FINE = 10;
        const double h = 2 * PI / 1050 / FINE;
        double t = 0, x = 0.7, v = -0.3, worst = 0;
        for (int i = 1; i <= 1050; ++i) {
            for (int j = 0; j < FINE; ++j) {
                const double k1x = v, k1v = accel(t, x, v);
                const double k2x = v + k1v * h / 2, k2v = accel(t + h / 2, x + k1x * h / 2, v + k1v * h / 2);
                const double k3x = v + k2v * h / 2, k3v = accel(t + h / 2, x + k2x * h / 2, v + k2v * h / 2);
                const double k4x = v + k3v * h, k4v = accel(t + h, x + k3x * h, v + k3v * h);
                x += (k1x + 2 * k2x + 2 * k3x + k4x) * h / 6;
                v += (k1v + 2 * k2v + 2 * k3v + k4v) * h / 6;
                t += h;
            }
            worst = std::max({worst, std::fabs(d.Angle_Samples[static_cast<size_t>(i)] - x),
                              std::fabs(d.Velocity_Samples[static_cast<size_t>(i)] - v)});
        }
        EXPECT_LT(worst, 1e-5);
        EXPECT_NEAR(S.Angle, x, 1e-6);
        EXPECT_NEAR(S.Velocity, v, 1e-6);
    }
}

// The graphs' angle scale: the framework's for a motion through 0, the whole
// swing in 1/1.6 of the height for one on either side.
TEST_F(SpirelAnalysis, OneSidedScale) {
    struct Case {
        Single max, min;
        double scale;
    } const cases[] = {{0.5f, -0.3f, 100 / 0.5}, {1.2f, 0.4f, 160 / 0.8}, {-0.2f, -1.0f, 160 / 0.8}};
    for (const Case& c : cases) {
        S.Auto_Max_Angle = c.max;
        S.Min_Angle = c.min;
        S.Auto_Max_Velocity = 1;
        EXPECT_EQ(spirel::One_Sided(S), c.min * c.max > 0);
        EXPECT_NEAR(spirel::Spectr_Scales_Of(S, 100, 100).Angle_Scale, c.scale, 1e-3) << c.max;
    }
}

// ---- The window ------------------------------------------------------------------

struct Spectr_Probe : spirel::Spirel_Spectr {
    using Spirel_Spectr::Quit_Click;
    using Spirel_Spectr::Spirel_Spectr;
};

struct SpirelSpectr : SpirelAnalysis {
    SpirelSpectr() {
        // A steady period of the linear rotor, found by the phase window.
        Set(" 0.8", " 15", " 0", " 10");
        const std::complex<double> Z = Steady_Z();
        S.Saved_Angle = Z.imag();
        S.Saved_Velocity = Z.real();
        S.Steady_State = TRUE_FLAG;
        S.Steady_Period = 1;
        S.Periodic_No_Rev = TRUE_FLAG;
        m.Auto_Scale(2);
        spectr = std::make_unique<Spectr_Probe>(m, program, targets);
    }
    ~SpirelSpectr() override { spectr->Hide(); }
    std::unique_ptr<Spectr_Probe> spectr;
};

// The same restore point is analysed once; a move of more than 0.005 in the
// angle analyses the period again. Full_Mode is 2 only while the window is
// open; "&Quit" leaves for the title and gives the mode back.
TEST_F(SpirelSpectr, AnalysedOnceAndThePauseModeHeldWhileOpen) {
    S.Full_Mode = 0;
    spectr->Show();
    EXPECT_EQ(spectr->Computations(), 1);
    EXPECT_EQ(S.Full_Mode, 2);
    EXPECT_EQ(spectr->Label_Nonlinear->Text(), " 0.0");
    EXPECT_EQ(spectr->Caption_Nonlinear->Text(), " Debalance Freq.:");
    spectr->Exit_Click();
    EXPECT_EQ(S.Full_Mode, 0);
    EXPECT_EQ(titles, 1);

    for (double move : {0.004, 0.006}) {
        S.Saved_Angle = S.Spectr_Start_Angle + move;
        S.Saved_Velocity = S.Spectr_Start_Velocity;
        S.Full_Mode = 1;
        spectr->Show();
        EXPECT_EQ(spectr->Computations(), move < 0.005 ? 1 : 2) << move;
        EXPECT_EQ(S.Full_Mode, 2);
        spectr->Quit_Click();
        EXPECT_FALSE(spectr->isVisible());
        EXPECT_EQ(S.Full_Mode, 1);
    }
    EXPECT_EQ(titles, 3);
}

// A motion on one side of 0 is drawn about its mean: the trace starts at the
// start angle's distance from the mean.
TEST_F(SpirelSpectr, OneSidedMotionAboutItsMean) {
    spectr->Show();
    spectr->Exit_Click();
    S.Auto_Max_Angle = 0.9f;
    S.Min_Angle = 0.3f;
    S.Saved_Angle = S.Spectr_Start_Angle;
    S.Saved_Velocity = S.Spectr_Start_Velocity;
    spectr->Show();
    const Single scale = spectr->Scales().Angle_Scale;
    EXPECT_NEAR(scale, 1.6 * spectr->Angle_Half_Height() / 0.6, 1e-3);
    EXPECT_EQ(spectr->Prev_Angle_Y(),
              num::nint((static_cast<double>(S.Spectr_Start_Angle) - S.Angle_Cos_Coef[0]) * scale));
}

// ---- Printing ------------------------------------------------------------------

struct Print_Probe : spirel::Spirel_Print_Figures {
    using Spirel_Print_Figures::Potential_Energy;
    using Spirel_Print_Figures::Spirel_Print_Figures;
};

struct SpirelPrint : program_tests::Print_Dialog<SpirelAnalysis, spirel::Spirel_Print_Set> {
    void Open(const char* pixels, const char* periods) {
        Print_Dialog::Open();
        Width(pixels, periods);
    }
};

// The window's texts, and the line of parameter values with the debalance,
// with and without friction.
TEST_F(SpirelPrint, TextsAndParameterLine) {
    Set(" 0.8", " 15.0", " -0.5", " 10.0");
    Open("400", "1");
    EXPECT_EQ(dlg->Caption(), " Driven Torsion Pendulum -- Print Job");
    EXPECT_EQ(dlg->Text_Header->Text(), "Sinusoidally driven torsion pendulum");
    dlg->Check_Caption->Set_Checked(true);
    const char* captions[] = {"Fig. 1  Deflection Angle Time Dependence Graph",
                              "Fig. 2  Angular Velocity Time Dependence Graph",
                              "Fig. 3  Deflection Angle and Angular Velocity Graph",
                              "Fig. 4  Phase Diagram of the Torsion Pendulum",
                              "Fig. 5  Energy Transformations Time Dependence Graph"};
    for (int f = 5; f >= 1; --f) {
        dlg->Figure_Option_Click(f);
        EXPECT_EQ(dlg->Text_Caption->Text(), captions[f - 1]);
    }
    dlg->Check_Values->Set_Checked(true);
    dlg->Go_Click();
    EXPECT_EQ(Printed_Values(), "(debalance =  -0.5, quality  10.0, driving freq.  0.8, driving ampl.  15.0, initial defl.  "
                         "0.0 degr., init. ang. velocity  0.0)");
    S.Friction_On = FALSE_FLAG;
    EXPECT_EQ(spirel::Print_Values_Line(S), "(debalance =  -0.5, no friction, driving freq.  0.8, driving ampl.  "
                                            "15.0, initial defl.  0.0 degr., init. ang. velocity  0.0)");
}

// The energy figure's potential is the rotor's own, from the bottom of the
// well with the spring end at its extreme.
TEST_F(SpirelPrint, PotentialFromTheBottomOfTheWell) {
    Set(" 0.8", " 15", " 1.5", " 10");
    plat::Recording_Surface page{1000, 1000};
    Print_Probe fig(m, page);
    for (double x : {0.0, 0.7, -2.5, 7.0}) {
        S.Angle = x;
        S.Drive_Factor = 0.3;
        EXPECT_FLOAT_EQ(fig.Potential_Energy(),
                        static_cast<float>(model::Spirel_Potential(x, S.Drive_Ampl * 0.3, S.Gravity_Ratio) -
                                           S.Energy_Ref));
    }
}

// A rotor that swings over the top: the rows run on beyond a half turn, and
// the trailer names the torsion pendulum with its debalance.
TEST_F(SpirelPrint, DataRowsNeverWrapAndTheTrailer) {
    Set(" 0.8", " 15.0", " 0.5", " 10.0");
    S.Angle0_Text = " 170.0";
    S.Velocity0_Text = " 2.5";
    S.Friction_On = FALSE_FLAG;
    ASSERT_TRUE(m.Apply_Settings());
    Open("400", "4");
    dlg->Check_Values->Set_Checked(true);
    const std::vector<std::string> rows = Written_Rows(temp_names::Own_Temp_File("spirel_rows.dat"));
    // The names, the start row, 100 rows a period, five lines of trailer.
    ASSERT_EQ(rows.size(), 2u + 400 + 5);
    const auto angle_of = [](const std::string& row) { return num::read_plain(row.substr(14, 14)); };
    EXPECT_NEAR(angle_of(rows[1]), 170 * PI / 180, 1e-6);
    double widest = 0, last = angle_of(rows[1]);
    for (size_t i = 2; i < 2 + 400; ++i) {
        const double a = angle_of(rows[i]);
        widest = std::max(widest, std::fabs(a));
        EXPECT_LT(std::fabs(a - last), PI) << rows[i];  // no jump by a turn
        last = a;
    }
    EXPECT_GT(widest, PI);
    EXPECT_EQ(rows[402], "\r");
    EXPECT_EQ(rows[403], "\r");
    EXPECT_EQ(rows[404], "Forced Oscillations of a Torsion Pendulum\r\r");
    EXPECT_EQ(rows[405], "Parameters:  no friction, debalance  0.5, drive frequency 0.8, drive amplitude 15, "
                         "initial deflection  170.0 degrees,  initial angular velocity  2.5\r");
    EXPECT_EQ(rows[406].rfind("The columns in the file correspond to the following quantities:", 0), 0u);
}

// The trailer names the drive frequency behind one blank, whether its text
// is one the program wrote (" 0.8") or one a shipped set stores ("1").
TEST_F(SpirelAnalysis, TrailerNamesTheDriveFrequency) {
    const std::pair<const char*, const char*> cases[] = {{" 0.8", ", drive frequency 0.8, "},
                                                         {"1", ", drive frequency 1, "}};
    for (const auto& [text, named] : cases) {
        S.Freq_Text = text;
        EXPECT_NE(spirel::Data_Params_Line(S).find(named), std::string::npos) << spirel::Data_Params_Line(S);
    }
}

// The figures of a rotor that swings over the top: the angle curve (width 2
// in figures 1 and 4, 3 in figure 3) runs on as one unbroken line, where a
// wrap at a half turn would break it at the frame's edges.
TEST_F(SpirelPrint, FiguresNeverWrap) {
    S.Angle0_Text = " 170.0";
    S.Velocity0_Text = " 2.5";
    S.Friction_On = FALSE_FLAG;
    ASSERT_TRUE(m.Apply_Settings());
    Open("400", "4");
    struct Case {
        int figure, width;
    } const cases[] = {{1, 2}, {3, 3}, {4, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.figure);
        dlg->Figure_Option_Click(c.figure);
        sheet->Ops.clear();
        dlg->Go_Click();
        std::vector<Drawn> curve;
        for (const Drawn& d : sheet->Ops)
            // The time figures' samples are a pixel apart (the legend's lines
            // are longer).
            if (d.kind == Drawn::Line && d.width == c.width && (c.figure == 4 || d.x2 == d.x1 + 1))
                curve.push_back(d);
        ASSERT_GT(curve.size(), 300u);
        int breaks = 0;
        for (size_t i = 1; i < curve.size(); ++i)
            breaks += curve[i].x1 != curve[i - 1].x2 || curve[i].y1 != curve[i - 1].y2;
        EXPECT_EQ(breaks, 0);
        dlg->Eject_Click();
    }
}

}  // namespace
