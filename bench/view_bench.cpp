// A live view's tick with its drawing, as the timer runs it: Syst (20 steps
// and five pendulum frames copied to the screen), Plots (a column of the time
// graphs) and Phase (a sub-tick of the phase plane), offscreen.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <cstdlib>

#include "dialogs.hpp"
#include "phase_view.hpp"
#include "plots_view.hpp"
#include "syst_view.hpp"
#include "title_window.hpp"
#include "torvik_program.hpp"
#include "windows.hpp"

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

void Run_Ticks(benchmark::State& state, views::Live_View& view) {
    for (auto _ : state) view.Tick();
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

}  // namespace

int main(int argc, char** argv) {
    if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
