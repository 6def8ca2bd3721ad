// The resonance sweep's loop: a full default sweep (0.3 to 1.3, steady mode,
// animation off) with events served every few milliseconds, against the
// same loop serving events after every Runge-Kutta step, and against the
// same sweep with the motion shown (the window's default).
//
// dravik's sweep runs its loop from the event loop: a scan up across the
// parametric resonance at the defaults (1.35 to 2.1, steady mode, animation
// off), its steps unpaced, with the timer's ticks running slices of steps as
// built, against the same ticks of one step each with the events served
// after every step. "max_gap_ms" is the longest wait of a 1 ms timer of
// another window during the scan: how soon the window answers; "paced_s" the
// time the same steps take at the pace the window keeps (601 square roots a
// step).
//
// The window is shown on the X server when one is reachable (DISPLAY set and
// the xcb platform loads), offscreen otherwise; the platform used is in the
// context ("platform").
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>
#include <QWindow>
#include <algorithm>
#include <cstdlib>

#include "dialogs.hpp"
#include "events.hpp"
#include "window_bench.hpp"
#include "sweep_window.hpp"
#include "dravik_program.hpp"
#include "dravik_sweep.hpp"
#include "live_view.hpp"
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

void Dravik_Scan(benchmark::State& state, bool events_every_step) {
    dravik::Dravik_Program program;
    Shared_State S;
    model::Dravik_Model m{S};
    m.Init_Defaults();
    m.Set_Colors();
    S.Form_Code = "Tl";
    views::Targets targets;
    auto sweep = program.Make_Sweep(m, targets);
    long long steps = 0;
    double max_gap_ms = 0, jump = 0;
    for (auto _ : state) {
        state.PauseTiming();
        m.Init_Defaults();
        sweep->Show();
        sweep->Check_Display->Set_Checked(false);
        sweep->Step_Pace_Us = 0;
        for (int i = 0; i < 20; ++i) sweep->Spin_Start(-1);  // 1.35
        Settle(*sweep);
        QEventLoop loop;
        QElapsedTimer gap;
        QTimer probe;
        probe.setTimerType(Qt::PreciseTimer);
        probe.setInterval(1);
        QObject::connect(&probe, &QTimer::timeout, [&] {
            max_gap_ms = std::max(max_gap_ms, static_cast<double>(gap.nsecsElapsed()) / 1e6);
            gap.restart();
        });
        sweep->On_Sweep_End = [&] {
            sweep->Stop_Loop();
            loop.quit();
        };
        sweep->Up_Click();
        const Integer periods0 = S.Period_Count;
        long long wraps = 0;
        state.ResumeTiming();
        gap.start();
        probe.start();
        if (events_every_step) {
            sweep->Event_Interval_Ms = 0;
            sweep->Go_Click();
            Integer last = S.Period_Count;
            while (sweep->Running()) {
                sweep->Loop_Tick();
                plat::Do_Events();
                if (S.Period_Count < last) ++wraps;
                last = S.Period_Count;
            }
        } else {
            sweep->Event_Interval_Ms = 5;
            sweep->Go_Click();
            loop.exec();
            wraps = S.Period_Count < periods0 ? 1 : 0;
        }
        probe.stop();
        state.PauseTiming();
        steps += (S.Period_Count + wraps * RING_SIZE - periods0) * 800LL;
        jump = S.Jump_Up_Freq;
        sweep->Hide();
        state.ResumeTiming();
    }
    state.counters["periods"] =
        benchmark::Counter(static_cast<double>(steps) / 800, benchmark::Counter::kAvgIterations);
    state.counters["paced_s"] = benchmark::Counter(
        static_cast<double>(steps) * dravik::SWEEP_DELAY_ROOTS * views::BUSY_ROOT_MICROSECONDS / 1e6,
        benchmark::Counter::kAvgIterations);
    state.counters["max_gap_ms"] = max_gap_ms;
    state.counters["jump_up"] = jump;
}

void BM_Dravik_Scan_As_Built(benchmark::State& state) { Dravik_Scan(state, false); }
void BM_Dravik_Scan_Events_Every_Step(benchmark::State& state) { Dravik_Scan(state, true); }

BENCHMARK(BM_Dravik_Scan_As_Built)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();
BENCHMARK(BM_Dravik_Scan_Events_Every_Step)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
    return window_bench::Run(argc, argv);
}
