// pendulum's own windows: the spectrum of free oscillations, the phase
// portrait with the period table, and the tutorial. Their arithmetic is in
// pendulum_analysis; these classes draw it and answer the controls.
#pragma once

#include <QMenu>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "controls.hpp"
#include "events.hpp"
#include "form.hpp"
#include "glide.hpp"
#include "pendulum_analysis.hpp"
#include "pendulum_help.hpp"
#include "pendulum_picture.hpp"
#include "picture.hpp"
#include "program.hpp"
#include "targets.hpp"

namespace pendulum {

// Shows the pendulum of a window at an angle of the window's own: the shared
// angle stands for it while the picture draws and comes back afterwards.
void Draw_Pendulum_At(views::Pendulum_Picture& picture, Shared_State& S, double angle);

// What the three windows share: the model and the program they show, the
// windows they lead to, their dial, and the animation's timer, each tick of
// which runs Tick. The close box pauses and ends the program.
class Free_Window : public plat::Form {
public:
    Free_Window(model::Model_Module& model, const views::Program& program, const views::Targets& targets);
    ~Free_Window() override;

    virtual void Pause() = 0;
    virtual void Tick() = 0;
    plat::Timer& Timer1() { return timer_; }

protected:
    bool Query_Unload(plat::Unload_Reason reason) override;
    // "&Quit": paused, then the program's quit.
    void Quit() {
        Pause();
        M.Quit_Program();
    }

    model::Model_Module& M;
    Shared_State& S;
    const views::Program& program_;
    const views::Targets& targets_;
    std::unique_ptr<views::Pendulum_Picture> picture_;
    plat::Timer timer_;
    bool built_ = false;
};

// --------------------------------------------------------------- Spectr

class Free_Spectr_Window : public Free_Window {
public:
    using Free_Window::Free_Window;
    ~Free_Spectr_Window() override;

    // The controls, as the buttons run them.
    void OK_Click();
    void Draw_Click();
    void Add_Click();
    void Skip_Click();
    void All_Click();
    void Add_All_Click();
    void Go_Click();
    void Erase_Click();
    void Change_Click();
    void Up_To_Up();
    void Up_To_Down();
    // The amplitude box: Enter, and the focus leaving it.
    void Amplitude_Enter();
    bool Amplitude_Focus_Lost();
    void Pause() override;
    void Tick() override;

    const Spectr_Analysis& Analysis() const { return a_; }
    Spectr_Scales Scales() const { return scales_; }
    double Amplitude_Deg() const { return amplitude_deg_; }
    int Next_Draw() const { return d_; }
    int Next_Add() const { return s_; }
    int Up_To() const { return u_; }
    bool Running() const { return running_; }
    int Trace_Column() const { return trace_column_; }
    int Angle_Half() const { return ha_; }
    int Velocity_Half() const { return hv_; }
    int Bar_Unit() const { return bar_; }
    // The glide to the amplitude: whether it is under way, and its timer,
    // one event of which draws its next frame.
    bool Gliding() const { return glide_.Running(); }
    plat::Timer& Glide_Timer() { return glide_.Timer(); }
    views::Pendulum_Picture& Picture() { return *picture_; }
    Color Harmonic_Color(int i) const;

    plat::Picture *Pic_Ang = nullptr, *Pic_Vel = nullptr, *Pic_HrmA = nullptr, *Pic_HrmV = nullptr;
    plat::Picture *Pic_Dial = nullptr, *Pic_DialV = nullptr, *Pic_Osc = nullptr, *Pic_Osc1 = nullptr;
    plat::Text_Box* Text_Amplitude = nullptr;
    plat::Scroll_Bar* Scroll_Amplitude = nullptr;
    plat::Label *Label_Frequency = nullptr, *Label_MaxVel = nullptr, *Label_UpTo = nullptr;
    plat::Label* Label_Info[3] = {nullptr, nullptr, nullptr};
    plat::Command_Button *Command_OK = nullptr, *Command_Change = nullptr, *Command_Draw = nullptr,
                         *Command_Add = nullptr, *Command_All = nullptr, *Command_AddAll = nullptr,
                         *Command_Skip = nullptr, *Command_Go = nullptr, *Command_Erase = nullptr,
                         *Command_Exit = nullptr;
    plat::Spin_Button* Spin_UpTo = nullptr;
    plat::Scroll_Bar* Speed_Scroll1 = nullptr;

protected:
    void Load() override;
    void Activate() override;
    void Deactivate() override;

private:
    void Build();
    void Leave(const std::function<void()>& target, bool hide);
    void Stop();
    void Captions();
    void Show_Params();
    void Set_Colors();
    void Layout();
    void Set_Periods();
    void Draw_Harmonic(int i);
    void Draw_Sum(int s);
    void Draw_Dial();
    void Draw_Trace();
    void Plot_Full();
    void Restart_Drawing();
    void Take_Amplitude_Text();
    void Draw_Pendulum() { Draw_Pendulum_At(*picture_, S, angle_); }

    plat::Loop_Guard all_guard_;

    Spectr_Analysis a_;
    Spectr_Scales scales_;
    double amplitude_deg_ = 170;
    int graph_width_ = 0;  // W0: the inner width plus 6
    int ha_ = 0, hv_ = 0, bar_ = 0;
    int d_ = 0, s_ = 0, u_ = 10;
    bool running_ = false;
    bool abort_ = false;
    bool editing_ = false;
    std::string remembered_text_;
    double angle_ = 0, velocity_ = 0;
    int trace_column_ = 0, period_column_ = 0, periods_traced_ = 0;
    int prev_angle_px_ = 0, prev_velocity_px_ = 0;
    views::Picture_Glide glide_;
};

// -------------------------------------------------------------- Portrait

class Portrait_Window : public Free_Window {
public:
    Portrait_Window(model::Model_Module& model, const views::Program& program, const views::Targets& targets);
    ~Portrait_Window() override;

    // The designed sizes in pixels: H, and the columns per T0.
    static constexpr int WELL_HEIGHT = 231;
    static constexpr int PX_PER_T0 = 160;

    // The help contexts of the window: its own, and the problems' after
    // "&Problems" until the window is activated again.
    static constexpr int PORTRAIT_HELP_CONTEXT = 7, PROBLEMS_HELP_CONTEXT = pendulum::PROBLEMS_HELP_CONTEXT;
    int Help_Context() const { return help_context_; }

    void Go_Click();
    void Erase_Click();
    void Clear_Click();
    void Remove_Click();
    void Exit_Click();
    void Clockwise_Click();
    void Plot_T_Click();
    void Demo_Click();
    void Demo_Menu_Click();
    void List_Click();
    void Energy_Scrolled();
    // The energy box losing the focus.
    void Energy_Validate();
    void Pause() override;
    void Tick() override;
    // The demonstration's pause before its next run: fires once.
    plat::Timer& Demo_Timer() { return demo_timer_; }

    bool Running() const { return running_; }
    bool Run_Pending() const { return run_pending_; }
    bool Demo_On() const { return demo_on_; }
    bool Plot_T_On() const { return plot_t_on_; }
    float Energy_Level() const { return energy_level_; }
    const Portrait_Run& Run() const { return run_; }
    const std::vector<int>& Period_Table() const { return table_; }
    int Well_Half() const { return w_; }
    int Phase_Half() const { return hp_; }

    plat::Picture *Pic_Well = nullptr, *Pic_Phase = nullptr, *Pic_Plots = nullptr, *Pic_Pointer = nullptr;
    plat::Picture *Pic_Osc = nullptr, *Pic_Osc1 = nullptr;
    plat::Text_Box* Text_Energy = nullptr;
    plat::Scroll_Bar* Scroll_Energy = nullptr;
    plat::List_Box* List_Data = nullptr;
    plat::Label *Label_MaxAng = nullptr, *Label_MaxVel = nullptr, *Label_Time = nullptr, *Label_Plot = nullptr;
    plat::Command_Button *Command_Go = nullptr, *Command_Erase = nullptr, *Command_Clear = nullptr,
                         *Command_Remove = nullptr, *Command_Exit = nullptr;
    plat::Check_Box *Check_Clockwise = nullptr, *Check_PlotT = nullptr, *Check_Demo = nullptr;
    plat::Scroll_Bar* Speed_Scroll = nullptr;
    QAction* Mnu_Demo = nullptr;

protected:
    void Load() override;
    void Activate() override;
    void Deactivate() override;

private:
    void Build();
    void Leave(const std::function<void()>& target);
    void Stop();
    void Demo_Off();
    void Demo_Prepare();
    void Start_Run();
    void Draw_Column();
    void Run_End();
    void Turning_Marks();
    void Set_Colors();
    void Clear_Pictures();
    void Draw_Well();
    void Draw_Separatrix();
    void Draw_Pointer();
    void Plot_Period_Curve();
    void Fill_Demo_List();
    void Show_Amplitude();
    void Draw_Pendulum() { Draw_Pendulum_At(*picture_, S, run_.Angle); }
    std::optional<double> Energy_Text_Value() const;

    plat::Timer demo_timer_;

    int h_ = WELL_HEIGHT, w_ = 150, hp_ = 100, p_ = PX_PER_T0;
    int help_context_ = PORTRAIT_HELP_CONTEXT;
    float sA_ = 0, sV_ = 0, sE_ = 0;
    std::vector<int> table_;
    float energy_level_ = 1;
    Portrait_Run run_;
    bool running_ = false, run_pending_ = true, demo_on_ = false, results_listed_ = false, plot_t_on_ = false;
    bool setting_scroll_ = false;
    std::string saved_energy_text_;
    model::Swing swing_;
    // The previous point of every curve, in pixels.
    int prev_k_ = 0, prev_u_ = 0, prev_e_ = 0, prev_x_ = 0, prev_v_ = 0;
};

// ----------------------------------------------------------------- Tutor

class Tutor_Window : public Free_Window {
public:
    using Free_Window::Free_Window;

    // Item 1 .. 5 (the item buttons), and 0 for the contents.
    void Item_Click(int item);
    void Go_Click();
    void More_Click();
    void Back_Click();
    void Contents_Click();
    void Exit_Click();
    void Pause() override;
    void Tick() override;
    // "&Explanation", "Explain": the physical system's box on the contents
    // and the first page, the page's help context on the others.
    void Explain();

    bool Running() const { return running_; }
    bool Well_Shown() const;
    int Marker_Column() const { return marker_; }

    plat::Picture *Pic_Osc = nullptr, *Pic_Osc1 = nullptr, *Pic_Well = nullptr, *Pic_Marker = nullptr;
    plat::Label *Label_1 = nullptr, *Label_Quality = nullptr, *Label_Q_Name = nullptr, *Label_Angle = nullptr,
                *Label_Velocity = nullptr, *Label_Pos = nullptr, *Label_Neg = nullptr, *Label_Hot = nullptr;
    plat::Frame *Frame_Contents = nullptr, *Frame_Text = nullptr, *Frame_Prop = nullptr;
    plat::Command_Button *Command_Go = nullptr, *Command_Back = nullptr, *Command_More = nullptr,
                         *Command_Contents = nullptr, *Command_Exit = nullptr;
    plat::Scroll_Bar* Speed_Scroll = nullptr;

protected:
    void Load() override;
    void Activate() override;
    void Deactivate() override;
    bool Query_Unload(plat::Unload_Reason reason) override;

private:
    void Build();
    void Leave(const std::function<void()>& target);
    void Paused();
    void Reset();
    void Show_Params();
    void Set_Step();
    void Step_Call();
    void Integrate();
    void Count();
    void Draw_Well();
    void Well_Axes();
    void Show_Well(bool shown);
    void Show_Contents();
    void Draw_Dial();
    void Draw_Pendulum();
    void Turning_Label(double degrees);

    bool running_ = false;
    bool well_pending_ = false;
    int marker_ = 0;
    int h_ = 160, w_ = 150;
    std::vector<QWidget*> well_parts_;
};

}  // namespace pendulum
