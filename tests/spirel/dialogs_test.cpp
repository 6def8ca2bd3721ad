// spirel's Settings checks of what is typed, and what each shipped example
// promises in its comment, run headless.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <memory>

#include "dialogs.hpp"
#include "example_file.hpp"
#include "examples_dialog.hpp"
#include "numbers.hpp"
#include "spirel_dialogs.hpp"
#include "spirel_program.hpp"
#include "support/hand_edited_examples.hpp"
#include "support/program_fixture.hpp"
#include "support/shipped_examples.hpp"
#include "support/comments_shown.hpp"
#include "support/typed_maxima.hpp"
#include "support/typed_settings.hpp"
#include "test_guards.hpp"

namespace {

namespace fs = std::filesystem;
constexpr double PI = 3.14159265358979323846;

using SpirelDialogs = program_tests::Dialogs_Fixture<spirel::Spirel_Program, model::Spirel_Model>;

// Each box on leaving it: a debalance beyond +-2 is clamped with a warning
// and keeps the digits typed, a frequency outside 0.1 .. 10 and an amplitude
// above 180 degrees are refused, an angle is brought within a turn about 0,
// a fast start is only warned of up to what the model takes. A negative
// value begins with its minus, no blank before it.
TEST_F(SpirelDialogs, SettingsChecksWhatIsTyped) {
    using spirel::Spirel_Row;
    const std::string k_range = "Admissible values of the debalance frequency lie in the unterval (-2, 2)";
    const std::string f_range = "in the range 0.1 - 10 units of natural frequency.";
    const std::string v_warning =
        "Recommended values of the initial angular velocity \nlie in the interval (-5, 5) units of natural frequency.";
    const std::string v_range = "Admissible values of the initial angular velocity \nlie in the interval "
                                "(-10000000, 10000000) units of natural frequency.";
    struct Case {
        Spirel_Row row;
        const char* typed;
        bool accepted;
        const char* box;      // after the check; null for a refused value
        std::string message;  // empty: none
    };
    const Case cases[] = {
        {spirel::Debalance_Row, "2.5", true, " 2.0", k_range},
        {spirel::Debalance_Row, "-1.5", true, "-1.5", ""},
        {spirel::Debalance_Row, "1.123456", true, " 1.123456", ""},
        {spirel::Debalance_Row, "0", true, "0.0", ""},
        {spirel::Freq_Row, "12", false, nullptr, "Admissible values of the driving frequency lie " + f_range},
        {spirel::Freq_Row, "0.05", false, nullptr, "Admissible values of the axis frequency lie " + f_range},
        {spirel::Freq_Row, "10", true, " 10.0", ""},
        {spirel::Ampl_Row, "150", true, " 150.0", ""},
        {spirel::Ampl_Row, "181", false, nullptr, "The driving amplitude shouldn't exceed 180 degrees!"},
        {spirel::Angle_Row, "400", true, " 40.0", ""},
        {spirel::Angle_Row, "-200", true, " 160.0", ""},
        {spirel::Angle_Row, "-30", true, "-30.0", ""},
        {spirel::Vel_Row, "-1.5", true, "-1.5", ""},
        {spirel::Vel_Row, "150", true, " 150.0", v_warning},
        {spirel::Vel_Row, "-20000000", false, nullptr, v_range},
    };
    auto made = program.Make_Settings(m);
    views::Settings_Dialog& dlg = *made;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        dlg.Show();
        script.Shown.clear();
        dlg.Box(c.row)->Set_Text(c.typed);
        EXPECT_EQ(dlg.Check(c.row), c.accepted);
        if (c.box) {
            EXPECT_EQ(dlg.Box(c.row)->Text(), c.box);
        }
        ASSERT_EQ(script.Shown.size(), c.message.empty() ? 0u : 1u);
        if (!c.message.empty()) {
            EXPECT_EQ(script.Shown[0].Text, c.message);
        }
        dlg.Cancel_Click();
    }
}

// OK keeps what the boxes show: the debalance as typed, with its blank, and
// a fast start the model then runs.
TEST_F(SpirelDialogs, SettingsOKKeepsTheTypedDebalanceAndAFastStart) {
    auto made = program.Make_Settings(m);
    views::Settings_Dialog& dlg = *made;
    dlg.Show();
    dlg.Box(spirel::Debalance_Row)->Set_Text("1.123456");
    dlg.Box(spirel::Vel_Row)->Set_Text("150");
    dlg.OK_Click();
    EXPECT_FALSE(dlg.isVisible());
    EXPECT_EQ(S.Debalance_Text, " 1.123456");
    EXPECT_EQ(S.Debalance_Freq, 1.123456);
    EXPECT_EQ(S.Velocity0_Text, "150.0");
    EXPECT_DOUBLE_EQ(S.Velocity0 * S.Drive_Freq, 150);
}

// ---------------------------------------------------------------- shipped examples

// What a comment promises, checked over the measured periods after the
// transient.
// Q raised beyond what the model takes by the Phase view's spin, the angle
// changed: OK stores nothing and names the Q.
TEST_F(SpirelDialogs, SettingsOKNamesAStoredValueTheModelRefuses) {
    auto made = program.Make_Settings(m);
    program_tests::Expect_OK_Names_Stored_Beyond(
        *made, S, script, {spirel::Q_Row, " 2000000", "Values of Q larger than 1000000 are inadmissible. ", "WARNING !", "2000000.0"}, spirel::Angle_Row);
}

TEST_F(SpirelDialogs, OptionsOKCommitsWhatTheBoxesShow) {
    auto options = program.Make_Options(m);
    S.Auto_Scale_On = FALSE_FLAG;
    program_tests::Expect_OK_Commits_What_The_Box_Shows(*options, S, script, {
        {"20", false, true, " 10.0"},
        {"45", true, false, " 45.0"},
    });
}

struct Promise {
    const char* name;
    const char* says;  // the words of the comment the run checks
    enum Kind {
        Linear,    // the linear oscillator's steady amplitude, within 1 %
        Swing,     // the largest deflection within [low, high] degrees
        Hopping,   // period 1, two crossings of the top a period
        Chaos,     // no period up to 8, hopping, sensitive to the start
        Settles,   // at rest in the well of the positive equilibrium
    } kind;
    double low = 0, high = 0;
    // An example of the sets this one is driven more slowly and less far
    // than.
    const char* slower_than = nullptr;
};
const Promise PROMISES[] = {
    {" Linear resonance", "30 degrees", Promise::Linear},
    {" Above resonance", "only 5 degrees", Promise::Linear},
    {" Hopping between the wells", "twice in every period", Promise::Hopping},
    {" Chaotic hopping", "a little slower and less far", Promise::Chaos, 0, 0, " Hopping between the wells"},
    {" Resting in a well", "settles there", Promise::Settles},
    {" Stiffer with a positive debalance", "about 21 degrees", Promise::Swing, 19, 23},
};

struct Run {
    std::vector<std::pair<double, double>> Bounds;  // the state at each period end
    std::vector<int> Crossings;                     // of angle 0, each period
    std::vector<double> Swing;                      // largest |angle|, degrees, each period
};

// From the given start, 100 steps a period with the model's own step.
Run Run_From_Start(model::Spirel_Model& m, Shared_State& S, int periods, double angle, double velocity) {
    S.Angle = angle;
    S.Velocity = velocity;
    m.Start_Drive();
    m.Set_Anim_Step(2 * PI / 100);
    Run r;
    for (int p = 0; p < periods; ++p) {
        int crossings = 0;
        double swing = 0;
        for (int i = 0; i < 100; ++i) {
            const double before = S.Angle;
            m.View_Step();
            if ((before > 0) != (S.Angle > 0)) ++crossings;
            swing = std::max(swing, std::fabs(S.Angle) * 180 / PI);
        }
        r.Bounds.emplace_back(S.Angle, S.Velocity);
        r.Crossings.push_back(crossings);
        r.Swing.push_back(swing);
    }
    return r;
}

// The shortest period (1 .. 8) with which the last 16 period ends repeat
// within `tol`; 0 for none.
int Period_Of(const Run& r, double tol) {
    const size_t n = r.Bounds.size();
    for (size_t p = 1; p <= 8; ++p) {
        bool same = true;
        for (size_t i = 0; i < 16 && same; ++i)
            same = std::fabs(r.Bounds[n - 1 - i].first - r.Bounds[n - 1 - i - p].first) < tol &&
                   std::fabs(r.Bounds[n - 1 - i].second - r.Bounds[n - 1 - i - p].second) < tol;
        if (same) return static_cast<int>(p);
    }
    return 0;
}

void Check_Promise(model::Spirel_Model& m, Shared_State& S, const Promise& p) {
    constexpr int PERIODS = 300, MEASURED = 100;
    const double angle = S.Angle, velocity = S.Velocity;
    const Run r = Run_From_Start(m, S, PERIODS, angle, velocity);
    const auto measured = [&](const std::vector<int>& v) {
        return std::vector<int>(v.end() - MEASURED, v.end());
    };
    switch (p.kind) {
        case Promise::Linear: {
            ASSERT_EQ(S.Gravity_Ratio, 0);
            const double W = S.Drive_Freq, Q = 1 / S.Inv_Q;
            const double expected = S.Drive_Ampl / std::sqrt((1 - W * W) * (1 - W * W) + (W / Q) * (W / Q));
            // At a period end the angle is -a sin(lag) and the velocity a cos(lag).
            EXPECT_NEAR(std::hypot(r.Bounds.back().first, r.Bounds.back().second) / expected, 1, 0.01);
            EXPECT_NEAR(r.Swing.back() * PI / 180 / expected, 1, 0.01);
            break;
        }
        case Promise::Swing:
            EXPECT_GE(r.Swing.back(), p.low);
            EXPECT_LE(r.Swing.back(), p.high);
            break;
        case Promise::Hopping:
            EXPECT_EQ(Period_Of(r, 1e-4), 1);
            for (int c : measured(r.Crossings)) EXPECT_EQ(c, 2);
            break;
        case Promise::Chaos: {
            EXPECT_EQ(Period_Of(r, 1e-3), 0);
            const std::vector<int> c = measured(r.Crossings);
            EXPECT_GT(std::count_if(c.begin(), c.end(), [](int n) { return n > 0; }), MEASURED / 2);
            // A millionth of a radian at the start ends far away.
            const Run other = Run_From_Start(m, S, PERIODS, angle + 1e-6, velocity);
            double apart = 0;
            for (size_t i = 0; i < r.Bounds.size(); ++i)
                apart = std::max(apart, std::fabs(r.Bounds[i].first - other.Bounds[i].first));
            EXPECT_GT(apart, 1.0);
            break;
        }
        case Promise::Settles:
            EXPECT_NEAR(r.Bounds.back().first, S.Equil_Angle, 1e-3);
            for (int c : r.Crossings) EXPECT_EQ(c, 0);
            break;
    }
}

TEST_F(SpirelDialogs, EveryShippedExampleShowsWhatItsCommentSays) {
    const analysis::Example_Format& format = spirel::Spirel_Example_Format();
    int checked = 0;
    std::vector<analysis::Example_Record> seen;
    shipped::Each_Record({"spirel1.dat", "spirel2.dat", "spirel3.dat"}, format, PROMISES, checked,
                         [&](const analysis::Example_Record& rec, const Promise& p) {
        SCOPED_TRACE(rec.Name);
        shipped::Expect_Says(rec.Comment, p.says, rec.Name);
        if (p.slower_than) {
            const auto other = std::find_if(seen.begin(), seen.end(), [&](const analysis::Example_Record& o) {
                return o.Name == p.slower_than;
            });
            ASSERT_NE(other, seen.end()) << p.slower_than;
            EXPECT_LT(num::read_plain(rec.Freq_Text), num::read_plain(other->Freq_Text));
            EXPECT_LT(num::read_plain(rec.Ampl_Text), num::read_plain(other->Ampl_Text));
        }
        seen.push_back(rec);
        // The example as stored, and started a little off.
        shipped::Each_Start(format, rec, S, m, [&](const std::string& name) {
            SCOPED_TRACE(name);
            Check_Promise(m, S, p);
        });
    });
    EXPECT_EQ(checked, static_cast<int>(std::size(PROMISES)));
}

}  // namespace

namespace {

// A set file of one record with these six setting texts, "." separated.
std::string One_Record_Set(const char* freq, const char* ampl, const char* k, const char* angle) {
    std::string f = "\"$&$\"\r\n\"Set\"\r\n 0 \r\n\" One\"\r\n\"Comment\"\r\n";
    for (const char* t : {freq, ampl, k, " 10", angle, " 0"}) f += std::string(t) + "\r\n";
    for (const char* i : {"-1", "0", "-1", "0", "8", "-1", "0"}) f += std::string(i) + "\r\n";
    return f;
}

}  // namespace

// A record is taken when the model can run it and the program itself could
// have saved it (the Phase spins reach frequencies, amplitudes and
// debalances beyond what Settings accepts, Create stores the unreduced
// angle); a debalance beyond the spin's +-10, an angle beyond a thousand
// million degrees or a text that is no number is read as it stands and
// refuses its example when it is applied.
TEST_F(SpirelDialogs, ExampleRecordsInTheProgramsRanges) {
    struct Case {
        const char *freq, *ampl, *k, *angle;
        bool taken;
    };
    const Case cases[] = {
        {"1", "3", "2", "0", true},        {"1", "3", "-2", "0", true},         {"1", "3", "2.5", "0", true},
        {"1", "3", "-10", "0", true},      {"1", "3", "10.01", "0", false},     {"1", "3", "-10.5", "0", false},
        {"12", "200", "0", "725", true},   {"1", "3", "0", "748.6478898", true}, {"1", "3", "0", "-1000000000", true},
        {"1", "3", "0", "1000000001", false}, {"1", "3", "abc", "0", false},
    };
    const analysis::Example_Format& format = spirel::Spirel_Example_Format();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.freq) + " " + c.ampl + " " + c.k + " " + c.angle);
        analysis::Example_Set set;
        ASSERT_TRUE(
            analysis::Examples_Parse(One_Record_Set(c.freq, c.ampl, c.k, c.angle), "x.dat", format, false, set).ok());
        ASSERT_EQ(set.Records.size(), 1u);
        EXPECT_EQ(set.Records[0].Debalance_Text, c.k);
        EXPECT_EQ(!analysis::Examples_Check_Record(set.Records[0], format, false), c.taken);
        if (c.taken) {
            analysis::Apply_Example(format, set.Records[0], S);
            EXPECT_TRUE(m.Apply_Settings());
        }
    }
}

namespace {

struct SpirelExamples : SpirelDialogs {
    program_tests::Example_Folder folder{"spirel_examples", {"spirel1.dat", "spirel2.dat", "spirel3.dat"}};
};

}  // namespace

// A hand-edited set with one integer outside its values in one example (a
// flag of 1, Full_Mode 3, a time scale beyond 24): the set reads, that
// example alone is refused as corrupted data, and the set saves as it was
// read.
TEST_F(SpirelExamples, AnIntegerOutsideItsValuesRefusesOnlyItsOwnExample) {
    auto examples = Open_Examples();
    const std::string bad = std::string(analysis::CORRUPTED_EXAMPLE) + "Invalid property value";
    // After the six setting texts (frequency, amplitude, debalance, Q, angle,
    // velocity): Friction_On, Full_Mode, Auto_Scale_On, Separatrix_On,
    // Time_Scale, History_On, Reserved.
    program_tests::Expect_Refused_Alone(*examples, script, S, spirel::Spirel_Example_Format(),
                                        {{6, " 1 ", bad}, {7, " 3 ", bad}, {10, " 25 ", bad}});
}

// A frequency, an amplitude or a debalance beyond what an example takes (up
// to 32, 1000 degrees either way, 10 either way) is refused as corrupted
// data: Settings' messages name 10, 180 and 2, less than O&K takes. Q's
// message names what O&K takes.
TEST_F(SpirelExamples, ARefusedTextNamesTheRangeOkTakes) {
    auto examples = Open_Examples();
    const std::string bad = std::string(analysis::CORRUPTED_EXAMPLE) + "Invalid property value";
    program_tests::Expect_Refused_Alone(*examples, script, S, spirel::Spirel_Example_Format(),
                                        {{0, "50", bad},
                                         {1, "-1500", bad},
                                         {2, "20", bad},
                                         {3, "0.05", "Values of Q smaller than 0.1 are inadmissible. ", "WARNING !"}});
}

// The spring remembers every turn: a new example takes the angle the rotor
// has turned through, above 360 degrees after two turns, and the example
// saved and chosen again starts that same motion.
TEST_F(SpirelExamples, NewExampleKeepsTheTurns) {
    auto examples = Open_Examples();
    for (const double angle : {4 * PI + 0.5, -6 * PI - 1}) {
        SCOPED_TRACE(angle);
        S.Angle = angle;
        S.Velocity = 0.25;
        const analysis::Example_Record r = Create_Example(*examples, "Turned");
        // As formatted, no blank before a positive angle.
        EXPECT_EQ(r.Angle0_Text, num::Format(angle * 180 / PI, "##0.0######"));
        EXPECT_EQ(r.Velocity0_Text, num::Format(0.25 * S.Drive_Freq, "#0.00######"));
        const analysis::Example_Set back = Save_Mine(*examples, "spirel3.dat", spirel::Spirel_Example_Format());
        ASSERT_FALSE(back.Records.empty());
        EXPECT_EQ(num::read_plain(back.Records.back().Angle0_Text), num::read_plain(r.Angle0_Text));
        S.Angle0_Text = " 0";
        Choose_Last(*examples);
        EXPECT_EQ(S.Form_Code, "Ex");
        EXPECT_NEAR(S.Angle0, angle, 1e-8);
        EXPECT_NEAR(S.Angle, angle, 1e-8);
        examples->Show();
    }
    EXPECT_EQ(examples->Set().Records.back().Angle0_Text, "-1137.2957795");
}

// Undamped at its resonance the spring's swing grows without end: after 1769
// periods at 180 degrees the rotor has turned through a million degrees. An
// example made there is kept, and so is the rest of the custom set.
TEST_F(SpirelExamples, ExampleOfALongResonanceRunIsKept) {
    Accept({.Freq = " 1", .Ampl = " 180", .Debalance = " 0", .Friction = false});
    for (int p = 0; p < 1769; ++p) m.Step_Period();
    ASSERT_LT(S.Angle * 180 / PI, -1e6);
    auto examples = Open_Examples();
    Expect_Run_Kept(*examples, "spirel3.dat", spirel::Spirel_Example_Format());
}

TEST_F(SpirelExamples, EveryShippedCommentShowsWhole) {
    auto examples = Open_Examples();
    shipped::Expect_Comments_Shown_Whole(*examples);
}
