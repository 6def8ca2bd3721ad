// Phase shows the smallest period of every shipped example of latvane, run
// as a student runs it.
#include <gtest/gtest.h>

#include "latvane_examples.hpp"
#include "latvane_program.hpp"
#include "support/program_fixture.hpp"
#include "support/shown_periods.hpp"

namespace {

struct Latvane_Periods : program_tests::Program_Fixture<latvane::Latvane_Program, model::Latvane_Model>,
                         ::testing::WithParamInterface<int> {};

TEST_P(Latvane_Periods, EveryExampleShowsItsSmallestPeriod) {
    auto phase = program.Make_Phase(m, targets);
    shown_periods::Expect_Every_Example({"latvane1.dat", "latvane2.dat", "latvane3.dat"}, GetParam(),
                                        latvane::Latvane_Example_Format(), *phase, S, m,
                                        analysis::Period_Detector(m.Cfg));
}

INSTANTIATE_TEST_SUITE_P(Sets, Latvane_Periods, ::testing::Values(0, 1, 2), shown_periods::Set_Name);

}  // namespace
