// What the window benchmarks share: the X server when one is reachable
// (DISPLAY set and the xcb platform loads), offscreen otherwise, with the
// platform used in the context ("platform"); and waiting until a shown
// window is on the screen before it is measured.
#pragma once

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QWidget>
#include <QWindow>
#include <cstdlib>

#include "events.hpp"

namespace window_bench {

// Serves events until the shown window is on the screen (mapped and exposed
// on an X server), then a little longer for its first paints.
inline void Settle(QWidget& w) {
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < 2000) {
        plat::Do_Events();
        if (w.windowHandle() && w.windowHandle()->isExposed()) break;
    }
    const qint64 exposed = clock.elapsed();
    while (clock.elapsed() < exposed + 100) plat::Do_Events();
}

// The benchmarks' main, on the chosen platform.
inline int Run(int argc, char** argv) {
    if (!std::getenv("QT_QPA_PLATFORM"))
        setenv("QT_QPA_PLATFORM", std::getenv("DISPLAY") ? "xcb;offscreen" : "offscreen", 1);
    QApplication app(argc, argv);
    benchmark::AddCustomContext("platform", QGuiApplication::platformName().toStdString());
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

}  // namespace window_bench
