/*
 * Checks that the fuzz harness's latvane layout reads each setting set exactly as the program's
 * own example format does.
 */
#include "latvane_program.hpp"
#include "../../fuzz/example_layouts.hpp"
#include "support/same_example_layout.hpp"

TEST(FuzzLayout, ReadsSetsAsTheProgramDoes) {
    Expect_Same_Reading(fuzz_layouts::Latvane_Format(), latvane::Latvane_Example_Format());
}
