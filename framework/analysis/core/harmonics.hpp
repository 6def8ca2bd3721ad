// Harmonic analysis of one steady period, the arithmetic of the harmonics
// window: sampling the period from its start state, the Fourier sums in single
// precision, the scales and label texts, the points of the harmonic curves and
// of their partial sums, and the integration of its animation with the count
// of half-oscillations.
//
// The period is sampled with the running program's model roles (View_Step and
// its step constants), so a variant program samples its own motion.
#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>

#include "model_module.hpp"
#include "shared_state.hpp"

namespace analysis {

// One steady period in this many Runge-Kutta steps, whatever its length.
constexpr int SPECTR_STEPS = 1050;
// The animated traces: 210 ticks of 32 steps per steady period.
constexpr int SPECTR_TICKS_PER_PERIOD = 210;
constexpr int SPECTR_FINE_STEPS = 32;

// cos and sin of 2 pi k j / 1050 in single precision, k = 1..16, j = 0..1050;
// column 0 holds exactly 1 and 0. Row 0 is unused.
struct Spectr_Tables {
    std::array<std::array<Single, SPECTR_STEPS + 1>, HARMONICS + 1> Cos_Table{};
    std::array<std::array<Single, SPECTR_STEPS + 1>, HARMONICS + 1> Sin_Table{};
};
void Spectr_Init_Tables(Spectr_Tables& t);

// The window's analysis state, zero at load, and what the last computation
// analysed: a new motion (another period, frequency, amplitude, damping or
// kind of motion) is analysed again even when it starts where the last one did.
struct Spectr_Data {
    std::array<Single, SPECTR_STEPS + 1> Angle_Samples{};     // 0 is the start state
    std::array<Single, SPECTR_STEPS + 1> Velocity_Samples{};
    std::array<Single, HARMONICS + 1> Angle_Ampl_Deg{};      // from 1; 0 below 0.25 degree
    bool Computed = false;
    int Computed_Period = 0;
    double Computed_Freq = 0;
    double Computed_Ampl = 0;
    double Computed_Damping = 0;
    Flag Computed_No_Rev = 0;
};

// What a program analyses of the steady period.
struct Harmonics_Rules {
    // The angle's harmonics are analysed and shown whatever the motion: no
    // presentation of the velocity alone for a motion that turns over.
    bool Angle_Always = false;
    // The velocity's mean is analysed (else it is 0: no bar, no line, no
    // term of the sums).
    bool Mean_Velocity = true;
};

// The period analysed, in drive periods: Steady_Period, or 1 while none is
// known (the demonstration case).
int Period_Used(const Shared_State& S);

// The drive-period separators of the harmonics window's time graphs (x in
// pixels, 0..630) for a steady period of n drive periods: none while no
// period is known (n < 0), every third drive period for 6, every drive
// period across the one repetition of 12, else every drive period of the
// three repetitions.
std::vector<double> Spectr_Separators(int n);

// The demonstration case set up when no steady motion is known: its settings,
// Apply_Settings and a two-period pre-run for the scales.
void Spectr_Preset(model::Model_Module& m);

// True when nothing was computed yet, when the restore point has moved more
// than 0.005 in angle or velocity (in single precision) from the first stored
// sample, or when the period used, Drive_Freq, Drive_Ampl, Damping or
// Periodic_No_Rev differ from the last computation.
bool Spectr_Needs_Recompute(const Shared_State& S, const Spectr_Data& d);

// What a drive that the view step does not refresh itself (a square wave
// held between its switches) does around the steps of the harmonics window:
// its start before the first step (empty: factor and phase 0) and its rule
// after each step (empty: nothing).
struct Spectr_Drive_Rule {
    std::function<void(Shared_State&)> Start;
    std::function<void(Shared_State&)> After_Step;
};

// The harmonics window's rule for a held drive: the drive time since the
// last switch in whole steps; after the step that brings it to half a drive
// period the drive takes its other level and the time starts again from 0.
// Counted in integers, so a switch never moves with the rounding of a summed
// phase; when n does not divide the steps the halves drift by a step, as the
// window's loop has it.
class Spectr_Held_Drive {
public:
    explicit Spectr_Held_Drive(const model::Held_Drive& levels = {}) : levels_(levels) {}
    // Phase 0, the first level, no time elapsed.
    void Start(Shared_State& S) {
        S.Drive_Phase = 0;
        S.Drive_Factor = levels_.First;
        elapsed_ = {};
    }
    // After a step of n drive periods in steps_per_period steps.
    void After_Step(Shared_State& S, int n, int steps_per_period) {
        if (!elapsed_.After_Step(n, steps_per_period)) return;
        S.Drive_Phase = 0;
        S.Drive_Factor = S.Drive_Factor == levels_.First ? levels_.Second : levels_.First;
    }
    // Start and After_Step as the rule of Spectr_Sample_Period and
    // Spectr_Fine_Steps, for steps of n drive periods in steps_per_period
    // steps; the rule uses this drive, which outlives it.
    Spectr_Drive_Rule Rule(int n, int steps_per_period) {
        Spectr_Drive_Rule r;
        r.Start = [this](Shared_State& S) { Start(S); };
        r.After_Step = [this, n, steps_per_period](Shared_State& S) { After_Step(S, n, steps_per_period); };
        return r;
    }

private:
    model::Held_Drive levels_;
    model::Held_Elapsed elapsed_;
};

// Integrates one period of n drive periods from Spectr_Start_Angle/Velocity in
// 1050 view steps into the samples (the angle is not wrapped). Sets the view
// step to 2 pi n / 1050 and leaves the motion at the end of the period.
void Spectr_Sample_Period(model::Model_Module& m, Spectr_Data& d, int n, const Spectr_Drive_Rule& drive = {});

// Mean, coefficients and amplitudes of harmonics 1..16 into Fourier_Results,
// then Fourier_Done; records what was analysed. Without Periodic_No_Rev the
// angle's mean, coefficients and amplitudes are 0 (a rotating motion has no
// angle harmonics to show), unless the rules analyse the angle always.
void Spectr_Compute_Fourier(Shared_State& S, Spectr_Data& d, const Spectr_Tables& t,
                            const Harmonics_Rules& rules = {});

// The activation's recompute step: when the restore point has moved, it
// becomes the start state and the period is sampled and analysed. True when
// a computation ran.
bool Spectr_Update(model::Model_Module& m, Spectr_Data& d, const Spectr_Tables& t,
                   const Harmonics_Rules& rules = {});

// Pixels per radian and per velocity unit of the time graphs and the bars.
struct Spectr_Scales {
    Single Angle_Scale = 0;
    Single Velocity_Scale = 0;
};
// Half heights over the pre-run's maxima, lowered so that harmonics 1 to 3
// fit (the last harmonic that exceeds a maximum sets that scale). A maximum
// that is not positive (no pre-run yet) is taken as 1.
Spectr_Scales Spectr_Compute_Scales(const Shared_State& S, int angle_half_height, int velocity_half_height);

// Animation step: one steady period of n drive periods in 210 ticks of
// `fine_steps` steps, the whole divided by `divisor` (a period that fills the
// graph once instead of three times takes a third of the step).
void Spectr_Set_Step(model::Model_Module& m, int n, int fine_steps = SPECTR_FINE_STEPS, int divisor = 1);

// One tick's integration: 32 view steps, then the half-oscillation test
// (model::Reverses) of the replay's own swing. True at a reversal. The
// replay of the analysed period is no time of the motion: its counters
// (Osc_Count, the revolutions) stay as they are, and the angle is not
// wrapped.
bool Spectr_Fine_Steps(model::Model_Module& m, model::Swing& swing, const Spectr_Drive_Rule& drive = {},
                       int fine_steps = SPECTR_FINE_STEPS);

// Whether the angle's harmonics are shown: a motion without revolutions, or
// always by the rules.
inline bool Angle_Harmonics_Shown(const Shared_State& S, const Harmonics_Rules& rules = {}) {
    return rules.Angle_Always || S.Periodic_No_Rev != FALSE_FLAG;
}

// Texts.
std::string Spectr_Frame_Caption(const Shared_State& S, const Harmonics_Rules& rules = {});
// Amplitude label k (1..6): degrees when the angle's harmonics are shown,
// else the velocity amplitude in the model's unit.
std::string Spectr_Info_Label(const Shared_State& S, const Spectr_Data& d, int k, const Harmonics_Rules& rules = {});
std::string Draw_Caption(int k);   // "&Draw 1-st", "&Draw 2-nd", "&Draw 3-rd", "&Draw 4-th" ...
std::string Add_Caption(int k);    // "&Add up to k"
std::string Up_To_Caption(int k);  // "up to k"
int Bar_Spacing(int chart_width);  // nint(width / 7)
// The ratios of the angle's harmonics to the first (or, when the first is
// 0.01 rad or less, to the second; when both are, none), two a line:
//   "Amplitudes of Harmonics:  " LF "A2/A1 = 0.123    A3/A1 = 0.045" LF ...
// up to A9, each ratio formed in single precision, lines ended by LF.
std::string Harmonic_Ratios_Text(const Shared_State& S);

// Points of the curves, 210 per steady period at every fifth sample instant
// (j = 0..210); y in pixels upward from the zero line.
enum class Curve { Angle, Velocity };
// Harmonic k alone: scale (a_k cos + b_k sin), unrounded.
Single Harmonic_Y(const Shared_State& S, const Spectr_Tables& t, Curve c, Single scale, int k, int j);
// Start of the partial sum up to harmonic n_h: the sum of the rounded scaled
// cosine coefficients 0..n_h (the value at phase 0). The mean is measured
// from `zero` (the graphs' zero angle, for the angle curve).
int Sum_Start_Y(const Shared_State& S, Curve c, Single scale, int n_h, double zero = 0);
// The partial sum at point j (1..210): rounded mean (from `zero`), then each
// harmonic added and rounded in turn.
int Sum_Y(const Shared_State& S, const Spectr_Tables& t, Curve c, Single scale, int n_h, int j, double zero = 0);

// One segment of an animated trace, in a graph's units (x right, y up).
struct Trace_Segment {
    double X1 = 0, Y1 = 0, X2 = 0, Y2 = 0;
};
// The part of a segment between the heights lo and hi (lo < hi), or nothing
// when it lies wholly outside. A trace that is not wrapped may run
// arbitrarily far from its graph; what is drawn stays near it.
std::optional<Trace_Segment> Clip_To_Rows(const Trace_Segment& s, double lo, double hi);

}  // namespace analysis
