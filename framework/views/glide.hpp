// The glide of a window's drawn pendulum from the angle it was shown at to
// the one the motion jumped to (a restart, an erase, a skip, a return to the
// restore point), so that the eye follows the jump.
//
// The motion stands at its target from the start: the glide changes only
// what the picture shows. It holds the picture at the angle it has reached
// and draws one frame per event of its timer, at the window's frame pace, so
// each frame reaches the screen through the event loop; meanwhile the window
// answers its buttons. The last frame lets the picture go and shows the
// motion where it stands. However far the target, a glide takes at most
// MAX_GLIDE_FRAMES frames.
//
// A command that draws or changes the motion ends the glide first (End): the
// picture then shows the motion at once.
#pragma once

#include <functional>
#include <vector>

#include "events.hpp"
#include "pendulum_picture.hpp"

namespace views {

// Frames of the longest glide, however far the target: a half turn at the
// 0.02 rad of Syst and a full turn at the 0.05 rad of the other views fit.
constexpr int MAX_GLIDE_FRAMES = 160;

// The way a glide goes: the angles of its frames.
struct Glide_Path {
    double From = 0, To = 0;
    double Step = 0.05;         // radians a frame
    bool Step_Scales = false;   // beyond 3 rad the step is multiplied by the distance
    bool End_Frame = true;      // the frame at the target counts as the glide's own
};

class Picture_Glide {
public:
    Picture_Glide();
    ~Picture_Glide();
    Picture_Glide(const Picture_Glide&) = delete;
    Picture_Glide& operator=(const Picture_Glide&) = delete;

    // Starts a glide of `picture` along `path`, one frame every
    // `interval_ms` (the window's frame pace), though never faster than the
    // screen shows frames (PROGRESS_INTERVAL_MS). `draw` is the window's frame of the motion (through the
    // held picture while the glide runs); `shown` tells whether the window
    // still shows, else the glide ends. A glide without a frame on its way,
    // or in a window not shown, ends at once. Started while a glide of the
    // picture is under way, it goes on from the angle the picture shows.
    void Start(Pendulum_Picture& picture, std::function<void()> draw, std::function<bool()> shown,
               Glide_Path path, int interval_ms);
    // Ends a running glide: the picture shows the motion where it stands.
    void End();
    bool Running() const { return picture_ != nullptr; }
    // A new pace for the glide's frames, as Start takes it.
    void Set_Interval(int ms);

    // The frames of the last glide: those on its way, and the frame at the
    // target where it is the glide's own.
    int Frames() const { return frames_; }
    // One event of it draws the next frame.
    plat::Timer& Timer() { return timer_; }

private:
    void Next_Frame();
    plat::Timer timer_;
    Pendulum_Picture* picture_ = nullptr;
    std::function<void()> draw_;
    std::function<bool()> shown_;
    std::vector<double> angles_;  // the frames on the way
    size_t next_ = 0;
    int frames_ = 0;
};

}  // namespace views
