#include "events.hpp"
#include "vector_state.hpp"

#include <QCoreApplication>
#include <QTimer>
#include <algorithm>
#include <vector>

namespace plat {

// The windows' painting and every tick leave the vector registers as the
// integrators want them (vector_state.hpp).
void Do_Events() {
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    Clear_Wide_Vector_Halves();
}

namespace {
bool g_tick_running = false;
std::vector<Loop_Guard*> g_guards;
}  // namespace

Timer::Timer() : qt_(std::make_unique<QTimer>()) {
    // Speeds down to 1 ms need the precise timer.
    qt_->setTimerType(Qt::PreciseTimer);
    QObject::connect(qt_.get(), &QTimer::timeout, [this] { Fire(); });
}

Timer::~Timer() = default;

void Timer::Set_Interval(int ms) {
    interval_ = std::max(0, ms);
    Update();
}

void Timer::Set_Enabled(bool on) {
    enabled_ = on;
    Update();
}

void Timer::Update() {
    if (enabled_ && interval_ > 0) {
        // Restarting counts the interval again from now, as a newly enabled
        // timer does; an unchanged running timer keeps its phase.
        if (!qt_->isActive() || qt_->interval() != interval_) qt_->start(interval_);
    } else {
        qt_->stop();
    }
}

bool Timer::Fire() {
    if (g_tick_running) return false;
    struct Running {
        Running() { g_tick_running = true; }
        ~Running() { g_tick_running = false; }
    } running;
    Clear_Wide_Vector_Halves();
    if (On_Tick) On_Tick();
    return true;
}

bool Timer::Tick_Running() { return g_tick_running; }

Loop_Guard::Loop_Guard() { g_guards.push_back(this); }

Loop_Guard::~Loop_Guard() { g_guards.erase(std::find(g_guards.begin(), g_guards.end(), this)); }

Loop_Guard::Run Loop_Guard::Start() {
    if (running_) return Run(nullptr);
    running_ = true;
    stop_ = false;
    return Run(this);
}

Loop_Guard::Run::~Run() {
    if (!g_) return;
    g_->running_ = false;
    g_->stop_ = false;
}

void Loop_Guard::Stop_All() {
    for (Loop_Guard* g : g_guards) g->Request_Stop();
}

bool Loop_Guard::Any_Running() {
    return std::any_of(g_guards.begin(), g_guards.end(), [](const Loop_Guard* g) { return g->Running(); });
}

}  // namespace plat
