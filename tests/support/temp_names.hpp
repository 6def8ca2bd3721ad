// Names in the shared temporary folder that belong to one test process.
// Two test runs on one machine (two checkouts, or a developer's run beside
// CI's) use that folder at the same time: under a fixed name one run would
// remove or overwrite what the other is still reading.
#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <system_error>

namespace temp_names {

// `name` made this process's own, its id before the extension
// ("rows.dat" becomes "rows_4711.dat"): temporaries named after the file
// carry the id too.
inline std::string Own(const std::string& name) {
    const std::filesystem::path p(name);
    return p.stem().string() + "_" + std::to_string(::getpid()) + p.extension().string();
}

// That name in the temporary folder.
inline std::string Own_Temp_File(const std::string& name) { return ::testing::TempDir() + Own(name); }

// A folder made for one test in the temporary folder, under a name no other
// process holds (mkdtemp), removed with what is in it.
class Fresh_Folder {
public:
    explicit Fresh_Folder(const std::string& stem) {
        std::string pattern = ::testing::TempDir() + stem + "_XXXXXX";
        if (::mkdtemp(pattern.data())) Path = pattern;
        else ADD_FAILURE() << "no folder " << pattern;
    }
    ~Fresh_Folder() {
        std::error_code ec;
        if (!Path.empty()) std::filesystem::remove_all(Path, ec);
    }
    Fresh_Folder(const Fresh_Folder&) = delete;
    Fresh_Folder& operator=(const Fresh_Folder&) = delete;

    // Emptied for the next case; the folder keeps its name, which a folder
    // removed and made again under it would not hold for certain.
    void Empty() const {
        for (const auto& e : std::filesystem::directory_iterator(Path)) std::filesystem::remove_all(e.path());
    }

    std::filesystem::path Path;
};

}  // namespace temp_names
