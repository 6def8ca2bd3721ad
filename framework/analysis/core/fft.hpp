// The discrete Fourier transform of the FFT window and the window's sampling
// and spectrum arithmetic.
//
// fft_double keeps the contract the window relies on: the forward transform
// of N samples is the unnormalised sum
//   Re X_k = sum_n (re_n cos t - im_n sin t),  Im X_k = sum_n (re_n sin t + im_n cos t),
//   t = 2 pi k n / N,
// so for real samples Re X_k = sum x_n cos t and Im X_k = sum x_n sin t, and
// 2 |X_k| / N is the amplitude of the harmonic at k / P drive frequencies. The
// inverse includes the factor 1/N and returns the samples themselves.
#pragma once

#include <cstdint>
#include <vector>

#include "model_module.hpp"
#include "rk4.hpp"
#include "shared_state.hpp"

namespace analysis {

constexpr int FFT_FORWARD = 0;
constexpr int FFT_INVERSE = -1;

// Transforms n points given as separate real and imaginary arrays, each n
// long. direction 0 is forward; any other value (the window passes -1) is the
// inverse. Input and output arrays may be the same. Plans are made once per
// size and direction and kept (single-threaded use only). False, with the
// outputs untouched, when n < 1 or an array is missing.
bool fft_double(int n, int direction, const double* real_in, const double* imag_in, double* real_out,
                double* imag_out);

// The sampling and drawing geometry of the FFT window.
struct FFT_Layout {
    int FFT_Samples = 2048;   // N
    int FFT_Periods = 32;     // P, sample length in drive periods
    int FFT_Substeps = 80;    // Runge-Kutta steps per sample
    int FFT_Range = 6;        // R, frequency range shown, in drive frequencies
    int FFT_Width = 512;      // W, graph width in pixels
    // Derived by FFT_Set_Sampling.
    double FFT_Samples_Per_Period = 0;  // N/P
    double FFT_Px_Per_Period = 0;       // W/P
    double FFT_Px_Per_Sample = 0;       // W/N
    double Bin_Width = 0;               // 1/P, drive frequencies between lines
    double FFT_Px_Per_Freq = 0;         // W/R
    int Bins_Shown = 0;                 // M = nint(R P)
    model::RK4_Coeffs FFT_Step{};       // 2 pi / (N/P) / substeps and its companions

    // Frequency of line k in drive frequencies.
    double Line_Frequency(int k) const { return k * Bin_Width; }
    // Bar of line k >= 1 from Bar_Left to Bar_Right (pixels); line 0 spans
    // 0..Mean_Bar_Right.
    double Bar_Left(int k) const { return (Line_Frequency(k) - Bin_Width / 2) * FFT_Px_Per_Freq + 1; }
    double Bar_Right(int k) const { return (Line_Frequency(k) + Bin_Width / 2) * FFT_Px_Per_Freq - 1; }
    double Mean_Bar_Right() const { return FFT_Px_Per_Freq * Bin_Width / 2 - 1; }
    double Line_X(int k) const { return Line_Frequency(k) * FFT_Px_Per_Freq; }
    // x of the point after sample n on the time graph.
    double Sample_X(int n) const { return (n + 1) * FFT_Px_Per_Sample; }
};

// Fills the derived values from N, P, R, W and the substeps.
void FFT_Set_Sampling(FFT_Layout& L);

// The window's own copy of the motion: a run never moves the live state or
// the restore point.
struct FFT_Motion {
    double FFT_Angle = 0;
    double FFT_Velocity = 0;
    double FFT_Phase = 0;
    bool Angle_Wrapped = false;
    double FFT_Start_Value = 0;  // start velocity, or start angle in angle mode
    int64_t Half_Steps = 0;      // half steps since the start, for a held drive
};

// Start of a run from the restore point; the shared drive factor becomes its
// value at the start of a period (the shared phase is not touched).
FFT_Motion FFT_Start(model::Model_Module& m, bool angle_mode);

// The level of a held drive after the run's k-th half step (k >= 1) from a
// period boundary, when P drive periods take N samples of `substeps` steps,
// each step divided into `divided` equal substeps: the drive time
// t = k pi P / (N substeps divided) taken within its period (0, 2 pi] gives
// the first level while t < pi and the second from pi up to 2 pi included;
// just past 2 pi a new period starts with the first. In integers, so no
// period is a half step long or short however long the run.
double FFT_Held_Sign(int64_t half_steps, const FFT_Layout& L, const model::Held_Drive& held = {}, int divided = 1);

// One sample's worth of integration: the layout's substeps through the
// model's Step_Motion on the run's own phase, then the angle wrapped into the
// Phase view's frame (setting Angle_Wrapped). A held drive switches by the run's
// count of half steps (FFT_Held_Sign); the others follow the model's rule.
void RungeF(model::Model_Module& m, const FFT_Layout& L, FFT_Motion& f);
// The same, the angle wrapped into `frame` instead (never, when it is off).
void RungeF(model::Model_Module& m, const FFT_Layout& L, FFT_Motion& f, const model::Wrap_Frame& frame);

// The quantity sampled after RungeF: the velocity, or the angle measured from
// `zero` (the zero angle of the Phase view's frame).
inline double FFT_Value(const FFT_Motion& f, bool angle_mode, double zero = 0) {
    return angle_mode ? f.FFT_Angle - zero : f.FFT_Velocity;
}

// A whole run without drawing: N samples from the restore point, the angle
// measured from the zero of the Phase view's frame.
std::vector<double> FFT_Sample_Run(model::Model_Module& m, const FFT_Layout& L, bool angle_mode, FFT_Motion& f);

// Vertical scale of the time graph: h over the pre-run's maximum (angle or
// velocity), 0 when that maximum is 0.
double FFT_Time_Scale(const Shared_State& S, int half_height, bool angle_mode);

// Magnitudes |X_k| of lines 0..M, in single precision. A line beyond N - 1 is
// the line k mod N, the transform being periodic in k.
std::vector<Single> FFT_Magnitudes(const std::vector<double>& real_out, const std::vector<double>& imag_out,
                                   int bins_shown);

// Pixels per magnitude unit: the strongest line fills 2h + 1 pixels at factor
// 1. 0 when every line is 0 (nothing to scale).
double FFT_Pixels_Per_Unit(const std::vector<Single>& magnitude, int scale_factor, int half_height);

// The lines 1..M whose harmonic is overlaid on the time graph: taller than
// 5 % of the half height at the current scale.
std::vector<int> FFT_Overlay_Lines(const std::vector<Single>& magnitude, double pixels_per_unit, int half_height);

// Overlay scale r = 2h / (|max| N); 0 when the maximum is 0.
double FFT_Overlay_Scale(const Shared_State& S, int half_height, bool angle_mode, int n_samples);

// Height of the harmonic of line k at x pixels: r (Re X_k cos 2 pi f t +
// Im X_k sin 2 pi f t), t = x P / W drive periods.
double FFT_Overlay_Y(const FFT_Layout& L, const std::vector<double>& real_out, const std::vector<double>& imag_out,
                     int k, double r, int x);

}  // namespace analysis
