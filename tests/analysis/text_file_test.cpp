#include "text_file.hpp"

#include <gtest/gtest.h>
#include <grp.h>
#include <pwd.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <climits>
#include <filesystem>
#include <functional>
#include <optional>

#include "temp_folder.hpp"

namespace {

using analysis::Zoned;
using analysis_test::Get;
using analysis_test::Put;
using analysis_test::Temp_Folder;

TEST(PrintLine, ItemsStartAtZoneBoundaries) {
    const std::string pad13(13, ' ');
    struct Case {
        std::vector<std::string> items;
        std::string line;
    } cases[] = {
        {{"a"}, "a"},
        {{"a", "b", "c"}, "a" + pad13 + "b" + pad13 + "c"},
        {{"", "x"}, std::string(14, ' ') + "x"},
        // An item that fills its zone pushes the next one a whole zone on.
        {{"12345678901234", "x"}, "12345678901234" + std::string(14, ' ') + "x"},
        {{"123456789012345", "x"}, "123456789012345" + pad13 + "x"},
    };
    for (const Case& c : cases) EXPECT_EQ(Zoned(c.items), c.line);
}

TEST(PrintLine, NumberForms) {
    EXPECT_EQ(analysis::Print_Integer(0), " 0 ");
    EXPECT_EQ(analysis::Print_Integer(-1), "-1 ");
    EXPECT_EQ(analysis::Print_Integer(32767), " 32767 ");
    EXPECT_EQ(analysis::Print_Single(0.3f, ','), " ,3 ");
    EXPECT_EQ(analysis::Print_Single(-0.5f, '.'), "-.5 ");
    EXPECT_EQ(analysis::Print_Single(12.5f, ','), " 12,5 ");
    EXPECT_EQ(analysis::Print_Single(0.0f, ','), " 0 ");
}

TEST(FileChars, Latin1AndWindows1252RoundTrip) {
    const std::string utf8 = "Gr\xC3\xB6\xC3\x9F" "e \xE2\x82\xAC \xE2\x80\x9Cq\xE2\x80\x9D";
    const std::string bytes = "Gr\xF6\xDF" "e \x80 \x93q\x94";
    EXPECT_EQ(analysis::To_File_Chars(utf8), bytes);
    EXPECT_EQ(analysis::From_File_Chars(bytes), utf8);
    // No 8-bit form: a question mark; broken UTF-8 passes as it is.
    EXPECT_EQ(analysis::To_File_Chars("\xE4\xB8\xAD|\xFF"), "?|\xFF");
}

TEST(SafeWrite, ReplacesTheFileAndLeavesNothingElse) {
    Temp_Folder dir;
    Put(dir.File("a.dat"), "old");
    ::chmod(dir.File("a.dat").c_str(), 0640);
    EXPECT_FALSE(analysis::Safe_Write(dir.File("a.dat"), "new\r\n"));
    EXPECT_EQ(Get(dir.File("a.dat")), "new\r\n");
    EXPECT_EQ(dir.Entries(), 1u);
    struct stat st {};
    ASSERT_EQ(::stat(dir.File("a.dat").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0640u);
}

TEST(SafeWrite, FailureLeavesTheOldFile) {
    Temp_Folder dir;
    // A target that is a folder: the temporary file is written, the rename
    // fails, and the temporary file goes again.
    std::filesystem::create_directory(dir.File("busy"));
    Put(dir.File("busy/keep.dat"), "kept");
    const auto e = analysis::Safe_Write(dir.File("busy"), "data");
    ASSERT_TRUE(e);
    EXPECT_EQ(e->Number, 75);
    EXPECT_EQ(Get(dir.File("busy/keep.dat")), "kept");
    EXPECT_EQ(dir.Entries(), 1u);
    // No folder at all.
    const auto missing = analysis::Safe_Write(dir.File("none/x.dat"), "data");
    ASSERT_TRUE(missing);
    EXPECT_EQ(missing->Number, 76);
    EXPECT_EQ(missing->Description, "Path not found");
}

// A name at the system's limits: a file's name (up to the folder's limit
// on one name), or, with a whole path's length given, a short name in
// folders deep enough for the path to reach the system's limit on a path.
struct Long_Name {
    const char* Name;
    std::string File;
    std::size_t Whole_Path = 0;
};

std::string Repeated(const std::string& s, std::size_t times) {
    std::string out;
    for (std::size_t i = 0; i < times; ++i) out += s;
    return out;
}

// Makes the folders of a long name in the test's folder, and gives its path.
// A whole path's length is reached with folders of at most 200 bytes and a
// short name of 60, so that only the whole path is long.
std::string Place(const Temp_Folder& dir, const Long_Name& c) {
    if (c.Whole_Path == 0) return dir.File(c.File);
    const std::size_t name_size = 60, folder_size = c.Whole_Path - 1 - name_size;
    std::string folder = dir.Path;
    while (folder.size() < folder_size) {
        const std::size_t rest = folder_size - folder.size();
        // The last folder takes what is left; the one before it leaves it a byte at least.
        const std::size_t part = rest <= 201 ? rest - 1 : std::min<std::size_t>(200, rest - 3);
        folder += "/" + std::string(part, 'd');
    }
    std::filesystem::create_directories(folder);
    return folder + "/" + std::string(name_size, 'p');
}

std::size_t Entries_Beside(const std::string& path) {
    const auto folder = std::filesystem::path(path).parent_path();
    return static_cast<std::size_t>(std::distance(std::filesystem::directory_iterator(folder), {}));
}

// The folder's limit on a name, where it is the usual 255 bytes; else the
// tests of long names are skipped.
bool Names_Of_255_Bytes() {
    const Temp_Folder dir;
    return ::pathconf(dir.Path.c_str(), _PC_NAME_MAX) == 255;
}

// Any name the system takes is saved, whatever its length, and passes the
// check made first. The temporary file beside it, 8 bytes longer than its
// target's name if it took it whole, takes only the head of a long name,
// cut between characters (of 2, 3 and 4 bytes in UTF-8), and stays within
// the system's limit on a whole path.
TEST(SafeWrite, AnyNameTheSystemTakesIsSaved) {
    if (!Names_Of_255_Bytes()) GTEST_SKIP() << "the folder's names are not limited to 255 bytes";
    std::vector<Long_Name> cases;
    for (std::size_t n = 248; n <= 255; ++n) cases.push_back({"plain", std::string(n - 4, 'n') + ".dat"});
    cases.push_back({"2-byte characters", Repeated("\xC3\xA9", 127) + "x"});
    cases.push_back({"3-byte characters", Repeated("\xE2\x82\xAC", 85)});
    cases.push_back({"4-byte characters", Repeated("\xF0\x9D\x84\x9E", 63) + "xyz"});
    cases.push_back({"a whole path of 4095 bytes", "", PATH_MAX - 1});
    for (const Long_Name& c : cases) {
        Temp_Folder dir;
        const std::string path = Place(dir, c);
        const std::string folder = std::filesystem::path(path).parent_path().string();
        const std::string name = std::filesystem::path(path).filename().string();
        SCOPED_TRACE(std::string(c.Name) + ", " + std::to_string(name.size()) + " bytes");
        EXPECT_FALSE(analysis::Check_Target(path));
        analysis::Safe_File file(path);
        if (const auto e = file.Open()) {
            ADD_FAILURE() << e->Description;
            continue;
        }
        ASSERT_EQ(Entries_Beside(path), 1u);
        const std::string temporary = std::filesystem::directory_iterator(folder)->path().filename().string();
        EXPECT_LE(temporary.size(), 255u);
        EXPECT_LT(folder.size() + 1 + temporary.size(), std::size_t{PATH_MAX});
        ASSERT_GE(temporary.size(), 8u);
        EXPECT_EQ(temporary[0], '.');
        const std::string head = temporary.substr(1, temporary.size() - 8);
        EXPECT_EQ(name.rfind(head, 0), 0u) << temporary;
        EXPECT_NE(static_cast<unsigned char>(name[head.size()]) & 0xC0, 0x80) << "a character cut in two";
        file.Write("new");
        EXPECT_FALSE(file.Commit());
        EXPECT_EQ(Get(path), "new");
        EXPECT_EQ(Entries_Beside(path), 1u);
    }
}

// A name beyond the folder's limit, or a whole path beyond the system's,
// names no file that could be made: the check made before a save and the
// save refuse it with that cause, and nothing is made.
TEST(SafeWrite, ANameTooLongForTheSystemIsRefusedWithItsCause) {
    if (!Names_Of_255_Bytes()) GTEST_SKIP() << "the folder's names are not limited to 255 bytes";
    const Long_Name cases[] = {
        {"a name of 256 bytes", std::string(252, 'n') + ".dat"},
        {"256 bytes of 2-byte characters", Repeated("\xC3\xA9", 128)},
        {"a whole path of 4096 bytes", "", PATH_MAX},
    };
    for (const Long_Name& c : cases) {
        SCOPED_TRACE(c.Name);
        Temp_Folder dir;
        const std::string path = Place(dir, c);
        const std::size_t entries = Entries_Beside(path);
        const auto cause = [](const std::optional<analysis::File_Error>& e) {
            return e ? e->Description + " (Error " + std::to_string(e->Number) + ")" : "none";
        };
        EXPECT_EQ(cause(analysis::Check_Target(path)), "Bad file name or number (Error 52)");
        EXPECT_EQ(cause(analysis::Safe_Write(path, "new")), "Bad file name or number (Error 52)");
        EXPECT_EQ(Entries_Beside(path), entries);
    }
}

// Runs body in a child process and returns what it returned; -2 when the
// child could not be started or gave no answer.
template <class Body>
int In_Child(Body&& body) {
    int fds[2];
    if (::pipe(fds) != 0) return -2;
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::close(fds[0]);
        const int result = body();
        [[maybe_unused]] const auto n = ::write(fds[1], &result, sizeof result);
        ::_exit(0);
    }
    ::close(fds[1]);
    int result = -2;
    if (pid < 0 || ::read(fds[0], &result, sizeof result) != static_cast<ssize_t>(sizeof result)) result = -2;
    ::close(fds[0]);
    if (pid > 0) ::waitpid(pid, nullptr, 0);
    return result;
}

// The error number Safe_Write gives, as the user running the tests or, for
// root, whom permissions do not bind, as the unprivileged user "nobody" in a
// child process. -1: no error; -2: the child could not become "nobody".
int Safe_Write_Error_Unprivileged(const std::string& path, const std::string& bytes) {
    if (::geteuid() != 0) {
        const auto e = analysis::Safe_Write(path, bytes);
        return e ? e->Number : -1;
    }
    return In_Child([&] {
        const passwd* nobody = ::getpwnam("nobody");
        const uid_t uid = nobody ? nobody->pw_uid : 65534;
        const gid_t gid = nobody ? nobody->pw_gid : 65534;
        if (::setgroups(0, nullptr) != 0 || ::setgid(gid) != 0 || ::setuid(uid) != 0) return -2;
        const auto e = analysis::Safe_Write(path, bytes);
        return e ? e->Number : -1;
    });
}

TEST(SafeWrite, ReadOnlyFolderReportsAndKeepsTheFile) {
    Temp_Folder dir;
    Put(dir.File("a.dat"), "old");
    // Readable and searchable by everyone, writable by no one.
    ASSERT_EQ(::chmod(dir.Path.c_str(), 0555), 0);
    ASSERT_EQ(::chmod(dir.File("a.dat").c_str(), 0644), 0);
    const int number = Safe_Write_Error_Unprivileged(dir.File("a.dat"), "new");
    ASSERT_NE(number, -2) << "no unprivileged user to run as";
    EXPECT_EQ(number, 70);
    EXPECT_EQ(Get(dir.File("a.dat")), "old");
    ::chmod(dir.Path.c_str(), 0700);
    EXPECT_EQ(dir.Entries(), 1u);
}

TEST(ReadWholeFile, BoundedAndReportsErrors) {
    Temp_Folder dir;
    Put(dir.File("a.dat"), "12345");
    EXPECT_EQ(analysis::Read_Whole_File(dir.File("a.dat"), 5).Bytes, "12345");
    const auto big = analysis::Read_Whole_File(dir.File("a.dat"), 4);
    ASSERT_TRUE(big.Error);
    EXPECT_EQ(big.Error->Number, 7);
    EXPECT_TRUE(big.Bytes.empty());
    EXPECT_EQ(analysis::Read_Whole_File(dir.Path, 100).Error->Number, 75);
}

TEST(FileTargets, PipeIsRefusedAtOnceForReadingAndWriting) {
    Temp_Folder dir;
    const std::string pipe = dir.File("pipe");
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0644), 0);
    const auto read = analysis_test::Answer_Within_A_Second(pipe, [&] { return analysis::Read_Whole_File(pipe, 100); });
    ASSERT_TRUE(read.Error);
    EXPECT_EQ(read.Error->Number, 75);
    EXPECT_EQ(read.Error->Description, "Path/File access error");
    const auto written = analysis_test::Answer_Within_A_Second(pipe, [&] { return analysis::Safe_Write(pipe, "data"); });
    ASSERT_TRUE(written);
    EXPECT_EQ(written->Number, 75);
    // The pipe stays a pipe, and no temporary file is left beside it.
    struct stat st {};
    ASSERT_EQ(::lstat(pipe.c_str(), &st), 0);
    EXPECT_TRUE(S_ISFIFO(st.st_mode));
    EXPECT_EQ(dir.Entries(), 1u);
}

TEST(FileTargets, DeviceIsReadNeverButWrittenInPlace) {
    if (!std::filesystem::is_character_file("/dev/null") || !std::filesystem::is_character_file("/dev/zero"))
        GTEST_SKIP() << "no devices";
    EXPECT_EQ(analysis::Read_Whole_File("/dev/zero", 100).Error->Number, 75);
    EXPECT_FALSE(analysis::Safe_Write("/dev/null", "data"));
    EXPECT_TRUE(std::filesystem::is_character_file("/dev/null"));
}

TEST(FileTargets, WriteProtectedFileIsKept) {
    // Decided by the file's own mode, so that it holds for the superuser as
    // well, who may write anything.
    for (const mode_t mode : {0444u, 0400u, 0464u}) {
        Temp_Folder dir;
        const std::string path = dir.File("a.dat");
        Put(path, "old");
        ASSERT_EQ(::chmod(path.c_str(), mode), 0);
        const auto e = analysis::Safe_Write(path, "new");
        ASSERT_TRUE(e) << std::oct << mode;
        EXPECT_EQ(e->Number, 70);
        EXPECT_EQ(e->Description, "Permission denied");
        EXPECT_EQ(Get(path), "old");
        EXPECT_EQ(dir.Entries(), 1u);
        struct stat st {};
        ASSERT_EQ(::stat(path.c_str(), &st), 0);
        EXPECT_EQ(st.st_mode & 0777, mode);
    }
    // Writable by its owner: replaced as usual.
    Temp_Folder dir;
    Put(dir.File("b.dat"), "old");
    ::chmod(dir.File("b.dat").c_str(), 0600);
    EXPECT_FALSE(analysis::Safe_Write(dir.File("b.dat"), "new"));
    EXPECT_EQ(Get(dir.File("b.dat")), "new");
}

TEST(FileTargets, LinkIsKeptAndItsTargetWrittenOrRefused) {
    // Each case: where the link points (relative to the folder) and whether
    // the write succeeds there; a link is never replaced by a plain file.
    struct Case {
        const char* Name;
        const char* Points_To;
        bool Written;
    };
    const Case cases[] = {
        {"to a file", "real.dat", true},
        {"to a file not there yet", "new.dat", true},
        {"through a second link", "hop", true},
        {"to a missing folder", "none/x.dat", false},
        {"to itself", "link", false},
        {"in a loop of two", "loop", false},
    };
    for (const Case& c : cases) {
        Temp_Folder dir;
        Put(dir.File("real.dat"), "old");
        std::filesystem::create_symlink("real.dat", dir.File("hop"));
        std::filesystem::create_symlink("link", dir.File("loop"));
        std::filesystem::create_symlink(c.Points_To, dir.File("link"));
        const std::size_t entries = dir.Entries();
        const auto e = analysis::Safe_Write(dir.File("link"), "new");
        EXPECT_TRUE(std::filesystem::is_symlink(dir.File("link"))) << c.Name;
        EXPECT_EQ(std::filesystem::read_symlink(dir.File("link")), c.Points_To) << c.Name;
        if (c.Written) {
            EXPECT_FALSE(e) << c.Name;
            EXPECT_EQ(Get(dir.File("link")), "new") << c.Name;
        } else {
            ASSERT_TRUE(e) << c.Name;
            EXPECT_EQ(e->Number, 76) << c.Name;
            EXPECT_EQ(Get(dir.File("real.dat")), "old") << c.Name;
        }
        // Only a file that was not there yet is added, and no temporary one.
        EXPECT_EQ(dir.Entries(), entries + (c.Written && std::string(c.Points_To) == "new.dat" ? 1 : 0)) << c.Name;
    }
}

// The error number of Safe_Write for a file on a read-only file system,
// mounted in a child process's own mount namespace. -1: no error; -2: no
// such mount could be made here.
int Safe_Write_Error_Read_Only_Mount(const std::string& folder) {
    return In_Child([&] {
        const std::string file = folder + "/a.dat";
        if ((::unshare(CLONE_NEWNS) != 0 && ::unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0) ||
            ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
            ::mount("none", folder.c_str(), "tmpfs", 0, nullptr) != 0)
            return -2;
        Put(file, "old");
        ::chmod(file.c_str(), 0644);
        if (::mount(nullptr, folder.c_str(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr) != 0) return -2;
        const auto e = analysis::Safe_Write(file, "new");
        if (Get(file) != "old") return -3;
        return e ? e->Number : -1;
    });
}

// The check made before a save (the printer dialog's, of the file it
// names): at each kind of name it finds the error Safe_Write meets there, or
// none where Safe_Write writes, and it opens, makes and changes nothing.
TEST(FileTargets, CheckFindsWhatTheSaveMeetsAndTouchesNothing) {
    namespace fs = std::filesystem;
    struct Case {
        const char* Name;
        const char* Target;
        std::function<bool(const Temp_Folder&)> Make;
    };
    const auto nothing = [](const Temp_Folder&) { return true; };
    const Case cases[] = {
        {"a new file", "x.dat", nothing},
        {"a file", "x.dat", [](const Temp_Folder& d) { return Put(d.File("x.dat"), "old"), true; }},
        {"a link to a new file", "link", [](const Temp_Folder& d) {
             fs::create_symlink("new.dat", d.File("link"));
             return true;
         }},
        {"a pipe", "x.dat", [](const Temp_Folder& d) { return ::mkfifo(d.File("x.dat").c_str(), 0644) == 0; }},
        {"a link loop", "link", [](const Temp_Folder& d) {
             fs::create_symlink("loop", d.File("link"));
             fs::create_symlink("link", d.File("loop"));
             return true;
         }},
        {"a missing folder", "none/x.dat", nothing},
        {"a file for a folder", "a/x.dat", [](const Temp_Folder& d) { return Put(d.File("a"), "a"), true; }},
        {"a folder", "x.dat", [](const Temp_Folder& d) { return fs::create_directory(d.File("x.dat")); }},
        {"a write-protected file", "x.dat", [](const Temp_Folder& d) {
             Put(d.File("x.dat"), "old");
             return ::chmod(d.File("x.dat").c_str(), 0444) == 0;
         }},
        {"a device", "x.dat", [](const Temp_Folder& d) {
             return ::mknod(d.File("x.dat").c_str(), S_IFCHR | 0666, makedev(1, 3)) == 0;
         }},
    };
    const auto number = [](const std::optional<analysis::File_Error>& e) { return e ? e->Number : 0; };
    const auto regular = [](const std::string& path) {
        std::error_code ec;
        return fs::is_regular_file(path, ec);
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Temp_Folder dir;
        if (!c.Make(dir)) continue;  // a device where none can be made
        const std::string path = dir.File(c.Target);
        const std::size_t entries = dir.Entries();
        const std::string bytes = regular(path) ? Get(path) : "";
        const auto checked = analysis_test::Answer_Within_A_Second(path, [&] { return analysis::Check_Target(path); });
        EXPECT_EQ(dir.Entries(), entries);
        if (regular(path)) EXPECT_EQ(Get(path), bytes);
        const auto saved = analysis_test::Answer_Within_A_Second(path, [&] { return analysis::Safe_Write(path, "new"); });
        EXPECT_EQ(number(checked), number(saved));
    }
}

TEST(FileTargets, ReadOnlyFileSystemIsAnAccessErrorNotAPermission) {
    const auto e = analysis::file_errors::From_Errno(EROFS);
    EXPECT_EQ(e.Number, 75);
    EXPECT_EQ(e.Description, "Path/File access error");
    Temp_Folder dir;
    const int number = Safe_Write_Error_Read_Only_Mount(dir.Path);
    if (number == -2) GTEST_SKIP() << "no read-only mount can be made here";
    EXPECT_NE(number, -3) << "the file was changed";
    EXPECT_EQ(number, 75);
}

}  // namespace
