// What the live views (Syst, Plots, Energy, Phase) share: the timer whose
// ticks integrate and draw, Go/Pause and Step, the end of a drive period with
// the restore point, skipping whole periods with a progress bar, the glide of
// the drawn pendulum when the motion jumps, reset and restart, leaving a view,
// the rule that decides on activation whether to continue or to start again,
// the integer boxes with their spin buttons, and the context menu.
//
// A view is a list of its differences: its numbers (ticks per period, glide
// step, restart codes, formats) and the hooks below. A program that animates
// differently replaces the driver hooks (Start_Animation, Stop_Animation).
#pragma once

#include <initializer_list>

#include <QMenu>
#include <QMenuBar>
#include <memory>
#include <optional>
#include <utility>
#include <string>
#include <vector>

#include "controls.hpp"
#include "events.hpp"
#include "form.hpp"
#include "glide.hpp"
#include "pendulum_picture.hpp"
#include "picture.hpp"
#include "program.hpp"
#include "targets.hpp"

namespace views {

// The time one square root of an animation's busy delay loop stands for. A
// program whose animation was slowed by computing square roots after each
// step waits this long per root instead, so Speed orders the paces as before.
constexpr double BUSY_ROOT_MICROSECONDS = 0.5;

// A time axis's caption ("time", its text set) in a picture `width` pixels
// wide, `top` pixels down: its box as wide as its text, the text ending two
// blanks' width before the axis's right end, so that it stands whole inside
// the graph.
void Place_Time_Caption(plat::Label* caption, int width, int top);

class Live_View : public plat::Form {
public:
    Live_View(model::Model_Module& model, const Program& program, const Targets& targets);
    ~Live_View() override;

    // Commands, as the buttons and menus run them.
    void Go_Click();
    void Step_Click();
    void Skip_Click();
    void Restart_Click();
    // Graph views: clears the graphs and draws again from the restore point;
    // a running view runs on. A program may let the view run on otherwise.
    virtual void Erase_Click();
    // Pauses the view when it runs.
    void Pause() {
        if (running_) Go_Click();
    }
    // Stops the animation, rewinds to the restore point and runs the target
    // (another view, a dialog, the title).
    void Leave(const std::function<void()>& target, bool hide = true);
    // "&Print": leaves for the print window (Go reading "Go" where the
    // program's rules say so).
    void Print_Click();
    // One timer event: the view's ticks, each followed by serving events,
    // while the view still runs and is shown.
    void Timer_Event();

    bool Running() const { return running_; }
    plat::Timer& Timer1() { return timer_; }
    Pendulum_Picture& Picture() { return *picture_; }
    int Last_Skip_Boxes() const { return last_skip_boxes_; }
    // The frames of the last glide, and whether it is still under way (one
    // event of Glide_Timer draws its next frame).
    int Glide_Redraws() const { return glide_.Frames(); }
    bool Gliding() const { return glide_.Running(); }
    plat::Timer& Glide_Timer() { return glide_.Timer(); }

    // The view's tick (one timer tick's worth of motion and drawing).
    virtual void Tick() = 0;
    // What one timer event runs while the view animates: its tick, or a view
    // whose tick is a loop of passes that serve events in between runs one
    // pass (the event loop stands for the loop, so a pass never nests).
    virtual void Timer_Tick() { Tick(); }

    // Controls every view has; the layout creates them.
    plat::Command_Button* Command_Go = nullptr;
    plat::Command_Button* Command_Step = nullptr;
    plat::Command_Button* Command_Skip = nullptr;
    plat::Command_Button* Command_Rest = nullptr;
    plat::Command_Button* Command_Change = nullptr;
    plat::Command_Button* Command_Exit = nullptr;
    plat::Text_Box* Skip = nullptr;
    plat::Spin_Button* Skip_Spin = nullptr;
    plat::Scroll_Bar* Speed_Scroll = nullptr;
    plat::Picture* Pic_Wait = nullptr;
    plat::Picture* Pic_Osc = nullptr;   // hidden, persistent
    plat::Picture* Pic_Osc1 = nullptr;  // visible
    plat::Label* Label_Time = nullptr;
    plat::Label* Label_Osc = nullptr;
    // The captions of the time and of the oscillations (the revolutions'
    // caption is Label_Rev).
    plat::Label* Label_Time_Caption = nullptr;
    plat::Label* Label_Osc_Caption = nullptr;
    plat::Label* Label_Pos = nullptr;
    plat::Label* Label_Neg = nullptr;
    plat::Label* Label_Rev = nullptr;
    plat::Label* Label_RevR = nullptr;
    plat::Label* Label_RevL = nullptr;
    plat::Label* Label_RArrow = nullptr;
    plat::Label* Label_LArrow = nullptr;
    QMenu* Mnu_Context = nullptr;
    QAction* Mnu_Step = nullptr;
    // Graph views: the number-of-periods box and its spin buttons.
    plat::Text_Box* Text_N1 = nullptr;
    plat::Spin_Button* Spin_N1 = nullptr;

    // Drive periods the graphs show.
    int Periods_Shown() const { return periods_shown_; }

    // The counters (time, oscillations, revolutions) and the given labels
    // show their whole numbers however long the run or large the scale: their
    // font steps down when a number outgrows the label. Called once the
    // window's fonts are set.
    void Fit_Numbers(std::initializer_list<plat::Label*> more = {});

    // The rows of the parameter panel: the program's row with its labels.
    struct Param_Label {
        Param_Row Row;
        plat::Label* Name = nullptr;
        plat::Label* Value = nullptr;
        int Value_Top = 0;  // twips inside its frame
    };
    const std::vector<Param_Label>& Param_Labels() const { return params_; }

protected:
    // An item that leads to a window the program lacks is left out of its menu.
    // The item itself stays (its state is kept), it only leaves its menus.
    static QAction* Item_For(const std::function<void()>& target, QAction* item);
    // The view's numbers.
    virtual std::string Own_Code() const = 0;                   // "Sy", "Pl", ...
    virtual std::vector<std::string> Restart_Codes() const = 0;  // codes that start again
    virtual double Glide_Step() const { return 0.05; }
    virtual bool Glide_Scales_With_Distance() const { return false; }
    virtual bool Glide_Ends_With_Redraw() const { return true; }
    virtual int Ticks_Per_Timer_Event() const { return 1; }
    virtual bool Is_Graph_View() const { return false; }
    // The progress box is shown only while a skip runs (Plots, Phase); else
    // it stays in sight, silver between skips (Syst, Energy).
    virtual bool Wait_Box_Only_While_Skipping() const { return Is_Graph_View(); }
    // The paused time label: the time in periods since the start, with the
    // part of the current period, in the view's format.
    virtual std::string Paused_Time_Text() const;
    // The time label while the view runs or stands at a period boundary:
    // the whole periods since the start, never wrapping.
    std::string Time_Text() const;
    virtual std::string Go_Caption() const { return "Go"; }
    virtual Dial_Params Dial() const = 0;
    // The largest number of periods the graphs show.
    virtual int Max_Periods() const { return 1; }

    // Hooks of the view's own procedures.
    virtual void Set_Step() = 0;
    virtual void Period_End();
    virtual void Plot_Full() {}
    virtual void Skip_Periods(int n);
    // The periods with the progress bar, without Go's caption; End_Bar puts
    // the complete bar on the screen, then hides or greys it.
    void Skip_With_Bar(int n);
    void End_Bar();
    // After the skipped periods (graph views redraw their graphs).
    virtual void Skip_Extras() {}
    virtual void Reset();
    virtual void Restart_Drawing() {}
    // After a pause by Go.
    virtual void On_Paused() {}
    virtual void Show_Params() = 0;
    // The view has counted unit k (a tick, column or row) of the n units of
    // the current drive period: the next unit begins, and a held drive that
    // switches after unit k gets its edge drawn (Draw_Held_Edge).
    void Drive_Count(int k, int n);
    // A graph view's vertical edge of a held drive, at the current column or row.
    virtual void Draw_Held_Edge() {}
    // The drive's curve on a graph from (x0, y0) to (x1, y1) in `line`; a
    // held drive, which jumps only at its edges, one dot at (x1, y1) in `dot`.
    void Draw_Drive(plat::Picture* p, int x0, int y0, int x1, int y1, Color line, Color dot);
    bool Is_Held_Drive() const { return M.Drive() == model::Drive_Kind::Held; }
    // The frame the view's angle is wrapped and counted in: the motion's in
    // Syst, the graphs' in the graph views. A view that keeps a frame of its
    // own (a narrower turn than the model's) gives it here.
    virtual model::Wrap_Frame Angle_Frame() const {
        return M.Frame(Is_Graph_View() ? model::Frame_Use::Graph : model::Frame_Use::Motion);
    }
    virtual void Show_Revs();
    virtual void Hide_Revs();
    // The revolution counters are shown once either has counted a turn,
    // however many turns came at once.
    void Show_Revs_If_Counted() {
        if (S.Rev_Right != 0 || S.Rev_Left != 0) Show_Revs();
    }
    // The animation driver: by default the view's timer.
    virtual void Start_Animation();
    virtual void Stop_Animation();
    // A graph view stays paused after its activation, with the commands of a
    // paused view: a view left while it ran only stopped its timer.
    void Stay_Paused();
    // The timer's interval before any paced delay, ms (at least 1).
    virtual int Base_Interval() const { return 2 * S.Speed + 1; }
    // Back to the restore point when the view stops for good (leaving,
    // skipping, erasing, activation): the model's restore by default.
    virtual void Restore_Point() { M.Restore_Checkpoint(); }
    // The frame whose ends sort the turning angles between Label_Neg and
    // Label_Pos: below the zero or beyond zero + limit goes to Label_Neg.
    virtual model::Wrap_Frame Turn_Frame() const {
        return program_.Live_Views().Turn_Labels_Absolute ? M.Frame(model::Frame_Use::Motion) : Angle_Frame();
    }
    // The rows of a panel (the program's by default).
    virtual std::vector<Param_Row> Panel_Rows(Param_Panel panel) const { return program_.Param_Rows(panel); }

    // The common parts the views call.
    // The drawn pendulum glides from the last shown angle to the restore
    // point, the motion standing there at once.
    void Glide();
    // A command that draws or changes the motion ends a glide under way:
    // the picture shows the motion where it stands.
    void End_Glide() { glide_.End(); }
    // A graph view's view steps per pixel column: the program's number, else
    // the settings' Step_Density; at least 1.
    int Column_Steps() const;
    // A column's half of the view steps, in `blocks` blocks, each followed by
    // its busy delay (`delay_roots`, see Owe_Delay), the reversal test when
    // each block is tested, and the pendulum drawn; else one reversal test
    // at the end.
    void Advance_In_Blocks(int blocks, int delay_roots, bool test_each_block);
    // The angle a graph shows: its distance from the graphs' zero.
    double Graph_Angle() const { return S.Angle - Angle_Frame().Zero; }
    // A graph restarting from the restore point brings the angle into one
    // turn about the graphs' zero (the restore point keeps the motion's
    // frame); no revolution is counted.
    void Into_Graph_Frame() { model::Wrap(S.Angle, Angle_Frame(), model::Wrap_Edge::Open); }
    // Counts a tick of a graph view: at the last column of a period the
    // period ends, and when the plot holds all its periods it is full.
    void Count_Column(int columns_per_period, int periods_shown, const std::function<void()>& period_end,
                      const std::function<void()>& plot_full);
    // The reversal test: a reversal of the motion's swing (model::Reverses
    // on S.Swing, which goes with the motion through its restore point, a
    // skip and every view) adds half an oscillation and shows the turning
    // angle.
    void Reversal_Test();
    // The turning angle at a reversal, in its label (by Turn_Frame).
    virtual void Show_Turning_Angle();
    // The animation's busy delay as time: `steps` view steps, each followed
    // by `roots_per_speed` x Speed square roots, lengthen the wait before the
    // next timer event by the time those roots stand for.
    void Owe_Delay(long steps, int roots_per_speed);
    // Brings the angle back into the view's frame after a revolution, counts
    // and shows it and empties the turning angles: minus the turns taken off
    // (-1 after a turn through the upper limit, +1 through the lower), 0
    // without.
    int Wrap_Revolution();
    // Counts turns taken off the angle (positive through the upper limit),
    // shows the counter that grew and empties the turning angles.
    void Count_Revolutions(double turns);
    // The turning-angle labels after a wrap by `turns` (positive through
    // the upper limit): emptied by default.
    virtual void Wrap_Turn_Labels(double turns);
    void Show_Counters();
    // The parameter panel: the program's rows for this view, placed by the
    // view's own table of row tops (twips inside each group's frame). Rows
    // beyond the table go on at its last spacing.
    struct Param_Geometry {
        int Caption_Left, Caption_Width, Caption_Height;
        int Unit_Offset;  // the unit line under the caption
        int Value_Left, Value_Width, Value_Height;
        std::vector<std::pair<int, int>> Tops[2];  // (caption, value) of each group's rows
    };
    // Builds the rows into the frames of the two groups (one frame may hold
    // both); the value labels are Make_Value_Label's.
    void Build_Param_Panel(Param_Panel panel, QWidget* properties, QWidget* initial, const Param_Geometry& g,
                           const QFont& value_font);
    // Where a view's panel stands: the properties' frame (caption and twips
    // rectangle), the initial conditions' frame (none: the properties' frame
    // holds both groups) and the rows inside them.
    struct Param_Frame {
        std::string Caption;
        int Left = 0, Top = 0, Width = 0, Height = 0;
    };
    struct Param_Place {
        Param_Frame Properties;
        std::optional<Param_Frame> Initial;
        Param_Geometry Rows;
    };
    // A view whose panel holds more rows than its own table places them
    // here; the view's own place by default.
    virtual Param_Place Panel_Place(Param_Panel panel, Param_Place own) const {
        (void)panel;
        return own;
    }
    // Builds in `parent` the panel's frames where Panel_Place puts them
    // (starting from the view's `own` place) and their rows; the
    // properties' frame and the initial conditions' (the same when one frame
    // holds both).
    std::pair<QWidget*, QWidget*> Build_Placed_Panel(Param_Panel panel, QWidget* parent, const Param_Place& own, const QFont& value_font);
    // The value and name labels of the first row showing v; null without one.
    plat::Label* Param_Value_Label(Param_Value v) const;
    plat::Label* Param_Name_Label(Param_Value v) const;
    // Sets a view's named labels of the driven pendulum's five values (null
    // for a value the program's panel lacks).
    void Name_Param_Labels(plat::Label*& frequency, plat::Label*& amplitude, plat::Label*& q_name,
                           plat::Label*& quality, plat::Label*& angle, plat::Label*& velocity) const;
    // The labels every view writes on activation: each row's value (Q, or no
    // friction, names itself); the turning angles emptied; the skip box.
    void Write_Param_Labels();
    void Set_Timer_Interval();
    void Speed_Changed();
    void Make_Pictures(QWidget* parent, int left, int top, int width, int height);
    void Make_Context_Menu();
    // A parameter value label: light yellow, centred; a click on it does what
    // the Input button does.
    plat::Label* Make_Value_Label(QWidget* parent, int left, int top, int width, int height, const QFont& font);
    // The views' "&Help" menu: the help boxes, the physics help (left out
    // when `physics` is empty; F1's help where the program's menus say
    // Physics_Help_Is_F1) and About.
    void Add_Help_Menu(QMenuBar* bar, const char* controls_caption, std::function<void()> physics,
                       bool separator_before_physics = true);
    // The views' "&File" menu: "&Print" and "&Exit" (the view's own exit).
    void Add_File_Menu(QMenuBar* bar, std::function<void()> exit);
    // "&Examples" on the menu bar, left out when the program has no examples.
    void Add_Examples_Command(QMenuBar* bar);
    // The views' "&View" menu: the other live views, each under its caption,
    // then "&Nonlinear Resonance" where the program has a sweep (unless
    // `sweep` leaves it out). Opening it runs View_Menu_Opened.
    struct View_Item {
        const char* Caption;
        const std::function<void()>* Target;
    };
    QMenu* Add_View_Menu(QMenuBar* bar, std::initializer_list<View_Item> views, bool sweep = true);
    // What opening the "&View" menu does to a running view: nothing by
    // default (Energy stops).
    virtual void View_Menu_Opened() {}
    // A unit too long for one line beside its box takes the lines it needs,
    // centred on the box within its frame.
    static void Fit_Unit_Label(plat::Label* unit, const QWidget* box);
    void Attach_Context_Menu(QWidget* w);
    // The skip box rules (2..200), its spin buttons and its messages; graph
    // views use the caret rules of their boxes.
    void Wire_Skip_Box();
    void Wire_Syst_Skip_Box();
    void Skip_Lost_Focus();
    // The number-of-periods box of a graph view (1..max) with its spin
    // buttons: `apply` takes a new, valid number of periods.
    void Wire_Periods_Box(plat::Text_Box* box, plat::Spin_Button* spin, int max, std::function<void(int)> apply);
    // The warning for a key that is no digit (Plots writes it without the blank).
    virtual std::string Digit_Warning() const { return "You ought to input a digit !"; }
    // What a graph view does when its plot area is used up, by Full_Mode:
    // erase and go on, pause, or draw over the old plot. A plot that fills
    // during a Step while paused stays paused.
    void Full_Mode_Action();

    void Activate() override;
    void Deactivate() override;

    model::Model_Module& M;
    Shared_State& S;
    const Program& program_;
    const Targets& targets_;
    std::unique_ptr<Pendulum_Picture> picture_;
    plat::Timer timer_;
    bool running_ = false;
    std::string skip_stash_;
    bool Edit_Guard = false;
    // Graph views' boxes: the stash and caret of the box being edited.
    struct Int_Box_State {
        std::string stash;
        int caret = 0;
    };
    Int_Box_State skip_box_, periods_box_;
    void Wire_Graph_Int_Box(plat::Text_Box* box, Int_Box_State& st, int max_len, QWidget* enter_focus,
                            std::function<void()> on_lost_focus);
    int last_skip_boxes_ = 0;
    // Skip_Click's caption "Wait", set when the bar is first shown.
    bool wait_when_shown_ = false;
    int periods_shown_ = 1;
    std::string periods_text_;
    // Takes a number of periods within the view's range and shows it in the box.
    void Set_Periods(int n);
    std::vector<Param_Label> params_;
    // After the picture, which it holds while it runs.
    Picture_Glide glide_;

private:
    // The delay owed by the ticks of the current timer event, in square
    // roots, and whether the last event lengthened the timer's interval.
    double owed_roots_ = 0;
    bool paced_ = false;
    void Pace_Next_Event();
};

}  // namespace views
