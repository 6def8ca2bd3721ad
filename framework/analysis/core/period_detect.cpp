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

bool Near(double a, double b, double tol) { return std::fabs(a - b) < tol; }

bool Matches(const Shared_State& S, int i, double tol) {
    const auto k = static_cast<size_t>(i);
    return Near(S.Angle, S.Back_Angle[k], tol) && Near(S.Velocity, S.Back_Velocity[k], tol);
}

// Index of the first history entry within tol of the state, 0 when none.
int First_Match(const Shared_State& S, int depth, double tol) {
    for (int i = 1; i <= depth; ++i)
        if (Matches(S, i, tol)) return i;
    return 0;
}
}  // namespace

Detection_Result Period_Detector::Detect(Shared_State& S, int history) const {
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
        return Near(S.Angle, S.Saved_Angle, factor * Tol.Period_One_Angle) &&
               Near(S.Velocity, S.Saved_Velocity, factor * Tol.Period_One_Velocity);
    };
    const bool period_one = lag_one(1);
    // Lag n (n >= 2) compares with the state n periods back, history entry
    // n - 1, and only where that entry holds it.
    const int known = std::min(Depth, history);
    const auto repeats = [&](int n, double factor = 1) {
        return n - 1 <= known && Matches(S, n - 1, factor * Tol.Search);
    };

    // The search runs once the motion has settled and no period is known yet.
    if (S.Steady_State != FALSE_FLAG && S.Steady_Period == -1) {
        const int i = First_Match(S, Depth, Tol.Search);
        if (i > 0) found(i + 1);
    } else if (S.Steady_State != FALSE_FLAG && S.Steady_Period >= 1 && S.Steady_Period <= Depth + 1) {
        // A motion still spiralling in towards its orbit can come within the
        // tolerance at a multiple of its period first: the smallest divisor
        // that repeats now is the period.
        const int n = S.Steady_Period;
        int d = 2;
        while (d < n && !(n % d == 0 && repeats(d))) ++d;
        // Its own lag missed by far, where the history holds it: a chance
        // near-repeat.
        const bool missed = n == 1 ? !lag_one(WITHDRAW_FACTOR) : n - 1 <= known && !repeats(n, WITHDRAW_FACTOR);
        if (d < n) {
            found(d);
        } else if (missed && !period_one) {
            S.Steady_State = FALSE_FLAG;
            S.Steady_Period = -1;
            r.Withdrawn = true;
        }
    }
    if (S.Steady_State == FALSE_FLAG && First_Match(S, Depth, Tol.Steady) > 0) {
        S.Steady_State = TRUE_FLAG;
        r.Became_Steady = true;
    }
    // Period one is tested at every boundary, so it also overrides a longer
    // period found by the search at the same boundary.
    if (S.Steady_State != FALSE_FLAG && period_one) {
        S.Steady_Period = 1;
        r.Period_One = true;
        r.Period_One_Text = Period_Text(1);
        announce();
    }
    r.Period = S.Steady_Period;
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
