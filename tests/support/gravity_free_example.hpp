// An example of a program that can switch gravity off, made from a state
// without gravity, in the extended range with the history off, and chosen
// again after the state went the other way: what the record holds and what
// choosing it brings back.
#pragma once

#include <gtest/gtest.h>

#include "example_file.hpp"
#include "shared_state.hpp"

namespace program_tests {

// The state the example is made from: no gravity, full mode 1, the
// extended range; or, `gravity` given, the state gone the other way before
// the example is chosen again: full mode 2, the half-turn range. No history
// either way.
inline void Leave_Gravity(Shared_State& S, bool gravity) {
    S.Gravity_On = gravity ? TRUE_FLAG : FALSE_FLAG;
    S.Full_Mode = gravity ? 2 : 1;
    S.Extended_Angle = gravity ? FALSE_FLAG : TRUE_FLAG;
    S.Wrap_Limit = gravity ? S.Pi : S.Two_Pi;
    S.History_On = FALSE_FLAG;
}

// The record made: mode -4 (no gravity), the history on, the velocity 0.25
// per radian of the drive in natural units at the state's frequency 2, as
// formatted (no blank before it).
inline void Expect_Made_Without_Gravity(const analysis::Example_Record& r) {
    EXPECT_EQ(r.Mode_Code, -4);
    EXPECT_EQ(r.History_Code, 1);
    EXPECT_EQ(r.Velocity0_Text, "0.5");
}

// The example chosen brings it all back.
inline void Expect_Chosen_Without_Gravity(const Shared_State& S) {
    EXPECT_EQ(S.Form_Code, "Ex");
    EXPECT_EQ(S.Gravity_On, FALSE_FLAG);
    EXPECT_EQ(S.Full_Mode, 0);
    EXPECT_EQ(S.Extended_Angle, TRUE_FLAG);
    EXPECT_DOUBLE_EQ(S.Wrap_Limit, 2 * S.Pi);
    EXPECT_EQ(S.History_On, TRUE_FLAG);
}

}  // namespace program_tests
