// Phase shows the smallest period of every shipped example of dravik, run
// as a student runs it, and of a start in the middle of the parametric
// resonance, where the swing spirals in slowly.
#include <gtest/gtest.h>

#include "dravik_examples.hpp"
#include "dravik_phase.hpp"
#include "dravik_program.hpp"
#include "support/shown_periods.hpp"

namespace program_tests {

struct Dravik_Examples {
    using Program = dravik::Dravik_Program;
    using Model = model::Dravik_Model;
    static constexpr const char* Sets[3] = {"dravik1.dat", "dravik2.dat", "dravik3.dat"};
    static const analysis::Example_Format& Format() { return dravik::Dravik_Example_Format(); }
    static analysis::Period_Detector Detector(const Model&) { return dravik::Phase_Detector(); }
};

INSTANTIATE_TYPED_TEST_SUITE_P(Dravik, Shown_Periods, Dravik_Examples);

}  // namespace program_tests

namespace {

// The axis at 1.95 times the natural frequency (15 percent, Q 18.1), the
// pendulum released at rest from 30 degrees: the swing settles on period 2,
// and comes within the tolerance at 6 first.
using Dravik_Start = program_tests::Program_Fixture<dravik::Dravik_Program, model::Dravik_Model>;

TEST_F(Dravik_Start, MiddleOfTheResonanceShowsPeriodTwo) {
    auto phase = program.Make_Phase(m, targets);
    analysis::Example_Record rec =
        shown_periods::Shipped_Record("dravik1.dat", dravik::Dravik_Example_Format(), " Parametric resonance");
    rec.Name = " At 1.95 from 30 degrees";
    rec.Freq_Text = "1.95";
    rec.Angle0_Text = "30";
    const shown_periods::Example_Run r =
        shown_periods::Run_Example(*phase, dravik::Dravik_Example_Format(), rec, S, m, dravik::Phase_Detector());
    EXPECT_EQ(r.Period, 2);
    shown_periods::Expect_Smallest_Shown(r);
}

}  // namespace
