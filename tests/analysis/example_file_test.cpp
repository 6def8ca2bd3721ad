#include "example_file.hpp"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <iterator>
#include <vector>

#include "temp_folder.hpp"

namespace {

using namespace analysis;
using analysis_test::Get;
using analysis_test::Put;
using analysis_test::Temp_Folder;

Example_Record Swing() {
    Example_Record r;
    r.Name = " Swing";
    r.Comment = "Small, slow";
    r.Freq_Text = " 0.8";
    r.Ampl_Text = " 10";
    r.Q_Text = " 10.0";
    r.Angle0_Text = "-5.5";
    r.Velocity0_Text = " 0";
    r.Friction_On = -1;
    r.Full_Mode = 2;
    r.Auto_Scale_On = -1;
    r.Time_Scale = 8;
    r.History_On = -1;
    return r;
}

const std::string SWING_FILE =
    "\"$&$\"\r\n\"Demo\"\r\n 0 \r\n"
    "\" Swing\"\r\n\"Small, slow\"\r\n 0.8\r\n 10\r\n 10.0\r\n-5.5\r\n 0\r\n"
    "-1 \r\n 2 \r\n-1 \r\n 0 \r\n 8 \r\n-1 \r\n 0 \r\n";

// A set that a test can tell from any set read from a file.
Example_Set Old_Set() {
    Example_Set s;
    s.Title = "old";
    s.Records.resize(2);
    s.Path = "old.dat";
    return s;
}

TEST(ExampleFile, WritesTheLayoutExactly) {
    Example_Set set{"Demo", {Swing()}, ""};
    EXPECT_EQ(Examples_Format_File(set, Torvik_Example_Format(), false), SWING_FILE);
}

TEST(ExampleFile, ReadsWhatItWrites) {
    Example_Record tricky = Swing();
    tricky.Name = " Gr\xC3\xB6\xC3\x9F" "e";
    tricky.Comment = "Two lines,\nthe second \xE2\x80\x9Cquoted\xE2\x80\x9D";
    tricky.Freq_Text = "1.25";
    tricky.Reserved = 7;  // kept as read
    Example_Record whole = Swing();
    whole.Freq_Text = "2";  // no separator: unchanged both ways
    whole.Comment = "";
    const Example_Set set{"Set, with a comma", {tricky, whole}, ""};
    for (const bool comma : {false, true}) {
        Example_Set in_memory = set;
        if (comma) Examples_To_Commas(in_memory.Records);
        const std::string file = Examples_Format_File(in_memory, Torvik_Example_Format(), comma);
        EXPECT_NE(file.find("\r\n1.25\r\n"), std::string::npos) << "the file always holds a point";
        EXPECT_NE(file.find("Two lines,\r\nthe second \x93quoted\x94"), std::string::npos);
        Example_Set back;
        ASSERT_TRUE(Examples_Parse(file, "x.dat", Torvik_Example_Format(), comma, back).ok());
        // Input skips leading blanks, so setting texts come back without the
        // blank their writer put before a positive number.
        Example_Set expected = in_memory;
        expected.Path = "x.dat";
        for (Example_Record& r : expected.Records)
            for (std::string* t : Setting_Texts_Of(r)) t->erase(0, t->find_first_not_of(' '));
        EXPECT_EQ(back, expected) << "comma locale " << comma;
        if (comma) {
            EXPECT_EQ(back.Records[0].Freq_Text, "1,25");
        }
    }
}

TEST(ExampleFile, InputItemsAsSequentialInputTakesThem) {
    // Unquoted tag, items separated by commas, blanks before items, text
    // after a closing quote dropped, a quoted comment over three lines, LF
    // line ends.
    const std::string file =
        "$&$\n  \"Mixed\" trailing\n0\n\" A\",\"line one\r\nline two\nline three\"\n"
        " 0.5, 20 ,  3,0,0\n0,1,0,-1,12,0,-3\n";
    Example_Set set;
    ASSERT_TRUE(Examples_Parse(file, "m.dat", Torvik_Example_Format(), false, set).ok());
    EXPECT_EQ(set.Title, "Mixed");
    ASSERT_EQ(set.Records.size(), 1u);
    const Example_Record& r = set.Records[0];
    EXPECT_EQ(r.Name, " A");
    EXPECT_EQ(r.Comment, "line one\nline two\nline three");
    EXPECT_EQ(r.Freq_Text, "0.5");
    EXPECT_EQ(r.Ampl_Text, "20");
    EXPECT_EQ(r.Q_Text, "3");
    EXPECT_EQ(r.Full_Mode, 1);
    EXPECT_EQ(r.Separatrix_On, -1);
    EXPECT_EQ(r.Time_Scale, 12);
    EXPECT_EQ(r.Reserved, -3);
}

TEST(ExampleFile, MalformedFileChangesNothingAndSaysWhy) {
    const std::string head = "\"$&$\"\r\n\"T\"\r\n 0 \r\n\"n\"\r\n\"c\"\r\n1\r\n2\r\n3\r\n4\r\n5\r\n";
    struct Case {
        std::string bytes;
        Example_Status status;
        std::string text;
    } cases[] = {
        {"\"$&%\"\r\n\"T\"\r\n", Example_Status::Foreign,
         "The file <f.dat> is either corrupted or irrelevant.  Choose another file."},
        {"", Example_Status::Foreign,
         "The file <f.dat> is either corrupted or irrelevant.  Choose another file."},
        {head + "-1 \r\n 0 \r\n", Example_Status::Damaged, "Input past end of file (Error  62)"},
        {head + "-1\r\nyes\r\n", Example_Status::Damaged, "Type mismatch (Error  13)"},
        {head + "-1\r\n1.5\r\n", Example_Status::Damaged, "Type mismatch (Error  13)"},
        {head + "-1\r\n99999\r\n", Example_Status::Damaged, "Overflow (Error  6)"},
        // Beyond 16 bits: no set file holds it.
        {head + "-1\r\n2\r\n0\r\n0\r\n32768\r\n", Example_Status::Damaged, "Overflow (Error  6)"},
        {head + "-32769\r\n", Example_Status::Damaged, "Overflow (Error  6)"},
        {"\"$&$\"\r\n\"T\"\r\n-2\r\n", Example_Status::Damaged, "Invalid property value (Error  380)"},
        {"\"$&$\"\r\n\"T\"\r\n 32000 \r\n", Example_Status::Damaged, "Input past end of file (Error  62)"},
        {"\"$&$\"\r\n\"T\r\n 0 \r\n", Example_Status::Damaged, "Input past end of file (Error  62)"},
    };
    for (const Case& c : cases) {
        Example_Set set = Old_Set();
        const Example_Result r = Examples_Parse(c.bytes, "f.dat", Torvik_Example_Format(), false, set);
        EXPECT_EQ(r.Status, c.status) << c.bytes;
        EXPECT_EQ(r.Message.Text, c.text) << c.bytes;
        EXPECT_EQ(r.Message.Title, c.status == Example_Status::Foreign ? "Open Examples" : "Examples");
        EXPECT_EQ(set, Old_Set()) << c.bytes;
    }
}

// A setting text the model would refuse does not refuse its set: it is kept
// as read, written back as it stands, and refused when its example is
// applied, naming the text and its value.
TEST(ExampleFile, BadSettingTextsAreKeptAndRefusedWhenApplied) {
    const auto rec = [](const char* f, const char* a, const char* q, const char* x, const char* v) {
        return "\"$&$\"\r\n\"T\"\r\n 0 \r\n\"n\"\r\n\"c\"\r\n" + std::string(f) + "\r\n" + a + "\r\n" + q +
               "\r\n" + x + "\r\n" + v + "\r\n-1 \r\n 2 \r\n 0 \r\n 0 \r\n 8 \r\n 0 \r\n 0 \r\n";
    };
    const std::optional<double> no_number;
    const struct {
        std::string bytes;
        const char* error;
        const char* field;
        std::optional<double> value;
    } cases[] = {
        {rec("0.009", "10", "10", "0", "0"), "Invalid property value", "Freq_Text", 0.009},  // below 0.01
        {rec("32.5", "10", "10", "0", "0"), "Invalid property value", "Freq_Text", 32.5},
        {rec("1", "10", "0.05", "0", "0"), "Invalid property value", "Q_Text", 0.05},  // Q below 0.1
        {rec("1", "10", "10", "ten", "0"), "Type mismatch", "Angle0_Text", no_number},
        {rec("1", "10", "10", "0", "1e999"), "Type mismatch", "Velocity0_Text", no_number},
        {rec("1", "", "10", "0", "0"), "Type mismatch", "Ampl_Text", no_number},
        {rec("1", "1.5.2", "10", "0", "0"), "Type mismatch", "Ampl_Text", no_number},
        {rec("1", "10\"", "10", "0", "0"), "Type mismatch", "Ampl_Text", no_number},
        // Finite, but beyond what the model follows: a glide or a scale
        // toward 1e300 never ends.
        {rec("1", "1e300", "10", "0", "0"), "Invalid property value", "Ampl_Text", 1e300},
        {rec("1", "-1000.5", "10", "0", "0"), "Invalid property value", "Ampl_Text", -1000.5},
        {rec("1", "10", "2e6", "0", "0"), "Invalid property value", "Q_Text", 2e6},
        {rec("1", "10", "10", "1e300", "0"), "Invalid property value", "Angle0_Text", 1e300},
        {rec("1", "10", "10", "-3600.5", "0"), "Invalid property value", "Angle0_Text", -3600.5},
        {rec("1", "10", "10", "0", "1e300"), "Invalid property value", "Velocity0_Text", 1e300},
        {rec("1", "10", "10", "0", "10000.5"), "Invalid property value", "Velocity0_Text", 10000.5},
        // The first fault in file order is named.
        {rec("32.5", "x", "10", "0", "0"), "Invalid property value", "Freq_Text", 32.5},
    };
    for (const auto& c : cases) {
        for (const bool comma : {false, true}) {
            SCOPED_TRACE(c.bytes + (comma ? " comma" : ""));
            Example_Set set = Old_Set();
            ASSERT_TRUE(Examples_Parse(c.bytes, "f.dat", Torvik_Example_Format(), comma, set).ok());
            ASSERT_EQ(set.Records.size(), 1u);
            const std::optional<Example_Fault> fault =
                Examples_Check_Record(set.Records[0], Torvik_Example_Format(), comma);
            ASSERT_TRUE(fault.has_value());
            EXPECT_EQ(fault->Error.Description, c.error);
            ASSERT_NE(fault->Text, nullptr);
            EXPECT_STREQ(fault->Text->Name, c.field);
            EXPECT_EQ(fault->Value, c.value);
            EXPECT_EQ(Examples_Format_File(set, Torvik_Example_Format(), comma), c.bytes);
        }
    }
    // A record within every range can be applied.
    Example_Set set;
    ASSERT_TRUE(Examples_Parse(rec("32", "-1000", ".1", "3600", "-10000"), "f.dat", Torvik_Example_Format(), false,
                               set)
                    .ok());
    EXPECT_FALSE(Examples_Check_Record(set.Records.at(0), Torvik_Example_Format(), false));
}

// Any 16-bit integer reads, whatever its field holds: one outside the
// field's values (a flag of 1, Full_Mode 3, more periods than any view
// shows) is kept as read, written back so, and refused when its example is
// applied.
TEST(ExampleFile, IntegersOutsideTheirValuesAreKeptAndRefusedWhenApplied) {
    const auto rec = [](size_t k, const char* value) {
        std::string ints[] = {"-1 ", " 2 ", " 0 ", " 0 ", " 8 ", "-1 ", " 0 "};
        ints[k] = value;
        std::string s = "\"$&$\"\r\n\"T\"\r\n 0 \r\n\"n\"\r\n\"c\"\r\n1\r\n10\r\n10\r\n0\r\n0\r\n";
        for (const std::string& i : ints) s += i + "\r\n";
        return s;
    };
    const struct {
        size_t integer;  // Friction_On, Full_Mode, Auto_Scale_On, Separatrix_On, Time_Scale, History_On, Reserved
        const char* value;
        bool refused;
    } cases[] = {
        {0, " 1 ", true},       {1, " 3 ", true},  {1, "-1 ", true},  {2, "-2 ", true},
        {3, " 32767 ", true},   {4, " 25 ", true}, {4, "-1 ", true},  {5, "-32768 ", true},
        {4, " 24 ", false},     // the most any view shows
        {6, " 32767 ", false},  // Reserved: any value
        {6, "-32768 ", false},
    };
    for (const auto& c : cases) {
        for (const bool comma : {false, true}) {
            SCOPED_TRACE(rec(c.integer, c.value) + (comma ? " comma" : ""));
            Example_Set set = Old_Set();
            ASSERT_TRUE(Examples_Parse(rec(c.integer, c.value), "f.dat", Torvik_Example_Format(), comma, set).ok());
            ASSERT_EQ(set.Records.size(), 1u);
            EXPECT_EQ(Examples_Format_File(set, Torvik_Example_Format(), comma), rec(c.integer, c.value));
            const std::optional<Example_Fault> fault =
                Examples_Check_Record(set.Records[0], Torvik_Example_Format(), comma);
            ASSERT_EQ(fault.has_value(), c.refused);
            if (!fault) continue;
            EXPECT_EQ(fault->Error.Description, "Invalid property value");
            EXPECT_EQ(fault->Error.Number, 380);
            EXPECT_EQ(fault->Text, nullptr);
        }
    }
}

TEST(ExampleFile, EmptySetAndBoundaryValuesReadBack) {
    const Example_Set empty{"None yet", {}, ""};
    const std::string bytes = Examples_Format_File(empty, Torvik_Example_Format(), false);
    EXPECT_EQ(bytes, "\"$&$\"\r\n\"None yet\"\r\n-1 \r\n");
    Example_Set back = Old_Set();
    ASSERT_TRUE(Examples_Parse(bytes, "e.dat", Torvik_Example_Format(), false, back).ok());
    EXPECT_TRUE(back.Records.empty());
    EXPECT_EQ(back.Last_Index(), -1);

    // The limits themselves are admitted: what Settings and the views accept.
    Example_Record edge = Swing();
    edge.Freq_Text = "0.01";
    edge.Q_Text = ".1";
    edge.Angle0_Text = "-400";
    edge.Velocity0_Text = "12.5";
    edge.Time_Scale = 24;
    Example_Record top = edge;
    top.Freq_Text = "32";
    ASSERT_TRUE(Examples_Parse(Examples_Format_File({"T", {edge, top}, ""}, Torvik_Example_Format(), false), "x",
                               Torvik_Example_Format(), false, back)
                    .ok());
    EXPECT_EQ(back.Records.at(0).Time_Scale, 24);
}

TEST(ExampleFile, ReadsAFileOrReportsItMissing) {
    Temp_Folder dir;
    Example_Set set = Old_Set();
    const std::string path = dir.File("torvik1.dat");
    const Example_Result missing = Examples_Read_File(path, Torvik_Example_Format(), false, set);
    EXPECT_EQ(missing.Status, Example_Status::Not_Found);
    EXPECT_EQ(missing.Message.Text, "File <" + path + "> (with examples data) not found.");
    EXPECT_EQ(missing.Message.Icon, model::Msg_Icon::Exclamation);
    EXPECT_EQ(set, Old_Set());

    Put(path, SWING_FILE);
    ASSERT_TRUE(Examples_Read_File(path, Torvik_Example_Format(), true, set).ok());
    EXPECT_EQ(set.Path, path);
    EXPECT_EQ(set.Title, "Demo");
    EXPECT_EQ(set.Records.at(0).Freq_Text, "0,8");
    EXPECT_EQ(Examples_List_Caption(set), "Demo 0");
}

TEST(ExampleFile, SaveReplacesOrKeepsTheOldFile) {
    Temp_Folder dir;
    const std::string path = dir.File("torvik3.dat");
    Put(path, "old");
    Example_Set set{"Demo", {Swing()}, ""};
    EXPECT_TRUE(Examples_Save(set, path, Torvik_Example_Format(), false).ok());
    EXPECT_EQ(Get(path), SWING_FILE);

    // Saving over a folder fails after the temporary file was written.
    std::filesystem::create_directory(dir.File("sub"));
    const Example_Result r = Examples_Save(set, dir.File("sub"), Torvik_Example_Format(), false);
    EXPECT_EQ(r.Status, Example_Status::Write_Failed);
    EXPECT_EQ(r.Message.Text, "Path/File access error (Error  75).  You can try to save examples in another file.");
    EXPECT_EQ(Get(path), SWING_FILE);
    EXPECT_EQ(dir.Entries(), 2u);
}

TEST(ExampleFile, PipeOrWriteProtectedFileChangesNothingAndSaysWhy) {
    Temp_Folder dir;
    // A pipe named as a set: refused at once (reading it would wait for a
    // writer), and the set in memory stays.
    const std::string pipe = dir.File("pipe.dat");
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0644), 0);
    Example_Set set = Old_Set();
    const Example_Result read = analysis_test::Answer_Within_A_Second(
        pipe, [&] { return Examples_Read_File(pipe, Torvik_Example_Format(), false, set); });
    EXPECT_FALSE(read.ok());
    EXPECT_EQ(read.Message.Text, "Path/File access error (Error  75)");
    EXPECT_EQ(set, Old_Set());
    // A write-protected set is not replaced.
    const std::string path = dir.File("torvik1.dat");
    Put(path, SWING_FILE);
    ::chmod(path.c_str(), 0444);
    const Example_Result saved = Examples_Save(Old_Set(), path, Torvik_Example_Format(), false);
    EXPECT_EQ(saved.Status, Example_Status::Write_Failed);
    EXPECT_EQ(saved.Message.Text, "Permission denied (Error  70).  You can try to save examples in another file.");
    EXPECT_EQ(Get(path), SWING_FILE);
}

TEST(ExampleFile, DecimalConversionsTouchTheFirstSeparatorOfTheSettingTexts) {
    std::vector<Example_Record> records(1);
    Example_Record& r = records[0];
    r.Name = "a.b";
    r.Freq_Text = "0.8";
    r.Ampl_Text = "10";
    r.Q_Text = "1.2.3";
    Examples_To_Commas(records);
    EXPECT_EQ(r.Freq_Text, "0,8");
    EXPECT_EQ(r.Ampl_Text, "10");
    EXPECT_EQ(r.Q_Text, "1,2.3");
    EXPECT_EQ(r.Name, "a.b");
    Examples_To_Dots(records);
    EXPECT_EQ(r.Freq_Text, "0.8");
    EXPECT_EQ(r.Q_Text, "1.2.3");
}

TEST(ExampleFile, QuotesBecomeApostrophes) {
    std::string t = "say \"hi\"";
    Examples_Fix_Quotes(t);
    EXPECT_EQ(t, "say 'hi'");
    EXPECT_EQ(Examples_New_Title("", "Keep"), "Keep");
    EXPECT_EQ(Examples_New_Title("My \"best\"", "Keep"), "My 'best'");
    // A quote that reached a record anyway cannot break the file.
    Example_Record q = Swing();
    q.Name = "a\"b";
    Example_Set back;
    ASSERT_TRUE(Examples_Parse(Examples_Format_File({"T", {q}, ""}, Torvik_Example_Format(), false), "x",
                               Torvik_Example_Format(), false, back)
                    .ok());
    EXPECT_EQ(back.Records.at(0).Name, "a'b");
}

}  // namespace

// ------------------------------------------- layouts of other programs

// The test's stand-ins for settings that only later programs hold: the axis
// position in Thin_Lines, gravity in Poincare_On (-1 on).
bool Axis_Up(const Shared_State& S) { return S.Thin_Lines != 0; }
bool Gravity(const Shared_State& S) { return S.Poincare_On != 0; }

// A packed mode: 0..2 the drawing mode with gravity and the axis down, 3 the
// axis up, -3 the axis up without gravity.
void Mode_Apply(Shared_State& S, Integer c) {
    S.Thin_Lines = c >= 3 || c <= -3 ? -1 : 0;
    S.Poincare_On = c >= 0 ? -1 : 0;
    S.Full_Mode = c >= 0 && c <= 2 ? c : 0;
}
Integer Mode_Make(const Shared_State& S) {
    if (!Gravity(S)) return -3;
    return Axis_Up(S) ? 3 : S.Full_Mode;
}

// Six setting texts (the sixth after the amplitude) and the packed mode.
const Example_Format& Six_Text_Format() {
    static const Example_Format format = [] {
        Example_Format f = Torvik_Example_Format();
        f.Tag = "$6$";
        f.Texts.insert(f.Texts.begin() + 2, {&Example_Record::Debalance_Text, "Debalance_Text", 0, 2,
                                             &Shared_State::Skip_Count_Text});
        f.Integers[1] = {&Example_Record::Full_Mode, "Mode_Code", -3, 3, nullptr, Mode_Apply, Mode_Make};
        return f;
    }();
    return format;
}

TEST(ExampleFile, SixTextLayoutRoundTripsInEitherLocale) {
    Example_Record r = Swing();
    r.Debalance_Text = " 0.5";
    r.Full_Mode = -3;
    for (bool comma : {false, true}) {
        Example_Set set{"Six", {r}, ""};
        if (comma) Examples_To_Commas(set.Records, Six_Text_Format());
        const std::string file = Examples_Format_File(set, Six_Text_Format(), comma);
        // The sixth text stands third, in the file's "." form.
        EXPECT_NE(file.find(" 10\r\n 0.5\r\n 10.0\r\n"), std::string::npos) << comma;
        Example_Set back;
        ASSERT_TRUE(Examples_Parse(file, "six.dat", Six_Text_Format(), comma, back).ok()) << comma;
        // Input skips the blank before a positive number.
        for (Example_Record& e : set.Records)
            for (std::string* t : Setting_Texts_Of(e, Six_Text_Format())) t->erase(0, t->find_first_not_of(' '));
        EXPECT_EQ(back.Records, set.Records) << comma;
        EXPECT_EQ(back.Records[0].Debalance_Text, comma ? "0,5" : "0.5");
    }
    // Out of its range, the sixth text refuses its example when it is
    // applied; torvik's layout does not read the file at all.
    r.Debalance_Text = " 2.5";
    const std::string bad = Examples_Format_File({"Six", {r}, ""}, Six_Text_Format(), false);
    Example_Set read;
    ASSERT_TRUE(Examples_Parse(bad, "six.dat", Six_Text_Format(), false, read).ok());
    const std::optional<Example_Fault> fault = Examples_Check_Record(read.Records.at(0), Six_Text_Format(), false);
    ASSERT_TRUE(fault && fault->Text);
    EXPECT_STREQ(fault->Text->Name, "Debalance_Text");
    EXPECT_EQ(fault->Value, 2.5);
    Example_Set kept = Old_Set();
    EXPECT_EQ(Examples_Parse(bad, "six.dat", Torvik_Example_Format(), false, kept).Status, Example_Status::Foreign);
    EXPECT_EQ(kept, Old_Set());
}

TEST(ExampleFile, PackedModeCodeDecodesAndEncodes) {
    struct Case {
        Integer code;
        Integer full_mode;
        bool axis_up, gravity;
    };
    const Case cases[] = {{0, 0, false, true}, {1, 1, false, true}, {2, 2, false, true},
                          {3, 0, true, true},  {-3, 0, true, false}};
    for (const Case& c : cases) {
        Example_Record r = Swing();
        r.Debalance_Text = " 1";
        r.Full_Mode = c.code;
        Shared_State S;
        S.Full_Mode = 7;  // overwritten by every code
        Apply_Example(Six_Text_Format(), r, S);
        EXPECT_EQ(S.Full_Mode, c.full_mode) << c.code;
        EXPECT_EQ(Axis_Up(S), c.axis_up) << c.code;
        EXPECT_EQ(Gravity(S), c.gravity) << c.code;
        EXPECT_EQ(S.Skip_Count_Text, " 1") << c.code;  // the sixth text reaches its setting
        EXPECT_EQ(S.Freq_Text, r.Freq_Text) << c.code;
        EXPECT_EQ(S.Friction_On, r.Friction_On) << c.code;
        const Example_Record made = Example_From_State(Six_Text_Format(), S);
        EXPECT_EQ(made.Full_Mode, c.code) << c.code;
        EXPECT_EQ(made.Debalance_Text, " 1") << c.code;
        EXPECT_EQ(made.Reserved, 0) << c.code;
    }
}
