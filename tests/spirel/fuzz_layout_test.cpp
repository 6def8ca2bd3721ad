/*
 * Checks that the fuzz harness's layout for spirel example sets reads them the same way as the
 * program's own example format.
 */
#include "spirel_dialogs.hpp"
#include "../../fuzz/example_layouts.hpp"
#include "support/same_example_layout.hpp"

TEST(FuzzLayout, ReadsSetsAsTheProgramDoes) {
    Expect_Same_Reading(fuzz_layouts::Spirel_Format(), spirel::Spirel_Example_Format());
}
