// Period detection of the phase view: at each drive-period boundary the
// boundary state is compared with the states at earlier boundaries to decide
// whether the motion has settled on a periodic orbit and how many drive
// periods that orbit spans.
//
// The detector is pure arithmetic on the shared state; the phase window draws
// the section point, prints the announcement it returns and enables the
// harmonics menu when told to.
//
// When to call Detect: at the boundary, after the pending spin changes have
// been taken over, and before the period bookkeeping (counter, ring sample,
// Push_Checkpoint). At that moment the restore point (Saved_Angle,
// Saved_Velocity) holds the state one period back and Back_Angle(i) /
// Back_Velocity(i) the state i + 1 periods back. Called after Push_Checkpoint,
// the restore point would equal the current state and every motion would look
// like period one.
#pragma once

#include <string>

#include "model_module.hpp"
#include "shared_state.hpp"

namespace analysis {

// How close two boundary states must come, in radians and in the model's
// velocity unit (per radian of drive phase, not multiplied by Drive_Freq).
struct Detect_Tolerances {
    double Steady;               // any earlier boundary repeated: the transient is over
    double Search;               // the period search in the back history
    double Period_One_Angle;     // repeat of the state one period back
    double Period_One_Velocity;

    // The program's detection tolerance for the search and the period-one
    // test; half of it for the steady test, which must be stricter so that a
    // slowly settling transient is not taken for a repeat.
    static Detect_Tolerances From_Config(const model::Program_Config& cfg);
};

// What the phase window does after one boundary.
struct Detection_Result {
    bool Became_Steady = false;   // this boundary set Steady_State
    // Period found in the back history here (2..depth + 1), 0 if none: by
    // the search, or a divisor of the known period that now repeats.
    int Found_Period = 0;
    bool Period_One = false;      // the state repeats the one a period back
    // The known period no longer repeats, nor does any divisor of it: the
    // motion is taken as unsettled again and the announcement as void.
    bool Withdrawn = false;
    int Period = -1;              // Steady_Period after the call
    // Texts to print on the velocity graph, in this order, at the same place;
    // empty when not announced. Both are printed when both tests succeed,
    // the second in place of the first.
    std::string Search_Text;
    std::string Period_One_Text;

    bool Announced() const { return Found_Period > 0 || Period_One; }
    // In the reference program every announcement enables the harmonics menu.
    bool Enable_Spectrum() const { return Announced(); }
};

class Period_Detector {
public:
    // Depth and tolerances of the running program.
    explicit Period_Detector(const model::Program_Config& cfg);
    // Explicit depth (clamped to 1..MAX_BACK_DEPTH) and tolerances, for a
    // program whose period-one test differs.
    Period_Detector(int back_depth, const Detect_Tolerances& tolerances);

    // Runs the search (or, once a period is known, the test of its divisors
    // and of the period itself), the steady test and the period-one test in
    // this order and writes Steady_State, Steady_Period and, at an
    // announcement, Periodic_No_Rev. Reads Angle, Velocity, the restore
    // point, the back history and the revolution counters. No allocation.
    //
    // `history`: how many entries of the back history, newest first, hold
    // the boundaries right before the restore point with none left out (a
    // skip leaves its boundaries out, a cleared history holds none). A known
    // period is tested only against those; the search, as before, against
    // all.
    Detection_Result Detect(Shared_State& S, int history = MAX_BACK_DEPTH) const;

    // Forgets the detection: not steady, period unknown, back history zero.
    // Run at the phase view's activation and reset.
    void Clear(Shared_State& S) const;

    // The longest period the history can reveal, in drive periods.
    int Longest_Period() const { return Depth + 1; }
    int Back_Depth() const { return Depth; }
    const Detect_Tolerances& Tolerances() const { return Tol; }

private:
    int Depth;
    Detect_Tolerances Tol;
};

// "Period = n", the announcement printed on the velocity graph.
std::string Period_Text(int period);

}  // namespace analysis
