// lenvar's Settings with the resonance-zone advice, Options with the
// direction of the modulation, the example record and what each shipped
// example promises in its comment, and the help texts it shares.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <limits>
#include <string>
#include <vector>

#include "dialogs.hpp"
#include "example_file.hpp"
#include "examples_dialog.hpp"
#include "help_texts.hpp"
#include "lenvar_dialogs.hpp"
#include "lenvar_program.hpp"
#include "numbers.hpp"
#include "support/gravity_free_example.hpp"
#include "support/hand_edited_examples.hpp"
#include "support/help_boxes.hpp"
#include "support/program_fixture.hpp"
#include "support/typed_maxima.hpp"
#include "support/typed_settings.hpp"
#include "support/shipped_examples.hpp"
#include "support/comments_shown.hpp"
#include "test_guards.hpp"

#include <stdlib.h>

namespace {

namespace fs = std::filesystem;
using F = views::Settings_Dialog::Field;

struct Lenvar_Dialogs : program_tests::Dialogs_Fixture<lenvar::Lenvar_Program, model::Lenvar_Model> {
    lenvar::Lenvar_Settings& Settings() {
        if (!settings_) settings_ = program.Make_Settings(m);
        return dynamic_cast<lenvar::Lenvar_Settings&>(*settings_);
    }
    std::unique_ptr<views::Settings_Dialog> settings_;
};

lenvar::Advice_Input Input(double depth, double period, bool friction, double q, double angle, double velocity) {
    lenvar::Advice_Input in;
    in.Depth_Percent = depth;
    in.Period = period;
    in.Friction = friction;
    in.Q = q;
    in.Angle_Deg = angle;
    in.Velocity = velocity;
    in.Depth_Text = " " + num::Format(depth, "##0.0###");
    in.Period_Text = " " + num::Format(period, "#0.0####");
    in.Angle_Text = " " + num::Format(angle, "##0.0###");
    in.Velocity_Text = " " + num::Format(velocity, "##0.0##");
    return in;
}

bool Contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

// ---------------------------------------------------------------- the advice

// The defaults (15 percent, T = 0.5, Q = 18.1 with friction): zone 1 from
// the form for depths above 12 percent.
TEST(Lenvar_Advice, DefaultsUseTheLargeDepthForm) {
    test_guards::Separator_Guard separator{'.'};
    const lenvar::Resonance_Advice a = lenvar::Compute_Advice(Input(15, 0.5, true, 18.1, 20, 0));
    EXPECT_DOUBLE_EQ(a.Omega0, 2.0309375);
    EXPECT_DOUBLE_EQ(a.T1, 1 / 2.1809375);
    EXPECT_DOUBLE_EQ(a.T2, 1 / 1.8809375);
    EXPECT_DOUBLE_EQ(a.T5, 1 / (1 + 5.0 / 12 * 0.0225));
    // At exact resonance (d = 0) the threshold is 1/sqrt(m^2 - (5/8 m^2)^2).
    const double e = 5.0 / 8 * 0.0225;
    EXPECT_DOUBLE_EQ(a.Q_Min, 1 / std::sqrt(0.0225 - e * e));
    EXPECT_FALSE(a.Impossible);
    // Friction narrows zone 1: s = sqrt(m^2 - 1/Q^2).
    const double g = 1 / 18.1, s = std::sqrt(0.0225 - g * g);
    EXPECT_DOUBLE_EQ(a.T1f, 1 / (2.0309375 + s - 0.75 * g * g));
    EXPECT_DOUBLE_EQ(a.T2f, 1 / (2.0309375 - s - 0.75 * g * g));
    // m^2 < 4/Q: no zone 2 with this friction, and no advice for the start.
    EXPECT_EQ(a.T3f, 0);
    EXPECT_EQ(a.Info3, "");
    EXPECT_TRUE(Contains(a.Info1, "Conditions of excitation at  m = 15.0% :\n"
                                  "Resonance  n = 1:     0.459   <  T  <   0.532\n"
                                  "Exact res. at T = 0.4924 To,   Qmin =   6.7\n"));
    EXPECT_TRUE(Contains(a.Info1, "At m = 15.0% and T = 0.5 To parametric resonance occurs at  Q > 6.7"));
    EXPECT_TRUE(Contains(a.Info2, "At   Q =  18.1   resonance   n = 1   exists  if   m > 5.52%"));
    EXPECT_TRUE(Contains(a.Info2, "0.461  <  T  <  0.529    (Qmin = 6.7)"));
}

// Depths up to 12 percent take the zone edges from 8/3 - sqrt(4/9 - x).
TEST(Lenvar_Advice, SmallDepthUsesTheSecondOrderRoots) {
    test_guards::Separator_Guard separator{'.'};
    const double m = 0.1, c = 5.0 / 6 * m * m;
    const lenvar::Resonance_Advice a = lenvar::Compute_Advice(Input(10, 0.5, false, 18.1, 20, 0));
    EXPECT_DOUBLE_EQ(a.Omega0, 8.0 / 3 - std::sqrt(4.0 / 9 - c));
    EXPECT_DOUBLE_EQ(a.T1, 1 / (8.0 / 3 - std::sqrt(4.0 / 9 - (c + 4.0 / 3 * m))));
    EXPECT_DOUBLE_EQ(a.T2, 1 / (8.0 / 3 - std::sqrt(4.0 / 9 - (c - 4.0 / 3 * m))));
    // Without friction the zone keeps its edges.
    EXPECT_DOUBLE_EQ(a.T1f, a.T1);
    EXPECT_DOUBLE_EQ(a.T2f, a.T2);
    EXPECT_TRUE(Contains(a.Info2, "without friction excitation  n = 1  is possible within the interval of T:"));

    // Outside both zones: impossible, said in both panels.
    const lenvar::Resonance_Advice out = lenvar::Compute_Advice(Input(10, 0.7, true, 18.1, 20, 0));
    EXPECT_TRUE(out.Impossible);
    EXPECT_TRUE(Contains(out.Info1, "At m = 10.0% and T = 0.7 To resonances n = 1, 2 are impossible."));
    EXPECT_TRUE(Contains(out.Info2, "%  parametric excitation is impossible."));

    // No modulation: only the free oscillations.
    const lenvar::Resonance_Advice none = lenvar::Compute_Advice(Input(0, 0.5, true, 18.1, 20, 0));
    EXPECT_EQ(none.Info1, "When there is no modulation of a parameter (m = 0), only free natural oscillations can "
                          "occur in the system after an initial excitation. \n");
    EXPECT_EQ(none.Info2, "");
    EXPECT_EQ(none.Info3, "");
}

// Near an edge of zone 1 the panel proposes a start for steady oscillations;
// strong friction or a large depth never puts a NaN into a text.
TEST(Lenvar_Advice, EdgeAdviceAndNoNumberlessTexts) {
    test_guards::Separator_Guard separator{'.'};
    const lenvar::Resonance_Advice base = lenvar::Compute_Advice(Input(15, 0.5, false, 18.1, 20, 0));
    const lenvar::Resonance_Advice edge = lenvar::Compute_Advice(Input(15, base.T1f + 0.002, false, 18.1, 20, 0));
    const double W = 1 / (base.T1f + 0.002), m = 0.15, phi0 = 20 * M_PI / 180;
    EXPECT_DOUBLE_EQ(edge.Velocity_Advice, W / 2 * phi0 / (1 + 3.0 / 8 * m) * (1 - 9.0 / 8 * m));
    EXPECT_TRUE(Contains(edge.Info3, "To get steady oscillations at initial deflection 20.0 degrees, set the initial "
                                     "velocity "));
    for (double q : {0.2, 1.0, 1.3, 300.0})
        for (double p : {0.5, 12.0, 13.0, 80.0})
            for (double t : {0.1, 0.45, 0.5, 0.55, 0.97, 10.0}) {
                const lenvar::Resonance_Advice a = lenvar::Compute_Advice(Input(p, t, true, q, 20, 1));
                for (const double x : {a.T1, a.T2, a.T1f, a.T2f, a.T3f, a.T4f, a.Q_Min, a.Depth_Min,
                                       a.Velocity_Advice, a.Velocity_Advice_2, a.Deflection_Advice})
                    EXPECT_TRUE(std::isfinite(x)) << q << " " << p << " " << t;
                for (const std::string* s : {&a.Info1, &a.Info2, &a.Info3}) {
                    EXPECT_FALSE(Contains(*s, "nan ") || Contains(*s, "NaN")) << q << " " << p << " " << t;
                    EXPECT_FALSE(Contains(*s, "inf ") || Contains(*s, "Inf")) << q << " " << p << " " << t;
                }
            }
}

// ---------------------------------------------------------------- Settings

TEST_F(Lenvar_Dialogs, SettingsChecksEveryBox) {
    lenvar::Lenvar_Settings& dlg = Settings();
    dlg.Show();
    const std::string period_range =
        "Admissible values of the modulation period lie \nin the range 0.1 - 10 average natural periods.";
    const std::string depth_high = "The depth of modulation shouldn't exceed 80 percent!";
    const std::string q_low = "Values of Q smaller than 0.2 are inadmissible. ";
    const std::string angle_range =
        "Admissible values of the initial angle \nare within the interval (-360, 360) degrees.";
    const std::string vel_range = "Admissible values of the initial velocity are within the interval (-10, 10) "
                                  "units of the frequency of natural oscillations.";
    program_tests::Expect_Typed_Settings(dlg, script, {
        {F::Freq, "0.75", true, " 0.75", 750, nullptr, ""},
        {F::Freq, "10", true, " 10.0", 10000, nullptr, ""},
        {F::Freq, "12", true, " 10.0", 10000, &period_range, "Warning!"},
        {F::Freq, "0.05", true, " 0.1", 100, &period_range, "Warning!"},
        {F::Ampl, "30", true, " 30.0", 12000, nullptr, ""},
        {F::Ampl, "80", true, " 80.0", 32000, nullptr, ""},
        {F::Ampl, "95", true, " 80.0", 32000, &depth_high, "Warning !"},
        {F::Qual, "0.5", true, " 0.5", 50, nullptr, ""},
        {F::Qual, "500", true, " 500.0", 30000, nullptr, ""},
        {F::Qual, "0.1", true, " 0.2", 20, &q_low, "Warning!"},
        {F::Angle, "-45.5", true, " -45.5", -2275, nullptr, ""},
        {F::Angle, "400", true, " 360.0", 18000, &angle_range, "Warning!"},
        {F::Angle, "-500", true, " -360.0", -18000, &angle_range, "Warning!"},
        {F::Vel, "-1.5", true, " -1.5", -1500, nullptr, ""},
        {F::Vel, "12", true, " 10.0", 10000, &vel_range, "Warning!"},
        {F::Vel, "-11", true, " -10.0", -10000, &vel_range, "Warning!"},
    }, program_tests::Pending::Box_Text);
    // Activation from the defaults: 15 percent, T = 0.5, Q = 18.1, 20 degrees.
    dlg.Cancel_Click();
    dlg.Show();
    EXPECT_EQ(dlg.Slide(F::Ampl)->Value(), 6000);
    EXPECT_EQ(dlg.Slide(F::Freq)->Value(), 500);
    EXPECT_EQ(dlg.Slide(F::Qual)->Value(), 1810);
    EXPECT_EQ(dlg.Slide(F::Angle)->Value(), 1000);
}

// The advice works on the values being typed: opening the dialog or asking
// for the information never touches the model's initial conditions.
TEST_F(Lenvar_Dialogs, AdviceLeavesTheInitialConditionsAlone) {
    const double angle0 = S.Angle0, velocity0 = S.Velocity0, angle = S.Angle;
    lenvar::Lenvar_Settings& dlg = Settings();
    dlg.Show();
    ASSERT_NE(dlg.Command_Refresh, nullptr);
    EXPECT_TRUE(Contains(dlg.Label_Info1->Text(), "Exact res. at T = 0.4924 To"));
    dlg.Box(F::Angle)->Set_Text("45");
    ASSERT_TRUE(dlg.Check(F::Angle));
    dlg.Box(F::Vel)->Set_Text("1.5");
    ASSERT_TRUE(dlg.Check(F::Vel));
    dlg.Box(F::Freq)->Set_Text("0.7");
    ASSERT_TRUE(dlg.Check(F::Freq));
    dlg.Command_Refresh->On_Click();
    EXPECT_TRUE(Contains(dlg.Label_Info1->Text(), "T = 0.7 To resonances n = 1, 2 are impossible."));
    EXPECT_EQ(S.Angle0, angle0);
    EXPECT_EQ(S.Velocity0, velocity0);
    EXPECT_EQ(S.Angle, angle);
    dlg.Cancel_Click();
    EXPECT_EQ(S.Angle0, angle0);
    EXPECT_EQ(S.Velocity0, velocity0);
    EXPECT_EQ(S.Freq_Text, " 0.5");
}

// Zero initial angle and velocity are refused with the message, the dialog
// stays open and nothing is stored; even when nothing else changed.
TEST_F(Lenvar_Dialogs, OKRefusesZeroInitialConditions) {
    const std::string warning =
        "At zero initial conditions parametric excitation is impossible and the pendulum will remain at rest all "
        "the time -- nothing to study! Choose non-zero initial deflection or non-zero initial velocity. ";
    lenvar::Lenvar_Settings& dlg = Settings();
    dlg.Show();
    dlg.Box(F::Angle)->Set_Text("0");
    ASSERT_TRUE(dlg.Check(F::Angle));
    dlg.Box(F::Ampl)->Set_Text("30");
    ASSERT_TRUE(dlg.Check(F::Ampl));
    S.Form_Code = "";
    dlg.OK_Click();
    EXPECT_TRUE(Shown(warning, "Warning!"));
    EXPECT_TRUE(dlg.isVisible());
    EXPECT_EQ(S.Angle0_Text, " 20.0");
    EXPECT_EQ(S.Ampl_Text, " 15.0");
    EXPECT_EQ(S.Form_Code, "");
    // A velocity alone is enough.
    dlg.Box(F::Vel)->Set_Text("0.5");
    ASSERT_TRUE(dlg.Check(F::Vel));
    dlg.OK_Click();
    EXPECT_FALSE(dlg.isVisible());
    EXPECT_EQ(S.Form_Code, "St");
    EXPECT_DOUBLE_EQ(S.Drive_Ampl, 0.3);
    EXPECT_DOUBLE_EQ(S.Velocity0, 0.5 * 0.5);

    // Stored zeros: OK without a change still warns.
    S.Angle0_Text = " 0.0";
    S.Velocity0_Text = " 0.0";
    ASSERT_TRUE(m.Apply_Settings());
    dlg.Show();
    script.Shown.clear();
    S.Form_Code = "";
    dlg.OK_Click();
    EXPECT_TRUE(Shown(warning, "Warning!"));
    EXPECT_TRUE(dlg.isVisible());
    dlg.Cancel_Click();
}

// Q raised beyond what the model takes by the Phase view's spin, the angle
// changed: OK stores nothing; the Q box brings the value to its limit with
// its message, as when it is left.
TEST_F(Lenvar_Dialogs, OKNamesAStoredValueTheModelRefuses) {
    program_tests::Expect_OK_Names_Stored_Beyond(
        Settings(), S, script, {F::Qual, " 2000000", "Values of Q larger than 1000000 are inadmissible. ", "Warning!", "1000000.0"}, F::Angle);
}

TEST_F(Lenvar_Dialogs, SettingsHasNoGravityOrAxisBox) {
    lenvar::Lenvar_Settings& dlg = Settings();
    dlg.Show();
    EXPECT_EQ(dlg.Flags(), 1);
    EXPECT_EQ(dlg.Flag_Box(0), dlg.Check3D1);
    EXPECT_EQ(dlg.windowTitle().toStdString(), "Settings");
    EXPECT_TRUE(dlg.Layout().Modal);
    // Without friction the Q box is off and the advice has no friction.
    dlg.Friction_Click(false);
    dlg.Command_Refresh->On_Click();
    EXPECT_TRUE(Contains(dlg.Label_Info2->Text(), "without friction excitation"));
    dlg.Cancel_Click();
}

// ---------------------------------------------------------------- Options

struct Options_Fixture : Lenvar_Dialogs {
    std::unique_ptr<views::Options_Dialog> made = program.Make_Options(m);
    lenvar::Lenvar_Options& options = dynamic_cast<lenvar::Lenvar_Options&>(*made);
};

TEST_F(Options_Fixture, ANewDirectionRestartsTheRun) {
    options.Show();
    EXPECT_TRUE(options.Option_Ordinary->Checked());
    options.Option_Opposite->Set_Checked(true);
    options.Option_Opposite->On_Click();
    EXPECT_EQ(S.Mod_Sign, 1);  // pending until OK
    S.Angle = 1.0;
    options.OK_Click();
    EXPECT_EQ(S.Mod_Sign, -1);
    EXPECT_DOUBLE_EQ(S.Drive_Ampl, -0.15);
    EXPECT_DOUBLE_EQ(S.Length, 0.85);
    EXPECT_DOUBLE_EQ(S.Angle, S.Angle0);
    // The same direction again: no restart.
    options.Show();
    EXPECT_TRUE(options.Option_Opposite->Checked());
    S.Angle = 1.0;
    options.OK_Click();
    EXPECT_EQ(S.Angle, 1.0);
    // Cancel drops the choice.
    options.Show();
    options.Option_Ordinary->Set_Checked(true);
    options.Option_Ordinary->On_Click();
    options.Cancel_Click();
    EXPECT_EQ(S.Mod_Sign, -1);
}

// A new direction while a stored setting is one the model cannot take (the
// period ratio a sweep far above W 10 leaves): OK names the value as the
// Settings' OK does and stays open, storing nothing; the run goes on. With
// the setting mended, OK restarts with the new direction.
TEST_F(Options_Fixture, ANewDirectionTheModelRefusesIsNotStored) {
    S.Freq_Text = " 0.05";
    options.Show();
    options.Option_Opposite->Set_Checked(true);
    options.Option_Opposite->On_Click();
    options.Check_Poincare->Set_Checked(S.Poincare_On == FALSE_FLAG);
    options.Check_Poincare->On_Click(S.Poincare_On == FALSE_FLAG);
    const Flag poincare = S.Poincare_On;
    S.Angle = 1.0;
    options.OK_Click();
    ASSERT_EQ(script.Shown.size(), 1u);
    EXPECT_EQ(script.Shown[0].Text, "Admissible values of the modulation period lie \nin the range 0.1 - 10 average "
                                    "natural periods.");
    EXPECT_EQ(script.Shown[0].Title, "Warning!");
    EXPECT_TRUE(options.isVisible());
    EXPECT_EQ(S.Mod_Sign, 1);
    EXPECT_DOUBLE_EQ(S.Drive_Ampl, 0.15);
    EXPECT_EQ(S.Angle, 1.0);
    EXPECT_EQ(S.Poincare_On, poincare);

    S.Freq_Text = " 0.5";
    options.OK_Click();
    EXPECT_FALSE(options.isVisible());
    EXPECT_EQ(S.Mod_Sign, -1);
    EXPECT_DOUBLE_EQ(S.Drive_Ampl, -0.15);
    EXPECT_DOUBLE_EQ(S.Angle, S.Angle0);
    EXPECT_NE(S.Poincare_On, poincare);
}

// The velocity typed 20 and OK taken from the menu: the message, and the box
// shows the 10 that OK then commits.
TEST_F(Options_Fixture, OKCommitsWhatTheBoxesShow) {
    S.Auto_Scale_On = FALSE_FLAG;
    program_tests::Expect_OK_Commits_What_The_Box_Shows(options, S, script, {
        {"20", false, true, " 10.0"},
        {"270", true, false, " 270.0"},
    });
}

// ---------------------------------------------------------------- Examples

TEST(Lenvar_Codes, ModeCodeTable) {
    struct Case {
        Integer code;
        bool gravity;
        Integer full_mode;
    } cases[] = {{0, true, 0},   {1, true, 1},   {2, true, 2},   {3, true, 0},
                 {7, true, 0},   {-1, false, 1}, {-2, false, 2}, {-3, false, 0},
                 {-4, false, 0}, {std::numeric_limits<Integer>::min(), false, 0}};
    for (const Case& c : cases) {
        Shared_State S;
        S.Full_Mode = 1;
        lenvar::Apply_Mode_Code(S, c.code);
        EXPECT_EQ(S.Gravity_On, c.gravity ? TRUE_FLAG : FALSE_FLAG) << c.code;
        EXPECT_EQ(S.Full_Mode, c.full_mode) << c.code;
        // Written again, the code gives the same settings (gravity off
        // comes back off).
        Shared_State T;
        lenvar::Apply_Mode_Code(T, lenvar::Make_Mode_Code(S));
        EXPECT_EQ(T.Gravity_On, S.Gravity_On) << c.code;
        if (c.gravity) {
            EXPECT_EQ(T.Full_Mode, S.Full_Mode) << c.code;
        }
    }
    Shared_State S;
    S.Gravity_On = FALSE_FLAG;
    S.Full_Mode = 2;
    EXPECT_EQ(lenvar::Make_Mode_Code(S), -4);
}

std::string Lenvar_Set(const std::string& tag, const std::vector<std::string>& items) {
    std::string s = "\"" + tag + "\"\r\n\"Set\"\r\n 0 \r\n\" One\"\r\n\"Comment\"\r\n";
    for (const std::string& i : items) s += i + "\r\n";
    return s;
}
const std::vector<std::string> GOOD = {"0.5", "15", "18.1", "20", "0", "-1 ", "-2 ", "-1 ", " 0 ", " 8 ", " 1 ", "-1 "};

// A record is read and checked whole before anything in memory changes.
TEST(Lenvar_Codes, RecordIsCheckedWholeBeforeAnythingChanges) {
    test_guards::Separator_Guard separator{'.'};
    const analysis::Example_Format& format = lenvar::Lenvar_Example_Format();
    analysis::Example_Set good;
    ASSERT_TRUE(analysis::Examples_Parse(Lenvar_Set("$9$", GOOD), "good.dat", format, false, good).ok());
    ASSERT_EQ(good.Records.size(), 1u);
    {
        Shared_State S;
        model::Lenvar_Model m{S};
        m.Init_Defaults();
        analysis::Apply_Example(format, good.Records[0], S);
        ASSERT_TRUE(m.Apply_Settings());
        EXPECT_EQ(S.Gravity_On, FALSE_FLAG);
        EXPECT_EQ(S.Full_Mode, 2);
        EXPECT_EQ(S.Mod_Sign, -1);
        EXPECT_DOUBLE_EQ(S.Length, 0.85);
        EXPECT_EQ(S.Extended_Angle, TRUE_FLAG);
        EXPECT_EQ(S.History_On, TRUE_FLAG);
    }
    // Written again, the same bytes.
    EXPECT_EQ(analysis::Examples_Format_File(good, format, false), Lenvar_Set("$9$", GOOD));

    struct Bad {
        size_t item;
        const char* value;
    };
    // A setting text beyond its range, or no number, and an integer outside
    // its values are kept as read and refuse their example when it is
    // applied.
    const Bad kept[] = {{0, "12"},    {0, "0.05"},  {1, "90"},      {2, "0.1"},     {3, "400"},
                        {4, "10000.5"}, {4, "x"},   {5, " 1 "},     {9, "-1 "},     {9, " 99 "},
                        {10, "-2 "},  {11, " 0 "},  {11, " 2 "},    {11, "-32768 "}};
    for (const Bad& b : kept) {
        std::vector<std::string> items = GOOD;
        items[b.item] = b.value;
        analysis::Example_Set set;
        ASSERT_TRUE(analysis::Examples_Parse(Lenvar_Set("$9$", items), "text.dat", format, false, set).ok())
            << b.item << " " << b.value;
        EXPECT_EQ(analysis::Examples_Format_File(set, format, false), Lenvar_Set("$9$", items)) << b.value;
        const std::optional<analysis::Example_Fault> fault =
            analysis::Examples_Check_Record(set.Records.at(0), format, false);
        ASSERT_TRUE(fault) << b.item << " " << b.value;
        EXPECT_EQ(fault->Text, b.item < format.Texts.size() ? &format.Texts[b.item] : nullptr) << b.value;
    }
    // What no set file holds refuses the set: an integer item that is no
    // integer, or one beyond 16 bits.
    const Bad bad[] = {{5, "on"}, {9, "2.5"}, {11, "-32769"}, {6, "40000"}};
    for (const Bad& b : bad) {
        std::vector<std::string> items = GOOD;
        items[b.item] = b.value;
        analysis::Example_Set set = good;
        const analysis::Example_Result r =
            analysis::Examples_Parse(Lenvar_Set("$9$", items), "bad.dat", format, false, set);
        EXPECT_EQ(r.Status, analysis::Example_Status::Damaged) << b.item << " " << b.value;
        EXPECT_EQ(set, good) << b.item << " " << b.value;
    }
    // Another program's set is refused.
    analysis::Example_Set set = good;
    EXPECT_EQ(analysis::Examples_Parse(Lenvar_Set("$1$", GOOD), "x.dat", format, false, set).Status,
              analysis::Example_Status::Foreign);
    EXPECT_EQ(set, good);
}

struct Examples_Fixture : Lenvar_Dialogs {
    program_tests::Example_Folder folder{"lenvar_examples", {"pnd_cs1.dat", "pnd_cs2.dat", "pnd_cs3.dat"}};
};

// An example made without gravity and with the length decreasing at the
// start, saved and chosen again, comes back without gravity, with the same
// direction, the history and the extended range.
TEST_F(Examples_Fixture, ExampleWithoutGravityRoundTrips) {
    auto examples = Open_Examples();
    ASSERT_EQ(examples->Label_Examples->Text(), "Basic Set of Examples");
    program_tests::Leave_Gravity(S, false);
    S.Velocity = 0.25;
    S.Mod_Sign = -1;
    // The current angle once about 0 within +-2 pi.
    S.Angle = 2 * S.Pi + 0.5;
    const analysis::Example_Record r = Create_Example(*examples, "No gravity");
    program_tests::Expect_Made_Without_Gravity(r);
    EXPECT_EQ(r.Inverted_Dial, -1);  // the direction
    EXPECT_EQ(r.Angle0_Text, num::Format((0.5 - 2 * S.Pi) * 180 / S.Pi, "##0.0#######"));
    const analysis::Example_Set back = Save_Mine(*examples, "pnd_cs3.dat", lenvar::Lenvar_Example_Format());
    ASSERT_FALSE(back.Records.empty());
    EXPECT_EQ(back.Records.back().Mode_Code, -4);

    program_tests::Leave_Gravity(S, true);
    S.Mod_Sign = 1;
    Choose_Last(*examples);
    program_tests::Expect_Chosen_Without_Gravity(S);
    EXPECT_EQ(S.Mod_Sign, -1);
    // Without gravity the time unit is the modulation's and nothing pulls.
    EXPECT_EQ(S.Inv_Freq_Sq, 0);
    EXPECT_DOUBLE_EQ(S.Length, 0.85);
}

// A hand-edited set with one integer outside its values in one example (a
// flag of 1, a time scale beyond 24, a modulation that is neither +1 nor -1):
// the set reads, that example alone is refused as corrupted data, and the
// set saves as it was read.
TEST_F(Examples_Fixture, AnIntegerOutsideItsValuesRefusesOnlyItsOwnExample) {
    auto examples = Open_Examples();
    const std::string bad = std::string(analysis::CORRUPTED_EXAMPLE) + "Invalid property value";
    // After the five setting texts: Friction_On, Mode_Code, Auto_Scale_On,
    // Separatrix_On, Time_Scale, History_Code, Mod_Sign.
    program_tests::Expect_Refused_Alone(*examples, script, S, lenvar::Lenvar_Example_Format(),
                                        {{5, " 1 ", bad}, {9, " 25 ", bad}, {11, " 0 ", bad}, {11, " 2 ", bad}});
}

// A velocity of 20,000 is beyond what an example starts from (10,000 either
// way, as far as the modulation pumps a run): it is refused as corrupted
// data, since Settings' message names (-10, 10), less than O&K takes. The
// angle's message names what O&K takes.
TEST_F(Examples_Fixture, ARefusedTextNamesTheRangeOkTakes) {
    auto examples = Open_Examples();
    const std::string bad = std::string(analysis::CORRUPTED_EXAMPLE) + "Invalid property value";
    program_tests::Expect_Refused_Alone(
        *examples, script, S, lenvar::Lenvar_Example_Format(),
        {{4, "20000", bad},
         {4, "-20000", bad},
         {3, "400", "Admissible values of the initial angle \nare within the interval (-360, 360) degrees.", "Warning!"}});
}

// The modulation pumps a run past the velocity Settings admit (10.001 after
// one period from 10 at the deepest modulation): an example made there is
// kept, and so is the rest of the custom set.
TEST_F(Examples_Fixture, ExampleOfAPumpedRunIsKept) {
    Accept({.Freq = " 2", .Ampl = " 80", .Velocity0 = " 10", .Friction = false});
    m.Step_Period();
    ASSERT_GT(S.Velocity * S.Drive_Freq, 10);
    auto examples = Open_Examples();
    Expect_Run_Kept(*examples, "pnd_cs3.dat", lenvar::Lenvar_Example_Format());
}

// ---------------------------------------------------------------- help

// The paper is the shaken pivot's; every other box speaks of the modulated
// length and none of an axis that is shaken, the general and the
// command-button instructions included.
TEST_F(Lenvar_Dialogs, HelpSharesThePaperAndSpeaksOfTheModulatedLength) {
    const auto texts = program.Make_Help_Texts();
    const views::Parametric_Help_Texts shared;
    EXPECT_EQ(texts->Physics(), shared.Physics());
    EXPECT_EQ(texts->Physics_Document(), "Kestrand.pdf");
    struct Box {
        const char* name;
        std::string text;
    };
    std::vector<Box> boxes = {
        {"General", texts->General()},           {"Controls", texts->Controls()},
        {"Screen_Config", texts->Screen_Config()}, {"Options", texts->Options()},
        {"Properties", texts->Properties()},     {"Printing", texts->Printing()},
        {"Spectr_Explain", texts->Spectr_Explain()}, {"Spectr_Controls", texts->Spectr_Controls()},
        {"Examples_Help", texts->Examples_Help()},
    };
    const views::Settings_Layout settings = program.Settings();
    boxes.push_back({"Settings", settings.General_Help.Text});
    for (const views::Setting_Row& r : settings.Rows) boxes.push_back({r.Caption ? r.Caption : "a row", r.Help.Text});
    for (const Box& b : boxes) {
        SCOPED_TRACE(b.name);
        for (const char* shaken : {"of the axis", "its axis", "pivot", "vibrat", "inverted"})
            EXPECT_FALSE(Contains(b.text, shaken)) << shaken << " in: " << b.text;
    }
    // The general and the command-button instructions are the parametric
    // programs' boxes in the modulation's words.
    views::Install_Help_Texts(program.Make_Help_Texts());
    program_tests::Expect_Help_Boxes({
        {views::Help_General, "General Instructions", "Then change the depth and the period of the modulation, "},
        {views::Help_Controls, "Instructions", "Skip over -- skip the simulation over several periods of the "
                                               "modulation,\n"},
        {views::Help_Controls, "Instructions", "Time Scale -- the number of periods of the modulation shown "},
    }, program_tests::Words_At::Anywhere);
    EXPECT_TRUE(Contains(texts->Spectr_Explain(), "This screen allows you to plot separate harmonic components "));
    EXPECT_TRUE(Contains(texts->Options(), "increases or decreases at the initial moment"));
    // Answering No in "Theoretical background" opens nothing.
    script.Shown.clear();
    script.Answer(model::Msg_Answer::No);
    views::Help_Physics();
    ASSERT_EQ(script.Shown.size(), 1u);
    EXPECT_EQ(script.Shown[0].Title, "Theoretical background");
}

// ---------------------------------------------------------------- shipped examples

// What each shipped example promises in its comment (and the words that
// say so), in degrees: the swing (the largest deflection over a period,
// sampled each step) once settled, the largest swing of the whole run (the
// overshoot before it settles), the swing in the first period, and the
// turns. A figure that holds only from the stored start is checked there;
// started a little off, such an example promises only that its swing stays
// below `others_high` without a turn.
using shipped::ANY;
using Turns = shipped::Turns;
struct Promise {
    const char* name;
    const char* says;
    Turns turns;
    double low, high;            // the swing once settled
    double whole_lo, whole_hi;   // the largest swing of the whole run
    double first_lo, first_hi;   // the swing in the first period
    double beats = 0;            // the swing changes by at least this much once settled
    long total_turns = -1;       // turns over the whole run; -1 not promised
    double others_high = ANY;    // not ANY: the figures hold only from the stored start
    bool shortest_first = false; // the length starts at its shortest and grows
    bool first_other_side = false; // the first swing goes out on the side away from the start
};
constexpr int TRANSIENT = 300, MEASURED = 100;
const Promise PROMISES[] = {
    {" Parametric resonance", "settles at about 74 degrees", Turns::None, 70, 78, 90, 100, ANY, ANY},
    {" Growth from a tiny deflection", "settles at the same 74 degrees", Turns::None, 70, 78, 90, 100, 0, 10},
    {" Outside the first zone", "friction brings the pendulum from 20 degrees to rest", Turns::None, 0, 0.5, ANY,
     ANY, ANY, ANY},
    {" Too short a period", "comes to rest hanging down", Turns::None, 0, 0.5, ANY, ANY, ANY, ANY},
    // Over the top in the first period, and one turn each period from then on.
    {" Rotation pumped by modulation", "one turn in each period of the modulation", Turns::Right_Each_Period, ANY,
     ANY, ANY, ANY, ANY, ANY, 0, TRANSIENT + MEASURED},
    {" Rotation dies without modulation", "makes five turns", Turns::None, 0, 0.5, ANY, ANY, ANY, ANY, 0, 5},
    // The period of the record is the natural period itself; from 5 degrees
    // the first swing goes out to about 29 degrees on the other side.
    {" Modulation at the natural period", "between about 19 and 29 degrees", Turns::None, 18.5, 29.5, 28, 29.5, 28,
     29.5, 9, -1, 36, false, true},
    {" Shortest length at the start", "settles at the same 74 degrees", Turns::None, 70, 78, 90, 100, ANY, ANY, 0,
     -1, ANY, true},
};

struct Run_Result {
    double Swing_Low = 1e9, Swing_High = 0, Whole_High = 0, First = 0;
    double First_Farthest = 0;  // the angle farthest from the bottom in the first period, signed
    long Right = 0, Left = 0, Total_Turns = 0;
};

// Steps the live state with the model's own step, 160 per period.
Run_Result Run_Example(model::Lenvar_Model& m, Shared_State& S, int transient, int measured) {
    Run_Result r;
    const model::RK4_Coeffs c = model::Make_Coeffs(2 * S.Pi / S.Steps_Per_Period);
    double x = S.Angle, v = S.Velocity, p = 0;
    double L = v * m.Length_At(0) * m.Length_At(0);
    long right = 0, left = 0;
    const model::Wrap_Frame frame{0, S.Pi};
    for (int k = 0; k < transient + measured; ++k) {
        double swing = 0;
        if (k == transient) {
            r.Total_Turns += right + left;
            right = left = 0;
        }
        for (int i = 0; i < S.Steps_Per_Period; ++i) {
            m.Step_Motion({x, v, p, &L}, c);
            model::Count_Turns(model::Wrap(x, frame, model::Wrap_Edge::Half_Open), right, left);
            swing = std::max(swing, std::fabs(x) * 180 / S.Pi);
            if (k == 0 && std::fabs(x) * 180 / S.Pi >= swing) r.First_Farthest = x * 180 / S.Pi;
        }
        if (k == 0) r.First = swing;
        r.Whole_High = std::max(r.Whole_High, swing);
        if (k >= transient) {
            r.Swing_Low = std::min(r.Swing_Low, swing);
            r.Swing_High = std::max(r.Swing_High, swing);
        }
    }
    r.Right = right;
    r.Left = left;
    r.Total_Turns += right + left;
    return r;
}

// Each example as stored and started a degree or 0.05 off: a user who types
// a start next to the stored one sees what the comment says.
TEST_F(Lenvar_Dialogs, EveryShippedExampleShowsWhatItsCommentSays) {
    const analysis::Example_Format& format = lenvar::Lenvar_Example_Format();
    int checked = 0;
    shipped::Each_Record({"pnd_cs1.dat", "pnd_cs2.dat", "pnd_cs3.dat"}, format, PROMISES, checked,
                         [&](const analysis::Example_Record& rec, const Promise& promise) {
        const Promise* p = &promise;
        shipped::Expect_Says(rec.Comment, p->says, rec.Name);
        // A modulation named at the natural period has that period itself.
        if (Contains(rec.Comment, "equals the natural period")) {
            EXPECT_EQ(num::read_plain(rec.Freq_Text), 1.0) << rec.Name;
        }
        shipped::Each_Start(format, rec, S, m, [&](const std::string& name) {
            const bool stored = S.Angle == S.Angle0 && S.Velocity == S.Velocity0;
            if (p->shortest_first && stored) {
                EXPECT_DOUBLE_EQ(m.Length_At(0), 1 - 0.15) << name;
                EXPECT_GT(m.Length_At(0.1), m.Length_At(0)) << name;
            }
            const Run_Result r = Run_Example(m, S, TRANSIENT, MEASURED);
            shipped::Expect_Turns(p->turns, r.Right, r.Left, MEASURED, name);
            if (!std::isnan(p->others_high) && !stored) {
                EXPECT_LE(r.Whole_High, p->others_high) << name;
                return;
            }
            shipped::Expect_Within(r.Swing_Low, p->low, p->high, name + " settled swing, least");
            shipped::Expect_Within(r.Swing_High, p->low, p->high, name + " settled swing, largest");
            shipped::Expect_Within(r.Whole_High, p->whole_lo, p->whole_hi, name + " largest swing of the run");
            shipped::Expect_Within(r.First, p->first_lo, p->first_hi, name + " swing in the first period");
            if (p->first_other_side) {
                EXPECT_LT(r.First_Farthest * S.Angle0, 0) << name << " first swing on the start's side";
            }
            EXPECT_GE(r.Swing_High - r.Swing_Low, p->beats) << name;
            if (p->total_turns >= 0) {
                EXPECT_EQ(r.Total_Turns, p->total_turns) << name;
            }
        });
    });
    EXPECT_GE(checked, static_cast<int>(std::size(PROMISES)));
}

// "Outside the first zone" names the zone twice: the Settings panel's
// estimate for its depth, and where the simulation's hanging position is
// unstable (about 0.445 to 0.554 at 15 percent and Q = 18.1): a 2 degree
// start grows just inside those edges and dies away just outside them.
TEST_F(Lenvar_Dialogs, TheFirstZoneOfTheOutsideExampleIsTheSimulations) {
    test_guards::Separator_Guard separator{'.'};
    EXPECT_TRUE(Contains(lenvar::Compute_Advice(Input(15, 0.7, true, 18.1, 20, 0)).Info1,
                         "Resonance  n = 1:     0.459   <  T  <   0.532\n"));
    const struct {
        const char* period;
        bool grows;
    } edges[] = {{" 0.44", false}, {" 0.45", true}, {" 0.55", true}, {" 0.56", false}};
    for (const auto& e : edges) {
        S.Freq_Text = e.period;
        S.Ampl_Text = " 15.0";
        S.Q_Text = " 18.1";
        S.Friction_On = TRUE_FLAG;
        S.Angle0_Text = " 2.0";
        S.Velocity0_Text = " 0.0";
        ASSERT_TRUE(m.Apply_Settings()) << e.period;
        const Run_Result r = Run_Example(m, S, TRANSIENT, MEASURED);
        if (e.grows) {
            EXPECT_GT(r.Swing_Low, 10) << e.period;
        } else {
            EXPECT_LT(r.Swing_High, 0.5) << e.period;
        }
    }
}

}  // namespace

TEST_F(Examples_Fixture, EveryShippedCommentShowsWhole) {
    auto examples = Open_Examples();
    shipped::Expect_Comments_Shown_Whole(*examples);
}
