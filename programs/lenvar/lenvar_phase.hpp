// lenvar's Phase view: the parametric phase view on a fixed axis, the
// length's modulation drawn as the drive's curves.
//
// What differs from the vertically shaken pivot's view:
//   - angles are absolute (no dial zero, no slow angle); the plane wraps at
//     the model's frame, +-pi or +-2 pi with the extended range;
//   - the state is the angle and the angular momentum, stepped by the
//     model's Runge-Kutta step with the length recomputed at each half step;
//   - the angle graph draws the length l - 1 = A cos tau and the velocity
//     graph its rate -A sin tau, both as parts of the angle graph's half
//     width;
//   - the frequency spin steps the period of the modulation T/T0; a pending
//     period or Q becomes the model's at the next period end or skip, the
//     initial velocity keeping its value in natural units;
//   - only the settings and the examples restart the motion: after the
//     options it goes on from the restore point.
#pragma once

#include <string>

#include "moving_pivot_phase.hpp"

namespace lenvar {

// The scales of the phase plane and the labels at its edges.
struct Phase_Scales {
    double Max_Angle = 0;     // the angle at the plane's edge, radians
    double Max_Velocity = 0;  // the velocity at its edge, the model's unit
    float Angle_Scale = 1, Vel_Scale = 1;
    std::string Angle_Label, Vel_Label, Vel_Neg_Label;
};
// From the scale pre-run's maxima: a motion within a tenth of a degree gets
// the plane of a tenth of a degree.
Phase_Scales Auto_Phase_Scales(double max_angle, double max_velocity, double max_angle_deg, double drive_freq,
                               int half_width, int half_height);
// From the Options' custom maxima (the velocity in natural units). A
// maximal velocity below the Options' least admissible 0.1 is taken as 0.1.
Phase_Scales Custom_Phase_Scales(double max_angle, double max_velocity, double drive_freq, int half_width,
                                 int half_height);
constexpr double MIN_CUSTOM_VELOCITY = 0.1;

// The initial velocity after the period of the modulation changes from
// `old_ratio` to `new_ratio` (T/T0): the same in natural units.
double Velocity0_For_Period(double velocity0, double old_ratio, double new_ratio);

class Lenvar_Phase : public views::Parametric_Phase<views::Trajectory_Phase> {
public:
    using Parametric_Phase::Parametric_Phase;

protected:
    std::vector<std::string> Restart_Codes() const override { return {"St", "Ex"}; }
    double Glide_Step() const override { return 0.01; }
    std::vector<views::Param_Row> Panel_Rows(views::Param_Panel panel) const override;

    // The length's curves are the drive's; the rod turns about the fixed
    // axis at the window's centre.
    int Drive_Position_Px() const override;
    int Drive_Velocity_Px() const override;
    // The trajectory window draws the bob about the fixed axis at the rod's
    // fraction the length gives, on the pendulum picture's radius; its circle
    // (and the period marks) stand at the length of a period boundary.
    analysis::Trace_Point Trace_Bob() const override;
    int Trace_Circle_Radius() const override;
    int Rotor_Radius() const;
    // On both sides of a wrap, in the velocity's colour.
    Color Phase_Trajectory_Color() const override { return S.Curve_Color2; }

    // The period and Q spins write their labels cut as the panel shows them.
    std::string Spin_Label(std::string Shared_State::*text) const override;
    void Phase_Take_Over_Params() override;
    // The time label follows the drive phase at every sub-tick.
    void Phase_Advance() override;
    void Phase_Scale_And_Labels() override;

    void Load() override;
};

}  // namespace lenvar
