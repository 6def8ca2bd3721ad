#include "period_detect.hpp"

#include <algorithm>
#include <cmath>

namespace analysis {

Detect_Tolerances Detect_Tolerances::From_Config(const model::Program_Config& cfg) {
    const double t = cfg.Detect_Tolerance;
    return {t / 2, t, t, t};
}

Period_Detector::Period_Detector(const model::Program_Config& cfg)
    : Period_Detector(cfg.Back_Depth, Detect_Tolerances::From_Config(cfg)) {}

Period_Detector::Period_Detector(int back_depth, const Detect_Tolerances& tolerances)
    : Depth(std::clamp(back_depth, 1, MAX_BACK_DEPTH)), Tol(tolerances) {}

std::string Period_Text(int period) { return "Period = " + std::to_string(period); }

namespace {
// A period whose lag misses by this many tolerances at a later boundary was
// a chance near-repeat (chaos), not the motion's period: a motion spiralling
// in towards its orbit misses by less, and more closely each time round.
constexpr double WITHDRAW_FACTOR = 100;
// A lag that misses by this many tolerances is off by far more than a motion
// still closing in on its orbit, once it has come within the tolerance.
constexpr double MISS_FACTOR = 10;
// Runs are counted no further: every lag needs fewer.
constexpr int RUN_CAP = 1000;
// A lag that is no multiple of the period shown contradicts it only where
// the shown lag has not held over at least this many boundaries: a short
// period's cycle is too short a span to tell a chance repeat from the
// motion's own.
constexpr int CONTRADICTION_SPAN_MIN = 16;

bool Near(double a, double b, double tol) { return std::fabs(a - b) < tol; }

// Angles a whole number of turns apart are one position of the pendulum: a
// state that repeats at the edge of the motion's frame comes back wrapped
// to the other edge.
bool Angle_Near(double a, double b, double tol, double turn) {
    return std::fabs(turn > 0 ? std::remainder(a - b, turn) : a - b) < tol;
}

bool Matches(const Shared_State& S, int i, double tol, double turn) {
    const auto k = static_cast<size_t>(i);
    return Angle_Near(S.Angle, S.Back_Angle[k], tol, turn) && Near(S.Velocity, S.Back_Velocity[k], tol);
}

// Index of the first history entry within tol of the state, 0 when none.
int First_Match(const Shared_State& S, int depth, double tol, double turn) {
    for (int i = 1; i <= depth; ++i)
        if (Matches(S, i, tol, turn)) return i;
    return 0;
}
}  // namespace

Detection_Result Period_Detector::Detect(Shared_State& S, Detection_Memory& memo) const {
    Detection_Result r;
    // A revolution counted since the counters were reset (even in the
    // transient) means the angle is not a plain oscillation: its harmonics are
    // then not offered.
    const auto announce = [&S] { S.Periodic_No_Rev = to_flag(S.Rev_Right == 0 && S.Rev_Left == 0); };
    const auto found = [&](int period) {
        S.Steady_Period = static_cast<Integer>(period);
        r.Found_Period = period;
        r.Search_Text = Period_Text(period);
        announce();
    };
    const auto lag_one = [&](double factor) {
        return Angle_Near(S.Angle, S.Saved_Angle, factor * Tol.Period_One_Angle, Turn) &&
               Near(S.Velocity, S.Saved_Velocity, factor * Tol.Period_One_Velocity);
    };
    const bool period_one = lag_one(1);
    // Lag n (n >= 2) compares with the state n periods back, history entry
    // n - 1, and only where that entry holds it. The steady test and the
    // first search also take the zeros a clearing left, as they always did,
    // but nothing from before a skip.
    const int known = std::clamp(memo.History, 0, Depth);
    const int reach = memo.Gap ? known : Depth;
    const int longest = Depth + 1;
    const auto repeats = [&](int n, double factor = 1) {
        return n - 1 <= known && Matches(S, n - 1, factor * Tol.Search, Turn);
    };

    for (int n = 1; n <= longest; ++n) {
        int& hits = memo.Held[static_cast<size_t>(n)];
        int& misses = memo.Missed[static_cast<size_t>(n)];
        const bool testable = n - 1 <= known;
        const bool hit = n == 1 ? period_one : repeats(n);
        const bool far = testable && !(n == 1 ? lag_one(MISS_FACTOR) : repeats(n, MISS_FACTOR));
        hits = hit ? std::min(hits + 1, RUN_CAP) : 0;
        misses = far ? std::min(misses + 1, RUN_CAP) : 0;
    }
    const auto held = [&](int n) { return memo.Held[static_cast<size_t>(n)] >= Holds_Needed(n); };
    // The smallest lag from 2 that has held, 0 when none.
    const auto smallest_held = [&] {
        for (int n = 2; n <= longest; ++n)
            if (held(n)) return n;
        return 0;
    };

    const int shown = S.Steady_Period;
    // The boundaries at which the shown period's own lag has not held count
    // from the boundary after it was shown.
    memo.Follow(shown);
    if (shown >= 1 && shown <= longest)
        memo.Shown_Unheld = held(shown) ? 0 : std::min(memo.Shown_Unheld + 1, RUN_CAP);

    if (S.Steady_State != FALSE_FLAG && shown == -1) {
        // The first period is announced at its first repeat; after a
        // withdrawal, only one that has held, so that a motion without a
        // period does not show one chance value after another.
        const int n = memo.Withdrawn ? smallest_held() : First_Match(S, reach, Tol.Search, Turn) + 1;
        if (n > 1) found(n);
    } else if (S.Steady_State != FALSE_FLAG && shown >= 1 && shown <= longest) {
        const int n = shown;
        // The smallest divisor of n (from 2) for which `test` holds, n when
        // none does.
        const auto divisor = [n](auto test) {
            int d = 2;
            while (d < n && !(n % d == 0 && test(d))) ++d;
            return d;
        };
        // A motion still spiralling in towards its orbit can come back at a
        // multiple of its period first: a divisor that has held is the
        // period.
        const int d = divisor(held);
        // Another lag that has held while the period's own missed by far at
        // every one of its boundaries: the period shown came from a near
        // repeat on the way in, and the motion keeps coming back at the other
        // lag. A motion still closing in on the orbit of the period shown
        // misses it now and then, but by a few tolerances at most.
        const int other = smallest_held();
        const bool other_holds =
            other > 0 && other != n && memo.Missed[static_cast<size_t>(n)] >= Holds_Needed(other);
        // A lag that is no multiple of n and has held over two cycles of its
        // own, while n's own lag has not held once over as long a span since
        // n was shown: n came from a chance repeat on a long transient, and
        // the motion has settled on the other lag. Its distances to n's lag
        // may still come within ten tolerances now and then (n's lag is a
        // lag of the settled orbit too, by another route), so the rule
        // before does not catch it. A multiple of n repeats wherever n does,
        // and does not contradict it.
        const auto contradicting = [&] {
            for (int m = 2; m <= longest; ++m) {
                const int span = 2 * Holds_Needed(m);
                if (m % n != 0 && memo.Held[static_cast<size_t>(m)] >= span &&
                    memo.Shown_Unheld >= std::max({span, 2 * Holds_Needed(n), CONTRADICTION_SPAN_MIN}))
                    return m;
            }
            return 0;
        };
        if (d < n) {
            found(d);
        } else if (other_holds) {
            found(other);
        } else if (const int m = contradicting(); m > 0) {
            found(m);
        } else {
            const bool divisor_now = divisor([&](int k) { return repeats(k); }) < n;
            // Its own lag missed by far: a chance near-repeat.
            const bool missed = n == 1 ? !lag_one(WITHDRAW_FACTOR) : n - 1 <= known && !repeats(n, WITHDRAW_FACTOR);
            if (missed && !divisor_now && !period_one) {
                S.Steady_State = FALSE_FLAG;
                S.Steady_Period = -1;
                r.Withdrawn = true;
                memo.Withdrawn = true;
            }
        }
    }
    if (S.Steady_State == FALSE_FLAG && First_Match(S, reach, Tol.Steady, Turn) > 0) {
        S.Steady_State = TRUE_FLAG;
        r.Became_Steady = true;
    }
    // Period one is tested at every boundary, so it also overrides a longer
    // period found by the search at the same boundary or shown before: a
    // state back where it was a period ago is the plainest evidence there
    // is. A chance one is withdrawn where its lag then misses by a hundred
    // tolerances, or replaced by a lag that has held while it missed by ten
    // throughout. After a withdrawal it too must have held.
    const bool after_withdrawal = shown == -1 && memo.Withdrawn;
    if (S.Steady_State != FALSE_FLAG && period_one && (!after_withdrawal || held(1))) {
        S.Steady_Period = 1;
        r.Period_One = true;
        r.Period_One_Text = Period_Text(1);
        announce();
    }
    r.Period = S.Steady_Period;
    memo.Follow(S.Steady_Period);
    memo.History = std::min(std::max(memo.History, 0) + 1, MAX_BACK_DEPTH);
    return r;
}

void Period_Detector::Clear(Shared_State& S) const {
    S.Steady_State = FALSE_FLAG;
    S.Steady_Period = -1;
    for (int i = 1; i <= Depth; ++i) {
        S.Back_Angle[static_cast<size_t>(i)] = 0;
        S.Back_Velocity[static_cast<size_t>(i)] = 0;
    }
}

}  // namespace analysis
