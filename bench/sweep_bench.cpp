// The resonance sweep's loop: a full default sweep (0.3 to 1.3, steady mode,
// animation off) with events served every few milliseconds, against the
// same loop serving events after every Runge-Kutta step, and against the
// same sweep with the motion shown (the window's default).
//
// The window is shown on the X server when one is reachable (DISPLAY set and
// the xcb platform loads), offscreen otherwise; the platform used is in the
// context ("platform").
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QWindow>
#include <cstdlib>

#include "dialogs.hpp"
#include "events.hpp"
#include "window_bench.hpp"
#include "sweep_window.hpp"
#include "torvik_model.hpp"

namespace {

class Bench_Program : public views::Program {
public:
    std::string Name() const override { return "torvik"; }
    std::unique_ptr<model::Model_Module> Make_Model(Shared_State& state) const override {
        return std::make_unique<model::Torvik_Model>(state);
    }
    views::Title_Texts Title() const override { return {}; }
};

using window_bench::Settle;

void Full_Sweep(benchmark::State& state, int event_interval_ms, bool show_motion = false) {
    Bench_Program program;
    Shared_State S;
    model::Torvik_Model m{S};
    m.Init_Defaults();
    m.Set_Colors();
    S.Form_Code = "Tl";
    views::Targets targets;
    views::Sweep_Window sweep(m, program, targets);
    long points = 0;
    for (auto _ : state) {
        plat::Form other;
        other.Show();
        m.Init_Defaults();
        S.Freq_Text = " 0.3";
        m.Apply_Settings();
        sweep.Show();  // activation: from the initial conditions at 0.3
        sweep.Check_Display->Set_Checked(show_motion);
        state.PauseTiming();
        Settle(sweep);
        state.ResumeTiming();
        sweep.Event_Interval_Ms = event_interval_ms;
        sweep.On_Sweep_End = [&sweep] { sweep.Stop_Loop(); };
        sweep.Up_Click();
        sweep.Go_Click();
        for (Single a : S.Ampl_Up) points += a > 0;
    }
    state.counters["points"] = benchmark::Counter(static_cast<double>(points), benchmark::Counter::kAvgIterations);
}

void BM_Sweep_As_Built(benchmark::State& state) { Full_Sweep(state, 5); }
void BM_Sweep_Events_Every_Step(benchmark::State& state) { Full_Sweep(state, 0); }
void BM_Sweep_Motion_Shown(benchmark::State& state) { Full_Sweep(state, 5, true); }

BENCHMARK(BM_Sweep_As_Built)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();
BENCHMARK(BM_Sweep_Events_Every_Step)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();
BENCHMARK(BM_Sweep_Motion_Shown)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
    return window_bench::Run(argc, argv);
}
