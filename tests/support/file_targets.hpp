// Names that are no place for a file the package writes, made in a test's
// folder, and a look at a name that shows any change made there. Nothing
// here opens a pipe: that would wait for a reader.
#pragma once

#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

namespace file_targets {

namespace fs = std::filesystem;

struct Target {
    const char* Name;
    // The error the save gives for it, as its message's first line.
    const char* Cause;
    // Makes it at the given name; false where this machine cannot.
    std::function<bool(const fs::path&)> Make;
    // The name it stands at in its folder.
    std::string File = "sheet.pdf";
};

// Each refused at the save, and the name left as it was.
inline const std::vector<Target>& Refused() {
    static const std::vector<Target> targets = {
        {"a named pipe", "Path/File access error",
         [](const fs::path& p) { return ::mkfifo(p.c_str(), 0644) == 0; }},
        {"a link loop", "Path not found",
         [](const fs::path& p) {
             const fs::path other = p.string() + ".other";
             fs::create_symlink(other.filename(), p);
             fs::create_symlink(p.filename(), other);
             return true;
         }},
        {"a link into a missing folder", "Path not found",
         [](const fs::path& p) {
             fs::create_symlink("none/sheet.pdf", p);
             return true;
         }},
        {"a folder", "Path/File access error",
         [](const fs::path& p) {
             fs::create_directory(p);
             std::ofstream(p / "keep") << "kept";
             return true;
         }},
        {"a write-protected file", "Permission denied",
         [](const fs::path& p) {
             std::ofstream(p) << "old";
             return ::chmod(p.c_str(), 0444) == 0;
         }},
        // One byte beyond what the folder takes for a name (where the
        // usual 255 bytes: 256).
        {"a name too long for the folder", "Bad file name or number", [](const fs::path&) { return true; },
         std::string(252, 'n') + ".pdf"},
    };
    return targets;
}

// A character device of the given numbers (1, 3 takes anything; 1, 7 is
// full), where the test may make one.
inline bool Make_Device(const fs::path& p, unsigned major_number, unsigned minor_number) {
    return ::mknod(p.c_str(), S_IFCHR | 0666, makedev(major_number, minor_number)) == 0;
}

// What is at a name: its kind and mode, where a link points, a file's
// bytes, a folder's entries and their bytes, a device's numbers.
inline std::string Look(const fs::path& p) {
    struct stat st {};
    if (::lstat(p.c_str(), &st) != 0) return "absent";
    std::ostringstream out;
    out << std::oct << st.st_mode << std::dec;
    const auto bytes = [](const fs::path& f) {
        std::ifstream in(f, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    };
    if (S_ISLNK(st.st_mode)) {
        out << " -> " << fs::read_symlink(p).string();
    } else if (S_ISREG(st.st_mode)) {
        out << " " << bytes(p);
    } else if (S_ISDIR(st.st_mode)) {
        std::vector<std::string> entries;
        for (const auto& e : fs::directory_iterator(p))
            entries.push_back(e.path().filename().string() + (e.is_regular_file() ? "=" + bytes(e.path()) : ""));
        std::sort(entries.begin(), entries.end());
        for (const std::string& e : entries) out << " " << e;
    } else if (S_ISCHR(st.st_mode) || S_ISBLK(st.st_mode)) {
        out << " " << major(st.st_rdev) << "," << minor(st.st_rdev);
    }
    return out.str();
}

// The names in a folder, sorted: a file left beside a target shows.
inline std::vector<std::string> Names(const fs::path& dir) {
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(dir)) names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

}  // namespace file_targets
