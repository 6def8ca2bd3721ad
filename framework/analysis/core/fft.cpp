/*
 * Runs the FFT window's numeric side: fft_double transforms through FFTW plans cached per size and
 * sign, FFT_Set_Sampling derives the layout's geometry and Runge-Kutta step, and RungeF advances
 * the window's own copy of the motion one sample at a time, counting half steps when the drive is
 * held. The spectrum helpers then turn the transform into magnitudes, pixel scales and overlay
 * heights. FFT_Set_Sampling must run before any RungeF, since FFT_Step comes from it. The plan
 * cache is shared, unguarded static state.
 */
#include "fft.hpp"

#include <fftw3.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <utility>

#include "numbers.hpp"

namespace analysis {

namespace {
constexpr double PI = 3.14159265358979323846;

size_t ix(int i) { return static_cast<size_t>(i); }

// A plan with its own aligned buffers, made once per size and sign.
class Plan {
public:
    // Members initialise in declaration order, so In and Out exist before the plan is made from
    // them.
    Plan(int n, int sign)
        : In(fftw_alloc_complex(ix(n))),
          Out(fftw_alloc_complex(ix(n))),
          P(fftw_plan_dft_1d(n, In, Out, sign, FFTW_ESTIMATE)) {}
    ~Plan() {
        if (P) fftw_destroy_plan(P);
        fftw_free(In);
        fftw_free(Out);
    }
    Plan(const Plan&) = delete;
    Plan& operator=(const Plan&) = delete;

    fftw_complex* const In;
    fftw_complex* const Out;
    const fftw_plan P;
};

// operator[] inserts an empty slot before the plan is tried, so a failed plan is erased; the next
// call then tries again instead of finding a null entry. A stored plan is never removed, so the
// returned pointer stays valid.
Plan* Plan_For(int n, int sign) {
    static std::map<std::pair<int, int>, std::unique_ptr<Plan>> cache;
    auto& slot = cache[{n, sign}];
    if (!slot) {
        auto plan = std::make_unique<Plan>(n, sign);
        if (!plan->P || !plan->In || !plan->Out) {
            cache.erase({n, sign});
            return nullptr;
        }
        slot = std::move(plan);
    }
    return slot.get();
}

// Half height over |max|; 0 when there is no maximum to scale by.
double Ratio(double numerator, double max_value) {
    const double m = std::fabs(max_value);
    if (!(m > 0)) return 0;
    const double r = numerator / m;
    return std::isfinite(r) ? r : 0;
}
}  // namespace

bool fft_double(int n, int direction, const double* real_in, const double* imag_in, double* real_out,
                double* imag_out) {
    if (n < 1 || !real_in || !imag_in || !real_out || !imag_out) return false;
    // The forward sum carries e^{+i t}: FFTW's backward sign. The inverse then
    // takes FFTW's forward sign and divides by n.
    const bool forward = direction == FFT_FORWARD;
    Plan* plan = Plan_For(n, forward ? FFTW_BACKWARD : FFTW_FORWARD);
    if (!plan) return false;
    // Inputs are copied into the plan's own buffer before any output is written, which is why
    // input and output arrays may be the same.
    for (int i = 0; i < n; ++i) {
        plan->In[i][0] = real_in[i];
        plan->In[i][1] = imag_in[i];
    }
    fftw_execute(plan->P);
    // Only the inverse is normalised: with n = 4 each output is divided by 4.
    const double scale = forward ? 1.0 : 1.0 / n;
    for (int i = 0; i < n; ++i) {
        real_out[i] = plan->Out[i][0] * scale;
        imag_out[i] = plan->Out[i][1] * scale;
    }
    return true;
}

// The defaults N = 2048, P = 32, W = 512, R = 6 give 64 samples and 16 px per period, 0.25 px per
// sample, bins 1/32 apart, about 85.3 px per drive frequency, 192 bins shown, and a step of 2 pi /
// 64 / 80.
void FFT_Set_Sampling(FFT_Layout& L) {
    const double n = L.FFT_Samples, p = L.FFT_Periods, w = L.FFT_Width, r = L.FFT_Range;
    L.FFT_Samples_Per_Period = n / p;
    L.FFT_Px_Per_Period = w / p;
    L.FFT_Px_Per_Sample = w / n;
    L.Bin_Width = 1 / p;
    L.FFT_Px_Per_Freq = w / r;
    L.Bins_Shown = num::nint(r * p);
    L.FFT_Step = model::Make_Coeffs(2 * PI / L.FFT_Samples_Per_Period / L.FFT_Substeps);
}

FFT_Motion FFT_Start(model::Model_Module& m, bool angle_mode) {
    const Shared_State& S = m.S;
    FFT_Motion f;
    f.FFT_Phase = 0;
    m.S.Drive_Factor = m.Start_Factor();
    f.FFT_Angle = S.Saved_Angle;
    f.FFT_Velocity = S.Saved_Velocity;
    f.FFT_Start_Value = angle_mode ? S.Saved_Angle : S.Saved_Velocity;
    f.Angle_Wrapped = false;
    return f;
}

double FFT_Held_Sign(int64_t half_steps, const FFT_Layout& L, const model::Held_Drive& held, int divided) {
    // One drive period is D = 2 N substeps divided / P half steps; measured
    // in units of 1/P half step it is a whole number.
    const int64_t period = 2 * static_cast<int64_t>(L.FFT_Samples) * L.FFT_Substeps * divided;
    return held.At_Point(half_steps * L.FFT_Periods, period);
}

namespace {
// The held drive's switches by the run's own count of half steps.
class FFT_Held_Clock final : public model::Half_Step_Clock {
public:
    FFT_Held_Clock(const model::Model_Module& m, const FFT_Layout& L, int64_t& half_steps)
        : L_(L), held_(m.Held()), divided_(m.Substeps(L.FFT_Step.h)), half_steps_(half_steps) {}
    void After_Half_Step(Shared_State& S) override {
        // The counter is incremented first, so the first level is taken after half step 1. It
        // lives in FFT_Motion, so periods continue across samples.
        S.Drive_Factor = FFT_Held_Sign(++half_steps_, L_, held_, divided_);
    }

private:
    const FFT_Layout& L_;
    const model::Held_Drive held_;
    const int divided_;
    int64_t& half_steps_;
};
}  // namespace

void RungeF(model::Model_Module& m, const FFT_Layout& L, FFT_Motion& f) {
    RungeF(m, L, f, m.Frame(model::Frame_Use::Phase));
}

void RungeF(model::Model_Module& m, const FFT_Layout& L, FFT_Motion& f, const model::Wrap_Frame& frame) {
    const model::Motion_Ref motion{f.FFT_Angle, f.FFT_Velocity, f.FFT_Phase};
    if (m.Drive() == model::Drive_Kind::Held) {
        FFT_Held_Clock clock(m, L, f.Half_Steps);
        for (int i = 0; i < L.FFT_Substeps; ++i) m.Step_Motion(motion, L.FFT_Step, &clock);
    } else {
        for (int i = 0; i < L.FFT_Substeps; ++i) m.Step_Motion(motion, L.FFT_Step);
    }
    // Angle_Wrapped stays set once any sample wraps; only FFT_Start clears it.
    if (model::Wrap(f.FFT_Angle, frame, model::Wrap_Edge::Open) != 0) f.Angle_Wrapped = true;
}

std::vector<double> FFT_Sample_Run(model::Model_Module& m, const FFT_Layout& L, bool angle_mode, FFT_Motion& f) {
    f = FFT_Start(m, angle_mode);
    // A negative sample count gives an empty run.
    std::vector<double> samples(ix(std::max(L.FFT_Samples, 0)));
    const double zero = m.Frame(model::Frame_Use::Phase).Zero;
    for (double& x : samples) {
        RungeF(m, L, f);
        x = FFT_Value(f, angle_mode, zero);
    }
    return samples;
}

double FFT_Time_Scale(const Shared_State& S, int half_height, bool angle_mode) {
    return Ratio(half_height, angle_mode ? S.Auto_Max_Angle : S.Auto_Max_Velocity);
}

std::vector<Single> FFT_Magnitudes(const std::vector<double>& real_out, const std::vector<double>& imag_out,
                                   int bins_shown) {
    const size_t n = std::min(real_out.size(), imag_out.size());
    if (n == 0 || bins_shown < 0) return {};
    std::vector<Single> mag(ix(bins_shown) + 1);
    for (size_t k = 0; k < mag.size(); ++k) {
        const size_t i = k % n;
        mag[k] = static_cast<Single>(std::sqrt(real_out[i] * real_out[i] + imag_out[i] * imag_out[i]));
    }
    return mag;
}

double FFT_Pixels_Per_Unit(const std::vector<Single>& magnitude, int scale_factor, int half_height) {
    Single g = 0;
    for (Single m : magnitude) g = std::max(g, m);
    // At factor 1, half height 100 and a strongest line of 50, this gives 201 / 50 = 4.02 px per
    // unit. It is 0 for an empty or all-zero spectrum.
    return Ratio(static_cast<double>(scale_factor) * (2 * half_height + 1), g);
}

std::vector<int> FFT_Overlay_Lines(const std::vector<Single>& magnitude, double pixels_per_unit, int half_height) {
    std::vector<int> lines;
    // Line 0 is the mean, not a harmonic: 2|X_0|/N would draw twice the mean.
    for (size_t k = 1; k < magnitude.size(); ++k)
        if (pixels_per_unit * magnitude[k] > 0.05 * half_height) lines.push_back(static_cast<int>(k));
    return lines;
}

double FFT_Overlay_Scale(const Shared_State& S, int half_height, bool angle_mode, int n_samples) {
    const double max_value = angle_mode ? S.Auto_Max_Angle : S.Auto_Max_Velocity;
    // A zero sample count makes the denominator 0, which gives 0, as a zero maximum does.
    return Ratio(2.0 * half_height, std::fabs(max_value) * n_samples);
}

double FFT_Overlay_Y(const FFT_Layout& L, const std::vector<double>& real_out, const std::vector<double>& imag_out,
                     int k, double r, int x) {
    const size_t n = std::min(real_out.size(), imag_out.size());
    if (n == 0 || k < 0 || L.FFT_Width <= 0) return 0;
    const size_t i = ix(k) % n;
    const double t = static_cast<double>(x) * L.FFT_Periods / L.FFT_Width;
    const double phase = 2 * PI * L.Line_Frequency(k) * t;
    return r * (real_out[i] * std::cos(phase) + imag_out[i] * std::sin(phase));
}

}  // namespace analysis
