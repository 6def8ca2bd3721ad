// Phase shows the smallest period of every shipped example of lenvar, run
// as a student runs it.
#include <gtest/gtest.h>

#include "lenvar_examples.hpp"
#include "lenvar_program.hpp"
#include "moving_pivot_phase.hpp"
#include "support/program_fixture.hpp"
#include "support/shown_periods.hpp"

namespace {

struct Lenvar_Periods : program_tests::Program_Fixture<lenvar::Lenvar_Program, model::Lenvar_Model>,
                        ::testing::WithParamInterface<int> {};

TEST_P(Lenvar_Periods, EveryExampleShowsItsSmallestPeriod) {
    auto phase = program.Make_Phase(m, targets);
    shown_periods::Expect_Every_Example({"pnd_cs1.dat", "pnd_cs2.dat", "pnd_cs3.dat"}, GetParam(),
                                        lenvar::Lenvar_Example_Format(), *phase, S, m,
                                        views::Parametric_Phase_Detector());
}

INSTANTIATE_TEST_SUITE_P(Sets, Lenvar_Periods, ::testing::Values(0, 1, 2), shown_periods::Set_Name);

}  // namespace
