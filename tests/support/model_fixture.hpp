// A program's model alone on its defaults and colours, under the decimal
// point '.', with the settings a user types and accepts.
#pragma once

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "shared_state.hpp"
#include "test_guards.hpp"

namespace program_tests {

// The texts a user types into a program's Settings: those left out stand
// as they are, and so does the friction unless it is given.
struct Typed {
    const char* Freq = nullptr;
    const char* Ampl = nullptr;
    const char* Debalance = nullptr;
    const char* Q = nullptr;
    const char* Angle0 = nullptr;
    const char* Velocity0 = nullptr;
    std::optional<bool> Friction = std::nullopt;
};

// The typed settings accepted: the model takes them all.
template <class State, class Model>
void Accept(State& S, Model& m, const Typed& t) {
    if (t.Freq) S.Freq_Text = t.Freq;
    if (t.Ampl) S.Ampl_Text = t.Ampl;
    if (t.Debalance) S.Debalance_Text = t.Debalance;
    if (t.Q) S.Q_Text = t.Q;
    if (t.Angle0) S.Angle0_Text = t.Angle0;
    if (t.Velocity0) S.Velocity0_Text = t.Velocity0;
    if (t.Friction) S.Friction_On = *t.Friction ? TRUE_FLAG : FALSE_FLAG;
    ASSERT_TRUE(m.Apply_Settings());
}

// The settings a user types and accepts: frequency, amplitude and the initial
// state, with or without friction.
template <class State, class Model>
void Type_Settings(State& S, Model& m, const char* freq, const char* ampl, const char* angle0, const char* vel0,
                   bool friction) {
    Accept(S, m, {.Freq = freq, .Ampl = ampl, .Angle0 = angle0, .Velocity0 = vel0, .Friction = friction});
}

// Two runs of one model, one with its tables and one computing every value,
// left the same motion, counters and drive to the last bit.
inline void Expect_Same_Motion(const Shared_State& a, const Shared_State& b, const std::string& what) {
    EXPECT_EQ(a.Angle, b.Angle) << what;
    EXPECT_EQ(a.Velocity, b.Velocity) << what;
    EXPECT_EQ(a.Ang_Momentum, b.Ang_Momentum) << what;
    EXPECT_EQ(a.Length, b.Length) << what;
    EXPECT_EQ(a.Drive_Factor, b.Drive_Factor) << what;
    EXPECT_EQ(a.Skip_Phase, b.Skip_Phase) << what;
    EXPECT_EQ(a.Osc_Count, b.Osc_Count) << what;
    EXPECT_EQ(a.Rev_Right, b.Rev_Right) << what;
    EXPECT_EQ(a.Rev_Left, b.Rev_Left) << what;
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
    void Accept(const Typed& t) { program_tests::Accept(S, m, t); }
    test_guards::Separator_Guard separator_{'.'};
    Shared_State S;
    Model m{S};
};

}  // namespace program_tests
