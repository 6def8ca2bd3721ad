// Guards that give back what a test changes in the process, whatever way the
// test ends (a failed ASSERT returns early): the decimal separator, the
// current directory, and any other undo step.
#pragma once

#include <filesystem>
#include <functional>
#include <utility>

#include "numbers.hpp"

namespace test_guards {

// Sets the decimal separator the number conventions use and restores the one
// before. Declared before the model in a fixture, so that Init_Defaults probes
// the separator set here, not the user's locale.
class Separator_Guard {
public:
    explicit Separator_Guard(char sep) : previous_(num::Decimal_Separator()) { num::Set_Decimal_Separator(sep); }
    ~Separator_Guard() { num::Set_Decimal_Separator(previous_); }
    Separator_Guard(const Separator_Guard&) = delete;
    Separator_Guard& operator=(const Separator_Guard&) = delete;

private:
    char previous_;
};

// Makes `dir` the current directory and returns to the previous one.
class Directory_Guard {
public:
    explicit Directory_Guard(const std::filesystem::path& dir) : previous_(std::filesystem::current_path()) {
        std::filesystem::current_path(dir);
    }
    ~Directory_Guard() {
        std::error_code ec;
        std::filesystem::current_path(previous_, ec);
    }
    Directory_Guard(const Directory_Guard&) = delete;
    Directory_Guard& operator=(const Directory_Guard&) = delete;

private:
    std::filesystem::path previous_;
};

// Runs an undo step when the scope ends.
class On_Exit {
public:
    explicit On_Exit(std::function<void()> undo) : undo_(std::move(undo)) {}
    ~On_Exit() {
        if (undo_) undo_();
    }
    On_Exit(const On_Exit&) = delete;
    On_Exit& operator=(const On_Exit&) = delete;

private:
    std::function<void()> undo_;
};

}  // namespace test_guards
