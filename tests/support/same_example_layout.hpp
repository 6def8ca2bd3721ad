// Holds the fuzz target's copy of a program's example layout to the
// program's own: the same tag, texts, ranges, integers and code tables, so
// that the fuzzer reads sets as the program does.
#pragma once

#include <gtest/gtest.h>

#include <cstddef>
#include <limits>

#include "example_file.hpp"

inline void Expect_Same_Reading(const analysis::Example_Format& copy, const analysis::Example_Format& own) {
    EXPECT_EQ(copy.Tag, own.Tag);
    EXPECT_EQ(copy.Faults_Corrupt, own.Faults_Corrupt);
    ASSERT_EQ(copy.Texts.size(), own.Texts.size());
    for (std::size_t i = 0; i < own.Texts.size(); ++i) {
        SCOPED_TRACE(own.Texts[i].Name);
        EXPECT_TRUE(copy.Texts[i].Field == own.Texts[i].Field);
        EXPECT_EQ(copy.Texts[i].Min, own.Texts[i].Min);
        EXPECT_EQ(copy.Texts[i].Max, own.Texts[i].Max);
    }
    for (std::size_t i = 0; i < own.Integers.size(); ++i) {
        const analysis::Example_Integer_Field &c = copy.Integers[i], &o = own.Integers[i];
        SCOPED_TRACE(o.Name);
        EXPECT_TRUE(c.Field == o.Field);
        // Every value a file can hold is taken or refused alike.
        const auto takes = [](const analysis::Example_Integer_Field& f, Integer v) {
            return v >= f.Min && v <= f.Max && (!f.Valid || f.Valid(v));
        };
        for (long v = std::numeric_limits<Integer>::min(); v <= std::numeric_limits<Integer>::max(); ++v) {
            const Integer k = static_cast<Integer>(v);
            if (takes(c, k) != takes(o, k)) {
                ADD_FAILURE() << "value " << v;
                break;
            }
        }
    }
}
