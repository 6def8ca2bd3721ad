// Energy: the pendulum beside four graphs drawn column by column. The
// potential well 2(1 - cos x) is drawn once per scale while the pendulum
// sweeps across the angle range, and over it the kinetic and the full energy
// of the moving state against the angle; the energies against time; the
// angle, angular velocity and torque against time; and the phase plane with
// the free pendulum's separatrix (velocity +-2 cos(x/2) in natural units) and
// the Poincare points of the period ends.
//
// Energies are in units in which the potential is 0 at the bottom and 4 with
// the pendulum upside down; the kinetic energy is (W v)^2, the squared
// angular velocity in natural-frequency units. A timer event runs two ticks;
// a tick is Step_Density view steps (or the program's fixed number) and draws
// one column. The traces, the well and the separatrix measure the angle from
// the graphs' zero.
#pragma once

#include "live_view.hpp"

namespace views {

class Energy_View : public Live_View {
public:
    Energy_View(model::Model_Module& model, const Program& program, const Targets& targets);

    void Tick() override { Energy_Tick(); }
    void Change_Click();
    void Options_Click();
    void Exit_Click();

    int Columns_Per_Period() const { return columns_per_period_; }
    int Column() const { return column_; }
    double Energy_Scale() const { return energy_scale_; }
    int Energy_Half_Height() const { return energy_half_height_; }
    float Kinetic_Energy() const { return kinetic_energy_; }
    float Potential_Energy() const { return potential_energy_; }
    float Full_Energy() const { return full_energy_; }
    int Prev_Well_X() const { return prev_well_x_; }
    int Prev_Velocity_Y() const { return prev_velocity_y_; }

    plat::Picture* Pic_Plots = nullptr;
    plat::Picture* Pic_Energy = nullptr;
    plat::Picture* Pic_Phase = nullptr;
    plat::Picture* Pic_Well = nullptr;
    plat::Picture* Picture1 = nullptr;  // legend
    plat::Command_Button* Command_Erase = nullptr;
    plat::Command_Button* Command_Options = nullptr;
    plat::Label* Label_Frequency = nullptr;
    plat::Label* Label_Amplitude = nullptr;
    plat::Label* Label_Quality = nullptr;
    plat::Label* Quality_Value = nullptr;
    plat::Label* Angle_Value = nullptr;
    plat::Label* Velocity_Value = nullptr;
    plat::Label* Label_Max_Ang = nullptr;
    plat::Label* Label_Zero = nullptr;
    plat::Label* Label_Min_Ang = nullptr;
    // The axis captions: "time" on the two time graphs, "angle" on the well.
    plat::Label* Label_Plots_Time = nullptr;
    plat::Label* Label_Energy_Time = nullptr;
    plat::Label* Label_Well_Angle = nullptr;
    plat::Label* Label_Skip_Unit = nullptr;  // beside the skip box
    plat::Label* Label_N1_Unit = nullptr;    // beside the periods box

protected:
    std::string Own_Code() const override { return "En"; }
    std::vector<std::string> Restart_Codes() const override { return {"St", "Op", "Ex"}; }
    Dial_Params Dial() const override;
    int Ticks_Per_Timer_Event() const override { return 2; }
    bool Is_Graph_View() const override { return true; }
    bool Wait_Box_Only_While_Skipping() const override { return false; }
    std::string Paused_Time_Text() const override;
    // Opening "&View" stops the animation; Go keeps its caption.
    void View_Menu_Opened() override { Stop_Animation(); }

    // The view's procedures; a program whose energy view differs overrides
    // the ones that differ.
    virtual void Energy_Tick();
    virtual void Energy_Advance();
    virtual void Energy_Draw_Column();
    // The torque on the time graph from column n to the current column, at
    // level t1 (a held drive: one dot at the level).
    virtual void Energy_Draw_Torque(int n, int t1);
    void Draw_Held_Edge() override;
    // The "&Tutorial" and "&Help on Physics" items.
    virtual void Energy_Tutorial_Click();
    virtual void Energy_Physics_Click();
    virtual void Energy_Period_End();
    virtual void Energy_Plot_Full();
    virtual void Energy_Layout();
    virtual void Energy_Set_Step();
    virtual void Energy_Draw_Axes();
    virtual void Energy_Set_Scale();
    // The scales of the pictures and the angle labels (the part of
    // Energy_Set_Scale before the well is drawn).
    virtual void Energy_Scale_And_Labels();
    // The angle at the time graph's edge, in degrees, as its scale stands.
    double Angle_End_Deg() const;
    virtual void Energy_Draw_Well();
    // The angle the well's and the separatrix's formulas take at a distance
    // from the graphs' zero: that distance itself by default (the well about
    // the zero), the absolute angle where the zero is no minimum of the well.
    virtual double Well_Angle(double from_zero) const { return from_zero; }
    // The potential over one pixel column of the well, from angle a0 at x to
    // a1 at x + 1 (angles as Well_Angle gives them).
    virtual void Energy_Draw_Well_Segment(int x, double a0, double a1);
    // The colours of the kinetic energy: on the energy graph and the legend,
    // and over the well.
    virtual Color Kinetic_Color() const;
    virtual Color Well_Kinetic_Color() const;
    // The colours of the potential and the full energy (graph, legend and,
    // for the full energy, the well), and of the phase trajectory.
    virtual Color Potential_Color() const { return S.Curve_Color; }
    virtual Color Full_Color() const { return S.Trajectory_Color; }
    virtual Color Phase_Trace_Color() const { return S.Trajectory_Color; }
    virtual void Energy_Draw_History();
    virtual void Energy_Restart_Drawing();
    virtual void Energy_Show_Params();
    // The energies of the current state (the program's own energy formula).
    virtual void Compute_Energies();
    int Max_Periods() const override { return 14; }

    // Framework hooks.
    void Set_Step() override { Energy_Set_Step(); }
    void Period_End() override { Energy_Period_End(); }
    void Plot_Full() override { Energy_Plot_Full(); }
    void Restart_Drawing() override { Energy_Draw_Axes(); }
    void Skip_Extras() override;
    void Show_Params() override { Energy_Show_Params(); }

    void Load() override;
    void Activate() override;
    bool Query_Unload(plat::Unload_Reason reason) override;
    void changeEvent(QEvent* e) override;

    void Take_Time_Scale();
    void Apply_Periods(int n);

    int columns_per_period_ = 2;
    int plot_width_ = 2;
    int available_width_ = 0;
    int graph_half_height_ = 1, energy_half_height_ = 1;
    Single angle_scale_ = 1, well_scale_ = 1, velocity_scale_ = 1, energy_scale_ = 1;
    Single kinetic_energy_ = 0, potential_energy_ = 0, full_energy_ = 0;
    int column_ = 0;
    int prev_angle_y_ = 0, prev_velocity_y_ = 0, prev_torque_y_ = 0, prev_well_x_ = 0;
    Single prev_potential_y_ = 0, prev_kinetic_y_ = 0, prev_full_y_ = 0;

    // The axis captions stand at the right ends of their axes, in the colour
    // of the time captions of the scheme in use.
    void Place_Axis_Captions();
    // Clears the five pictures, places the axis captions and draws the time
    // graphs' axes and period grid (the part of the axes every program shares).
    void Energy_Clear_Time_Axes();
    static void Dotted_Line(plat::Picture* p, double x1, double y1, double x2, double y2, Color c);

private:
    void Build();
    void Build_Menus();
};

}  // namespace views
