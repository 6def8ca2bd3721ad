// Integrator throughput of every program at its defaults: drive periods per
// second of the skip integrator (Step_Period), each period from the start
// state, against Boost.Odeint's
// runge_kutta4 on the same equation with the same steps (the program's steps
// per period, each in the substeps the model takes at these settings); the
// view steps of a period through the model's interface, as the resonance
// sweep makes them; and for torvik a minimal hand-written RK4 loop as the
// floor. Every benchmark is named with its program: BM_Step_Period/lenvar.
#include <benchmark/benchmark.h>

#include <array>
#include <boost/numeric/odeint.hpp>
#include <cmath>
#include <string>
#include <type_traits>

#include "dravik_model.hpp"
#include "latvane_model.hpp"
#include "lenvar_model.hpp"
#include "pendulum_model.hpp"
#include "quadrel_model.hpp"
#include "spirel_model.hpp"
#include "torvik_model.hpp"

namespace {

// A program's model at its defaults.
template <class Model>
struct At_Defaults {
    At_Defaults() { m.Init_Defaults(); }
    Shared_State S;
    Model m{S};
};

void Periods_Per_Second(benchmark::State& st) {
    st.counters["periods/s"] = benchmark::Counter(static_cast<double>(st.iterations()), benchmark::Counter::kIsRate);
}

// Every period from the defaults' start: a free pendulum's friction would
// else bring it to rest within the first iterations, and a motion at rest
// costs less than the swings a user watches.
template <class Model>
void Step_Period(benchmark::State& st) {
    At_Defaults<Model> d;
    const double angle = d.S.Angle, velocity = d.S.Velocity;
    for (auto _ : st) {
        d.S.Angle = angle;
        d.S.Velocity = velocity;
        d.m.Step_Period();
        benchmark::DoNotOptimize(d.S.Angle);
    }
    Periods_Per_Second(st);
}

// The view steps of one sweep period of 1600 steps, the drive entering each
// unit as the sweep enters it.
template <class Model>
void View_Period(benchmark::State& st) {
    At_Defaults<Model> d;
    model::Model_Module& module = d.m;
    const int steps = 1600;
    module.Set_Anim_Step(2 * M_PI / steps);
    module.Table_View_Period(steps);
    for (auto _ : st) {
        module.Start_Drive();
        for (int i = 1; i <= steps; ++i) {
            module.View_Step();
            module.Enter_Drive_Unit(i % steps + 1, steps);
        }
        benchmark::DoNotOptimize(d.S.Angle);
    }
    Periods_Per_Second(st);
}

using Pair = std::array<double, 2>;

// The program's equation as Odeint takes it, on (angle, velocity) with the
// drive at the phase t; lenvar's on (angle, angular momentum) with the length
// 1 + A cos t. A held drive takes `level`, which the caller sets per half.
template <class Model>
auto Odeint_Equation(const Model& m, const double& level) {
    const Shared_State& s = m.S;
    if constexpr (std::is_same_v<Model, model::Lenvar_Model>) {
        return [w2 = s.Inv_Freq_Sq, d = s.Damping, a = s.Drive_Ampl](const Pair& y, Pair& dy, double t) {
            const double l = 1 + a * std::cos(t), r = y[1] / (l * l);
            dy[0] = r;
            dy[1] = -w2 * l * std::sin(y[0]) - d * r;
        };
    } else {
        return [&m, &level, accel = m.Skip_Accel()](const Pair& y, Pair& dy, double t) {
            double drive = 0;
            if constexpr (Model::DRIVE == model::Drive_Kind::Continuous) drive = m.Drive_Factor_At(t);
            if constexpr (Model::DRIVE == model::Drive_Kind::Held) drive = level;
            dy[0] = y[1];
            dy[1] = accel(y[0], y[1], drive);
        };
    }
}

template <class Model>
void Odeint_RK4(benchmark::State& st) {
    At_Defaults<Model> d;
    const Shared_State& s = d.S;
    const int sub = d.m.Substeps(s.Skip_Step);
    const long steps = static_cast<long>(s.Steps_Per_Period) * sub, half = steps / 2;
    const double h = s.Skip_Step / sub;
    const model::Held_Drive held = d.m.Held();
    double level = held.First;
    const auto rhs = Odeint_Equation(d.m, level);
    boost::numeric::odeint::runge_kutta4<Pair> stepper;
    const Pair start{s.Angle, std::is_same_v<Model, model::Lenvar_Model> ? s.Ang_Momentum : s.Velocity};
    Pair y = start;
    for (auto _ : st) {
        y = start;
        double t = 0;
        for (long i = 0; i < steps; ++i, t += h) {
            level = i < half ? held.First : held.Second;
            stepper.do_step(rhs, y, t, h);
        }
        benchmark::DoNotOptimize(y);
    }
    Periods_Per_Second(st);
    st.counters["steps/period"] = static_cast<double>(steps);
}

// torvik's equation in the fewest operations, the drive refreshed at each
// half step: what a period of 300 steps costs at the least.
void Floor_RK4(benchmark::State& st) {
    At_Defaults<model::Torvik_Model> d;
    const double inv_w2 = d.S.Inv_Freq_Sq, a = d.S.Drive_Ampl, damping = d.S.Damping;
    const double h = 2 * M_PI / 300;
    double x = d.S.Angle, v = d.S.Velocity;
    for (auto _ : st) {
        double p = 0, drive = 0;
        for (int i = 0; i < 300; ++i) {
            auto f = [&](double xx, double vv) { return -inv_w2 * (std::sin(xx) - a * drive) - damping * vv; };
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
    Periods_Per_Second(st);
}

// One row per program: its name and its benchmarks.
struct Program_Row {
    const char* Name;
    void (*Step)(benchmark::State&);
    void (*Odeint)(benchmark::State&);
    void (*View)(benchmark::State&);
};

template <class Model>
constexpr Program_Row Row(const char* name) {
    return {name, &Step_Period<Model>, &Odeint_RK4<Model>, &View_Period<Model>};
}

const Program_Row PROGRAMS[] = {
    Row<model::Torvik_Model>("torvik"), Row<model::Quadrel_Model>("quadrel"),
    Row<model::Latvane_Model>("latvane"), Row<model::Dravik_Model>("dravik"),
    Row<model::Lenvar_Model>("lenvar"), Row<model::Spirel_Model>("spirel"),
    Row<model::Pendulum_Model>("pendulum"),
};

}  // namespace

int main(int argc, char** argv) {
    for (const Program_Row& p : PROGRAMS) {
        const std::string name = p.Name;
        benchmark::RegisterBenchmark(("BM_Step_Period/" + name).c_str(), p.Step);
        benchmark::RegisterBenchmark(("BM_Odeint_RK4/" + name).c_str(), p.Odeint);
        benchmark::RegisterBenchmark(("BM_View_Period/" + name).c_str(), p.View);
    }
    benchmark::RegisterBenchmark("BM_Floor_RK4/torvik", Floor_RK4);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
