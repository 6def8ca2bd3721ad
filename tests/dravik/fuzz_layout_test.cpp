/*
 * Compares how the fuzzing layout and the program's own example format read sets.
 */
#include "dravik_dialogs.hpp"
#include "../../fuzz/example_layouts.hpp"
#include "support/same_example_layout.hpp"

TEST(FuzzLayout, ReadsSetsAsTheProgramDoes) {
    Expect_Same_Reading(fuzz_layouts::Dravik_Format(), dravik::Dravik_Example_Format());
}
