// torvik's own texts in its live views and its sweep window: the hover hint,
// the count of oscillations after Reset and the sweep's parameters.
#include <gtest/gtest.h>

#include "support/driven_texts.hpp"
#include "support/program_fixture.hpp"
#include "torvik_program.hpp"

namespace {

using Torvik_Texts = program_tests::Program_Fixture<torvik::Torvik_Program, model::Torvik_Model>;

TEST_F(Torvik_Texts, ViewsWriteTheirOwnTexts) { program_tests::Expect_Rows(program_tests::Driven_View_Texts(*this)); }

}  // namespace
