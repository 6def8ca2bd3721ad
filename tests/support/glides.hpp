// A window's glide of its drawn pendulum, driven from a test as the event
// loop drives it: each event of the glide's timer draws the next frame.
#pragma once

#include <gtest/gtest.h>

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

}  // namespace program_tests
