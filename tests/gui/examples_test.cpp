#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QPlainTextEdit>
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "dialogs.hpp"
#include "examples_dialog.hpp"
#include "help.hpp"
#include "help_texts.hpp"
#include "numbers.hpp"
#include "support/hand_edited_examples.hpp"
#include "support/help_boxes.hpp"
#include "support/shipped_examples.hpp"
#include "support/temp_names.hpp"
#include "support/comments_shown.hpp"
#include "test_guards.hpp"
#include "torvik_model.hpp"
#include "torvik_program.hpp"

namespace {

namespace fs = std::filesystem;
using model::Msg_Answer;

std::string Bin_Dir() { return QCoreApplication::applicationDirPath().toStdString(); }

std::string Read(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// The dialog in a folder of its own (the program's folder is its current
// directory), holding copies of the shipped sets.
struct ExamplesDialog : ::testing::Test {
    explicit ExamplesDialog(char sep = '.') : separator_(sep) {
        for (const char* f : {"torvik1.dat", "torvik2.dat", "torvik3.dat"}) fs::copy_file(fs::path(Bin_Dir()) / f, dir / f);
        m.Ui = &ui;
        m.Init_Defaults();
        dlg.File_Box = [this](bool save, const std::string& preset) {
            boxes.push_back({save, preset});
            std::optional<std::string> answer;
            if (!box_answers.empty()) {
                answer = box_answers.front();
                box_answers.erase(box_answers.begin());
            }
            return answer;
        };
    }
    ~ExamplesDialog() override {
        std::error_code ec;
        fs::remove_all(dir, ec);
    }
    static fs::path Make_Folder() {
        std::string pattern = (fs::temp_directory_path() / "examples_test_XXXXXX").string();
        return ::mkdtemp(pattern.data());
    }
    // The custom set shown and edited (its second example moved up): the
    // set as the edit left it.
    analysis::Example_Set Edited_Custom_Set() {
        dlg.Show();
        dlg.Custom_Click();
        dlg.List1->Set_List_Index(1);
        dlg.Up_Click();
        return dlg.Set();
    }
    bool Shown(const std::string& start) const {
        return std::any_of(script.Shown.begin(), script.Shown.end(),
                           [&](const plat::Shown_Dialog& d) { return d.Text.rfind(start, 0) == 0; });
    }
    // The number conventions of the locale the test names, whatever the user's.
    test_guards::Separator_Guard separator_;
    fs::path dir = Make_Folder();
    test_guards::Directory_Guard cwd_{dir};
    Shared_State S;
    model::Torvik_Model m{S};
    plat::Qt_Ui_Services ui;
    plat::Dialog_Script script;
    views::Examples_Dialog dlg{m};
    struct Box {
        bool save;
        std::string preset;
    };
    std::vector<Box> boxes;
    std::vector<std::optional<std::string>> box_answers;
};

// ---------------------------------------------------------------- shipped sets

// What a run of an example showed after its transient.
using Run_Result = shipped::Run_Result;

// The model's skip integrator, one drive period at a time, with the largest
// angle and the reversals inside each period, and the whole turns.
Run_Result Run_Example(model::Torvik_Model& m, Shared_State& S, int transient, int measured) {
    Run_Result r;
    std::vector<std::pair<double, double>> ends;
    long reversals = 0, net = 0;
    shipped::Turn_Watch turns(S.Angle, S.Two_Pi);
    for (int p = 0; p < transient + measured; ++p) {
        const bool measuring = p >= transient;
        turns.New_Period(r, measuring);
        S.Skip_Phase = 0;
        S.Drive_Factor = 0;
        double x = S.Angle, v = S.Velocity, swing = 0;
        for (int i = 0; i < S.Steps_Per_Period; ++i) {
            const int s = model::sign_of(v);
            m.Step_RK4(x, v);
            if (model::sign_of(v) * s < 0 && measuring) ++reversals;
            long right = 0, left = 0;
            if (x >= S.Pi) x -= S.Two_Pi, right = 1;
            if (x < -S.Pi) x += S.Two_Pi, left = 1;
            net += right - left;
            turns.Step(r, x + S.Two_Pi * static_cast<double>(net));
            r.Total_Revs += right + left;
            swing = std::max(swing, std::fabs(x) * 180 / S.Pi);
            if (measuring) {
                r.Right += right;
                r.Left += left;
                r.Max_Deg = std::max(r.Max_Deg, swing);
            }
        }
        r.Swing_Deg.push_back(swing);
        S.Angle = x;
        S.Velocity = v;
        if (measuring) ends.emplace_back(x, v);
    }
    turns.Close(r);
    shipped::Close_Run(r, reversals, measured, ends, S.Two_Pi);
    return r;
}

using Revs = shipped::Turns;
using shipped::ANY;

// Which starts a claim holds for: the record's and those a user might type
// next to it, or the record's alone (and the comment says so).
enum class Starts { Nearby, This_Only };

// A lopsided swing: how far from the bottom it gets to its farther side and
// to the other, degrees.
struct Reach {
    double far_lo = ANY, far_hi = ANY, near_lo = ANY, near_hi = ANY;
};

// A slow build-up from the start: the swing after `at` periods as a part of
// the steady one, and the period in which it first comes within 5 % of it.
struct Build_Up {
    int at = 0;
    double part_lo = 0, part_hi = 0;
    int within_lo = 0, within_hi = 0;
};

// What each shipped example's comment promises, where a run can check it,
// and the words of the comment that say so.
struct Promise {
    const char* name;
    const char* says;
    int period;           // -1: not checked
    double min_deg, max_deg;
    Revs revs;
    double reversals;     // per drive period; -1: not checked
    long whole_turns;     // over the whole run; -1: not checked
    Starts starts = Starts::Nearby;
    Reach reach{};
    Build_Up build{};
};
const Promise PROMISES[] = {
    {" Linear resonance", "about 10 degrees", 1, 9.5, 10.5, Revs::None, 2, 0},
    {" Below resonance", "about 13 degrees", 1, 12.5, 14, Revs::None, 2, 0},
    {" Above resonance", "about 3 degrees", 1, 3, 3.7, Revs::None, 2, 0},
    {" Free damped oscillations", "die away", 1, 0, 0.01, Revs::None, -1, 0},
    {" Nonlinear resonance: small swing", "about 33 degrees", 1, 30, 36, Revs::None, 2, 0},
    {" Nonlinear resonance: large swing", "about 100 degrees", 1, 95, 105, Revs::None, 2, 0},
    {" Chaotic motion", "now to one side, now to the other", 0, 0, 180, Revs::Both_Ways, -1, -1},
    {" Rotation locked to the drive", "always in the same direction", 1, 0, 180, Revs::Locked_One_Way, -1, -1},
    {" Period doubling", "passes the top by about 3 degrees and falls back", 2, 0, 180, Revs::Back_Over_The_Top, 2, 0,
     Starts::Nearby, {182, 185, 125, 130}},
    {" Rotation with doubled period", "always the same way", 2, 0, 180, Revs::Locked_One_Way, -1, -1},
    {" Chaos at low frequency", "in both directions", 0, 0, 180, Revs::Both_Ways, -1, -1},
    {" Subharmonic resonance 1/3", "about 93 degrees", 3, 88, 98, Revs::None, -1, 0},
    {" Same torque, no subharmonic", "about 19 degrees", 1, 15, 23, Revs::None, 2, 0},
    {" Superharmonic resonance 1/3", "three oscillations", 1, 45, 70, Revs::None, 6, 0},
    // Four times the period of small oscillations: a reversal every second
    // drive period.
    {" Swing near the separatrix", "only for this start", -1, 178, 179.5, Revs::None, 0.5, 0, Starts::This_Only},
    {" Rotation slowed by friction", "three revolutions", 1, 0, 0.5, Revs::None, -1, 3},
    {" Rotation without friction", "in one direction", -1, 0, 180, Revs::One_Way, -1, -1},
    {" Resonance with weak friction", "about three quarters", 1, 9.5, 10.5, Revs::None, 2, 0, Starts::Nearby, {},
     {20, 0.68, 0.78, 42, 48}},
    {" Chaos from another start", "strange attractor", 0, 0, 180, Revs::Both_Ways, -1, -1},
};

void Expect_Promise(const Promise& p, const Run_Result& r, int measured, const std::string& name) {
    if (p.period >= 0) {
        EXPECT_EQ(r.Period, p.period) << name;
    }
    EXPECT_GE(r.Max_Deg, p.min_deg) << name;
    EXPECT_LE(r.Max_Deg, p.max_deg) << name;
    if (p.reversals >= 0) {
        EXPECT_NEAR(r.Reversals, p.reversals, 0.05) << name;
    }
    if (p.whole_turns >= 0) {
        EXPECT_EQ(r.Whole_Turns, p.whole_turns) << name;
    }
    shipped::Expect_Turns(p.revs, r, measured, name);
    shipped::Expect_Within(r.Far_Side_Deg, p.reach.far_lo, p.reach.far_hi, name + " to the farther side");
    shipped::Expect_Within(r.Near_Side_Deg, p.reach.near_lo, p.reach.near_hi, name + " to the other side");
    if (p.build.at > 0) {
        const double steady = r.Swing_Deg.back();
        shipped::Expect_Within(r.Swing_Deg[p.build.at - 1] / steady, p.build.part_lo, p.build.part_hi,
                               name + " part of the steady swing after " + std::to_string(p.build.at) + " periods");
        const auto near = std::find_if(r.Swing_Deg.begin(), r.Swing_Deg.end(),
                                       [&](double d) { return d >= 0.95 * steady; });
        shipped::Expect_Within(static_cast<double>(near - r.Swing_Deg.begin() + 1), p.build.within_lo,
                               p.build.within_hi, name + " periods until within 5 % of the steady swing");
    }
}

TEST_F(ExamplesDialog, EveryShippedExampleShowsWhatItsCommentSays) {
    constexpr int TRANSIENT = 300, MEASURED = 60;
    const analysis::Example_Format& format = analysis::Torvik_Example_Format();
    dlg.Show();
    int checked = 0;
    for (int set = 1; set <= 3; ++set) {
        if (set == 1) dlg.Basic_Click();
        if (set == 2) dlg.Extended_Click();
        if (set == 3) dlg.Custom_Click();
        ASSERT_FALSE(dlg.Set().Records.empty()) << set;
        for (int i = 0; i < static_cast<int>(dlg.Set().Records.size()); ++i) {
            const analysis::Example_Record rec = dlg.Set().Records[i];
            EXPECT_FALSE(rec.Comment.empty()) << rec.Name;
            dlg.Show();
            dlg.List1->Set_List_Index(i);
            dlg.OK_Click();
            ASSERT_EQ(S.Form_Code, "Ex") << rec.Name;
            const Promise* p = std::find_if(std::begin(PROMISES), std::end(PROMISES),
                                            [&](const Promise& q) { return rec.Name == q.name; });
            ASSERT_NE(p, std::end(PROMISES)) << "no check for" << rec.Name;
            shipped::Expect_Says(rec.Comment, p->says, rec.Name);
            // The separatrix swing has no steady state to wait for.
            const int transient = p->period == -1 ? 2 : TRANSIENT;
            if (p->starts == Starts::This_Only) {
                Expect_Promise(*p, Run_Example(m, S, transient, MEASURED), MEASURED, rec.Name);
            } else {
                shipped::Each_Start(format, rec, S, m, [&](const std::string& name) {
                    Expect_Promise(*p, Run_Example(m, S, transient, MEASURED), MEASURED, name);
                });
            }
            ++checked;
        }
    }
    EXPECT_EQ(checked, static_cast<int>(std::size(PROMISES)));
    EXPECT_TRUE(script.Shown.empty()) << script.Shown.front().Text;
}

// What Phase announces for the examples that name a period, as a student
// runs them.
const shipped::Phase_Promise PHASE_PROMISES[] = {
    {" Period doubling", "repeats only after two periods", 0, "Period = 2"},
    {" Rotation with doubled period", "repeats only after two periods", 0, "Period = 2"},
    // The slow transient comes within Phase's tolerance of the state twelve
    // periods back before it does of the state three periods back.
    {" Subharmonic resonance 1/3", "Phase shows Period = 3", 0, "Period = 3"},
    {" Subharmonic resonance 1/3", "Phase shows Period = 3", 200, "Period = 3"},
    {" Subharmonic resonance 1/3", "Phase shows Period = 3", 400, "Period = 3"},
};

TEST_F(ExamplesDialog, ShippedPeriodsAreWhatPhaseAnnounces) {
    torvik::Torvik_Program program;
    views::Targets targets;
    auto phase = std::make_unique<views::Phase_View>(m, program, targets);
    shipped::Expect_Phase_Promises({"torvik1.dat", "torvik2.dat", "torvik3.dat"}, analysis::Torvik_Example_Format(),
                                   PHASE_PROMISES, *phase, S, m);
}

// A turn is what a user sees: over the top and down to the next bottom, in
// the period it passed the top. A pass of the top that falls back steps
// both revolution counters and is no turn; a pass still unsettled at the
// end leaves its period out.
TEST(ShippedTurns, ATurnGoesOverTheTopAndDownTheOtherSide) {
    constexpr double PI = 3.14159265358979323846;
    struct Case {
        const char* what;
        std::vector<std::vector<double>> periods;  // angles, degrees, unwrapped
        std::vector<std::string> turns;
        double far, near;
    };
    const Case cases[] = {
        {"past the top by 3 degrees and back", {{0, 90, 183, 90, 0}, {0, -120, 0}}, {"", ""}, 183, 120},
        {"over the top to the right and down", {{0, 120, 181, 270, 361}}, {"R"}, 270, 0},
        {"the top passed, the bottom reached a period later", {{0, 120, 185}, {270, 365}, {400}}, {"R", "", ""}, 270, 0},
        {"right, then left", {{0, 180.5, 360}, {360, 179, 0}}, {"R", "L"}, 181, 180.5},
        {"over the top as the run ends", {{0, 90}, {170, 190}}, {""}, 190, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        shipped::Run_Result r;
        shipped::Turn_Watch w(0, 2 * PI);
        for (const std::vector<double>& period : c.periods) {
            w.New_Period(r, true);
            for (double deg : period) w.Step(r, deg * PI / 180);
        }
        w.Close(r);
        EXPECT_EQ(r.Turn_Sequence, c.turns);
        EXPECT_NEAR(r.Far_Side_Deg, c.far, 1e-9);
        EXPECT_NEAR(r.Near_Side_Deg, c.near, 1e-9);
    }
}

// The counters alone step alike for alternating turns and for passes of the
// top that fall back: a claim of alternation reads the turns of each period.
TEST(ShippedTurns, AlternationIsReadFromTheTurnsOfEachPeriod) {
    shipped::Run_Result falls_back;
    falls_back.Right = falls_back.Left = 2;
    falls_back.Turn_Sequence = {"", "", "", ""};
    shipped::Run_Result alternates = falls_back;
    alternates.Turn_Sequence = {"R", "L", "R", "L"};
    shipped::Expect_Turns(Revs::Alternate, alternates, 4, "alternating");
    shipped::Expect_Turns(Revs::Back_Over_The_Top, falls_back, 4, "falling back");
    EXPECT_NONFATAL_FAILURE(shipped::Expect_Turns(Revs::Alternate, falls_back, 4, "x"), "period 1");
    EXPECT_NONFATAL_FAILURE(shipped::Expect_Turns(Revs::Back_Over_The_Top, alternates, 4, "x"), "turns by period");
    EXPECT_NONFATAL_FAILURE(shipped::Expect_Turns(Revs::Alternate, 2, 2, 4, "x"), "turns of each period");
    shipped::Run_Result twice_right = alternates;
    twice_right.Turn_Sequence = {"R", "R", "L", "L"};
    EXPECT_NONFATAL_FAILURE(shipped::Expect_Turns(Revs::Alternate, twice_right, 4, "x"), "period 2");
}

TEST_F(ExamplesDialog, LoadShowsTheBasicSetAndTheSeparateSetsByTheirCaptions) {
    dlg.Show();
    EXPECT_EQ(dlg.Label_Examples->Text(), "Basic Set of Examples");
    EXPECT_EQ(dlg.Set().Path, "torvik1.dat");
    EXPECT_FALSE(dlg.Custom_Mode());
    EXPECT_EQ(dlg.List1->List_Index(), 0);
    EXPECT_EQ(dlg.Label_Comment->Text(), dlg.Set().Records[0].Comment);
    dlg.Extended_Click();
    EXPECT_EQ(dlg.Label_Examples->Text(), "Extended Set of Examples");
    EXPECT_TRUE(dlg.Option_Extended->Checked());
    dlg.Custom_Click();
    EXPECT_EQ(dlg.Label_Examples->Text(), "Custom Set of Examples");
    EXPECT_TRUE(dlg.Custom_Mode());
    EXPECT_EQ(dlg.Set().Path, "torvik3.dat");
}

// ------------------------------------------------------------ applying

struct ExamplesDialogComma : ExamplesDialog {
    ExamplesDialogComma() : ExamplesDialog(',') {}
};

TEST_F(ExamplesDialogComma, OkAppliesTheRecordAndMarksTheRestart) {
    ASSERT_EQ(S.Comma_Decimal, TRUE_FLAG);
    dlg.Show();
    dlg.Extended_Click();
    const int i = 3;  // the subharmonic: angle 90, Time_Scale 12
    const analysis::Example_Record rec = dlg.Set().Records[i];
    ASSERT_EQ(rec.Freq_Text, "2,5");
    S.Poincare_On = FALSE_FLAG;
    S.Angle = 1.0;
    bool paused = false;
    dlg.On_Before_Apply = [&] { paused = true; };
    dlg.List1->Set_List_Index(i);
    dlg.List_Dbl_Click();
    EXPECT_TRUE(paused);
    EXPECT_FALSE(dlg.isVisible());
    EXPECT_EQ(S.Form_Code, "Ex");
    EXPECT_EQ(S.Freq_Text, "2,5");
    EXPECT_EQ(S.Angle0_Text, "90");
    EXPECT_EQ(S.Time_Scale, 12);
    EXPECT_EQ(S.Poincare_On, TRUE_FLAG);
    EXPECT_EQ(S.Friction_On, TRUE_FLAG);
    EXPECT_DOUBLE_EQ(S.Drive_Freq, 2.5);
    EXPECT_DOUBLE_EQ(S.Angle, S.Pi / 2);  // the motion starts again from the example
}

TEST_F(ExamplesDialog, AnExampleThatCannotBeAppliedChangesNothing) {
    dlg.Show();
    dlg.Custom_Click();
    // An empty custom set: O&K has no example to apply.
    fs::remove("torvik3.dat");
    while (!dlg.Set().Records.empty()) {
        dlg.List1->Set_List_Index(0);
        dlg.Remove_Click();
    }
    const std::string freq = S.Freq_Text;
    S.Form_Code = "Sy";
    dlg.OK_Click();
    ASSERT_FALSE(script.Shown.empty());
    EXPECT_EQ(script.Shown.back().Text, "This example data is corrupted!  Subscript out of range");
    EXPECT_EQ(script.Shown.back().Title, "Examples");
    EXPECT_EQ(script.Shown.back().Icon, model::Msg_Icon::Exclamation);
    EXPECT_EQ(S.Form_Code, "Sy");
    EXPECT_EQ(S.Freq_Text, freq);
    EXPECT_TRUE(dlg.isVisible());
}

// --------------------------------------------------------- reading files

TEST_F(ExamplesDialog, ABadFileLeavesListTitleAndPathAsTheyWere) {
    struct Case {
        const char* bytes;
        const char* message;
        bool hides;
        size_t boxes;  // file boxes opened (the open command's own, and the one offered after)
    } cases[] = {
        {"\"$&$\"\r\n\"Cut\"\r\n 3 \r\n\" a\"\r\n", "Input past end of file (Error  62)", true, 1},
        {"\"$&$\"\r\n\"T\"\r\n 0 \r\n\"n\"\r\n\"c\"\r\n1\r\n10\r\n10\r\n0\r\n0\r\n-1\r\n40000\r\n0\r\n0\r\n8\r\n0\r\n0\r\n",
         "Overflow (Error  6)", true, 1},  // beyond 16 bits
        {"\"other\"\r\n", "The file <bad.dat> is either corrupted or irrelevant.  Choose another file.", false, 2},
    };
    dlg.Show();
    const analysis::Example_Set before = dlg.Set();
    const std::string caption = dlg.Label_Examples->Text();
    for (const Case& c : cases) {
        std::ofstream("bad.dat", std::ios::binary) << c.bytes;
        dlg.Show();
        script.Shown.clear();
        boxes.clear();
        box_answers = {std::string("bad.dat")};
        dlg.Open_Click();
        ASSERT_FALSE(script.Shown.empty()) << c.bytes;
        EXPECT_EQ(script.Shown.front().Text, c.message);
        EXPECT_EQ(boxes.size(), c.boxes);
        EXPECT_EQ(dlg.isVisible(), !c.hides) << c.bytes;
        EXPECT_EQ(dlg.Set(), before) << c.bytes;
        EXPECT_EQ(dlg.Label_Examples->Text(), caption);
        EXPECT_EQ(dlg.List1->List_Count(), static_cast<int>(before.Records.size()));
    }
}

// A hand-edited set with one bad setting text in one example: the set reads
// whole and its other examples apply; the bad one is refused at O&K with the
// message Settings gives for that value (a text that is no number, a value
// Settings has no message for, or one whose message names less than O&K
// takes, as corrupted example data), the dialog stays open and the settings
// stay as they were. Saved again, the set keeps
// the text as it was read.
TEST_F(ExamplesDialog, ABadSettingTextRefusesOnlyItsOwnExample) {
    const auto record = [](const char* name, const std::vector<std::string>& texts, const char* ints) {
        std::string r = "\"" + std::string(name) + "\"\r\n\"c\"\r\n";
        for (const std::string& t : texts) r += t + "\r\n";
        return r + ints;
    };
    const std::vector<std::string> good = {"0.8", "10", "10", "20", "0"};
    const char* const good_ints = "-1 \r\n 0 \r\n 0 \r\n 0 \r\n 0 \r\n 0 \r\n 0 \r\n";
    const char* const corrupted = "This example data is corrupted!  ";
    const struct {
        size_t text;  // freq, ampl, Q, angle, velocity
        const char* value;
        std::string message;
        const char* title;
    } cases[] = {
        {0, "fast", std::string(corrupted) + "Type mismatch", "Examples"},
        {0, "0", "Admissible values of the axis frequency lie in the range 0.01 - 32 units of natural frequency.",
         "Warning !"},
        {2, "0.05", "Values of Q smaller than 0.1 are inadmissible. ", "WARNING !"},
        {3, "5000", std::string(corrupted) + "Invalid property value", "Examples"},  // any angle is typed
        // Settings admits (-100, 100), an example as far as the model takes
        // it: the range message would name less than O&K takes.
        {4, "-2e4", std::string(corrupted) + "Invalid property value", "Examples"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        std::vector<std::string> bad = good;
        bad[c.text] = c.value;
        const std::string file = "\"$&$\"\r\n\"Hand-edited\"\r\n 2 \r\n" + record(" First", good, good_ints) +
                                 record(" Edited", bad, "-1 \r\n 1 \r\n-1 \r\n 0 \r\n 7 \r\n 0 \r\n 0 \r\n") +
                                 record(" Last", good, good_ints);
        std::ofstream("hand.dat", std::ios::binary) << file;
        dlg.Show();
        script.Shown.clear();
        box_answers = {std::string("hand.dat")};
        dlg.Open_Click();
        EXPECT_TRUE(script.Shown.empty()) << script.Shown.front().Text;
        ASSERT_EQ(dlg.List1->List_Count(), 3);
        EXPECT_EQ(dlg.Set().Records[1].Name, " Edited");

        S.Form_Code = "Sy";
        S.Poincare_On = FALSE_FLAG;
        const Shared_State before = S;
        dlg.List1->Set_List_Index(1);
        dlg.OK_Click();
        ASSERT_EQ(script.Shown.size(), 1u);
        EXPECT_EQ(script.Shown[0].Text, c.message);
        EXPECT_EQ(script.Shown[0].Title, c.title);
        EXPECT_EQ(script.Shown[0].Icon, model::Msg_Icon::Exclamation);
        EXPECT_TRUE(dlg.isVisible());
        EXPECT_EQ(dlg.List1->List_Count(), 3);
        for (std::string Shared_State::*t : {&Shared_State::Freq_Text, &Shared_State::Ampl_Text, &Shared_State::Q_Text,
                                             &Shared_State::Angle0_Text, &Shared_State::Velocity0_Text})
            EXPECT_EQ(S.*t, before.*t);
        EXPECT_EQ(S.Form_Code, "Sy");
        EXPECT_EQ(S.Poincare_On, FALSE_FLAG);
        EXPECT_EQ(S.Full_Mode, before.Full_Mode);
        EXPECT_EQ(S.Time_Scale, before.Time_Scale);
        EXPECT_EQ(S.Friction_On, before.Friction_On);
        EXPECT_EQ(S.Drive_Freq, before.Drive_Freq);
        EXPECT_EQ(S.Angle, before.Angle);

        // The example after it applies.
        dlg.List1->Set_List_Index(2);
        dlg.OK_Click();
        EXPECT_FALSE(dlg.isVisible());
        EXPECT_EQ(S.Form_Code, "Ex");
        EXPECT_EQ(S.Freq_Text, "0.8");
        EXPECT_DOUBLE_EQ(S.Angle, 20 * S.Pi / 180);

        // Saved (an example moved down and back up), the file is the same.
        dlg.Show();
        dlg.List1->Set_List_Index(0);
        dlg.Down_Click();
        dlg.Up_Click();
        ASSERT_TRUE(dlg.Set_Changed());
        script.Answer(Msg_Answer::Yes);  // overwrite hand.dat
        dlg.Save_Click();
        EXPECT_FALSE(dlg.Set_Changed());
        EXPECT_EQ(Read("hand.dat"), file);
        dlg.Cancel_Click();
    }
}

// A hand-edited set with one integer outside its values in one example (a
// flag of 1, Full_Mode 3, a time scale beyond the 24 periods any view
// shows): the set reads whole, and only that example is refused, at O&K, as
// corrupted data. Any 16-bit integer is read and written back as it was.
TEST_F(ExamplesDialog, AnIntegerOutsideItsValuesRefusesOnlyItsOwnExample) {
    const std::string bad = std::string(analysis::CORRUPTED_EXAMPLE) + "Invalid property value";
    // After the five setting texts: Friction_On, Full_Mode, Auto_Scale_On,
    // Separatrix_On, Time_Scale, History_On, Reserved.
    program_tests::Expect_Refused_Alone(dlg, script, S, analysis::Torvik_Example_Format(),
                                        {{5, " 1 ", bad},
                                         {6, " 3 ", bad},
                                         {6, "-32768 ", bad},
                                         {7, " 1 ", bad},
                                         {9, " 25 ", bad},
                                         {9, " 32767 ", bad},
                                         {9, "-1 ", bad},
                                         {10, "-2 ", bad}});
}

// A damaged set chosen by its option button: the list keeps the set it
// showed, and so do the options (Save and Edit follow the set shown, not the
// one that could not be read), also when the dialog opens again.
TEST_F(ExamplesDialog, ADamagedSetLeavesTheOptionOfTheSetShown) {
    const char* damaged = "\"$&$\"\r\n\"Cut\"\r\n 3 \r\n\" a\"\r\n";
    struct Case {
        const char* file;
        plat::Option_Button* views::Examples_Dialog::*option;
    } cases[] = {
        {"torvik2.dat", &views::Examples_Dialog::Option_Extended},
        {"torvik3.dat", &views::Examples_Dialog::Option_Custom},
    };
    for (const Case& c : cases) {
        std::ofstream(c.file, std::ios::binary) << damaged;
        dlg.Show();
        ASSERT_TRUE(dlg.Option_Basic->Checked());
        const analysis::Example_Set before = dlg.Set();
        script.Shown.clear();
        (dlg.*c.option)->Set_Checked(true);  // the user's click
        ASSERT_FALSE(script.Shown.empty()) << c.file;
        EXPECT_EQ(script.Shown.front().Text, "Input past end of file (Error  62)");
        EXPECT_EQ(dlg.Set(), before) << c.file;
        EXPECT_TRUE(dlg.Option_Basic->Checked()) << c.file;
        EXPECT_FALSE((dlg.*c.option)->Checked()) << c.file;
        dlg.Show();
        EXPECT_TRUE(dlg.Option_Basic->Checked()) << c.file;
        EXPECT_FALSE(dlg.Mnu_Edit->menuAction()->isEnabled()) << c.file;
        dlg.Cancel_Click();
    }
}

TEST_F(ExamplesDialog, MissingBasicSetOffersTheFileBoxOrHides) {
    fs::remove("torvik1.dat");
    script.Answer(Msg_Answer::No);
    dlg.Show();
    ASSERT_EQ(script.Shown.size(), 1u);
    EXPECT_EQ(script.Shown[0].Text, "File torvik1.dat (with the examples data) not found.Will you try to find it yourself?");
    EXPECT_EQ(script.Shown[0].Buttons, model::Msg_Buttons::Yes_No);
    EXPECT_FALSE(dlg.isVisible());
    EXPECT_FALSE(dlg.Is_Loaded());

    script.Answer(Msg_Answer::Yes);
    box_answers = {std::string("torvik2.dat")};
    dlg.Show();
    EXPECT_TRUE(dlg.isVisible());
    EXPECT_EQ(dlg.Set().Path, "torvik2.dat");
    EXPECT_TRUE(dlg.Custom_Mode());
}

// --------------------------------------------------------------- editing

TEST_F(ExamplesDialog, CreatedExampleIsSavedWithItsCommentOrDroppedOnCancel) {
    dlg.Show();
    S.Time_Scale = 5;
    // Create, then Cancel while typing the comment: the entry goes again.
    script.Answer(Msg_Answer::No);
    script.Answer_Input("Dropped");
    dlg.Create_Click();
    ASSERT_TRUE(dlg.Editing_Comment());
    EXPECT_EQ(dlg.Comment_Text(), "Type your Comment to the new Example here:");
    EXPECT_EQ(dlg.Label_Examples->Text(), "Custom Set of Examples");
    const size_t with_new = dlg.Set().Records.size();
    dlg.Cancel_Click();
    EXPECT_FALSE(dlg.Editing_Comment());
    EXPECT_EQ(dlg.Set().Records.size(), with_new - 1);
    EXPECT_EQ(dlg.List1->List_Count(), static_cast<int>(with_new - 1));

    // Create with the current state as initial conditions, type a comment.
    S.Angle = S.Pi + 0.5;  // beyond the top: stored within [-180, 180]
    S.Velocity = 0.25;
    script.Answer(Msg_Answer::Yes);
    script.Answer_Input("  My \"own\" swing");
    dlg.Create_Click();
    dlg.Set_Comment_Text("Comma, and \"quotes\"");
    dlg.OK_Click();
    EXPECT_TRUE(dlg.isVisible());
    const analysis::Example_Record& r = dlg.Set().Records.back();
    EXPECT_EQ(r.Name, " My 'own' swing");
    EXPECT_EQ(r.Comment, "Comma, and 'quotes'");
    EXPECT_EQ(r.Angle0_Text, "-151.3521102");
    EXPECT_EQ(r.Velocity0_Text, num::Format(0.25 * S.Drive_Freq, "#0.00######"));
    EXPECT_EQ(r.Time_Scale, 5);
    EXPECT_EQ(r.Reserved, 0);
    EXPECT_TRUE(dlg.Set_Changed());

    // Saving: the overwrite question answered No leads to Save As.
    script.Answer(Msg_Answer::No);
    script.Answer_Input("Mine");
    box_answers = {(dir / "mine.dat").string()};
    dlg.Save_Click();
    EXPECT_FALSE(dlg.Set_Changed());
    EXPECT_EQ(dlg.Set().Path, (dir / "mine.dat").string());
    EXPECT_EQ(dlg.Set().Title, "Mine");
    analysis::Example_Set back;
    ASSERT_TRUE(analysis::Examples_Read_File((dir / "mine.dat").string(), analysis::Torvik_Example_Format(), false,
                                             back)
                    .ok());
    ASSERT_EQ(back.Records.size(), dlg.Set().Records.size());
    EXPECT_EQ(back.Records.back().Comment, "Comma, and 'quotes'");
    EXPECT_EQ(back.Records.back().Angle0_Text, "-151.3521102");
    EXPECT_EQ(Read("torvik3.dat"), Read(Bin_Dir() + "/torvik3.dat")) << "the custom set file is untouched";
}

// A torque of 1000 degrees at the lowest frequency swings the pendulum past
// a hundred natural units within 133 periods: an example made there is
// saved with the whole custom set, reads back and starts that motion again.
TEST_F(ExamplesDialog, ExampleOfALowFrequencyRunIsKept) {
    S.Freq_Text = " 0.01";
    S.Ampl_Text = " 1000";
    S.Friction_On = FALSE_FLAG;
    ASSERT_TRUE(m.Apply_Settings());
    for (int p = 0; p < 133; ++p) m.Step_Period();
    const double velocity = S.Velocity * S.Drive_Freq;
    ASSERT_GT(velocity, 100);
    dlg.Show();
    dlg.Custom_Click();
    script.Answer(Msg_Answer::Yes);
    script.Answer_Input("Run");
    dlg.Create_Click();
    dlg.OK_Click();  // ends the comment
    script.Answer(Msg_Answer::Yes);
    script.Answer_Input("Mine");
    dlg.Save_Click();
    analysis::Example_Set back;
    ASSERT_TRUE(analysis::Examples_Read_File("torvik3.dat", analysis::Torvik_Example_Format(), false, back).ok());
    ASSERT_EQ(back.Records.size(), dlg.Set().Records.size());
    EXPECT_EQ(back.Records.back().Name, " Run");
    dlg.OK_Click();
    EXPECT_EQ(S.Form_Code, "Ex");
    EXPECT_NEAR(S.Velocity0 * S.Drive_Freq, velocity, 1e-6);
}

// A start beyond what an example can start from (O&K would refuse it), the
// current one or the initial conditions as they stand, is not made an
// example: Create says so and leaves the set, its mark and the settings as
// they were.
TEST_F(ExamplesDialog, CreateRefusesWhatOkWouldRefuse) {
    dlg.Show();
    dlg.Custom_Click();
    const analysis::Example_Set before = dlg.Set();
    const struct {
        const char* name;
        Msg_Answer current;
        double velocity;     // natural units
        const char* angle0;  // the initial angle as it stands
    } cases[] = {
        {"current velocity beyond", Msg_Answer::Yes, -2e5, " 0"},
        {"current velocity not a number", Msg_Answer::Yes, std::nan(""), " 0"},
        {"initial angle beyond", Msg_Answer::No, 0, " 5000"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        S.Angle = 0.5;
        S.Velocity = c.velocity / S.Drive_Freq;
        S.Angle0_Text = c.angle0;
        const std::string velocity0 = S.Velocity0_Text;
        script.Shown.clear();
        script.Answer(c.current);
        dlg.Create_Click();
        ASSERT_FALSE(script.Shown.empty());
        EXPECT_EQ(script.Shown.back().Text, views::EXAMPLE_OUT_OF_RANGE);
        EXPECT_EQ(script.Shown.back().Title, "Examples");
        EXPECT_FALSE(dlg.Editing_Comment());
        EXPECT_EQ(dlg.Set(), before);
        EXPECT_FALSE(dlg.Set_Changed());
        EXPECT_EQ(S.Angle0_Text, c.angle0);
        EXPECT_EQ(S.Velocity0_Text, velocity0);
    }
}

// A created example's start texts stand as formatted, a positive angle
// without a blank before it; chosen, the example starts there.
TEST_F(ExamplesDialog, CreatedStartTextsStandAsFormatted) {
    dlg.Show();
    const struct {
        double angle, velocity;
        const char* angle_text;
    } cases[] = {
        {-S.Pi / 4, -0.25, "-45.0"},
        {S.Pi / 4, 0.25, "45.0"},
        {0, 0, "0.0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.angle_text);
        S.Angle = c.angle;
        S.Velocity = c.velocity;
        script.Answer(Msg_Answer::Yes);
        script.Answer_Input("Signs");
        dlg.Create_Click();
        dlg.OK_Click();  // ends the comment
        const analysis::Example_Record r = dlg.Set().Records.back();
        EXPECT_EQ(r.Angle0_Text, c.angle_text);
        EXPECT_EQ(r.Velocity0_Text, num::Format(c.velocity * S.Drive_Freq, "#0.00######"));
        dlg.List1->Set_List_Index(dlg.List1->List_Count() - 1);
        dlg.OK_Click();
        EXPECT_FALSE(dlg.isVisible());
        EXPECT_EQ(S.Form_Code, "Ex");
        EXPECT_NEAR(S.Angle0, c.angle, 1e-9);
        EXPECT_NEAR(S.Velocity0, c.velocity, 1e-9);
        dlg.Show();
    }
}

TEST_F(ExamplesDialog, EditedSetStaysWhenItsSavingIsCancelled) {
    const analysis::Example_Set edited = Edited_Custom_Set();
    ASSERT_TRUE(dlg.Set_Changed());
    // Yes, save; Yes, in a different file; the save box cancelled.
    script.Answer(Msg_Answer::Yes);
    script.Answer(Msg_Answer::Yes);
    dlg.Basic_Click();
    ASSERT_EQ(script.Shown.size(), 2u);
    EXPECT_EQ(script.Shown[0].Text,
              "You have changed the custom set of examples called <<Custom Set of Examples>>, which is stored in "
              "the file <torvik3.dat>.  Do you want to save the updated set of examples in a file? ");
    EXPECT_EQ(script.Shown[1].Text,
              "Do you want to save the updated set of examples in a different file (not overwriting the old file "
              "<torvik3.dat>) ?");
    EXPECT_EQ(boxes.size(), 1u);
    EXPECT_TRUE(boxes[0].save);
    EXPECT_EQ(dlg.Set(), edited);
    EXPECT_TRUE(dlg.Set_Changed());
    EXPECT_TRUE(dlg.Option_Custom->Checked());

    // No: nothing saved, the basic set replaces the edited one.
    script.Answer(Msg_Answer::No);
    dlg.Basic_Click();
    EXPECT_EQ(dlg.Set().Path, "torvik1.dat");
    EXPECT_FALSE(dlg.Set_Changed());
    EXPECT_EQ(Read("torvik3.dat"), Read(Bin_Dir() + "/torvik3.dat"));
}

// Every cancel on the way through a save that a change of set, the close box
// or the save items begin keeps the edited set in the dialog, still marked
// unsaved, and writes no file: Cancel in the file box, Cancel (or Esc) in the
// box for the set's new name, over its own file or a new one, and a failed
// write whose second file box is cancelled.
TEST_F(ExamplesDialog, EveryCancelledSaveKeepsTheEditedSet) {
    const analysis::Example_Set edited = Edited_Custom_Set();
    ASSERT_TRUE(dlg.Set_Changed());
    const std::string other = (dir / "other.dat").string();
    const std::string unwritable = (dir / "no such folder" / "mine.dat").string();
    struct Way {
        const char* name;
        std::vector<Msg_Answer> answers;  // "save?" and "in a different file?"
        std::vector<std::optional<std::string>> files;
        std::vector<std::optional<std::string>> names;
    };
    const Way ways[] = {
        {"Cancel in the file box", {Msg_Answer::Yes, Msg_Answer::Yes}, {std::nullopt}, {}},
        {"Cancel in the name box, over its own file", {Msg_Answer::Yes, Msg_Answer::No}, {}, {std::nullopt}},
        {"Cancel in the name box, in a new file", {Msg_Answer::Yes, Msg_Answer::Yes}, {other}, {std::nullopt}},
        {"a failed write, then Cancel in the file box",
         {Msg_Answer::Yes, Msg_Answer::Yes, Msg_Answer::OK},
         {unwritable, std::nullopt},
         {"Mine"}},
    };
    struct Trigger {
        const char* name;
        std::function<void()> run;
    };
    const Trigger triggers[] = {
        {"Basic set", [&] { dlg.Basic_Click(); }},
        {"Extended set", [&] { dlg.Extended_Click(); }},
        {"Custom set", [&] { dlg.Custom_Click(); }},
        {"Open Examples", [&] { dlg.Open_Click(); }},
        {"the close box", [&] { dlg.close(); }},
    };
    for (const Trigger& t : triggers) {
        for (const Way& w : ways) {
            SCOPED_TRACE(std::string(t.name) + ": " + w.name);
            script.Shown.clear();
            boxes.clear();
            for (Msg_Answer a : w.answers) script.Answer(a);
            for (const auto& n : w.names) script.Answer_Input(n);
            box_answers = w.files;
            t.run();
            EXPECT_TRUE(box_answers.empty()) << "a file box did not come";
            EXPECT_EQ(boxes.size(), w.files.size());
            EXPECT_EQ(dlg.Set(), edited);
            EXPECT_TRUE(dlg.Set_Changed());
            EXPECT_TRUE(dlg.Option_Custom->Checked());
            EXPECT_TRUE(dlg.isVisible());
            EXPECT_EQ(Read("torvik3.dat"), Read(Bin_Dir() + "/torvik3.dat"));
            EXPECT_FALSE(fs::exists(other));
            if (w.files.size() == 2)
                EXPECT_TRUE(std::any_of(script.Shown.begin(), script.Shown.end(), [](const plat::Shown_Dialog& d) {
                    return d.Text.find("You can try to save examples in another file.") != std::string::npos;
                })) << "the failure was not reported";
        }
    }
    // The save items likewise: Cancel in the name box writes nothing.
    script.Answer(Msg_Answer::Yes);  // overwrite
    script.Answer_Input(std::nullopt);
    dlg.Save_Click();
    box_answers = {other};
    script.Answer_Input(std::nullopt);
    dlg.Save_As_Click();
    EXPECT_EQ(dlg.Set(), edited);
    EXPECT_TRUE(dlg.Set_Changed());
    EXPECT_EQ(Read("torvik3.dat"), Read(Bin_Dir() + "/torvik3.dat"));
    EXPECT_FALSE(fs::exists(other));
    dlg.Cancel_Click();
}

TEST_F(ExamplesDialog, MovingPastTheEndsChangesNothing) {
    dlg.Show();
    dlg.Custom_Click();
    const analysis::Example_Set before = dlg.Set();
    dlg.List1->Set_List_Index(0);
    dlg.Up_Click();
    dlg.List1->Set_List_Index(static_cast<int>(before.Records.size()) - 1);
    dlg.Down_Click();
    EXPECT_EQ(dlg.Set(), before);
    EXPECT_FALSE(dlg.Set_Changed());
    // The only-left example can be removed: the set becomes empty, not lost.
    script.Answer(Msg_Answer::OK);
    script.Answer(Msg_Answer::OK);
    dlg.List1->Set_List_Index(0);
    dlg.Remove_Click();
    dlg.Remove_Click();
    EXPECT_TRUE(dlg.Set().Records.empty());
    EXPECT_EQ(script.Shown[0].Text, "Do you really intend to remove the item \n\n<" + before.Records[0].Name + ">?");
    EXPECT_EQ(script.Shown[0].Title, "Examples - Confirm");
    dlg.Edit_Click();
    dlg.Up_Click();
    EXPECT_FALSE(dlg.Editing_Comment());
}

TEST_F(ExamplesDialog, SaveWithoutChangesExplainsAndCloseBoxAsks) {
    dlg.Show();
    dlg.Save_Click();
    dlg.Save_As_Click();
    ASSERT_EQ(script.Shown.size(), 2u);
    EXPECT_EQ(script.Shown[0].Text,
              "To save examples in a file, you should first create a new custom set of examples by choosing menu "
              "item <Edit>. ");
    EXPECT_EQ(script.Shown[1].Text,
              "To save examples in a file, you should first create a new custom set of examples (click menu item "
              "<Edit>). ");
    EXPECT_TRUE(boxes.empty());

    dlg.Custom_Click();
    dlg.List1->Set_List_Index(1);
    dlg.Up_Click();
    script.Shown.clear();
    script.Answer(Msg_Answer::No);
    dlg.close();
    EXPECT_TRUE(dlg.isVisible()) << "the close box with unsaved changes asks and stays";
    EXPECT_EQ(script.Shown.size(), 1u);
    dlg.Cancel_Click();
    EXPECT_FALSE(dlg.isVisible());
}

// ------------------------------------------------------------- help boxes

TEST(HelpTexts, BoxesHaveTheirTitlesAndOpeningWords) {
    program_tests::Expect_Help_Boxes({
        {views::Help_General, "General Instructions", "If you have used any Windows application programs earlier, "},
        {views::Help_Controls, "Instructions", "\nCommand buttons perform the following functions:     \n\n"},
        {views::Help_Spectr_Controls, "Instructions", "Command buttons perform the following functions:     "},
        {views::Help_Options, "Instructions", "If you click on the button <Options> or on the item 'Options' in "},
        {views::Help_Printing, "Instructions", "You can make a hard copy of the plots by using your system printer.  "},
        {views::Help_Properties, "Instructions",
         "To change the properties of the system (the quality factor, driving amplitude "},
        {views::Help_Screen_Config, "Instructions", "Clicking on the 'View' item in the menu, you can choose "},
        {views::Help_Spectr_Explain, "Explanation", "This window plots the separate harmonic components"},
        {views::Examples_Show_Help, "Examples", "Select an example in the list and click 'Ok'"},
    }, program_tests::Words_At::Start);
}

TEST(HelpTexts, PhysicsOpensTheManualOnlyOnYes) {
    std::vector<std::string> opened;
    const plat::Document_Opener previous = plat::Set_Document_Opener([&](const QString& path) {
        opened.push_back(path.toStdString());
        return true;
    });
    const test_guards::On_Exit restore_opener([previous] { plat::Set_Document_Opener(previous); });
    // The manual offered is the one beside the program.
    EXPECT_EQ(plat::Document_Path(views::Current_Help_Texts().Physics_Document()).toStdString(),
              (fs::path(Bin_Dir()) / "Pendulum.pdf").string());
    // A stand-in for it, named to the texts by its whole path, in a folder
    // of the test's own: one beside the program would be shared by every
    // run of this build, and one run would remove it under another.
    const temp_names::Fresh_Folder folder("manual");
    const fs::path manual = folder.Path / "Pendulum.pdf";
    std::ofstream(manual) << "%PDF";
    views::Install_Help_Texts(std::make_unique<views::Driven_Help_Texts>(manual.string()));
    const test_guards::On_Exit restore_texts(
        [] { views::Install_Help_Texts(std::make_unique<views::Driven_Help_Texts>()); });
    {
        plat::Dialog_Script script;
        script.Answer(Msg_Answer::No);
        views::Help_Physics();
        EXPECT_TRUE(opened.empty());
        script.Answer(Msg_Answer::Yes);
        views::Help_Physics();
        EXPECT_EQ(script.Shown[0].Title, "Theoretical background");
        EXPECT_EQ(script.Shown[0].Buttons, model::Msg_Buttons::Yes_No);
        EXPECT_NE(script.Shown[0].Text.find("Yes, I want to open the Manual now:"), std::string::npos);
    }
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(fs::path(opened[0]), manual);
    fs::remove(manual);
    {
        // Without the manual: a clear message, nothing opened.
        plat::Dialog_Script script;
        script.Answer(Msg_Answer::Yes);
        views::Help_Physics();
        EXPECT_EQ(script.Shown.back().Text.rfind("The document ", 0), 0u);
    }
    EXPECT_EQ(opened.size(), 1u);
}

}  // namespace

TEST_F(ExamplesDialog, EveryShippedCommentShowsWhole) {
    dlg.Show();
    shipped::Expect_Comments_Shown_Whole(dlg);
}
