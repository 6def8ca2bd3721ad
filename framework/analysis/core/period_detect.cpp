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
bool Near(double a, double b, double tol) { return std::fabs(a - b) < tol; }

// Index of the first history entry within tol of the state, 0 when none.
int First_Match(const Shared_State& S, int depth, double tol) {
    for (int i = 1; i <= depth; ++i) {
        const auto k = static_cast<size_t>(i);
        if (Near(S.Angle, S.Back_Angle[k], tol) && Near(S.Velocity, S.Back_Velocity[k], tol)) return i;
    }
    return 0;
}
}  // namespace

Detection_Result Period_Detector::Detect(Shared_State& S) const {
    Detection_Result r;
    // A revolution counted since the counters were reset (even in the
    // transient) means the angle is not a plain oscillation: its harmonics are
    // then not offered.
    const auto announce = [&S] { S.Periodic_No_Rev = to_flag(S.Rev_Right == 0 && S.Rev_Left == 0); };

    // The search runs once the motion has settled and no period is known yet.
    if (S.Steady_State != FALSE_FLAG && S.Steady_Period == -1) {
        const int i = First_Match(S, Depth, Tol.Search);
        if (i > 0) {
            S.Steady_Period = static_cast<Integer>(i + 1);
            r.Found_Period = i + 1;
            r.Search_Text = Period_Text(i + 1);
            announce();
        }
    }
    if (S.Steady_State == FALSE_FLAG && First_Match(S, Depth, Tol.Steady) > 0) {
        S.Steady_State = TRUE_FLAG;
        r.Became_Steady = true;
    }
    // Period one is tested at every boundary, so it also overrides a longer
    // period found by the search at the same boundary.
    if (S.Steady_State != FALSE_FLAG && Near(S.Angle, S.Saved_Angle, Tol.Period_One_Angle) &&
        Near(S.Velocity, S.Saved_Velocity, Tol.Period_One_Velocity)) {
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
