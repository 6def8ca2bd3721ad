// Phase shows the smallest period of every shipped example of quadrel, run
// as a student runs it.
#include <gtest/gtest.h>

#include "example_file.hpp"
#include "quadrel_program.hpp"
#include "support/shown_periods.hpp"

namespace program_tests {

struct Quadrel_Examples {
    using Program = quadrel::Quadrel_Program;
    using Model = model::Quadrel_Model;
    static constexpr const char* Sets[3] = {"quadrel1.dat", "quadrel2.dat", "quadrel3.dat"};
    static const analysis::Example_Format& Format() { return analysis::Torvik_Example_Format(); }
    static analysis::Period_Detector Detector(const Model& m) { return analysis::Period_Detector(m.Cfg); }
};

INSTANTIATE_TYPED_TEST_SUITE_P(Quadrel, Shown_Periods, Quadrel_Examples);

}  // namespace program_tests
