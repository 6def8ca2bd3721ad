#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QMenuBar>
#include <QTimer>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <utility>

#include "dialogs.hpp"
#include "numbers.hpp"
#include "print_dialog.hpp"
#include "recording_surface.hpp"
#include "resonance_file.hpp"
#include "sweep_window.hpp"
#include "torvik_program.hpp"
#include "support/extreme_labels.hpp"
#include "support/sweep_fixture.hpp"
#include "support/program_fixture.hpp"
#include "support/temp_names.hpp"
#include "test_guards.hpp"

namespace {

constexpr double DEG = M_PI / 180;

using Torvik_Fixture = program_tests::Program_Fixture<torvik::Torvik_Program, model::Torvik_Model>;

struct SweepWindow : Torvik_Fixture {
    SweepWindow() : Torvik_Fixture(std::nullopt) {
        targets.Title = [this] { ++title_shown; };
        sweep = std::make_unique<views::Sweep_Window>(m, program, targets);
    }
    void Open() { sweep->Show(); }
    // A small window of a few points, so a whole sweep takes a moment.
    void Small_Window(int pixels) {
        S.Sweep_Pixels = static_cast<Integer>(pixels);
        sweep->Spin_Left(+1);  // 0.4 .. 1.3
        sweep->Spin_Left(+1);  // 0.5
        sweep->Spin_Left(+1);  // 0.6
        for (int i = 0; i < 3; ++i) sweep->Spin_Right(-1);  // 1.0
    }
    std::unique_ptr<views::Sweep_Window> sweep;
    int title_shown = 0;
};

// A sheet of A4 at 1440 dots per inch that only records.
class Sheet : public plat::Print_Device {
public:
    plat::Recording_Surface Page_Surface{11906, 16838};
    int32_t Paper_Width_Twips() const override { return 11906; }
    int32_t Paper_Height_Twips() const override { return 16838; }
    double Twips_Per_Pixel_X() const override { return 1; }
    double Twips_Per_Pixel_Y() const override { return 1; }
    plat::Surface& Page() override { return Page_Surface; }
    std::string Failure() const override { return {}; }
    std::optional<std::string> New_Page() override { return std::nullopt; }
    std::optional<std::string> End_Doc() override { return std::nullopt; }
    void Abort_Doc() override {}
    bool Setup_Dialog() override { return true; }
};

using program_tests::Run_Menu_Item;

// Under the phase plane the velocity axis's lower end and the angle axis's
// left end share a row: each number stands whole in its label, inside the
// plane's frame, with a clear gap of at least three digits between the two.
// The two ends of each axis stand in one font of 7 points at least.
TEST_F(SweepWindow, PhasePlaneAxisLabelsReadApart) {
    Open();
    const struct {
        const char *vel_max, *vel_min, *ang_max, *ang_min;
    } cases[] = {{"1.6", "-1.6", " 94", "-94"},
                 {"10.1", "-10.1", " 176", "-176"},
                 {"3431.2", "-3431.2", " 180", "-180"},
                 {"0.0005", "-0.0005", " 0.04", "-0.04"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.vel_min);
        sweep->Label_VelMax->Set_Text(c.vel_max);
        sweep->Label_VelMin->Set_Text(c.vel_min);
        sweep->Label_AngMax->Set_Text(c.ang_max);
        sweep->Label_AngMin->Set_Text(c.ang_min);
        for (const plat::Label* l : {sweep->Label_VelMin, sweep->Label_AngMin}) {
            EXPECT_LE(QFontMetrics(l->font()).horizontalAdvance(l->text()), l->contentsRect().width()) << l->Text();
            program_tests::Expect_Inside_Frame(l, sweep.get(), "Sweep");
        }
        const QFontMetrics fm(sweep->Label_VelMin->font());
        const int vel_end = sweep->Label_VelMin->x() + fm.horizontalAdvance(sweep->Label_VelMin->text());
        EXPECT_GE(sweep->Label_AngMin->x() - vel_end, 3 * fm.horizontalAdvance(QChar('0')));
        for (const auto& [a, b] : {std::pair{sweep->Label_VelMax, sweep->Label_VelMin},
                                   std::pair{sweep->Label_AngMax, sweep->Label_AngMin}}) {
            EXPECT_EQ(a->font().pointSizeF(), b->font().pointSizeF()) << a->Text() << " / " << b->Text();
            EXPECT_GE(b->font().pointSizeF(), 7) << b->Text();
        }
    }
}

TEST_F(SweepWindow, ActivationFromTheTitleDefaults) {
    Open();
    EXPECT_EQ(S.Form_Code, "Rs");
    EXPECT_EQ(sweep->Label_Left->Text(), " Left:  0.3");
    EXPECT_EQ(sweep->Label_Right->Text(), " Right: 1.3");
    EXPECT_EQ(sweep->Label_Start->Text(), " Start at 0.8");
    EXPECT_EQ(sweep->Label_Freq->Text(), "0.8");
    EXPECT_EQ(sweep->Label_Period->Text(), "1.25");
    EXPECT_EQ(sweep->Label_Quality->Text(), " 10.0");
    EXPECT_EQ(sweep->Label_Amplitude->Text(), " 10.0");
    EXPECT_EQ(S.Freq_Text, " 0.8");
    const auto& e = sweep->Engine();
    EXPECT_EQ(e.Scales.Ampl_Axis_Deg, 160);
    EXPECT_EQ(e.Sweep_Steps_Per_Period, 1600);
    EXPECT_NEAR(S.Anim_Step, 2 * M_PI / 1600, 1e-15);
    EXPECT_EQ(S.Sweep_Pixels, sweep->Pic_Ampl->Pixel_Width());
    EXPECT_EQ(S.Ampl_Up.size(), static_cast<size_t>(S.Sweep_Pixels) + 1);
    EXPECT_EQ(e.Backbone_Freq.size(), static_cast<size_t>(sweep->Pic_Ampl->Pixel_Height()));
    EXPECT_EQ(sweep->Command_Go->Caption(), "Go");
    EXPECT_EQ(sweep->Command_Sweep->Caption(), "Scan");
    // The theory is drawn over the grid: its colour shows on the amplitude picture.
    const QImage& img = sweep->Pic_Ampl->Image();
    const QColor theory = plat::To_QColor(S.Drive_Color2);
    bool found = false;
    for (int y = 0; y < img.height() && !found; ++y)
        for (int x = 0; x < img.width() && !found; ++x) found = img.pixelColor(x, y) == theory;
    EXPECT_TRUE(found);
}

TEST_F(SweepWindow, ActivationLimitsAndSafeScales) {
    struct Case {
        const char* ampl;
        const char* q;
        double ampl_deg, q_after;
    } cases[] = {
        {" 0", " 10", 1, 10},           // no torque: one degree
        {" 20", " 50", 20, 10},         // strong torque at high Q: Q 10
        {" 10", " 50", 10, 50},         // 10 degrees is not above the limit
        {" 10", " 0.4", 10, 0.4},       // no linear peak: the window still opens
        {" 0.01", " 10", 0.01, 10},     // tiny expected amplitude: axis of 10 degrees
    };
    for (const Case& c : cases) {
        // New settings, as the settings dialog leaves them.
        S.Ampl_Text = c.ampl;
        S.Q_Text = c.q;
        S.Form_Code = "St";
        plat::Form other;
        other.Show();
        Open();
        EXPECT_NEAR(S.Drive_Ampl, c.ampl_deg * DEG, 1e-12) << c.ampl << c.q;
        EXPECT_NEAR(1 / S.Inv_Q, c.q_after, 1e-9) << c.ampl << c.q;
        EXPECT_GE(sweep->Engine().Scales.Ampl_Axis_Deg, 10);
        EXPECT_TRUE(std::isfinite(sweep->Engine().Px_Per_Deg));
    }
}

// The phase plane's angle axis on the custom scale: whole degrees from one
// degree up, its edge's own angle where whole degrees would read 0.
TEST_F(SweepWindow, PhasePlaneAngleAxisNamesItsEnd) {
    const struct {
        double deg;
        const char *max, *min;
    } cases[] = {{0.5, " 0.5", "-0.5"}, {1, " 1", "-1"}, {35.4, " 35", "-35"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.deg);
        // Options over the window, the scale chosen there.
        plat::Form other;
        other.Show();
        S.Auto_Scale_On = FALSE_FLAG;
        S.Custom_Max_Angle = static_cast<Single>(c.deg * DEG);
        S.Form_Code = "Op";
        Open();
        EXPECT_EQ(sweep->Label_AngMax->Text(), c.max);
        EXPECT_EQ(sweep->Label_Zero->Text(), "0");
        EXPECT_EQ(sweep->Label_AngMin->Text(), c.min);
    }
}

TEST_F(SweepWindow, SubresonancePresetsOnAndOff) {
    Open();
    sweep->Check_Subresonance->Set_Checked(true);
    EXPECT_EQ(sweep->Label_Left->Text(), " Left:  1.5");
    EXPECT_EQ(sweep->Label_Right->Text(), " Right: 2.0");
    EXPECT_NEAR(S.Drive_Freq, 1.9, 1e-12);
    EXPECT_EQ(sweep->Label_Freq->Text(), " 1.900");
    EXPECT_NEAR(1 / S.Inv_Q, 30, 1e-9);
    EXPECT_NEAR(S.Drive_Ampl, 40 * DEG, 1e-12);
    EXPECT_NEAR(S.Angle0, -35 * DEG, 1e-12);
    EXPECT_NEAR(S.Velocity0 * S.Drive_Freq, -2.2, 1e-12);
    EXPECT_EQ(sweep->Engine().Sweep_Steps_Per_Period, 800);
    EXPECT_EQ(sweep->Engine().Scales.Ampl_Axis_Deg, 180);

    sweep->Check_Subresonance->Set_Checked(false);
    EXPECT_EQ(sweep->Label_Left->Text(), " Left:  0.3");
    EXPECT_EQ(sweep->Label_Right->Text(), " Right: 1.3");
    EXPECT_NEAR(S.Drive_Freq, 0.6, 1e-12);  // 0.55 written with one decimal
    EXPECT_EQ(S.Ampl_Text, " 7.9985");
    EXPECT_NEAR(1 / S.Inv_Q, 30, 1e-9);  // unchanged
    EXPECT_EQ(S.Angle0, 0);
    EXPECT_EQ(S.Velocity0, 0);
    EXPECT_EQ(sweep->Engine().Sweep_Steps_Per_Period, 1600);
    // The text holds the frequency the model uses.
    EXPECT_NEAR(num::read_locale(S.Freq_Text).value(), S.Drive_Freq, 1e-12);
}

// The scan carries the frequency away from the one the velocity was typed
// at; a view restarted afterwards runs the typed velocity.
TEST_F(SweepWindow, RestartAfterAScanRunsTheTypedVelocity) {
    sweep_tests::Expect_Restart_After_Scan_Runs_The_Typed_Velocity(*this);
}

// The window's ends and the scans stop at the frequencies Settings admit,
// 0.01 .. 32, so the settings a scan leaves are ones Settings take.
TEST_F(SweepWindow, ScansStayWithinTheSettings) {
    sweep_tests::Expect_Scans_Stay_Within_The_Settings(*this, 0.01, 32);
}

TEST_F(SweepWindow, SpinRules) {
    Open();
    for (int i = 0; i < 4; ++i) sweep->Spin_Left(-1);
    EXPECT_EQ(sweep->Label_Left->Text(), " Left:  0.1");  // stops on the 0.1 grid
    for (int i = 0; i < 20; ++i) sweep->Spin_Left(+1);
    EXPECT_EQ(sweep->Label_Left->Text(), " Left:  1.1");  // at least 0.2 wide (up to rounding)
    EXPECT_LE(S.Sweep_Right - S.Sweep_Left, 0.21f);
    for (int i = 0; i < 5; ++i) sweep->Spin_Right(-1);
    EXPECT_EQ(sweep->Label_Right->Text(), " Right: 1.3");  // refused
    for (int i = 0; i < 10; ++i) sweep->Spin_Right(+1);
    EXPECT_EQ(sweep->Label_Right->Text(), " Right: 2.3");  // up to the highest frequency Settings admit
    // The start frequency moves on the 0.05 grid, never within 0.05 of an end.
    for (int i = 0; i < 40; ++i) sweep->Spin_Start(+1);
    EXPECT_NEAR(S.Drive_Freq, 2.25, 1e-9);
    EXPECT_EQ(sweep->Label_Start->Text(), " Start at 2.25");
    EXPECT_EQ(S.Freq_Text, " 2.250");
    for (int i = 0; i < 40; ++i) sweep->Spin_Start(-1);
    EXPECT_NEAR(S.Drive_Freq, 1.15, 1e-6);
    EXPECT_EQ(sweep->Label_Start->Text(), " Start at 1.15");
    EXPECT_EQ(sweep->Engine().Pixel_Index, sweep->Engine().Index_Of(S.Drive_Freq));
    // The uniform rate doubles and halves within bounds.
    const double rate = sweep->Engine().Uniform_Rate;
    sweep->Spin_Uniform(+1);
    EXPECT_DOUBLE_EQ(sweep->Engine().Uniform_Rate, 2 * rate);
    for (int i = 0; i < 100; ++i) sweep->Spin_Uniform(+1);
    EXPECT_LE(sweep->Engine().Uniform_Rate, 0.2);
    for (int i = 0; i < 200; ++i) sweep->Spin_Uniform(-1);
    EXPECT_GT(sweep->Engine().Uniform_Rate, 0);
    EXPECT_GE(sweep->Engine().Uniform_Rate, rate / 64);
}

TEST_F(SweepWindow, LoopAnswersAndASecondGoOnlyStopsIt) {
    Open();
    sweep->Check_Display->Set_Checked(false);
    int served = 0;
    QTimer poke;
    poke.setInterval(10);
    QObject::connect(&poke, &QTimer::timeout, [&] {
        if (++served == 3) sweep->Go_Click();  // the second Go
    });
    poke.start();
    sweep->Go_Click();  // returns when the loop stops
    EXPECT_EQ(served, 3);
    EXPECT_FALSE(sweep->Running());
    EXPECT_EQ(sweep->Command_Go->Caption(), "Go");
    EXPECT_GT(S.Period_Count + S.Tick_Count, 0);
    // Closing while it runs stops it first and shows the title.
    QTimer::singleShot(20, [&] { sweep->Close_Click(); });
    sweep->Go_Click();
    EXPECT_FALSE(sweep->Running());
    EXPECT_FALSE(sweep->isVisible());
    EXPECT_EQ(title_shown, 1);
}

TEST_F(SweepWindow, SmallSweepUpWritesItsDataFile) {
    Open();
    plat::Dialog_Script script;
    // Nothing recorded yet: the message, no file.
    sweep->Ask_Data_Path = [] { return std::optional<std::string>("/nonexistent/never.dat"); };
    sweep->Store_Data_Click();
    ASSERT_EQ(script.Shown.size(), 1u);
    EXPECT_EQ(script.Shown[0].Title, "Save data");
    EXPECT_EQ(script.Shown[0].Icon, model::Msg_Icon::Information);

    Small_Window(4);
    EXPECT_EQ(sweep->Label_Left->Text(), " Left:  0.6");
    EXPECT_EQ(sweep->Label_Right->Text(), " Right: 1.0");
    for (int i = 0; i < 3; ++i) sweep->Spin_Start(-1);
    EXPECT_NEAR(S.Drive_Freq, 0.65, 1e-6);
    EXPECT_EQ(sweep->Engine().Pixel_Index, 0);  // 0.5 pixel rounds to even
    sweep->Check_Display->Set_Checked(false);
    sweep->On_Sweep_End = [this] { sweep->Stop_Loop(); };
    sweep->Up_Click();
    EXPECT_EQ(sweep->Command_Sweep->Caption(), "Pause");
    sweep->Go_Click();
    EXPECT_EQ(sweep->Command_Sweep->Caption(), "Scan");
    for (int i = 0; i < 4; ++i) EXPECT_GT(S.Ampl_Up[static_cast<size_t>(i)], 0) << i;
    EXPECT_EQ(S.Ampl_Up[4], 0.0f);
    EXPECT_EQ(S.Curves_Drawn, TRUE_FLAG);

    const temp_names::Fresh_Folder folder("sweep_gui");
    const std::string dir = folder.Path.string();
    const std::string path = dir + "/curves.dat";
    sweep->Ask_Data_Path = [&] { return std::optional<std::string>(path); };
    {
        test_guards::Separator_Guard comma{','};  // the file uses a point all the same
        sweep->Store_Data_Click();
    }
    EXPECT_EQ(script.Shown.size(), 1u);  // no error
    std::ifstream in(path, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    const std::string text = bytes.str();
    EXPECT_EQ(text, analysis::Sweep_Data_Text(S, analysis::Torvik_Resonance_Format()));
    EXPECT_EQ(text.substr(0, 24), "Quality factor =  10.0\r\n");
    const auto row = [&](int i) {
        size_t p = 0;
        for (int k = 0; k < 3 + i; ++k) p = text.find("\r\n", p) + 2;
        return text.substr(p, text.find("\r\n", p) - p);
    };
    EXPECT_EQ(row(0).substr(0, 3), " .6");
    EXPECT_EQ(row(4).substr(0, 2), " 1");
    EXPECT_EQ(row(4).substr(14, 2), " 0");  // index Sweep_Pixels is never recorded going up
    EXPECT_EQ(text.find(','), std::string::npos);
    std::remove(path.c_str());

    // A failure keeps the curves and says so.
    sweep->Ask_Data_Path = [&] { return std::optional<std::string>(dir); };
    sweep->Store_Data_Click();
    ASSERT_EQ(script.Shown.size(), 2u);
    EXPECT_NE(script.Shown[1].Text.find("You can try to save data once more."), std::string::npos);
    EXPECT_EQ(S.Curves_Drawn, TRUE_FLAG);
    // A cancelled box does nothing.
    sweep->Ask_Data_Path = [] { return std::optional<std::string>(); };
    sweep->Store_Data_Click();
    EXPECT_EQ(script.Shown.size(), 2u);
}

// A long scan is not lost on the way to the print window and back: the
// curves, the jump labels, the phase plane and the motion stand as they were,
// though printing integrated the motion again from its start. Only new
// settings start a new measurement.
TEST_F(SweepWindow, PrintRoundTripKeepsTheCurves) {
    auto print = std::make_unique<views::Print_Set>(m, targets, std::make_unique<Sheet>());
    targets.Print = [&] { print->Show(); };
    Open();
    Small_Window(4);
    sweep->Check_Display->Set_Checked(false);
    sweep->On_Sweep_End = [this] { sweep->Stop_Loop(); };
    sweep->Up_Click();
    sweep->Go_Click();
    ASSERT_EQ(S.Curves_Drawn, TRUE_FLAG);
    sweep->Label_Up->Set_Text("Up: 0.8");  // as a jump leaves it
    const std::vector<Single> ampl = S.Ampl_Up, lag = S.Lag_Up;
    const QImage ampl_picture = sweep->Pic_Ampl->Image(), phase_picture = sweep->Pic_Phase->Image();

    Run_Menu_Item(sweep.get(), "&Print Curves ...");
    ASSERT_TRUE(print->isVisible());
    const double angle = S.Angle, velocity = S.Velocity, freq = S.Drive_Freq;
    print->Go_Click();
    ASSERT_EQ(print->Label_Ready->Text(), "Ready");
    print->Close_Click();
    // The window manager hands the focus back.
    plat::Activation::Window_Activated(sweep.get());
    EXPECT_EQ(S.Form_Code, "Rs");
    EXPECT_EQ(S.Curves_Drawn, TRUE_FLAG);
    EXPECT_EQ(S.Ampl_Up, ampl);
    EXPECT_EQ(S.Lag_Up, lag);
    EXPECT_EQ(sweep->Label_Up->Text(), "Up: 0.8");
    EXPECT_TRUE(sweep->Pic_Ampl->Image() == ampl_picture);
    EXPECT_TRUE(sweep->Pic_Phase->Image() == phase_picture);
    EXPECT_EQ(S.Angle, angle);
    EXPECT_EQ(S.Velocity, velocity);
    EXPECT_EQ(S.Drive_Freq, freq);
    EXPECT_NEAR(S.Anim_Step, 2 * M_PI / 1600, 1e-15);

    // New settings: the next activation measures anew.
    S.Form_Code = "St";
    plat::Form other;
    other.Show();
    Open();
    EXPECT_EQ(S.Curves_Drawn, FALSE_FLAG);
    EXPECT_EQ(S.Ampl_Up, std::vector<Single>(ampl.size(), 0.0f));
    EXPECT_EQ(sweep->Label_Up->Text(), "");
    print->Hide();
}

// Redraw, the theory switch and the mode switch on a recorded curve.
TEST_F(SweepWindow, RedrawTheoryAndModeSwitches) {
    Open();
    Small_Window(4);
    for (int i = 0; i < 3; ++i) sweep->Spin_Start(-1);
    sweep->Check_Display->Set_Checked(false);
    sweep->On_Sweep_End = [this] { sweep->Stop_Loop(); };
    sweep->Up_Click();
    sweep->Go_Click();
    ASSERT_EQ(S.Curves_Drawn, TRUE_FLAG);
    const auto pixels_of = [&](Color c) { return program_tests::Pixels_Of(sweep->Pic_Ampl, c); };
    const Color curve = S.Bob_Color, theory = S.Drive_Color2;
    ASSERT_GT(pixels_of(curve), 0);
    ASSERT_GT(pixels_of(theory), 0);

    sweep->Theory_Click();  // off: the picture keeps only the recorded curve
    EXPECT_FALSE(sweep->Theory_On());
    EXPECT_EQ(pixels_of(theory), 0);
    EXPECT_GT(pixels_of(curve), 0);
    sweep->Theory_Click();  // on again
    EXPECT_GT(pixels_of(theory), 0);

    sweep->Clear_Click();  // Redraw: the curve from the arrays, over the theory
    EXPECT_GT(pixels_of(curve), 0);
    EXPECT_GT(pixels_of(theory), 0);

    sweep->Mode_Click(false);  // uniform sweeping: the curves are emptied
    EXPECT_EQ(S.Curves_Drawn, FALSE_FLAG);
    for (Single a : S.Ampl_Up) EXPECT_EQ(a, 0.0f);
    EXPECT_EQ(pixels_of(curve), 0);
    EXPECT_GT(pixels_of(theory), 0);
    sweep->Clear_Click();  // nothing recorded: nothing to redraw
    EXPECT_EQ(pixels_of(curve), 0);
}

}  // namespace
