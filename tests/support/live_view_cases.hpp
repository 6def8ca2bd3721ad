// What the live views of every program answer alike about skipping, coming
// back, the spins taken over and the numbers typed into their boxes, typed
// over a program's Program_Fixture: a test binary includes this once and
// instantiates the suite with its fixture. The motion is a swing from 30
// degrees at rest, with the program's other settings as they stand.
#pragma once

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QImage>
#include <QMenu>
#include <QMenuBar>
#include <QTimer>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <optional>
#include <ostream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include <unistd.h>

#include "energy_view.hpp"
#include "glides.hpp"
#include "harmonics_window.hpp"
#include "keys_typed.hpp"
#include "live_view_rules.hpp"
#include "menu_openings.hpp"
#include "numbers.hpp"
#include "options_dialog.hpp"
#include "phase_view.hpp"
#include "plots_view.hpp"
#include "print_dialog.hpp"
#include "program_fixture.hpp"
#include "settings_dialog.hpp"
#include "syst_view.hpp"
#include "temp_names.hpp"

namespace program_tests {

template <class Fixture>
struct Live_View_Cases : Fixture {
    void Swinging() {
        this->S.Angle0_Text = " 30";
        this->S.Velocity0_Text = " 0";
        ASSERT_TRUE(this->m.Apply_Settings());
    }
    // The view of each kind the program has, made afresh.
    std::unique_ptr<views::Live_View> Make(const std::string& kind) {
        if (kind == "Syst") return this->program.Make_Syst(this->m, this->targets);
        if (kind == "Plots") return this->program.Make_Plots(this->m, this->targets);
        if (kind == "Energy") return this->program.Make_Energy(this->m, this->targets);
        return this->program.Make_Phase(this->m, this->targets);
    }
    // The view of that kind shown and restarted, its glide to the start
    // ended; none where the program has no such view.
    std::unique_ptr<views::Live_View> Shown_At_Start(const std::string& kind) {
        auto v = Make(kind);
        if (!v) return v;
        v->Show();
        v->Command_Rest->On_Click();
        Finish_Glide(*v);
        return v;
    }
    // A shown view restarted with the motion `beyond` radians past its
    // start: the drawn pendulum glides back from there.
    void Restart_From_Beyond(views::Live_View& v, double beyond) {
        this->S.Angle = this->S.Angle0 + beyond;
        v.Command_Rest->On_Click();
    }
    // The program's print window opened over `window` through the window's
    // own "&Print" item (on the system printer, its dialogs answered by the
    // script), `job` run in it, and the window closed: `window` is active
    // again. False when `window` has no print item.
    template <class Window, class Job>
    bool Print_Over(Window& window, const Job& job) {
        QAction* item = nullptr;
        for (QAction* a : window.template findChildren<QAction*>())
            if (a->text().startsWith("&Print")) item = a;
        if (!item) return false;
        auto print = this->program.Make_Print_Set(this->m, this->targets);
        EXPECT_NE(print, nullptr);
        if (!print) return false;
        this->targets.Print = [&print] { print->Show(); };
        item->trigger();
        EXPECT_TRUE(print->isVisible());
        // The window system's reports settle with the print window active.
        plat::Do_Events();
        plat::Activation::Window_Activated(print.get());
        job(*print);
        print->Close_Click();
        this->targets.Print = nullptr;
        plat::Activation::Window_Activated(&window);
        return true;
    }
    // In the print window: the data file written under `path`; its text.
    static std::string Written(views::Print_Set& print, plat::Dialog_Script& script, const std::string& path) {
        std::filesystem::remove(path);
        print.Check_Write->Set_Checked(true);
        script.Answer_Input(path);
        print.Go_Click();
        std::string text;
        {
            std::ifstream in(path, std::ios::binary);
            text.assign(std::istreambuf_iterator<char>(in), {});
        }
        std::filesystem::remove(path);
        return text;
    }
    // In the print window over `behind`: the data file written twice, the
    // second time with `behind` activated meanwhile (a click on it while the
    // rows are computed), which changes nothing of the file; then, the print
    // window active again, a figure printed.
    static void Write_And_Print(views::Print_Set& print, QWidget& behind, plat::Dialog_Script& script,
                                const std::string& path) {
        const std::string plain = Written(print, script, path);
        EXPECT_GT(plain.size(), 1000u);
        QTimer::singleShot(0, &behind, [&behind] { plat::Activation::Window_Activated(&behind); });
        EXPECT_EQ(Written(print, script, path), plain) << "with the window behind activated meanwhile";
        plat::Activation::Window_Activated(&print);
        print.Go_Click();
        EXPECT_EQ(print.Label_Ready->Text(), "Ready");
    }
};

// Named values, each written in full, for comparing what two runs left.
using Seen = std::vector<std::pair<std::string, std::string>>;
inline std::string Full(double x) {
    std::ostringstream o;
    o.precision(17);
    o << x;
    return o.str();
}

// What a view shows and keeps as it runs on: the motion and its drive, the
// time and the counters, the restore point and its history, the period
// detection, the step and scales it draws with, and its labels.
inline Seen View_Seen(const Shared_State& S, const views::Live_View& v) {
    return {{"Angle", Full(S.Angle)},
            {"Velocity", Full(S.Velocity)},
            {"Drive_Phase", Full(S.Drive_Phase)},
            {"Drive_Factor", Full(S.Drive_Factor)},
            {"Elapsed_Periods", Full(static_cast<double>(S.Elapsed_Periods))},
            {"Period_Count", Full(S.Period_Count)},
            {"Osc_Count", Full(S.Osc_Count)},
            {"Revolutions", Full(static_cast<double>(S.Rev_Right)) + " " + Full(static_cast<double>(S.Rev_Left))},
            {"Saved_Angle", Full(S.Saved_Angle)},
            {"Saved_Velocity", Full(S.Saved_Velocity)},
            {"Back_Angle[1]", Full(S.Back_Angle[1])},
            {"Steady", Full(S.Steady_State) + " " + Full(S.Steady_Period)},
            {"Ring_Full", Full(S.Ring_Full)},
            {"Anim_Step", Full(S.Anim_Step)},
            {"Auto_Max", Full(S.Auto_Max_Angle) + " " + Full(S.Auto_Max_Velocity)},
            {"Angle_Label_Deg", Full(static_cast<double>(S.Angle_Label_Deg))},
            {"Time", v.Label_Time->Text()},
            {"Oscillations", v.Label_Osc->Text()}};
}

// How many pixels of the visible picture change when the pendulum is drawn
// again where the motion stands: none or a few where it shows the motion
// (a drive's mark or pivot drawn a step earlier), hundreds where it shows
// the pendulum somewhere else. A picture held by a glide shows the glide.
inline int Pixels_Off_The_Motion(views::Live_View& v) {
    EXPECT_FALSE(v.Picture().Held_Angle()) << "the picture is held by a glide";
    const QImage shown = v.Pic_Osc1->Image().copy();
    v.Picture().Draw_Pendulum();
    const QImage& now = v.Pic_Osc1->Image();
    int n = 0;
    for (int y = 0; y < now.height(); ++y)
        for (int x = 0; x < now.width(); ++x) n += now.pixel(x, y) != shown.pixel(x, y);
    return n;
}
constexpr int FEW_PIXELS = 20;

TYPED_TEST_SUITE_P(Live_View_Cases);

// After a skip the picture shows the pendulum at the new state, not where
// the last frame left it: a running view at once, a stopped one at the end
// of its glide there.
TYPED_TEST_P(Live_View_Cases, SkipMovesThePicture) {
    ASSERT_NO_FATAL_FAILURE(this->Swinging());
    for (const char* kind : {"Syst", "Plots", "Energy", "Phase"}) {
        for (bool running : {false, true}) {
            SCOPED_TRACE(testing::Message() << kind << (running ? " running" : " stopped"));
            auto v = this->Shown_At_Start(kind);
            if (!v) continue;
            // Mid-period, away from the boundary the skip rewinds to.
            for (int i = 0; i < 7; ++i) v->Tick();
            ASSERT_LT(Pixels_Off_The_Motion(*v), FEW_PIXELS);
            const double before = this->S.Angle;
            if (running) v->Command_Go->On_Click();
            v->Command_Skip->On_Click();
            ASSERT_EQ(v->Running(), running);
            ASSERT_GT(std::fabs(this->S.Angle - before), 0.05);
            ASSERT_EQ(v->Gliding(), !running);
            Finish_Glide(*v);
            EXPECT_LT(Pixels_Off_The_Motion(*v), FEW_PIXELS);
            if (running) v->Command_Go->On_Click();
            v->Hide();
        }
    }
}

// Coming back to Syst from another window (the title, a dialog closed
// without a change, Options) rewinds to the last period boundary, and the
// half oscillations count on from the velocity there: the same ticks from
// the boundary end at the same count, whatever the velocity was when the
// view was left.
TYPED_TEST_P(Live_View_Cases, SystCountsOnFromTheRestorePoint) {
    ASSERT_NO_FATAL_FAILURE(this->Swinging());
    for (const char* code : {"Tl", "Sy", "Op"}) {
        SCOPED_TRACE(code);
        auto syst = this->Make("Syst");
        syst->Show();
        syst->Command_Rest->On_Click();
        for (int i = 0; i < 10000 && this->S.Period_Count < 1; ++i) syst->Tick();
        this->Come_Back(*syst, code);
        ASSERT_EQ(this->S.Period_Count, 1);
        // From the boundary to the first tick whose velocity has turned.
        const int at_boundary = model::sign_of(this->S.Velocity);
        int ticks = 0;
        while (ticks < 10000 && model::sign_of(this->S.Velocity) == at_boundary) {
            syst->Tick();
            ++ticks;
        }
        ASSERT_EQ(this->S.Period_Count, 1);
        const Single counted = this->S.Osc_Count;
        this->Come_Back(*syst, code);
        for (int i = 0; i < ticks; ++i) syst->Tick();
        EXPECT_EQ(this->S.Osc_Count, counted);
        syst->Hide();
    }
}

// A skip counts the reversals of the periods it skips; Syst counts on from
// the velocity the skip ended with, however the motion stood before it.
TYPED_TEST_P(Live_View_Cases, SystCountsOnFromASkip) {
    ASSERT_NO_FATAL_FAILURE(this->Swinging());
    auto syst = this->Make("Syst");
    syst->Show();
    const auto at_first_boundary = [&] {
        syst->Command_Rest->On_Click();
        for (int i = 0; i < 10000 && this->S.Period_Count < 1; ++i) syst->Tick();
        this->Come_Back(*syst, "Tl");
    };
    at_first_boundary();
    syst->Command_Skip->On_Click();
    const int after_skip = model::sign_of(this->S.Velocity);
    ASSERT_NE(after_skip, 0);
    // The same skip, left with the velocity against the one it ends with.
    at_first_boundary();
    int ticks = 0;
    do {
        syst->Tick();
    } while (++ticks < 10000 && model::sign_of(this->S.Velocity) != -after_skip);
    ASSERT_EQ(this->S.Period_Count, 1);
    syst->Command_Skip->On_Click();
    ASSERT_EQ(model::sign_of(this->S.Velocity), after_skip);
    const Single counted = this->S.Osc_Count;
    syst->Tick();
    ASSERT_EQ(model::sign_of(this->S.Velocity), after_skip);
    EXPECT_EQ(this->S.Osc_Count, counted);
}

// A pendulum started exactly on its unstable top stands still there for the
// arithmetic, for good with friction: no counter a user reads (Syst's,
// Plots', Energy's and Phase's as they run, and their skip's) counts an
// oscillation of it, though rounding gives it a velocity that turns as a
// wrap carries it between +180 and -180 degrees (a drive that shakes the
// axis along the rod moves nothing off the top either). A start 1e-9
// degrees beside the top really falls, from whichever side it is written
// on: it takes periods to fall, so the view counts nothing in its first
// period, and then it swings (a skip of 40 periods counts its turns, not
// its release); two starts at one position (one written
// beyond 180 degrees) or mirrored count alike, and so do a start on the top
// and one beside it that a torque drives off at once. spirel's top is the
// hump of its double well at 0.
TYPED_TEST_P(Live_View_Cases, StandingOnTheTopCountsNoOscillation) {
    const std::string name = this->program.Name();
    const bool spirel = name == "spirel", pendulum = name == "pendulum";
    // A drive that moves the pendulum off its top: a torque or an axis
    // shaken across the rod, not one shaken along it or a rod that changes
    // its length.
    const bool drive_moves_top = !pendulum && name != "dravik" && name != "lenvar";
    const std::string usual_drive = this->S.Ampl_Text;
    struct Start {
        const char* angle;
        bool friction, drive;
    };
    // What a view shows as Oscillations, restarted from `start`: after a
    // skip of `skip` periods; restarted again, after a period of its ticks,
    // after a skip of `skip` periods from there, and after another period of
    // ticks.
    const auto counts = [&](views::Live_View& v, const Start& start, int skip) {
        Typed typed{.Ampl = start.drive ? usual_drive.c_str() : " 0",
                    .Angle0 = start.angle,
                    .Velocity0 = " 0",
                    .Friction = start.friction};
        if (spirel) typed.Debalance = " -1.5";
        if (pendulum) typed.Ampl = nullptr;
        program_tests::Accept(this->S, this->m, typed);
        std::vector<double> shown;
        const auto restart = [&] {
            v.Command_Rest->On_Click();
            Finish_Glide(v);
        };
        const auto a_skip = [&] {
            this->S.Skip_Periods = static_cast<Integer>(skip);
            v.Command_Skip->On_Click();
            Finish_Glide(v);
            shown.push_back(num::read_plain(v.Label_Osc->Text()));
        };
        const auto a_period = [&] {
            const LongLong period = this->S.Elapsed_Periods;
            for (int i = 0; i < 100000 && this->S.Elapsed_Periods == period; ++i) v.Tick();
            shown.push_back(num::read_plain(v.Label_Osc->Text()));
        };
        restart();
        a_skip();
        restart();
        a_period();
        a_skip();
        a_period();
        return shown;
    };
    const std::vector<const char*> tops = spirel ? std::vector<const char*>{" 0"} : std::vector<const char*>{" 180", " -180"};
    // Two starts beside the top that count alike: one position written two
    // ways, and mirrored starts.
    std::vector<std::pair<const char*, const char*>> alike;
    if (spirel)
        alike = {{" 0.000000001", " -0.000000001"}};
    else
        alike = {{" 179.999999999", " -180.000000001"},
                 {" 180.000000001", " -179.999999999"},
                 {" 179.999999999", " -179.999999999"}};
    for (const char* kind : {"Syst", "Plots", "Energy", "Phase"}) {
        auto v = this->Shown_At_Start(kind);
        if (!v) continue;
        for (const bool friction : {true, false}) {
            for (const bool drive : {false, true}) {
                if (drive && pendulum) continue;
                for (const char* top : tops) {
                    if (drive && drive_moves_top) {
                        const char* beside = spirel           ? " 0.000000001"
                                             : top[1] == '-' ? " -179.999999999"
                                                             : " 179.999999999";
                        SCOPED_TRACE(testing::Message() << kind << top << " driven off, friction " << friction);
                        EXPECT_EQ(counts(*v, {top, friction, true}, 2), counts(*v, {beside, friction, true}, 2));
                        continue;
                    }
                    SCOPED_TRACE(testing::Message() << kind << top << " standing, friction " << friction << ", drive "
                                                    << drive);
                    // Without friction it falls in the end: before it does.
                    EXPECT_EQ(counts(*v, {top, friction, drive}, friction ? 200 : 2), std::vector<double>(4, 0.0));
                }
                if (drive) continue;
                for (const auto& [a, b] : alike) {
                    SCOPED_TRACE(testing::Message() << kind << a << " and" << b << ", friction " << friction);
                    const std::vector<double> first = counts(*v, {a, friction, false}, 40);
                    EXPECT_EQ(first, counts(*v, {b, friction, false}, 40));
                    EXPECT_GT(first[0], 0);
                    EXPECT_EQ(first[1], 0);
                }
            }
        }
        v->Hide();
    }
}

// The counts a user reads of one motion, by whichever path it was run:
// the oscillations and the revolutions either way (pendulum's one count of
// both ways stands in the right-hand one).
struct Read_Counts {
    double Osc = 0;
    LongLong Right = 0, Left = 0;
    bool operator==(const Read_Counts&) const = default;
};
inline std::ostream& operator<<(std::ostream& o, const Read_Counts& c) {
    return o << "{" << c.Osc << " oscillations, " << c.Right << " right, " << c.Left << " left}";
}

// One motion counts alike on every path a user may run it by: skipped from
// its start, run in a view (each view), skipped part of the way and run on,
// and started from Examples (the settings applied and the view shown as
// Examples' OK leaves them: the view taking up the restore point, or
// restarting where its rules say so) then run or skipped. So do two starts
// at one position: the top written +180 or -180 degrees, and a start
// written beyond 180 degrees and the same start within the frame. The table
// crosses those starts, and a start at rest off the top, with and without
// the drive and friction. A release from rest is no reversal on any path; a
// pendulum started on the top has made no turn when it falls off to either
// side, and one that stands there counts nothing (without friction nor a
// drive it stands until rounding lets it fall, at a time of its own in
// each integrator: it is watched while it stands). spirel never wraps: its
// top is the hump of its double well, written one way.
TYPED_TEST_P(Live_View_Cases, TheSameMotionCountsAlikeOnEveryPath) {
    const std::string name = this->program.Name();
    const bool spirel = name == "spirel", pendulum = name == "pendulum";
    const bool drive_moves_top = !pendulum && name != "dravik" && name != "lenvar";
    const std::string usual_drive = this->S.Ampl_Text;
    Shared_State& state = this->S;
    const auto read = [&] {
        if (pendulum) return Read_Counts{state.Osc_Count, state.Revolution_Count, 0};
        return Read_Counts{state.Osc_Count, state.Rev_Right, state.Rev_Left};
    };
    struct Start {
        const char* angle;
        bool friction, drive;
        const char* velocity = " 0";
    };
    const auto accept = [&](const Start& st) {
        Typed typed{.Ampl = st.drive ? usual_drive.c_str() : " 0",
                    .Angle0 = st.angle,
                    .Velocity0 = st.velocity,
                    .Friction = st.friction};
        if (spirel) typed.Debalance = " -1.5";
        if (pendulum) typed.Ampl = nullptr;
        program_tests::Accept(state, this->m, typed);
    };
    // The paths, each from the start: N periods skipped, run, skipped in
    // part and run on; from Examples run and skipped.
    constexpr int N = 6, PART = 2;
    const auto paths = [&](views::Live_View& v, const Start& st, int n) {
        const auto from_settings = [&] {
            accept(st);
            v.Command_Rest->On_Click();
            Finish_Glide(v);
        };
        const auto from_examples = [&] {
            accept(st);
            this->Come_Back(v, "Ex");
            Finish_Glide(v);
        };
        const auto skip = [&](int periods) {
            state.Skip_Periods = static_cast<Integer>(periods);
            v.Command_Skip->On_Click();
            Finish_Glide(v);
        };
        const auto run = [&](int periods) {
            const LongLong until = state.Elapsed_Periods + periods;
            for (int i = 0; i < 1000000 && state.Elapsed_Periods < until; ++i) v.Tick();
        };
        // Then on to the middle of the swing under way, where each path
        // reads its counts: a turning point that falls on a period's end
        // lies before it in one integrator and after it in another.
        std::vector<std::pair<std::string, Read_Counts>> seen;
        const auto read_mid_swing = [&](const char* path) {
            double before = std::fabs(state.Velocity);
            bool rose = false;
            const LongLong until = state.Elapsed_Periods + 2;
            for (int i = 0; i < 1000000 && state.Elapsed_Periods < until; ++i) {
                v.Tick();
                const double now = std::fabs(state.Velocity);
                if (rose && now < before) break;
                rose = rose || now > before;
                before = now;
            }
            seen.emplace_back(path, read());
        };
        from_settings();
        skip(n);
        read_mid_swing("skipped");
        from_settings();
        run(n);
        read_mid_swing("run");
        from_settings();
        skip(std::min(PART, n));
        run(n - std::min(PART, n));
        read_mid_swing("skipped in part, run on");
        from_examples();
        run(n);
        read_mid_swing("from Examples, run");
        from_examples();
        skip(n);
        read_mid_swing("from Examples, skipped");
        return seen;
    };
    // Every path reads what the first does; `zero`: and that is nothing,
    // else some oscillations.
    const auto expect_alike = [](const std::vector<std::pair<std::string, Read_Counts>>& seen, bool zero) {
        for (const auto& [path, counts] : seen) {
            EXPECT_EQ(counts, seen.front().second) << path << " against " << seen.front().first;
            if (zero) {
                EXPECT_EQ(counts, Read_Counts{}) << path;
            }
        }
        if (!zero) {
            EXPECT_GT(seen.front().second.Osc, 0);
        }
    };
    // Two ways of writing one position.
    std::vector<std::pair<const char*, const char*>> one_position;
    if (!spirel) one_position = {{" 180", " -180"}, {" 200", " -160"}};
    const char* top = spirel ? " 0" : " 180";
    // dravik's inverted dial counts its turns through the hanging position,
    // the edge of its frame (0 to 360 degrees): a start written below 0 is
    // the same as one a turn up, and one swinging off the edge (written 0 or
    // 360) has made no turn until it comes back through it.
    if (name == "dravik") {
        state.Inverted_Dial = TRUE_FLAG;
        for (const char* kind : {"Syst", "Plots", "Energy", "Phase"}) {
            auto v = this->Shown_At_Start(kind);
            if (!v) continue;
            for (const bool friction : {true, false}) {
                SCOPED_TRACE(testing::Message() << kind << ", the inverted dial, friction " << friction);
                const auto edge = paths(*v, {" 0", friction, true, " 0.5"}, N);
                expect_alike(edge, false);
                EXPECT_EQ(edge, paths(*v, {" 360", friction, true, " 0.5"}, N));
                const auto below = paths(*v, {" -10", friction, true}, N);
                expect_alike(below, false);
                EXPECT_EQ(below, paths(*v, {" 350", friction, true}, N));
            }
            v->Hide();
        }
        state.Inverted_Dial = FALSE_FLAG;
    }
    for (const char* kind : {"Syst", "Plots", "Energy", "Phase"}) {
        auto v = this->Shown_At_Start(kind);
        if (!v) continue;
        for (const bool friction : {true, false}) {
            for (const bool drive : {false, true}) {
                if (drive && pendulum) continue;
                SCOPED_TRACE(testing::Message() << kind << ", friction " << friction << ", drive " << drive);
                const bool falls_off_top = drive && drive_moves_top;
                // On the top: standing, it counts nothing on any path (without
                // friction while it stands); driven off, every path alike.
                const int top_periods = falls_off_top || friction ? N : 2;
                {
                    SCOPED_TRACE(top);
                    expect_alike(paths(*v, {top, friction, drive}, top_periods), !falls_off_top);
                }
                // Released at rest off the top.
                {
                    SCOPED_TRACE(" 20 at rest");
                    expect_alike(paths(*v, {" 20", friction, drive}, N), false);
                }
                for (const auto& [a, b] : one_position) {
                    SCOPED_TRACE(testing::Message() << a << " and" << b);
                    const bool on_top = std::string(a) == top;
                    const int periods = on_top ? top_periods : N;
                    const auto first = paths(*v, {a, friction, drive}, periods);
                    EXPECT_EQ(first, paths(*v, {b, friction, drive}, periods));
                }
            }
        }
        v->Hide();
    }
}

// A motion that stands still or whose swing dies away counts alike on every
// path: skipped from its start, run in each view, and started from Examples
// then run or skipped; within half an oscillation of each other (a turn
// that falls on a period's end lies before it in one integrator and after
// it in another), and with the same revolutions. A pendulum hanging still
// counts nothing however its position is written: 0, 360, -360 or 720
// degrees on dravik's inverted dial, whose frame has its edges there. A
// swing counts until it is far below anything a user sees, and stops at the
// same swing whatever the step of the path: the skip's hundredths of a
// period resolve a dying swing no better than the views' finer steps, and
// the doubles near 0 no better than at 2 pi or at 116 degrees.
TYPED_TEST_P(Live_View_Cases, ASwingThatDiesAwayCountsAlikeOnEveryPath) {
    const std::string name = this->program.Name();
    const bool pendulum = name == "pendulum";
    Shared_State& state = this->S;
    const std::string usual_drive = state.Ampl_Text;
    constexpr double ANY = -1;
    struct Case {
        std::string what;
        Typed typed;
        int periods;
        double count = ANY;  // what every path reads, where it is known
        bool inverted = false;
        const char* example = nullptr;  // a shipped example's name: its settings instead
    };
    std::vector<Case> cases;
    if (name == "dravik") {
        for (const char* angle : {" 0", " 360", " -360", " 720"}) {
            const std::string at = std::string("hanging at") + angle;
            cases.push_back({at + ", no drive, no friction", {.Ampl = " 0", .Angle0 = angle, .Velocity0 = " 0",
                                                              .Friction = false}, 100, 0, true});
            cases.push_back({at + ", friction", {.Ampl = " 0", .Angle0 = angle, .Velocity0 = " 0", .Friction = true},
                             100, 0, true});
            cases.push_back({at + ", the drive and friction",
                             {.Ampl = usual_drive.c_str(), .Angle0 = angle, .Velocity0 = " 0", .Friction = true}, 100,
                             0, true});
        }
        for (const bool friction : {false, true})
            cases.push_back({std::string("a swing of 1e-10 degrees there, friction ") + (friction ? "on" : "off"),
                             {.Ampl = " 0", .Angle0 = " 360.0000000001", .Velocity0 = " 0", .Friction = friction},
                             150, ANY, true});
        cases.push_back({"falling off the top of the inverted dial, settling",
                         {.Ampl = " 0", .Angle0 = " 180.000000001", .Velocity0 = " 0", .Friction = true}, 1000, ANY,
                         true});
        cases.push_back({"No gravity: at rest upside down", {}, 200, ANY, false, " No gravity: at rest upside down"});
    } else if (name == "spirel") {
        cases.push_back({"Resting in a well", {}, 150, ANY, false, " Resting in a well"});
    } else {
        Typed damped{.Ampl = pendulum ? nullptr : " 0", .Q = " 5", .Angle0 = " 90", .Velocity0 = " 0",
                     .Friction = true};
        // Its velocity turns subnormal near period 900, where the driven
        // programs' old rule counted by the path; lenvar's and pendulum's
        // are watched past the swing's end only.
        const bool driven = name == "torvik" || name == "quadrel" || name == "latvane";
        cases.push_back({"a damped swing", damped, driven ? 1000 : 200});
    }
    const auto start = [&](const Case& c) {
        state.Inverted_Dial = c.inverted ? TRUE_FLAG : FALSE_FLAG;
        if (c.example)
            this->Choose_Shipped_Example(c.example);
        else
            program_tests::Accept(state, this->m, c.typed);
    };
    const auto read = [&] {
        if (pendulum) return Read_Counts{state.Osc_Count, state.Revolution_Count, 0};
        return Read_Counts{state.Osc_Count, state.Rev_Right, state.Rev_Left};
    };
    const auto skip = [&](views::Live_View& v, int periods) {
        for (int left = periods; left > 0; left -= this->m.Cfg.Skip_Max) {
            state.Skip_Periods = static_cast<Integer>(std::min(left, this->m.Cfg.Skip_Max));
            v.Command_Skip->On_Click();
            Finish_Glide(v);
        }
    };
    const auto run = [&](views::Live_View& v, int periods) {
        const LongLong until = state.Elapsed_Periods + periods;
        for (long i = 0; i < 100000000 && state.Elapsed_Periods < until; ++i) v.Tick();
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<std::pair<std::string, Read_Counts>> seen;
        for (const char* kind : {"Syst", "Plots", "Energy", "Phase"}) {
            auto v = this->Shown_At_Start(kind);
            if (!v) continue;
            start(c);
            v->Command_Rest->On_Click();
            Finish_Glide(*v);
            if (seen.empty()) {
                skip(*v, c.periods);
                seen.emplace_back("skipped", read());
                start(c);
                this->Come_Back(*v, "Ex");
                Finish_Glide(*v);
                skip(*v, c.periods);
                seen.emplace_back("from Examples, skipped", read());
                start(c);
                v->Command_Rest->On_Click();
                Finish_Glide(*v);
            }
            run(*v, c.periods);
            seen.emplace_back(std::string("run in ") + kind, read());
            if (std::string(kind) == "Plots") {
                start(c);
                this->Come_Back(*v, "Ex");
                Finish_Glide(*v);
                run(*v, c.periods);
                seen.emplace_back("from Examples, run in Plots", read());
            }
            v->Hide();
        }
        ASSERT_FALSE(seen.empty());
        const Read_Counts first = seen.front().second;
        for (const auto& [path, counts] : seen) {
            EXPECT_NEAR(counts.Osc, first.Osc, 0.5) << path << " against " << seen.front().first;
            EXPECT_EQ(counts.Right, first.Right) << path;
            EXPECT_EQ(counts.Left, first.Left) << path;
            if (c.count != ANY) {
                EXPECT_EQ(counts.Osc, c.count) << path;
            }
        }
    }
    state.Inverted_Dial = FALSE_FLAG;
}

// After a skip, the direction the views count on from is taken as they take
// it themselves: a pendulum standing on its top without friction (its
// velocity a few units of rounding, of either sign, growing until it really
// moves) counts nothing while it stands there and as it falls off, however
// long it was run and skipped before, until its swing turns. It is watched
// for 40 periods, or until it is down in the lower half (in latvane and
// some dravik runs within them; torvik's falls after some 50).
TYPED_TEST_P(Live_View_Cases, FallingOffTheTopAfterASkipIsNoReversal) {
    // spirel never wraps: its top is the hump of its well (StandingOnTheTop).
    if (this->program.Name() == "spirel") return;
    const bool pendulum = this->program.Name() == "pendulum";
    Shared_State& state = this->S;
    Typed typed{.Ampl = " 0", .Angle0 = " 180", .Velocity0 = " 0", .Friction = false};
    if (pendulum) typed.Ampl = nullptr;
    for (const char* kind : {"Syst", "Plots", "Energy", "Phase"}) {
        auto v = this->Shown_At_Start(kind);
        if (!v) continue;
        for (int ran = 3; ran <= 8; ++ran) {
            for (const int skipped : {2, 4}) {
                SCOPED_TRACE(testing::Message() << kind << ": run " << ran << " periods, skipped " << skipped);
                program_tests::Accept(state, this->m, typed);
                v->Command_Rest->On_Click();
                Finish_Glide(*v);
                for (int i = 0; i < 1000000 && state.Elapsed_Periods < ran; ++i) v->Tick();
                state.Skip_Periods = static_cast<Integer>(skipped);
                v->Command_Skip->On_Click();
                Finish_Glide(*v);
                // Still in the upper half, falling for the first time.
                const auto up = [&] { return std::fabs(std::remainder(state.Angle, 2 * state.Pi)) > state.Pi / 2; };
                if (!up()) continue;  // it fell in the skip
                const double counted = state.Osc_Count;
                const std::string shown = v->Label_Osc->Text();
                // On until it is down at the side, at the latest 40 periods on.
                const LongLong until = state.Elapsed_Periods + 40;
                while (state.Elapsed_Periods < until && up()) {
                    v->Tick();
                    ASSERT_EQ(state.Osc_Count, counted) << "at " << state.Angle * 180 / state.Pi << " degrees";
                }
                EXPECT_EQ(v->Label_Osc->Text(), shown);
            }
        }
        v->Hide();
    }
}

// Options that change the motion's frame under a motion (the extended
// angle of the parametric programs, dravik's dial) move no pendulum: the
// views that take up the restore point after them, and their skips, count
// no turn for it. The pendulum stands at rest without gravity, at a start
// the new frame writes otherwise (250 degrees within a whole turn either
// side is -110 within a half; -10 on the ordinary dial is 350 on the
// inverted one).
TYPED_TEST_P(Live_View_Cases, AChangeOfFrameInOptionsIsNoTurn) {
    Shared_State& state = this->S;
    auto options = this->program.Make_Options(this->m);
    if (!options) return;
    options->Show();
    options->Cancel_Click();
    // Only the parametric programs change the motion's frame in Options.
    if (!options->Check_Extended || !this->m.Cfg.Gravity_Switch) return;
    // The dial's zero, where the program offers it.
    QAbstractButton* inverted = nullptr;
    for (QAbstractButton* b : options->template findChildren<QAbstractButton*>())
        if (b->text().startsWith("In Inverted Position")) inverted = b;
    struct Change {
        const char* what;
        const char* start;
        bool extended_before, extended_after, inverted_after;
    };
    std::vector<Change> changes = {{"the extended angle off", " 250", true, false, false}};
    if (inverted) changes.push_back({"the inverted dial", " -10", false, false, true});
    const auto set_options = [&](bool extended, bool dial_inverted) {
        options->Show();
        options->Check_Extended->Set_Checked(extended);
        if (inverted) {
            for (QAbstractButton* b : options->template findChildren<QAbstractButton*>())
                if (b->text().startsWith(dial_inverted ? "In Inverted Position" : "In Lower Position"))
                    b->setChecked(true);
        }
        options->OK_Click();
    };
    state.Gravity_On = FALSE_FLAG;
    for (const char* kind : {"Syst", "Plots", "Energy", "Phase"}) {
        auto v = this->Shown_At_Start(kind);
        if (!v) continue;
        for (const Change& c : changes) {
            for (const bool skipped : {false, true}) {
                SCOPED_TRACE(testing::Message() << kind << ", " << c.what << (skipped ? ", skipped" : ", run"));
                set_options(c.extended_before, false);
                program_tests::Accept(state, this->m,
                                      {.Ampl = " 0", .Angle0 = c.start, .Velocity0 = " 0", .Friction = true});
                this->Come_Back(*v, "St");
                Finish_Glide(*v);
                set_options(c.extended_after, c.inverted_after);
                this->Come_Back(*v, "Op");
                Finish_Glide(*v);
                if (skipped) {
                    state.Skip_Periods = 2;
                    v->Command_Skip->On_Click();
                    Finish_Glide(*v);
                }
                for (int i = 0; i < 1000000 && state.Elapsed_Periods < 4; ++i) v->Tick();
                EXPECT_EQ(state.Rev_Right, 0);
                EXPECT_EQ(state.Rev_Left, 0);
            }
        }
        v->Hide();
    }
    set_options(false, false);
    state.Gravity_On = TRUE_FLAG;
}

// Erase and a new time scale draw a graph view again from its restore point
// (the last period boundary), and the half oscillations count on from the
// velocity there, whatever the velocity was when the view was drawn again:
// the same ticks from the boundary end at the same counts, tick by tick.
TYPED_TEST_P(Live_View_Cases, GraphsCountOnFromTheRestorePointWhenDrawnAgain) {
    ASSERT_NO_FATAL_FAILURE(this->Swinging());
    for (const char* kind : {"Plots", "Energy", "Phase"}) {
        for (const std::string how : {"Erase", "Time scale"}) {
            SCOPED_TRACE(testing::Message() << kind << " " << how);
            ASSERT_TRUE(this->m.Apply_Settings());
            auto v = this->Make(kind);
            if (!v) continue;
            v->Show();
            QAction* erase = nullptr;
            for (QAction* a : v->Mnu_Context->actions())
                if (a->text() == "Erase") erase = a;
            ASSERT_NE(erase, nullptr);
            const auto draw_again = [&] {
                if (how == "Erase") {
                    erase->trigger();
                } else {
                    // Up and down again: the scale the view had, drawn anew.
                    for (const auto& spin : {v->Spin_N1->On_Up, v->Spin_N1->On_Down}) {
                        spin();
                        v->Text_N1->On_Lost_Focus();
                    }
                }
                Finish_Glide(*v);
                if (v->Running()) v->Command_Go->On_Click();
            };
            // The counts, tick by tick from where the view stands; with
            // `until_turn`, up to the tick whose velocity has turned, none
            // when a period ends first.
            const auto counts = [&](size_t ticks, bool until_turn) {
                std::vector<double> seen;
                const double from = this->S.Osc_Count;
                const Long period = this->S.Period_Count;
                const int at_boundary = model::sign_of(this->S.Velocity);
                for (size_t i = 0; i < ticks; ++i) {
                    v->Tick();
                    if (until_turn && this->S.Period_Count != period) return std::vector<double>();
                    seen.push_back(this->S.Osc_Count - from);
                    if (until_turn && model::sign_of(this->S.Velocity) == -at_boundary) break;
                }
                return seen;
            };
            v->Command_Rest->On_Click();
            Finish_Glide(*v);
            for (int i = 0; i < 10000 && this->S.Period_Count < 1; ++i) v->Tick();
            // A period within which the swing turns, counted from its boundary.
            std::vector<double> from_boundary;
            for (int p = 0; p < 40 && from_boundary.empty(); ++p) {
                draw_again();
                from_boundary = counts(10000, true);
            }
            ASSERT_FALSE(from_boundary.empty());
            // Drawn again with the velocity turned against the boundary's.
            draw_again();
            EXPECT_EQ(counts(from_boundary.size(), false), from_boundary);
            v->Hide();
        }
    }
}

// Each view glides back to its start in its own steps, near and far; the
// harmonics window (where the program has the framework's) glides back to
// the restore point in its own.
TYPED_TEST_P(Live_View_Cases, GlideStepsOfEveryView) {
    ASSERT_NO_FATAL_FAILURE(this->Swinging());
    const Glide_Steps* steps = Glide_Steps_Of(this->program.Name());
    ASSERT_NE(steps, nullptr);
    const std::pair<const char*, Glide_Step> views[] = {
        {"Syst", steps->Syst}, {"Plots", steps->Plots}, {"Energy", steps->Energy}, {"Phase", steps->Phase}};
    for (const auto& [kind, step] : views) {
        auto v = this->Make(kind);
        if (!v) continue;
        v->Show();
        for (const double beyond : {0.63, -4.5}) {
            SCOPED_TRACE(testing::Message() << kind << " from " << beyond);
            this->Restart_From_Beyond(*v, beyond);
            EXPECT_NEAR(Glide_Step_Shown(*v), -beyond / std::fabs(beyond) * step.For(std::fabs(beyond)), 1e-6);
            Finish_Glide(*v);
        }
        v->Hide();
    }
    if (auto spectr = this->program.Make_Spectr(this->m, this->targets)) {
        spectr->Show();
        for (const double beyond : {0.63, -4.5}) {
            SCOPED_TRACE(testing::Message() << "Spectr from " << beyond);
            this->S.Angle = this->S.Saved_Angle + beyond;
            spectr->Erase_Click();
            EXPECT_NEAR(Glide_Step_Shown(*spectr), -beyond / std::fabs(beyond) * steps->Spectr.For(std::fabs(beyond)),
                        1e-6);
            Finish_Glide(*spectr);
        }
        spectr->Hide();
    }
}

// A glide is seen: it goes on frame by frame while the view waits. A
// command given during it ends it first, the pendulum drawn where the motion
// stands, then does its work: Go runs from the start, Step takes one step,
// Restart and Erase find the picture at the start already, Skip glides on
// from there, leaving rewinds to the start; a window hidden or closed ends
// it.
TYPED_TEST_P(Live_View_Cases, CommandsDuringAGlideEndItFirst) {
    ASSERT_NO_FATAL_FAILURE(this->Swinging());
    for (const char* kind : {"Syst", "Plots", "Energy", "Phase"}) {
        for (const std::string cmd : {"Go", "Step", "Restart", "Erase", "Skip", "Leave", "Hide", "Close"}) {
            SCOPED_TRACE(testing::Message() << kind << " " << cmd);
            auto v = this->Make(kind);
            if (!v) continue;
            v->Show();
            this->Restart_From_Beyond(*v, 1.5);
            ASSERT_TRUE(v->Gliding());
            // The motion stands at the start already; the picture is on its way.
            const double start = this->S.Saved_Angle;
            EXPECT_EQ(this->S.Angle, start);
            for (int i = 0; i < 3; ++i) v->Glide_Timer().Fire();
            ASSERT_TRUE(v->Gliding());
            if (cmd == "Go") {
                v->Command_Go->On_Click();
                EXPECT_TRUE(v->Running());
                EXPECT_EQ(this->S.Angle, start);
            } else if (cmd == "Step") {
                if (v->Command_Step)
                    v->Command_Step->On_Click();
                else
                    v->Mnu_Step->trigger();
                EXPECT_NE(this->S.Angle, start);
            } else if (cmd == "Restart") {
                v->Command_Rest->On_Click();
            } else if (cmd == "Erase") {
                QAction* erase = nullptr;
                for (QAction* a : v->Mnu_Context->actions())
                    if (a->text() == "Erase") erase = a;
                if (!erase) continue;
                erase->trigger();
            } else if (cmd == "Skip") {
                v->Command_Skip->On_Click();
                // Glides on from the start, where the picture stands now.
                ASSERT_TRUE(v->Gliding());
                EXPECT_EQ(v->Picture().Held_Angle(), static_cast<double>(static_cast<Single>(start)));
                Finish_Glide(*v);
            } else if (cmd == "Leave") {
                v->Leave({});
                EXPECT_EQ(this->S.Angle, start);
                EXPECT_EQ(this->S.Last_Shown_Angle, static_cast<Single>(start));
            } else if (cmd == "Hide") {
                v->Hide();
                v->Glide_Timer().Fire();
            } else {
                v.reset();
                plat::Do_Events();
                continue;
            }
            EXPECT_FALSE(v->Gliding());
            EXPECT_FALSE(v->Picture().Held_Angle());
            if (cmd != "Hide" && cmd != "Leave") {
                EXPECT_LT(Pixels_Off_The_Motion(*v), FEW_PIXELS);
            }
            if (v->Running()) v->Command_Go->On_Click();
            EXPECT_FALSE(v->Running());
        }
    }
}

// Phase's frequency spin moves the frequency the model runs, not the
// initial velocity typed: once the new frequency is taken over (by a
// skip), a restart runs the velocity the settings and the panel show.
TYPED_TEST_P(Live_View_Cases, PhaseFrequencySpinKeepsTheTypedVelocity) {
    this->S.Angle0_Text = " 30";
    this->S.Velocity0_Text = " 0.5";
    ASSERT_TRUE(this->m.Apply_Settings());
    auto v = this->Make("Phase");
    auto* phase = dynamic_cast<views::Phase_View*>(v.get());
    ASSERT_NE(phase, nullptr);
    phase->Show();
    if (!phase->Spin_Freq_Button->isVisibleTo(phase)) return;  // no live frequency
    ASSERT_TRUE(phase->Spin_Freq_Button->isEnabled());
    for (int dir : {+1, -1}) {
        SCOPED_TRACE(dir > 0 ? "up" : "down");
        const double before = this->S.Drive_Freq;
        for (int k = 0; k < 4; ++k) (dir > 0 ? phase->Spin_Freq_Button->On_Up : phase->Spin_Freq_Button->On_Down)();
        phase->Command_Skip->On_Click();
        Finish_Glide(*phase);
        ASSERT_NE(this->S.Drive_Freq, before);
        phase->Command_Rest->On_Click();
        Finish_Glide(*phase);
        const std::optional<double> typed = num::read_locale(this->S.Velocity0_Text);
        ASSERT_TRUE(typed) << this->S.Velocity0_Text;
        EXPECT_NEAR(*typed, 0.5, 1e-12);
        EXPECT_NEAR(this->S.Velocity * this->S.Drive_Freq, 0.5, 1e-12);
        EXPECT_EQ(num::read_locale(phase->Label_Velocity->Text()), 0.5) << phase->Label_Velocity->Text();
    }
}

// The time a user reads is the periods since the start, whatever the ring
// index of the boundary samples does: three skips of 400 periods read 1200,
// not the index 176 the ring has run round to; paused a little later the
// time goes on from there with the part of the period, and a view left and
// shown again reads the periods completed (0 where it starts again).
TYPED_TEST_P(Live_View_Cases, TimeGoesOnPastTheRingOfSamples) {
    ASSERT_NO_FATAL_FAILURE(this->Swinging());
    const auto time = [](views::Live_View& v) { return num::read_plain(v.Label_Time->Text()); };
    for (const char* kind : {"Syst", "Plots", "Energy", "Phase"}) {
        SCOPED_TRACE(kind);
        auto v = this->Shown_At_Start(kind);
        if (!v) continue;
        this->S.Skip_Periods = 400;
        for (int i = 0; i < 3; ++i) {
            v->Command_Skip->On_Click();
            Finish_Glide(*v);
        }
        EXPECT_EQ(time(*v), 1200) << v->Label_Time->Text();
        v->Command_Go->On_Click();
        for (int i = 0; i < 2; ++i) v->Tick();
        v->Command_Go->On_Click();
        ASSERT_FALSE(v->Running());
        EXPECT_GE(time(*v), 1200) << v->Label_Time->Text();
        EXPECT_LT(time(*v), 1202) << v->Label_Time->Text();
        const LongLong completed = this->S.Elapsed_Periods;
        v->Leave({});
        this->Come_Back(*v, "Tl");
        Finish_Glide(*v);
        // A view that starts again counts its swings afresh.
        const bool restarted = this->S.Osc_Count == 0;
        EXPECT_EQ(this->S.Elapsed_Periods, restarted ? 0 : completed);
        EXPECT_EQ(time(*v), static_cast<double>(this->S.Elapsed_Periods)) << v->Label_Time->Text();
        v->Hide();
    }
}

// The frequency, amplitude and Q spun on Phase: Settings opened from there
// and closed with Cancel, or with OK and nothing changed, leave the setting
// texts as the spins set them, and Phase shows the pending frequency and Q
// again as the spins wrote them; the next period end takes them over, the
// labels staying.
TYPED_TEST_P(Live_View_Cases, PhaseSpunValuesStayAfterSettingsClosedUnchanged) {
    ASSERT_NO_FATAL_FAILURE(this->Swinging());
    auto settings = this->program.Make_Settings(this->m);
    ASSERT_NE(settings, nullptr);
    std::string close;
    this->targets.Settings_Modal = this->targets.Settings_Modeless = [&] {
        settings->Show();
        if (close == "Cancel")
            settings->Cancel_Click();
        else
            settings->OK_Click();
    };
    for (const std::string how : {"Cancel", "OK"}) {
        SCOPED_TRACE(how);
        close = how;
        auto v = this->Shown_At_Start("Phase");
        auto* phase = dynamic_cast<views::Phase_View*>(v.get());
        ASSERT_NE(phase, nullptr);
        std::vector<std::pair<plat::Label*, std::string>> spun;
        for (const auto& [spin, label] : {std::pair{phase->Spin_Freq_Button, phase->Label_Frequency},
                                          std::pair{phase->Spin_Ampl_Button, static_cast<plat::Label*>(nullptr)},
                                          std::pair{phase->Spin_Qual_Button, phase->Label_Quality}}) {
            if (!spin->isVisibleTo(phase) || !spin->isEnabled()) continue;
            for (int k = 0; k < 3; ++k) spin->On_Up();
            if (label) spun.push_back({label, label->Text()});
        }
        if (spun.empty()) return;  // no live parameters
        const std::string freq = this->S.Freq_Text, ampl = this->S.Ampl_Text, q = this->S.Q_Text;
        phase->Command_Change->On_Click();
        EXPECT_EQ(this->S.Freq_Text, freq);
        EXPECT_EQ(this->S.Ampl_Text, ampl);
        EXPECT_EQ(this->S.Q_Text, q);
        const std::string code = this->S.Form_Code;
        this->Come_Back(*phase, code.c_str());
        for (const auto& [label, text] : spun) EXPECT_EQ(label->Text(), text);
        const Long period = this->S.Period_Count;
        for (int i = 0; i < 100000 && this->S.Period_Count == period; ++i) phase->Tick();
        EXPECT_FALSE(phase->Params_Pending);
        for (const auto& [label, text] : spun) EXPECT_EQ(label->Text(), text);
        phase->Hide();
    }
}

// The item of a window's menu bar with this text, in any of its menus.
inline QAction* Menu_Item(plat::Form& form, const std::string& text) {
    std::vector<QMenu*> menus;
    for (QAction* a : form.Menu_Bar()->actions())
        if (a->menu()) menus.push_back(a->menu());
    for (size_t i = 0; i < menus.size(); ++i)
        for (QAction* a : menus[i]->actions()) {
            if (a->menu()) menus.push_back(a->menu());
            if (a->text().toStdString() == text) return a;
        }
    return nullptr;
}

// Every way out of a view that runs: Input, Exit, "&Examples", "&Print" and
// each item of "&View" that leads to a window. Syst's Input and Exit pause
// it through Go, which shows the time with its decimals (where the
// program's rules say so); every other way only stops it, Go keeping its
// caption and the time as it stood ("&Print" reads "Go" where the rules
// say so). Shown again, the view stands paused with Step at hand.
TYPED_TEST_P(Live_View_Cases, LeftRunningOnlySystsInputAndExitPauseThroughGo) {
    ASSERT_NO_FATAL_FAILURE(this->Swinging());
    bool reached = false;
    views::Targets& t = this->targets;
    for (std::function<void()>* target : {&t.Title, &t.Syst, &t.Plots, &t.Phase, &t.Energy, &t.Sweep, &t.Spectr,
                                          &t.Settings_Modal, &t.Settings_Modeless, &t.Examples, &t.Print})
        *target = [&reached] { reached = true; };
    const views::Live_View_Rules rules = this->program.Live_Views();
    for (const std::string kind : {"Syst", "Plots", "Energy", "Phase"}) {
        // The ways out: the two buttons, then the menu items by their text.
        std::vector<std::string> ways = {"Input", "Exit"};
        {
            auto v = this->Make(kind);
            if (!v) continue;
            v->Show();
            for (QAction* top : v->Menu_Bar()->actions()) {
                const std::string menu = top->text().toStdString();
                if (menu == "&Examples" && !top->menu()) ways.push_back(menu);
                if (menu == "&File" && Menu_Item(*v, "&Print")) ways.push_back("&Print");
                if (menu != "&View" || !top->menu()) continue;
                std::vector<QMenu*> view = {top->menu()};
                for (size_t i = 0; i < view.size(); ++i)
                    for (QAction* a : view[i]->actions()) {
                        if (a->menu()) view.push_back(a->menu());
                        else if (!a->isSeparator()) ways.push_back(a->text().toStdString());
                    }
            }
            v->Hide();
        }
        size_t left = 0;
        for (const std::string& way : ways) {
            SCOPED_TRACE(kind + ", " + way);
            auto v = this->Shown_At_Start(kind);
            v->Command_Go->On_Click();
            for (int i = 0; i < 3; ++i) v->Tick();
            ASSERT_TRUE(v->Running());
            const std::string caption = v->Command_Go->Caption(), shown = v->Label_Time->Text();
            reached = false;
            if (way == "Input") {
                v->Command_Change->On_Click();
            } else if (way == "Exit") {
                v->Command_Exit->On_Click();
            } else {
                QAction* item = way == "&Examples" ? nullptr : Menu_Item(*v, way);
                if (!item)
                    for (QAction* a : v->Menu_Bar()->actions())
                        if (a->text().toStdString() == way) item = a;
                ASSERT_NE(item, nullptr);
                item->trigger();
            }
            if (!reached) {
                // An item that leads to no window here (a step of the scan,
                // a window the program adds); it is no way out.
                if (v->Running()) v->Command_Go->On_Click();
                v->Hide();
                continue;
            }
            ++left;
            EXPECT_FALSE(v->Running());
            const bool through_go = kind == "Syst" && (way == "Input" || way == "Exit") && rules.Syst_Leaves_Through_Go;
            if (through_go) {
                EXPECT_EQ(v->Command_Go->Caption(), "Go");
                EXPECT_NE(v->Label_Time->Text().find('.'), std::string::npos) << v->Label_Time->Text();
            } else {
                EXPECT_EQ(v->Command_Go->Caption(), way == "&Print" && rules.Print_Shows_Go ? "Go" : caption);
                EXPECT_EQ(v->Label_Time->Text(), shown);
            }
            this->Come_Back(*v, "Tl");
            EXPECT_FALSE(v->Running());
            if (v->Command_Step) {
                EXPECT_TRUE(v->Command_Step->isEnabled());
            }
            if (v->Mnu_Step) {
                EXPECT_TRUE(v->Mnu_Step->isEnabled());
            }
            v->Hide();
        }
        // Input, Exit, "&Print" and a view at least.
        EXPECT_GE(left, 4u) << kind;
    }
}

// Opening a menu of a running view's bar: the menus the program's rules
// name stop it (Go keeps "Pause") or pause it as Go does ("Go", Step at
// hand); every other menu lets it run on. While it runs, Step (the button
// and the pop-up menu's item) is at hand only where the rules keep it so.
TYPED_TEST_P(Live_View_Cases, OpeningAMenuStopsOrPausesAsTheRulesSay) {
    ASSERT_NO_FATAL_FAILURE(this->Swinging());
    const std::string program = this->program.Name();
    for (const std::string kind : {"Syst", "Plots", "Energy", "Phase"}) {
        std::vector<std::string> menus;
        {
            auto v = this->Make(kind);
            if (!v) continue;
            v->Show();
            for (QAction* top : v->Menu_Bar()->actions())
                if (top->menu()) menus.push_back(top->text().toStdString());
            v->Hide();
        }
        ASSERT_FALSE(menus.empty()) << kind;
        const Step_While_Running step = Step_Rule_Of(program, kind);
        for (const std::string& menu : menus) {
            SCOPED_TRACE(kind + ", " + menu);
            auto v = this->Shown_At_Start(kind);
            QAction* popup_step = nullptr;
            for (QAction* a : v->Mnu_Context->actions())
                if (a->text() == "Step") popup_step = a;
            QMenu* opened = nullptr;
            for (QAction* top : v->Menu_Bar()->actions())
                if (top->text().toStdString() == menu) opened = top->menu();
            ASSERT_NE(opened, nullptr);
            v->Command_Go->On_Click();
            for (int i = 0; i < 3; ++i) v->Tick();
            ASSERT_TRUE(v->Running());
            if (v->Command_Step) {
                EXPECT_EQ(v->Command_Step->isEnabled(), step.Button) << "Step button while running";
            }
            if (popup_step) {
                EXPECT_EQ(popup_step->isEnabled(), step.Popup) << "pop-up Step while running";
            }
            const std::string caption = v->Command_Go->Caption();
            emit opened->aboutToShow();
            switch (Opening_Of(program, kind, menu)) {
                case Opening::Runs_On:
                    EXPECT_TRUE(v->Running());
                    EXPECT_EQ(v->Command_Go->Caption(), caption);
                    break;
                case Opening::Stops:
                    EXPECT_FALSE(v->Running());
                    EXPECT_EQ(v->Command_Go->Caption(), caption);
                    break;
                case Opening::Pauses:
                    EXPECT_FALSE(v->Running());
                    EXPECT_EQ(v->Command_Go->Caption(), "Go");
                    if (v->Command_Step) {
                        EXPECT_TRUE(v->Command_Step->isEnabled());
                    }
                    if (popup_step) {
                        EXPECT_TRUE(popup_step->isEnabled());
                    }
                    break;
            }
            emit opened->aboutToHide();
            if (v->Running()) v->Command_Go->On_Click();
            v->Hide();
        }
    }
}

// A digit that would make a graph view's number too long beeps and puts
// the number and the caret back: the caret stays at the number's end, so the
// next digit is refused as well instead of starting a new number.
TYPED_TEST_P(Live_View_Cases, ARefusedDigitKeepsTheNumber) {
    struct Typing {
        bool skip;  // the skip box, else the number-of-periods box
        const char* shown;
        const char* typed;
        const char* kept;
        int beeps;
    };
    const Typing cases[] = {
        {false, "14", "32", "14", 2},
        {false, " 1", "2345", " 12", 3},
        {true, " 10", "005", " 100", 2},
        {true, "2", "0000", "200", 2},
    };
    for (const char* kind : {"Plots", "Energy", "Phase"}) {
        auto v = this->Shown_At_Start(kind);
        if (!v) continue;
        v->activateWindow();
        plat::Do_Events();
        for (const Typing& c : cases) {
            SCOPED_TRACE(testing::Message() << kind << (c.skip ? " Skip \"" : " Text_N1 \"") << c.shown << "\" + "
                                            << c.typed);
            plat::Text_Box* box = c.skip ? v->Skip : v->Text_N1;
            plat::Dialog_Script script;
            box->setFocus(Qt::MouseFocusReason);
            ASSERT_TRUE(box->hasFocus());
            // The number as a spin leaves it, the caret put at its end.
            box->Set_Text(c.shown);
            box->Set_Sel_Start(static_cast<int>(std::string(c.shown).size()));
            Type_Keys(box, c.typed);
            EXPECT_EQ(box->Text(), c.kept);
            EXPECT_EQ(script.Beeps, c.beeps);
            EXPECT_EQ(box->Sel_Start(), static_cast<int>(box->Text().size()));
            v->Command_Go->setFocus(Qt::MouseFocusReason);
            EXPECT_TRUE(script.Shown.empty());
        }
        v->Hide();
    }
}

// Printing changes nothing of the motion of the window it was opened over.
// A view run to mid-motion (a skip, some ticks) is printed from while it
// runs: the data file written (once with the view clicked meanwhile) and a
// figure printed, each integrated from the initial state. Closing the print
// window, the view goes on from where it was left and runs on over two
// period ends: its motion, time, counters, restore point, period detection,
// step and scales are those of a twin run that opened the print window and
// printed nothing. A change of settings made from the print window still
// starts the view again.
TYPED_TEST_P(Live_View_Cases, PrintingLeavesTheViewWhereItWas) {
    plat::Dialog_Script script;
    const std::string file = temp_names::Own_Temp_File(this->program.Name() + "_printed_run.dat");
    ASSERT_NO_FATAL_FAILURE(this->Swinging());
    const Shared_State start = this->S;
    const auto run = [&](const char* kind, bool print) {
        Seen seen;
        this->S = start;
        auto v = this->Shown_At_Start(kind);
        if (!v) return seen;
        // Its ticks one by one, no timer's between them.
        v->Command_Skip->On_Click();
        Finish_Glide(*v);
        for (int i = 0; i < 7; ++i) v->Tick();
        v->Command_Go->On_Click();
        const bool printed = this->Print_Over(*v, [&](views::Print_Set& p) {
            if (print) this->Write_And_Print(p, *v, script, file);
        });
        EXPECT_TRUE(printed) << "no print item";
        Finish_Glide(*v);
        EXPECT_FALSE(v->Running());
        const LongLong from = this->S.Elapsed_Periods;
        for (int i = 0; i < 100000 && this->S.Elapsed_Periods < from + 2; ++i) v->Tick();
        for (int i = 0; i < 5; ++i) v->Tick();
        seen = View_Seen(this->S, *v);
        v->Hide();
        return seen;
    };
    for (const char* kind : {"Syst", "Plots", "Energy", "Phase"}) {
        SCOPED_TRACE(kind);
        EXPECT_EQ(run(kind, true), run(kind, false));
    }

    // Settings changed in between (their dialog over the print window):
    // the view's own rule starts it again from the new initial state.
    ASSERT_NO_FATAL_FAILURE(this->Swinging());
    auto v = this->Shown_At_Start("Plots");
    v->Command_Skip->On_Click();
    Finish_Glide(*v);
    ASSERT_GT(this->S.Elapsed_Periods, 0);
    this->Print_Over(*v, [&](views::Print_Set& p) {
        this->Write_And_Print(p, *v, script, file);
        plat::Form settings;
        settings.Show();
        this->S.Angle0_Text = " 20";
        ASSERT_TRUE(this->m.Apply_Settings());
        this->S.Form_Code = "St";
        settings.Hide();
        p.Show();
    });
    Finish_Glide(*v);
    EXPECT_EQ(this->S.Elapsed_Periods, 0);
    EXPECT_EQ(this->S.Angle, this->S.Angle0);
    EXPECT_NEAR(this->S.Angle0 * 180 / this->S.Pi, 20, 1e-9);
    v->Hide();
}

// Printing from the harmonics window: coming back, the window shows the
// steady period it analysed and its harmonics as it showed them before,
// whatever it did between its activation and the print (harmonics drawn,
// added and skipped, a run stopped mid-period), for a steady period of one
// drive period and of two, whether the print window was only opened and
// closed, printed a figure, or wrote the data file twice (the window behind
// clicked meanwhile) and printed. "Add all" then draws the sum of those
// harmonics.
TYPED_TEST_P(Live_View_Cases, PrintingLeavesTheHarmonicsWhereTheyWere) {
    plat::Dialog_Script script;
    const std::string file = temp_names::Own_Temp_File(this->program.Name() + "_printed_harmonics.dat");
    // The motion after twelve drive periods from the start, as a view that
    // skipped them leaves it at its restore point.
    ASSERT_NO_FATAL_FAILURE(this->Swinging());
    for (int i = 0; i < 12; ++i) this->m.Step_Period();
    this->m.Push_Checkpoint();
    this->m.Restore_Checkpoint();
    const Shared_State skipped = this->S;
    const auto shown = [&](views::Spectr_Window& w) {
        const Shared_State& T = this->S;
        Seen seen = {{"Start", Full(T.Spectr_Start_Angle) + " " + Full(T.Spectr_Start_Velocity)},
                     {"Steady", Full(T.Steady_State) + " " + Full(T.Steady_Period) + " " + Full(T.Fourier_Done)},
                     {"Means", Full(T.Angle_Cos_Coef[0]) + " " + Full(T.Vel_Cos_Coef[0])},
                     {"Frame", w.Frame_Labels->title().toStdString()},
                     {"Start shown", w.Label_Angle->Text() + " " + w.Label_Velocity->Text()},
                     {"Angle", Full(T.Angle)},
                     {"Anim_Step", Full(T.Anim_Step)}};
        for (size_t k = 1; k <= static_cast<size_t>(HARMONICS); ++k)
            seen.emplace_back("Harmonic " + std::to_string(k),
                              Full(T.Angle_Cos_Coef[k]) + " " + Full(T.Angle_Sin_Coef[k]) + " " +
                                  Full(T.Vel_Cos_Coef[k]) + " " + Full(T.Vel_Sin_Coef[k]));
        for (const plat::Label* l : w.Label_Info) seen.emplace_back("Label_Info", l->Text());
        return seen;
    };
    enum class Job { None, Figure, Files_And_Figure };
    for (const int period : {1, 2})
        for (const Job job : {Job::None, Job::Figure, Job::Files_And_Figure}) {
            const char* const jobs[] = {"opened and closed", "a figure printed", "two data files and a figure"};
            SCOPED_TRACE(testing::Message() << "steady period " << period << ", " << jobs[static_cast<int>(job)]);
            this->S = skipped;
            this->S.Steady_State = TRUE_FLAG;
            this->S.Steady_Period = static_cast<Integer>(period);
            auto spectr = this->program.Make_Spectr(this->m, this->targets);
            if (!spectr) return;
            spectr->Show();
            Finish_Glide(*spectr);
            const Seen before = shown(*spectr);
            // Harmonics drawn, added and skipped; a run stopped mid-period.
            spectr->Draw_Click();
            spectr->Add_Click();
            spectr->Skip_Click();
            spectr->Go_Click();
            for (int i = 0; i < 157 && spectr->Running(); ++i) spectr->Timer_Event();
            if (spectr->Running()) spectr->Go_Click();
            ASSERT_TRUE(this->Print_Over(*spectr, [&](views::Print_Set& p) {
                if (job == Job::Figure) {
                    p.Go_Click();
                    EXPECT_EQ(p.Label_Ready->Text(), "Ready");
                }
                if (job == Job::Files_And_Figure) this->Write_And_Print(p, *spectr, script, file);
            }));
            Finish_Glide(*spectr);
            EXPECT_EQ(shown(*spectr), before);
            spectr->Hide();
        }
}

// A visit to the harmonics window changes nothing of the motion: Phase
// skipped and run until it has found the steady period, the harmonics
// window opened from it and left by Exit, the motion goes on from exactly
// the start of the analysed period, and every later count reads what it
// reads without the visit (within half an oscillation: the visit puts the
// motion back to the start of its steady period). A pendulum at rest off the
// bottom, moved by the rounding of a single-precision copy, swings a hundred
// times the tolerance and counts as that swing dies away: spirel's "Resting
// in a well" read 120.5 for 96, dravik's "Inverted pendulum" 1007 for 860.
TYPED_TEST_P(Live_View_Cases, AVisitToTheHarmonicsWindowMovesNothing) {
    const std::string name = this->program.Name();
    Shared_State& state = this->S;
    auto spectr = this->program.Make_Spectr(this->m, this->targets);
    if (!spectr) return;
    struct Case {
        const char* example;  // a shipped example, or none: a swing of 30 degrees, driven
        int until;            // the period the counts are read at
    };
    std::vector<Case> cases;
    if (name == "spirel") cases.push_back({" Resting in a well", 1200});
    if (name == "dravik") cases.push_back({" Inverted pendulum", 2400});
    cases.push_back({nullptr, 600});
    auto phase = this->Shown_At_Start("Phase");
    ASSERT_NE(phase, nullptr);
    auto& ph = dynamic_cast<views::Phase_View&>(*phase);
    this->targets.Spectr = [&] { spectr->Show(); };
    this->targets.Title = [] {};
    const auto skip_to = [&](LongLong period) {
        while (state.Elapsed_Periods < period) {
            state.Skip_Periods = static_cast<Integer>(std::min<LongLong>(period - state.Elapsed_Periods, this->m.Cfg.Skip_Max));
            phase->Command_Skip->On_Click();
            Finish_Glide(*phase);
        }
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.example ? c.example : "a driven swing");
        const auto run = [&](bool visit) {
            if (c.example)
                this->Choose_Shipped_Example(c.example);
            else
                this->Swinging();
            this->Come_Back(*phase, "Ex");
            Finish_Glide(*phase);
            skip_to(600);
            phase->Go_Click();
            const LongLong until = state.Elapsed_Periods + 20;
            for (int i = 0; i < 1000000 && state.Elapsed_Periods < until; ++i) phase->Tick();
            phase->Go_Click();
            if (visit) {
                EXPECT_TRUE(ph.Mnu_Spectr->isEnabled()) << "no steady period found";
                const double angle = state.Saved_Angle, velocity = state.Saved_Velocity;
                ph.Spectr_Click();
                EXPECT_TRUE(spectr->isVisible());
                Finish_Glide(*spectr);
                spectr->Exit_Click();
                EXPECT_EQ(state.Saved_Angle, angle);
                EXPECT_EQ(state.Saved_Velocity, velocity);
                this->Come_Back(*phase, "Tl");
            }
            skip_to(c.until);
            return state.Osc_Count;
        };
        const double without = run(false), with = run(true);
        EXPECT_NEAR(with, without, 0.5);
    }
    this->targets.Spectr = nullptr;
    this->targets.Title = nullptr;
    phase->Hide();
}

// The revolution counters of a graph view as it comes back after turns were
// counted elsewhere (a skip in Syst or Plots) and after they were cleared
// there (a restart): the view shows the counts, and its counters are in
// sight by its program's rule for an activation: exactly when either count
// is not 0 (Plots and Phase, lenvar's Energy), as they stood before (the
// Energy of torvik, quadrel, latvane and dravik, whose activation only
// writes the counts), never (spirel counts no turns), always (pendulum,
// whose views start again at every activation).
TYPED_TEST_P(Live_View_Cases, RevolutionCountersAsAViewComesBackAfterASkip) {
    const std::string name = this->program.Name();
    enum class Rule { Counted, As_Before, Never, Always };
    const auto rule_of = [&](const std::string& kind) {
        if (name == "spirel") return Rule::Never;
        if (name == "pendulum") return Rule::Always;
        if (kind == "Energy" && name != "lenvar") return Rule::As_Before;
        return Rule::Counted;
    };
    // A start that turns over the top period after period.
    Typed turning{.Angle0 = " 0", .Velocity0 = " 3", .Friction = false};
    if (name == "spirel") turning.Debalance = " 0";
    program_tests::Accept(this->S, this->m, turning);
    // pendulum counts its turns in one counter, under "Revolutions:".
    const auto in_sight = [&](views::Live_View& v) {
        return v.Label_RevL->isVisibleTo(&v) && (name == "pendulum" || v.Label_RevR->isVisibleTo(&v));
    };
    for (const char* from_kind : {"Syst", "Plots"}) {
        auto from = this->Shown_At_Start(from_kind);
        ASSERT_NE(from, nullptr);
        for (const char* kind : {"Plots", "Energy", "Phase"}) {
            if (std::string(kind) == from_kind) continue;
            auto v = this->Shown_At_Start(kind);
            if (!v) continue;
            // Hidden by the restart, or in sight as its program's rule left
            // them: the activation of a view that leaves them keeps them so.
            for (const bool shown_before : {false, true}) {
                if (shown_before && rule_of(kind) != Rule::As_Before) continue;
                SCOPED_TRACE(testing::Message() << kind << " after a skip in " << from_kind
                                                << (shown_before ? ", its counters in sight" : ""));
                v->Command_Rest->On_Click();
                Finish_Glide(*v);
                if (shown_before) {
                    v->Label_RevL->show();
                    if (v->Label_RevR) v->Label_RevR->show();
                }
                const bool before = in_sight(*v);
                for (const bool restart_there : {false, true}) {
                    this->Come_Back(*from, "Tl");
                    from->Command_Rest->On_Click();
                    Finish_Glide(*from);
                    if (!restart_there) {
                        this->S.Skip_Periods = 20;
                        from->Command_Skip->On_Click();
                        Finish_Glide(*from);
                        if (name != "spirel" && name != "pendulum")
                            ASSERT_GT(this->S.Rev_Right + this->S.Rev_Left, 0);
                    }
                    const bool turned = this->S.Rev_Right != 0 || this->S.Rev_Left != 0;
                    SCOPED_TRACE(turned ? "turns counted" : "none counted");
                    this->Come_Back(*v, from_kind[1] == 'y' ? "Sy" : "Pl");
                    Finish_Glide(*v);
                    switch (rule_of(kind)) {
                        case Rule::Counted: EXPECT_EQ(in_sight(*v), turned); break;
                        case Rule::As_Before: EXPECT_EQ(in_sight(*v), before); break;
                        case Rule::Never: EXPECT_FALSE(in_sight(*v)); break;
                        case Rule::Always: EXPECT_TRUE(in_sight(*v)); break;
                    }
                    if (rule_of(kind) != Rule::Never && rule_of(kind) != Rule::Always) {
                        EXPECT_EQ(v->Label_RevR->Text(), std::to_string(this->S.Rev_Right));
                        EXPECT_EQ(v->Label_RevL->Text(), std::to_string(this->S.Rev_Left));
                    }
                    if (rule_of(kind) == Rule::As_Before) {
                        // Left as they stood for the next round.
                        if (before) {
                            v->Label_RevL->show();
                            v->Label_RevR->show();
                        } else {
                            v->Label_RevL->hide();
                            v->Label_RevR->hide();
                        }
                    }
                }
            }
            v->Hide();
        }
        from->Hide();
    }
}

REGISTER_TYPED_TEST_SUITE_P(Live_View_Cases, SkipMovesThePicture, SystCountsOnFromTheRestorePoint,
                            SystCountsOnFromASkip, StandingOnTheTopCountsNoOscillation,
                            TheSameMotionCountsAlikeOnEveryPath, ASwingThatDiesAwayCountsAlikeOnEveryPath,
                            FallingOffTheTopAfterASkipIsNoReversal,
                            AChangeOfFrameInOptionsIsNoTurn,
                            GraphsCountOnFromTheRestorePointWhenDrawnAgain,
                            GlideStepsOfEveryView, CommandsDuringAGlideEndItFirst,
                            PhaseFrequencySpinKeepsTheTypedVelocity, TimeGoesOnPastTheRingOfSamples,
                            ARefusedDigitKeepsTheNumber, LeftRunningOnlySystsInputAndExitPauseThroughGo,
                            OpeningAMenuStopsOrPausesAsTheRulesSay,
                            PhaseSpunValuesStayAfterSettingsClosedUnchanged, PrintingLeavesTheViewWhereItWas,
                            PrintingLeavesTheHarmonicsWhereTheyWere, AVisitToTheHarmonicsWindowMovesNothing,
                            RevolutionCountersAsAViewComesBackAfterASkip);

}  // namespace program_tests
