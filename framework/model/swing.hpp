// The half-oscillation rule of every counter of the package: the skip, the
// live views, the sweep, the harmonics window and pendulum's own loops all
// follow a motion's swing through one Swing and Swing_Step, so one motion
// reads one count whatever path ran it, whatever its step and however its
// angle is written.
//
// A swing reverses when the velocity turns against it, and counts as half an
// oscillation when it had carried the angle farther than SWING_TOLERANCE
// from where it began. The tolerance is one fixed angle, far below anything
// the windows show or a user types (a start of 0.0001 degrees swings 1.7e-6
// radians) and far above what rounding alone moves: a pendulum at rest on a
// hump or in a well off the angle 0 hops between neighbouring doubles with a
// velocity of a few 1e-15 that changes sign at random; on its top, sin pi is
// 1.2e-16 in doubles, and a start written 360 degrees wobbles by the
// 2.4e-16 of sin 2 pi. A rule measured in units of the angle's last place
// counted those wobbles where the doubles are fine (near 0) and not where
// they are coarse (at 2 pi, at 116 degrees), and by the step each path took:
// a skip and a view counted a swing dying away differently, and a position
// written 0 or 360 degrees differently. A swing below the tolerance counts
// nothing on any path.
#pragma once

#include <cmath>

namespace model {

// Sign as -1, 0 or 1.
inline int sign_of(double x) { return (x > 0) - (x < 0); }

// Radians a swing must carry the angle before its reversal counts.
constexpr double SWING_TOLERANCE = 1e-9;

// The swing of a motion as the counters follow it. Direction is the sign of
// the velocity the swing goes with, 0 while the motion has not yet moved
// from rest; Turn is the angle where the swing began (its last turning
// point, or the start); Beyond tells whether the swing has carried the angle
// beyond SWING_TOLERANCE from there. The angles may be written in any frame:
// distances are taken modulo a turn.
struct Swing {
    int Direction = 0;
    double Turn = 0;
    bool Beyond = false;

    bool operator==(const Swing&) const = default;
};

// The swing a motion begins with at (angle, velocity): the way the velocity
// goes, from where it stands; none at rest. A start that moves (a velocity
// typed, however small, that carries the angle beyond the tolerance within a
// radian of the drive's phase) has swung: turned back at once, it stands at
// a turning point, half an oscillation. The velocity rounding leaves a
// motion at rest (a state on the top taken as a start) has not.
inline Swing Start_Swing(double angle, double velocity) {
    return {sign_of(velocity), angle, std::fabs(velocity) > SWING_TOLERANCE};
}

// The distance from b to a, taken modulo a turn: within half a turn either
// way, whatever frame each is written in.
inline double Turn_Distance(double a, double b) {
    constexpr double TWO_PI = 6.283185307179586476925286766559;
    const double d = a - b;
    return d - TWO_PI * std::nearbyint(d / TWO_PI);
}

// What a step did to the swing of a motion: nothing, its first move from
// rest or a turn back before it had swung (the release: no reversal), or a
// reversal (half an oscillation).
enum class Direction_Change { None, Release, Reversal };

// The counters' rule, at the angle and velocity a step left the motion at.
// A motion at rest is released when it has moved beyond the tolerance, its
// direction the way it went. A velocity against the swing's direction is a
// reversal when the swing had gone beyond the tolerance: for any swing a user
// sees, in the step of the turn itself. A velocity of exactly 0 (rest, the
// very instant of a turn) changes nothing, so a turn that stops for a step
// counts once. A velocity that turns against a swing that never went beyond
// the tolerance (rounding's wobble at rest, a start whose tiny velocity turns
// at once) counts nothing, and the swing keeps its direction until the motion
// goes back beyond the tolerance; it then goes the other way, as a release.
//
// The swing that begins at a reversal begins where the velocity was seen
// turned, a step after the turn itself. A swing that leaves its turn with a
// velocity beyond the tolerance has swung, as a start that moves has
// (Start_Swing): its top may fall before the next step, which then finds the
// angle already behind where the swing began and the velocity turned again,
// and that second reversal counts as the first did.
inline Direction_Change Swing_Step(Swing& w, double angle, double velocity) {
    if (w.Direction == 0) {
        const double moved = Turn_Distance(angle, w.Turn);
        if (!(std::fabs(moved) > SWING_TOLERANCE)) return Direction_Change::None;
        w = {moved > 0 ? 1 : -1, w.Turn, true};
        return Direction_Change::Release;
    }
    const int s = sign_of(velocity);
    // Once beyond, a swing stays so until it turns: the distance is taken
    // only while it is not, so a step of a swing under way costs two signs.
    if (!w.Beyond) {
        const double ahead = Turn_Distance(angle, w.Turn) * w.Direction;
        if (ahead > SWING_TOLERANCE) {
            w.Beyond = true;
        } else if (s == -w.Direction && -ahead > SWING_TOLERANCE) {
            w = {s, w.Turn, true};
            return Direction_Change::Release;
        }
    }
    if (!w.Beyond || s != -w.Direction) return Direction_Change::None;
    w = Start_Swing(angle, velocity);
    return Direction_Change::Reversal;
}

// Half an oscillation: true at a reversal, never at a release.
inline bool Reverses(Swing& w, double angle, double velocity) {
    return Swing_Step(w, angle, velocity) == Direction_Change::Reversal;
}

}  // namespace model
