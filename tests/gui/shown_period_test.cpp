// Phase shows the smallest period of every shipped example of torvik, run
// as a student runs it.
#include <gtest/gtest.h>

#include "example_file.hpp"
#include "support/program_fixture.hpp"
#include "support/shown_periods.hpp"
#include "torvik_model.hpp"
#include "torvik_program.hpp"

namespace {

struct Torvik_Periods : program_tests::Program_Fixture<torvik::Torvik_Program, model::Torvik_Model>,
                        ::testing::WithParamInterface<int> {};

TEST_P(Torvik_Periods, EveryExampleShowsItsSmallestPeriod) {
    auto phase = program.Make_Phase(m, targets);
    shown_periods::Expect_Every_Example({"torvik1.dat", "torvik2.dat", "torvik3.dat"}, GetParam(),
                                        analysis::Torvik_Example_Format(), *phase, S, m,
                                        analysis::Period_Detector(m.Cfg));
}

INSTANTIATE_TEST_SUITE_P(Sets, Torvik_Periods, ::testing::Values(0, 1, 2), shown_periods::Set_Name);

}  // namespace
