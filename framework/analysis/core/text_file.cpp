#include "text_file.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <filesystem>
#include <system_error>
#include <utility>

#include "numbers.hpp"

namespace analysis {

namespace fs = std::filesystem;

// Links followed from a target before it counts as a loop (the system's own
// limit for a path).
constexpr int MAX_LINK_HOPS = 40;

namespace file_errors {
File_Error Overflow() { return {6, "Overflow"}; }
File_Error Out_Of_Memory() { return {7, "Out of memory"}; }
File_Error Type_Mismatch() { return {13, "Type mismatch"}; }
File_Error Input_Past_End() { return {62, "Input past end of file"}; }
File_Error Invalid_Value() { return {380, "Invalid property value"}; }
File_Error Not_A_File() { return {75, "Path/File access error"}; }

File_Error From_Errno(int err) {
    switch (err) {
        case ENOENT:
        case ENOTDIR:
        case ELOOP: return {76, "Path not found"};
        case EACCES:
        case EPERM: return {70, "Permission denied"};
        case EROFS:
        case EISDIR:
        case EBUSY:
        case ETXTBSY: return {75, "Path/File access error"};
        case ENOSPC:
        case EDQUOT:
        case EFBIG: return {61, "Disk full"};
        case EMFILE:
        case ENFILE: return {67, "Too many files"};
        case ENAMETOOLONG: return {52, "Bad file name or number"};
        default: return {57, "Device I/O error"};
    }
}
}  // namespace file_errors

std::string Zoned(const std::vector<std::string>& items) {
    std::string line;
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (i > 0) {
            const std::size_t next = (line.size() / PRINT_ZONE + 1) * PRINT_ZONE;
            line.append(next - line.size(), ' ');
        }
        line += items[i];
    }
    return line;
}

std::string Print_Integer(long value) {
    return (value < 0 ? "-" : " ") + std::to_string(value < 0 ? -static_cast<long long>(value) : value) + " ";
}

std::string Print_Single(float value, char sep) {
    std::string s = num::plain(value);
    for (char& c : s)
        if (c == '.') c = sep;
    return s + " ";
}

namespace {
// Windows-1252 bytes 0x80..0x9F; 0 where the code page leaves a hole (those
// bytes read as the Latin-1 control of the same number).
constexpr std::array<char32_t, 32> CP1252_HIGH = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

void append_utf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out.push_back(static_cast<char>(c));
    } else if (c < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (c >> 6)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xE0 | (c >> 12)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
}

// Decodes one UTF-8 sequence at i; nullopt (and i unchanged) when the bytes
// there are no valid sequence.
std::optional<char32_t> next_utf8(std::string_view s, std::size_t& i) {
    const auto b = [&](std::size_t k) { return static_cast<unsigned char>(s[k]); };
    const unsigned char c = b(i);
    int len = 0;
    char32_t cp = 0;
    if (c < 0x80) {
        ++i;
        return c;
    } else if ((c & 0xE0) == 0xC0) {
        len = 2;
        cp = c & 0x1F;
    } else if ((c & 0xF0) == 0xE0) {
        len = 3;
        cp = c & 0x0F;
    } else if ((c & 0xF8) == 0xF0) {
        len = 4;
        cp = c & 0x07;
    } else {
        return std::nullopt;
    }
    if (i + static_cast<std::size_t>(len) > s.size()) return std::nullopt;
    for (int k = 1; k < len; ++k) {
        const unsigned char t = b(i + static_cast<std::size_t>(k));
        if ((t & 0xC0) != 0x80) return std::nullopt;
        cp = (cp << 6) | (t & 0x3F);
    }
    static constexpr char32_t MIN_FOR_LEN[5] = {0, 0, 0x80, 0x800, 0x10000};
    if (cp < MIN_FOR_LEN[len] || cp > 0x10FFFF) return std::nullopt;
    i += static_cast<std::size_t>(len);
    return cp;
}
}  // namespace

std::string To_File_Chars(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size());
    std::size_t i = 0;
    while (i < utf8.size()) {
        const std::optional<char32_t> cp = next_utf8(utf8, i);
        if (!cp) {
            out.push_back(utf8[i++]);
            continue;
        }
        if (*cp < 0x100) {
            out.push_back(static_cast<char>(*cp));
            continue;
        }
        char byte = '?';
        for (std::size_t k = 0; k < CP1252_HIGH.size(); ++k)
            if (CP1252_HIGH[k] == *cp) byte = static_cast<char>(0x80 + k);
        out.push_back(byte);
    }
    return out;
}

std::string From_File_Chars(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size());
    for (const char ch : bytes) {
        const unsigned char c = static_cast<unsigned char>(ch);
        char32_t cp = c;
        if (c >= 0x80 && c < 0xA0 && CP1252_HIGH[c - 0x80] != 0) cp = CP1252_HIGH[c - 0x80];
        append_utf8(out, cp);
    }
    return out;
}

Read_Result Read_Whole_File(const std::string& path, std::size_t max_bytes) {
    Read_Result r;
    // Opened without waiting: a pipe with no writer would otherwise hold the
    // program at the open for good. Only a regular file is read.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        r.Error = file_errors::From_Errno(errno);
        return r;
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        r.Error = file_errors::Not_A_File();
        return r;
    }
    const int flags = ::fcntl(fd, F_GETFL);
    if (flags >= 0) ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
    char chunk[65536];
    for (;;) {
        const ssize_t n = ::read(fd, chunk, sizeof chunk);
        if (n < 0) {
            if (errno == EINTR) continue;
            r.Error = file_errors::From_Errno(errno);
            break;
        }
        if (n == 0) break;
        if (r.Bytes.size() + static_cast<std::size_t>(n) > max_bytes) {
            r.Error = file_errors::Out_Of_Memory();
            break;
        }
        r.Bytes.append(chunk, static_cast<std::size_t>(n));
    }
    ::close(fd);
    if (r.Error) r.Bytes.clear();
    return r;
}

Safe_File::Safe_File(std::string target) : Target(std::move(target)) {}

Safe_File::~Safe_File() { Abandon(); }

namespace {

// A name with its links followed: the file a chain of links ends at (the
// name itself when it is no link), and what is there now.
struct Resolved_Target {
    fs::path Path;
    bool Exists = false;
    struct stat St {};
};

// A link is kept: the file it points to is the one replaced (or made, when
// the link points to a file that is not there yet). A link whose chain never
// ends, or that cannot be read, is refused.
std::optional<File_Error> Resolve_Target(const std::string& name, Resolved_Target& r) {
    if (name.empty()) return file_errors::From_Errno(ENOENT);
    fs::path target(name);
    for (int hops = 0;; ++hops) {
        std::error_code ec;
        if (!fs::is_symlink(target, ec)) break;
        if (hops == MAX_LINK_HOPS) return file_errors::From_Errno(ELOOP);
        const fs::path to = fs::read_symlink(target, ec);
        if (ec) return file_errors::From_Errno(ec.value());
        target = to.is_absolute() ? to : target.parent_path() / to;
    }
    r.Path = target;
    r.Exists = ::stat(target.c_str(), &r.St) == 0;
    return std::nullopt;
}

bool Is_Device(const struct stat& st) { return S_ISCHR(st.st_mode) || S_ISBLK(st.st_mode); }

// What no file of the package is ever put in place of: a pipe or a socket
// (opening a pipe waits for a reader that may never come), and a
// write-protected file, which the rename would replace, since only the
// folder's permission counts for that. The file's mode bits decide, so the
// protection holds for the superuser too; a file on a read-only file system
// gives that error, not the permission's.
std::optional<File_Error> Target_Refusal(const Resolved_Target& r) {
    if (!r.Exists) return std::nullopt;
    if (S_ISREG(r.St.st_mode)) {
        const int denied = (r.St.st_mode & S_IWUSR) == 0             ? EACCES
                           : ::access(r.Path.c_str(), W_OK) != 0 ? errno
                                                                 : 0;
        if (denied != 0) return file_errors::From_Errno(denied);
        return std::nullopt;
    }
    if (S_ISDIR(r.St.st_mode) || Is_Device(r.St)) return std::nullopt;
    return file_errors::Not_A_File();
}

// The temporary file made beside a target: its name for mkstemp (the X's
// at its end), or the errno that a file at the target meets for its folder
// or its name.
struct Temporary_Name {
    std::string Pattern;
    int Error = 0;
};

constexpr std::string_view TEMPORARY_HEAD = ".";
constexpr std::string_view TEMPORARY_TAIL = ".XXXXXX";

// The temporary file is hidden, named after its target, and unique by the
// tail mkstemp fills in. Its name is 8 bytes longer than the target's, so of
// a long name only the head is taken, enough for the temporary to fit the
// folder's limit on a name (and the system's on a whole path), cut before a
// character rather than inside one. A target whose own name is beyond those
// limits is refused: no file of that name could be made. The folder is
// looked at first, as the system does, so that a missing folder says so.
Temporary_Name Temporary_Beside(const fs::path& target) {
    const fs::path folder = target.parent_path().empty() ? fs::path(".") : target.parent_path();
    const std::string name = target.filename().string();
    struct stat st {};
    if (::stat(folder.c_str(), &st) != 0) return {{}, errno};
    if (!S_ISDIR(st.st_mode)) return {{}, ENOTDIR};
    errno = 0;
    long name_max = ::pathconf(folder.c_str(), _PC_NAME_MAX);
    if (name_max < 0) {
        if (errno != 0) return {{}, errno};
        name_max = NAME_MAX;
    }
    if (name.size() > static_cast<std::size_t>(name_max) || target.string().size() >= PATH_MAX)
        return {{}, ENAMETOOLONG};
    const std::string head = (folder / std::string(TEMPORARY_HEAD)).string();
    const long tail = static_cast<long>(TEMPORARY_TAIL.size());
    const long room = std::min(name_max - static_cast<long>(TEMPORARY_HEAD.size()) - tail,
                               long{PATH_MAX} - 1 - static_cast<long>(head.size()) - tail);
    if (room < 0) return {{}, ENAMETOOLONG};
    std::size_t keep = std::min(name.size(), static_cast<std::size_t>(room));
    // A UTF-8 character cut in two loses its head too (at most three bytes
    // back: a name in another 8-bit set is cut where it is).
    const auto continues = [&](std::size_t i) { return (static_cast<unsigned char>(name[i]) & 0xC0) == 0x80; };
    if (keep < name.size()) {
        std::size_t cut = keep;
        while (cut > 0 && keep - cut < 3 && continues(cut)) --cut;
        if (!continues(cut)) keep = cut;
    }
    return {head + name.substr(0, keep) + std::string(TEMPORARY_TAIL), 0};
}

}  // namespace

std::optional<File_Error> Check_Target(const std::string& path) {
    Resolved_Target r;
    if (auto e = Resolve_Target(path, r)) return e;
    if (auto e = Target_Refusal(r)) return e;
    // The rename cannot put a file over a folder.
    if (r.Exists && S_ISDIR(r.St.st_mode)) return file_errors::From_Errno(EISDIR);
    // A device is written in place: its folder plays no part.
    if (r.Exists && Is_Device(r.St)) return std::nullopt;
    // The temporary file is made in the target's folder, and renamed there.
    if (const int err = Temporary_Beside(r.Path).Error) return file_errors::From_Errno(err);
    const fs::path folder = r.Path.parent_path().empty() ? fs::path(".") : r.Path.parent_path();
    if (::access(folder.c_str(), W_OK | X_OK) != 0) return file_errors::From_Errno(errno);
    return std::nullopt;
}

std::optional<File_Error> Safe_File::Open() {
    Abandon();
    Error.reset();
    Resolved_Target resolved;
    if (auto e = Resolve_Target(Target, resolved)) {
        Error = e;
        return Error;
    }
    const fs::path target = resolved.Path;
    Target = target.string();
    Direct = false;
    if (auto e = Target_Refusal(resolved)) {
        Error = e;
        return Error;
    }
    // Renaming over a device would put a plain file in its place (and, for
    // the superuser, remove the device): a device is written in place.
    if (resolved.Exists && Is_Device(resolved.St)) {
        const int fd = ::open(Target.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0) {
            Error = file_errors::From_Errno(errno);
            return Error;
        }
        // The name may have changed between the look and the open.
        struct stat opened {};
        if (::fstat(fd, &opened) != 0 || !Is_Device(opened)) {
            ::close(fd);
            Error = file_errors::Not_A_File();
            return Error;
        }
        const int flags = ::fcntl(fd, F_GETFL);
        if (flags >= 0) ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
        Fd = fd;
        Direct = true;
        return std::nullopt;
    }
    Temporary_Name temporary = Temporary_Beside(target);
    if (temporary.Error != 0) {
        Error = file_errors::From_Errno(temporary.Error);
        return Error;
    }
    std::string& pattern = temporary.Pattern;
    const int fd = ::mkstemp(pattern.data());
    if (fd < 0) {
        Error = file_errors::From_Errno(errno);
        return Error;
    }
    Fd = fd;
    Temp_Path = pattern;
    // mkstemp gives owner-only access; the new file gets the old one's mode, or
    // the usual mode of a new document.
    ::fchmod(Fd, resolved.Exists ? (resolved.St.st_mode & 07777) : 0644);
    return std::nullopt;
}

void Safe_File::Flush() {
    std::size_t done = 0;
    while (!Error && done < Buffer.size()) {
        const ssize_t n = ::write(Fd, Buffer.data() + done, Buffer.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            Error = file_errors::From_Errno(errno);
        } else if (n == 0) {
            // Nothing taken and no error: the device has no room left.
            Error = file_errors::From_Errno(ENOSPC);
        } else {
            done += static_cast<std::size_t>(n);
        }
    }
    Buffer.clear();
}

void Safe_File::Write(std::string_view bytes) {
    if (Error || Fd < 0) return;
    Buffer.append(bytes);
    if (Buffer.size() >= (1u << 16)) Flush();
}

std::optional<File_Error> Safe_File::Commit() {
    if (Fd < 0 && !Error) Error = file_errors::From_Errno(EBADF);
    if (!Error) Flush();
    if (!Error && !Direct && ::fsync(Fd) != 0) Error = file_errors::From_Errno(errno);
    if (Fd >= 0) {
        if (::close(Fd) != 0 && !Error) Error = file_errors::From_Errno(errno);
        Fd = -1;
    }
    if (!Error && !Direct && std::rename(Temp_Path.c_str(), Target.c_str()) != 0) Error = file_errors::From_Errno(errno);
    if (Error) {
        Abandon();
        return Error;
    }
    Temp_Path.clear();
    return std::nullopt;
}

void Safe_File::Abandon() {
    if (Fd >= 0) {
        ::close(Fd);
        Fd = -1;
    }
    if (!Temp_Path.empty()) {
        ::unlink(Temp_Path.c_str());
        Temp_Path.clear();
    }
    Buffer.clear();
}

std::optional<File_Error> Safe_Write(const std::string& path, std::string_view bytes) {
    Safe_File f(path);
    if (auto e = f.Open()) return e;
    f.Write(bytes);
    return f.Commit();
}

}  // namespace analysis
