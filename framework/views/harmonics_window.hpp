// Spectr: the harmonic content of the steady periodic motion that Phase has
// found. On activation it integrates one steady period from the restore point
// in 1050 steps and analyses it into a mean and 16 harmonics of the angle and
// of the angular velocity; it lists and bars the first six, lets the user
// build the curves up harmonic by harmonic on two time graphs that show three
// repetitions of the period, and animates the pendulum along that period with
// moving traces (210 ticks of 32 steps per period).
//
// With no steady motion known it analyses a fixed demonstration case over one
// drive period. Closing it by its close box unloads it: the next opening
// starts from a fresh state and analyses again.
//
// A program whose drive differs (a square wave held between sign switches)
// overrides the sampling, the fine steps, the tick's pass counting, the full
// plot and the places where the drive starts again; one whose drive is drawn
// otherwise overrides the drive's dots on the traces. What a program changes
// as data is its Spectr_Rules, set by its window's constructor.
//
// The angle graphs (the traces, the sums, the preview) measure the angle from
// the graphs' zero (Frame(Graph).Zero); the mean-angle bar and line show the
// mean itself.
#pragma once

#include <QAction>
#include <QMenu>
#include <algorithm>
#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "controls.hpp"
#include "events.hpp"
#include "form.hpp"
#include "glide.hpp"
#include "harmonics.hpp"
#include "pendulum_picture.hpp"
#include "picture.hpp"
#include "program.hpp"
#include "targets.hpp"

namespace views {

// The harmonics' buttons and the up-to spin run the window's commands of the
// same names: the framework's window and a program's own spectrum window.
template <class Window>
void Wire_Harmonics_Commands(Window& w) {
    w.Command_Draw->On_Click = [&w] { w.Draw_Click(); };
    w.Command_Add->On_Click = [&w] { w.Add_Click(); };
    w.Command_Skip->On_Click = [&w] { w.Skip_Click(); };
    w.Command_All->On_Click = [&w] { w.All_Click(); };
    w.Command_AddAll->On_Click = [&w] { w.Add_All_Click(); };
    w.Command_Go->On_Click = [&w] { w.Go_Click(); };
    w.Command_Erase->On_Click = [&w] { w.Erase_Click(); };
    w.Spin_UpTo->On_Up = [&w] { w.Up_To_Up(); };
    w.Spin_UpTo->On_Down = [&w] { w.Up_To_Down(); };
}

// What a program changes in the harmonics window.
struct Spectr_Rules {
    analysis::Harmonics_Rules Harmonics;
    // Animation ticks per timer event.
    int Ticks_Per_Timer = 1;
    // The angle trace wraps at the edges of the graphs' frame; else it runs
    // on (and leaves the graph when the pendulum turns over).
    bool Trace_Wraps = true;
    // Minimising stops the timer and leaves the Go button's caption as it
    // was; else it pauses as the button does.
    bool Minimise_Stops_Timer = false;
    // The caption of the menu item that opens the help file's problems
    // topic, after "Explanatio&n"; empty: no such item.
    std::string Problems_Caption;
    // The problems topic says nothing when it cannot be shown (its click and
    // F1 after it); else a message says the help file is not available.
    bool Problems_Silent = false;
    // "&Help on Physics" in the "&Help" menu.
    bool Physics_Help_Item = true;
    // "&Tutorial" after "&File": none, an item without an action, or the
    // physics document as the views' "&Tutorial" opens it.
    enum class Tutorial { None, No_Action, Physics };
    Tutorial Tutorial_Item = Tutorial::None;
    // The amplitude frame's caption, kept as it is; empty: the caption
    // follows the motion at every activation.
    std::string Amplitudes_Caption;
    // View steps per animation tick (a steady period is 210 ticks).
    int Fine_Steps = analysis::SPECTR_FINE_STEPS;
    // A steady period of this many drive periods fills the time graphs once
    // instead of three times: the view step is a third, and the harmonics and
    // their sums are drawn once at three pixels a point. 0: none.
    int Whole_Graph_Period = 0;
    // The period is analysed at every activation, even when nothing moved.
    bool Analyse_Always = false;
    // The program's sampling stores the angle measured from the graphs'
    // zero: the means, bars and sums are drawn from the samples as they are.
    bool Samples_From_Zero = false;
    // The animation was paced by square roots computed after each view step,
    // this many per unit of Speed: the timer then waits the time those roots
    // stand for (BUSY_ROOT_MICROSECONDS) instead of 2 Speed + 1 ms. 0: the
    // timer's own pace.
    int Busy_Roots_Per_Step = 0;
    // "&Options" is a menu of "&Amplitudes of harmonics" (a check mark that
    // shows the ratios of the harmonics in place of the instructions) and
    // "&More options ..."; else one command.
    bool Harmonic_Ratios = false;
    // The glide back to the start shows the pendulum every this many radians
    // (at most MAX_GLIDE_FRAMES frames).
    double Glide_Step = 0.02;
};

// The harmonics window of the parametrically excited pendulums (a shaken
// pivot, a modulated length): 64 view steps a tick, a steady period of
// twelve drive periods filling the graphs once, the period analysed at
// every activation, the ratios of the harmonics under "&Options", and
// "&Tutorial" without an action.
inline void Parametric_Spectr_Rules(Spectr_Rules& r) {
    r.Fine_Steps = 64;
    r.Whole_Graph_Period = 12;
    r.Analyse_Always = true;
    r.Harmonic_Ratios = true;
    r.Tutorial_Item = Spectr_Rules::Tutorial::No_Action;
}

class Spectr_Window : public plat::Form {
public:
    Spectr_Window(model::Model_Module& model, const Program& program, const Targets& targets);
    ~Spectr_Window() override;

    // Width of the time graphs: three repetitions of 210 points.
    static constexpr int Graph_Width = 630;

    // Commands, as the buttons and menus run them.
    void Draw_Click();
    void Add_Click();
    void Skip_Click();
    void All_Click();
    void Add_All_Click();
    void Go_Click();
    void Erase_Click();
    void Exit_Click();
    void Options_Click();
    void Up_To_Up();
    void Up_To_Down();
    // "&Amplitudes of harmonics": the ratios in place of the instructions,
    // or back.
    void Harmonics_Menu_Click();
    void Speed_Changed();
    // The problems topic of the help file (the menu item of Problems_Caption).
    void Problems_Click();
    // F1: the window's explanation, or, on the problems topic, the help
    // file's, which is not shipped.
    void F1_Help();
    // Stops the animation and a running "Dra&w all".
    void Pause();
    // One timer event.
    void Timer_Event();

    bool Running() const { return running_; }
    bool Draw_All_Running() const { return all_guard_.Running(); }
    int Next_Draw() const { return next_draw_; }
    int Next_Add() const { return next_add_; }
    int Up_To() const { return up_to_; }
    int Trace_Column() const { return trace_column_; }
    int Pass_Tick() const { return pass_tick_; }
    int Pass_Count() const { return pass_count_; }
    int Graph_Periods() const { return graph_periods_; }
    int Angle_Half_Height() const { return angle_half_height_; }
    int Velocity_Half_Height() const { return velocity_half_height_; }
    int Chart_Width() const { return chart_width_; }
    const analysis::Spectr_Scales& Scales() const { return scales_; }
    const analysis::Spectr_Data& Data() const { return *data_; }
    const Spectr_Rules& Rules() const { return rules_; }
    // The window's help topic: F1 shows the explanation of the window, or,
    // after "Problems", says that the help file's topic is not available.
    int Help_Context() const { return help_context_; }
    static constexpr int EXPLAIN_CONTEXT = 17;
    static constexpr int PROBLEMS_CONTEXT = 10;
    // The heights of the last trace column, in pixels from the zero line.
    int Prev_Angle_Y() const { return prev_angle_y_; }
    int Prev_Velocity_Y() const { return prev_velocity_y_; }
    // Analyses run since the program started (each a sampling and the sums).
    int Computations() const { return computations_; }
    Color Harmonic_Color(int k) const { return harmonic_colors_[static_cast<size_t>(std::clamp(k, 0, 16))]; }
    plat::Timer& Timer1() { return timer_; }
    Pendulum_Picture& Picture() { return *picture_; }
    // The glide back to the start: whether it is under way, and its timer,
    // one event of which draws its next frame.
    bool Gliding() const { return glide_.Running(); }
    plat::Timer& Glide_Timer() { return glide_.Timer(); }

    plat::Picture* Pic_Ang = nullptr;
    plat::Picture* Pic_Vel = nullptr;
    plat::Picture* Pic_HrmA = nullptr;
    plat::Picture* Pic_HrmV = nullptr;
    plat::Picture* Pic_Dial = nullptr;
    plat::Picture* Pic_DialV = nullptr;
    plat::Picture* Pic_Osc = nullptr;   // hidden, persistent
    plat::Picture* Pic_Osc1 = nullptr;  // visible
    plat::Frame* Frame_Plots = nullptr;
    plat::Frame* Frame_Labels = nullptr;
    std::array<plat::Label*, 6> Label_Info{};
    plat::Label* Label_Instr = nullptr;
    plat::Label* Label_Harmonics = nullptr;  // the ratios, hidden at first (Harmonic_Ratios)
    QAction* Mnu_Harmonics = nullptr;        // with Harmonic_Ratios
    plat::Label* Label_UpTo = nullptr;
    plat::Spin_Button* Spin_UpTo = nullptr;
    plat::Command_Button* Command_Draw = nullptr;
    plat::Command_Button* Command_Add = nullptr;
    plat::Command_Button* Command_All = nullptr;
    plat::Command_Button* Command_AddAll = nullptr;
    plat::Command_Button* Command_Skip = nullptr;
    plat::Command_Button* Command_Go = nullptr;
    plat::Command_Button* Command_Erase = nullptr;
    plat::Command_Button* Command_Exit = nullptr;
    // The parameters' frame ("Parameters"), its heading of the start state
    // and the names beside the start state's values.
    plat::Frame* Frame_Params = nullptr;
    plat::Label* Caption_Start = nullptr;
    plat::Label* Unit_Angle = nullptr;
    plat::Label* Unit_Velocity = nullptr;
    plat::Label* Caption_Frequency = nullptr;  // " Driving Frequency:"
    plat::Label* Unit_Frequency = nullptr;     // beside the value, empty by default
    plat::Label* Caption_Amplitude = nullptr;  // " Driving Amplitude:"
    plat::Label* Unit_Amplitude = nullptr;
    plat::Label* Label_Frequency = nullptr;
    plat::Label* Label_Amplitude = nullptr;
    plat::Label* Quality_Value = nullptr;
    plat::Label* Label_Quality = nullptr;
    plat::Label* Label_Angle = nullptr;
    plat::Label* Label_Velocity = nullptr;
    plat::Scroll_Bar* Speed_Scroll1 = nullptr;
    QMenu* Mnu_Context = nullptr;
    QMenu* Mnu_Experiment = nullptr;

protected:
    // The procedures a program may change.
    // One steady period of n drive periods into the samples, with the preview
    // dots on the angle graph.
    virtual void Sample_Period(int n);
    // One tick's integration with the half-oscillation count, then a frame.
    virtual void Fine_Steps();
    // One animation tick: fine steps, trace, pass counting.
    virtual void Tick();
    // The traces reached the right edge.
    virtual void Plot_Full();
    // The animation back to the start state, with a glide.
    virtual void Restart_Drawing();
    // Before leaving: the motion goes back to its restore point, the start
    // of the analysed period, which stays the restore point.
    virtual void Leave_Motion();
    // Bar charts, number strips and time-graph axes, cleared and drawn.
    virtual void Layout();
    // The "&Quit" item.
    virtual void Quit_Click();
    // The x of the drive-period separators on the time graphs: one per drive
    // period of the three repetitions.
    virtual std::vector<double> Separators() const;
    // The parameters' captions of a driven axis: " Axis Frequency" " (in
    // natural frequency)" and " Axis Amplitude" " (in percent)", the units
    // narrowing the values.
    void Axis_Captions();
    // Whether the steady period fills the graphs once (Whole_Graph_Period).
    bool Whole_Graph() const { return rules_.Whole_Graph_Period > 0 && Period() == rules_.Whole_Graph_Period; }
    // The timer's interval at the current Speed.
    int Tick_Interval() const;
    // Where the drive starts again: the model's start of a period, and a
    // held drive's half counted from here.
    void Start_Drive();
    // What the drive does around steps of 2 pi n / steps_per_period when the
    // view step does not refresh it: a held drive switches its level after
    // the step that completes half a drive period; the others follow the
    // phase (no rule).
    analysis::Spectr_Drive_Rule Drive_Rule(int steps_per_period);

    // The heights of the drive's dots on the angle and the velocity graph
    // at the current state: the drive as a static deflection on the angle
    // scale, the same on both.
    struct Dot_Heights {
        int Angle = 0, Velocity = 0;
    };
    virtual Dot_Heights Drive_Dots();
    // The angle the angle graph, its trace and its sums are measured from:
    // the graphs' zero, or a program's own (the mean of a motion that stays
    // on one side).
    virtual double Angle_Zero() const { return M.Frame(model::Frame_Use::Graph).Zero; }
    // The scales of the graphs and bars, at every activation after the
    // analysis.
    virtual analysis::Spectr_Scales Compute_Scales() const {
        return analysis::Spectr_Compute_Scales(S, angle_half_height_, velocity_half_height_);
    }
    // The demonstration case set up when the activation finds no steady
    // motion: its settings, Apply_Settings and the pre-run for the scales.
    virtual void Demo_Preset() { analysis::Spectr_Preset(M); }

    // Common parts the program's procedures use.
    // The angle from the graphs' zero, in pixels of the angle graph.
    int Angle_Y(double angle) const;
    void Draw_Trace();
    void Draw_Zero_Lines();
    void Draw_Dial();
    int Period() const { return analysis::Period_Used(S); }
    void Set_Step();

    void Load() override;
    void Activate() override;
    void Deactivate() override;
    bool Query_Unload(plat::Unload_Reason reason) override;
    void changeEvent(QEvent* e) override;

    model::Model_Module& M;
    Shared_State& S;
    const Program& program_;
    const Targets& targets_;
    Spectr_Rules rules_;
    std::unique_ptr<Pendulum_Picture> picture_;
    analysis::Spectr_Tables tables_;
    std::unique_ptr<analysis::Spectr_Data> data_;
    analysis::Spectr_Scales scales_;
    plat::Timer timer_;
    plat::Loop_Guard all_guard_;
    std::array<Color, 17> harmonic_colors_{};
    bool running_ = false;
    bool abort_all_ = false;
    int next_draw_ = 1, next_add_ = 1, up_to_ = 16;
    int angle_half_height_ = 0, velocity_half_height_ = 0;
    int chart_width_ = 0, bar_spacing_ = 0, graph_periods_ = 3;
    int trace_column_ = 0, pass_tick_ = 0, pass_count_ = 0;
    int prev_angle_y_ = 0, prev_velocity_y_ = 0;
    model::Swing swing_;
    int computations_ = 0;
    int help_context_ = EXPLAIN_CONTEXT;
    // A held drive's levels and the steps since its last switch.
    analysis::Spectr_Held_Drive held_drive_;

private:
    void Build();
    void Build_Menus();
    void Analyse();
    void Draw_Harmonic(int k);
    void Draw_Sum(int n_h);
    void Show_Params();
    void Set_Colors();
    // The drawn pendulum glides from the last shown angle to the restore
    // point; a command that draws the motion ends the glide first.
    void Glide();
    void Captions();
    void Leave(const std::function<void()>& target, bool hide);
    void Stop();
    void Trace_Line(plat::Picture* p, int x1, int y1, int x2, int y2, int half_height, Color c);
    bool built_ = false;
    // After the picture, which it holds while it runs.
    Picture_Glide glide_;
};

}  // namespace views
