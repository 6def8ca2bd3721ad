// The screens of the offscreen platform the window tests run on
// (gui/gui_test_main.cpp sets them up): a main screen that holds every
// window of the package at the size it opens with, where the window checks
// run, and a small screen, 800 x 600 and away from the origin, where windows
// larger than it are shown.
#pragma once

#include <QGuiApplication>
#include <QRect>
#include <QScreen>
#include <string>

namespace test_screens {

inline const QRect MAIN_SCREEN(0, 0, 1280, 1024);
inline const QRect SMALL_SCREEN(3000, 100, 800, 600);

// The screens in the offscreen platform's configuration file format.
inline std::string Offscreen_Config() {
    const auto screen = [](const char* name, const QRect& r) {
        return std::string("{\"name\": \"") + name + "\", \"x\": " + std::to_string(r.x()) +
               ", \"y\": " + std::to_string(r.y()) + ", \"width\": " + std::to_string(r.width()) +
               ", \"height\": " + std::to_string(r.height()) +
               ", \"logicalDpi\": 96, \"logicalBaseDpi\": 96, \"dpr\": 1}";
    };
    return "{\"screens\": [" + screen("Main", MAIN_SCREEN) + ", " + screen("Small", SMALL_SCREEN) + "]}";
}

// The small screen; null where the tests run on another platform.
inline QScreen* Small_Screen() {
    for (QScreen* s : QGuiApplication::screens())
        if (s->geometry() == SMALL_SCREEN) return s;
    return nullptr;
}

}  // namespace test_screens
