// dravik's time graphs (Plots) and energy view (Energy): the framework's
// views with the pivot's height and vertical velocity drawn over the graphs,
// the slow angle at high drive frequencies, the dial zero at the upper
// position when the inverted dial is chosen, and the energies of the
// laboratory frame.
//
// Angles are drawn from Angle_Zero (0, or pi with the inverted dial). With the
// inverted dial the graphs are drawn upside down and their labels count from
// 180. Plots wraps the angle by the model's frame (+-pi, or +-2 pi with the
// extended range); Energy, whose well spans one turn, always by +-pi.
#pragma once

#include "dravik_model.hpp"
#include "energy_view.hpp"
#include "plots_view.hpp"

namespace dravik {

// The pivot's curves stand at 1.5 times its stroke in the view's picture.
constexpr double PIVOT_CURVE_GAIN = 1.5;
// Above this drive frequency Plots draws the slow angle.
constexpr double SLOW_ANGLE_FREQ = 5;

// Whether Plots draws the slow angle: only where the pivot is fast enough
// for the averaging to hold.
bool Plots_Slow_Angle_Shown(double drive_freq);

// The slow angle from the one before: the angle d measured from the dial's
// zero less the fast swing that the pivot forces on it, two fixed-point
// steps (the swing changes its sign about the upper position).
Single Next_Slow_Angle(Single previous, double d, double ampl, double drive_factor, bool inverted_dial);

// The energies the views draw (single precision, as they are plotted).
struct View_Energies {
    Single Kinetic = 0, Potential = 0, Full = 0;
};
View_Energies Energies_Of(const Shared_State& S);

// The dial zero: the upper position with the inverted dial.
void Set_Angle_Zero(Shared_State& S);

// What Plots and Energy take of the live views' rules (the parametric
// pendulums', views::Parametric_View_Rules, with boxes that count periods of
// the axis) and show otherwise in the parameter panels.
void Fill_View_Rules(views::Live_View_Rules& r);
void Adjust_View_Param_Rows(views::Param_Panel panel, std::vector<views::Param_Row>& rows);

class Dravik_Plots : public views::Plots_View {
public:
    using Plots_View::Plots_View;

    // The pivot's stroke in pixels of this view's picture (signed).
    int Pivot_Px() const;

protected:
    std::vector<std::string> Restart_Codes() const override { return {"St", "Ex"}; }
    int Max_Periods() const override { return 33; }
    void Load() override;
    void Activate() override;
    // A tick is two columns.
    void Plots_Tick() override;
    void Plots_Draw_Column() override;
    void Plots_Draw_Torque(plat::Picture* p, int n, int t1) override;
    void Plots_Scale_And_Labels() override;
    void Plots_Restart_Drawing() override;

    int prev_pivot_y_ = 0, prev_pivot_velocity_y_ = 0;
};

class Dravik_Energy : public views::Energy_View {
public:
    using Energy_View::Energy_View;

    int Pivot_Px() const;

protected:
    void Load() override;
    void Activate() override;
    // One turn about the dial's zero, whatever the extended range.
    model::Wrap_Frame Angle_Frame() const override;
    void Compute_Energies() override;
    void Energy_Draw_Torque(int n, int t1) override;
    void Energy_Scale_And_Labels() override;
    void Energy_Restart_Drawing() override;
    // The well of the laboratory frame at the absolute angle: the lowest and
    // highest potential over a drive period.
    double Well_Angle(double from_zero) const override;
    void Energy_Draw_Well_Segment(int x, double a0, double a1) override;
    Color Kinetic_Color() const override { return S.Drive_Color; }
    Color Well_Kinetic_Color() const override { return S.Drive_Color; }

    int prev_pivot_y_ = 0;
};

}  // namespace dravik
