// latvane's harmonics and FFT windows, printing and the data file: the angle
// measured from the equilibrium, the unwrapped trace, the FFT's limits and
// its wrap, the pivot's printed curve, the question before the data file.
#include <gtest/gtest.h>

#include <QAction>
#include <QShortcut>
#include <algorithm>
#include <climits>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <numeric>
#include <string>
#include <vector>

#include "dialogs.hpp"
#include "fft.hpp"
#include "latvane_analysis.hpp"
#include "latvane_program.hpp"
#include "numbers.hpp"
#include "recording_surface.hpp"
#include "support/program_fixture.hpp"
#include "support/temp_names.hpp"
#include "support/window_texts.hpp"
#include "test_guards.hpp"

namespace {

using plat::Drawn;

constexpr double PI = 3.14159265358979323846;

struct LatvaneAnalysis : program_tests::Program_Fixture<latvane::Latvane_Program, model::Latvane_Model> {
    LatvaneAnalysis() : Program_Fixture(0, nullptr) {}
    // W = 10, b/l = 30 %: the equilibrium at arccos(2/9), about 77 degrees;
    // the pendulum starts near it.
    void Fast_Pivot() {
        S.Freq_Text = " 10";
        S.Ampl_Text = " 30";
        S.Angle0_Text = " 80";
        S.Velocity0_Text = " 0";
        ASSERT_TRUE(m.Apply_Settings());
        ASSERT_NEAR(S.Equil_Angle, std::acos(2.0 / 9), 1e-12);
    }
    // A steady motion as Phase hands it over, found with revolutions in its
    // back history (which latvane's Spectr does not look at).
    void Steady() {
        Fast_Pivot();
        S.Saved_Angle = S.Equil_Angle + 0.05;
        S.Saved_Velocity = 0;
        S.Steady_State = TRUE_FLAG;
        S.Steady_Period = 1;
        S.Periodic_No_Rev = FALSE_FLAG;
        m.Auto_Scale(2);
    }
    plat::Dialog_Script script;
};

// ---- Spectr ------------------------------------------------------------------

struct LatvaneSpectr : LatvaneAnalysis {
    LatvaneSpectr() {
        targets.Print = [this] { ++prints; };
        Steady();
        spectr = program.Make_Spectr(m, targets);
        spectr->Show();
    }
    ~LatvaneSpectr() override { spectr->Hide(); }
    // Starts the animation; the test gives the timer events.
    void Go() {
        spectr->Go_Click();
        spectr->Timer1().Set_Enabled(false);
    }
    int Expected_Y() const {
        return num::nint((S.Angle - S.Equil_Angle) * spectr->Scales().Angle_Scale);
    }
    QAction* Menu_Item(const char* caption) {
        for (QAction* a : spectr->findChildren<QAction*>())
            if (a->text().toStdString() == caption) return a;
        return nullptr;
    }
    int prints = 0;
    std::unique_ptr<views::Spectr_Window> spectr;
};

// The angle's harmonics are shown though the motion was found with
// revolutions; the trace and the sums start from the equilibrium, the mean
// is the raw angle; three ticks a timer event.
TEST_F(LatvaneSpectr, MeasuresTheAngleFromTheEquilibrium) {
    EXPECT_GT(S.Angle_Harm_Ampl[1], 0.0f);
    EXPECT_EQ(spectr->Frame_Labels->title().toStdString(), "Amplitudes of harmonics (in degrees):");
    EXPECT_EQ(S.Vel_Cos_Coef[0], 0.0f);
    // The mean is the raw angle, about 77 degrees, not its distance from
    // the equilibrium.
    EXPECT_GT(S.Angle_Cos_Coef[0], 1.0f);
    const Single scale = spectr->Scales().Angle_Scale;
    EXPECT_LE(std::abs(analysis::Sum_Start_Y(S, analysis::Curve::Angle, scale, 16, S.Equil_Angle)),
              spectr->Angle_Half_Height());
    Go();
    EXPECT_EQ(spectr->Prev_Angle_Y(), Expected_Y());
    spectr->Timer_Event();
    EXPECT_EQ(spectr->Trace_Column(), 3);
    EXPECT_EQ(spectr->Prev_Angle_Y(), Expected_Y());
    EXPECT_LE(std::abs(spectr->Prev_Angle_Y()), spectr->Angle_Half_Height());
}

// A pendulum that turns over runs off the graph: its heights are 32-bit and
// never wrapped, and what reaches the picture is cut at its edge.
TEST_F(LatvaneSpectr, UnwrappedTraceOfARotationStaysExact) {
    Go();
    spectr->Timer_Event();
    const int column = spectr->Trace_Column();
    // Thousands of turns from the equilibrium: beyond 16-bit heights.
    S.Angle = S.Equil_Angle + 2000;
    spectr->Timer_Event();
    EXPECT_GT(S.Angle - S.Equil_Angle, 1000);
    EXPECT_EQ(spectr->Prev_Angle_Y(), Expected_Y());
    EXPECT_GT(spectr->Prev_Angle_Y(), 32767);
    // The segment from the graph to far above it fills its column up to the
    // top edge.
    const int h = spectr->Angle_Half_Height();
    EXPECT_EQ(spectr->Pic_Ang->Point(column, h), S.Curve_Color);
    // Far enough that the height is the largest a 32-bit pixel takes.
    S.Angle = 1e12;
    spectr->Timer_Event();
    EXPECT_EQ(spectr->Prev_Angle_Y(), INT32_MAX);
    EXPECT_TRUE(spectr->Running());
}

// "Print Graphs" leaves the view as the other menus do: the animation stops
// and the start of the analysed period becomes the motion and the restore
// point before the print window is shown (it integrates on the same state).
TEST_F(LatvaneSpectr, PrintLeavesTheAnimationFirst) {
    spectr->Go_Click();
    ASSERT_TRUE(spectr->Timer1().Enabled());
    for (int i = 0; i < 5; ++i) spectr->Timer_Event();
    const double shown = S.Angle;
    ASSERT_NE(shown, S.Spectr_Start_Angle);
    QAction* print = Menu_Item("&Print Graphs");
    ASSERT_NE(print, nullptr);
    print->trigger();
    EXPECT_EQ(prints, 1);
    EXPECT_FALSE(spectr->Running());
    EXPECT_FALSE(spectr->Timer1().Enabled());
    EXPECT_EQ(spectr->Command_Go->Caption(), "&Go");
    EXPECT_EQ(S.Last_Shown_Angle, static_cast<Single>(shown));
    EXPECT_EQ(S.Angle, S.Spectr_Start_Angle);
    EXPECT_EQ(S.Saved_Angle, S.Spectr_Start_Angle);
    EXPECT_EQ(S.Saved_Velocity, S.Spectr_Start_Velocity);
}

// The pivot's dots follow its motion x = b sin tau: on the angle graph its
// position sin tau, on the velocity graph its velocity cos tau, both at 1.5
// times its swing in the picture.
TEST_F(LatvaneSpectr, PivotDotsArePositionAndVelocity) {
    struct Probe : latvane::Latvane_Spectr {
        using Latvane_Spectr::Drive_Dots;
        using Latvane_Spectr::Latvane_Spectr;
    };
    Probe probe(m, program, targets);
    probe.Show();
    const double a = 1.5 * latvane::Pivot_Stroke_Px(probe.Picture());
    ASSERT_GT(a, 10);
    for (const double tau : {0.0, 0.4, PI / 2, 2.5, PI, 4.4}) {
        SCOPED_TRACE(tau);
        S.Drive_Phase = tau;
        S.Drive_Factor = std::sin(tau);
        const auto dots = probe.Drive_Dots();
        EXPECT_EQ(dots.Angle, num::nint(a * std::sin(tau)));
        EXPECT_EQ(dots.Velocity, num::nint(a * std::cos(tau)));
    }
    probe.Hide();
}

// The menu bar: "&Problems" after "Explanatio&n", nothing that opens a text
// on the physics, and the empty menu before "&Quit".
TEST_F(LatvaneSpectr, MenuBar) {
    QMenuBar* bar = spectr->Menu_Bar();
    EXPECT_EQ(program_tests::Items(bar->actions()), "&File|&View|&Options|Explanatio&n|&Problems|&Help||&Quit");
    EXPECT_EQ(program_tests::Items_Of(bar, "&Help"),
              "&General Instructions|&Screen Configuration|On-Screen &Controls|Changing &Prorerties|"
              "Choosing &Options|A&bout...");
}

// "&Problems" turns the window's help to a topic that lies outside the
// program, silently: neither the item nor F1 after it shows a message.
TEST_F(LatvaneSpectr, ProblemsShowsNoMessage) {
    QAction* problems = Menu_Item("&Problems");
    ASSERT_NE(problems, nullptr);
    script.Shown.clear();
    problems->trigger();
    EXPECT_EQ(spectr->Help_Context(), views::Spectr_Window::PROBLEMS_CONTEXT);
    int f1 = 0;
    for (QShortcut* k : spectr->findChildren<QShortcut*>())
        if (k->key() == QKeySequence(Qt::Key_F1)) {
            emit k->activated();
            ++f1;
        }
    EXPECT_EQ(f1, 1);
    EXPECT_TRUE(script.Shown.empty()) << script.Shown.front().Text;
}

// ---- FFT ---------------------------------------------------------------------

TEST_F(LatvaneAnalysis, FFTSpinsStopAtEightAndTwo) {
    Steady();
    auto fft = program.Make_FFT(m, targets);
    fft->Show();
    EXPECT_EQ(fft->Layout().FFT_Substeps, 20);
    EXPECT_EQ(fft->LabelPeriods->Text(), " Sample = 32 periods");
    EXPECT_EQ(fft->LabelFrequency->Text(), " Frequency range 0 -- 4");
    EXPECT_EQ(fft->CheckHarmonics->text().toStdString(), "Show harmonics");
    // The angle sampled from the equilibrium swings about 0.
    fft->Angle_Click(true);
    ASSERT_TRUE(fft->Has_Spectrum());
    const std::vector<double>& x = fft->Real_In();
    EXPECT_LT(std::fabs(std::accumulate(x.begin(), x.end(), 0.0) / static_cast<double>(x.size())), 0.2);
    using W = views::FFT_Window;
    struct Spin {
        void (W::*step)();
        int times, periods, range;
        plat::Label* W::*label;
        const char* text;
    } const spins[] = {
        {&W::Periods_Down, 30, 8, 4, &W::LabelPeriods, " Sample = 8 periods"},
        {&W::Periods_Up, 100, 64, 4, &W::LabelPeriods, " Sample = 64 periods"},
        {&W::Frequency_Down, 30, 64, 2, &W::LabelFrequency, " Frequency range 0 -- 2"},
        {&W::Frequency_Up, 30, 64, 20, &W::LabelFrequency, " Frequency range 0 -- 20"},
    };
    for (const Spin& s : spins) {
        for (int i = 0; i < s.times; ++i) (fft.get()->*s.step)();
        EXPECT_EQ(fft->Layout().FFT_Periods, s.periods) << s.text;
        EXPECT_EQ(fft->Layout().FFT_Range, s.range) << s.text;
        EXPECT_EQ((fft.get()->*s.label)->Text(), s.text);
    }
    fft->Scale_Up();
    EXPECT_EQ(fft->LabelScale->Text(), " Spectrum Scale Factor = 2");
    fft->Hide();
}

// The sample wraps about the equilibrium: by 2 pi beyond pi, and with the
// extended angle only beyond 2 pi, by 4 pi.
TEST_F(LatvaneAnalysis, FFTWrapsAboutTheEquilibrium) {
    Fast_Pivot();
    analysis::FFT_Layout L;
    L.FFT_Substeps = 20;
    analysis::FFT_Set_Sampling(L);
    struct Case {
        double limit, start;  // the wrap limit, the start from the equilibrium
        double shift;         // what the wrap takes off
    } const cases[] = {{PI, PI - 0.02, 2 * PI}, {2 * PI, PI - 0.02, 0}, {2 * PI, 2 * PI - 0.02, 4 * PI}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.start);
        const auto sample = [&](double limit) {
            S.Wrap_Limit = limit;
            S.Drive_Factor = m.Start_Factor();
            analysis::FFT_Motion f;
            f.FFT_Angle = S.Equil_Angle + c.start;
            f.FFT_Velocity = 1;
            analysis::RungeF(m, L, f);
            return f;
        };
        const analysis::FFT_Motion free = sample(1e9);
        ASSERT_GT(free.FFT_Angle - S.Equil_Angle, c.start);
        const analysis::FFT_Motion f = sample(c.limit);
        EXPECT_EQ(f.Angle_Wrapped, c.shift != 0);
        EXPECT_NEAR(free.FFT_Angle - f.FFT_Angle, c.shift, 1e-9);
        EXPECT_NEAR(analysis::FFT_Value(f, true, S.Equil_Angle), f.FFT_Angle - S.Equil_Angle, 0);
    }
}

// ---- Printing ------------------------------------------------------------------

using LatvanePrint = program_tests::Print_Dialog<LatvaneAnalysis, latvane::Latvane_Print_Set>;

// The pivot's curve of figure 1 swings k b/l of the half height: 0.36 at
// b/l 0.3, 0.3 at 0.6 and a quarter at 1.
TEST_F(LatvanePrint, PivotCurveScale) {
    struct Case {
        const char* ampl;
        double fraction;
    } const cases[] = {{" 30", 0.36}, {" 60", 0.3}, {" 100", 0.25}};
    Open();
    Width("400", "2");
    const int32_t H = dlg->Geometry().Half_Height;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ampl);
        S.Ampl_Text = c.ampl;
        ASSERT_TRUE(m.Apply_Settings());
        sheet->Ops.clear();
        dlg->Go_Click();
        EXPECT_FLOAT_EQ(dlg->Pivot_Scale(), static_cast<float>(c.fraction * H));
        EXPECT_FLOAT_EQ(latvane::Pivot_Scale(S.Drive_Ampl, H), static_cast<float>(c.fraction * H));
        // The pivot's curve is the thin one; its swing about the frame's
        // middle is the scale.
        double lo = 1e9, hi = -1e9, middle = 0;
        for (const Drawn& d : sheet->Ops) {
            if (d.kind != Drawn::Line || d.width != 1 || d.x2 != d.x1 + 1) continue;
            lo = std::min({lo, d.y1, d.y2});
            hi = std::max({hi, d.y1, d.y2});
        }
        middle = (lo + hi) / 2;
        EXPECT_NEAR(hi - middle, c.fraction * H, 1.0);
        dlg->Eject_Click();
    }
}

// The printed angle figure of a steady period with a first and a second
// harmonic: the number of drawing operations, with or without the harmonics.
class LatvanePrintHarmonics : public LatvanePrint {
protected:
    std::size_t Figure_Ops(bool harmonics, float first, float second) {
        S.Steady_Period = 1;
        S.Anim_Block_Steps = 20;
        m.Set_Anim_Step(S.Two_Pi / 50 / 20);
        S.Angle_Harm_Ampl.fill(0);
        S.Angle_Harm_Ampl[1] = first;
        S.Angle_Harm_Ampl[2] = second;
        S.Angle_Cos_Coef[2] = second;
        S.Angle = S.Angle0;
        S.Velocity = S.Velocity0;
        S.Drive_Factor = 0;
        S.Drive_Phase = 0;
        plat::Recording_Surface page{2000, 2000};
        latvane::Latvane_Print_Figures fig(m, page, 20);
        fig.F = {100, 200, 500, 100, 50, 2, 700, 1, 1, 11746, 0, 0, 0, 1, harmonics, 0};
        fig.F.Angle_Scale = 100;
        fig.Draw_Figure();
        return page.Ops.size();
    }
};

// A first harmonic of amplitude 0 (a steady state at rest) chooses no
// harmonic at all, rather than every one against a zero amplitude.
TEST_F(LatvanePrintHarmonics, NoHarmonicsAgainstAFirstOfZero) {
    const auto lines = [&](bool harmonics, float first) { return Figure_Ops(harmonics, first, 0.3f); };
    EXPECT_EQ(lines(true, 0), lines(false, 0));
    // The same harmonic is drawn against a first of its own size.
    EXPECT_GT(lines(true, 0.3f), lines(false, 0.3f));
}

// A harmonic is printed when its amplitude exceeds a twentieth of the
// first's, whatever the first's size.
TEST_F(LatvanePrintHarmonics, HarmonicsAboveATwentiethOfTheFirst) {
    const auto lines = [&](bool harmonics, float first, float second) { return Figure_Ops(harmonics, first, second); };
    struct Case {
        float first, second;
        bool drawn;
    } const cases[] = {{1, 0.3f, true}, {1, 0.06f, true}, {1, 0.04f, false}, {0.01f, 0.001f, true},
                       {0.01f, 0.0004f, false}, {2, 0.09f, false}, {2, 0.11f, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.first << " " << c.second);
        // Harmonic 1 is drawn in both runs; only harmonic 2 can differ.
        const auto with_second = lines(true, c.first, c.second);
        const auto without_second = lines(true, c.first, 0);
        EXPECT_EQ(with_second > without_second, c.drawn);
    }
}

// The print window's File menu.
TEST_F(LatvanePrint, FileMenuItems) {
    Open();
    std::vector<std::string> items;
    for (QAction* a : dlg->findChildren<QAction*>()) items.push_back(a->text().toStdString());
    for (const char* text : {"Printer Setup ...", "Write Data to ASCII File"})
        EXPECT_NE(std::find(items.begin(), items.end(), text), items.end()) << text;
}

// The rows give the absolute angle, not the deviation the figures show.
TEST_F(LatvanePrint, DataFileRowsGiveTheAbsoluteAngle) {
    Fast_Pivot();
    Open();
    Width("4", "1");
    ASSERT_EQ(dlg->Geometry().Samples_Per_Period, 4);
    script.Answer(plat::Msg_Answer::Yes);
    const std::vector<std::string> rows = Written_Rows(temp_names::Own_Temp_File("latvane_rows.dat"));
    ASSERT_FALSE(script.Shown.empty());
    EXPECT_EQ(script.Shown.front().Text, "Do you want to write data to the ASCII file?");
    EXPECT_EQ(script.Shown.front().Title, "Write data to ASCII file");
    EXPECT_EQ(script.Shown.front().Icon, plat::Msg_Icon::Question);
    ASSERT_EQ(rows.size(), 6u);

    Shared_State T;
    model::Latvane_Model twin{T};
    twin.Init_Defaults();
    T.Freq_Text = S.Freq_Text;
    T.Ampl_Text = S.Ampl_Text;
    T.Angle0_Text = S.Angle0_Text;
    T.Velocity0_Text = S.Velocity0_Text;
    ASSERT_TRUE(twin.Apply_Settings());
    twin.Set_Anim_Step(T.Two_Pi / 4 / 20);
    T.Drive_Factor = 0;
    T.Drive_Phase = 0;
    for (int i = 0; i < 80; ++i) twin.View_Step();
    const auto angle_of = [](const std::string& row) { return num::read_plain(row.substr(14, 14)); };
    EXPECT_NEAR(angle_of(rows[1]), 80 * PI / 180, 1e-6);
    EXPECT_NEAR(angle_of(rows[5]), std::remainder(T.Angle, 2 * PI), 1e-5);
    EXPECT_GT(std::fabs(T.Angle - T.Equil_Angle), 1e-3);
}

// No to the question writes nothing and asks for no name; Go prints again
// next time.
TEST_F(LatvanePrint, NoToTheDataQuestionWritesNothing) {
    Open();
    Width("40", "1");
    dlg->Check_Write->Set_Checked(true);
    script.Answer(plat::Msg_Answer::No);
    const auto before = std::filesystem::exists(analysis::MOTION_DEFAULT_NAME);
    dlg->Go_Click();
    for (const auto& d : script.Shown) EXPECT_NE(d.What, plat::Shown_Dialog::Kind::Input);
    EXPECT_EQ(std::filesystem::exists(analysis::MOTION_DEFAULT_NAME), before);
    EXPECT_FALSE(dlg->Check_Write->Checked());
    EXPECT_TRUE(dlg->Command_Print->isEnabled());
    EXPECT_FALSE(dlg->Label_Time->isVisible());
    EXPECT_TRUE(sheet->Ops.empty());
    dlg->Go_Click();
    EXPECT_FALSE(sheet->Ops.empty());
}

}  // namespace
