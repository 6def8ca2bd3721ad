// Phase shows the smallest period of every shipped example of spirel, run
// as a student runs it.
#include <gtest/gtest.h>

#include "spirel_examples.hpp"
#include "spirel_phase.hpp"
#include "spirel_program.hpp"
#include "support/program_fixture.hpp"
#include "support/shown_periods.hpp"

namespace {

struct Spirel_Periods : program_tests::Program_Fixture<spirel::Spirel_Program, model::Spirel_Model>,
                        ::testing::WithParamInterface<int> {};

TEST_P(Spirel_Periods, EveryExampleShowsItsSmallestPeriod) {
    auto phase = program.Make_Phase(m, targets);
    shown_periods::Expect_Every_Example({"spirel1.dat", "spirel2.dat", "spirel3.dat"}, GetParam(),
                                        spirel::Spirel_Example_Format(), *phase, S, m, spirel::Phase_Detector());
}

INSTANTIATE_TEST_SUITE_P(Sets, Spirel_Periods, ::testing::Values(0, 1, 2), shown_periods::Set_Name);

}  // namespace
