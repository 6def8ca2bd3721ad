// latvane's title, Settings, Options, Examples and help texts, and what each
// shipped example promises in its comment.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QLabel>
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <iterator>
#include <limits>
#include <vector>

#include "dialogs.hpp"
#include "example_file.hpp"
#include "examples_dialog.hpp"
#include "graph_scales.hpp"
#include "help_texts.hpp"
#include "latvane_program.hpp"
#include "numbers.hpp"
#include "options_dialog.hpp"
#include "recording_surface.hpp"
#include "settings_dialog.hpp"
#include "support/program_fixture.hpp"
#include "support/hand_edited_examples.hpp"
#include "support/help_boxes.hpp"
#include "support/window_texts.hpp"
#include "support/shipped_examples.hpp"
#include "support/comments_shown.hpp"
#include "support/typed_maxima.hpp"
#include "support/typed_settings.hpp"
#include "test_guards.hpp"
#include "title_window.hpp"

namespace {

namespace fs = std::filesystem;
using F = views::Settings_Dialog::Field;
using model::Msg_Answer;

using Latvane_Dialogs = program_tests::Dialogs_Fixture<latvane::Latvane_Program, model::Latvane_Model>;

// ---------------------------------------------------------------- title

TEST_F(Latvane_Dialogs, TitleTicksEvery40msWithLatvanesTexts) {
    views::Title_Window title(m, program, targets);
    title.Show();
    EXPECT_EQ(title.Timer_Osc().Interval(), 40);
    EXPECT_EQ(title.Info_Label()->text().toStdString(),
              "Tutorial explains the simulated physical system and illustrates its behavior in typical situations.");
    ASSERT_EQ(title.Sections(), 6);
    EXPECT_EQ(program.Title().Sections[4].Info,
              "Here the resonance curves (amplitude and phase lag versus frequency) are obtained by slow sweeping "
              "across the nonlinear resonance.");
    // torvik's menu bar, with its item without a caption or an action.
    EXPECT_EQ(program_tests::Items(title.Menu_Bar()->actions()), "&View|&Settings|&Options|&Help||&Quit");
    EXPECT_EQ(program_tests::Box_Of(title.Menu_Bar()->actions().value(4)), "nothing");
}

// With a dial radius of 100 the pivot circle has the radius 9 (100/12 + 1)
// with an inner circle of 3, and the bob 15; the carriage's arms and the
// rod stop at the pivot circle.
TEST_F(Latvane_Dialogs, TitlePivotAndBobFollowTheDialRadius) {
    plat::Recording_Surface pic{300, 270};
    auto pendulum = program.Make_Title_Pendulum(m);
    pendulum->Setup(pic);
    pendulum->Restart();
    ASSERT_EQ(pendulum->R, 100);
    pendulum->Title_Draw_Dial(pic);
    auto drawn = [&](plat::Drawn::Kind kind, Color c, auto&& match) {
        return std::any_of(pic.Ops.begin(), pic.Ops.end(),
                           [&](const plat::Drawn& d) { return d.kind == kind && d.color == c && match(d); });
    };
    auto circle = [&](Color c, double r) {
        return drawn(plat::Drawn::Circle, c, [&](const plat::Drawn& d) { return d.r == r && d.x1 == 0; });
    };
    EXPECT_TRUE(circle(S.Drive_Color, 9));
    EXPECT_TRUE(circle(S.Rod_Color, 3));
    EXPECT_TRUE(circle(S.Rod_Color, 15));
    EXPECT_TRUE(circle(S.Rod_Color, 16));
    // The right arm from the pivot circle to 0.3 R; the rod (angle 0) from
    // the rod's end up to the circle.
    EXPECT_TRUE(drawn(plat::Drawn::Line, S.Drive_Color,
                      [](const plat::Drawn& d) { return d.x1 == 9 && d.y1 == 0 && d.x2 == 30; }));
    EXPECT_TRUE(drawn(plat::Drawn::Line, S.Rod_Color,
                      [](const plat::Drawn& d) { return d.x1 == 0 && d.y2 == -9 && d.y1 < -60; }));
}

// ---------------------------------------------------------------- Settings

TEST_F(Latvane_Dialogs, SettingsAmplitudeAndFrequencyChecks) {
    views::Settings_Dialog dlg{m, program.Settings()};
    dlg.Show();
    const std::string ampl_warning = "Ratio of the axis amplitude to the pendulum length shouldn't exceed 80 percent!";
    const std::string freq_warning =
        "Admissible values of the axis frequency lie in the range 0.1 - 32 units of natural frequency.";
    constexpr int KEEP = -1;  // the slide stays where activation put it
    struct Case {
        F field;
        const char* typed;
        bool accepted;
        const char* box;  // the box afterwards
        int ampl_slide, freq_slide;
        const std::string* warning;
    } cases[] = {
        {F::Ampl, "30", true, " 30.0", 24000, KEEP, nullptr},
        {F::Ampl, "40", true, " 40.0", 32000, KEEP, nullptr},
        {F::Ampl, "0", true, " 0.0", 0, KEEP, nullptr},
        // Beyond the slide, up to 80: the box keeps the value, the slide its end.
        {F::Ampl, "60", true, " 60.0", 32000, KEEP, nullptr},
        {F::Ampl, "80", true, " 80.0", 32000, KEEP, nullptr},
        // Beyond 80 nothing changes but the message.
        {F::Ampl, "90", false, "90", KEEP, KEEP, &ampl_warning},
        {F::Freq, "0.05", false, "0.05", KEEP, 100, &freq_warning},
        {F::Freq, "40", false, "40.0", KEEP, 32000, &freq_warning},
        {F::Freq, "0.1", true, " 0.1", KEEP, 100, nullptr},
        {F::Freq, "12.5", true, " 12.5", KEEP, 12500, nullptr},
    };
    for (const Case& c : cases) {
        dlg.Cancel_Click();
        dlg.Show();
        // Activation: 10 percent and 0.8 from the defaults.
        ASSERT_EQ(dlg.Slide(F::Ampl)->Value(), 8000);
        ASSERT_EQ(dlg.Slide(F::Freq)->Value(), 800);
        const std::string pending = dlg.Pending(c.field);
        script.Shown.clear();
        dlg.Box(c.field)->Set_Text(c.typed);
        EXPECT_EQ(dlg.Check(c.field), c.accepted) << c.typed;
        EXPECT_EQ(dlg.Box(c.field)->Text(), c.box) << c.typed;
        EXPECT_EQ(dlg.Slide(F::Ampl)->Value(), c.ampl_slide == KEEP ? 8000 : c.ampl_slide) << c.typed;
        EXPECT_EQ(dlg.Slide(F::Freq)->Value(), c.freq_slide == KEEP ? 800 : c.freq_slide) << c.typed;
        if (!c.accepted) {
            EXPECT_EQ(dlg.Pending(c.field), pending) << c.typed;
        }
        ASSERT_EQ(script.Shown.size(), c.warning ? 1u : 0u) << c.typed;
        if (c.warning) {
            EXPECT_EQ(script.Shown[0].Text, *c.warning);
            EXPECT_EQ(script.Shown[0].Title, "Warning !");
        }
    }
    // An accepted 60 percent reaches the model as b/l = 0.6.
    dlg.Cancel_Click();
    dlg.Show();
    dlg.Box(F::Ampl)->Set_Text("60");
    ASSERT_TRUE(dlg.Check(F::Ampl));
    dlg.OK_Click();
    EXPECT_DOUBLE_EQ(S.Drive_Ampl, 0.6);
    // Activation again: the slide at its end for 60, the frequency's held
    // within its range.
    S.Freq_Text = " 0.05";
    ASSERT_TRUE(m.Apply_Settings());
    dlg.Show();
    EXPECT_EQ(dlg.Slide(F::Ampl)->Value(), 32000);
    EXPECT_EQ(dlg.Slide(F::Freq)->Value(), 100);
}

// Q raised beyond what the model takes by the Phase view's spin, the angle
// changed: OK stores nothing and names the Q.
TEST_F(Latvane_Dialogs, SettingsOKNamesAStoredValueTheModelRefuses) {
    views::Settings_Dialog dlg{m, program.Settings()};
    program_tests::Expect_OK_Names_Stored_Beyond(
        dlg, S, script, {F::Qual, " 2000000", "Values of Q larger than 1000000 are inadmissible. ", "WARNING !", "2000000.0"}, F::Angle);
}

// A frequency refused when its box was left (below 0.1, where the model
// would still take it), the focus back in the box and OK taken from the
// menu: refused again, and never stored.
TEST_F(Latvane_Dialogs, SettingsOKRefusesAgainWhatTheBoxRefused) {
    views::Settings_Dialog dlg{m, program.Settings()};
    dlg.Show();
    program_tests::Expect_OK_Refuses_Again(
        dlg, S, script, F::Freq, "0.05",
        "Admissible values of the axis frequency lie in the range 0.1 - 32 units of natural frequency.");
    EXPECT_EQ(S.Freq_Text, " 0.8");
    EXPECT_DOUBLE_EQ(S.Drive_Freq, 0.8);
    dlg.Cancel_Click();
}

// A moved slide writes its value by latvane's factors and patterns.
TEST_F(Latvane_Dialogs, SettingsSlidesWriteTheirValues) {
    views::Settings_Dialog dlg{m, program.Settings()};
    dlg.Show();
    struct Case {
        F field;
        int position;
        const char* box;
    } cases[] = {
        {F::Ampl, 1, " 0.0013"},  // 1/800, four decimals at most
        {F::Ampl, 24000, " 30.0"},
        {F::Vel, 1, " 0.001"},  // 1/2000, three decimals at most
        {F::Vel, -3001, " -1.501"},
        {F::Angle, -4567, " -45.67"},
        {F::Freq, 2500, " 2.5"},
    };
    for (const Case& c : cases) {
        dlg.Slide(c.field)->Set_Value(c.position);
        EXPECT_EQ(dlg.Box(c.field)->Text(), c.box) << c.position;
    }
}

// The helps name the direction of the axis; a program with a vertical axis
// gets the same texts with its own word.
TEST_F(Latvane_Dialogs, SettingsHelpsNameTheAxisDirection) {
    for (const std::string direction : {"horizontal", "vertical"}) {
        const views::Settings_Layout l = views::Moving_Axis_Settings(direction);
        EXPECT_EQ(l.General_Help.Text.rfind("This control panel allows you to change properties of the system (the "
                                            "amplitude of forced " +
                                                direction + " oscillations of the axis, ",
                                            0),
                  0u)
            << direction;
        EXPECT_EQ(l.Rows[F::Freq].Help.Text, "The frequency of forced " + direction +
                                                 " oscillations of the pendulum pivot must be expressed in units of "
                                                 "the natural frequency and lay somewhere in the interval 0.1 -- 32. ");
    }
    views::Settings_Dialog dlg{m, program.Settings()};
    dlg.Show();
    dlg.Slide(F::Ampl)->On_Got_Focus();  // the amplitude's topic
    dlg.Help_Click();
    ASSERT_EQ(script.Shown.size(), 1u);
    EXPECT_EQ(script.Shown[0].Title, "Settings");
    EXPECT_EQ(script.Shown[0].Text,
              "The amplitutude of oscillations of the axis which you are going to input must be expressed in "
              "percent of the pendulum length and should not exceed 40 percent.");
}

// ---------------------------------------------------------------- Options

struct Options_Probe : views::Options_Dialog {
    explicit Options_Probe(model::Model_Module& m) : Options_Dialog(m, latvane::Latvane_Program{}.Options()) {}
};

TEST_F(Latvane_Dialogs, OptionsVelocityLimitsAreRefusedTheAngleLimitsAdmitted) {
    Options_Probe options{m};
    options.Show();
    options.Option_Custom->Set_Checked(true);
    program_tests::Expect_Typed_Maxima(
        options, script,
        {
            {"10", false, true, " 10.0", analysis::VEL_SLIDE_MAX},
            {"0.1", false, true, " 0.1", analysis::VEL_SLIDE_MIN},
            {"25", false, true, " 10.0", analysis::VEL_SLIDE_MAX},
            {"9.5", false, false, " 9.5", 9500},
            {"180", true, false, " 180.0", analysis::ANGLE_SLIDE_MAX},
            {"0.5", true, false, " 0.5", analysis::ANGLE_SLIDE_MIN},
        },
        program_tests::Maximum_Message{
            "Admissible values of maximal angular velocity \nlie in the interval (0.1 - 10) units of natural "
            "frequency.",
            "Warning!"});
}

TEST_F(Latvane_Dialogs, OptionsOKCommitsWhatTheBoxesShow) {
    Options_Probe options{m};
    S.Auto_Scale_On = FALSE_FLAG;
    program_tests::Expect_OK_Commits_What_The_Box_Shows(options, S, script, {
        {"20", false, true, " 10.0"},
        {"45", true, false, " 45.0"},
    });
}

// With automatic scales the velocity slide stands at the automatic maximum
// the box shows; above 4 natural units at its end, the box naming that end
// also when the slide stood there already.
TEST_F(Latvane_Dialogs, OptionsAutoVelocitySlideFollowsTheBoxOrStandsAtItsEnd) {
    Options_Probe options{m};
    S.Auto_Scale_On = TRUE_FLAG;
    struct Case {
        double velocity;
        int slide;
        const char* box;
    } cases[] = {
        {3, 3000, " 3.0"}, {5, analysis::VEL_SLIDE_MAX, " 10.0"}, {6, analysis::VEL_SLIDE_MAX, " 10.0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.velocity);
        S.Auto_Max_Velocity = static_cast<Single>(c.velocity / S.Drive_Freq);
        options.Show();
        EXPECT_EQ(options.Max_Vel_Scroll->Value(), c.slide);
        EXPECT_EQ(options.Max_Velocity->Text(), c.box);
        options.Cancel_Click();
    }
}

TEST_F(Latvane_Dialogs, ExtendedAngleActsAtOnceAndStaysOnCancel) {
    Options_Probe options{m};
    options.Show();
    ASSERT_NE(options.Check_Extended, nullptr);
    EXPECT_DOUBLE_EQ(S.Wrap_Limit, S.Pi);
    S.Ring_Full = 1023;
    options.Check_Extended->Set_Checked(true);
    EXPECT_DOUBLE_EQ(S.Wrap_Limit, 2 * S.Pi);
    EXPECT_EQ(S.Ring_Full, 0);
    options.Cancel_Click();
    EXPECT_DOUBLE_EQ(S.Wrap_Limit, 2 * S.Pi);
    // Opening again does not set the box from the state.
    S.Wrap_Limit = S.Pi;
    options.Show();
    EXPECT_TRUE(options.Check_Extended->Checked());
    options.Check_Extended->Set_Checked(false);
    EXPECT_DOUBLE_EQ(S.Wrap_Limit, S.Pi);
    options.OK_Click();
}

// ---------------------------------------------------------------- Examples

// A set as torvik writes it: the fifth integer is torvik's time scale, the
// seventh its reserved 0.
const char* const TORVIK_SET =
    "\"$&$\"\r\n\"Written by torvik\"\r\n 1 \r\n"
    "\" Eight periods\"\r\n\"A record with time scale 8\"\r\n1\r\n.5\r\n20\r\n0\r\n0\r\n"
    "-1 \r\n 2 \r\n-1 \r\n 0 \r\n 8 \r\n-1 \r\n 0 \r\n"
    "\" No time scale\"\r\n\"A record with time scale 0\"\r\n2\r\n10\r\n10\r\n0\r\n0\r\n"
    "-1 \r\n 1 \r\n 0 \r\n-1 \r\n 0 \r\n 0 \r\n 0 \r\n";

TEST_F(Latvane_Dialogs, TorvikSetReadsWithItsTimeScaleAsPoincareFlag) {
    const analysis::Example_Format& format = latvane::Latvane_Example_Format();
    analysis::Example_Set set;
    ASSERT_TRUE(analysis::Examples_Parse(TORVIK_SET, "torvik.dat", format, false, set).ok());
    ASSERT_EQ(set.Records.size(), 2u);
    struct Case {
        Integer raw;
        Flag poincare;
    } cases[] = {{8, TRUE_FLAG}, {0, FALSE_FLAG}};
    for (size_t i = 0; i < 2; ++i) {
        const analysis::Example_Record& r = set.Records[i];
        EXPECT_EQ(r.Poincare_On, cases[i].raw);
        EXPECT_EQ(r.Time_Scale, 0);
        S.Poincare_On = cases[i].poincare == TRUE_FLAG ? FALSE_FLAG : TRUE_FLAG;
        S.Time_Scale = 12;
        analysis::Apply_Example(format, r, S);
        EXPECT_EQ(S.Poincare_On, cases[i].poincare) << i;
        EXPECT_EQ(S.Time_Scale, 0) << i;
        EXPECT_TRUE(m.Apply_Settings()) << i;
    }
    // Saved again, the records are what torvik wrote.
    EXPECT_EQ(analysis::Examples_Format_File(set, format, false), TORVIK_SET);
    // torvik's shipped sets open too (one example drives at 100: a ratio
    // the model still follows).
    const fs::path bin = QCoreApplication::applicationDirPath().toStdString();
    for (const char* file : {"torvik1.dat", "torvik2.dat", "torvik3.dat"}) {
        analysis::Example_Set torvik;
        EXPECT_TRUE(analysis::Examples_Read_File((bin / file).string(), format, false, torvik).ok()) << file;
    }
}

TEST_F(Latvane_Dialogs, CreatedExampleKeepsPoincareAndTimeScale) {
    const program_tests::Example_Folder folder("latvane_examples", {"latvane1.dat", "latvane2.dat", "latvane3.dat"});

    auto examples = Open_Examples();
    EXPECT_EQ(examples->Label_Examples->Text(), "Basic Set of Examples");
    S.Poincare_On = FALSE_FLAG;
    S.Time_Scale = 5;
    // The current state as the initial conditions, in latvane's longer forms.
    S.Angle = S.Pi + 0.5;
    S.Velocity = 1.0 / 3;
    const analysis::Example_Record r = Create_Example(*examples, "Mine");
    EXPECT_EQ(examples->Label_Examples->Text(), "Custom Set of Examples");
    EXPECT_EQ(r.Poincare_On, FALSE_FLAG);
    EXPECT_EQ(r.Time_Scale, 5);
    EXPECT_EQ(r.Angle0_Text, "-151.3521102435");
    EXPECT_EQ(r.Velocity0_Text, "0.26666666667");  // as formatted, no blank before it

    // Chosen later, the example brings both back.
    S.Poincare_On = TRUE_FLAG;
    S.Time_Scale = 12;
    Choose_Last(*examples);
    EXPECT_EQ(S.Form_Code, "Ex");
    EXPECT_EQ(S.Poincare_On, FALSE_FLAG);
    EXPECT_EQ(S.Time_Scale, 5);
    EXPECT_EQ(S.Angle0_Text, "-151.3521102435");
}

// A hand-edited set with one integer outside its values in one example (a
// flag of 1, Full_Mode 3, a Poincare flag or a time scale beyond the 24
// periods any view shows): the set reads, that example alone is refused as
// corrupted data, and the set saves as it was read.
TEST_F(Latvane_Dialogs, AnIntegerOutsideItsValuesRefusesOnlyItsOwnExample) {
    const program_tests::Example_Folder folder("latvane_examples", {"latvane1.dat", "latvane2.dat", "latvane3.dat"});
    auto examples = Open_Examples();
    // latvane names the error first, then the corrupted data.
    const std::string bad = std::string("Invalid property value\n") + analysis::CORRUPTED_EXAMPLE;
    // After the five setting texts: Friction_On, Full_Mode, Auto_Scale_On,
    // Separatrix_On, Poincare_On, History_On, Time_Scale.
    program_tests::Expect_Refused_Alone(*examples, script, S, latvane::Latvane_Example_Format(),
                                        {{5, " 1 ", bad}, {6, " 3 ", bad}, {9, " 25 ", bad}, {11, " 25 ", bad}});
}

// A frequency below 0.01, an amplitude above 1000 percent or a velocity
// beyond 10,000 either way is refused as corrupted data: Settings' messages
// name 0.1, 80 and 100, less than O&K takes. The frequency's message above
// 32 names what O&K takes.
TEST_F(Latvane_Dialogs, ARefusedTextNamesTheRangeOkTakes) {
    const program_tests::Example_Folder folder("latvane_examples", {"latvane1.dat", "latvane2.dat", "latvane3.dat"});
    auto examples = Open_Examples();
    const std::string bad = std::string("Invalid property value\n") + analysis::CORRUPTED_EXAMPLE;
    program_tests::Expect_Refused_Alone(
        *examples, script, S, latvane::Latvane_Example_Format(),
        {{0, "0.005", bad},
         {1, "1500", bad},
         {4, "-2e4", bad},
         {0, "40", "Admissible values of the axis frequency lie in the range 0.1 - 32 units of natural frequency.",
          "Warning !"}});
}

// A pivot shaken fast swings the pendulum past a hundred natural units (124
// after 6 periods at 32, 1000 percent and Q 10): an example made there is
// kept, and so is the rest of the custom set.
TEST_F(Latvane_Dialogs, ExampleOfAFastShakenRunIsKept) {
    const program_tests::Example_Folder folder("latvane_examples", {"latvane1.dat", "latvane2.dat", "latvane3.dat"});
    Accept({.Freq = " 32", .Ampl = " 1000", .Q = " 10"});
    for (int p = 0; p < 6; ++p) m.Step_Period();
    ASSERT_GT(S.Velocity * S.Drive_Freq, 100);
    auto examples = Open_Examples();
    Expect_Run_Kept(*examples, "latvane3.dat", latvane::Latvane_Example_Format());
}

// ---------------------------------------------------------------- help

TEST_F(Latvane_Dialogs, HelpBoxesShowLatvanesWording) {
    views::Install_Help_Texts(program.Make_Help_Texts());
    program_tests::Expect_Help_Boxes({
        {views::Help_General, "General Instructions", "Before you begin experimental work of your own"},
        {views::Help_Controls, "Instructions", "\nRestart -- restore the initial values and resume the simulation; \n"},
        {views::Help_Options, "Instructions", "whether their history is restored after a restart"},
        {views::Help_Properties, "Instructions", "click the button <Change>"},
        {views::Help_Spectr_Explain, "Explanation", "the highest harmonic, up to 21;"},
        {views::Examples_Show_Help, "Examples",
         "up and down in the list. It is also possible to edit names and descriptions of existing examples. "},
    }, program_tests::Words_At::Anywhere);
    views::Install_Help_Texts(std::make_unique<views::Help_Texts>());
}

// ---------------------------------------------------------------- shipped sets

using Revs = shipped::Turns;
using shipped::ANY;
enum class Phase { Any, With_Axis, Quarter_Behind, Against_Axis };

struct Run_Result {
    int Period = 0;  // drive periods until the state repeats; 0 none up to 16
    long Right = 0, Left = 0;
    double Mean = 0, Low = 1e9, High = -1e9;  // angle, degrees
    double Sin = 0, Cos = 0;  // first harmonic of the angle against sin tau and cos tau, degrees
    double Whole_High = 0;    // the farthest from the vertical over the whole run, degrees
};

// The skip integrator of the model from the example's initial state, step
// by step: the transient, where only the farthest swing is kept, then the
// measured periods.
Run_Result Run_Example(model::Latvane_Model& m, Shared_State& S, int transient, int measured) {
    Run_Result r;
    std::vector<std::pair<double, double>> ends;
    const int n = S.Steps_Per_Period;
    for (int p = 0; p < transient + measured; ++p) {
        const bool measuring = p >= transient;
        double x = S.Angle, v = S.Velocity;
        S.Skip_Phase = 0;
        S.Drive_Factor = 0;
        for (int i = 0; i < n; ++i) {
            m.Step_RK4(x, v);
            long right = 0, left = 0;
            if (x > S.Pi) x -= S.Two_Pi, ++right;
            if (x < -S.Pi) x += S.Two_Pi, ++left;
            const double deg = x * 180 / S.Pi;
            r.Whole_High = std::max(r.Whole_High, std::fabs(deg));
            if (!measuring) continue;
            r.Right += right;
            r.Left += left;
            r.Mean += deg;
            r.Low = std::min(r.Low, deg);
            r.High = std::max(r.High, deg);
            r.Sin += deg * std::sin(S.Skip_Phase);
            r.Cos += deg * std::cos(S.Skip_Phase);
        }
        S.Angle = x;
        S.Velocity = v;
        if (measuring) ends.emplace_back(x, v);
    }
    const double samples = static_cast<double>(n) * measured;
    r.Mean /= samples;
    r.Sin *= 2 / samples;
    r.Cos *= 2 / samples;
    r.Period = shipped::Repeat_Period(ends, S.Two_Pi);
    return r;
}

// What each shipped example's comment promises (angles in degrees).
struct Promise {
    const char* name;
    int period;  // 0: none
    Revs revs;
    double mean_lo, mean_hi;  // ANY: not checked
    double low_lo, low_hi;
    double high_lo, high_hi;
    Phase phase;
    double whole_lo = ANY, whole_hi = ANY;  // the farthest swing of the whole run, before it settles
};
const Promise PROMISES[] = {
    {" Below resonance", 1, Revs::None, -0.5, 0.5, -6, -5, 5, 6, Phase::With_Axis},
    {" Resonance", 1, Revs::None, -0.5, 0.5, -12, -10.5, 10.5, 12, Phase::Quarter_Behind},
    {" Above resonance: bob nearly still", 1, Revs::None, -0.5, 0.5, -7, -6, 6, 7, Phase::Against_Axis, 21, 29},
    {" Free damped oscillations", 1, Revs::None, -0.01, 0.01, -0.01, 0.01, -0.01, 0.01, Phase::Any},
    {" Fast shaking below the threshold", 1, Revs::None, -0.5, 0.5, -6.3, -5.3, 5.3, 6.3,
     Phase::Against_Axis, 65, 73},
    {" Fast shaking: tilted at 60 degrees", 1, Revs::None, 59, 61.5, 50, 60, 60, 70, Phase::Any, 80, 86},
    {" Fast shaking: tilted at 77 degrees", 1, Revs::None, 76, 78.5, 70, 77, 77, 84, Phase::Any, 115, 125},
    {" Chaotic motion", 0, Revs::Both_Ways, ANY, ANY, ANY, ANY, ANY, ANY, Phase::Any},
    {" Nonlinear resonance: small swing", 1, Revs::None, -0.5, 0.5, -28, -24, 24, 28, Phase::Any, 40, 48},
    {" Nonlinear resonance: large swing", 1, Revs::None, -0.5, 0.5, -79, -75, 75, 79, Phase::Any, 90, 100},
    {" Tilted swings, moderate frequency", 1, Revs::None, 39, 41.5, 20, 24, 55, 59, Phase::Any},
    {" Rotation locked to the axis", 1, Revs::Right_Each_Period, ANY, ANY, ANY, ANY, ANY, ANY, Phase::Any},
    {" Rotation the other way", 1, Revs::Left_Each_Period, ANY, ANY, ANY, ANY, ANY, ANY, Phase::Any},
    {" Chaos at the largest amplitude", 0, Revs::Both_Ways, ANY, ANY, ANY, ANY, ANY, ANY, Phase::Any},
    {" Tilted position on the other side", 1, Revs::None, -61.5, -59, -70, -60, -60, -50, Phase::Any},
    {" Resonance with weak friction", 1, Revs::None, -0.5, 0.5, -14.5, -12.5, 12.5, 14.5, Phase::Any},
    {" Same tilt at half the frequency", 1, Revs::None, 59.5, 61.5, 47, 50, 70, 73, Phase::Any},
};

TEST_F(Latvane_Dialogs, EveryShippedExampleShowsWhatItsCommentSays) {
    constexpr int TRANSIENT = 300, MEASURED = 60;
    const analysis::Example_Format& format = latvane::Latvane_Example_Format();
    int checked = 0;
    shipped::Each_Record({"latvane1.dat", "latvane2.dat", "latvane3.dat"}, format, PROMISES, checked,
                         [&](const analysis::Example_Record& rec, const Promise& promise) {
        const Promise* p = &promise;
        EXPECT_EQ(rec.Poincare_On, TRUE_FLAG) << rec.Name;
        // The example as stored, and started a little off.
        shipped::Each_Start(format, rec, S, m, [&](const std::string& name) {
            const Run_Result r = Run_Example(m, S, TRANSIENT, MEASURED);
            EXPECT_EQ(r.Period, p->period) << name;
            shipped::Expect_Within(r.Mean, p->mean_lo, p->mean_hi, name + " mean");
            shipped::Expect_Within(r.Low, p->low_lo, p->low_hi, name + " lowest");
            shipped::Expect_Within(r.High, p->high_lo, p->high_hi, name + " highest");
            shipped::Expect_Within(r.Whole_High, p->whole_lo, p->whole_hi, name + " farthest of the run");
            const double swing = std::hypot(r.Sin, r.Cos);
            switch (p->phase) {
                case Phase::Any: break;
                case Phase::With_Axis: EXPECT_GT(r.Sin, 0.95 * swing) << name; break;
                case Phase::Against_Axis: EXPECT_LT(r.Sin, -0.95 * swing) << name; break;
                case Phase::Quarter_Behind: EXPECT_LT(r.Cos, -0.95 * swing) << name; break;
            }
            shipped::Expect_Turns(p->revs, r.Right, r.Left, MEASURED, name);
        });
    });
    EXPECT_EQ(checked, static_cast<int>(std::size(PROMISES)));
}

}  // namespace

TEST_F(Latvane_Dialogs, EveryShippedCommentShowsWhole) {
    const program_tests::Example_Folder folder("latvane_examples", {"latvane1.dat", "latvane2.dat", "latvane3.dat"});
    auto examples = Open_Examples();
    shipped::Expect_Comments_Shown_Whole(*examples);
}
