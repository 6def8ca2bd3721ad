// The frame an angle is shown and counted in: a zero, a limit either side of
// it and the turn a wrap takes off (twice the limit, or 2 pi in a frame
// widened to a whole turn either side). The model, the graphs, the analysis
// windows and printing all bring an angle into its frame through Wrap, so a
// program that moves the zero, widens the limit or never wraps changes its
// frame only; each turn taken off is one revolution, whatever the frame.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

#include "swing.hpp"

namespace model {

// An angle beyond [-pi, pi) (beyond [-pi, pi] when plus_pi_stays).
inline bool Beyond_Pi(double y, double pi, bool plus_pi_stays) {
    return (plus_pi_stays ? y > pi : y >= pi) || y < -pi;
}

// The turns of an angle found beyond the interval (see Wrap_Turns); apart
// from the check, so that the check stays in the loops that step the motion.
[[gnu::noinline]] inline double Wrap_Turns_Beyond(double& x, double pi, double two_pi, bool plus_pi_stays) {
    const auto beyond = [&](double y) { return plus_pi_stays ? y > pi : y >= pi; };
    if (!std::isfinite(x)) return 0;
    double n = std::floor((x + pi) / two_pi);
    double y = x - n * two_pi;
    // The quotient may be off by one at the ends of the interval.
    for (int i = 0; i < 2 && beyond(y); ++i) y = x - ++n * two_pi;
    for (int i = 0; i < 2 && y < -pi; ++i) y = x - --n * two_pi;
    if (Beyond_Pi(y, pi, plus_pi_stays)) {
        // Beyond 2^52 turns the product is inexact: the exact remainder.
        y = std::remainder(x, two_pi);
        if (beyond(y)) y -= two_pi;
        if (y < -pi) y += two_pi;
    }
    x = y;
    return n;
}

// The whole number of turns that brings an angle x back into [-pi, pi)
// (into [-pi, pi] when plus_pi_stays, the rule of the views, which wrap only
// beyond +pi). x becomes x - turns * 2 pi; the result is the signed number of
// turns taken off: positive through +pi, negative through -pi. A step that
// crosses +-pi once gives exactly what one subtraction of 2 pi gives. NaN
// and the infinities are left as they are (0 turns).
[[gnu::always_inline]] inline double Wrap_Turns(double& x, double pi, double two_pi, bool plus_pi_stays = false) {
    if (!Beyond_Pi(x, pi, plus_pi_stays)) return 0;
    return Wrap_Turns_Beyond(x, pi, two_pi, plus_pi_stays);
}

// The fewest whole turns (`turn` each) that bring an angle x back within
// `limit` of 0, in a frame at least half a turn either side: none inside the
// frame, else each turn the angle has gone beyond its edge; positive through
// +limit, negative through -limit ([-limit, limit) as Wrap_Turns, or
// [-limit, limit] when plus_stays). NaN and the infinities take none.
inline double Whole_Turns_Beyond(double x, double limit, double turn, bool plus_stays) {
    const auto within = [&](double y) { return !Beyond_Pi(y, limit, plus_stays); };
    if (!std::isfinite(x) || within(x)) return 0;
    const double side = x < -limit ? -1 : 1;
    double n = side * std::max(1.0, std::ceil((side * x - limit) / turn));
    // The quotient may be off by one either way at the edges.
    for (int i = 0; i < 2 && !within(x - n * turn); ++i) n += side;
    for (int i = 0; i < 2 && side * n > 1 && within(x - (n - side) * turn); ++i) n -= side;
    return n;
}

// Takes those turns off x and returns them.
[[gnu::noinline]] inline double Wrap_Whole_Turns(double& x, double limit, double turn, bool plus_stays) {
    const double n = Whole_Turns_Beyond(x, limit, turn, plus_stays);
    if (n == 0) return 0;
    const double y = x - n * turn;
    // Beyond 2^52 turns the product is inexact: the exact remainder, which
    // lies within half a turn.
    x = Beyond_Pi(y, limit, plus_stays) ? std::remainder(x, turn) : y;
    return n;
}

// Adds the turns of Wrap_Turns to the revolution counters, which stop at
// their largest value instead of running over.
template <class Counter>
inline void Count_Turns(double turns, Counter& right, Counter& left) {
    const auto add = [](Counter& c, double k) {
        const double room = static_cast<double>(std::numeric_limits<Counter>::max()) - static_cast<double>(c);
        c = k >= room ? std::numeric_limits<Counter>::max() : static_cast<Counter>(c + static_cast<Counter>(k));
    };
    if (turns > 0) add(right, turns);
    if (turns < 0) add(left, -turns);
}

struct Wrap_Frame {
    double Zero = 0, Limit = 0;
    bool On = true;  // false: the angle runs on unwrapped
    // The turn a wrap takes off, one revolution each (0: twice the limit). A
    // frame wider than half a turn either side (the extended angle range)
    // takes off turns of 2 pi: shown wider, a revolution is still one turn.
    double Turn = 0;
    double Span() const { return Turn > 0 ? Turn : 2 * Limit; }
    // Where, from the zero, an angle that left by the upper edge (side +1)
    // or the lower (-1) comes back in: the opposite edge, or in a frame wider
    // than half a turn either side, a turn inside the edge it left by.
    double Reentry(int side) const { return side * (Limit - Span()); }
};

enum class Wrap_Edge {
    Half_Open,  // [Zero - Limit, Zero + Limit): the skip and the scale pre-run
    Open        // [Zero - Limit, Zero + Limit]: the graphs, analysis windows, printing and data file
};

// Which frame: the motion's (skip, Syst, counters, ring), the graphs'
// (Plots, Energy, Spectr, sweep, printing, data file), or the Phase view's
// own (its graphs, phase plane and the FFT), which a program may widen
// with the extended angle range while its other graphs keep theirs.
enum class Frame_Use { Motion, Graph, Phase };

// Brings x into the frame by whole turns (Span each) and returns the signed
// number taken off: +n for n turns through Zero + Limit (right revolutions),
// -n through Zero - Limit. One crossing subtracts the turn once, exactly as
// one turn did before frames had a zero; a frame wider than half a turn
// either side takes off the fewest turns that bring x back within its
// limit. 0 when the frame is off.
[[gnu::always_inline]] inline double Wrap(double& x, const Wrap_Frame& f, Wrap_Edge e) {
    if (!f.On) return 0;
    const bool open = e == Wrap_Edge::Open;
    const bool whole_turns = f.Span() != 2 * f.Limit;
    const auto turns_of = [&](double& y) {
        if (whole_turns) return Beyond_Pi(y, f.Limit, open) ? Wrap_Whole_Turns(y, f.Limit, f.Span(), open) : 0.0;
        return Wrap_Turns(y, f.Limit, f.Span(), open);
    };
    if (f.Zero == 0) return turns_of(x);
    double y = x - f.Zero;
    const double turns = turns_of(y);
    if (turns != 0) x = y + f.Zero;
    return turns;
}

// Where a motion that starts at `angle` starts within the frame f: the
// same position within it. A frame whose lower edge is the hanging
// position (dravik's inverted dial, 0 to 2 pi) has it at its upper edge
// too, where rounding leaves a force that 0 has not: sin 2 pi is -2.4e-16
// in doubles. A start written 360 (or 720) degrees hangs as still as one
// written 0, and is the same motion.
inline void Put_Start_In_Frame(double& angle, const Wrap_Frame& f) {
    Wrap(angle, f, Wrap_Edge::Open);
    if (f.On && f.Zero - f.Limit == 0) {
        const double top = f.Zero + f.Limit, ulp = std::nextafter(top, HUGE_VAL) - top;
        if (std::fabs(angle - top) <= 8 * ulp) angle = 0;
    }
}

// Whether an angle lies at an edge of the frame: within the tolerance in
// which a swing counts no oscillation either (SWING_TOLERANCE, 1e-9
// radians). A swing that has died away at an edge (a pendulum hanging down
// on the inverted dial, or held up on the ordinary one) goes on moving
// within a few hundred units in the last place, kept up by the steps'
// rounding alone, even at a Q of 1000, and one too small for any user to see
// (started 1e-10 degrees off) crosses the edge at every swing: neither
// turns, on any path, as neither oscillates. A pendulum a user sees swing or
// turn moves far beyond.
inline bool At_Edge(double x, const Wrap_Frame& f) {
    const double y = x - f.Zero;
    return std::fabs(y - f.Limit) <= SWING_TOLERANCE || std::fabs(y + f.Limit) <= SWING_TOLERANCE;
}

// The held turns of a motion whose counters begin with it standing at an
// edge of its frame (a start on the top, written +180 or -180 degrees): for
// as long as it stays there, the turns its wrap takes off are the two ways of
// writing one position, and when it leaves the edge, to either side, it has
// made no turn yet. No count of real turns ever comes near it.
constexpr int64_t ON_START_EDGE = std::numeric_limits<int64_t>::min();

// What the held turns begin with when the counters begin at the angle x:
// ON_START_EDGE on an edge of the frame, else none.
inline int64_t Start_Edge_Turns(double x, const Wrap_Frame& f) { return f.On && At_Edge(x, f) ? ON_START_EDGE : 0; }

// The turns a wrap took off (Wrap's result) as the revolution counters take
// them, with `held` the turns taken off while the angle stayed at an edge.
// A turn that leaves the angle at an edge (x, as wrapped) is held: rounding
// alone may carry an angle at an edge across it and back, step after step,
// and a turn back cancels one held. Once the angle has left the edge, every
// turn still held is counted, so a motion that really crosses an edge, fast
// or slowly, is counted once for each crossing, and a crossing that rounding
// alone makes counts nothing, as a velocity that rounding alone reverses
// counts no oscillation (Reverses). A motion that began on the edge
// (ON_START_EDGE) counts nothing while it stays there, and leaving it counts
// only the turns beyond the one crossing that falling off to that side may
// make: a pendulum started on its top has turned once when it next passes
// over the top, whichever way it was written and whichever way it fell. The
// angle itself wraps as Wrap says.
inline double Counted_Turns(double turns, double x, const Wrap_Frame& f, int64_t& held) {
    if (turns == 0 && held == 0) return 0;
    // A step of more than a turn is no rounding's.
    const bool stays = std::fabs(turns) <= 1 && At_Edge(x, f);
    if (held == ON_START_EDGE) {
        if (stays) return 0;
        held = 0;
        return turns > 0 ? turns - 1 : turns < 0 ? turns + 1 : 0;
    }
    if (stays) {
        held += static_cast<int64_t>(turns);
        return 0;
    }
    const double counted = turns + static_cast<double>(held);
    held = 0;
    return counted;
}

}  // namespace model
