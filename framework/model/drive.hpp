// How a program's drive factor follows the drive phase, and the rules of a
// held drive that every integrator of the framework applies alike.
#pragma once

#include <cstdint>

namespace model {

enum class Drive_Kind {
    None,        // no drive, or a drive that enters the equation otherwise than by a factor
    Continuous,  // a function of the phase, refreshed after each half step
    Held         // constant within a step, switched at counted units of the period
};

// The held drive: First during the first half of each drive period, Second
// during the second. The switch is counted in whole units, so it never moves
// with the rounding of a summed phase.
struct Held_Drive {
    double First = 1, Second = -1;
    // Level of unit k (1..n) of a period of n units: First while 2k <= n.
    constexpr double Unit(int64_t k, int64_t n) const { return 2 * k <= n ? First : Second; }
    // Unit k of n ends a half (where a graph draws an edge).
    static constexpr bool Switch_After(int64_t k, int64_t n) { return 2 * k == n || k == n; }
    // Level in force after point pos (pos >= 1) of a period of `period`
    // points, the point taken within (0, period]: First while twice it is
    // below the period, the end of a period still belonging to it. Used by an
    // integrator that switches between half steps. First where nothing is
    // counted yet (pos or period not positive).
    constexpr double At_Point(int64_t pos, int64_t period) const {
        if (period <= 0 || pos <= 0) return First;
        int64_t u = pos % period;
        if (u == 0) u = period;
        return 2 * u < period ? First : Second;
    }
};

// The rule of a loop whose steps cover n drive periods in steps_per_period
// steps: the level switches after the step that brings the time since the
// last switch to half a drive period, counted in integers. When n does not
// divide the steps the halves are a step longer, as the loop has it.
struct Held_Elapsed {
    int64_t Steps = 0;
    // True when the step just made ends a half; the count starts again.
    constexpr bool After_Step(int n, int steps_per_period) {
        if (2 * ++Steps * n < steps_per_period) return false;
        Steps = 0;
        return true;
    }
};

}  // namespace model
