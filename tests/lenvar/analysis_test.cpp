// lenvar's harmonics and FFT windows: the FFT's sampling (32 periods, 60
// steps a sample, a range of 6, its labels and resize rules) through the
// model's momentum, and the harmonics window's demonstration case, its
// length curves, its timer and its glide.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "dialogs.hpp"
#include "lenvar_analysis.hpp"
#include "lenvar_program.hpp"
#include "rotor_reference.hpp"
#include "numbers.hpp"
#include "recording_surface.hpp"
#include "support/pdf_sheet.hpp"
#include "support/program_fixture.hpp"
#include "support/temp_names.hpp"
#include "test_guards.hpp"

namespace {

using plat::Drawn;

constexpr double PI = 3.14159265358979323846;

struct LenvarAnalysis : program_tests::Program_Fixture<lenvar::Lenvar_Program, model::Lenvar_Model> {
    LenvarAnalysis() : Program_Fixture(0, nullptr) {}
    plat::Dialog_Script script;
};

// One classical Runge-Kutta step of (angle, momentum) written out.
void Rk4(double& x, double& L, double& tau, double h, double A, double w2, double d) {
    const auto len = [A](double t) { return 1 + A * std::cos(t); };
    const auto fx = [&](double, double ll, double l) { return ll / (l * l); };
    const auto fl = [&](double xx, double ll, double l) { return -w2 * l * std::sin(xx) - d * ll / (l * l); };
    const double l1 = len(tau), l2 = len(tau + h / 2), l4 = len(tau + h);
    const double k1x = fx(x, L, l1), k1l = fl(x, L, l1);
    const double k2x = fx(x + k1x * h / 2, L + k1l * h / 2, l2), k2l = fl(x + k1x * h / 2, L + k1l * h / 2, l2);
    const double k3x = fx(x + k2x * h / 2, L + k2l * h / 2, l2), k3l = fl(x + k2x * h / 2, L + k2l * h / 2, l2);
    const double k4x = fx(x + k3x * h, L + k3l * h, l4), k4l = fl(x + k3x * h, L + k3l * h, l4);
    x += h / 6 * (k1x + 2 * k2x + 2 * k3x + k4x);
    L += h / 6 * (k1l + 2 * k2l + 2 * k3l + k4l);
    tau += h;
}

// ---- FFT ---------------------------------------------------------------------

// The load: 2048 samples over 32 periods, 60 steps each, harmonics up to 6
// times the drive frequency, the labels; the samples are the velocity of the
// motion in angle and momentum from the restore point, and the live motion
// is left at the restore point.
TEST_F(LenvarAnalysis, FFTSamplesAndRange) {
    S.Angle = 0.7;
    S.Velocity = -0.3;
    S.Drive_Phase = 5;
    auto fft = program.Make_FFT(m, targets);
    fft->Show();
    const analysis::FFT_Layout& L = fft->Layout();
    EXPECT_EQ(L.FFT_Samples, 2048);
    EXPECT_EQ(L.FFT_Periods, 32);
    EXPECT_EQ(L.FFT_Substeps, 60);
    EXPECT_EQ(L.FFT_Range, 6);
    EXPECT_EQ(L.Bins_Shown, 192);
    EXPECT_EQ(fft->LabelPeriods->Text(), " Sample = 32 periods");
    EXPECT_EQ(fft->LabelScale->Text(), " Spectrum Scale Factor = 1");
    EXPECT_FALSE(fft->Angle_Mode());
    ASSERT_EQ(fft->Runs_Finished(), 1);

    const std::vector<double>& v = fft->Real_In();
    ASSERT_EQ(v.size(), 2048u);
    double x = S.Saved_Angle, mom = S.Saved_Velocity * (1 + S.Drive_Ampl) * (1 + S.Drive_Ampl), tau = 0;
    const double h = 2 * PI / 64 / 60;
    for (int i = 0; i < 2048; ++i) {
        for (int k = 0; k < 60; ++k) Rk4(x, mom, tau, h, S.Drive_Ampl, S.Inv_Freq_Sq, S.Damping);
        const double l = 1 + S.Drive_Ampl * std::cos(tau);
        if (i == 0 || i == 63 || i == 2047) {
            EXPECT_NEAR(v[static_cast<size_t>(i)], mom / (l * l), 1e-9) << i;
        }
    }
    // The pre-run of the activation leaves the live motion at the restore
    // point, at the start of a period.
    EXPECT_EQ(S.Angle, S.Saved_Angle);
    EXPECT_EQ(S.Velocity, S.Saved_Velocity);
    EXPECT_EQ(S.Drive_Phase, 0);
    // Every activation samples again, the same start or not.
    plat::Form other;
    other.Show();
    fft->Show();
    EXPECT_EQ(fft->Runs_Finished(), 2);
    fft->Hide();
}

// The height is held at 7100 twips and the width kept above its floor.
TEST_F(LenvarAnalysis, FFTResizeRules) {
    auto fft = program.Make_FFT(m, targets);
    fft->Show();
    fft->Set_Width(6000);
    EXPECT_GE(fft->Width(), views::FFT_Window::Min_Width);
    fft->Set_Geometry_Twips(fft->Left(), fft->Top(), 12000, 9000);
    QCoreApplication::processEvents();
    EXPECT_EQ(fft->height(), plat::Twips_To_Pixels(views::FFT_Window::Held_Height));
    EXPECT_NEAR(fft->Layout().FFT_Width, (12000 - 415 - 325) / 15.0, 1.0);
    fft->Hide();
}

// ---- Spectr ------------------------------------------------------------------

struct LenvarSpectr : LenvarAnalysis {
    void Open() {
        spectr = program.Make_Spectr(m, targets);
        spectr->Show();
    }
    lenvar::Lenvar_Spectr& W() { return static_cast<lenvar::Lenvar_Spectr&>(*spectr); }
    ~LenvarSpectr() override {
        if (spectr) spectr->Hide();
    }
    std::unique_ptr<views::Spectr_Window> spectr;
};

// Without a steady state the window analyses one period of its own case
// from its initial conditions, and shows its parameters in its own texts.
TEST_F(LenvarSpectr, DemonstrationCase) {
    Open();
    EXPECT_EQ(S.Freq_Text, " 0.5");
    EXPECT_EQ(S.Ampl_Text, " 15.0");
    EXPECT_EQ(S.Q_Text, " 15.0");
    EXPECT_EQ(S.Angle0_Text, " 64.61");
    EXPECT_EQ(S.Velocity0_Text, " 0.603");
    EXPECT_EQ(S.Friction_On, TRUE_FLAG);
    EXPECT_DOUBLE_EQ(S.Period_Ratio, 0.5);
    EXPECT_NEAR(S.Spectr_Start_Angle, 64.61 * PI / 180, 1e-6);
    EXPECT_NEAR(S.Spectr_Start_Velocity, 0.603 / 2, 1e-6);
    EXPECT_EQ(S.Fourier_Done, TRUE_FLAG);
    EXPECT_EQ(W().Label_Frequency->Text(), " 0.5");
    EXPECT_EQ(W().Label_Amplitude->Text(), " 15.0%");
    EXPECT_EQ(W().Quality_Value->Text(), " 15.0");
    EXPECT_EQ(W().Caption_Frequency->Text(), " Period of Modulation");
    EXPECT_EQ(W().Unit_Amplitude->Text(), " (in percent)");
    EXPECT_EQ(W().Rules().Glide_Step, 0.01);
}

// The sampled period is the motion in angle and momentum from the start,
// rebuilt at the length of the restore point's phase, a period boundary,
// whatever phase a run of the window left in the motion; the angle is
// brought back into the frame after each substep.
TEST_F(LenvarAnalysis, SampledPeriodFollowsTheMomentum) {
    S.Spectr_Start_Angle = 3.0f;
    S.Spectr_Start_Velocity = 0.8f;
    S.Saved_Period_Count = 3;
    S.Drive_Phase = 2 * PI * 3 + 1.3;
    analysis::Spectr_Data d;
    lenvar::Sample_Steady_Period(m, d, 2);
    double x = S.Spectr_Start_Angle, mom = S.Spectr_Start_Velocity * std::pow(1 + S.Drive_Ampl, 2), tau = 0;
    const double h = 2 * PI * 2 / 10500;
    for (int i = 1; i <= 1050; ++i) {
        for (int k = 0; k < 10; ++k) {
            Rk4(x, mom, tau, h, S.Drive_Ampl, S.Inv_Freq_Sq, S.Damping);
            if (x >= PI) x -= 2 * PI;
        }
        if (i % 350 == 0) {
            const double l = 1 + S.Drive_Ampl * std::cos(tau);
            EXPECT_NEAR(d.Angle_Samples[static_cast<size_t>(i)], x, 1e-5) << i;
            EXPECT_NEAR(d.Velocity_Samples[static_cast<size_t>(i)], mom / (l * l), 1e-5) << i;
        }
    }
    EXPECT_FLOAT_EQ(d.Angle_Samples[0], 3.0f);
    EXPECT_NEAR(S.Anim_Step, h, 1e-15);
}

// The length curves: the length's change on the angle graph, its rate on
// the velocity graph, both turned over with the opposite start.
TEST_F(LenvarSpectr, LengthCurvesFollowTheSign) {
    for (int sign : {+1, -1}) {
        SCOPED_TRACE(sign);
        S.Mod_Sign = sign;
        Open();
        const int a = W().Mod_Amp_Px();
        EXPECT_EQ(a, num::nint(sign * 0.15 * W().Angle_Half_Height()));
        EXPECT_NE(a, 0);
        spectr->Hide();
        spectr.reset();
    }
}

// The timer runs two ticks an event at 2 Speed + 1 ms.
TEST_F(LenvarSpectr, TimerPace) {
    for (int speed : {0, 50}) {
        S.Speed = speed;
        Open();
        EXPECT_EQ(W().Rules().Ticks_Per_Timer, 2);
        EXPECT_EQ(W().Rules().Busy_Roots_Per_Step, 0);
        W().Go_Click();
        EXPECT_TRUE(W().Running());
        const int before = W().Pass_Tick();
        W().Timer_Event();
        EXPECT_EQ(W().Pass_Tick(), before + 2);
        W().Go_Click();
        spectr->Hide();
        spectr.reset();
    }
}

// ---- Printing ------------------------------------------------------------------

using LenvarPrint = program_tests::Print_Dialog<LenvarAnalysis, lenvar::Lenvar_Print_Set>;

TEST(LenvarDriveScale, Thresholds) {
    struct Case {
        double ampl, fraction;
    } const cases[] = {{0.15, 1}, {0.5, 0.5}, {0.9, 0.5}, {1, 0.25}, {2, 0.125}, {4, 0.0625}, {-0.15, 1}, {-0.6, 1}};
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(lenvar::Drive_Print_Scale(c.ampl, 1000), static_cast<float>(c.fraction * c.ampl * 1000))
            << c.ampl;
}

// The bob's path takes the whole width, one point a pixel in each period,
// 40 steps a point: four periods bring the drive phase to 4 x 2 pi; the
// path starts at the length 1 + A of the start, one mark a period.
TEST_F(LenvarPrint, BobPathOnePointAPixel) {
    for (int sign : {+1, -1}) {
        SCOPED_TRACE(sign);
        S.Mod_Sign = sign;
        ASSERT_TRUE(m.Apply_Settings());
        Open();
        dlg->Figure_Option_Click(analysis::FIG_TRAJECTORY);
        Width("300", "4");
        ASSERT_EQ(dlg->Figure_Type(), analysis::FIG_TRAJECTORY);
        EXPECT_EQ(dlg->Geometry().Samples_Per_Period, 300);
        EXPECT_EQ(dlg->Geometry().Plot_Width, 300);
        dlg->Check_Marks->Set_Checked(true);
        sheet->Ops.clear();
        dlg->Go_Click();
        EXPECT_EQ(S.Anim_Block_Steps, 40);
        EXPECT_NEAR(S.Drive_Phase, 4 * 2 * PI, 1e-9);
        std::vector<Drawn> circles;
        for (const Drawn& d : sheet->Ops)
            if (d.kind == Drawn::Circle) circles.push_back(d);
        ASSERT_EQ(circles.size(), 1u + 1 + 4 + 2);  // the length's circle, the start, the marks, the axis
        const Drawn& ring = circles[0];
        const Drawn& start = circles[1];
        const double R = ring.r;
        EXPECT_NEAR(R, std::round(150 / 1.15), 0.5);
        const double dist = std::hypot(start.x1 - ring.x1, start.y1 - ring.y1);
        EXPECT_NEAR(dist, R * (1 + sign * 0.15), 1.5);
        dlg->Eject_Click();
        dlg->Hide();
    }
}

// The marks of the bob's path (its start, the axis: a share of the rod
// and a few printer pixels more) on printers of 300 and 600 dots per inch,
// and on the PDF file with their pixels as on paper at 480, like the pens.
TEST_F(LenvarAnalysis, BobPathMarksAreSizedAsOnAPrinter) {
    pdf_sheet::Expect_Path_Marks<lenvar::Lenvar_Print_Set>(m, targets, {{0.04, 2}, {0.03, 2}, {0.03, 6}});
}

// Figure 2: its thick curve is the rotor's angular velocity L/l^2, checked
// against the same equations integrated here with a finer step, in the
// figure's own scale (fitted); the thin drive curve is the length's rate
// -A sin(tau), drawn upwards from the centre line where the figure starts.
TEST_F(LenvarPrint, VelocityFigureShowsTheAngularVelocity) {
    Open();
    dlg->Figure_Option_Click(analysis::FIG_VELOCITY);
    Width("200", "2");
    ASSERT_EQ(dlg->Figure_Type(), analysis::FIG_VELOCITY);
    ASSERT_EQ(dlg->Geometry().Samples_Per_Period, 100);
    sheet->Ops.clear();
    dlg->Go_Click();
    std::vector<Drawn> thick, thin;
    double y0 = -1;
    for (const Drawn& d : sheet->Ops) {
        if (d.kind == Drawn::Dot && y0 < 0) y0 = d.y1;
        if (d.kind != Drawn::Line || d.x2 != d.x1 + 1) continue;
        (d.width == 2 ? thick : thin).push_back(d);
    }
    ASSERT_GT(y0, 0);
    ASSERT_EQ(thick.size(), 200u);
    ASSERT_GE(thin.size(), 200u);
    thin.erase(thin.begin(), thin.end() - 200);

    // The motion from the start, 64 steps to a sample.
    const double A = S.Drive_Ampl, w2 = S.Inv_Freq_Sq, d = S.Damping;
    double x = S.Angle0, L = S.Velocity0 * (1 + A) * (1 + A), t = 0;
    const int fine = 64;
    const double h = 2 * PI / 100 / fine;
    std::vector<double> v, tau;
    for (int j = 0; j < 200; ++j) {
        for (int i = 0; i < fine; ++i) lenvar_tests::Rotor_Step(x, L, t, h, A, w2, d);
        const double l = 1 + A * std::cos(t);
        v.push_back(L / (l * l));
        tau.push_back(t);
    }
    double num = 0, den = 0;
    for (size_t j = 0; j < v.size(); ++j) {
        num += (y0 - thick[j].y2) * v[j];
        den += v[j] * v[j];
    }
    const double scale = num / den;
    EXPECT_GT(scale, 0);
    const float ds = lenvar::Drive_Print_Scale(A, dlg->Geometry().Half_Height);
    for (size_t j = 0; j < v.size(); ++j) {
        SCOPED_TRACE(j);
        EXPECT_NEAR(thick[j].y2, y0 - v[j] * scale, 1.5);
        EXPECT_NEAR(thin[j].y2, num::nint(y0 + static_cast<double>(ds) * std::sin(tau[j])), 1);
    }
}

// The energies in the units of the drive phase, at the start of a period.
TEST_F(LenvarPrint, EnergiesOfTheModulatedPendulum) {
    S.Angle = 0.4;
    S.Velocity = 0.3;
    S.Drive_Phase = 1.1;
    struct Probe : lenvar::Lenvar_Print_Figures {
        using Lenvar_Print_Figures::Kinetic_Energy;
        using Lenvar_Print_Figures::Lenvar_Print_Figures;
        using Lenvar_Print_Figures::Potential_Energy;
    } p(m, *sheet, 100);
    const double A = S.Drive_Ampl, l = 1 + A * std::cos(1.1);
    EXPECT_NEAR(p.Kinetic_Energy(), std::pow(l * 0.3, 2) + std::pow(A * std::sin(1.1), 2), 1e-6);
    EXPECT_NEAR(p.Potential_Energy(), 2 * (1 + A - l * std::cos(0.4)) * S.Inv_Freq_Sq, 1e-6);
    EXPECT_NEAR(p.Kinetic_Energy() + p.Potential_Energy(),
                model::Lenvar_Energy(0.4, 0.3, A, S.Inv_Freq_Sq, 1.1), 1e-6);
}

// The data rows: the angle wrapped into [-pi, pi] about 0, a rotation
// turning over the top every now and then; the file written whole.
TEST_F(LenvarPrint, DataRowsWrapped) {
    S.Angle0_Text = " 170";
    S.Velocity0_Text = " 2.5";
    S.Friction_On = FALSE_FLAG;
    ASSERT_TRUE(m.Apply_Settings());
    Open();
    Width("40", "4");
    const std::string path = temp_names::Own_Temp_File("lenvar_rows.dat");
    const std::vector<std::string> rows = Written_Rows(path);
    ASSERT_EQ(rows.size(), 2u + 40);
    EXPECT_EQ(rows[0].substr(0, 4), "time");
    const auto angle_of = [](const std::string& row) { return num::read_plain(row.substr(14, 14)); };
    EXPECT_NEAR(angle_of(rows[1]), 170 * PI / 180, 1e-6);
    int turned = 0;
    for (size_t i = 2; i < rows.size(); ++i) {
        const double a = angle_of(rows[i]);
        EXPECT_LE(std::fabs(a), PI + 1e-6) << rows[i];
        turned += a < 0;
    }
    EXPECT_GT(turned, 0);
    Expect_No_Temporary_Of(path);
}

// The line of parameter values names the modulation, or the absence of
// gravity.
TEST_F(LenvarPrint, ValuesLine) {
    Open();
    Width("400", "1");
    dlg->Check_Values->Set_Checked(true);
    dlg->Go_Click();
    EXPECT_EQ(Printed_Values(), "(quality  18.1,  period of modulation  0.5, depth of modulation  15.0,  initial defl.  "
                         "20.0 degr.,  init. ang. velocity  0.0)");
}

}  // namespace
