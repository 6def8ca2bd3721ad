// The revolution counters of a live view in sight exactly when either has
// counted a turn: a motion that turns several times a period shows them,
// though neither count is ever exactly 1 at a period end.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "live_view.hpp"

namespace program_tests {

// Runs `tick` through `periods` period ends (at most `limit` ticks each);
// after each, the counters of `view` show their counts and are in sight
// exactly when a turn was counted. Returns the turns counted.
inline long Expect_Counters_In_Sight(views::Live_View& view, const Shared_State& S, int periods,
                                     const std::function<void()>& tick, int limit = 10000) {
    for (int k = 1; k <= periods; ++k) {
        const Integer p = S.Period_Count;
        for (int i = 0; i < limit && S.Period_Count == p; ++i) tick();
        SCOPED_TRACE(testing::Message() << "period " << k << ": " << S.Rev_Right << " right, " << S.Rev_Left
                                        << " left");
        const bool turned = S.Rev_Right != 0 || S.Rev_Left != 0;
        EXPECT_EQ(view.Label_RevR->isVisibleTo(&view), turned);
        EXPECT_EQ(view.Label_RevL->isVisibleTo(&view), turned);
        EXPECT_EQ(view.Label_RevR->Text(), std::to_string(S.Rev_Right));
        EXPECT_EQ(view.Label_RevL->Text(), std::to_string(S.Rev_Left));
    }
    return S.Rev_Right + S.Rev_Left;
}

}  // namespace program_tests
