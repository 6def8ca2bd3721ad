/*
 * Reads and writes example set files, whose items in order are a tag, a title, the last record
 * index and, for each record, a name, a comment, the setting texts and the integer fields, all as
 * an Example_Format lists them. Item_Reader splits the bytes into items, Set_Parser turns them
 * into texts and range-checked integers and throws Parse_Failure when one fails, and
 * Examples_Parse catches that and reports the file as damaged or corrupted. The file always holds
 * setting texts with a '.' decimal separator: with comma_decimal they are converted to ',' after
 * reading and back to '.' before checking or writing. Apply_Example and Example_From_State copy
 * records to and from Shared_State through the format's member pointers.
 */
#include "example_file.hpp"

#include <cerrno>
#include <cmath>
#include <filesystem>
#include <limits>
#include <system_error>
#include <utility>

#include "model_roles.hpp"
#include "numbers.hpp"

namespace analysis {

namespace {

// Flag fields accept only -1 and 0.
constexpr Integer FLAG_MIN = -1, FLAG_MAX = 0;
constexpr Integer INT_MIN16 = std::numeric_limits<Integer>::min();
constexpr Integer INT_MAX16 = std::numeric_limits<Integer>::max();

// The items of a set file as sequential input takes them: separated by commas
// or line ends, leading blanks skipped, a quoted item running to its closing
// quote (across line ends, which become "\n").
class Item_Reader {
public:
    // Only a view is held, so the bytes must outlive the reader.
    explicit Item_Reader(std::string_view bytes) : s_(bytes) {}

    // The next item as raw bytes, or nothing at the end of the file.
    std::optional<std::string> next() {
        while (p_ < s_.size() && (s_[p_] == ' ' || s_[p_] == '\t')) ++p_;
        // An empty line in the middle still yields an empty item, because the reader stops at its
        // line end; only the true end of the bytes yields nothing.
        if (p_ >= s_.size()) return std::nullopt;
        std::string item;
        if (s_[p_] == '"') {
            const std::size_t close = s_.find('"', p_ + 1);
            // A quote that never closes reads as the end of the file, so the caller reports
            // Input_Past_End.
            if (close == std::string_view::npos) return std::nullopt;
            const std::string_view body = s_.substr(p_ + 1, close - p_ - 1);
            for (std::size_t i = 0; i < body.size(); ++i) {
                // A lone CR or a CR LF inside quotes becomes one "\n"; a lone LF is kept as it is.
                if (body[i] == '\r') {
                    item.push_back('\n');
                    if (i + 1 < body.size() && body[i + 1] == '\n') ++i;
                } else {
                    item.push_back(body[i]);
                }
            }
            p_ = close + 1;
            // Anything between the closing quote and the delimiter is dropped.
            while (p_ < s_.size() && !is_delimiter(s_[p_])) ++p_;
        } else {
            // An unquoted item loses its trailing blanks, so "  12 \t,x" gives "12".
            const std::size_t start = p_;
            while (p_ < s_.size() && !is_delimiter(s_[p_])) ++p_;
            std::size_t end = p_;
            while (end > start && (s_[end - 1] == ' ' || s_[end - 1] == '\t')) --end;
            item.assign(s_.substr(start, end - start));
        }
        skip_delimiter();
        return item;
    }

private:
    static bool is_delimiter(char c) { return c == ',' || c == '\r' || c == '\n'; }
    void skip_delimiter() {
        if (p_ >= s_.size()) return;
        // CR LF is taken as one delimiter, so a line break never produces an empty item of its
        // own.
        if (s_[p_] == '\r') {
            ++p_;
            if (p_ < s_.size() && s_[p_] == '\n') ++p_;
        } else {
            ++p_;
        }
    }
    std::string_view s_;
    std::size_t p_ = 0;
};

// An integer item: an optional sign and digits, nothing else.
std::optional<File_Error> parse_integer(const std::string& item, long& value) {
    std::size_t i = 0;
    bool negative = false;
    // Only '-' makes the value negative; a leading '+' is accepted and dropped.
    if (i < item.size() && (item[i] == '-' || item[i] == '+')) negative = item[i++] == '-';
    // An empty item or a bare sign is a type mismatch, not zero.
    if (i == item.size()) return file_errors::Type_Mismatch();
    long v = 0;
    for (; i < item.size(); ++i) {
        if (item[i] < '0' || item[i] > '9') return file_errors::Type_Mismatch();
        v = v * 10 + (item[i] - '0');
        // Stopping once the value passes 100000 keeps a long run of digits from overflowing long:
        // "999999" stops at its sixth digit.
        if (v > 100000) return file_errors::Overflow();
    }
    value = negative ? -v : v;
    // The final range is Integer's own, so "-0" is 0 and "40000" fails here if Integer cannot hold
    // it.
    if (value < INT_MIN16 || value > INT_MAX16) return file_errors::Overflow();
    return std::nullopt;
}

// An integer item's value within [min, max] and, where a table has gaps,
// one that means something.
bool In_Range(long v, Integer min, Integer max, bool (*valid)(Integer)) {
    // A null valid accepts every value within [min, max].
    return v >= min && v <= max && (!valid || valid(static_cast<Integer>(v)));
}

// Carries the error from Set_Parser's reads out to the catch in Examples_Parse.
struct Parse_Failure {
    File_Error Error;
};

class Set_Parser {
public:
    explicit Set_Parser(std::string_view bytes) : items_(bytes) {}

    // The tag is read without throwing, so a missing or wrong tag reports a foreign file rather
    // than a damaged one.
    std::optional<std::string> first() { return items_.next(); }

    std::string text() {
        std::optional<std::string> item = items_.next();
        if (!item) throw Parse_Failure{file_errors::Input_Past_End()};
        return From_File_Chars(*item);
    }

    Integer integer(Integer min, Integer max) {
        std::optional<std::string> item = items_.next();
        if (!item) throw Parse_Failure{file_errors::Input_Past_End()};
        long v = 0;
        if (auto e = parse_integer(*item, v)) throw Parse_Failure{*e};
        // A well-formed number outside [min, max] is Invalid_Value, while one beyond Integer's
        // range is Overflow from parse_integer.
        if (v < min || v > max) throw Parse_Failure{file_errors::Invalid_Value()};
        return static_cast<Integer>(v);
    }

private:
    Item_Reader items_;
};

// Only the first occurrence changes: "1.5.2" becomes "1,5.2".
void replace_first(std::string& text, char from, char to) {
    const std::size_t at = text.find(from);
    if (at != std::string::npos) text[at] = to;
}

std::string error_text(const File_Error& e) {
    return e.Description + " (Error " + num::plain(static_cast<double>(e.Number)) + ")";
}

Example_Result damaged(const File_Error& e) {
    return {Example_Status::Damaged, e, {error_text(e), "Examples", model::Msg_Icon::Exclamation}};
}

// A set file that a program with Faults_Corrupt reads as corrupted examples.
Example_Result corrupted(const File_Error& e) {
    // The same status and error as damaged; only the message differs, prefixed with
    // CORRUPTED_EXAMPLE.
    return {Example_Status::Damaged, e,
            {std::string(CORRUPTED_EXAMPLE) + error_text(e), "Examples", model::Msg_Icon::Exclamation}};
}

// The setting texts of a record as the file holds them ("." separator): the
// first that is no number or lies beyond its range.
std::optional<Example_Fault> check_texts(Example_Record& r, const Example_Format& format) {
    // The pointers follow format.Texts in order, so texts[i] belongs to format.Texts[i].
    const std::vector<std::string*> texts = Setting_Texts_Of(r, format);
    for (std::size_t i = 0; i < texts.size(); ++i) {
        const Example_Text_Field* field = &format.Texts[i];
        const std::optional<double> v = num::read_locale(*texts[i], '.');
        // Non-numbers, infinities and NaN carry the field but no value; an out-of-range number
        // also carries the value read.
        if (!v || !std::isfinite(*v)) return Example_Fault{file_errors::Type_Mismatch(), field, std::nullopt};
        if (*v < field->Min || *v > field->Max) return Example_Fault{file_errors::Invalid_Value(), field, *v};
    }
    return std::nullopt;
}

// A foreign file carries no File_Error and shows the Stop icon.
Example_Result foreign(const std::string& path) {
    return {Example_Status::Foreign,
            std::nullopt,
            {"The file <" + path + "> is either corrupted or irrelevant.  Choose another file.", "Open Examples",
             model::Msg_Icon::Stop}};
}

// A quoted item: quotes inside would end it early, and line breaks are
// written as the file's CR LF.
std::string quoted(std::string text) {
    // Quotes become apostrophes, since the reader ends a quoted item at the next quote and has no
    // escape.
    Examples_Fix_Quotes(text);
    std::string out = "\"";
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r' || text[i] == '\n') {
            // CR, LF and CR LF each become one CRLF, matching the reader's turning of line breaks
            // inside quotes into "\n".
            out += CRLF;
            if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
        } else {
            out.push_back(text[i]);
        }
    }
    return To_File_Chars(out + "\"");
}

// A setting text stands unquoted, as it was read, even one that is no
// number; one that would not read back whole (a comma or a line break in it,
// or a quote before anything else) is quoted instead.
std::string setting_item(const std::string& text) {
    // " \"x" and "1,5" are quoted, while "abc" stays bare.
    const std::size_t first = text.find_first_not_of(" \t");
    if (text.find_first_of(",\r\n") != std::string::npos || (first != std::string::npos && text[first] == '"'))
        return quoted(text);
    return To_File_Chars(text);
}

}  // namespace

// Built once on first call and shared by every caller afterwards.
const Example_Format& Torvik_Example_Format() {
    // What the model accepts (Apply_Settings refuses anything else).
    static const Example_Format format{
        "$&$",
        {{&Example_Record::Freq_Text, "Freq_Text", model::MIN_FREQ, model::MAX_FREQ, &Shared_State::Freq_Text},
         {&Example_Record::Ampl_Text, "Ampl_Text", -model::MAX_AMPL_DEG, model::MAX_AMPL_DEG, &Shared_State::Ampl_Text},
         {&Example_Record::Q_Text, "Q_Text", model::MIN_Q, model::MAX_Q, &Shared_State::Q_Text},
         {&Example_Record::Angle0_Text, "Angle0_Text", -model::MAX_ANGLE_DEG, model::MAX_ANGLE_DEG,
          &Shared_State::Angle0_Text},
         {&Example_Record::Velocity0_Text, "Velocity0_Text", -model::MAX_START_VELOCITY, model::MAX_START_VELOCITY,
          &Shared_State::Velocity0_Text}},
        {{
            {&Example_Record::Friction_On, "Friction_On", FLAG_MIN, FLAG_MAX, &Shared_State::Friction_On},
            {&Example_Record::Full_Mode, "Full_Mode", 0, 2, &Shared_State::Full_Mode},
            {&Example_Record::Auto_Scale_On, "Auto_Scale_On", FLAG_MIN, FLAG_MAX, &Shared_State::Auto_Scale_On},
            {&Example_Record::Separatrix_On, "Separatrix_On", FLAG_MIN, FLAG_MAX, &Shared_State::Separatrix_On},
            // The number of periods Phase shows (1..24) is the largest value
            // any view writes; 0 and 1 leave the views' own choice.
            {&Example_Record::Time_Scale, "Time_Scale", 0, 24, &Shared_State::Time_Scale},
            {&Example_Record::History_On, "History_On", FLAG_MIN, FLAG_MAX, &Shared_State::History_On},
            {&Example_Record::Reserved, "Reserved", INT_MIN16, INT_MAX16},
        }}};
    return format;
}

// The pointers point into r and are valid only while r lives.
std::vector<std::string*> Setting_Texts_Of(Example_Record& r, const Example_Format& format) {
    std::vector<std::string*> texts;
    texts.reserve(format.Texts.size());
    for (const Example_Text_Field& f : format.Texts) texts.push_back(&(r.*(f.Field)));
    return texts;
}

void Apply_Example(const Example_Format& format, const Example_Record& r, Shared_State& S) {
    // Apply takes precedence over Setting; a field with neither, such as Reserved, stays in the
    // record only.
    for (const Example_Text_Field& f : format.Texts) S.*(f.Setting) = r.*(f.Field);
    for (const Example_Integer_Field& f : format.Integers) {
        if (f.Apply)
            f.Apply(S, r.*(f.Field));
        else if (f.Setting)
            S.*(f.Setting) = r.*(f.Field);
    }
}

Example_Record Example_From_State(const Example_Format& format, const Shared_State& S) {
    Example_Record r;
    for (const Example_Text_Field& f : format.Texts) r.*(f.Field) = S.*(f.Setting);
    for (const Example_Integer_Field& f : format.Integers) {
        // With neither Make nor Setting, the record keeps its default value for the field.
        if (f.Make)
            r.*(f.Field) = f.Make(S);
        else if (f.Setting)
            r.*(f.Field) = S.*(f.Setting);
    }
    return r;
}

// A positive code switches on the extended angle with a wrap of Two_Pi; any other code goes
// straight into History_On, with a wrap of Pi.
void Apply_History_Code(Shared_State& S, Integer code) {
    const bool extended = code > 0;
    S.History_On = extended ? TRUE_FLAG : code;
    S.Extended_Angle = to_flag(extended);
    S.Wrap_Limit = extended ? S.Two_Pi : S.Pi;
}

// The inverse of Apply_History_Code, except that every positive code reads back as 1: a code of 5
// returns as 1.
Integer Make_History_Code(const Shared_State& S) { return S.Extended_Angle == TRUE_FLAG ? 1 : S.History_On; }

void Examples_Fix_Quotes(std::string& text) {
    for (char& c : text)
        if (c == '"') c = '\'';
}

void Examples_To_Commas(std::vector<Example_Record>& records, const Example_Format& format) {
    for (Example_Record& r : records)
        for (std::string* t : Setting_Texts_Of(r, format)) replace_first(*t, '.', ',');
}

void Examples_To_Dots(std::vector<Example_Record>& records, const Example_Format& format) {
    for (Example_Record& r : records)
        for (std::string* t : Setting_Texts_Of(r, format)) replace_first(*t, ',', '.');
}

// An empty answer keeps the current title.
std::string Examples_New_Title(const std::string& answer, const std::string& current) {
    if (answer.empty()) return current;
    std::string title = answer;
    Examples_Fix_Quotes(title);
    return title;
}

std::string Examples_List_Caption(const Example_Set& set) {
    return set.Title + " " + std::to_string(set.Last_Index());
}

std::optional<Example_Fault> Examples_Check_Record(const Example_Record& r, const Example_Format& format,
                                                   bool comma_decimal) {
    // A copy, so the caller's comma form stays, while check_texts reads the dot form the file
    // holds.
    std::vector<Example_Record> as_filed{r};
    if (comma_decimal) Examples_To_Dots(as_filed, format);
    // Integers are checked against their own fields' ranges here, not against the wider range they
    // were read with, and the fault names no field.
    for (const Example_Integer_Field& f : format.Integers)
        if (!In_Range(r.*(f.Field), f.Min, f.Max, f.Valid))
            return Example_Fault{file_errors::Invalid_Value(), nullptr, std::nullopt};
    return check_texts(as_filed.front(), format);
}

Example_Result Examples_Parse(std::string_view bytes, const std::string& path, const Example_Format& format,
                              bool comma_decimal, Example_Set& into) {
    Set_Parser in(bytes);
    const std::optional<std::string> tag = in.first();
    if (!tag || *tag != format.Tag) return foreign(path);
    Example_Set set;
    try {
        set.Title = in.text();
        // A last index of -1 means an empty set; the upper bound keeps the record count, last + 1,
        // within Integer.
        const Integer last = in.integer(-1, INT_MAX16 - 1);
        // Records are added as they are read: a count in a short file cannot
        // claim memory the file does not fill.
        for (int i = 0; i <= last; ++i) {
            Example_Record r;
            r.Name = in.text();
            r.Comment = in.text();
            for (std::string* t : Setting_Texts_Of(r, format)) *t = in.text();
            // Any 16-bit integer is kept as read: one outside its field's
            // values refuses only its own example, when it is applied.
            for (const Example_Integer_Field& f : format.Integers) r.*(f.Field) = in.integer(INT_MIN16, INT_MAX16);
            set.Records.push_back(std::move(r));
        }
    } catch (const Parse_Failure& failure) {
        // On any failure into is left untouched; it is replaced only once the whole file has
        // parsed.
        return format.Faults_Corrupt ? corrupted(failure.Error) : damaged(failure.Error);
    }
    // Texts are converted to commas only after a complete parse.
    if (comma_decimal) Examples_To_Commas(set.Records, format);
    set.Path = path;
    into = std::move(set);
    return {};
}

Example_Result Examples_Read_File(const std::string& path, const Example_Format& format, bool comma_decimal,
                                  Example_Set& into) {
    std::error_code ec;
    // The error_code form does not throw, and an error while checking counts as not found.
    if (!std::filesystem::exists(path, ec)) {
        return {Example_Status::Not_Found,
                std::nullopt,
                {"File <" + path + "> (with examples data) not found.", "Examples", model::Msg_Icon::Exclamation}};
    }
    // A read failure, including one from the size cap, is reported as a damaged file.
    const Read_Result file = Read_Whole_File(path, MAX_EXAMPLE_FILE_BYTES);
    if (file.Error) return damaged(*file.Error);
    return Examples_Parse(file.Bytes, path, format, comma_decimal, into);
}

std::string Examples_Format_File(const Example_Set& set, const Example_Format& format, bool comma_decimal) {
    // A copy, so the set's own comma texts are not changed by the conversion to dots.
    std::vector<Example_Record> records = set.Records;
    if (comma_decimal) Examples_To_Dots(records, format);
    std::string out;
    const auto line = [&out](const std::string& item) {
        out += item;
        out += CRLF;
    };
    // The order and quoting must match what Examples_Parse reads: tag, title, last index, then
    // each record's name, comment, texts and integers.
    line(quoted(std::string(format.Tag)));
    line(quoted(set.Title));
    line(Print_Integer(set.Last_Index()));
    for (Example_Record& r : records) {
        line(quoted(r.Name));
        line(quoted(r.Comment));
        for (std::string* t : Setting_Texts_Of(r, format)) line(setting_item(*t));
        for (const Example_Integer_Field& f : format.Integers) line(Print_Integer(r.*(f.Field)));
    }
    return out;
}

Example_Result Examples_Save(const Example_Set& set, const std::string& path, const Example_Format& format,
                             bool comma_decimal) {
    // The file text is built completely before Safe_Write is called, and any error it returns
    // becomes the Write_Failed result.
    if (auto e = Safe_Write(path, Examples_Format_File(set, format, comma_decimal))) {
        return {Example_Status::Write_Failed,
                e,
                {error_text(*e) + ".  You can try to save examples in another file.", "Examples",
                 model::Msg_Icon::Exclamation}};
    }
    return {};
}

}  // namespace analysis
