// spirel's time graphs (Plots), energy view (Energy) and FFT: the
// framework's windows with the spring end's angle q = A sin tau drawn over
// the graphs, the energies of the spring with gravity and the wells of the
// spring end at 0 and at either extreme.
//
// The angle is never wrapped and no revolution is counted. The angle axis of
// Energy's well and phase plane spans the pre-run's [Min_Angle,
// Auto_Max_Angle], in general not symmetric about 0; its time graph stays
// symmetric. The spring end's curve is drawn only while the rotor swings
// wider than the spring end does.
#pragma once

#include <vector>

#include "energy_view.hpp"
#include "fft_window.hpp"
#include "plots_view.hpp"

namespace spirel {

// Plots and Energy: view steps per pixel column, in two advances of six
// drawn blocks of eight steps.
constexpr int VIEW_COLUMN_STEPS = 96;
constexpr int PLOTS_ADVANCE_BLOCKS = 6;
// The FFT's Runge-Kutta steps a sample and its frequency range at load.
constexpr int FFT_STEPS_PER_SAMPLE = 20;
constexpr int FFT_RANGE = 6;
// The narrowest angle window of Energy's well and phase plane, radians: a
// rotor (nearly) at rest still gets a finite scale.
constexpr double MIN_WELL_SPAN = 0.1;

// The three energies of a state with the spring end at q: kinetic (W v)^2,
// potential U(phi, q) - Energy_Ref and their sum.
struct Spring_Energies {
    double Kinetic = 0, Potential = 0, Full = 0;
};
Spring_Energies Energies_At(double angle, double velocity, double q, double drive_freq, double gravity_ratio,
                            double energy_ref);

// The angle window of Energy's well and phase plane, `width` pixels wide:
// pixels per radian and the angle at the left edge. The window is
// [min_angle, max_angle], or, when that spans MIN_WELL_SPAN or less, a
// window of MIN_WELL_SPAN centred on it.
struct Well_Window {
    double Ka = 1;        // pixels per radian
    double Left = 0;      // the angle at the left edge
    double Span = 0;      // the angles across the window
    double Left_Px() const { return Left * Ka; }
};
Well_Window Energy_Well_Window(double min_angle, double max_angle, int width);

// The separatrix of the double well through the hump at 0 on a phase plane
// with the window's Ka pixels per radian and Kv pixels per stored velocity
// unit: one
// connected polyline (x in pixels of Angle Ka, y = +-v Kv) from (0, 0) right
// along the upper branch to the window's right edge, back left along the
// lower branch to its left edge, and right again on the upper branch to 0.
// v(x) = sqrt(U(0, 0) - U(x, 0)) / W exists only where the root is real.
struct Px_Point {
    double X = 0, Y = 0;
};
std::vector<Px_Point> Separatrix_Polyline(double gravity_ratio, double drive_freq, double kv,
                                          const Well_Window& window);

// What Plots and Energy take of the live views' rules and of the parameter
// panels (the program's Live_Views and Param_Rows gather every view's part).
void Fill_View_Rules(views::Live_View_Rules& r);
void Adjust_View_Param_Rows(views::Param_Panel panel, std::vector<views::Param_Row>& rows);

class Spirel_Plots : public views::Plots_View {
public:
    using Plots_View::Plots_View;

    // Whether the spring end's curve is drawn on the graphs now.
    bool Spring_End_Drawn() const;

    // The dial's side captions ("90" right, "-90" left).
    plat::Label* Label_Dial_Right = nullptr;
    plat::Label* Label_Dial_Left = nullptr;

protected:
    // Angle 0 points up: the dial reads 0 above, 180 below, 90 right and
    // -90 left; the picture narrows to leave room beside it.
    void Load() override;
    model::Wrap_Frame Angle_Frame() const override { return {0, S.Pi, false}; }
    int Max_Periods() const override { return 33; }
    double Glide_Step() const override { return 0.01; }
    void Plots_Draw_Torque(plat::Picture* p, int n, int t1) override;
    // Six rows with the debalance: one frame holds both groups.
    Param_Place Panel_Place(views::Param_Panel panel, Param_Place own) const override;
};

class Spirel_Energy : public views::Energy_View {
public:
    using Energy_View::Energy_View;

    bool Spring_End_Drawn() const;
    const Well_Window& Window() const { return window_; }
    float Time_Angle_Scale() const { return angle_scale_; }
    // The separatrix was drawn at the last axes (G < -1 with the separatrix on).
    bool Separatrix_Drawn() const { return separatrix_drawn_; }

protected:
    model::Wrap_Frame Angle_Frame() const override { return {0, S.Pi, false}; }
    void Energy_Advance() override;
    void Energy_Draw_Column() override;
    void Energy_Draw_Torque(int n, int t1) override;
    void Compute_Energies() override;
    void Energy_Draw_Axes() override;
    void Energy_Scale_And_Labels() override;
    void Energy_Draw_Well() override;
    void Energy_Draw_Separatrix();
    // The phase trajectory in the trajectory colour while Poincare sections
    // are drawn on it, else in the curve colour.
    Color Phase_Trace_Color() const override {
        return S.Poincare_On == TRUE_FLAG ? S.Trajectory_Color : S.Curve_Color;
    }
    // The rotor never wraps: no revolution counters, from the load on.
    void Load() override {
        Energy_View::Load();
        Hide_Revs();
    }
    void Show_Revs() override { Hide_Revs(); }
    // Six rows with the debalance above the buttons.
    Param_Place Panel_Place(views::Param_Panel panel, Param_Place own) const override;

    Well_Window window_;
    int well_width_ = 1;
    bool separatrix_drawn_ = false;
};

class Spirel_FFT : public views::FFT_Window {
public:
    Spirel_FFT(model::Model_Module& model, const views::Program& program, const views::Targets& targets);
};

}  // namespace spirel
