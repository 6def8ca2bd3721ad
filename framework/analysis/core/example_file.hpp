// The example set file: a title and a list of demonstration examples, each a
// name, a comment, the program's setting texts and seven integers.
//
// Layout (one item per line, CR LF, 8-bit characters):
//   "$&$"            the program's tag, quoted
//   "title"          quoted
//    n               integer: number of examples - 1
//   then per example: "name", "comment", the setting texts unquoted with
//   "." as decimal separator, and the seven integers, each on its own line.
//
// The programs differ in the tag, in the setting texts (five or six), and in
// what each of the seven integers holds: a flag copied as it is, or a code
// that packs several settings. An Example_Format describes one program's
// layout; the file, the dialog and the settings all follow it.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "shared_state.hpp"
#include "text_file.hpp"

namespace analysis {

// One example in memory. Its setting texts follow the locale's decimal
// separator (the file holds "."). Names and comments hold no double quotes;
// a line break inside a comment is "\n".
struct Example_Record {
    std::string Name;
    std::string Comment;
    std::string Freq_Text;
    std::string Ampl_Text;
    std::string Q_Text;
    std::string Angle0_Text;
    std::string Velocity0_Text;
    std::string Debalance_Text;  // held by programs whose layout has a sixth text
    Integer Friction_On = 0;
    Integer Full_Mode = 0;
    Integer Auto_Scale_On = 0;
    Integer Separatrix_On = 0;
    Integer Time_Scale = 0;
    Integer History_On = 0;
    Integer Poincare_On = 0;  // stored by programs whose layout has it
    Integer Reserved = 0;     // kept as read; 0 for an example made by the program
    // Codes that pack several settings, and the dial's zero, in the layouts
    // that hold them.
    Integer Mode_Code = 0;
    Integer History_Code = 0;
    Integer Inverted_Dial = 0;

    bool operator==(const Example_Record&) const = default;
};

// One set as read from or written to a file.
struct Example_Set {
    std::string Title;
    std::vector<Example_Record> Records;  // Last_Index = size - 1
    std::string Path;                     // the file it was read from

    int Last_Index() const { return static_cast<int>(Records.size()) - 1; }
    bool operator==(const Example_Set&) const = default;
};

// One setting text of the file layout: the record's field, the setting it
// fills, and the values it may hold, as the program's Settings dialog and
// Apply_Settings accept them. A set keeps every text as it was read: a text
// that is no number, or one outside its range, refuses only its own example,
// when that example is applied.
struct Example_Text_Field {
    std::string Example_Record::*Field;
    const char* Name;
    double Min;
    double Max;
    std::string Shared_State::*Setting;
};

// One integer of the file layout: the field it fills and the values it may
// hold. A set keeps any 16-bit integer as it was read: one outside these
// values refuses only its own example, when that example is applied.
// Applying an example copies it into Setting, or unpacks it by Apply when it packs
// several settings; a new example takes Setting, or Make's code. A field
// with neither is kept as read and is 0 in a new example.
struct Example_Integer_Field {
    Integer Example_Record::*Field;
    const char* Name;
    Integer Min;
    Integer Max;
    Integer Shared_State::*Setting = nullptr;
    void (*Apply)(Shared_State&, Integer) = nullptr;
    Integer (*Make)(const Shared_State&) = nullptr;
    // A code table with gaps: false for a value between Min and Max that
    // means nothing (null: every value between them is valid).
    bool (*Valid)(Integer) = nullptr;
};

struct Example_Format {
    std::string_view Tag;  // first item of the file, without quotes
    std::vector<Example_Text_Field> Texts;  // in file order
    std::array<Example_Integer_Field, 7> Integers;
    // Every fault of the file after the tag (a missing item, an integer that
    // is no number or lies beyond 16 bits, a bad count) is reported as
    // corrupted example data, as an example that cannot be applied is.
    bool Faults_Corrupt = false;
};

// torvik's layout: tag "$&$"; Friction_On, Full_Mode, Auto_Scale_On,
// Separatrix_On, Time_Scale, History_On, Reserved; the setting texts within
// what the model accepts (frequency 0.01 .. 32, Q 0.1 .. 1e6, amplitude up to
// 1000 degrees, angle up to 3600 degrees, velocity up to 1e4 either way).
const Example_Format& Torvik_Example_Format();

// History_Code of the parametric programs packs the Poincare history and the
// extended angle range: -1 history on, 0 off, both with the range +-pi;
// above 0 the history on and the range +-2 pi (an example made with the
// extended range always has its history on, and 1).
void Apply_History_Code(Shared_State& S, Integer code);
Integer Make_History_Code(const Shared_State& S);

// The start of the message for an example that cannot be applied.
inline constexpr const char* CORRUPTED_EXAMPLE = "This example data is corrupted!  ";

// The setting texts of a record, in file order (torvik's five by default).
std::vector<std::string*> Setting_Texts_Of(Example_Record& r,
                                           const Example_Format& format = Torvik_Example_Format());

// An example into the settings (before Apply_Settings), and the current
// settings as an example (name and comment empty).
void Apply_Example(const Example_Format& format, const Example_Record& r, Shared_State& S);
Example_Record Example_From_State(const Example_Format& format, const Shared_State& S);

// Replaces every double quote of the text by an apostrophe, in place.
void Examples_Fix_Quotes(std::string& text);

// In the setting texts of every record, the first "." becomes ","
// (To_Commas) or the first "," becomes "." (To_Dots).
void Examples_To_Commas(std::vector<Example_Record>& records,
                        const Example_Format& format = Torvik_Example_Format());
void Examples_To_Dots(std::vector<Example_Record>& records, const Example_Format& format = Torvik_Example_Format());

// The new title from the answer of the save box: a non-empty answer, its
// double quotes replaced; otherwise the current title.
std::string Examples_New_Title(const std::string& answer, const std::string& current);

// The caption of the list: the title, a blank and Last_Index.
std::string Examples_List_Caption(const Example_Set& set);

// The caption's font size for a title of this width in the dialog's font:
// 8 (with a beep) from 2900 twips on, else 10.
constexpr int TITLE_WIDTH_LIMIT_TWIPS = 2900;
inline int Examples_Caption_Font_Size(int title_width_twips) {
    return title_width_twips >= TITLE_WIDTH_LIMIT_TWIPS ? 8 : 10;
}

// Largest example file read: far more than any set of examples needs.
constexpr std::size_t MAX_EXAMPLE_FILE_BYTES = 4u << 20;

enum class Example_Status {
    Ok,
    Not_Found,  // the window says so and keeps its set
    Foreign,    // wrong tag: the window says so, then offers the open box
    Damaged,    // the window says so and hides the dialog
    Write_Failed,  // the window says so, then offers the save-as box
};

struct Example_Result {
    Example_Status Status = Example_Status::Ok;
    std::optional<File_Error> Error;  // Damaged and Write_Failed
    File_Message Message;             // empty text when Ok
    bool ok() const { return Status == Example_Status::Ok; }
};

// Why an example cannot be applied: an integer outside its field's values,
// or the first setting text, in file order, that is no number or lies beyond
// its range.
struct Example_Fault {
    File_Error Error;
    const Example_Text_Field* Text = nullptr;  // the text at fault; null for an integer
    std::optional<double> Value;               // the text's number; none for a text that is no number
};

// The record's fault (its setting texts in the locale's form with
// comma_decimal), or nothing when the example can be applied.
std::optional<Example_Fault> Examples_Check_Record(const Example_Record& r, const Example_Format& format,
                                                   bool comma_decimal);

// Parses the bytes of a set file completely. With comma_decimal the setting
// texts are converted to commas. What the file could not hold refuses the
// set (a missing item, a count or an integer that is no number or lies
// beyond 16 bits, a count below -1); the setting texts and the integers are
// kept as they stand, for Examples_Check_Record when an example is applied. Path only names the file
// in the messages.
Example_Result Examples_Parse(std::string_view bytes, const std::string& path, const Example_Format& format,
                              bool comma_decimal, Example_Set& into);

// Reads the file at path into `into` (and sets into.Path), or leaves `into`
// exactly as it was and returns the message for the failure.
Example_Result Examples_Read_File(const std::string& path, const Example_Format& format, bool comma_decimal,
                                  Example_Set& into);

// The bytes of a set file for the set; with comma_decimal the setting texts
// are written with "." (the set itself is not changed).
std::string Examples_Format_File(const Example_Set& set, const Example_Format& format, bool comma_decimal);

// Writes the set to path safely; on failure the old file stays and the
// message is returned.
Example_Result Examples_Save(const Example_Set& set, const std::string& path, const Example_Format& format,
                             bool comma_decimal);

}  // namespace analysis
