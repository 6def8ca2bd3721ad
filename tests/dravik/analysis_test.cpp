// dravik's harmonics and FFT windows, printing and the data file: the
// harmonics of a known motion, the separators and the step of the longer
// periods, the timed animation, the FFT's rotation flag and its untouched live
// state, the pivot's printed scale, the bob's path, and the print window's
// guards (time scale, energy scale, the data file's name box).
#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>

#include <array>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "dialogs.hpp"
#include "dravik_analysis.hpp"
#include "dravik_program.hpp"
#include "numbers.hpp"
#include "recording_surface.hpp"
#include "support/pdf_sheet.hpp"
#include "support/program_fixture.hpp"
#include "support/temp_names.hpp"
#include "test_guards.hpp"

namespace {

using plat::Drawn;

constexpr double PI = 3.14159265358979323846;

struct DravikAnalysis : program_tests::Program_Fixture<dravik::Dravik_Program, model::Dravik_Model> {
    DravikAnalysis() : Program_Fixture(0, nullptr) {}
    void Set(const char* freq, const char* ampl, const char* angle0, const char* vel0, bool friction) {
        Settings(freq, ampl, angle0, vel0, friction);
    }
    // A steady motion of n drive periods as Phase hands it over, from the
    // restore point the settings left.
    void Steady(int n) {
        S.Steady_State = TRUE_FLAG;
        S.Steady_Period = static_cast<Integer>(n);
        S.Periodic_No_Rev = TRUE_FLAG;
        m.Auto_Scale(2);
    }
    plat::Dialog_Script script;
};

// ---- Spectr ------------------------------------------------------------------

struct DravikSpectr : DravikAnalysis {
    void Open() {
        spectr = program.Make_Spectr(m, targets);
        spectr->Show();
    }
    ~DravikSpectr() override {
        if (spectr) spectr->Hide();
    }
    std::unique_ptr<views::Spectr_Window> spectr;
};

// W = 1 without a pivot motion or friction: a small swing started from the
// bottom with velocity a is a sin tau, one oscillation per drive period. Its
// first harmonic is a pure sine of amplitude a, the others are nothing.
TEST_F(DravikSpectr, PureSineIsTheFirstHarmonic) {
    const double a = 0.05;
    Set(" 1.0", " 0", " 0", " 0.05", false);
    Steady(1);
    Open();
    EXPECT_EQ(S.Fourier_Done, TRUE_FLAG);
    EXPECT_NEAR(S.Angle_Sin_Coef[1], a, 2e-4);
    EXPECT_NEAR(S.Angle_Cos_Coef[1], 0, 2e-4);
    EXPECT_NEAR(S.Angle_Harm_Ampl[1], a, 2e-4);
    // The velocity a cos tau (per radian of phase).
    EXPECT_NEAR(S.Vel_Harm_Ampl[1], a, 2e-4);
    EXPECT_NEAR(S.Angle_Cos_Coef[0], 0, 1e-5);
    for (int k = 2; k <= HARMONICS; ++k) EXPECT_LT(S.Angle_Harm_Ampl[static_cast<size_t>(k)], 1e-4) << k;
    EXPECT_EQ(spectr->Label_Info[0]->Text(), "1 --- " + num::Format(a * 180 / PI, "#0.0"));
    EXPECT_EQ(spectr->Label_Info[1]->Text(), "2 --- 0.0");
    // One harmonic only: its ratios are all 0.
    EXPECT_EQ(analysis::Harmonic_Ratios_Text(S).substr(0, 40), "Amplitudes of Harmonics:  \nA2/A1 = 0.000");
}

// The samples are measured from the graphs' zero: the same small swing
// seen from the upper position (the extended frame keeps it whole) has a
// mean of -pi and the same sine; the cosine sums take the first and the last
// sample both, so the mean adds 2 (-pi) / 1050 to every cosine coefficient.
TEST_F(DravikSpectr, SamplesFromTheGraphsZero) {
    Set(" 1.0", " 0", " 0", " 0.05", false);
    S.Inverted_Dial = TRUE_FLAG;
    S.Extended_Angle = TRUE_FLAG;
    S.Angle_Zero = PI;
    S.Wrap_Limit = 2 * PI;
    Steady(1);
    Open();
    EXPECT_NEAR(S.Angle_Cos_Coef[0], -PI * 1051 / 1050, 1e-5);
    EXPECT_NEAR(S.Angle_Sin_Coef[1], 0.05, 2e-4);
    EXPECT_NEAR(S.Angle_Cos_Coef[1], -2 * PI / 1050, 1e-4);
    EXPECT_NEAR(S.Angle_Cos_Coef[5], -2 * PI / 1050, 1e-4);
}

// Without a steady motion: the demonstration case over one drive period,
// with no separator, dravik's own labels; every activation analyses again,
// and the load makes every window pause when its graphs are full.
TEST_F(DravikSpectr, DemonstrationCase) {
    S.Full_Mode = 0;
    // Left from a rotation: the case set up swings, and the caption says so.
    S.Periodic_No_Rev = FALSE_FLAG;
    Open();
    EXPECT_EQ(S.Full_Mode, 2);
    EXPECT_EQ(spectr->Frame_Labels->title().toStdString(), "Amplitudes of harmonics (in degrees)");
    EXPECT_EQ(S.Steady_Period, -1);
    EXPECT_EQ(spectr->Computations(), 1);
    EXPECT_EQ(spectr->Label_Quality->Text(), " Quality Factor");
    EXPECT_EQ(spectr->Quality_Value->Text(), " 6.893");
    EXPECT_EQ(spectr->Label_Frequency->Text(), " 0.86");
    EXPECT_EQ(spectr->Label_Amplitude->Text(), " 15.0");
    EXPECT_EQ(spectr->Label_Angle->Text(), " 30.0");
    const int h = spectr->Angle_Half_Height();
    for (const double x : {70.0, 105.0, 210.0, 420.0}) EXPECT_NE(spectr->Pic_Ang->Point(x, h), S.Grid_Color) << x;
    spectr->Hide();
    spectr->Show();
    EXPECT_EQ(spectr->Computations(), 2);
    // Without friction or gravity the values give way to dashes.
    S.Friction_On = FALSE_FLAG;
    S.Gravity_On = FALSE_FLAG;
    ASSERT_TRUE(m.Apply_Settings());
    S.Steady_State = TRUE_FLAG;
    S.Steady_Period = 1;
    spectr->Hide();
    spectr->Show();
    EXPECT_EQ(spectr->Label_Quality->Text(), " No Friction");
    EXPECT_EQ(spectr->Quality_Value->Text(), "    -- ");
    EXPECT_EQ(spectr->Label_Frequency->Text(), "   -- ");
}

TEST(DravikSpectrSeparators, ByPeriod) {
    struct Case {
        int n;
        std::vector<double> xs;
    } const cases[] = {
        {-1, {}},
        {1, {210, 420}},
        {2, {105, 210, 315, 420, 525}},
        {6, {105, 210, 315, 420, 525}},
        {12, {52.5, 105, 157.5, 210, 262.5, 315, 367.5, 420, 472.5, 525, 577.5}},
    };
    for (const Case& c : cases) EXPECT_EQ(dravik::Spectr_Separators(c.n), c.xs) << c.n;
    // Three as a general case: every 70 pixels.
    EXPECT_EQ(dravik::Spectr_Separators(3).size(), 8u);
}

// A steady period of 12 fills the graphs once: a third of the step and one
// separator per drive period; a period of 6 keeps three repetitions with a
// separator every third drive period.
TEST_F(DravikSpectr, PeriodsSixAndTwelve) {
    struct Case {
        int n;
        double step;
        double separator, no_separator;
    } const cases[] = {
        {6, 2 * PI * 6 / (210 * 64), 105, 35},
        {12, 2 * PI * 12 / (210 * 64) / 3, 52.5 * 3, 17.5},
    };
    Set(" 1.0", " 0", " 0", " 0.05", false);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.n);
        Steady(c.n);
        if (!spectr) Open();
        else {
            spectr->Hide();
            spectr->Show();
        }
        EXPECT_DOUBLE_EQ(S.Anim_Step, c.step);
        const int h = spectr->Angle_Half_Height();
        EXPECT_EQ(spectr->Pic_Vel->Point(c.separator, h), S.Grid_Color);
        EXPECT_NE(spectr->Pic_Vel->Point(c.no_separator, h), S.Grid_Color);
    }
    // A tick of 64 steps advances the drive by a 630th of the steady period.
    spectr->Go_Click();
    spectr->Timer1().Set_Enabled(false);
    const double phase = S.Drive_Phase;
    spectr->Timer_Event();
    EXPECT_NEAR(S.Drive_Phase - phase, 2 * PI * 12 / 630, 1e-12);
}

// Go starts a timer paced by the busy delay's time, a second Go pauses, and
// leaving while it runs stops it: nothing runs inside a click.
TEST_F(DravikSpectr, AnimationRunsFromTheTimer) {
    Set(" 1.0", " 0", " 0", " 0.05", false);
    Steady(1);
    Open();
    struct Case {
        int speed, interval;
    } const cases[] = {{0, 1}, {1, 1}, {10, 11}, {50, 56}};
    for (const Case& c : cases) {
        S.Speed = static_cast<Integer>(c.speed);
        spectr->Go_Click();
        EXPECT_TRUE(spectr->Running());
        EXPECT_EQ(spectr->Timer1().Interval(), c.interval) << c.speed;
        EXPECT_EQ(spectr->Command_Go->Caption(), "&Pause");
        spectr->Go_Click();
        EXPECT_FALSE(spectr->Running());
        EXPECT_EQ(spectr->Command_Go->Caption(), "&Go");
    }
    int titles = 0;
    targets.Title = [&titles] { ++titles; };
    spectr->Go_Click();
    spectr->Exit_Click();
    EXPECT_FALSE(spectr->Running());
    EXPECT_FALSE(spectr->Timer1().Enabled());
    EXPECT_EQ(titles, 1);
    // A tick that comes after all does nothing.
    const double phase = S.Drive_Phase;
    spectr->Timer_Event();
    EXPECT_EQ(S.Drive_Phase, phase);
}

// "&Amplitudes of harmonics" shows the ratios in place of the instructions.
TEST_F(DravikSpectr, RatiosMenu) {
    Set(" 1.0", " 0", " 0", " 0.05", false);
    Steady(1);
    Open();
    ASSERT_NE(spectr->Mnu_Harmonics, nullptr);
    spectr->Mnu_Harmonics->trigger();
    EXPECT_TRUE(spectr->Label_Harmonics->isVisible());
    EXPECT_FALSE(spectr->Label_Instr->isVisible());
    EXPECT_EQ(spectr->Label_Harmonics->Text(), analysis::Harmonic_Ratios_Text(S));
    spectr->Mnu_Harmonics->trigger();
    EXPECT_FALSE(spectr->Label_Harmonics->isVisible());
    EXPECT_TRUE(spectr->Label_Instr->isVisible());
}

// The panel's texts, each in its frame and read in full within it: the
// instructions, the axis and the friction in "Properties", the start state
// of the analysed period in "Initial Conditions".
TEST_F(DravikSpectr, PanelTextsInTheirFrames) {
    Set(" 1.0", " 15", " 0", " 0.05", true);
    Steady(1);
    Open();
    const char* instruction =
        "To draw the plots  of harmonic components of the periodic process click <Draw> button To skip next "
        "harmonic  click  <Skip> button To draw the sum of harmonics click  <Add> To begin the simulation click "
        "<Go> button";
    EXPECT_EQ(spectr->Label_Instr->Text(), instruction);
    const QLabel* instr = spectr->Label_Instr;
    const QRect needed =
        QFontMetrics(instr->font()).boundingRect(QRect(0, 0, instr->width(), 1000), Qt::TextWordWrap, instr->text());
    EXPECT_LE(needed.height(), instr->height());
    EXPECT_FALSE(instr->geometry().intersects(spectr->Command_Go->geometry()));
    struct Case {
        const char *frame, *text;
    } cases[] = {
        {"Properties", " Axis Frequency"},
        {"Properties", " (in natural frequency)"},
        {"Properties", " Axis Amplitude"},
        {"Properties", " (in percent)"},
        {"Properties", " Quality Factor"},
        {"Initial Conditions", " Deflection Angle:"},
        {"Initial Conditions", " ( in degrees )"},
        {"Initial Conditions", " Angular Velocity:"},
        {"Initial Conditions", " ( in nat. freq. units )"},
        {"Initial Conditions", " 0.0"},    // the angle at the period's start
        {"Initial Conditions", " 0.05"},   // the velocity
    };
    QWidget* client = spectr->Client();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const QLabel* found = nullptr;
        for (const QLabel* l : client->findChildren<QLabel*>())
            if (l->text().toStdString() == c.text && l->isVisibleTo(spectr.get())) found = l;
        ASSERT_NE(found, nullptr);
        const auto* frame = qobject_cast<const QGroupBox*>(found->parentWidget());
        ASSERT_NE(frame, nullptr);
        EXPECT_EQ(frame->title().toStdString(), c.frame);
        const QRect ink(found->mapTo(frame, QPoint(0, 0)),
                        QSize(QFontMetrics(found->font()).horizontalAdvance(found->text()), found->height()));
        EXPECT_TRUE(frame->rect().contains(ink));
        EXPECT_LE(ink.right(), found->mapTo(frame, QPoint(found->width(), 0)).x());
    }
    for (const QGroupBox* g : client->findChildren<QGroupBox*>()) EXPECT_NE(g->title().toStdString(), "Parameters");
    for (const QLabel* l : client->findChildren<QLabel*>()) {
        if (l->isVisibleTo(spectr.get())) {
            EXPECT_NE(l->text().toStdString(), " Start of the period:");
        }
    }
    // The two frames stand apart, above Exit.
    const QGroupBox *props = nullptr, *initial = nullptr;
    for (const QGroupBox* g : client->findChildren<QGroupBox*>()) {
        if (g->title() == "Properties") props = g;
        if (g->title() == "Initial Conditions") initial = g;
    }
    ASSERT_TRUE(props && initial);
    EXPECT_FALSE(props->geometry().intersects(initial->geometry()));
    EXPECT_FALSE(initial->geometry().intersects(spectr->Command_Exit->geometry()));
}

// ---- FFT ---------------------------------------------------------------------

// A sample in which the pendulum turns over offers no angle spectrum; one
// that swings does. Neither run moves the live motion or its restore point.
TEST_F(DravikAnalysis, FFTRotationDisablesAngleChoice) {
    struct Case {
        const char* velocity;
        bool rotates;
    } const cases[] = {{" 3.0", true}, {" 0.2", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.velocity);
        Set(" 1.0", " 0", " 0", c.velocity, false);
        S.Angle = 0.7;
        S.Velocity = -0.3;
        S.Drive_Phase = 5;
        const double saved_angle = S.Saved_Angle, saved_velocity = S.Saved_Velocity;
        auto fft = program.Make_FFT(m, targets);
        fft->Show();
        EXPECT_EQ(fft->Layout().FFT_Substeps, 20);
        EXPECT_EQ(fft->Layout().FFT_Samples, 2048);
        EXPECT_EQ(fft->Layout().FFT_Range, 4);
        ASSERT_EQ(fft->Runs_Finished(), 1);
        EXPECT_EQ(fft->Motion().Angle_Wrapped, c.rotates);
        EXPECT_EQ(fft->CheckAngle->isEnabled(), !c.rotates);
        EXPECT_EQ(S.Angle, 0.7);
        EXPECT_EQ(S.Velocity, -0.3);
        EXPECT_EQ(S.Drive_Phase, 5);
        EXPECT_EQ(S.Saved_Angle, saved_angle);
        EXPECT_EQ(S.Saved_Velocity, saved_velocity);
        fft->Hide();
    }
}

// ---- Printing ------------------------------------------------------------------

TEST(DravikDriveScale, Thresholds) {
    struct Case {
        double ampl;
        double fraction;  // of b/l H
    } const cases[] = {{0.15, 1},      {0.4999, 1},  {0.5, 0.5},     {0.9, 0.5},   {1, 0.25},
                       {1.99, 0.25},   {2, 0.125},   {4, 0.0625},    {6, 0.0625},  {-0.15, 1},
                       {-0.6, 1},      {-5, 1},      {0, 1}};
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(dravik::Drive_Print_Scale(c.ampl, 1000), static_cast<float>(c.fraction * c.ampl * 1000))
            << c.ampl;
}

using DravikPrint = program_tests::Print_Dialog<DravikAnalysis, dravik::Dravik_Print_Set>;

// Ten samples a period: a quarter, a half and a quarter of them, rounded
// down, make nine points, so four periods of the path advance the drive by
// 4 x 0.9 periods. "&More" prints nothing more of the path.
TEST_F(DravikPrint, BobPathPointsPerPeriod) {
    Open();
    Width("40", "4");
    ASSERT_EQ(dlg->Geometry().Samples_Per_Period, 10);
    EXPECT_EQ(dravik::Trajectory_Points(10), 9);
    EXPECT_EQ(dravik::Trajectory_Points(40), 40);
    dlg->Figure_Option_Click(analysis::FIG_TRAJECTORY);
    EXPECT_EQ(dlg->Figure_Type(), analysis::FIG_TRAJECTORY);
    EXPECT_EQ(dlg->Text_Caption->Text(), "Fig. 6  Spatial Trajectory of the Pendulum's Bob");
    EXPECT_FALSE(dlg->Check_Harmonics->isEnabled());
    dlg->Go_Click();
    EXPECT_NEAR(S.Drive_Phase, 2 * PI * 4 * 0.9, 1e-9);
    // The start, one mark a period, and the centre's and the pivot's ends.
    int circles = 0;
    for (const Drawn& d : sheet->Ops) circles += d.kind == Drawn::Circle;
    EXPECT_EQ(circles, 1 + 1 + 4 + 6);  // the rod's circle too
    const size_t ops = sheet->Ops.size();
    ASSERT_TRUE(dlg->Command_More->isEnabled());
    dlg->More_Click();
    EXPECT_EQ(sheet->Ops.size(), ops);
    EXPECT_EQ(dlg->Stretch_Count(), 2);
    EXPECT_NEAR(S.Drive_Phase, 2 * PI * 4 * 0.9, 1e-9);
}

// The marks of the bob's path (the start, each period's end, the centre
// and the pivot's two ends: a share of the rod and a few printer pixels
// more) on printers of 300 and 600 dots per inch, and on the PDF file with
// their pixels as on paper at 480, like the pens.
TEST_F(DravikAnalysis, BobPathMarksAreSizedAsOnAPrinter) {
    pdf_sheet::Expect_Path_Marks<dravik::Dravik_Print_Set>(m, targets, {{0.02, 2}, {0.03, 2}, {0.03, 5}, {0.03, 6}});
}

// The harmonics are offered for figures 1 and 2 only right after the
// harmonics window; the inverted dial turns the figures over.
TEST_F(DravikPrint, HarmonicsBoxAndInvertedScales) {
    S.Steady_State = TRUE_FLAG;
    S.Fourier_Done = TRUE_FLAG;
    S.Steady_Period = 1;
    S.Form_Code = "Ph";
    Open();
    dlg->Figure_Option_Click(analysis::FIG_ANGLE);
    EXPECT_FALSE(dlg->Check_Harmonics->isEnabled());
    S.Form_Code = "Sp";
    dlg->Figure_Option_Click(analysis::FIG_VELOCITY);
    EXPECT_TRUE(dlg->Check_Harmonics->isEnabled());
    dlg->Figure_Option_Click(analysis::FIG_TRAJECTORY);
    EXPECT_FALSE(dlg->Check_Harmonics->isEnabled());

    S.Steady_State = FALSE_FLAG;
    Width("400", "2");
    dlg->Figure_Option_Click(analysis::FIG_ANGLE);
    dlg->Go_Click();
    EXPECT_GT(dlg->Scales().Angle_Scale, 0);
    EXPECT_FLOAT_EQ(dlg->Drive_Scale(), static_cast<float>(0.15 * dlg->Geometry().Half_Height));
    dlg->Eject_Click();
    S.Inverted_Dial = TRUE_FLAG;
    S.Angle_Zero = PI;
    dlg->Go_Click();
    EXPECT_LT(dlg->Scales().Angle_Scale, 0);
    EXPECT_LT(dlg->Scales().Velocity_Scale, 0);
}

// On the inverted dial a start written 360 degrees hangs where one written 0
// does, and a printed figure starts it there, as every view does: the two
// print the same curves.
TEST_F(DravikPrint, AStartWrittenThreeSixtyPrintsAsOneWrittenZero) {
    const auto curves = [&](const char* angle) {
        // Each on a sheet of its own, as the first figure of a fresh window.
        auto printer = std::make_unique<test_printers::Sheet_Printer>();
        sheet = &printer->Sheet;
        dlg = std::make_unique<dravik::Dravik_Print_Set>(m, targets, std::move(printer));
        Set(" 2.0", " 0", angle, " 0", false);
        S.Inverted_Dial = TRUE_FLAG;
        S.Angle_Zero = PI;
        Open();
        Width("400", "2");
        dlg->Figure_Option_Click(analysis::FIG_ANGLE);
        dlg->Go_Click();
        std::vector<std::array<double, 4>> lines;
        for (const Drawn& d : sheet->Ops)
            if (d.kind == Drawn::Line) lines.push_back({d.x1, d.y1, d.x2, d.y2});
        dlg->Hide();
        return lines;
    };
    const auto zero = curves(" 0");
    ASSERT_FALSE(zero.empty());
    EXPECT_EQ(curves(" 360"), zero);
}

// A time scale of 0 is refused: a figure always spans a period at least.
TEST_F(DravikPrint, TimeScaleAtLeastOnePeriod) {
    Open();
    for (const char* text : {"0", "", "37"}) {
        SCOPED_TRACE(text);
        const size_t shown = script.Shown.size();
        dlg->Text_Scal->Set_Text(text);
        dlg->Scale_Lost_Focus();
        EXPECT_EQ(script.Shown.size(), shown + 1);
        EXPECT_EQ(dlg->Periods(), 10);
        EXPECT_GE(dlg->Geometry().Periods, 1);
    }
}

// A pendulum at rest with a still pivot has no energy: the energy figure
// still has a finite scale and draws at finite places.
TEST_F(DravikPrint, EnergyOfAMotionAtRest) {
    Set(" 2.0", " 0", " 0", " 0", true);
    Open();
    Width("400", "2");
    dlg->Figure_Option_Click(analysis::FIG_ENERGY);
    dlg->Go_Click();
    EXPECT_EQ(S.Max_Energy_Raw, 0);
    EXPECT_TRUE(std::isfinite(dlg->Scales().Energy_Scale));
    EXPECT_GT(dlg->Scales().Energy_Scale, 0);
    ASSERT_FALSE(sheet->Ops.empty());
    for (const Drawn& d : sheet->Ops)
        ASSERT_TRUE(std::isfinite(d.x1) && std::isfinite(d.y1) && std::isfinite(d.x2) && std::isfinite(d.y2));
}

// The energies are those of the laboratory frame: with the pivot at its
// lowest point at the start, a pendulum at rest at the bottom has none, and
// the full energy's first ordinate lies on the frame's foot.
TEST_F(DravikPrint, EnergyInTheLaboratoryFrame) {
    Set(" 2.0", " 30", " 0", " 0", true);
    Open();
    Width("400", "1");
    dlg->Figure_Option_Click(analysis::FIG_ENERGY);
    dlg->Check_Legend->Set_Checked(false);
    dlg->Go_Click();
    const Drawn* first = nullptr;
    for (const Drawn& d : sheet->Ops)
        if (d.kind == Drawn::Line && d.width == 3) {
            first = &d;
            break;
        }
    ASSERT_NE(first, nullptr);
    const double foot = first->y1;
    // The pivot carries the bob up and back: the energy rises above the foot.
    double top = foot;
    for (const Drawn& d : sheet->Ops)
        if (d.kind == Drawn::Line && d.width == 3) top = std::min(top, d.y2);
    EXPECT_LT(top, foot - 10);
    EXPECT_NEAR(top, foot - 2 * dlg->Geometry().Half_Height, 3.0);
}

// The data file: Cancel in the name box ends the operation with nothing
// written; the rows give the angle from the lower position whatever the dial.
TEST_F(DravikPrint, DataFile) {
    Set(" 2.0", " 15", " -20", " 0", true);
    S.Inverted_Dial = TRUE_FLAG;
    S.Angle_Zero = PI;
    Open();
    Width("4", "1");
    const std::string path = temp_names::Own_Temp_File("dravik_rows.dat");
    std::filesystem::remove(path);

    dlg->Check_Write->Set_Checked(true);
    script.Answer_Input(std::nullopt);
    dlg->Go_Click();
    EXPECT_FALSE(std::filesystem::exists(path));
    EXPECT_TRUE(dlg->Command_Print->isEnabled());
    EXPECT_FALSE(dlg->Job_Running());

    const std::vector<std::string> rows = Written_Rows(path);
    ASSERT_EQ(rows.size(), 6u);
    const auto angle_of = [](const std::string& row) { return num::read_plain(row.substr(14, 14)); };
    EXPECT_NEAR(angle_of(rows[1]), -20 * PI / 180, 1e-6);
    for (size_t i = 2; i < rows.size(); ++i) EXPECT_LT(std::fabs(angle_of(rows[i])), PI / 2) << rows[i];
    Expect_No_Temporary_Of(path);
}

// The line of parameter values names the axis, or its absence of gravity.
TEST_F(DravikPrint, ValuesLine) {
    Open();
    Width("400", "1");
    dlg->Check_Values->Set_Checked(true);
    dlg->Go_Click();
    EXPECT_EQ(Printed_Values(), "(quality  18.1,  axis frequency  2.0, axis ampl.  15.0,  initial defl.  20.0 degr.,  "
                         "init. ang. velocity  0.0)");
    dlg->Eject_Click();
    sheet->Ops.clear();
    S.Gravity_On = FALSE_FLAG;
    S.Friction_On = FALSE_FLAG;
    dlg->Go_Click();
    EXPECT_EQ(Printed_Values(), "(no friction,  no gravity,  axis amplitude  15.0,  initial defl.  20.0 degr.,  "
                         "init. ang. velocity  0.0)");
}

}  // namespace
