// The transform wrapper against a direct FFTW call on the same 2048 points,
// and one sampling run of the FFT window (2048 samples of 80 steps) without
// drawing.
#include <benchmark/benchmark.h>
#include <fftw3.h>

#include <cmath>
#include <vector>

#include "fft.hpp"
#include "torvik_model.hpp"

namespace {

constexpr int N = 2048;

std::vector<double> Signal() {
    std::vector<double> x(N);
    for (int i = 0; i < N; ++i) x[static_cast<size_t>(i)] = std::sin(0.37 * i) + 0.2 * std::cos(1.3 * i);
    return x;
}

void BM_Fft_Double(benchmark::State& state) {
    const std::vector<double> re = Signal(), im(N, 0.0);
    std::vector<double> out_re(N), out_im(N);
    for (auto _ : state) {
        analysis::fft_double(N, analysis::FFT_FORWARD, re.data(), im.data(), out_re.data(), out_im.data());
        benchmark::DoNotOptimize(out_re.data());
    }
}
BENCHMARK(BM_Fft_Double);

// FFTW alone: a planned complex transform executed on its own buffers.
void BM_Fftw_Direct(benchmark::State& state) {
    const std::vector<double> re = Signal();
    fftw_complex* in = fftw_alloc_complex(N);
    fftw_complex* out = fftw_alloc_complex(N);
    fftw_plan plan = fftw_plan_dft_1d(N, in, out, FFTW_BACKWARD, FFTW_ESTIMATE);
    for (int i = 0; i < N; ++i) {
        in[i][0] = re[static_cast<size_t>(i)];
        in[i][1] = 0;
    }
    for (auto _ : state) {
        fftw_execute(plan);
        benchmark::DoNotOptimize(out);
    }
    fftw_destroy_plan(plan);
    fftw_free(in);
    fftw_free(out);
}
BENCHMARK(BM_Fftw_Direct);

void BM_FFT_Sampling_Run(benchmark::State& state) {
    Shared_State S;
    model::Torvik_Model m{S};
    m.Init_Defaults();
    S.Saved_Angle = 0.3;
    S.Saved_Velocity = 0.1;
    analysis::FFT_Layout L;
    analysis::FFT_Set_Sampling(L);
    analysis::FFT_Motion f;
    for (auto _ : state) {
        std::vector<double> v = analysis::FFT_Sample_Run(m, L, false, f);
        benchmark::DoNotOptimize(v.data());
    }
}
BENCHMARK(BM_FFT_Sampling_Run)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
