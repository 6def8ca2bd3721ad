// A program's model alone on its defaults and colours, under the decimal
// point '.', with the settings a user types and accepts.
#pragma once

#include <gtest/gtest.h>

#include "test_guards.hpp"

namespace program_tests {

// The settings a user types and accepts: frequency, amplitude and the initial
// state, with or without friction.
template <class State, class Model>
void Type_Settings(State& S, Model& m, const char* freq, const char* ampl, const char* angle0, const char* vel0,
                   bool friction) {
    S.Freq_Text = freq;
    S.Ampl_Text = ampl;
    S.Angle0_Text = angle0;
    S.Velocity0_Text = vel0;
    S.Friction_On = friction ? TRUE_FLAG : FALSE_FLAG;
    ASSERT_TRUE(m.Apply_Settings());
}

template <class Model>
class Model_Fixture : public ::testing::Test {
protected:
    void SetUp() override {
        m.Init_Defaults();
        m.Set_Colors();
    }
    // Frequency, amplitude and the initial state, with or without friction.
    void Set(const char* freq, const char* ampl, const char* angle0, const char* vel0, bool friction = true) {
        Type_Settings(S, m, freq, ampl, angle0, vel0, friction);
    }
    test_guards::Separator_Guard separator_{'.'};
    Shared_State S;
    Model m{S};
};

}  // namespace program_tests
