// What the views of every program that includes this answer alike, typed
// over the program's views fixture (a Program_Fixture): a test binary
// includes this once and instantiates the suite with its fixture.
#pragma once

#include <gtest/gtest.h>

#include "program_fixture.hpp"

namespace program_tests {

template <class Views>
struct Views_Cases : Views {};

TYPED_TEST_SUITE_P(Views_Cases);

// Plots admits 1 to 33 periods: 33 writes back the time scale 16 (16.5
// rounds to even); out of range the box says so and the plot stays.
TYPED_TEST_P(Views_Cases, PlotsPeriodsOneToThirtyThree) {
    auto plots = this->program.Make_Plots(this->m, this->targets);
    plots->Show();
    plots->Text_N1->Set_Text(" 33");
    plots->Text_N1->On_Lost_Focus();
    EXPECT_EQ(plots->Periods_Shown(), 33);
    EXPECT_EQ(this->S.Time_Scale, 16);
    for (const char* bad : {" 34", " 0"}) {
        plat::Dialog_Script script;
        plots->Text_N1->Set_Text(bad);
        plots->Text_N1->On_Lost_Focus();
        ASSERT_EQ(script.Shown.size(), 1u) << bad;
        EXPECT_EQ(script.Shown[0].Text, "Admissible values are from 1 to 33");
        EXPECT_EQ(script.Shown[0].Title, "TIME SCALE");
        EXPECT_EQ(plots->Periods_Shown(), 33) << bad;
    }
}

REGISTER_TYPED_TEST_SUITE_P(Views_Cases, PlotsPeriodsOneToThirtyThree);

}  // namespace program_tests
