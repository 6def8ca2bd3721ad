// Plots: the pendulum beside two time graphs, the deflection angle and the
// angular velocity against time, each with the external torque drawn over it
// as the static deflection it would cause (on the angle scale). The graphs
// span Periods_Shown drive periods, one pixel column per tick; a tick is
// Step_Density view steps (or the program's fixed number) in two advances of
// four drawn blocks (or the program's), so a drive period is
// Columns_Per_Period ticks. The angle is drawn from the graphs' zero. An angle that passes +-pi is wrapped:
// the curve leaves at one edge and re-enters at the other in the same column.
//
// The number of periods shown follows the shared Time_Scale (twice it) when
// the view comes from Phase, Spectr, Energy or the examples, and the view
// writes half its own number back when the user commits one.
#pragma once

#include "live_view.hpp"

namespace views {

class Plots_View : public Live_View {
public:
    Plots_View(model::Model_Module& model, const Program& program, const Targets& targets);

    void Tick() override { Plots_Tick(); }
    void Change_Click();
    void Options_Click();
    void Exit_Click();
    void Zoom_Click();

    int Columns_Per_Period() const { return columns_per_period_; }
    int Plot_Width() const { return plot_width_; }
    int Column() const { return column_; }
    float Angle_Scale() const { return angle_scale_; }
    float Velocity_Scale() const { return velocity_scale_; }
    int Angle_Half_Height() const { return angle_half_height_; }
    bool Zoomed() const { return zoomed_; }

    plat::Picture* P_Ang = nullptr;
    plat::Picture* P_Vel = nullptr;
    plat::Command_Button* Command_Erase = nullptr;
    plat::Command_Button* Command_Options = nullptr;
    plat::Label* Label_Frequency = nullptr;
    plat::Label* Label_Amplitude = nullptr;
    plat::Label* Label_Quality = nullptr;
    plat::Label* Label_Q_Name = nullptr;
    plat::Label* Label_Angle = nullptr;
    plat::Label* Label_Velocity = nullptr;
    plat::Label* Label_Ang = nullptr;
    plat::Label* Label_Zero = nullptr;
    plat::Label* Label_AngN = nullptr;
    plat::Label* Label_Vel = nullptr;
    plat::Label* Label_Vel_Neg = nullptr;
    // The dial's captions above and below the pendulum's picture.
    plat::Label* Label_Dial_Up = nullptr;
    plat::Label* Label_Dial_Down = nullptr;
    plat::Frame* Frame_Plots = nullptr;
    plat::Label* Label_Skip_Unit = nullptr;  // beside the skip box
    plat::Label* Label_N1_Unit = nullptr;    // beside the periods box

protected:
    std::string Own_Code() const override { return "Pl"; }
    std::vector<std::string> Restart_Codes() const override { return {"St", "Op", "Ex"}; }
    Dial_Params Dial() const override;
    std::string Digit_Warning() const override { return "You ought to input a digit!"; }
    bool Is_Graph_View() const override { return true; }

    // The view's procedures; a program whose time graphs differ overrides
    // the ones that differ.
    virtual void Plots_Tick();
    // Step: the program's number of ticks.
    void Plots_Step();
    virtual void Plots_Advance();
    virtual void Plots_Draw_Column();
    // The torque on one graph from column n to the current column, at level
    // t1 (a held drive: one dot at the level).
    virtual void Plots_Draw_Torque(plat::Picture* p, int n, int t1);
    void Draw_Held_Edge() override;
    virtual void Plots_Plot_Full();
    virtual void Plots_Layout();
    virtual void Plots_Set_Step();
    virtual void Plots_Draw_Axes();
    virtual void Plots_Set_Scale();
    // The scales of both graphs and their labels (the part of
    // Plots_Set_Scale before the drawing restarts).
    virtual void Plots_Scale_And_Labels();
    // With the automatic scale, the velocity graph's scale and labels again
    // with the pre-run's velocity floored (analysis::Velocity_Bound): a
    // pendulum at rest still gets a finite scale.
    void Plots_Floor_Velocity_Scale();
    // The angle at the angle graph's edge, in degrees, as its scale stands.
    double Angle_End_Deg() const;
    // The velocity at the velocity graph's edge, in natural units, as its
    // scale stands.
    double Velocity_End() const;
    // The velocity graph's labels: `shown` natural units, "0.0", or the
    // graph's edge where that reads 0 (analysis::Axis_End_Texts).
    void Write_Velocity_Labels(double shown);
    virtual void Plots_Restart_Drawing();
    virtual void Plots_Show_Params();
    // Room for long turning angles under the dial, each up to the dial's
    // lower label as it stands (a program that moves that label calls this
    // again).
    void Plots_Turning_Rooms();
    // Largest number of periods the box admits, and the spin's upper limit.
    int Max_Periods() const override { return 36; }
    virtual int Spin_Max_Periods() const { return 32; }

    // Framework hooks.
    void Set_Step() override { Plots_Set_Step(); }
    void Plot_Full() override { Plots_Plot_Full(); }
    void Restart_Drawing() override { Plots_Draw_Axes(); }
    void Skip_Extras() override;
    void Show_Params() override { Plots_Show_Params(); }
    void Start_Animation() override;

    void Load() override;
    void Activate() override;
    bool Query_Unload(plat::Unload_Reason reason) override;
    void resizeEvent(QResizeEvent* e) override;

    // The number of periods from the shared time scale when it names one.
    void Take_Time_Scale();
    void Draw_Zero_Lines();
    void Apply_Periods(int n);

    int columns_per_period_ = 2;
    int plot_width_ = 2;
    int available_width_ = 0;
    int angle_half_height_ = 1, velocity_half_height_ = 1;
    Single angle_scale_ = 1, velocity_scale_ = 1;
    int column_ = 0;
    int prev_angle_y_ = 0, prev_velocity_y_ = 0, prev_torque_y_ = 0;
    bool zoomed_ = false;
    bool built_ = false;
    bool resizing_ = false;

private:
    void Build();
    void Build_Menus();
    plat::Label* Label2 = nullptr;   // "time" on P_Ang
    plat::Label* Label21 = nullptr;  // "time" on P_Vel
    plat::Label* Label_Vel_Zero = nullptr;
};

}  // namespace views
