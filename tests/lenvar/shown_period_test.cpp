// Phase shows the smallest period of every shipped example of lenvar, run
// as a student runs it.
#include <gtest/gtest.h>

#include "lenvar_examples.hpp"
#include "lenvar_program.hpp"
#include "moving_pivot_phase.hpp"
#include "support/shown_periods.hpp"

namespace program_tests {

struct Lenvar_Examples {
    using Program = lenvar::Lenvar_Program;
    using Model = model::Lenvar_Model;
    static constexpr const char* Sets[3] = {"pnd_cs1.dat", "pnd_cs2.dat", "pnd_cs3.dat"};
    static const analysis::Example_Format& Format() { return lenvar::Lenvar_Example_Format(); }
    static analysis::Period_Detector Detector(const Model&) { return views::Parametric_Phase_Detector(); }
};

INSTANTIATE_TYPED_TEST_SUITE_P(Lenvar, Shown_Periods, Lenvar_Examples);

}  // namespace program_tests
