// Phase shows the smallest period of every shipped example of quadrel, run
// as a student runs it.
#include <gtest/gtest.h>

#include "example_file.hpp"
#include "quadrel_program.hpp"
#include "support/program_fixture.hpp"
#include "support/shown_periods.hpp"

namespace {

struct Quadrel_Periods : program_tests::Program_Fixture<quadrel::Quadrel_Program, model::Quadrel_Model>,
                         ::testing::WithParamInterface<int> {};

TEST_P(Quadrel_Periods, EveryExampleShowsItsSmallestPeriod) {
    auto phase = program.Make_Phase(m, targets);
    shown_periods::Expect_Every_Example({"quadrel1.dat", "quadrel2.dat", "quadrel3.dat"}, GetParam(),
                                        analysis::Torvik_Example_Format(), *phase, S, m,
                                        analysis::Period_Detector(m.Cfg));
}

INSTANTIATE_TEST_SUITE_P(Sets, Quadrel_Periods, ::testing::Values(0, 1, 2), shown_periods::Set_Name);

}  // namespace
