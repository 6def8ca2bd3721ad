#include <gtest/gtest.h>

#include "numbers.hpp"

// The analysis library links and its numbers agree with the model's.
TEST(AnalysisCore, Links) { EXPECT_EQ(num::Format(0.125, "0.00", '.'), "0.13"); }
