// The energies lenvar's Energy view draws, per unit of half the bob's mass
// times the mean length squared over the modulation period squared (so the
// speeds are taken per radian of drive phase):
//   K = (v l)^2 + (A sin tau)^2, the bob's squared speed across the rod
//       (the rod turning) and along it (the bob sliding);
//   U = 2 (1 + A - l cos x) (T/T0)^2, twice its height above the lowest
//       point the longest rod reaches when A > 0 (with the opposite start,
//       A < 0, the offset 1 + A sits below the wells' 1 + |A|);
//   E = K + U,
// in single precision, as they are plotted. The two wells are the potential
// of the rod at its longest and at its shortest.
#pragma once

#include <cmath>

namespace lenvar {

struct Rotor_Energies {
    float Kinetic = 0, Potential = 0, Full = 0;
};

inline Rotor_Energies Energies_At(double angle, double velocity, double length, double ampl, double inv_freq_sq,
                                  double tau) {
    const auto vl = static_cast<float>(velocity * length), slide = static_cast<float>(ampl * std::sin(tau));
    Rotor_Energies e;
    e.Kinetic = vl * vl + slide * slide;
    e.Potential = static_cast<float>(2 * (1 + ampl - length * std::cos(angle)) * inv_freq_sq);
    e.Full = e.Kinetic + e.Potential;
    return e;
}

// The well of the longest rod, 2 (1 + |A|)(1 - cos x) (T/T0)^2.
inline double Longest_Well(double angle, double ampl, double inv_freq_sq) {
    return 2 * (1 + std::fabs(ampl)) * (1 - std::cos(angle)) * inv_freq_sq;
}

// The well of the shortest rod, 2 (1 + |A| - (1 - |A|) cos x) (T/T0)^2,
// both measured from the same lowest reach.
inline double Shortest_Well(double angle, double ampl, double inv_freq_sq) {
    const double a = std::fabs(ampl);
    return 2 * (1 + a - (1 - a) * std::cos(angle)) * inv_freq_sq;
}

// The energy the custom scales span: the custom velocity's kinetic energy
// or the potential at the custom angle on the rod at its start length 1 + A
// (the signed depth: with the opposite start, the shorter rod's).
inline float Custom_Energy_Bound(double custom_max_velocity, double custom_max_angle, double ampl,
                                 double inv_freq_sq) {
    const auto k = static_cast<float>(custom_max_velocity * custom_max_velocity);
    const auto u = static_cast<float>(2 * (1 + ampl - (1 + ampl) * std::cos(custom_max_angle)) * inv_freq_sq);
    return k > u ? k : u;
}

}  // namespace lenvar
