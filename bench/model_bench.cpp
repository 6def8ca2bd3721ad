// Integrator throughput: drive periods per second of the skip integrator at
// the defaults, against Boost.Odeint's runge_kutta4 on the same equation with
// the same 300 steps per period, and a minimal hand-written RK4 loop as the
// floor; and the view steps of the sweep's drive periods through the model's
// interface, as the resonance sweep makes them.
#include <benchmark/benchmark.h>

#include <array>
#include <boost/numeric/odeint.hpp>
#include <cmath>

#include "torvik_model.hpp"

namespace {

void BM_Step_Period(benchmark::State& st) {
    Shared_State s;
    model::Torvik_Model m{s};
    m.Init_Defaults();
    for (auto _ : st) {
        m.Step_Period();
        benchmark::DoNotOptimize(s.Angle);
    }
    st.counters["periods/s"] = benchmark::Counter(static_cast<double>(st.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_Step_Period);

void BM_View_Period(benchmark::State& st) {
    Shared_State s;
    model::Torvik_Model m{s};
    m.Init_Defaults();
    model::Model_Module& module = m;
    const int steps = 1600;
    module.Set_Anim_Step(2 * M_PI / steps);
    module.Table_View_Period(steps);
    for (auto _ : st) {
        module.Start_Drive();
        for (int i = 1; i <= steps; ++i) {
            module.View_Step();
            module.Enter_Drive_Unit(i % steps + 1, steps);
        }
        benchmark::DoNotOptimize(s.Angle);
    }
    st.counters["periods/s"] = benchmark::Counter(static_cast<double>(st.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_View_Period);

struct Torvik_Rhs {
    double inv_w2, a, damping;
    void operator()(const std::array<double, 2>& y, std::array<double, 2>& dy, double t) const {
        dy[0] = y[1];
        dy[1] = -inv_w2 * (std::sin(y[0]) - a * std::sin(t)) - damping * y[1];
    }
};

void BM_Odeint_RK4(benchmark::State& st) {
    Shared_State s;
    model::Torvik_Model m{s};
    m.Init_Defaults();
    const Torvik_Rhs rhs{s.Inv_Freq_Sq, s.Drive_Ampl, s.Damping};
    boost::numeric::odeint::runge_kutta4<std::array<double, 2>> stepper;
    std::array<double, 2> y{s.Angle, s.Velocity};
    const double h = 2 * M_PI / 300;
    for (auto _ : st) {
        double t = 0;
        for (int i = 0; i < 300; ++i, t += h) stepper.do_step(rhs, y, t, h);
        benchmark::DoNotOptimize(y);
    }
    st.counters["periods/s"] = benchmark::Counter(static_cast<double>(st.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_Odeint_RK4);

void BM_Floor_RK4(benchmark::State& st) {
    Shared_State s;
    model::Torvik_Model m{s};
    m.Init_Defaults();
    const double inv_w2 = s.Inv_Freq_Sq, a = s.Drive_Ampl, d = s.Damping;
    const double h = 2 * M_PI / 300;
    double x = s.Angle, v = s.Velocity;
    for (auto _ : st) {
        double p = 0, drive = 0;
        for (int i = 0; i < 300; ++i) {
            auto f = [&](double xx, double vv) { return -inv_w2 * (std::sin(xx) - a * drive) - d * vv; };
            const double k1 = f(x, v);
            p += h / 2;
            drive = std::sin(p);
            const double k2 = f(x + v * h / 2, v + k1 * h / 2);
            const double k3 = f(x + v * h / 2 + k1 * h * h / 4, v + k2 * h / 2);
            p += h / 2;
            drive = std::sin(p);
            const double k4 = f(x + v * h + k2 * h * h / 2, v + k3 * h);
            x += (v + (k1 + k2 + k3) * h / 6) * h;
            v += (k1 + 2 * k2 + 2 * k3 + k4) * h / 6;
        }
        benchmark::DoNotOptimize(x);
        benchmark::DoNotOptimize(v);
    }
    st.counters["periods/s"] = benchmark::Counter(static_cast<double>(st.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_Floor_RK4);

}  // namespace

BENCHMARK_MAIN();
