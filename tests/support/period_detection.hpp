// A program's period detector at one period boundary against a back
// history: a table of states put near the current one and what the
// detector makes of each.
#pragma once

#include <gtest/gtest.h>

#include <cstddef>
#include <initializer_list>

#include "period_detect.hpp"
#include "shared_state.hpp"

namespace detection_tests {

// A boundary state against the back history: the 32 back states and the
// restore point far away unless a case puts one near.
struct Boundary {
    Shared_State S;
    Boundary() {
        S.Angle = 0.4;
        S.Velocity = -0.3;
        S.Saved_Angle = 2;
        S.Saved_Velocity = 2;
        for (int i = 1; i <= 32; ++i) {
            S.Back_Angle[static_cast<size_t>(i)] = 2 + i;
            S.Back_Velocity[static_cast<size_t>(i)] = 2;
        }
        S.Steady_State = FALSE_FLAG;
        S.Steady_Period = -1;
    }
    // Back state i (0: the restore point) this far from the current state.
    void Near(int i, double d_angle, double d_velocity) {
        double& angle = i > 0 ? S.Back_Angle[static_cast<size_t>(i)] : S.Saved_Angle;
        double& velocity = i > 0 ? S.Back_Velocity[static_cast<size_t>(i)] : S.Saved_Velocity;
        angle = S.Angle + d_angle;
        velocity = S.Velocity + d_velocity;
    }
};

struct Case {
    bool steady;  // Steady_State before the boundary
    int back;     // the back state put near (0: the restore point)
    double d_angle, d_velocity;
    bool became_steady;
    int period;  // Steady_Period after the boundary
};

// Each case on a boundary of its own.
inline void Expect_Detections(const analysis::Period_Detector& d, std::initializer_list<Case> cases) {
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.back << " " << c.d_angle << " " << c.d_velocity);
        Boundary b;
        b.S.Steady_State = c.steady ? TRUE_FLAG : FALSE_FLAG;
        b.Near(c.back, c.d_angle, c.d_velocity);
        const analysis::Detection_Result r = d.Detect(b.S);
        EXPECT_EQ(r.Became_Steady, c.became_steady);
        EXPECT_EQ(b.S.Steady_Period, c.period);
    }
}

}  // namespace detection_tests
