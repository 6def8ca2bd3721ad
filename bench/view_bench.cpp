// A live view's tick with its drawing, for every program, as the timer runs
// it (the tick, then the pending events served, so what it drew reaches the
// screen): Syst (its steps and the pendulum frames copied to the screen),
// Plots (a column of the time graphs), Phase (a sub-tick of the phase plane)
// and Energy; and Syst's skip of 200 periods with its progress bar against
// the 200 periods alone. Every benchmark is named with its program:
// BM_Syst_Tick/spirel, BM_Syst_Skip_200/dravik, BM_Step_Period_200/dravik.
//
// The windows are shown on the X server when one is reachable (DISPLAY set
// and the xcb platform loads), offscreen otherwise; the platform used is in
// the context ("platform").
#include <benchmark/benchmark.h>

#include <QApplication>
#include <functional>
#include <memory>
#include <string>

#include "dialogs.hpp"
#include "dravik_program.hpp"
#include "energy_view.hpp"
#include "events.hpp"
#include "latvane_program.hpp"
#include "lenvar_program.hpp"
#include "live_view.hpp"
#include "pendulum_program.hpp"
#include "phase_view.hpp"
#include "plots_view.hpp"
#include "program_windows.hpp"
#include "quadrel_program.hpp"
#include "spirel_program.hpp"
#include "syst_view.hpp"
#include "title_window.hpp"
#include "torvik_program.hpp"
#include "window_bench.hpp"

namespace {

// A program's windows over its own model, its title shown as at a start.
struct Views {
    explicit Views(const views::Program& p) : program(p) {
        m->Ui = &ui;
        ui.On_End_Program = [] {};
        windows.Title().Show();
    }
    plat::Dialog_Script script;
    const views::Program& program;
    Shared_State S;
    std::unique_ptr<model::Model_Module> m{(views::Set_Current_Program(&program), program.Make_Model(S))};
    plat::Qt_Ui_Services ui;
    views::Program_Windows windows{*m, program};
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

// A live view, how it is opened and the view itself.
struct Live {
    const char* Name;
    std::function<void()> views::Targets::*Open;
    views::Live_View& (*Of)(views::Program_Windows&);
};

const Live LIVE_VIEWS[] = {
    {"Syst", &views::Targets::Syst, [](views::Program_Windows& w) -> views::Live_View& { return w.Syst(); }},
    {"Plots", &views::Targets::Plots, [](views::Program_Windows& w) -> views::Live_View& { return w.Plots(); }},
    {"Phase", &views::Targets::Phase, [](views::Program_Windows& w) -> views::Live_View& { return w.Phase(); }},
    {"Energy", &views::Targets::Energy, [](views::Program_Windows& w) -> views::Live_View& { return w.Energy(); }},
};

void Tick(benchmark::State& state, const views::Program& program, const Live& live) {
    Views v(program);
    v.S.Full_Mode = 0;  // the graphs draw on over the old plot: no pause when full
    (v.windows.Links().*live.Open)();
    Run_Ticks(state, live.Of(v.windows));
}

constexpr int SKIPPED = 200;

// Syst's Skip of 200 periods (rewind to the restore point, the periods with
// the progress bar, the new frame), with the events served after it.
void Syst_Skip_200(benchmark::State& state, const views::Program& program) {
    Views v(program);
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

// The same 200 periods without a window: the skip's floor.
void Step_Period_200(benchmark::State& state, const views::Program& program) {
    Views v(program);
    v.m->Init_Defaults();
    for (auto _ : state)
        for (int i = 0; i < SKIPPED; ++i) v.m->Step_Period();
    benchmark::DoNotOptimize(v.S.Angle);
}

const torvik::Torvik_Program TORVIK;
const quadrel::Quadrel_Program QUADREL;
const latvane::Latvane_Program LATVANE;
const dravik::Dravik_Program DRAVIK;
const lenvar::Lenvar_Program LENVAR;
const spirel::Spirel_Program SPIREL;
const pendulum::Pendulum_Program PENDULUM;

const views::Program* const PROGRAMS[] = {&TORVIK, &QUADREL, &LATVANE, &DRAVIK, &LENVAR, &SPIREL, &PENDULUM};

}  // namespace

int main(int argc, char** argv) {
    for (const views::Program* p : PROGRAMS) {
        const std::string name = "/" + p->Name();
        for (const Live& live : LIVE_VIEWS)
            benchmark::RegisterBenchmark(("BM_" + std::string(live.Name) + "_Tick" + name).c_str(),
                                         [p, &live](benchmark::State& st) { Tick(st, *p, live); });
        benchmark::RegisterBenchmark(("BM_Syst_Skip_200" + name).c_str(),
                                     [p](benchmark::State& st) { Syst_Skip_200(st, *p); })
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark(("BM_Step_Period_200" + name).c_str(),
                                     [p](benchmark::State& st) { Step_Period_200(st, *p); })
            ->Unit(benchmark::kMillisecond);
    }
    return window_bench::Run(argc, argv);
}
