// spirel's Phase view: the framework's phase diagram on an angle that never
// wraps, with the debalance among the live parameters.
//
// What differs from the framework's view:
//   - the angle axis spans [Min_Angle, Auto_Max_Angle] of the pre-run, so it
//     is in general not symmetric about 0; a rotor that turns over keeps
//     growing angles and nothing is wrapped or counted as a revolution;
//   - period detection against 8 back states (periods 2 to 9 within 1e-4,
//     settled below 5e-5) and period one against the restore point within
//     1e-4 in angle and 0.001 in velocity, reprinted at every period end;
//   - the spring end q = A sin tau is drawn on both time graphs only when the
//     motion reaches beyond it;
//   - in the double well (G < -1) the separatrix through the hump at 0 and
//     dotted lines at the two well bottoms;
//   - the amplitude spin works in degrees, the debalance spin steps K by 0.01
//     and both act at once; frequency and Q wait for the period end;
//   - only the settings and the examples restart: after the options the
//     motion goes on from the restore point.
#pragma once

#include <optional>

#include <string>
#include <vector>

#include "period_detect.hpp"
#include "phase_view.hpp"

namespace spirel {

// ---- arithmetic of the view, without a screen

// 8 back states; settled when one repeats within 5e-5; a period of i + 1
// drive periods when back state i repeats within 1e-4; period one when the
// restore point repeats within 1e-4 in angle and 0.001 in velocity.
analysis::Period_Detector Phase_Detector();

// The angle axis of the phase plane and the angle graph: its ends in radians,
// the plot units per radian for `width` units across, and the end labels in
// whole degrees. A span of 0.1 rad or less (a rotor at rest has none) gets a
// window of 0.1 rad about the middle of the motion.
struct Angle_Axis {
    double Left = 0, Right = 0;
    double Scale = 1;
    LongLong Left_Deg = 0, Right_Deg = 0;
};
constexpr double MIN_ANGLE_SPAN = 0.1;
Angle_Axis Phase_Angle_Axis(double min_angle, double max_angle, int width);

// Plot units per velocity unit for a half height of `half_height`; a zero or
// unreadable largest velocity is taken as 0.1.
double Phase_Velocity_Scale(double max_velocity, int half_height);

// The velocity labels at the graph's edges, in natural units ("0.0", or
// "0.0#" below 0.1); where those read 0, `edge`, the velocity at the
// graph's edge as its scale stands (a rotor at rest).
struct Velocity_Labels {
    std::string Top, Bottom;
};
Velocity_Labels Phase_Velocity_Labels(double max_velocity, double drive_freq, double edge);

// The separatrix of the double well through the hump at 0,
// v(x) = +-sqrt(U(0) - U(x)) / W, as one polyline in plot units (x = angle
// times `ka`, y = velocity times `kv`), one vertex per column where v exists:
// from (0, 0) right along the upper branch to the axis end, back left along
// the lower one, and right again up to 0. Empty unless G < -1.
struct Plot_Point {
    double X = 0, Y = 0;
};
std::vector<Plot_Point> Separatrix_Polyline(double g, double drive_freq, double min_angle, double max_angle,
                                            double ka, double kv);

// The amplitude spin in degrees: up adds the step without limit; down takes
// it off while more than one step is left, else gives exactly 0.
double Ampl_Deg_Spin(double deg, double step, bool up);
// Its step from the amplitude: 0.01 below 0.1 degree, 0.1 below 10, else 1.
double Ampl_Deg_Step_For(double deg);
// The amplitude's setting text after a spin (" " and "#0.0##").
std::string Ampl_Spin_Text(double deg);

// The debalance spin: K moves by the step either way, past the +-2 that
// Settings admits, up to the model's +-DEBALANCE_LIMIT, landing on the limit
// when a step would pass it; none (a beep) at the limit, so that every K it
// gives can be applied and saved as an example again.
constexpr double DEBALANCE_STEP = 0.01;
std::optional<double> Debalance_Spin(double k, double step, bool up);
// The debalance's setting text after a spin: "#0.0####", a blank in front
// when K > 0.
std::string Debalance_Spin_Text(double k);

// ---- the window

class Spirel_Phase : public views::Phase_View {
public:
    using Phase_View::Phase_View;

    void Spin_Ampl(bool up) override;
    void Spin_Nonlinear(bool up);

    plat::Spin_Button* Spin_Nonlinear_Button = nullptr;
    plat::Label* Label_Nonlinear = nullptr;
    double Debalance_Step = DEBALANCE_STEP;
    // The angle axis of the last drawing run.
    Angle_Axis Axis;

protected:
    std::vector<std::string> Restart_Codes() const override { return {"St", "Ex"}; }
    double Glide_Step() const override { return 0.02; }
    Form_Heights Heights() const override;
    views::Program_Menus Phase_Menus() const override;
    std::vector<views::Param_Row> Panel_Rows(views::Param_Panel panel) const override;
    analysis::Period_Detector Period_Detection() const override { return Phase_Detector(); }
    // Nothing wraps: the turning angles sort by the half turn above 0.
    model::Wrap_Frame Angle_Frame() const override { return {0, S.Pi, false}; }
    model::Wrap_Frame Turn_Frame() const override { return {0, S.Pi, false}; }
    void Show_Revs() override {}
    // The Poincare mode draws the trajectory in its own colour.
    Color Phase_Trajectory_Color() const override {
        return S.Poincare_On != FALSE_FLAG ? S.Trajectory_Color : S.Curve_Color;
    }

    void Load() override;
    void Activate() override;
    void Set_Spin_Steps() override;

    // A drive period is 32 view steps per velocity column, 16 to a sub-tick,
    // whatever the other views' step density.
    void Phase_Set_Step() override;
    void Phase_Advance() override;
    void Phase_Draw_Axes() override;
    void Phase_Set_Scale() override;
    void Phase_Scale_And_Labels() override;
    void Phase_Draw_Trajectory() override;
    void Phase_Draw_Angle_Torque(int t, int r) override;
    void Phase_Draw_Velocity_Torque(int c, int t) override;
    void Phase_Draw_Separatrix() override;

private:
    // The View menu leads to the resonance sweep; the spin steps sit under
    // Back, and the drive is varied only by the spins.
    void Arrange_Menus();
    bool Spring_End_Shown() const { return S.Auto_Max_Angle > S.Drive_Ampl; }
};

}  // namespace spirel
