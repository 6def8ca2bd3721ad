// Phase shows the smallest period of every shipped example of torvik, run
// as a student runs it.
#include <gtest/gtest.h>

#include "example_file.hpp"
#include "support/shown_periods.hpp"
#include "torvik_model.hpp"
#include "torvik_program.hpp"

namespace program_tests {

struct Torvik_Examples {
    using Program = torvik::Torvik_Program;
    using Model = model::Torvik_Model;
    static constexpr const char* Sets[3] = {"torvik1.dat", "torvik2.dat", "torvik3.dat"};
    static const analysis::Example_Format& Format() { return analysis::Torvik_Example_Format(); }
    static analysis::Period_Detector Detector(const Model& m) { return analysis::Period_Detector(m.Cfg); }
};

INSTANTIATE_TYPED_TEST_SUITE_P(Torvik, Shown_Periods, Torvik_Examples);

}  // namespace program_tests
