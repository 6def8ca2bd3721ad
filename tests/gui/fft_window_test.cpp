#include <gtest/gtest.h>

#include <QCoreApplication>
#include <cmath>

#include "dialogs.hpp"
#include "fft_window.hpp"
#include "numbers.hpp"
#include "torvik_program.hpp"
#include "support/program_fixture.hpp"
#include "test_guards.hpp"

namespace {

using Torvik_Fixture = program_tests::Program_Fixture<torvik::Torvik_Program, model::Torvik_Model>;

struct FftWindow : Torvik_Fixture {
    FftWindow() : Torvik_Fixture(std::nullopt, nullptr) {
        S.Saved_Angle = 0.3;
        S.Saved_Velocity = 0.1;
        S.Angle = 1.0;
        S.Velocity = -0.5;
        targets.Phase = [this] { ++phases; };
        fft = std::make_unique<views::FFT_Window>(m, program, targets);
    }
    void Reactivate() {
        other.Show();
        fft->Show();
    }
    // The samples a whole run from the restore point gives, without drawing.
    std::vector<double> Expected_Samples(bool angle_mode) {
        Shared_State copy = S;
        model::Torvik_Model cm{copy};
        analysis::FFT_Motion f;
        return analysis::FFT_Sample_Run(cm, fft->Layout(), angle_mode, f);
    }
    plat::Form other;
    int phases = 0;
    std::unique_ptr<views::FFT_Window> fft;
};

// An activation runs when the restore point's velocity differs from the last
// run's start; the run leaves the live motion and the restore point alone.
TEST_F(FftWindow, ActivationRunsOncePerRestorePoint) {
    fft->Show();
    EXPECT_EQ(fft->Runs_Finished(), 1);
    EXPECT_TRUE(fft->Has_Spectrum());
    EXPECT_TRUE(fft->CmdCalculate->isEnabled());
    EXPECT_TRUE(fft->CmdInverse->isEnabled());
    EXPECT_TRUE(fft->CheckAngle->isEnabled());
    EXPECT_EQ(fft->Caption(), "Graph of the angular velocity and its spectrum");
    EXPECT_EQ(fft->Frame1->title().toStdString(), "Angular velocity vs time and velocity spectrum");
    EXPECT_EQ(fft->Real_In(), Expected_Samples(false));
    EXPECT_EQ(S.Angle, 1.0);
    EXPECT_EQ(S.Velocity, -0.5);
    EXPECT_EQ(S.Saved_Angle, 0.3);
    Reactivate();
    EXPECT_EQ(fft->Runs_Started(), 1);
    S.Saved_Velocity = 0.12;
    Reactivate();
    EXPECT_EQ(fft->Runs_Finished(), 2);
}

TEST_F(FftWindow, LabelsAndSpinLimits) {
    fft->Show();
    EXPECT_EQ(fft->LabelPeriods->Text(), " Sample length 32 periods");
    EXPECT_EQ(fft->LabelFrequency->Text(), " Frequency range 0 -- 6");
    EXPECT_EQ(fft->LabelScale->Text(), " Spectrum Scale Factor = 1");
    using W = views::FFT_Window;
    struct Case {
        void (W::*spin)();
        int presses;
        std::string label;
        plat::Label* W::*which;
    } const cases[] = {
        {&W::Periods_Up, 40, " Sample length 64 periods", &W::LabelPeriods},
        {&W::Periods_Down, 70, " Sample length 2 periods", &W::LabelPeriods},
        {&W::Frequency_Up, 20, " Frequency range 0 -- 20", &W::LabelFrequency},
        {&W::Frequency_Down, 30, " Frequency range 0 -- 2", &W::LabelFrequency},
        {&W::Scale_Up, 12, " Spectrum scale factor = 10", &W::LabelScale},
        {&W::Scale_Down, 12, " Spectrum scale factor = 1", &W::LabelScale},
    };
    for (const Case& c : cases) {
        for (int i = 0; i < c.presses; ++i) (fft.get()->*c.spin)();
        EXPECT_EQ((fft.get()->*c.which)->Text(), c.label);
    }
    // A new length or range: the spectrum buttons wait for a new run.
    EXPECT_FALSE(fft->CmdCalculate->isEnabled());
    EXPECT_FALSE(fft->CmdInverse->isEnabled());
    EXPECT_EQ(fft->Layout().Bins_Shown, 4);
    fft->Velocity_Click();
    EXPECT_TRUE(fft->CmdCalculate->isEnabled());
}

// A spin or Close during a run stops it; the run shows no spectrum and the
// spectrum buttons stay disabled.
TEST_F(FftWindow, SpinAndCloseStopARun) {
    fft->Show();
    const int finished = fft->Runs_Finished();
    fft->On_Sample = [this](int i) {
        if (i == 100) fft->Periods_Up();
    };
    fft->Velocity_Click();
    EXPECT_EQ(fft->Runs_Finished(), finished);
    EXPECT_FALSE(fft->Has_Spectrum());
    EXPECT_FALSE(fft->CmdCalculate->isEnabled());
    EXPECT_TRUE(fft->CmdVelocity->isEnabled());
    EXPECT_FALSE(fft->Run_Going());

    fft->On_Sample = [this](int i) {
        if (i == 5) fft->Exit_Click();
    };
    fft->Velocity_Click();
    EXPECT_EQ(fft->Runs_Finished(), finished);
    EXPECT_EQ(phases, 1);
    EXPECT_FALSE(fft->isVisible());
}

// A new activation during a run stops it and runs afresh after it, never
// inside it: the result is one whole run from the new restore point.
TEST_F(FftWindow, ActivationDuringARunStartsAfresh) {
    fft->Show();
    bool activated = false;
    fft->On_Sample = [&](int i) {
        if (i == 10 && !activated) {
            activated = true;
            S.Saved_Velocity = 0.15;
            Reactivate();
        }
    };
    S.Saved_Velocity = 0.12;
    Reactivate();
    fft->On_Sample = nullptr;
    EXPECT_EQ(fft->Runs_Started(), 3);
    EXPECT_EQ(fft->Runs_Finished(), 2);
    EXPECT_TRUE(fft->Has_Spectrum());
    EXPECT_EQ(fft->Motion().FFT_Start_Value, 0.15);
    EXPECT_EQ(fft->Real_In(), Expected_Samples(false));
}

// The inverse returns the samples; a spectrum of zeros draws nothing.
TEST_F(FftWindow, InverseAndZeroSpectrum) {
    fft->Show();
    const std::vector<double> samples = fft->Real_In();
    fft->Inverse_Click();
    for (size_t i = 0; i < samples.size(); i += 97) EXPECT_NEAR(fft->Real_In()[i], samples[i], 1e-12);

    S.Ampl_Text = " 0";
    ASSERT_TRUE(m.Apply_Settings());
    S.Saved_Angle = S.Saved_Velocity = 0;
    S.Auto_Max_Velocity = 0;
    fft->Velocity_Click();
    ASSERT_TRUE(fft->Has_Spectrum());
    EXPECT_EQ(*std::max_element(fft->Real_Out().begin(), fft->Real_Out().end()), 0.0);
    fft->Calculate_Click();
    // Only the grid: the mean's bar place just above the base line is empty.
    EXPECT_EQ(fft->PicSpectrum->Point(1, 5), S.Graph_Back_Color);
}

// A free small swing without friction is a sine at the natural frequency:
// 1/W = 1.25 drive frequencies, exactly 40 cycles in the 32 periods sampled.
// Its line, and only it, reaches the top of the spectrum at bin 40.
TEST_F(FftWindow, ASineDrawsItsLineAtItsBin) {
    S.Friction_On = FALSE_FLAG;
    S.Ampl_Text = " 0";
    S.Angle0_Text = " 1";
    ASSERT_TRUE(m.Apply_Settings());
    fft->Show();
    fft->Velocity_Click();
    ASSERT_TRUE(fft->Has_Spectrum());
    const auto& L = fft->Layout();
    ASSERT_EQ(L.FFT_Periods, 32);
    const QImage& img = fft->PicSpectrum->Image();
    const QColor line = plat::To_QColor(S.Curve_Color2);
    // The highest pixel of the spectrum's colour, and the columns it fills.
    int top_row = img.height(), top_x = -1;
    for (int y = 0; y < img.height() && top_x < 0; ++y)
        for (int x = 0; x < img.width(); ++x)
            if (img.pixelColor(x, y) == line) {
                top_row = y;
                top_x = x;
                break;
            }
    ASSERT_GE(top_x, 0) << "no spectrum drawn";
    EXPECT_LE(top_row, 2);  // the strongest line fills the height
    const double bin_x = 1.25 * img.width() / L.FFT_Range;  // 40 bins of 1/32
    EXPECT_NEAR(top_x, bin_x, 1.5);
    // Halfway up, nothing of the spectrum's colour away from that line.
    for (int x = 0; x < img.width(); ++x)
        if (std::fabs(x - bin_x) > 3) {
            EXPECT_NE(img.pixelColor(x, img.height() / 2), line) << x;
        }
}

// Angle mode samples the angle; a rotating run withdraws the angle's spectrum
// and the next activation returns to the velocity.
TEST_F(FftWindow, AngleModeAndRotation) {
    fft->Show();
    fft->CheckAngle->Set_Checked(true);
    EXPECT_TRUE(fft->Angle_Mode());
    EXPECT_EQ(fft->CmdVelocity->Caption(), "Draw Angle");
    EXPECT_EQ(fft->Frame1->title().toStdString(), "Angle vs time and spectrum of the angle");
    EXPECT_EQ(fft->Real_In(), Expected_Samples(true));

    S.Friction_On = FALSE_FLAG;
    S.Ampl_Text = " 0";
    ASSERT_TRUE(m.Apply_Settings());
    S.Saved_Angle = 0;
    S.Saved_Velocity = 3;
    fft->Velocity_Click();
    EXPECT_TRUE(fft->Motion().Angle_Wrapped);
    EXPECT_FALSE(fft->CheckAngle->isEnabled());
    S.Saved_Velocity = 2.9;
    Reactivate();
    EXPECT_FALSE(fft->Angle_Mode());
    EXPECT_FALSE(fft->CheckAngle->Checked());
}

// The height is held, the width has a minimum, and the graphs follow it.
TEST_F(FftWindow, ResizeRules) {
    fft->Show();
    EXPECT_EQ(fft->Layout().FFT_Width, 512);
    fft->Set_Width(6000);
    EXPECT_GE(fft->Width(), views::FFT_Window::Min_Width);
    fft->Set_Geometry_Twips(fft->Left(), fft->Top(), 12000, 9000);
    QCoreApplication::processEvents();
    EXPECT_EQ(fft->height(), plat::Twips_To_Pixels(views::FFT_Window::Held_Height));
    EXPECT_EQ(fft->Layout().FFT_Width, fft->PicVelocity->Pixel_Width());
    EXPECT_NEAR(fft->Layout().FFT_Width, (12000 - 415 - 325) / 15.0, 1.0);
    EXPECT_TRUE(fft->Has_Spectrum());
}

}  // namespace
