// dravik's sweep across the parametric resonance: the steady rule against the
// state two drive periods back, the jumps by direction, the floor of a
// pendulum at rest, the ends of the window, the friction and gravity of the
// settings, the scales, the backbone, the data file, the loop run from the
// event loop, and a whole scan up and down at the defaults.
#include <gtest/gtest.h>

#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include <unistd.h>

#include "dialogs.hpp"
#include "dravik_program.hpp"
#include "dravik_sweep.hpp"
#include "events.hpp"
#include "live_view.hpp"
#include "numbers.hpp"
#include "support/sweep_engine_cases.hpp"
#include "test_guards.hpp"

namespace {

using program_tests::Pixels_Of;
using sweep_tests::DEG;
using sweep_tests::PI;
using L = analysis::Sweep_Label;

struct Dravik_Scan {
    using Model = model::Dravik_Model;
    using Rules = dravik::Dravik_Sweep_Rules;
    static void At_Rest(Shared_State&) {}
};

// The engine with dravik's rules on a window of eight columns, 1.3 to 2.1,
// a tenth each.
using DravikSweepEngine = sweep_tests::Engine<Dravik_Scan>;

// Steady means the state two drive periods back within 0.01, angle and
// velocity; before the ring holds two periods, the rest state.
TEST_F(DravikSweepEngine, SteadyAgainstTwoPeriodsBack) {
    struct Case {
        const char* name;
        int period_count;
        double ring_angle, ring_velocity;  // at Period_Count - 1, or 0 when below 2
        double previous_angle;             // at Period_Count: one period back
        double angle, velocity;
        bool recorded;
    } cases[] = {
        {"two back, within", 5, 0.3, -0.2, 0.9, 0.309, -0.2, true},
        {"one back only", 5, 0.3, -0.2, 0.33, 0.33, -0.2, false},
        {"velocity off by 0.011", 5, 0.3, -0.2, 0.3, 0.3, -0.211, false},
        {"angle off by 0.011", 5, 0.3, -0.2, 0.3, 0.289, -0.2, false},
        {"ring of one: rest, moving", 1, 0.3, -0.2, 0.3, 0.3, -0.2, false},
        {"ring of one: rest, at rest", 1, 0.3, -0.2, 0.3, 0.005, -0.005, true},
        {"ring empty, at rest", 0, 0, 0, 0, 0, 0, true},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        Start(7, +1);
        S.Ring_Angle.fill(0);
        S.Ring_Velocity.fill(0);
        S.Ampl_Up.assign(9, 0.0f);
        S.Period_Count = static_cast<Integer>(k.period_count);
        if (k.period_count >= 1) {
            S.Ring_Angle[static_cast<size_t>(k.period_count - 1)] = static_cast<Single>(k.ring_angle);
            S.Ring_Velocity[static_cast<size_t>(k.period_count - 1)] = static_cast<Single>(k.ring_velocity);
            S.Ring_Angle[static_cast<size_t>(k.period_count)] = static_cast<Single>(k.previous_angle);
            S.Ring_Velocity[static_cast<size_t>(k.period_count)] = static_cast<Single>(k.ring_velocity);
        }
        S.Angle = k.angle;
        S.Velocity = k.velocity;
        S.Turn_Amplitude = static_cast<Single>(30 * DEG);
        e.Period_Point(c);
        EXPECT_EQ(e.Pixel_Index, k.recorded ? 8 : 7);
        EXPECT_EQ(S.Ampl_Up[7] > 0, k.recorded);
        EXPECT_NEAR(S.Drive_Freq, k.recorded ? 2.1 : 2.0, 1e-6);
    }
}

// A change of more than 7 degrees is a jump: a beep and the frequency in the
// label of the scan's direction and the amplitude's; exactly 7 is none.
TEST_F(DravikSweepEngine, JumpsByDirection) {
    struct Case {
        int dir;
        float change;  // degrees, recorded minus previous
        bool jump;
        L label;
    } cases[] = {
        {+1, 7.0f, false, L::Up_Right}, {+1, 7.1f, true, L::Up_Right},  {+1, -7.1f, true, L::Down_Right},
        {-1, -7.0f, false, L::Up_Left}, {-1, 7.1f, true, L::Up_Left}, {-1, -7.1f, true, L::Down_Left},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(std::to_string(k.dir) + " " + std::to_string(k.change));
        Start(5, k.dir);
        S.Jump_Up_Freq = S.Jump_Down_Freq = 0;
        e.First_Point = false;
        const double turn = 30 * DEG;
        const Single recorded = static_cast<Single>(turn * 180 / PI);
        S.Sweep_Amplitude = recorded - k.change;
        Rest_Period_End(turn);
        EXPECT_EQ(S.Sweep_Amplitude, recorded);
        EXPECT_EQ(c.Beeps, k.jump ? 1 : 0);
        for (L l : {L::Up_Right, L::Down_Right, L::Up_Left, L::Down_Left})
            EXPECT_EQ(c.Labels.count(l), k.jump && l == k.label ? 1u : 0u);
        if (k.jump) {
            EXPECT_EQ(c.Labels[k.label], "1.8");
            EXPECT_NEAR(k.change > 0 ? S.Jump_Up_Freq : S.Jump_Down_Freq, 1.8, 1e-6);
            EXPECT_EQ(k.change > 0 ? S.Jump_Down_Freq : S.Jump_Up_Freq, 0.0f);
        }
    }
}

// A pendulum at rest is recorded at 0.1 degree, shown "0.0", and nudged to
// 0.01 rad for the next period; the uniform mode has no floor but shows the
// same "0.0".
TEST_F(DravikSweepEngine, FloorOfAPendulumAtRest) {
    struct Case {
        bool steady;
        double turn_deg;
        float stored;
        const char* label;
        double angle_after;
    } cases[] = {
        {true, 0, 0.1f, "0.0", 0.01},
        {true, 0.05, 0.1f, "0.0", 0.01},
        {true, 0.2, 0.2f, "0.2", 0},
        {false, 0.05, 0.05f, "0.0", 0},
        {false, 12.34, 12.34f, "12.3", 0},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(std::to_string(k.turn_deg));
        e.Steady_Mode = k.steady;
        Start(2, +1);
        Rest_Period_End(k.turn_deg * DEG);
        EXPECT_NEAR(S.Ampl_Up[2], k.stored, 1e-5);
        EXPECT_EQ(c.Labels[L::Ampl], k.label);
        EXPECT_EQ(S.Angle, k.angle_after);
    }
    e.Steady_Mode = true;
}

// The frequency steps of a scan keep the friction the settings name.
TEST_F(DravikSweepEngine, FrequencyStepsKeepTheFrictionOfTheSettings) {
    for (bool friction : {true, false}) {
        SCOPED_TRACE(friction);
        S.Friction_On = friction ? TRUE_FLAG : FALSE_FLAG;
        for (bool steady : {true, false}) {
            e.Steady_Mode = steady;
            e.Uniform_Rate = 0.01;
            Start(3, +1);
            Rest_Period_End(20 * DEG);
            ASSERT_GT(S.Drive_Freq, 1.6 + 1e-9);
            EXPECT_NEAR(S.Inv_Freq_Sq, 1 / (S.Drive_Freq * S.Drive_Freq), 1e-12);
            EXPECT_NEAR(S.Damping, friction ? S.Inv_Q / S.Drive_Freq : 0.0, 1e-12);
        }
    }
    e.Steady_Mode = true;
}

// The amplitude is the swing from the downward vertical, its sign the side,
// whatever the dial counts from; the phase plane turns once about
// Angle_Zero, also with the extended angle.
TEST_F(DravikSweepEngine, SwingFromTheBottomAndTheFrameOfThePlane) {
    struct Case {
        double zero, angle, swing;
    } cases[] = {{0, 0.5, 0.5}, {0, -0.5, -0.5}, {PI, 2 * PI - 0.5, -0.5}, {PI, 0.5, 0.5}, {PI, PI - 0.1, PI - 0.1}};
    for (const Case& k : cases) {
        S.Angle_Zero = k.zero;
        EXPECT_NEAR(e.Swing(k.angle), k.swing, 1e-12) << k.zero << " " << k.angle;
    }
    S.Angle_Zero = PI;
    S.Wrap_Limit = 2 * PI;
    const model::Wrap_Frame f = rules.Phase_Frame(m);
    EXPECT_EQ(f.Zero, PI);
    EXPECT_EQ(f.Limit, PI);
}

// The backbone W = 2 (1 - a^2/16): from (2, 0), one vertex per pixel row.
TEST(DravikSweepBackbone, TwiceTheFreeFrequency) {
    const dravik::Dravik_Sweep_Rules rules;
    const double px_per_rad = 50;
    const auto pts = rules.Backbone_Polyline(200, px_per_rad, {}, false);
    ASSERT_EQ(pts.size(), 201u);
    EXPECT_EQ(pts[0].Freq, 2);
    EXPECT_EQ(pts[0].Row, 0);
    struct Case {
        int row;
        double freq;
    } cases[] = {{50, 1.875}, {100, 1.5}, {25, 2 * (1 - 0.25 / 16)}, {200, 0}};
    for (const Case& k : cases) {
        EXPECT_EQ(pts[static_cast<size_t>(k.row)].Row, k.row);
        EXPECT_NEAR(pts[static_cast<size_t>(k.row)].Freq, k.freq, 1e-12) << k.row;
    }
    EXPECT_TRUE(rules.Theory(Shared_State{}, px_per_rad, {}).empty());
}

// ---- The window -------------------------------------------------------------------

using program_tests::Run_Menu_Item;

struct DravikSweepWindow : sweep_tests::Window<dravik::Dravik_Program, model::Dravik_Model, dravik::Dravik_Sweep> {
    DravikSweepWindow() {
        Unpaced = true;
        targets.Title = [this] { ++title_shown; };
        targets.Phase = [this] { ++phase_shown; };
    }
    int title_shown = 0, phase_shown = 0;
};

// The window at its first opening from the defaults.
TEST_F(DravikSweepWindow, FirstOpening) {
    const double h = S.Anim_Step > 0 ? S.Anim_Step : 2 * PI / 40;
    dravik::Dravik_Sweep& w = Open();
    EXPECT_EQ(w.Caption(), "Scanning across parametric resonance");
    EXPECT_EQ(w.Frame_Curves->title().toStdString(), "Amplitude vs frequency");
    EXPECT_EQ(w.Label_Left->Text(), " Left:  1.3");
    EXPECT_EQ(w.Label_Right->Text(), " Right: 2.1");
    EXPECT_EQ(w.Label_Start->Text(), " Start at 2.0");
    EXPECT_EQ(w.Label12->Text(), " Quality Q:");
    EXPECT_EQ(w.Label_Quality->Text(), " 18.1");
    EXPECT_EQ(w.Label_Amplitude->Text(), " 15%");
    EXPECT_EQ(w.Command_Go->Caption(), "Go");
    EXPECT_EQ(w.Command_Sweep->Caption(), "Scan");
    EXPECT_EQ(w.Engine().Sweep_Steps_Per_Period, 800);
    EXPECT_NEAR(S.Anim_Step, 2 * PI / 800, 1e-15);
    EXPECT_NEAR(w.Engine().Uniform_Rate, 0.1 * h, 1e-15);
    EXPECT_EQ(w.Speed_Scroll->Value(), 25);
    EXPECT_EQ(w.Speed_Scroll->Max(), 25);
    EXPECT_EQ(w.Speed_Scroll->pageStep(), 5);
    EXPECT_TRUE(w.Command_Excite->isVisibleTo(&w));
    EXPECT_TRUE(w.Command_Excite->isEnabled());
    EXPECT_FALSE(w.Check_Subresonance->isVisibleTo(&w));
    EXPECT_FALSE(w.Pic_Lag->isVisibleTo(&w));
    // The loop runs from the event loop at the pace of 601 square roots a step.
    dravik::Dravik_Sweep fresh(m, program, targets);
    fresh.Show();
    EXPECT_TRUE(fresh.Loop_From_Events);
    EXPECT_DOUBLE_EQ(fresh.Step_Pace_Us, 601 * views::BUSY_ROOT_MICROSECONDS);
    fresh.Hide();
    // The backbone and no theory.
    EXPECT_GT(Pixels_Of(w.Pic_Ampl, S.Init_Mark_Color), 0);
    EXPECT_EQ(Pixels_Of(w.Pic_Ampl, S.Drive_Color2), 0);
}

// The scan's controls stand in "Frequency Variation:", the run's in
// "Simulation:", each inside its frame and clear of the others; every frame
// has its caption, and the speed of the picture stays between its words.
TEST_F(DravikSweepWindow, ControlsInTheirCaptionedFrames) {
    dravik::Dravik_Sweep& w = Open();
    struct Case {
        QWidget* control;
        const char* frame;
    } cases[] = {
        {w.Command_Down, "Frequency Variation:"},  {w.Command_Sweep, "Frequency Variation:"},
        {w.Command_Up, "Frequency Variation:"},    {w.Option_Uniform, "Frequency Variation:"},
        {w.Spin_Uniform_Button, "Frequency Variation:"}, {w.Option_Steady, "Frequency Variation:"},
        {w.Command_Go, "Simulation:"},             {w.Command_Erase, "Simulation:"},
        {w.Check_Display, "Simulation:"},          {w.Command_Excite, "Simulation:"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.control->objectName().toStdString() + c.frame);
        const auto* frame = qobject_cast<const QGroupBox*>(c.control->parentWidget());
        ASSERT_NE(frame, nullptr);
        EXPECT_EQ(frame->title().toStdString(), c.frame);
        EXPECT_TRUE(c.control->isVisibleTo(&w));
        EXPECT_TRUE(frame->rect().contains(c.control->geometry()));
        for (const Case& o : cases)
            if (o.control != c.control && o.control->parentWidget() == frame) {
                EXPECT_FALSE(c.control->geometry().intersects(o.control->geometry()));
            }
    }
    for (const QGroupBox* g : w.findChildren<QGroupBox*>())
        if (g->isVisibleTo(&w)) {
            EXPECT_FALSE(g->title().isEmpty());
        }
    // Frames clear of each other within the curves' frame.
    for (const QGroupBox* g : w.Frame_Curves->findChildren<QGroupBox*>(Qt::FindDirectChildrenOnly))
        for (QWidget* c : w.Frame_Curves->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            if (c != g && c->isVisibleTo(&w)) {
                EXPECT_FALSE(g->geometry().intersects(c->geometry()));
            }
    int left = -1, right = -1;
    const QRect scroll(w.Speed_Scroll->mapTo(&w, QPoint(0, 0)), w.Speed_Scroll->size());
    for (const QLabel* l : w.findChildren<QLabel*>()) {
        const QRect r(l->mapTo(&w, QPoint(0, 0)), l->size());
        if (l->text() == "Slow down") left = r.right();
        if (l->text() == "Speed up") right = r.left();
        if (l->isVisibleTo(&w) && !l->text().isEmpty()) {
            EXPECT_FALSE(r.intersects(scroll));
        }
    }
    EXPECT_TRUE(w.Speed_Scroll->isVisibleTo(&w));
    EXPECT_LT(left, scroll.left());
    EXPECT_GT(right, scroll.right());
}

// The model runs at the window's frequency with the friction and the
// gravity of the settings, as the other views then find it; without gravity
// there is no frequency to scan, and a scan is refused with a message.
TEST_F(DravikSweepWindow, FrequencyKeepsFrictionAndGravityOfTheSettings) {
    struct Case {
        bool friction, gravity;
    } cases[] = {{true, true}, {false, true}, {true, false}, {false, false}};
    for (const Case& k : cases) {
        SCOPED_TRACE(std::to_string(k.friction) + std::to_string(k.gravity));
        S.Friction_On = k.friction ? TRUE_FLAG : FALSE_FLAG;
        S.Gravity_On = k.gravity ? TRUE_FLAG : FALSE_FLAG;
        S.Freq_Text = " 2.0";
        ASSERT_TRUE(m.Apply_Settings());
        dravik::Dravik_Sweep& w = Open();
        plat::Dialog_Script script;
        w.Spin_Start(-1);
        const double W = k.gravity ? 1.95 : 1.0;
        EXPECT_NEAR(S.Drive_Freq, W, 1e-9);
        EXPECT_NEAR(S.Inv_Freq_Sq, k.gravity ? 1 / (W * W) : 0.0, 1e-12);
        EXPECT_NEAR(S.Damping, k.friction ? S.Inv_Q / W : 0.0, 1e-12);
        w.Up_Click();
        EXPECT_EQ(w.Engine().Sweeping, k.gravity);
        EXPECT_EQ(script.Shown.size(), k.gravity ? 0u : 2u);  // the spin and the arrow
        if (!k.gravity) {
            EXPECT_EQ(w.Label_Freq->Text(), "1.0");
            EXPECT_EQ(script.Shown[0].Title, "Scanning across parametric resonance");
        }
        w.Hide();
    }
}

// The scan carries the frequency away from the one the velocity was typed
// at; a view restarted afterwards runs the typed velocity.
TEST_F(DravikSweepWindow, RestartAfterAScanRunsTheTypedVelocity) {
    sweep_tests::Expect_Restart_After_Scan_Runs_The_Typed_Velocity(*this);
}

// The window's ends and the scans stop at the frequencies Settings admit,
// 0.1 .. 50, so the settings a scan leaves are ones Settings take.
TEST_F(DravikSweepWindow, ScansStayWithinTheSettings) {
    sweep_tests::Expect_Scans_Stay_Within_The_Settings(*this, 0.1, 50);
}

// Without gravity none of the window's frequencies is the model's: opening
// and leaving the window keep the settings' frequency as typed, which the
// model runs once gravity is on again.
TEST_F(DravikSweepWindow, WithoutGravityTheSettingsKeepTheirFrequency) {
    S.Gravity_On = FALSE_FLAG;
    S.Freq_Text = " 3";
    ASSERT_TRUE(m.Apply_Settings());
    dravik::Dravik_Sweep& w = Open();
    EXPECT_EQ(S.Drive_Freq, 1);
    w.Close_Click();
    EXPECT_EQ(S.Freq_Text, " 3");
    S.Gravity_On = TRUE_FLAG;
    ASSERT_TRUE(m.Apply_Settings());
    EXPECT_EQ(S.Drive_Freq, 3);
}

// The loop runs from the event loop: Go returns at once, each tick runs the
// steps due, a second Go, leaving, hiding and quitting stop it.
TEST_F(DravikSweepWindow, LoopRunsFromTheEventLoop) {
    dravik::Dravik_Sweep& w = Open();
    w.Go_Click();
    ASSERT_TRUE(w.Running());
    EXPECT_EQ(w.Command_Go->Caption(), "Pause");
    EXPECT_TRUE(plat::Loop_Guard::Any_Running());
    const Integer ticks = S.Tick_Count;
    w.Loop_Tick();
    w.Loop_Tick();
    EXPECT_EQ(S.Tick_Count, ticks + 2);  // one step a tick
    w.Go_Click();                        // the second Go stops it
    EXPECT_FALSE(w.Running());
    EXPECT_EQ(w.Command_Go->Caption(), "Go");
    EXPECT_FALSE(plat::Loop_Guard::Any_Running());
    w.Loop_Tick();
    EXPECT_EQ(S.Tick_Count, ticks + 2);

    // At its pace a tick runs only the steps whose time has come.
    w.Step_Pace_Us = 1e9;
    w.Go_Click();
    w.Loop_Tick();
    EXPECT_EQ(S.Tick_Count, ticks + 2);
    w.Go_Click();
    w.Step_Pace_Us = 0;

    // Quitting asks every loop to stop; the next tick does.
    w.Go_Click();
    plat::Loop_Guard::Stop_All();
    w.Loop_Tick();
    EXPECT_FALSE(w.Running());
    EXPECT_EQ(w.Command_Go->Caption(), "Go");

    // Leaving stops it and shows the other window.
    w.Go_Click();
    Run_Menu_Item(&w, "&Graphs");
    EXPECT_FALSE(w.Running());
    EXPECT_FALSE(w.isVisible());
    EXPECT_EQ(phase_shown, 1);
    w.Show();
    w.Go_Click();
    w.Close_Click();
    EXPECT_FALSE(w.Running());
    EXPECT_EQ(title_shown, 1);
    EXPECT_FALSE(plat::Loop_Guard::Any_Running());
}

// "&Graphs" hands the sweep's state to Phase as its initial conditions, in
// natural units; "V" stops everything and starts the motion again.
TEST_F(DravikSweepWindow, GraphsAndExcite) {
    dravik::Dravik_Sweep& w = Open();
    w.Up_Click();
    Run(w, 3000);
    w.Excite_Click();
    EXPECT_FALSE(w.Engine().Sweeping);
    EXPECT_EQ(w.Command_Sweep->Caption(), "Scan");
    EXPECT_EQ(S.Angle, S.Angle0);
    EXPECT_EQ(S.Velocity, S.Velocity0);
    Run(w, 3000);
    w.Go_Click();
    Run_Menu_Item(&w, "&Graphs");
    EXPECT_EQ(S.Angle0, S.Angle);
    EXPECT_EQ(S.Velocity0, S.Velocity);
    EXPECT_EQ(S.Angle0_Text, " " + num::Format(S.Angle / DEG, "#0.0"));
    EXPECT_EQ(S.Velocity0_Text, " " + num::Format(S.Velocity * S.Drive_Freq, "#0.00#"));
    EXPECT_EQ(phase_shown, 1);
}

// "V" starts the motion where every other path starts it: on the inverted
// dial a start written 360 degrees hangs at 0, as one written 0 does.
TEST_F(DravikSweepWindow, ExciteStartsAHangingPendulumAtZero) {
    dravik::Dravik_Sweep& w = Open();
    S.Inverted_Dial = TRUE_FLAG;
    S.Angle_Zero = PI;
    const auto excited = [&](double degrees) {
        S.Angle0 = degrees * DEG;
        S.Velocity0 = 0;
        w.Excite_Click();
        return std::make_tuple(S.Angle, S.Edge_Turns, S.Swing);
    };
    const auto zero = excited(0);
    EXPECT_EQ(std::get<0>(zero), 0);
    EXPECT_EQ(excited(360), zero);
    S.Inverted_Dial = FALSE_FLAG;
    S.Angle_Zero = 0;
}

// The spins of the frequency window and of the start.
TEST_F(DravikSweepWindow, FrequencySpins) {
    dravik::Dravik_Sweep& w = Open();
    struct Case {
        double freq;
        int dir;
        double after;
        const char* label;
    } cases[] = {
        {1.337, +1, 1.40, " Start at 1.40"}, {1.337, -1, 1.35, " Start at 1.35"},
        {1.9749, -1, 1.90, " Start at 1.9"}, {2.0, +1, 2.05, " Start at 2.05"},
        {2.06, +1, 2.05, " Start at 2.05"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.freq);
        w.Engine().Set_Freq(k.freq);
        w.Spin_Start(k.dir);
        EXPECT_NEAR(S.Drive_Freq, k.after, 1e-9);
        EXPECT_EQ(w.Label_Start->Text(), k.label);
        EXPECT_EQ(w.Engine().Pixel_Index, w.Engine().Index_Of(S.Drive_Freq));
    }
    for (int i = 0; i < 20; ++i) w.Spin_Left(-1);
    EXPECT_EQ(w.Label_Left->Text(), " Left:  0.1");
    for (int i = 0; i < 30; ++i) w.Spin_Left(+1);
    EXPECT_GE(S.Sweep_Right - S.Sweep_Left, 0.19f);
    for (int i = 0; i < 30; ++i) w.Spin_Right(-1);
    EXPECT_GE(S.Sweep_Right - S.Sweep_Left, 0.19f);
}

// The scales prepared from the settings, and the amplitude scale's spin
// between 10 and 180 degrees, with the dial counting from the top.
TEST_F(DravikSweepWindow, Scales) {
    struct Case {
        const char* name;
        bool auto_scale;
        double custom_deg;
        const char *q, *ampl;
        bool axis_up;
        int axis;
    } cases[] = {
        {"defaults: Q above 10", true, 0, " 18.1", " 15", false, 170},
        {"damped, small axis", true, 0, " 5", " 15", false, 110},
        {"damped, large axis starting down", true, 0, " 5", " 25", false, 170},
        // The signed amplitude, -0.25, is below 0.2: the range of a small one.
        {"damped, large axis starting up", true, 0, " 5", " 25", true, 110},
        {"custom 3 degrees", false, 3, " 5", " 15", false, 10},
        {"custom 90 degrees", false, 90, " 5", " 15", false, 90},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        S.Auto_Scale_On = k.auto_scale ? TRUE_FLAG : FALSE_FLAG;
        S.Custom_Max_Angle = static_cast<Single>(k.custom_deg * DEG);
        S.Q_Text = k.q;
        S.Ampl_Text = k.ampl;
        S.Axis_Up = k.axis_up ? TRUE_FLAG : FALSE_FLAG;
        ASSERT_TRUE(m.Apply_Settings());
        dravik::Dravik_Sweep& w = Open();
        EXPECT_EQ(w.Engine().Scales.Ampl_Axis_Deg, k.axis);
        EXPECT_TRUE(std::isfinite(w.Engine().Px_Per_Deg) && w.Engine().Px_Per_Deg > 0);
        w.Hide();
    }
    S.Auto_Scale_On = TRUE_FLAG;
    S.Axis_Up = FALSE_FLAG;
    S.Q_Text = " 18.1";
    S.Ampl_Text = " 15";
    ASSERT_TRUE(m.Apply_Settings());
    dravik::Dravik_Sweep& w = Open();
    const analysis::Sweep_Engine& e = w.Engine();
    w.Spin_Scale(+1);
    EXPECT_EQ(e.Scales.Ampl_Axis_Deg, 180);
    w.Spin_Scale(+1);
    EXPECT_EQ(e.Scales.Ampl_Axis_Deg, 180);
    EXPECT_EQ(w.Label_AngMax->Text(), " 180");
    for (int i = 0; i < 30; ++i) w.Spin_Scale(-1);
    EXPECT_EQ(e.Scales.Ampl_Axis_Deg, 10);
    EXPECT_NEAR(e.Px_Per_Deg, w.Pic_Ampl->Pixel_Height() / 10.0, 1e-4);
    EXPECT_NEAR(e.Scales.Phase_Angle_Scale, e.Half_W / (10 * DEG), 1e-9);
    EXPECT_NEAR(e.Scales.Phase_Vel_Scale, e.Half_H / (10 * DEG) * 1.7, 1e-3);
    EXPECT_EQ(w.Label_AngMax->Text(), " 10");
    EXPECT_EQ(w.Label_AngMin->Text(), "-10");
    EXPECT_EQ(w.Label_VelMax->Text(), "0.2");
    EXPECT_EQ(w.Label_Zero->Text(), "0");
    S.Inverted_Dial = TRUE_FLAG;
    S.Angle_Zero = PI;
    w.Spin_Scale(+1);
    EXPECT_EQ(w.Label_Zero->Text(), "180");
    EXPECT_EQ(w.Label_AngMax->Text(), " 200");
    EXPECT_EQ(w.Label_AngMin->Text(), " 160");
    EXPECT_LT(e.Scales.Phase_Angle_Scale, 0);
    EXPECT_LT(e.Scales.Phase_Vel_Scale, 0);
}

// The phase plane's angle axis on the custom scale, on either dial: whole
// degrees from one degree up, its edge's own angle where whole degrees would
// read 0.
TEST_F(DravikSweepWindow, PhasePlaneAngleAxisNamesItsEnd) {
    const struct {
        double deg;
        bool inverted;
        const char *max, *zero, *min;
    } cases[] = {
        {0.5, false, " 0.5", "0", "-0.5"},   {1, false, " 1", "0", "-1"},
        {35.4, false, " 35", "0", "-35"},    {0.5, true, " 180.5", "180", " 179.5"},
        {35.4, true, " 215", "180", " 145"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.deg) + (c.inverted ? " inverted" : ""));
        S.Auto_Scale_On = FALSE_FLAG;
        S.Custom_Max_Angle = static_cast<Single>(c.deg * DEG);
        S.Inverted_Dial = c.inverted ? TRUE_FLAG : FALSE_FLAG;
        S.Angle_Zero = c.inverted ? PI : 0;
        S.Form_Code = "Op";
        dravik::Dravik_Sweep& w = Open();
        EXPECT_EQ(w.Label_AngMax->Text(), c.max);
        EXPECT_EQ(w.Label_Zero->Text(), c.zero);
        EXPECT_EQ(w.Label_AngMin->Text(), c.min);
        w.Hide();
    }
}

// Recorded curves survive the mode switch, leaving and coming back, and a
// change of scale; a new frequency window clears them. The data file of a
// small window, byte for byte.
TEST_F(DravikSweepWindow, CurvesSurviveAndTheirDataFile) {
    plat::Dialog_Script script;
    dravik::Dravik_Sweep& w = Scan_Small_Window();
    ASSERT_EQ(w.Label_Left->Text(), " Left:  1.9");
    ASSERT_EQ(S.Curves_Drawn, TRUE_FLAG);
    const std::vector<Single> up = S.Ampl_Up;
    EXPECT_GT(up[1], 0);
    EXPECT_GT(up[3], 0);
    EXPECT_EQ(up[4], 0.0f);
    EXPECT_GT(Pixels_Of(w.Pic_Ampl, S.Bob_Color), 0);

    w.Mode_Click(false);
    EXPECT_EQ(S.Ampl_Up, up);
    Run_Menu_Item(&w, "Phase &Trajectory");
    ASSERT_FALSE(w.isVisible());
    S.Form_Code = "Ph";
    w.Show();
    EXPECT_EQ(S.Ampl_Up, up);
    EXPECT_GT(Pixels_Of(w.Pic_Ampl, S.Bob_Color), 0);
    w.Spin_Scale(-1);
    EXPECT_GT(Pixels_Of(w.Pic_Ampl, S.Bob_Color), 0);

    // The file: the up and down columns as recorded, the lags 0.
    Expect_Small_Window_Data_File(w, script, "dravik_sweep");

    w.Spin_Left(-1);  // a new window
    EXPECT_EQ(S.Curves_Drawn, FALSE_FLAG);
    EXPECT_EQ(S.Ampl_Up, std::vector<Single>(5, 0.0f));
}

// A whole scan up and down at the defaults: the pendulum rests below the
// principal parametric resonance, the swing sets in with a jump a little
// below W = 2, and the large swing, leaning to low frequencies, holds on
// the way down to the left end of the window. The recorded curve lies on
// the high-frequency side of the backbone 2 (1 - a^2/16).
TEST_F(DravikSweepWindow, ScanUpAndDownAtTheDefaults) {
    dravik::Dravik_Sweep& w = Open();
    ASSERT_NO_FATAL_FAILURE(Scan_Up_And_Down(w));

    const double jump = S.Jump_Up_Freq;
    EXPECT_GT(jump, 1.75);
    EXPECT_LT(jump, 1.85);
    EXPECT_EQ(w.Label_UpR->Text(), num::Format(jump, "0.0##"));
    EXPECT_EQ(w.Label_DownR->Text(), "");
    EXPECT_EQ(w.Label_DownL->Text(), "");  // the fall lies beyond the window
    const int pixels = S.Sweep_Pixels;
    int large = 0;
    Each_Column(pixels - 1, [&](int i, double W, Single up, Single down) {
        if (W > 1.36 && W < jump - 0.02) {
            EXPECT_LT(up, 5) << W;
        }
        if (W > jump + 0.02) {
            EXPECT_GT(up, 60) << W;
        }
        if (i >= 1) {
            EXPECT_GT(down, 60) << W;
        }
        for (Single a : {up, down}) {
            if (a < 20) continue;
            ++large;
            const double r = a * DEG;
            EXPECT_GT(W, 2 * (1 - r * r / 16)) << W << " " << a;
        }
    });
    EXPECT_GT(large, pixels);
}

}  // namespace

namespace sweep_tests {
INSTANTIATE_TYPED_TEST_SUITE_P(Dravik, Engine_Cases, Dravik_Scan);
}  // namespace sweep_tests
