// Phase shows the smallest period of every shipped example of spirel, run
// as a student runs it.
#include <gtest/gtest.h>

#include "spirel_examples.hpp"
#include "spirel_phase.hpp"
#include "spirel_program.hpp"
#include "support/shown_periods.hpp"

namespace program_tests {

struct Spirel_Examples {
    using Program = spirel::Spirel_Program;
    using Model = model::Spirel_Model;
    static constexpr const char* Sets[3] = {"spirel1.dat", "spirel2.dat", "spirel3.dat"};
    static const analysis::Example_Format& Format() { return spirel::Spirel_Example_Format(); }
    static analysis::Period_Detector Detector(const Model&) { return spirel::Phase_Detector(); }
};

INSTANTIATE_TYPED_TEST_SUITE_P(Spirel, Shown_Periods, Spirel_Examples);

}  // namespace program_tests
