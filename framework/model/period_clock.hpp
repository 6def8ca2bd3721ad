// The two counts a drive period ends in. Period_Count is the index into the
// ring of period-boundary samples (the Poincare history): it runs 0..1023,
// 1023 followed by 0, and the restore point puts the drive phase back to 2 pi
// times it. Elapsed_Periods is the time a user reads, the periods since the
// start or the last reset: it never wraps. Every period end and every reset
// goes through these helpers, so the two always move together and the time
// differs from the ring index only by whole rounds of the ring.
#pragma once

#include <cmath>
#include <cstddef>

#include "shared_state.hpp"

namespace model {

// Whether the period count indexes the ring (a driven program) or is a plain
// count of periods (the free pendulum, which keeps no ring).
enum class Period_Ring { Wraps, None };

// A period has ended: the time goes on by one period and the ring index to
// the entry of the new boundary. True when the index ran round to 0.
inline bool Count_Period(Shared_State& S, Period_Ring ring = Period_Ring::Wraps) {
    ++S.Elapsed_Periods;
    if (ring == Period_Ring::Wraps && S.Period_Count >= RING_SIZE - 1) {
        S.Period_Count = 0;
        return true;
    }
    ++S.Period_Count;
    return false;
}

// A period has ended and the boundary's sample goes into the ring at the new
// index. True when the index ran round to 0.
inline bool End_Period(Shared_State& S) {
    const bool round = Count_Period(S);
    const auto k = static_cast<std::size_t>(S.Period_Count);
    S.Ring_Angle[k] = static_cast<Single>(S.Angle);
    S.Ring_Velocity[k] = static_cast<Single>(S.Velocity);
    return round;
}

// A run starts again from its initial state: no time has passed and the
// ring begins at entry 0.
inline void Reset_Periods(Shared_State& S) {
    S.Period_Count = 0;
    S.Elapsed_Periods = 0;
}

// The time in drive periods since the start, with the part of the current
// period. The drive phase runs on from the restore point, where it stood at
// 2 pi times the ring index; its whole periods therefore follow the ring
// index and differ from the elapsed count only by whole rounds of the ring,
// which are taken off, also when the index ran round while the motion ran.
inline double Elapsed_Time(const Shared_State& S) {
    const auto whole = static_cast<double>(S.Elapsed_Periods);
    if (!(S.Two_Pi > 0) || !std::isfinite(S.Drive_Phase)) return whole;
    const double ahead = S.Drive_Phase / S.Two_Pi - static_cast<double>(S.Period_Count);
    const double part = ahead - RING_SIZE * std::nearbyint(ahead / RING_SIZE);
    return whole + part;
}

}  // namespace model
