// The processor's wide vector registers after drawing. The drawing library
// fills and blends pixels with 256-bit instructions and may leave the upper
// halves of the vector registers marked in use; the integrators, built for
// every x86-64 processor, use the older 128-bit instructions, and on some
// processors every one of those then waits on the stale upper halves until
// they are cleared: the periods of a skip whose bar is drawn between them
// ran about half again as long. A loop that draws and integrates in turn
// clears them after drawing. Clearing changes no value the integrators use.
#pragma once

#if defined(__GNUC__) && (defined(__x86_64__) || defined(__i386__))
#include <immintrin.h>
#endif

namespace plat {

#if defined(__GNUC__) && (defined(__x86_64__) || defined(__i386__))
namespace detail {
__attribute__((target("avx"))) inline void Zero_Upper_Halves() { _mm256_zeroupper(); }
}  // namespace detail

// Clears the upper halves where the processor has them (no-op elsewhere).
inline void Clear_Wide_Vector_Halves() {
    static const bool wide = __builtin_cpu_supports("avx");
    if (wide) detail::Zero_Upper_Halves();
}
#else
inline void Clear_Wide_Vector_Halves() {}
#endif

}  // namespace plat
