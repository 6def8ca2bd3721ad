// A window's glide of its drawn pendulum, driven from a test as the event
// loop drives it: each event of the glide's timer draws the next frame.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "glide.hpp"

namespace program_tests {

// Runs the glide under way in `w` (a live view or a harmonics window) to its
// end; the events it took. A glide that does not end within its bound of
// frames is a failure.
template <class Window>
int Finish_Glide(Window& w) {
    int events = 0;
    while (w.Gliding() && events <= views::MAX_GLIDE_FRAMES + 2) {
        w.Glide_Timer().Fire();
        ++events;
    }
    EXPECT_FALSE(w.Gliding()) << "a glide beyond its bound of frames";
    return events;
}

// The angle the second frame of a glide under way shows less the first's:
// the glide's step, signed; 0 when no second frame comes.
template <class Window>
double Glide_Step_Shown(Window& w) {
    if (!w.Gliding() || !w.Picture().Held_Angle()) return 0;
    const double first = *w.Picture().Held_Angle();
    w.Glide_Timer().Fire();
    return w.Picture().Held_Angle() ? *w.Picture().Held_Angle() - first : 0;
}

// Every program's glides, radians a frame by view, and whether a glide of
// more than 3 rad takes steps that many times longer.
struct Glide_Step {
    double Radians = 0;
    bool Scales = false;
    // The step a glide of `distance` radians takes: the bounded frames of
    // the longest glides take longer steps.
    double For(double distance) const {
        return Scales && distance > 3 ? Radians * distance : std::max(Radians, distance / views::MAX_GLIDE_FRAMES);
    }
};
struct Glide_Steps {
    const char* Program;
    Glide_Step Syst, Plots, Energy, Phase, Spectr;
};
inline const Glide_Steps GLIDE_STEPS[] = {
    {"torvik", {0.02, true}, {0.05}, {0.05}, {0.05}, {0.02}},
    {"quadrel", {0.02, true}, {0.05}, {0.05}, {0.05}, {0.02}},
    {"latvane", {0.02, true}, {0.05}, {0.05}, {0.05}, {0.02}},
    {"dravik", {0.02, true}, {0.05}, {0.05}, {0.05}, {0.02}},
    {"lenvar", {0.01}, {0.005}, {0.01}, {0.01}, {0.01}},
    {"spirel", {0.01, true}, {0.01}, {0.05}, {0.02}, {0.01}},
    {"pendulum", {0.01, true}, {0.01, true}, {0.05}, {0.01, true}, {0.01, true}},
};
inline const Glide_Steps* Glide_Steps_Of(const std::string& program) {
    for (const Glide_Steps& g : GLIDE_STEPS)
        if (program == g.Program) return &g;
    ADD_FAILURE() << "no glide steps of " << program;
    return nullptr;
}

}  // namespace program_tests
