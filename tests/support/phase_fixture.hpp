// A program's Phase view on a fixture of the program, loaded at speed 20,
// shown and run tick by tick.
#pragma once

#include <memory>

#include "program_fixture.hpp"

namespace program_tests {

// `Probe` is the program's view with its protected procedures in reach.
template <class Program, class Model, class Probe>
struct Phase_Fixture : Program_Fixture<Program, Model> {
    Phase_Fixture() : Program_Fixture<Program, Model>(20) {}
    // The view shown (again) after another window; `code`, when given, is
    // what that window wrote.
    void Show(const char* code = nullptr) {
        if (!phase) phase = std::make_unique<Probe>(this->m, this->program, this->targets);
        plat::Form other;
        other.Show();
        if (code) this->S.Form_Code = code;
        phase->Show();
    }
    // New settings, as the Settings dialog leaves them.
    void Settings_Left(const Typed& t) {
        this->Accept(t);
        this->S.Form_Code = "St";
    }
    // Ticks through n drive periods, at most Tick_Limit ticks each.
    void Run_Periods(int n) {
        for (int k = 0; k < n; ++k) {
            const Integer p = this->S.Period_Count;
            for (int i = 0; i < Tick_Limit && this->S.Period_Count == p; ++i) phase->Tick();
        }
    }
    void Run_Period() { Run_Periods(1); }
    static int Count(const plat::Picture* p, Color c) { return Pixels_Of(p, c); }
    int Tick_Limit = 10000;
    std::unique_ptr<Probe> phase;
};

}  // namespace program_tests
