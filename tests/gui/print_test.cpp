#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QElapsedTimer>
#include <QTimer>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>

#include "dialogs.hpp"
#include "motion_file.hpp"
#include "numbers.hpp"
#include "paint_count.hpp"
#include "print_dialog.hpp"
#include "print_figures.hpp"
#include "recording_surface.hpp"
#include "reference_rk4.hpp"
#include "torvik_model.hpp"
#include "test_guards.hpp"

namespace {

using plat::Drawn;

// A4 paper at 1440 dots per inch, recorded instead of printed. It holds a
// document from the first drawing after the last end; `Asks` stands for a
// file whose name the user is asked at the end.
class Recording_Printer : public plat::Print_Device {
public:
    plat::Recording_Surface Sheet{11906, 16838};
    int New_Pages = 0, End_Docs = 0, Aborts = 0;
    std::string Fail;
    bool Asks = false;
    size_t Ops_At_End = 0;
    bool Holds_Doc() const override { return Sheet.Ops.size() > Ops_At_End; }
    bool Asks_Name() const override { return Asks; }

    int32_t Paper_Width_Twips() const override { return 11906; }
    int32_t Paper_Height_Twips() const override { return 16838; }
    double Twips_Per_Pixel_X() const override { return 1; }
    double Twips_Per_Pixel_Y() const override { return 1; }
    plat::Surface& Page() override { return Sheet; }
    std::string Failure() const override { return Fail; }
    std::optional<std::string> New_Page() override {
        ++New_Pages;
        return std::nullopt;
    }
    std::optional<std::string> End_Doc() override {
        ++End_Docs;
        Ops_At_End = Sheet.Ops.size();
        return std::nullopt;
    }
    void Abort_Doc() override {
        ++Aborts;
        Ops_At_End = Sheet.Ops.size();
        Fail.clear();
    }
    bool Setup_Dialog() override { return true; }
};

std::vector<Drawn> lines_of_width(const std::vector<Drawn>& ops, int width) {
    std::vector<Drawn> out;
    for (const Drawn& d : ops)
        if (d.kind == Drawn::Line && d.width == width) out.push_back(d);
    return out;
}

std::vector<std::string> texts(const std::vector<Drawn>& ops) {
    std::vector<std::string> out;
    for (const Drawn& d : ops)
        if (d.kind == Drawn::Text) out.push_back(d.text);
    return out;
}

std::string file_bytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// ---- the figure routines on a recording surface ----------------------------

struct PrintFigures : ::testing::Test {
    // The number conventions of a point locale, whatever the user's.
    test_guards::Separator_Guard separator_{'.'};
    PrintFigures() {
        m.Init_Defaults();
        fig.F = {100, 200, 500, 200, 50, 4, 700, 1, 1, 11746, 0, 0, 0, 1, false, 0};
        fig.F.Angle_Scale = static_cast<float>(500 / S.Pi);
        fig.F.Velocity_Scale = 100;
        fig.F.Energy_Scale = 100;
        fig.On_Period_Start = [this](int32_t) {
            ++periods;
            return true;
        };
    }
    // The motion as the print preparation leaves it.
    void Start(double angle, double velocity) {
        S.Anim_Block_Steps = 20;
        m.Set_Anim_Step(S.Two_Pi / fig.F.S / 20);
        S.Drive_Factor = 0;
        S.Drive_Phase = 0;
        S.Angle = angle;
        S.Velocity = velocity;
    }
    Shared_State S;
    model::Torvik_Model m{S};
    plat::Recording_Surface page{2000, 2000};
    views::Print_Figures fig{m, page};
    int periods = 0;
};

TEST_F(PrintFigures, TimeGraphsDrawOneSegmentPerSampleAndWrapInTheSameColumn) {
    // A pendulum that goes over the top again and again.
    Start(0, 3);
    fig.F.Figure_Type = 1;
    fig.Draw_Figure();
    EXPECT_EQ(periods, 4);
    const auto drive = lines_of_width(page.Ops, 1);
    const auto angle = lines_of_width(page.Ops, 2);
    ASSERT_EQ(drive.size(), 200u);
    EXPECT_EQ(drive.front().x1, 100);
    EXPECT_EQ(drive.back().x2, 300);
    const double top = 200 + 500 - S.Pi * fig.F.Angle_Scale, foot = 200 + 500 + S.Pi * fig.F.Angle_Scale;
    int wraps = 0;
    for (size_t i = 0; i < angle.size(); ++i) {
        EXPECT_EQ(angle[i].x2, angle[i].x1 + 1);
        EXPECT_GE(angle[i].y2, std::floor(top));
        EXPECT_LE(angle[i].y2, std::ceil(foot));
        if (i + 1 < angle.size() && angle[i + 1].x1 == angle[i].x1) {
            // Out at one edge and back in at the other, in the same column.
            ++wraps;
            EXPECT_NEAR(std::fabs(angle[i].y2 - angle[i + 1].y1), foot - top, 1.0);
        }
    }
    EXPECT_GT(wraps, 0);
    EXPECT_EQ(angle.size(), 200u + static_cast<size_t>(wraps));
    EXPECT_LE(std::fabs(S.Angle), S.Pi);

    // Figure 3: drive, angle (3) and velocity (2) per sample.
    page.Ops.clear();
    Start(0, 3);
    fig.F.Figure_Type = 3;
    fig.Draw_Figure();
    EXPECT_EQ(lines_of_width(page.Ops, 1).size(), 200u);
    EXPECT_EQ(lines_of_width(page.Ops, 2).size(), 200u);
    EXPECT_GT(lines_of_width(page.Ops, 3).size(), 200u);
}

TEST_F(PrintFigures, HarmonicsAboveTheirThresholdAcrossTheFrame) {
    Start(0.3, 0);
    S.Steady_Period = 1;
    S.Angle_Cos_Coef[1] = 0.5f;
    S.Angle_Harm_Ampl[1] = 0.5f;
    S.Angle_Harm_Ampl[3] = 0.02f;
    S.Angle_Harm_Ampl[5] = 0.005f;  // below 0.01 rad: not drawn
    fig.F.Harmonics = true;
    fig.F.Figure_Type = 1;
    fig.Draw_Figure();
    // Drive 2, angle 3 with harmonics; each harmonic one line per sample.
    EXPECT_EQ(lines_of_width(page.Ops, 2).size(), 200u);
    EXPECT_EQ(lines_of_width(page.Ops, 1).size(), 2 * 200u);
    const auto dots = std::count_if(page.Ops.begin(), page.Ops.end(), [](const Drawn& d) { return d.kind == Drawn::Dot; });
    EXPECT_EQ(dots, 2);
    // Harmonic 1 starts at phase 0 at the left edge: the cosine term.
    const auto first_dot = std::find_if(page.Ops.begin(), page.Ops.end(), [](const Drawn& d) { return d.kind == Drawn::Dot; });
    EXPECT_EQ(first_dot->x1, 100);
    EXPECT_EQ(first_dot->y1, num::nint(700 - 0.5 * fig.F.Angle_Scale));
}

TEST_F(PrintFigures, PhaseDiagramMarksAndSeparatrix) {
    S.Auto_Max_Angle = 3.0f;
    S.Auto_Max_Velocity = 1.0f;
    S.Period_Count = 3;
    struct Case {
        bool history, poincare;
        int circles;
    } cases[] = {{false, false, 2}, {true, false, 2 + 2 * 4}, {false, true, 2 + 2 * 4}, {true, true, 2 + 16}};
    for (const Case& c : cases) {
        page.Ops.clear();
        S.History_On = to_flag(c.history);
        S.Poincare_On = to_flag(c.poincare);
        Start(0.5, 0);
        fig.F.Figure_Type = 4;
        fig.Draw_Figure();
        const auto circles =
            std::count_if(page.Ops.begin(), page.Ops.end(), [](const Drawn& d) { return d.kind == Drawn::Circle; });
        EXPECT_EQ(circles, c.circles) << c.history << c.poincare;
        EXPECT_FALSE(page.Fill_Solid);
    }
    // The separatrix comes first: a pair of points at the left edge.
    EXPECT_EQ(page.Ops[0].kind, Drawn::Dot);
    EXPECT_EQ(page.Ops[0].x1, 100);
    EXPECT_EQ(page.Ops[1].x1, 100);
    EXPECT_EQ(page.Ops[0].y1 + page.Ops[1].y1, 2 * 700);
}

// The velocity figure: one segment per sample at the velocity of the motion,
// which a plain Runge-Kutta with ten times finer steps gives independently.
TEST_F(PrintFigures, VelocityFigureFollowsTheMotion) {
    const double w = S.Drive_Freq, A = S.Drive_Ampl, q = 1 / S.Inv_Q;
    Start(0.5, -0.4);
    fig.F.Figure_Type = 2;
    fig.Draw_Figure();
    const auto velocity = lines_of_width(page.Ops, 2);
    ASSERT_EQ(velocity.size(), 200u);
    double x = 0.5, v = -0.4, tau = 0;
    const auto accel = [&](double xx, double vv, double t) {
        return -(std::sin(xx) - A * std::sin(t)) / (w * w) - vv / (q * w);
    };
    const double h = 2 * M_PI / 50 / 200;
    for (size_t i = 0; i < velocity.size(); ++i) {
        EXPECT_EQ(velocity[i].x1, 100 + static_cast<double>(i));
        EXPECT_EQ(velocity[i].x2, velocity[i].x1 + 1);
        for (int n = 0; n < 200; ++n) {
            Reference_RK4_Step(x, v, tau, h, accel);
        }
        // 700 at rest, 100 twips per unit of the stored velocity, upwards.
        EXPECT_NEAR(velocity[i].y2, 700 - 100 * v, 1.0) << i;
    }
}

// Over the top the phase diagram runs along the velocity level to the edge
// at +-pi and on from the other edge, never across the frame.
TEST_F(PrintFigures, PhaseDiagramWrapsAtTheEdgesBothWays) {
    S.Poincare_On = FALSE_FLAG;
    S.History_On = FALSE_FLAG;
    S.Auto_Max_Angle = static_cast<Single>(S.Pi);
    S.Auto_Max_Velocity = 4;
    fig.F.Angle_Scale = static_cast<float>(100 / S.Pi);  // +-pi across the frame's 200 twips
    for (double v0 : {3.0, -3.0}) {
        SCOPED_TRACE(v0);
        page.Ops.clear();
        Start(0, v0);
        fig.F.Figure_Type = 4;
        fig.Draw_Figure();
        const auto path = lines_of_width(page.Ops, 2);
        ASSERT_FALSE(path.empty());
        const double out_edge = v0 > 0 ? 300 : 100, in_edge = v0 > 0 ? 100 : 300;
        int wraps = 0;
        for (size_t i = 0; i < path.size(); ++i) {
            EXPECT_LE(std::fabs(path[i].x2 - path[i].x1), 30) << i;  // no line across
            EXPECT_GE(std::min(path[i].x1, path[i].x2), 100);
            EXPECT_LE(std::max(path[i].x1, path[i].x2), 300);
            if (path[i].x2 == out_edge && i + 1 < path.size() && path[i + 1].x1 == in_edge) {
                ++wraps;
                EXPECT_EQ(path[i].y1, path[i].y2);  // along the velocity level
                EXPECT_EQ(path[i + 1].y1, path[i].y2);
            }
        }
        EXPECT_GE(wraps, 1) << "the pendulum goes over the top";
        EXPECT_LE(std::fabs(S.Angle), S.Pi);
    }
}

TEST_F(PrintFigures, AxesLabelsByPeriodsAndMaxima) {
    struct Case {
        int N, S, deg;
        float max_velocity;
        int figure;
        std::vector<std::string> labels;
        double rest_deg = 0;       // at rest: the angle of the frame's edge (its floor)
        double rest_velocity = 0;  // ... and the velocity there (natural units)
    } cases[] = {
        {10, 50, 5, 1, 1, {"5.0", "0", "-5.0", " 0 ", " 1 ", " 2 ", " 3 ", " 4 ", " 5 ", " 6 ", " 7 ", " 8 ", " 9 ", " 10 "}},
        {20, 10, 45, 1, 1, {"45.0", "0", "-45.0", " 0 ", " 2 ", " 4 ", " 6 ", " 8 ", " 10 ", " 12 ", " 14 ", " 16 ", " 18 ", " 20 "}},
        {36, 5, 180, 1, 3, {"180", "0", "-180", " 0 ", " 5 ", " 10 ", " 15 ", " 20 ", " 25 ", " 30 ", " 35 "}},
        {4, 50, 30, 2.5f, 2, {"2.50", "0", "-2.50", " 0 ", " 1 ", " 2 ", " 3 ", " 4 "}},
        {4, 50, 30, 100, 2, {"0", " 0 ", " 1 ", " 2 ", " 3 ", " 4 "}},
        {4, 50, 30, 100, 5, {" 0 ", " 1 ", " 2 ", " 3 ", " 4 "}},
        {4, 50, 30, 2.5f, 4, {"2.50", "0", "-2.50", "-30.0", "30.0", " 0 "}},
        // At rest on a floor of a quarter of a degree and pi/5000 of
        // velocity: the ends, whose whole degrees and hundredths would read
        // 0, name the floor to its first decimal that is not 0.
        {4, 50, 0, 0, 4, {"0.0006", "0", "-0.0006", "-0.3", "0.3", " 0 "}, 0.25, M_PI / 5000},
        {4, 50, 0, 0, 1, {"0.3", "0", "-0.3", " 0 ", " 1 ", " 2 ", " 3 ", " 4 "}, 0.25, M_PI / 5000},
        {4, 50, 0, 0, 2, {"0.0006", "0", "-0.0006", " 0 ", " 1 ", " 2 ", " 3 ", " 4 "}, 0.25, M_PI / 5000},
        // Swinging a hundredth of a degree: its velocity, below the floor,
        // is drawn on it.
        {4, 50, 0, 1.7e-4f, 2, {"0.0006", "0", "-0.0006", " 0 ", " 1 ", " 2 ", " 3 ", " 4 "}, 0.25, M_PI / 5000},
    };
    S.Drive_Freq = 1;
    for (const Case& c : cases) {
        page.Ops.clear();
        fig.F.N = c.N;
        fig.F.S = c.S;
        fig.F.W = c.N * c.S;
        fig.F.Period_Twips = c.S * 10;  // above 400 twips
        fig.F.Figure_Type = c.figure;
        const double half = c.figure == 4 ? fig.F.W / 2 - 2 : fig.F.H;
        fig.F.Angle_Scale = static_cast<float>(c.rest_deg > 0 ? half / (c.rest_deg * S.Pi / 180) : 500 / S.Pi);
        fig.F.Velocity_Scale = static_cast<float>(c.rest_velocity > 0 ? fig.F.H / c.rest_velocity : 100);
        S.Angle_Label_Deg = static_cast<Integer>(-c.deg);  // made positive by the axes
        S.Auto_Max_Velocity = c.max_velocity;
        fig.Axes();
        EXPECT_EQ(texts(page.Ops), c.labels) << c.N << " " << c.figure;
        EXPECT_EQ(S.Angle_Label_Deg, c.deg);
        EXPECT_EQ(page.Style, plat::Draw_Style::Solid);
    }
}

// A rotor turned far prints its largest angle whole, however many digits
// it has; the labels left of the frame move left so that they end clear of
// it, as three digits do, and each figure keeps the digits it is given.
TEST_F(PrintFigures, WideAngleLabelsWholeAndClearOfTheFrame) {
    fig.F.L = 3000;
    fig.F.N = 4;
    fig.F.S = 50;
    fig.F.W = 200;
    S.Drive_Freq = 1;
    S.Auto_Max_Velocity = 1;
    struct Case {
        long long deg;
        int figure;
        std::vector<std::string> ends;  // the angle labels, top then bottom (or left then right)
    } cases[] = {
        {1022069, 1, {"1022069", "-1022069"}},
        {1151645168, 3, {"1151645168", "-1151645168"}},
        {40000, 4, {"-40000", "40000"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.deg);
        page.Ops.clear();
        fig.F.Figure_Type = c.figure;
        S.Angle_Label_Deg = -c.deg;
        fig.Axes();
        std::vector<std::string> ends;
        for (const Drawn& d : page.Ops) {
            if (d.kind != Drawn::Text || d.text.find(std::to_string(c.deg)) == std::string::npos) continue;
            ends.push_back(d.text);
            if (c.figure != 4) {
                EXPECT_LE(d.x1 + page.Text_Width(d.text), fig.F.L - 100) << d.text;
            }
        }
        EXPECT_EQ(ends, c.ends);
        EXPECT_EQ(S.Angle_Label_Deg, c.deg);
    }
}

TEST_F(PrintFigures, LegendsOfTheFiguresWithSeveralCurves) {
    fig.F.W = 5000;
    fig.F.Figure_Type = 5;
    EXPECT_EQ(fig.Legend(1000), 1450);
    EXPECT_EQ(texts(page.Ops),
              (std::vector<std::string>{"Legend:   ", "  - full energy,   ", "  - kinetic energy,  ", "  - potential energy."}));
    const auto samples = lines_of_width(page.Ops, 3);
    ASSERT_EQ(samples.size(), 1u);
    EXPECT_EQ(samples[0].x2 - samples[0].x1, 400);
    EXPECT_EQ(samples[0].y1, 1000 + 130);
    EXPECT_EQ(page.Font.Size, 10);
    // Too wide for a narrow frame: the font shrinks to 8.
    page.Ops.clear();
    fig.F.W = 300;
    fig.F.Figure_Type = 3;
    fig.Legend(1000);
    EXPECT_EQ(texts(page.Ops), (std::vector<std::string>{"Legend:   ", "  - deflection angle,   ", "  - angular velocity."}));
    EXPECT_EQ(page.Font.Size, 8);
    page.Ops.clear();
    fig.F.Figure_Type = 1;
    EXPECT_EQ(fig.Legend(1000), 1450);
    EXPECT_TRUE(page.Ops.empty());
}

// ---- the window ------------------------------------------------------------

struct PrintWindow : ::testing::Test {
    // The number conventions of a point locale, whatever the user's.
    test_guards::Separator_Guard separator_{'.'};
    PrintWindow() {
        m.Init_Defaults();
        m.Set_Colors();
        auto d = std::make_unique<Recording_Printer>();
        dev = d.get();
        dlg = std::make_unique<views::Print_Set>(m, targets, std::move(d));
        dlg->Show();
    }
    ~PrintWindow() override { dlg->Hide(); }
    std::vector<Drawn>& Ops() { return dev->Sheet.Ops; }
    bool Shown(const std::string& text) const {
        for (const auto& d : script.Shown)
            if (d.Text == text) return true;
        return false;
    }
    Shared_State S;
    model::Torvik_Model m{S};
    views::Targets targets;
    plat::Dialog_Script script;
    Recording_Printer* dev = nullptr;
    std::unique_ptr<views::Print_Set> dlg;
};

TEST_F(PrintWindow, GoPrintsHeaderAndFrameThenStacksUntilTheSheetIsFull) {
    dlg->Go_Click();
    const auto& g = dlg->Geometry();
    // Header at the top margin (2.5 cm less 280 twips), frame 1000 twips below.
    ASSERT_FALSE(texts(Ops()).empty());
    EXPECT_EQ(texts(Ops()).front(), "Pendulum Driven by a Sinusoidal Torque");
    EXPECT_EQ(Ops().front().y1, 1140);
    EXPECT_EQ(dlg->Plot_Top_Saved(), 2140);
    EXPECT_EQ(g.Page_Y, 2140 + 1874 + 500);
    EXPECT_GE(lines_of_width(Ops(), 2).size(), 5680u);
    EXPECT_FALSE(dlg->Check_Header->Checked());
    EXPECT_TRUE(dlg->Command_Eject->isEnabled());
    EXPECT_TRUE(dlg->Command_More->isEnabled());
    EXPECT_FALSE(dlg->Command_Print->isEnabled());
    EXPECT_EQ(dlg->Label_Time->Text(), "10");
    EXPECT_EQ(dlg->Label_Ready->Text(), "Ready");
    EXPECT_FALSE(g.Page_Empty);

    // A header ticked again on a used sheet starts 400 twips lower.
    dlg->Figure_Option_Click(1);
    dlg->Check_Header->Set_Checked(true);
    const int32_t before = g.Page_Y;
    Ops().clear();
    dlg->Go_Click();
    EXPECT_EQ(Ops().front().y1, before + 400);
    int figures = 2;
    while (!Shown("No space for the next plot on the sheet!") && figures < 10) {
        dlg->Figure_Option_Click(1);
        if (!Shown("No space for the next plot on the sheet!")) dlg->Go_Click();
        ++figures;
    }
    EXPECT_TRUE(Shown("No space for the next plot on the sheet!"));
    EXPECT_EQ(figures, 6);
}

// The job serves events after every period: its bar goes to the screen at
// most every 16 ms all the same, not at each period.
TEST_F(PrintWindow, ProgressBarIsShownAtAFramesPace) {
    plat::Do_Events();
    Paint_Count bar(dlg->Picture_Go);
    QElapsedTimer clock;
    clock.start();
    dlg->Go_Click();
    const qint64 ms = clock.elapsed();
    EXPECT_EQ(dlg->Label_Time->Text(), "10");
    EXPECT_LE(bar.Paints, 3 + ms / 16) << ms << " ms";
}

TEST_F(PrintWindow, MoreGoesOnOverTheFrameAndEjectStartsAFreshSheet) {
    dlg->Go_Click();
    const int32_t left = dlg->Geometry().Plot_Left;
    Ops().clear();
    dlg->More_Click();
    EXPECT_EQ(dlg->Label_Time->Text(), "20");
    EXPECT_EQ(dlg->Stretch_Count(), 2);
    const auto drive = lines_of_width(Ops(), 1);
    ASSERT_FALSE(drive.empty());
    EXPECT_EQ(drive.front().x1, left);
    EXPECT_TRUE(dlg->Command_More->isEnabled());

    dlg->Eject_Click();
    EXPECT_EQ(dev->New_Pages, 1);
    EXPECT_EQ(dev->End_Docs, 1);
    EXPECT_TRUE(dlg->Geometry().Page_Empty);
    EXPECT_EQ(dlg->Geometry().Page_Y, 1140);
    EXPECT_TRUE(dlg->Command_Print->isEnabled());
    EXPECT_FALSE(dlg->Command_Eject->isEnabled());
    EXPECT_FALSE(dlg->Command_More->isEnabled());
    // Eject of an empty sheet ends no document.
    dlg->Eject_Click();
    EXPECT_EQ(dev->End_Docs, 1);
}

// The program's end with figures on the sheet. On a printer (and for a
// file named in the printer dialog) the open job is handed over, not
// dropped, and nothing is asked. Where the file is still to be named the
// user is asked: Cancel keeps the program and the sheet, No drops the
// sheet, Yes hands it over. An end asked for while a figure is printed
// stops the job first, and the sheet is seen to once it has, before the
// program ends. An empty sheet asks nothing.
TEST_F(PrintWindow, TheProgramsEndHandsTheSheetOverOrAsks) {
    plat::Qt_Ui_Services ui;
    int ended = 0;
    ui.On_End_Program = [&] { ++ended; };
    m.Ui = &ui;
    const test_guards::On_Exit no_ui([this] { m.Ui = nullptr; });
    EXPECT_TRUE(dlg->Finish_Sheet());
    EXPECT_TRUE(script.Shown.empty());

    const struct {
        bool asks;
        std::optional<plat::Msg_Answer> answer;  // none: nothing asked
        bool ends;
        int end_docs, aborts;
    } cases[] = {
        {false, std::nullopt, true, 1, 0},
        {true, plat::Msg_Answer::Cancel, false, 0, 0},
        {true, plat::Msg_Answer::No, true, 0, 1},
        {true, plat::Msg_Answer::Yes, true, 1, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.answer ? static_cast<int>(*c.answer) : -1);
        dlg->Figure_Option_Click(1);
        dlg->Go_Click();
        ASSERT_FALSE(dlg->Geometry().Page_Empty);
        dev->Asks = c.asks;
        dev->End_Docs = dev->Aborts = 0;
        script.Shown.clear();
        if (c.answer) script.Answer(*c.answer);
        EXPECT_EQ(dlg->Finish_Sheet(), c.ends);
        EXPECT_EQ(script.Shown.size(), c.answer ? 1u : 0u);
        if (c.answer && !script.Shown.empty()) {
            EXPECT_EQ(script.Shown[0].Title, "Print Job");
            EXPECT_EQ(script.Shown[0].Buttons, plat::Msg_Buttons::Yes_No_Cancel);
        }
        EXPECT_EQ(dev->End_Docs, c.end_docs);
        EXPECT_EQ(dev->Aborts, c.aborts);
        EXPECT_EQ(dlg->Geometry().Page_Empty, c.ends);
        EXPECT_EQ(dlg->Command_Eject->isEnabled(), !c.ends);
        if (!c.ends) {
            // Kept: the next case prints on a fresh sheet.
            dlg->Eject_Click();
            ASSERT_TRUE(dlg->Geometry().Page_Empty);
        }
    }

    // The end asked for while a figure is printed, once it is under way.
    dev->Asks = false;
    dev->End_Docs = dev->Aborts = 0;
    dlg->Figure_Option_Click(1);
    bool finished_during = true, running_at_end = true;
    ui.On_End_Program = [&] {
        ++ended;
        running_at_end = dlg->Job_Running();
    };
    ended = 0;
    std::function<void()> end_later = [&] {
        if (dlg->Job_Running() && std::atoi(dlg->Label_Time->Text().c_str()) < 2) {
            QTimer::singleShot(1, dlg.get(), end_later);
            return;
        }
        finished_during = dlg->Finish_Sheet();
    };
    QTimer::singleShot(0, dlg.get(), end_later);
    dlg->Go_Click();
    EXPECT_FALSE(finished_during);
    EXPECT_NE(dlg->Label_Time->Text(), "10");  // stopped
    EXPECT_EQ(dev->End_Docs, 0);
    plat::Do_Events();
    EXPECT_EQ(dev->End_Docs, 1);
    EXPECT_EQ(dev->Aborts, 0);
    EXPECT_EQ(ended, 1);
    EXPECT_FALSE(running_at_end);
}

TEST_F(PrintWindow, PrinterFailureAbandonsTheFigure) {
    dev->Fail = "The printer went away.";
    dlg->Go_Click();
    ASSERT_FALSE(script.Shown.empty());
    EXPECT_EQ(script.Shown.back().Text,
              "The printer went away.\nThere was a problem printing to your system printer!");
    EXPECT_EQ(script.Shown.back().Title, "Print Job");
    EXPECT_EQ(dev->Aborts, 1);
    EXPECT_TRUE(dlg->Command_Print->isEnabled());
    EXPECT_FALSE(dlg->Command_Eject->isEnabled());
    EXPECT_FALSE(dlg->Command_More->isEnabled());
    EXPECT_TRUE(dlg->Geometry().Page_Empty);
    EXPECT_FALSE(dlg->Job_Running());
}

TEST_F(PrintWindow, BoxesRefuseWhatCannotBePrinted) {
    struct Case {
        const char* typed;
        const char* shown;  // the box afterwards
        const char* message;
    } scale_cases[] = {
        {"0", "0", "Admissible values are from 1 to 36"},
        {"37", "37", "Admissible values are from 1 to 36"},
        {"36", " 36", nullptr},
        {"1", " 1", nullptr},
    };
    for (const Case& c : scale_cases) {
        script.Shown.clear();
        dlg->Text_Scal->Set_Text(c.typed);
        dlg->Scale_Lost_Focus();
        EXPECT_EQ(dlg->Text_Scal->Text(), c.shown) << c.typed;
        if (c.message) {
            ASSERT_EQ(script.Shown.size(), 1u);
            EXPECT_EQ(script.Shown[0].Text, c.message);
            EXPECT_EQ(script.Shown[0].Title, "TIME SCALE");
        } else {
            EXPECT_TRUE(script.Shown.empty()) << c.typed;
        }
    }
    EXPECT_EQ(dlg->Periods(), 1);
    dlg->Scale_Spin(-1);
    EXPECT_EQ(dlg->Text_Scal->Text(), " 1");
    dlg->Text_Scal->Set_Text("36");
    dlg->Scale_Spin(+1);
    EXPECT_EQ(dlg->Text_Scal->Text(), "36");

    // A width of 0 restores the last width.
    script.Shown.clear();
    dlg->Text_Width->Set_Text("0");
    dlg->Size_Lost_Focus(analysis::Size_Box::Width);
    EXPECT_EQ(dlg->Text_Width->Text(), "10.0");
    ASSERT_EQ(script.Shown.size(), 1u);
    EXPECT_EQ(script.Shown[0].Text, "You should input some nonzero value in the box!");
    // Inches: the margin is re-expressed and the frame keeps its size.
    dlg->Unit_Click(2);
    EXPECT_EQ(dlg->Text_Margin->Text(), "0.99");
    EXPECT_EQ(dlg->Margin_Text(), "0.99");
    EXPECT_EQ(dlg->Geometry().Plot_Width, 5680);
}

TEST_F(PrintWindow, EnergyOfAPendulumAtRestHasAFiniteScale) {
    S.Angle0_Text = " 0";
    S.Velocity0_Text = " 0";
    S.Ampl_Text = " 0";
    ASSERT_TRUE(m.Apply_Settings());
    dlg->Figure_Option_Click(5);
    EXPECT_TRUE(dlg->Check_Legend->Checked());
    dlg->Go_Click();
    const float e = dlg->Scales().Energy_Scale;
    EXPECT_TRUE(std::isfinite(e));
    EXPECT_GT(e, 0);
    for (const Drawn& d : Ops()) {
        ASSERT_TRUE(std::isfinite(d.y1) && std::isfinite(d.y2));
    }
}

TEST_F(PrintWindow, HarmonicsBoxFollowsTheSteadyMotion) {
    S.Steady_State = TRUE_FLAG;
    S.Fourier_Done = FALSE_FLAG;
    dlg->Hide();
    dlg->Show();
    dlg->Figure_Option_Click(1);
    EXPECT_EQ(S.Steady_State, 0);
    EXPECT_FALSE(dlg->Check_Harmonics->isEnabled());
    S.Steady_State = TRUE_FLAG;
    dlg->Figure_Option_Click(2);
    EXPECT_TRUE(dlg->Check_Harmonics->isEnabled());
    dlg->Figure_Option_Click(4);
    EXPECT_FALSE(dlg->Check_Harmonics->isEnabled());
}

// The printed angle limit (the bottom label, "-D") of the last figure.
double Printed_Angle_Limit(const std::vector<Drawn>& ops) {
    for (const std::string& t : texts(ops))
        if (!t.empty() && t[0] == '-') return -std::stod(t);
    return 0;
}

// Harmonics left from an earlier analysis rescale nothing they do not draw,
// and whatever sets the angle scale sets its labels: the printed limit D
// lies at the frame's edge (half a degree of rounding aside).
TEST_F(PrintWindow, AngleLabelsAndCurvesShareOneScale) {
    dlg->Figure_Option_Click(1);
    dlg->Go_Click();
    const float swing = S.Auto_Max_Angle;  // the pre-run's largest angle
    ASSERT_GT(swing, 0.05f);
    const int32_t H = dlg->Geometry().Half_Height;
    const auto check = [&](const char* what, double limit_deg) {
        const double D = Printed_Angle_Limit(Ops());
        EXPECT_NEAR(D, limit_deg, 0.5) << what;
        const double edge = D * M_PI / 180 * dlg->Scales().Angle_Scale;
        EXPECT_NEAR(edge, H, 0.5 * M_PI / 180 * dlg->Scales().Angle_Scale + 1) << what;
    };
    check("no harmonics", swing * 180 / M_PI);

    // Three times the swing, from an analysis of another motion.
    const float harmonic = 3 * swing;
    S.Angle_Harm_Ampl[1] = harmonic;
    S.Fourier_Done = TRUE_FLAG;
    struct Case {
        const char* what;
        bool steady, ticked;
        double limit_deg;
    } cases[] = {
        {"stale harmonics", false, true, swing * 180 / M_PI},
        {"steady, not drawn", true, false, swing * 180 / M_PI},
        {"steady and drawn", true, true, harmonic * 180 / M_PI},
    };
    for (const Case& c : cases) {
        dlg->Eject_Click();
        S.Steady_State = to_flag(c.steady);
        dlg->Hide();
        dlg->Show();
        dlg->Figure_Option_Click(1);
        ASSERT_EQ(dlg->Check_Harmonics->isEnabled(), c.steady) << c.what;
        dlg->Check_Harmonics->Set_Checked(c.ticked);
        Ops().clear();
        dlg->Go_Click();
        check(c.what, c.limit_deg);
    }
}

// The data file: one period of four samples.
struct PrintDataFile : PrintWindow {
    PrintDataFile() {
        folder = std::filesystem::temp_directory_path() / ("print_test_" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder);
        dlg->Unit_Click(4);
        dlg->Text_Scal->Set_Text("1");
        dlg->Scale_Lost_Focus();
        dlg->Text_Width->Set_Text("4");
        dlg->Size_Lost_Focus(analysis::Size_Box::Width);
        dlg->Check_Write->Set_Checked(true);
    }
    ~PrintDataFile() override { std::filesystem::remove_all(folder); }
    // The texts of the print job's error messages shown, in turn.
    std::vector<std::string> Job_Errors() const {
        std::vector<std::string> errors;
        for (const auto& d : script.Shown)
            if (d.Title == "Print Job") errors.push_back(d.Text);
        return errors;
    }
    // The bytes the same motion gives, written by the file module directly.
    std::string Expected(bool trailer) {
        Shared_State twin_state;
        model::Torvik_Model twin{twin_state};
        twin.Init_Defaults();
        twin_state.Anim_Block_Steps = 20;
        twin.Set_Anim_Step(twin_state.Two_Pi / 4 / 20);
        twin_state.Drive_Factor = 0;
        twin_state.Drive_Phase = 0;
        twin_state.Angle = twin_state.Angle0;
        twin_state.Velocity = twin_state.Velocity0;
        analysis::Motion_Request r;
        r.Periods = 1;
        r.Samples_Per_Period = 4;
        std::string text;
        analysis::Write_Data_Rows(twin, r, [&text](std::string_view t) { text += t; });
        if (trailer) text += analysis::Write_Data_Trailer(twin_state, r);
        return text;
    }
    std::string File(const char* name) const { return (folder / name).string(); }
    std::filesystem::path folder;
};

TEST_F(PrintDataFile, RowsAndTrailerOfOnePeriod) {
    ASSERT_EQ(dlg->Geometry().Samples_Per_Period, 4);
    script.Answer_Input(File("a.dat"));
    dlg->Go_Click();
    const std::string plain = file_bytes(File("a.dat"));
    EXPECT_EQ(plain, Expected(false));
    EXPECT_EQ(plain.substr(0, 14), "time          ");
    EXPECT_EQ(std::count(plain.begin(), plain.end(), '\n'), 6);
    EXPECT_FALSE(dlg->Check_Write->Checked());
    EXPECT_TRUE(dlg->Command_Print->isEnabled());
    EXPECT_EQ(dlg->Label_Ready->Text(), "Ready");
    // Nothing was printed.
    EXPECT_TRUE(Ops().empty());

    dlg->Check_Write->Set_Checked(true);
    dlg->Check_Values->Set_Checked(true);
    script.Answer_Input(File("b.dat"));
    dlg->Go_Click();
    EXPECT_EQ(file_bytes(File("b.dat")), Expected(true));
}

TEST_F(PrintDataFile, NamesOverwriteQuestionAndCancel) {
    std::ofstream(File("old.dat")) << "old";
    // Empty name: asked again; existing file: No asks again, Cancel ends.
    script.Answer_Input(std::string());
    script.Answer_Input(File("old.dat"));
    script.Answer(plat::Msg_Answer::No);
    script.Answer_Input(File("old.dat"));
    script.Answer(plat::Msg_Answer::Cancel);
    dlg->Go_Click();
    EXPECT_EQ(file_bytes(File("old.dat")), "old");
    int inputs = 0;
    for (const auto& d : script.Shown) inputs += d.What == plat::Shown_Dialog::Kind::Input;
    EXPECT_EQ(inputs, 3);
    EXPECT_TRUE(Shown("File " + File("old.dat") + " already exists. Overwrite?"));
    EXPECT_TRUE(dlg->Command_Print->isEnabled());
    EXPECT_TRUE(dlg->Check_Write->Checked());
    // Cancel in the name box ends as well; Yes replaces the file.
    script.Answer_Input(std::nullopt);
    dlg->Go_Click();
    EXPECT_EQ(file_bytes(File("old.dat")), "old");
    script.Answer_Input(File("old.dat"));
    script.Answer(plat::Msg_Answer::Yes);
    dlg->Go_Click();
    EXPECT_EQ(file_bytes(File("old.dat")), Expected(false));
}

TEST_F(PrintDataFile, WriteFailuresKeepTheOldFileAndAskAgain) {
    // A folder where the file should be, a folder that does not exist, and a
    // device that is full; each failure shows its text and asks again, and
    // the retry starts the motion from the beginning.
    std::filesystem::create_directory(File("busy"));
    std::ofstream(File("busy/keep")) << "kept";
    script.Answer_Input(File("busy"));
    script.Answer(plat::Msg_Answer::Yes);
    script.Answer(plat::Msg_Answer::OK);
    script.Answer_Input(File("none/x.dat"));
    script.Answer(plat::Msg_Answer::OK);
    const bool have_full = std::filesystem::is_character_file("/dev/full");
    if (have_full) {
        script.Answer_Input(std::string("/dev/full"));
        script.Answer(plat::Msg_Answer::Yes);
        script.Answer(plat::Msg_Answer::OK);
    }
    script.Answer_Input(File("good.dat"));
    dlg->Go_Click();
    const std::vector<std::string> errors = Job_Errors();
    ASSERT_EQ(errors.size(), have_full ? 3u : 2u);
    EXPECT_EQ(errors[1], "Path not found");
    if (have_full) {
        EXPECT_EQ(errors[2], "Disk full");
        EXPECT_TRUE(std::filesystem::is_character_file("/dev/full"));
    }
    EXPECT_EQ(file_bytes(File("busy/keep")), "kept");
    EXPECT_TRUE(std::filesystem::is_directory(File("busy")));
    EXPECT_EQ(file_bytes(File("good.dat")), Expected(false));
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder), {}), 2);
}

TEST_F(PrintDataFile, PipeAndWriteProtectedTargetsAreRefusedAndKept) {
    // A pipe would hold the program until something read it; a file without
    // a write bit would be replaced by the rename. Each is refused with its
    // text, stays as it was, and the name is asked again.
    ASSERT_EQ(::mkfifo(File("pipe").c_str(), 0644), 0);
    std::ofstream(File("kept.dat")) << "kept";
    ::chmod(File("kept.dat").c_str(), 0444);
    for (const char* name : {"pipe", "kept.dat"}) {
        script.Answer_Input(File(name));
        script.Answer(plat::Msg_Answer::Yes);
        script.Answer(plat::Msg_Answer::OK);
    }
    script.Answer_Input(File("good.dat"));
    dlg->Go_Click();
    EXPECT_EQ(Job_Errors(), (std::vector<std::string>{"Path/File access error", "Permission denied"}));
    struct stat st {};
    ASSERT_EQ(::lstat(File("pipe").c_str(), &st), 0);
    EXPECT_TRUE(S_ISFIFO(st.st_mode));
    EXPECT_EQ(file_bytes(File("kept.dat")), "kept");
    EXPECT_EQ(file_bytes(File("good.dat")), Expected(false));
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder), {}), 3);
}

}  // namespace
