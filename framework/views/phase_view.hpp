// Phase: the motion in three linked graphs at once. The phase plane (angle
// across, angular velocity up) shows the trajectory; below it the angle runs
// against time downward, and to its right the angular velocity and the
// driving torque against time to the right. At every drive-period boundary
// the state is marked as a Poincare section point and compared with earlier
// boundaries to find the period of the steady motion ("Period = n"), which
// opens the harmonics window. Frequency and quality can be stepped while the
// pendulum runs (taken over at the next boundary, so no period is integrated
// with two frequencies); the amplitude acts at once. A band dragged over the
// phase plane selects a region that the trace window shows magnified.
//
// Time base: one sub-tick advances pi / Columns_Per_Period of drive phase in
// Step_Density / 2 steps; six sub-ticks draw three velocity columns and two
// angle rows, so a period is 3 x Rows_Per_Period sub-ticks at any density.
// Two sub-ticks run per timer event, three per Step.
//
// Every procedure another program changes is a virtual hook named as the
// package names it (Phase_Tick, Phase_Advance, Phase_Period_End, ...).
#pragma once

#include <memory>

#include "live_view.hpp"
#include "period_detect.hpp"
#include "phase_layout.hpp"
#include "phase_trace.hpp"

namespace views {

class Phase_View : public Live_View {
public:
    Phase_View(model::Model_Module& model, const Program& program, const Targets& targets);
    ~Phase_View() override;

    // Live_View's tick is one sub-tick here.
    int Max_Periods() const override { return 24; }
    void Tick() override { Phase_Tick(); }

    // Commands as the buttons and menus run them.
    void Phase_Step_Click();
    virtual void Phase_Skip_Click();
    virtual void Phase_Rest_Click();
    virtual void Phase_Erase_Click();
    void Change_Click();
    void Options_Click();
    void Exit_Click();
    void Examples_Click();
    void Spectr_Click();
    void FFT_Click();
    void Zoom_Click();
    void Skip_Back_Click();
    void Set_Initial_Click();
    void Increase_Integr_Step();
    void Decrease_Integr_Step();
    void Spin_Freq(int dir);
    void Spin_Qual(int dir);
    virtual void Spin_Ampl(bool up);
    void Increase_Spin_Steps();
    void Decrease_Spin_Steps();

    // Form state (read by tests).
    int Available_Height = 0;
    int Rows_Per_Period = 2, Columns_Per_Period = 3, Plot_Height = 0, Plot_Width = 0;
    int Plane_Half_Width = 0, Plane_Half_Height = 0;
    Single Angle_Scale = 1, Velocity_Scale = 1;
    int Plane_X = 0, Plane_Y = 0, Row = 0, Column = 0;
    int Prev_Angle_X = 0, Prev_Torque_X = 0, Prev_Velocity_Y = 0, Prev_Torque_Y = 0;
    int Schedule_Step = 0;
    bool Zoomed = false;
    bool Params_Pending = false;
    double Freq_Step = 0.01, Ampl_Step = 0.001, Q_Step = 1;
    int Picture_Half_Width = 0, Picture_Half_Height = 0;
    // The announcement the velocity graph shows, empty if none.
    std::string Last_Announcement;
    // What period detection keeps between boundaries: how far the back
    // history reaches without a gap, and the lags that have held.
    analysis::Detection_Memory Detect_Memory;

    Phase_Trace& Trace() { return *trace_; }
    // The detector of the running program (its depth and tolerances).
    virtual analysis::Period_Detector Period_Detection() const { return analysis::Period_Detector(M.Cfg); }
    // That detector on the motion's angle frame: positions a turn apart are
    // one.
    analysis::Period_Detector Detector() const {
        const model::Wrap_Frame f = M.Frame(model::Frame_Use::Motion);
        return Period_Detection().Angle_Turn(f.On ? f.Span() : 0);
    }

    // Controls.
    plat::Picture* P_Phase = nullptr;
    plat::Picture* P_Ang = nullptr;
    plat::Picture* P_Vel = nullptr;
    plat::Picture* Pic_Trace = nullptr;
    plat::Frame* P_Ph = nullptr;
    plat::Frame* Frame_Ang = nullptr;
    plat::Frame* Frame_Vel = nullptr;
    plat::Frame* Frame_Trace = nullptr;
    plat::Command_Button* Command_Erase = nullptr;
    plat::Command_Button* Command_Options = nullptr;
    plat::Command_Button* Command_Clear = nullptr;
    plat::Command_Button* Command_Close = nullptr;
    plat::Spin_Button* Spin_Freq_Button = nullptr;
    plat::Spin_Button* Spin_Ampl_Button = nullptr;
    plat::Spin_Button* Spin_Qual_Button = nullptr;
    plat::Label* Label_Frequency = nullptr;
    plat::Label* Label_Amplitude = nullptr;
    plat::Label* Label_Quality = nullptr;
    plat::Label* Label_Q_Name = nullptr;
    plat::Label* Label_Angle = nullptr;
    plat::Label* Label_Velocity = nullptr;
    plat::Label* Label_Poinc1 = nullptr;
    plat::Label* Label_Poinc2 = nullptr;
    plat::Label* Label_Poinc_Angle = nullptr;
    plat::Label* Label_Poinc_Vel = nullptr;
    plat::Label* Label_Ang = nullptr;
    plat::Label* Label_Zero = nullptr;
    plat::Label* Label_Vel = nullptr;
    plat::Label* Label_Vel_Neg = nullptr;
    plat::Label* Label_Skip_Unit = nullptr;  // under the skip box
    plat::Label* Label_N1_Unit = nullptr;    // beside the periods box
    QAction* Mnu_Spectr = nullptr;
    QAction* Mnu_FFT = nullptr;
    QAction* Mnu_Increase = nullptr;
    QAction* Mnu_Decrease = nullptr;

protected:
    // The heights (twips) of the two parameter frames, the top of the
    // second below the first's, and their rows: one layout for names alone,
    // one for names with a unit line under them.
    struct Phase_Panel_Frames {
        int Properties_Height, Initial_Top, Initial_Height;
        Param_Geometry Rows;
    };
    static Phase_Panel_Frames Phase_Panel_Layout(bool unit_lines);
    std::string Own_Code() const override { return "Ph"; }
    std::vector<std::string> Restart_Codes() const override { return {"Op", "Ex"}; }
    bool Glide_Ends_With_Redraw() const override { return false; }
    int Ticks_Per_Timer_Event() const override { return 2; }
    bool Is_Graph_View() const override { return true; }
    std::string Paused_Time_Text() const override;
    Dial_Params Dial() const override;

    void Set_Step() override { Phase_Set_Step(); }
    void Reset() override;

    // The window's height in twips: at load, the least a resize leaves, and
    // what the Zoom menu returns to (the width is always 11535).
    struct Form_Heights {
        int Load = 9260, Min = 9260, Normal = 9260;
    };
    virtual Form_Heights Heights() const { return {}; }
    // The menu items the window offers (the program's by default).
    virtual Program_Menus Phase_Menus() const { return program_.Menus(); }
    // A program's own commands of the menu bar, after "&Options".
    virtual void Phase_Menu_Extras(QMenuBar* /*bar*/) {}
    // The whole menu bar, for a program whose Phase offers other menus; the
    // items it leaves out (Spectrum, FFT, the step density) stay null.
    virtual void Build_Menus();

    // The graphs and the phase plane measure an angle from the zero of the
    // Phase view's frame (an equilibrium off the vertical, the inverted position;
    // 0 in the plain driven pendulum); the picture, the labels, the ring and
    // the detection keep the angle itself.
    double Graph_Angle(double angle) const { return angle - M.Frame(model::Frame_Use::Phase).Zero; }
    model::Wrap_Frame Angle_Frame() const override { return M.Frame(model::Frame_Use::Phase); }
    void Show_Params() override { Phase_Show_Params(); }
    // Going on after a pause: the zero lines of the time graphs at a new plot.
    void Start_Animation() override;

    // The procedures of the phase view that other programs replace.
    virtual void Phase_Tick();
    virtual void Phase_Advance();
    virtual void Phase_Draw_Trajectory();
    // The colour of the trajectory in the phase plane.
    virtual Color Phase_Trajectory_Color() const { return S.Trajectory_Color; }
    virtual void Phase_Draw_Angle_Row();
    virtual void Phase_Draw_Velocity_Column();
    virtual void Phase_Period_End();
    // The Poincare section point of a period end (labels aside), in the phase
    // plane and the trace window.
    virtual void Phase_Draw_Section_Point();
    // A period end that announced a period, after the text is printed.
    virtual void Phase_Announced(const analysis::Detection_Result& /*r*/) {}
    // Prints a found period ("Period = n") at the left end of the velocity
    // graph, its top 15 pixels above the bottom edge, where an earlier
    // announcement of another period has been erased; the curves go on over
    // it.
    virtual void Phase_Print_Announcement(const std::string& text);
    virtual void Phase_Plot_Full();
    virtual void Phase_Layout();
    virtual void Phase_Set_Step();
    virtual void Phase_Draw_Axes();
    // Clears the time graphs and the phase plane (and the trace where the
    // program asks) for a new grid; the start of every Phase_Draw_Axes.
    void Phase_Clear_Pictures();
    // A period still known when the graphs are drawn anew (an erase, a
    // resize, a new time scale, a skip) is printed again in its place; the
    // end of every Phase_Draw_Axes. Where the redraw cleared the detection
    // nothing is known and nothing is printed.
    void Phase_Reprint_Known_Period();
    // What a program adds to the freshly drawn axes, before the scales.
    virtual void Phase_Axes_Extras() {}
    // "time" at the right end of the velocity graph's time axis, printed on
    // the freshly drawn axes; a program that shows it above the curves
    // places a label there instead.
    virtual void Phase_Time_Caption();
    virtual void Phase_Set_Scale();
    // The scales of the three graphs and their labels (the first part of
    // Phase_Set_Scale).
    virtual void Phase_Scale_And_Labels();
    // The angle at the phase plane's edge, in degrees, as its scale stands.
    double Angle_End_Deg() const;
    // The velocity at the plane's (and the velocity graph's) edge, in
    // natural units, as its scale stands.
    double Velocity_End() const;
    // The torque on the angle graph from (t, r) to the new row, and on the
    // velocity graph from (c, t) to the new column (a held drive: one dot
    // at the level).
    virtual void Phase_Draw_Angle_Torque(int t, int r);
    virtual void Phase_Draw_Velocity_Torque(int c, int t);
    void Draw_Held_Edge() override;
    virtual void Phase_Restart_Drawing();
    virtual void Phase_Draw_Separatrix();
    // The absolute angle from which the separatrix is reckoned at the plane's
    // zero is minus this one (the free pendulum's separatrix about the lower
    // position is the same curve about every whole turn).
    virtual double Separatrix_Zero() const { return 0; }
    virtual void Phase_Draw_History();
    virtual void Phase_Zoom_Setup() { trace_->Zoom_Setup(); }
    virtual void Phase_Skip_Periods(int periods);
    // Skip's work between the paused view and the axes drawn anew: from the
    // restore point over the periods to skip, the new restore point there and
    // the counters shown.
    virtual void Phase_Skip_Run();
    virtual void Phase_Show_Params();
    virtual void Phase_Show_Poinc_Labels();
    // Pending frequency and quality spins become the model's numbers.
    virtual void Phase_Take_Over_Params();
    // Whether an announcement opens the harmonics window.
    virtual bool Spectrum_Enabled_By(const analysis::Detection_Result& r) const {
        return r.Period_One || (r.Found_Period > 0 && r.Found_Period != program_.Detection().No_Spectrum_Period);
    }
    // Sub-ticks of one Step command.
    virtual int Step_Sub_Ticks() const { return 3; }
    // Blocks of steps in a sub-tick, each followed by a redraw of the pendulum.
    virtual int Advance_Blocks() const { return program_.Live_Views().Phase_Advance_Blocks; }
    // The window's resize rule (lays the graphs out again).
    virtual void Phase_Resize();
    // The spin increments from the current parameters.
    virtual void Set_Spin_Steps();
    // What the program's Settings admit for a setting text: the spins stop
    // there. Spin_Admits beeps at a value beyond.
    Setting_Range Spin_Range(std::string Shared_State::*text) const;
    bool Spin_Admits(std::string Shared_State::*text, double value) const;
    // What the frequency or quality spin's label shows of the setting text
    // it just wrote: the text itself, unless the program's panel cuts it.
    virtual std::string Spin_Label(std::string Shared_State::*text) const { return S.*text; }

    void Load() override;
    void Activate() override;
    bool Query_Unload(plat::Unload_Reason reason) override;
    void resizeEvent(QResizeEvent* e) override;

    std::unique_ptr<Phase_Trace> trace_;
    bool skipping_ = false;

    // Erase's start: paused, back at the restore point, on axes drawn anew.
    void Phase_Erase_To_Restore_Point();

private:
    void Build();
    void Periods_Changed(int n);
    void Draw_Zero_Lines();
    void Clear_Detection();
    // The announcement's place on the velocity graph.
    void Print_At_Announcement(const std::string& text, Color color);
    // Takes the shown announcement off the graph.
    void Erase_Announcement();
    void Show_Counter_Labels();
    // A spin changed this setting text: pending, its label showing the text.
    void Spun(bool& which);
    QSize laid_out_size_;
    // Which texts the spins changed since the model last took them over.
    bool freq_spun_ = false, q_spun_ = false;
};

}  // namespace views
