// A fresh folder per test, removed with everything in it afterwards.
#pragma once

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <future>
#include <fstream>
#include <iterator>
#include <string>

namespace analysis_test {

class Temp_Folder {
public:
    Temp_Folder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "analysis_test_XXXXXX").string();
        if (::mkdtemp(pattern.data())) Path = pattern;
    }
    ~Temp_Folder() {
        std::error_code ec;
        std::filesystem::permissions(Path, std::filesystem::perms::owner_all, ec);
        std::filesystem::remove_all(Path, ec);
    }
    Temp_Folder(const Temp_Folder&) = delete;
    Temp_Folder& operator=(const Temp_Folder&) = delete;

    std::string File(const std::string& name) const { return (std::filesystem::path(Path) / name).string(); }
    // Names of everything in the folder, to find leftover temporary files.
    std::size_t Entries() const {
        return static_cast<std::size_t>(std::distance(std::filesystem::directory_iterator(Path), {}));
    }
    std::string Path;
};

inline void Put(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

inline std::string Get(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// Runs an operation on a path that is a pipe and expects its answer within a
// second. An operation that waits for the pipe's other end is set free by
// opening and closing that end, so a fault fails the test instead of hanging
// it (a write then fails instead of ending the process).
template <class Op>
auto Answer_Within_A_Second(const std::string& pipe, Op op) {
    auto answer = std::async(std::launch::async, op);
    if (answer.wait_for(std::chrono::seconds(1)) != std::future_status::ready) {
        ADD_FAILURE() << "waited for the other end of " << pipe;
        std::signal(SIGPIPE, SIG_IGN);
        const int fd = ::open(pipe.c_str(), O_RDWR | O_NONBLOCK);
        if (fd >= 0) ::close(fd);
    }
    return answer.get();
}

}  // namespace analysis_test
