// Timers and serving pending events.
//
// Ticks never re-enter: while the tick of any Timer runs, including while it
// serves events through Do_Events, no other tick of any view starts; a tick
// that comes due then is skipped, not queued. A tick or a loop that served
// events must check that its view is still running and shown before it goes on.
#pragma once

#include <functional>
#include <memory>

class QTimer;

namespace plat {

// Serves the pending events (paint, input, timers) once and returns.
void Do_Events();

class Timer {
public:
    Timer();
    ~Timer();
    Timer(const Timer&) = delete;
    Timer& operator=(const Timer&) = delete;

    // An interval of 0 stops the timer, as an Enabled of false does.
    void Set_Interval(int ms);
    int Interval() const { return interval_; }
    void Set_Enabled(bool on);
    bool Enabled() const { return enabled_; }

    std::function<void()> On_Tick;

    // Runs the tick now unless a tick of some timer is running; false when
    // it was skipped. The timer's own ticks come through here too.
    bool Fire();
    // True while a tick of any timer runs.
    static bool Tick_Running();

private:
    void Update();
    std::unique_ptr<QTimer> qt_;
    int interval_ = 0;
    bool enabled_ = false;
};

// Guards a loop that serves events between its steps (sweep, FFT run,
// printing, writing data, draw-all). A second start while it runs is refused;
// closing its window or quitting asks it to stop, and the loop checks
// Stop_Requested after each time it served events.
//
//     auto run = guard.Start();
//     if (!run) return;                       // already running
//     while (more && !guard.Stop_Requested()) { step(); Do_Events(); }
class Loop_Guard {
public:
    class Run {
    public:
        explicit Run(Loop_Guard* g) : g_(g) {}
        Run(Run&& o) noexcept : g_(o.g_) { o.g_ = nullptr; }
        Run& operator=(Run&&) = delete;
        ~Run();
        explicit operator bool() const { return g_ != nullptr; }

    private:
        Loop_Guard* g_;
    };

    Loop_Guard();
    ~Loop_Guard();
    Loop_Guard(const Loop_Guard&) = delete;
    Loop_Guard& operator=(const Loop_Guard&) = delete;

    // Starts the loop; an empty Run when it is already running. The loop
    // counts as running until the Run is destroyed.
    [[nodiscard]] Run Start();
    bool Running() const { return running_; }
    void Request_Stop() { stop_ = running_; }
    bool Stop_Requested() const { return stop_; }

    // Asks every running loop of the program to stop (quitting).
    static void Stop_All();
    static bool Any_Running();

private:
    bool running_ = false;
    bool stop_ = false;
};

}  // namespace plat
