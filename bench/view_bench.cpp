// A live view's tick with its drawing, as the timer runs it (the tick, then
// the pending events served, so what it drew reaches the screen): Syst (20
// steps and five pendulum frames copied to the screen), Plots (a column of
// the time graphs) and Phase (a sub-tick of the phase plane); and a skip of
// 200 periods with its progress bar against the 200 periods alone.
//
// The windows are shown on the X server when one is reachable (DISPLAY set
// and the xcb platform loads), offscreen otherwise; the platform used is in
// the context ("platform").
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QWindow>
#include <cstdlib>

#include "dialogs.hpp"
#include "events.hpp"
#include "window_bench.hpp"
#include "phase_view.hpp"
#include "plots_view.hpp"
#include "program_windows.hpp"
#include "syst_view.hpp"
#include "title_window.hpp"
#include "torvik_program.hpp"

namespace {

struct Views {
    Views() {
        m.Ui = &ui;
        ui.On_End_Program = [] {};
    }
    plat::Dialog_Script script;
    torvik::Torvik_Program program;
    Shared_State S;
    model::Torvik_Model m{S};
    plat::Qt_Ui_Services ui;
    views::Program_Windows windows{m, program};
};

using window_bench::Settle;

void Run_Ticks(benchmark::State& state, views::Live_View& view) {
    view.Pause();  // the bench drives the ticks, not the timer
    Settle(view);
    for (auto _ : state) {
        view.Tick();
        plat::Do_Events();
    }
    state.counters["ticks/s"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}

void BM_Syst_Tick(benchmark::State& state) {
    Views v;
    v.windows.Title().Show();
    v.windows.Links().Syst();
    Run_Ticks(state, v.windows.Syst());
}
BENCHMARK(BM_Syst_Tick);

void BM_Plots_Tick(benchmark::State& state) {
    Views v;
    v.windows.Title().Show();
    v.S.Full_Mode = 0;  // draw on over the old plot: no pause when it is full
    v.windows.Links().Plots();
    Run_Ticks(state, v.windows.Plots());
}
BENCHMARK(BM_Plots_Tick);

void BM_Phase_Tick(benchmark::State& state) {
    Views v;
    v.windows.Title().Show();
    v.S.Full_Mode = 0;
    v.windows.Links().Phase();
    Run_Ticks(state, v.windows.Phase());
}
BENCHMARK(BM_Phase_Tick);

constexpr int SKIPPED = 200;

// Syst's Skip of 200 periods (rewind to the restore point, the periods with
// the progress bar, the new frame), with the events served after it.
void BM_Syst_Skip_200(benchmark::State& state) {
    Views v;
    v.windows.Title().Show();
    v.windows.Links().Syst();
    views::Syst_View& syst = v.windows.Syst();
    syst.Pause();
    Settle(syst);
    v.S.Skip_Periods = SKIPPED;
    for (auto _ : state) {
        syst.Skip_Click();
        plat::Do_Events();
    }
}
BENCHMARK(BM_Syst_Skip_200)->Unit(benchmark::kMillisecond);

// The same 200 periods without a window: the skip's floor.
void BM_Step_Period_200(benchmark::State& state) {
    Views v;
    v.m.Init_Defaults();
    for (auto _ : state)
        for (int i = 0; i < SKIPPED; ++i) v.m.Step_Period();
    benchmark::DoNotOptimize(v.S.Angle);
}
BENCHMARK(BM_Step_Period_200)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    return window_bench::Run(argc, argv);
}
