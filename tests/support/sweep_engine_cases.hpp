// What every engine scanning the frequency with a program's rules answers
// alike, typed over the program: a test binary includes this once and
// instantiates the suite with its program.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "sweep_fixture.hpp"

namespace sweep_tests {

template <class Program>
struct Engine_Cases : Engine<Program> {};

TYPED_TEST_SUITE_P(Engine_Cases);

// The level before a jump is carried on by the last slope of the curve,
// read from the two columns behind the scan; at the ends of the arrays there
// are no such columns and the level is the previous amplitude.
TYPED_TEST_P(Engine_Cases, JumpLevelStaysInsideTheArrays) {
    struct Case {
        int dir, k;
        double expected_shift;  // of the level over the previous amplitude
    } cases[] = {
        {+1, 0, 0}, {+1, 1, 0}, {+1, 5, 2},  // up: columns k-1, k-2
        {-1, 8, 0}, {-1, 7, 0}, {-1, 3, 3},  // down: columns k+1, k+2
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(std::to_string(k.dir) + " at " + std::to_string(k.k));
        this->Start(k.k, k.dir);
        // A curve recorded before, sloping by 2 going up and 3 going down;
        // column 0 and the last hold what a read beyond them would pick up.
        this->S.Ampl_Up = {5, 0, 0, 38, 40, 0, 0, 0, 0};
        this->S.Ampl_Down[1] = {0, 0, 0, 0, 40, 37, 0, 0, 5};
        this->e.First_Point = false;
        this->S.Sweep_Amplitude = 10;
        this->Rest_Period_End(30 * DEG);
        ASSERT_EQ(this->c.Beeps, 1);
        ASSERT_GE(this->c.Lines.size(), 2u);
        EXPECT_DOUBLE_EQ(this->c.Lines[0].Deg1, 10);
        EXPECT_DOUBLE_EQ(this->c.Lines[0].Deg2, 10 + k.expected_shift);
        EXPECT_DOUBLE_EQ(this->c.Lines[1].Deg1, 10 + k.expected_shift);
    }
}

// A scan started at the end column toward which it runs stops at its first
// period, in either mode, and no scan takes the frequency out of its window
// or to 0.
TYPED_TEST_P(Engine_Cases, ScansStopAtTheWindowEnds) {
    struct Case {
        const char* name;
        bool steady;
        int k, dir;
        double rate;  // uniform: change per period
        double freq_after;
    } cases[] = {
        {"steady up at the right end", true, 8, +1, 0, 2.1},
        {"steady down at the left end", true, 0, -1, 0, 1.3},
        {"steady up at the right end, a uniform rate set", true, 8, +1, 0.001, 2.1},
        {"steady down at the left end, a uniform rate set", true, 0, -1, 0.001, 1.3},
        {"uniform up at the right end", false, 8, +1, 0.001, 2.1},
        {"uniform down at the left end", false, 0, -1, 0.001, 1.3},
        {"uniform down in one leap past 0", false, 3, -1, 5, 1.6},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        this->e.Steady_Mode = k.steady;
        this->e.Uniform_Rate = k.rate;
        this->Start(k.k, k.dir);
        this->Rest_Period_End(20 * DEG);
        EXPECT_EQ(this->c.Stops, 1);
        EXPECT_FALSE(this->e.Sweeping);
        EXPECT_NEAR(this->S.Drive_Freq, k.freq_after, 1e-6);
        EXPECT_NEAR(this->S.Inv_Freq_Sq, 1 / (this->S.Drive_Freq * this->S.Drive_Freq), 1e-12);
    }
    this->e.Steady_Mode = true;
}

REGISTER_TYPED_TEST_SUITE_P(Engine_Cases, JumpLevelStaysInsideTheArrays, ScansStopAtTheWindowEnds);

}  // namespace sweep_tests
