// Phase shows the smallest period of every shipped example of latvane, run
// as a student runs it.
#include <gtest/gtest.h>

#include "latvane_examples.hpp"
#include "latvane_program.hpp"
#include "support/shown_periods.hpp"

namespace program_tests {

struct Latvane_Examples {
    using Program = latvane::Latvane_Program;
    using Model = model::Latvane_Model;
    static constexpr const char* Sets[3] = {"latvane1.dat", "latvane2.dat", "latvane3.dat"};
    static const analysis::Example_Format& Format() { return latvane::Latvane_Example_Format(); }
    static analysis::Period_Detector Detector(const Model& m) { return analysis::Period_Detector(m.Cfg); }
};

INSTANTIATE_TYPED_TEST_SUITE_P(Latvane, Shown_Periods, Latvane_Examples);

}  // namespace program_tests
