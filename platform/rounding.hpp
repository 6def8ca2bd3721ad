// Conversions of a real to an integer, shared by the model and the platform:
// rounded half to even, and never undefined, whatever the value.
#pragma once

#include <cmath>
#include <cstdint>
#include <limits>

namespace num {

// Converts a real to an integer type without undefined behaviour: NaN gives 0,
// values beyond the type's range (and the infinities) give its nearest limit.
// The value is rounded half to even first.
template <class T>
T clamp_round(double x) {
    if (std::isnan(x)) return T{0};
    const double r = std::nearbyint(x);
    if (r <= static_cast<double>(std::numeric_limits<T>::min())) return std::numeric_limits<T>::min();
    if (r >= static_cast<double>(std::numeric_limits<T>::max())) return std::numeric_limits<T>::max();
    return static_cast<T>(r);
}

// Nearest integer, halves to the even neighbour (32-bit result).
inline int32_t nint(double x) { return clamp_round<int32_t>(x); }

// The 16-bit conversion used for Integer fields (CInt of the old programs).
inline int16_t cint(double x) { return clamp_round<int16_t>(x); }

// The 64-bit conversion of the numbers a run can grow without bound (an
// angle that is never wrapped, in degrees; turns counted); clamped to the
// same magnitude either way, so that its absolute value is a value too.
inline int64_t nint64(double x) {
    const int64_t r = clamp_round<int64_t>(x);
    return r < -std::numeric_limits<int64_t>::max() ? -std::numeric_limits<int64_t>::max() : r;
}

// Largest integer not above x, clamped like nint.
inline int32_t int_floor(double x) { return clamp_round<int32_t>(std::floor(x)); }

}  // namespace num
