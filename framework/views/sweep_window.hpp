// Sweep: the resonance curves of the driven pendulum. The drive frequency is
// moved slowly across a window, up ("-->") or down ("<--"), and the
// amplitude and phase lag of the forced oscillation are recorded against it,
// with the jumps of the nonlinear resonance, the backbone of free
// oscillations and the theoretical curves; beside them the pendulum and its
// phase plane with the Poincare points.
//
// The arithmetic and the loop step are analysis::Sweep_Engine; what a
// program changes in its sweep is its analysis::Sweep_Rules (from
// Program::Make_Sweep_Rules). This window draws what they return, runs the
// loop and holds the controls. "Go" runs the loop in one of two ways: inside
// the click, serving events every few milliseconds (torvik's), or from the
// event loop (Loop_From_Events), where a timer's ticks each run a slice of
// steps, paced when the steps stand for a fixed time each; either way the
// window answers while the sweep runs.
#pragma once

#include <QMenu>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "controls.hpp"
#include "events.hpp"
#include "form.hpp"
#include "options_dialog.hpp"
#include "pendulum_picture.hpp"
#include "picture.hpp"
#include "program.hpp"
#include "sweep.hpp"
#include "targets.hpp"

namespace views {

class Sweep_Window : public plat::Form, private analysis::Sweep_Canvas {
public:
    Sweep_Window(model::Model_Module& model, const Program& program, const Targets& targets);
    ~Sweep_Window() override;

    // Commands, as the buttons, spins and menus run them.
    void Go_Click();
    void Up_Click();
    void Down_Click();
    void Sweep_Click();
    void Clear_Click();
    void Erase_Click();
    void Spin_Uniform(int direction);
    void Spin_Left(int direction);
    void Spin_Right(int direction);
    void Spin_Start(int direction);
    // The mode options; torvik's also empty the curves.
    virtual void Mode_Click(bool steady);
    void Subresonance_Click(bool on);
    void Display_Click(bool on);
    void Excite_Click();
    void Theory_Click();
    void Store_Data_Click();
    void Settings_Click();
    void Graphs_Click();
    void Close_Click();
    // Stops the loop (a no-op when it does not run).
    void Stop_Loop();
    void Stop_Sweeping();

    bool Running() const { return running_; }
    analysis::Sweep_Engine& Engine() { return *engine_; }
    const analysis::Sweep_Rules& Rules() const { return *rules_; }
    bool Theory_On() const { return theory_on_; }

    // How often the loop serves events, in milliseconds; 0 serves them after
    // every step. From the event loop: the longest slice of steps a tick runs
    // (0: one step a tick).
    int Event_Interval_Ms = 5;
    // The loop runs from the event loop: Go returns at once and the timer's
    // ticks (Loop_Tick) run the steps, so nothing runs nested in a click.
    bool Loop_From_Events = false;
    // The time each step of such a loop stands for, in microseconds: the
    // scan's pace (0: as fast as it can).
    double Step_Pace_Us = 0;
    // One tick of the loop from the event loop: the steps due by the pace,
    // within one slice. Nothing when the loop does not run.
    void Loop_Tick();
    // The save box of "&Store Data ..."; nothing when cancelled. Tests
    // replace it.
    std::function<std::optional<std::string>()> Ask_Data_Path;
    // Sweeping reached the end of the window.
    std::function<void()> On_Sweep_End;
    std::string Data_Path;

    plat::Picture* Pic_Ampl = nullptr;
    plat::Picture* Pic_Lag = nullptr;
    plat::Picture* Pic_Freq = nullptr;
    plat::Picture* Pic_ScaleAmpl = nullptr;
    plat::Picture* Pic_ScaleFreq = nullptr;
    plat::Picture* Pic_Phase = nullptr;
    plat::Picture* Pic_Osc = nullptr;   // hidden, persistent
    plat::Picture* Pic_Osc1 = nullptr;  // visible
    plat::Command_Button *Command_Go = nullptr, *Command_Down = nullptr, *Command_Sweep = nullptr,
                         *Command_Up = nullptr, *Command_Erase = nullptr, *Command_Clear = nullptr;
    // "V": the motion back to the initial conditions (subresonance mode);
    // hidden unless a program shows it.
    plat::Command_Button* Command_Excite = nullptr;
    plat::Label* Label1 = nullptr;  // names the three value labels below the curves
    plat::Option_Button *Option_Uniform = nullptr, *Option_Steady = nullptr;
    plat::Check_Box *Check_Display = nullptr, *Check_Subresonance = nullptr;
    plat::Spin_Button *Spin_Uniform_Button = nullptr, *Spin_Left_Button = nullptr, *Spin_Right_Button = nullptr,
                      *Spin_Start_Button = nullptr;
    plat::Scroll_Bar* Speed_Scroll = nullptr;
    plat::Label* Label12 = nullptr;  // names Q in "Parameters:"
    plat::Label* Label14 = nullptr;  // names the drive amplitude in "Parameters:"
    plat::Frame* Frame_Curves = nullptr;
    // The labels around the lag picture (its scale).
    plat::Label *Label_Lag_Zero = nullptr, *Label_Lag_Half = nullptr, *Label_Lag_Pi = nullptr;
    plat::Label *Label_Freq = nullptr, *Label_Period = nullptr, *Label_Ampl = nullptr, *Label_Quality = nullptr,
                *Label_Amplitude = nullptr, *Label_Left = nullptr, *Label_Right = nullptr, *Label_Start = nullptr,
                *Label_Up = nullptr, *Label_Down = nullptr, *Label_Poinc_Angle = nullptr,
                *Label_Poinc_Vel = nullptr, *Label_Pos = nullptr, *Label_Neg = nullptr, *Label_AngMin = nullptr,
                *Label_Zero = nullptr, *Label_AngMax = nullptr, *Label_VelMin = nullptr, *Label_VelMax = nullptr;
    QMenu* Mnu_Context = nullptr;
    QAction* Mnu_Curve = nullptr;
    QAction* Mnu_Animation = nullptr;
    QAction* Mnu_Context_Close = nullptr;

protected:
    // After the controls are built and before their sizes are read: a
    // program that places them otherwise moves them here.
    virtual void Arrange() {}
    // Whether a scan may start (the arrows, "Scan", the start spin); a
    // program that refuses one says why.
    virtual bool Sweep_Allowed() { return true; }
    // The picture routines; a program whose phase plane differs overrides them.
    virtual void Set_Scales();
    virtual void Draw_Backbone();
    virtual void Draw_Theory();
    virtual void Redraw_Curves();
    virtual void Draw_History();
    virtual void Draw_Separatrix();
    // The activation steps, which a program changes through the hooks below.
    virtual void Activate_Steps();
    // Parts of the activation a program changes: what comes before the
    // window takes its code (a preset when opened from the title), and the
    // restart of the motion (torvik: from the initial conditions).
    virtual void Activation_Preset() {}
    virtual void Activation_Restart();
    // The measurement after the activation's limits: torvik prepares the
    // window anew (frequency, scales, curves, backbone). A program whose
    // window prepares at its load, on the subresonance switch and after the
    // settings only brings the model to the window's frequency and resets the
    // measurement here.
    virtual void Activation_Prepare() { Prepare(); }

    // Sweep_Prepare with the labels of the phase plane.
    void Prepare();
    // Sweep_Reset_Measure: the motion from the restore point, the phase
    // plane's point and the picture.
    void Reset_Measure();
    void Show_Window_Labels();
    void Zero_Mark();

    void Load() override;
    void Activate() override;
    void Deactivate() override;
    bool Query_Unload(plat::Unload_Reason reason) override;
    void changeEvent(QEvent* e) override;
    void hideEvent(QHideEvent* e) override;

    model::Model_Module& M;
    Shared_State& S;
    const Program& program_;
    const Targets& targets_;
    std::unique_ptr<analysis::Sweep_Rules> rules_;
    std::unique_ptr<analysis::Sweep_Engine> engine_;
    std::unique_ptr<Pendulum_Picture> picture_;

private:
    void Build();
    void Build_Menus();
    // Coming back to the window while it stood shown, with nothing new in
    // between: the measurement goes on, under the window's own code.
    void Resume_Steps();
    void Leave(const std::function<void()>& target);
    void Rebuild_Window();
    // The window's ends stay within the frequencies the program's settings
    // hold and its model runs, so that a scan reaches and writes no other:
    // the lowest and highest end, in the ends' single precision.
    struct End_Bounds {
        Single Low, High;
    };
    End_Bounds Window_Bounds() const;
    // Ends a preset put beyond those brought back within them.
    void Keep_Window_Within_Settings();
    void Show_Freq_Labels();
    void Draw_Marker();
    void Clear_Curve_Pictures();
    void Polyline(plat::Picture* pic, const std::vector<analysis::Theory_Point>& pts, bool lag, Color c);
    void Go_From_Events();

protected:
    // Sweep_Canvas: what the engine draws.
    void Draw_Pendulum() override;
    void Phase_Dot(int x, int y, Color c) override;
    void Phase_Segment(int x0, int y0, int x1, int y1, Color c) override;
    void Poincare_Circle(int x, int y) override;
    void Ampl_Line(double f1, double deg1, double f2, double deg2, Color c, int width) override;
    void Ampl_Dot(double f, double deg, Color c, int width) override;
    void Lag_Line(double f1, double l1, double f2, double l2, Color c, int width) override;
    void Move_Marker(double old_f, double new_f) override;
    void Show_Label(analysis::Sweep_Label which, const std::string& text) override;
    void Jump_Beep() override;
    void Sweeping_Stopped() override;

private:
    // The motion as the window left it when another of the program's windows
    // (the print window, a dialog) became active over it. A print job or a
    // pre-run moves the shared motion; coming back puts the sweep's own in
    // place again. Empty once the window is hidden.
    struct Kept_Motion {
        Setting_Texts Texts;
        Flag Friction_On = 0;
        Motion_State Motion;
        Run_Counters Counters;
        Checkpoint Restore_Point;
        Period_Samples Samples;
        Step_Constants Steps;
        Scale_Limits Limits;
        Stored_Options Options;
    };
    std::optional<Kept_Motion> kept_;

    plat::Loop_Guard guard_;
    // The loop from the event loop: its timer, its run of the guard, and the
    // pace's start and steps taken.
    plat::Timer loop_timer_;
    std::optional<plat::Loop_Guard::Run> paced_run_;
    std::chrono::steady_clock::time_point pace_start_{};
    long long pace_steps_ = 0;
    bool running_ = false;
    bool theory_on_ = true;
    double initial_uniform_rate_ = 0;
};

}  // namespace views
