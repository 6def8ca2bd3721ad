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

#include <array>
#include <cmath>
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

// What the detector keeps from one boundary to the next beside the shared
// state: how far the back history reaches without a gap, and for how many
// boundaries in a row the state has come back at each lag. A single near
// repeat can be chance; a lag that has held over a whole cycle of its own is
// the motion's.
struct Detection_Memory {
    // Entries of the back history, newest first, that hold the boundaries
    // right before the restore point with none left out: a skip leaves its
    // boundaries out, a clearing leaves zeros. Each boundary pushed adds one.
    int History = 0;
    // The entries beyond History lie before a skip, not zeros of a clearing:
    // no test compares with them.
    bool Gap = false;
    // A period was withdrawn since the last clearing: the next one is
    // announced only once it has held.
    bool Withdrawn = false;
    // Held[n]: boundaries in a row, up to the last, at which the state came
    // back within the search's tolerance to the one n periods back (n = 1:
    // the restore point, within the period-one tolerances).
    std::array<int, MAX_BACK_DEPTH + 2> Held{};
    // Missed[n]: boundaries in a row, up to the last, at which it missed by
    // ten tolerances or more, where the history holds lag n.
    std::array<int, MAX_BACK_DEPTH + 2> Missed{};
    // The period shown when the last boundary was tested (-1 none), and the
    // boundaries in a row since it was shown at which its own lag had not
    // held.
    int Shown = -1;
    int Shown_Unheld = 0;

    // The period shown now: a new one starts its count of period ends
    // without holding afresh.
    void Follow(int shown) {
        if (Shown == shown) return;
        Shown = shown;
        Shown_Unheld = 0;
    }
    // The phase view's clearing: nothing known, the history zeros.
    void Clear() { *this = Detection_Memory{}; }
    // A skip: the history before it is no longer next to the boundaries that
    // follow, and no lag has held across it.
    void Skip() {
        History = 0;
        Gap = true;
        Held.fill(0);
        Missed.fill(0);
        Shown_Unheld = 0;
    }
    // One boundary state a test puts against a back history that it filled
    // itself, all of it known.
    static Detection_Memory Full_History() {
        Detection_Memory m;
        m.History = MAX_BACK_DEPTH;
        return m;
    }
};

// What the phase window does after one boundary.
struct Detection_Result {
    bool Became_Steady = false;   // this boundary set Steady_State
    // Period found in the back history here (2..depth + 1), 0 if none: by
    // the search, or a lag that has held and takes the known period's place.
    int Found_Period = 0;
    bool Period_One = false;      // the state repeats the one a period back
    // The known period's lag missed by far and nothing takes its place: the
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

    // Runs the search (or, once a period is known, the tests of its
    // divisors, of the period itself and of the lags that replace it), the
    // steady test and the period-one test in this order and writes
    // Steady_State, Steady_Period and, at an announcement, Periodic_No_Rev.
    // Reads Angle, Velocity, the restore point, the back history and the
    // revolution counters; updates `memo` for the boundary that is pushed
    // next. No allocation.
    //
    // The first period after a clearing is announced at the first repeat, as
    // the search finds it, and period one at any boundary where it repeats.
    // A lag n "has held" once it has repeated at max(n, 3) boundaries in a
    // row, a whole cycle of its own. Any other change of the period shown p
    // waits for evidence that holds:
    // - a divisor of p that has held takes its place;
    // - any other lag that has held takes it where p's own lag has missed by
    //   ten tolerances at every one of those boundaries;
    // - a lag m that is no multiple of p takes it once m has held over two
    //   cycles of its own (2 max(m, 3) boundaries in a row), where p's own
    //   lag has not held at any of the last 2 max(m, 3), 2 max(p, 3) or 16
    //   boundaries, whichever is most, all of them since p was shown: the
    //   first repeat was a chance one on the way in. A held multiple of p
    //   does not contradict p, so it replaces p only by the rule before;
    // - after a withdrawal, a period (period one included) is announced only
    //   once it has held.
    // A shown period whose own lag misses by a hundred tolerances is
    // withdrawn, unless a lag replaces it, a divisor of it or period one
    // repeats at that boundary.
    Detection_Result Detect(Shared_State& S, Detection_Memory& memo) const;
    // One boundary against a back history the caller filled, all of it known,
    // with nothing remembered from earlier boundaries.
    Detection_Result Detect(Shared_State& S) const {
        Detection_Memory memo = Detection_Memory::Full_History();
        return Detect(S, memo);
    }

    // Forgets the detection: not steady, period unknown, back history zero.
    // Run at the phase view's activation and reset.
    void Clear(Shared_State& S) const;
    void Clear(Shared_State& S, Detection_Memory& memo) const {
        Clear(S);
        memo.Clear();
    }

    // Boundaries in a row a lag must hold before it changes the period shown.
    static int Holds_Needed(int lag) { return lag < 3 ? 3 : lag; }

    // The longest period the history can reveal, in drive periods.
    int Longest_Period() const { return Depth + 1; }
    int Back_Depth() const { return Depth; }
    const Detect_Tolerances& Tolerances() const { return Tol; }

    // The turn by which the motion wraps its angle, 0 where it runs on
    // unwrapped: angles that many turns apart compare as one.
    Period_Detector& Angle_Turn(double turn) {
        Turn = turn > 0 && std::isfinite(turn) ? turn : 0;
        return *this;
    }
    double Angle_Turn() const { return Turn; }

private:
    int Depth;
    Detect_Tolerances Tol;
    double Turn = 0;
};

// "Period = n", the announcement printed on the velocity graph.
std::string Period_Text(int period);

}  // namespace analysis
