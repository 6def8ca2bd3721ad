// pendulum's Phase: the free motion drawn at once as the velocity against
// time (to the right), the angle against time (downward) and the trajectory
// in the phase plane, with the separatrix v = +-2 cos(x/2) in red dots.
//
// Time runs in periods T0 of small oscillations: a "period" of the graphs is
// one T0, P_a angle rows and 1.5 P_a velocity columns, 96 view steps a row,
// so the step is 1/(96 P_a) T0. The graphs start again from the initial state
// at every activation. There are no section points, no period detection and
// no magnified band: a period end only counts and sets the restore point.
// The angle is brought into (-pi, pi] once an angle row; the trajectory
// then comes back in from the opposite edge of the plane.
#pragma once

#include <string>
#include <vector>

#include "pendulum_view_rules.hpp"
#include "phase_view.hpp"

namespace pendulum {

// ---- arithmetic of the view, without a screen

// The periods the graphs hold after changed settings: about (Q + 2)/2 with
// friction, at least 2, a long decay cut to 0.7 of it and at most 12; 6
// without friction.
int Phase_Default_Periods(bool friction, double inv_q);

// The extremes the plane shows, A radians by V natural units, and the angle
// label in degrees. The automatic scale takes the extremes of the motion
// (the model's pre-run) or, while they are unknown, the separatrix's 180
// degrees by 2; a scale below 0.01 degree is floored there, so the scales
// never divide by zero.
struct Phase_Extremes {
    double A = 0, V = 0, Label_Deg = 0;
};
Phase_Extremes Phase_Scale_Extremes(bool auto_scale, bool known, double auto_angle, double auto_velocity,
                                    double custom_angle, double custom_velocity);

// The scale labels: velocity (positive and negative edge) and angle.
std::string Phase_Velocity_Label(double v, bool negative);
std::string Phase_Angle_Label(double deg);

// The extremes of the motion from its initial state as the panel shows
// them: the pattern goes by the signed value (an extreme to the left always
// takes the finest, "-165.0"), and the velocity from 10 on is shown in
// tenths, as Syst shows it.
std::string Phase_Max_Angle_Text(double deg);
std::string Phase_Max_Velocity_Text(double v);

// A turning angle in degrees as its label shows it.
std::string Phase_Turning_Text(double deg);
// The turning angle in its label: `pos` for a turn on the positive side,
// else `neg`.
void Show_Turning_Text(plat::Label* pos, plat::Label* neg, double deg);

// The red dots of the separatrix in the plane's pixels (x across from -ha to
// ha, y up), none when the curve lies wholly above the plane.
struct Dot {
    int X = 0, Y = 0;
};
std::vector<Dot> Phase_Separatrix_Dots(double A, double V, int ha, double velocity_scale);

struct Example_Hooks;

// ---- the window

class Pendulum_Phase : public views::Phase_View {
public:
    Pendulum_Phase(model::Model_Module& model, const views::Program& program, const views::Targets& targets);

    int Max_Periods() const override { return 16; }
    void Phase_Erase_Click() override;
    void Phase_Rest_Click() override;
    // An entry of the "&Examples" menu (the views' one table): the
    // explanation, and on OK the example's settings and a new start of the
    // view.
    void Example_Click(const Example_Entry& e);
    // Opening "&Examples": the view stops and the scale becomes automatic.
    void Examples_Menu_Opened();

    // The plane's extremes of the current scale (read by tests).
    double Scale_A = 0, Scale_V = 0;
    int Separatrix_Dot_Count = 0;
    plat::Label* Label_MaxAngle = nullptr;
    plat::Label* Label_MaxVelocity = nullptr;
    plat::Label* Label_Vel_Zero = nullptr;  // "0" beside the velocity graph's axis
    QMenu* Mnu_Examples = nullptr;

protected:
    std::vector<std::string> Restart_Codes() const override { return {}; }
    double Glide_Step() const override { return 0.01; }
    bool Glide_Scales_With_Distance() const override { return true; }
    bool Glide_Ends_With_Redraw() const override { return true; }
    Form_Heights Heights() const override { return {9150, 9150, 9150}; }
    std::string Paused_Time_Text() const override;
    std::vector<views::Param_Row> Panel_Rows(views::Param_Panel panel) const override;
    void Show_Revs() override {}
    void Hide_Revs() override {}
    // Skip from the restore point: the counters shown, the turning angles
    // cleared, the half oscillations counted on from the skipped motion's
    // direction.
    void Phase_Skip_Run() override;

    void Load() override;
    void Activate() override;
    void Reset() override;
    void Build_Menus() override;

    void Phase_Advance() override;
    void Phase_Draw_Trajectory() override;
    void Phase_Draw_Velocity_Column() override;
    void Phase_Draw_Angle_Row() override;
    void Phase_Period_End() override;
    void Phase_Plot_Full() override;
    void Phase_Set_Step() override;
    void Phase_Axes_Extras() override;
    void Phase_Set_Scale() override;
    void Phase_Draw_Separatrix() override;
    void Phase_Restart_Drawing() override;
    void Phase_Show_Params() override;

private:
    // How the entries of the examples menu stop, keep the shown angle and
    // start the view again.
    Example_Hooks Window_Example_Hooks();
    void Erase(bool go_on);
    void Show_Counters_Now();
    void Half_Oscillation_Test();
    void Show_Turning_Angle() override;
};

}  // namespace pendulum
