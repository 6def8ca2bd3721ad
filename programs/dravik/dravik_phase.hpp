// dravik's Phase view: the moving-pivot phase view with the pivot shaken
// vertically.
//
// What differs from the other moving-pivot views:
//   - a timer tick is six sub-ticks of the framework's drawing schedule, each
//     two blocks of Step_Density / 4 steps (a frame of the picture after each)
//     and one trajectory segment; a drive period is 3 Rows_Per_Period
//     sub-ticks, and Step runs one sub-tick;
//   - every angle of the graphs is measured from Angle_Zero (the upright
//     position with the inverted dial) and wraps at Wrap_Limit in the phase
//     plane; the turning angles keep the absolute angle;
//   - the pivot's height is -A cos of the drive phase, so the angle graph
//     draws it at -1.5 A cos and the velocity graph its rise at 1.5 A sin;
//   - the slow angle is drawn while the pivot's swing is below 0.7 lengths
//     and the drive is fast (W > 5) or there is no gravity;
//   - the period search in the 32 back states asks for a repeat within a
//     thousandth, the settled motion for half that;
//   - the trajectory window shares its frame with the magnified band of the
//     phase plane (double click), one closing the other.
#pragma once

#include <string>

#include "dravik_views.hpp"
#include "moving_pivot_phase.hpp"
#include "period_detect.hpp"
#include "phase_layout.hpp"

namespace dravik {

// The period detection of the view: the parametric views'.
inline analysis::Period_Detector Phase_Detector() { return views::Parametric_Phase_Detector(); }

// Whether the angle graph shows the slow angle: the averaging over the
// pivot's swing holds for a swing below 0.7 lengths, and the slow motion is
// apart from the fast one when the drive is fast or there is no gravity.
bool Slow_Angle_Shown(double ampl, double drive_freq, bool gravity);

// The amplitude as the panel shows it: b/l in percent, as Settings shows it
// whichever way the axis starts.
std::string Panel_Amplitude_Text(const Shared_State& S);

// The scales of the phase plane and the time graphs, with the velocity
// labels (natural units) at the graphs' edges.
struct Phase_Scales {
    double Max_Angle = 0;     // the angle at the plane's edge, radians
    double Max_Velocity = 0;  // the velocity at its edge, the model's unit
    Single Angle_Scale = 1, Vel_Scale = 1;
    std::string Vel_Label, Vel_Neg_Label;
};
// From the scale pre-run's maxima: at least 0.01 rad and 0.01 natural units,
// so a motion at rest keeps a finite scale.
Phase_Scales Auto_Phase_Scales(double max_angle, double max_velocity, double drive_freq, int half_width,
                               int half_height);
// From the Options' custom maxima (the velocity in natural units). A
// maximal velocity below the Options' least admissible 0.1 (an automatic
// value kept as the custom one, or none at all) is taken as 0.1.
Phase_Scales Custom_Phase_Scales(double max_angle, double max_velocity, double drive_freq, int half_width,
                                 int half_height);
constexpr double MIN_CUSTOM_VELOCITY = 0.1;

// A number as a setting text in the user's form, without a leading blank.
std::string Setting_Number(double x);

class Dravik_Phase : public views::Parametric_Phase<views::Moving_Pivot_Phase> {
public:
    using Parametric_Phase::Parametric_Phase;

    void Phase_Erase_Click() override;

    // "time" at the right end of the velocity graph, a label above the
    // curves (made with the first axes).
    plat::Label* Label2 = nullptr;

protected:
    std::vector<views::Param_Row> Panel_Rows(views::Param_Panel panel) const override;
    double Separatrix_Zero() const override { return S.Angle_Zero; }

    int Pivot_Stroke_Px() const override;
    int Pivot_Position_Px() const override;
    int Pivot_Velocity_Px() const override;
    analysis::Trace_Point Trace_Pivot(double drive_factor) const override;
    bool Slow_Angle_Shown() const override {
        return dravik::Slow_Angle_Shown(S.Drive_Ampl, S.Drive_Freq, S.Gravity_On != FALSE_FLAG);
    }
    Single Next_Slow_Angle(Single previous, double rel) const override {
        return dravik::Next_Slow_Angle(previous, rel, S.Drive_Ampl, S.Drive_Factor, S.Inverted_Dial != FALSE_FLAG);
    }

    void Phase_Take_Over_Params() override;
    void Phase_Scale_And_Labels() override;
    void Phase_Time_Caption() override;

    void Load() override;
    void Activate() override;
};

}  // namespace dravik
