// What the analysis files have in common: the line layout of sequential
// "print" output (print zones, the integer form, CR LF), the 8-bit character
// set of the files, the error numbers and texts that the windows show, and
// the safe way of replacing a file.
//
// Text in memory is UTF-8 (what the windows hand over); files hold one byte
// per character.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model_module.hpp"

namespace analysis {

// Width of one print zone: items of one line start at columns 1, 15, 29, ...
constexpr int PRINT_ZONE = 14;
constexpr std::string_view CRLF = "\r\n";

// An error of a file operation as the windows show it: a number and its
// description. The numbers are the ones users of the package know from its
// messages ("Input past end of file (Error  62)").
struct File_Error {
    int Number = 0;
    std::string Description;
};

namespace file_errors {
File_Error Overflow();             // 6: an integer item beyond 16 bits
File_Error Out_Of_Memory();        // 7: a file too large to be one of ours
File_Error Type_Mismatch();        // 13: an item that is not an integer
File_Error Input_Past_End();       // 62: the file ends before its layout does
File_Error Invalid_Value();        // 380: an integer outside its field's range
File_Error Not_A_File();           // 75: a pipe, socket or folder named as a file
// The error of a failed system call, from its errno.
File_Error From_Errno(int err);
}  // namespace file_errors

// A message box that a window shows for a file operation.
struct File_Message {
    std::string Text;
    std::string Title;
    model::Msg_Icon Icon = model::Msg_Icon::None;
};

// The items of one print statement separated by commas: each item after the
// first starts at the next zone boundary strictly after the text so far, so
// two items never run together. No line end is added.
std::string Zoned(const std::vector<std::string>& items);

// An integer as print writes it: a blank or a minus, the digits, one blank.
std::string Print_Integer(long value);

// A single-precision number as print writes it: plain() with the given
// decimal separator in place of ".", and one trailing blank.
std::string Print_Single(float value, char sep);

// UTF-8 text to the files' 8-bit set: Latin-1, and the few further
// characters of Windows-1252 (the euro sign, typographic quotes ...) by their
// Windows-1252 bytes, so that whatever a file gave on reading is written back.
// Other characters become "?". Bytes that are no valid UTF-8 pass unchanged.
std::string To_File_Chars(std::string_view utf8);

// The files' 8-bit text (read as Windows-1252) to UTF-8.
std::string From_File_Chars(std::string_view bytes);

// Reads a whole regular file of at most max_bytes. Errors: the system's,
// Not_A_File for anything else (a folder, a pipe, a device), or Out_Of_Memory
// for a longer file.
struct Read_Result {
    std::string Bytes;
    std::optional<File_Error> Error;
};
Read_Result Read_Whole_File(const std::string& path, std::size_t max_bytes);

// The error that Safe_File would meet at `path` before writing anything (a
// pipe or socket, a link loop or a missing folder, a folder, a
// write-protected file or folder), found without opening or making anything
// there. A device passes: it is written in place.
std::optional<File_Error> Check_Target(const std::string& path);

// Replaces a file safely: the bytes go to a temporary file in the target's
// folder, which is flushed to the disk and renamed over the target only when
// everything was written. Until Commit the target is untouched; a Safe_File
// that is destroyed or abandoned before Commit removes its temporary file.
class Safe_File {
public:
    explicit Safe_File(std::string target);
    ~Safe_File();
    Safe_File(const Safe_File&) = delete;
    Safe_File& operator=(const Safe_File&) = delete;

    // Creates the temporary file. Must succeed before Write.
    std::optional<File_Error> Open();
    // Buffers bytes; the first failure is kept and later writes do nothing.
    void Write(std::string_view bytes);
    // Flushes, syncs, closes and renames over the target.
    std::optional<File_Error> Commit();
    // Removes the temporary file; the target stays as it was.
    void Abandon();

private:
    void Flush();
    std::string Target;
    std::string Temp_Path;
    int Fd = -1;
    // A target that is a device cannot be replaced: it is written straight
    // through. A pipe or socket is refused, as is a write-protected file.
    bool Direct = false;
    std::string Buffer;
    std::optional<File_Error> Error;
};

// Safe_File for a text already in memory.
std::optional<File_Error> Safe_Write(const std::string& path, std::string_view bytes);

}  // namespace analysis
