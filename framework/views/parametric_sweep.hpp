// The sweep across the principal parametric resonance, shared by the
// programs that pump a pendulum parametrically (a pivot shaken vertically, a
// length modulated). A drive at W pumps the swing hardest when W is twice the frequency of
// the free oscillation; since that frequency falls with the amplitude a as
// 1 - a^2/16, the resonance leans towards low frequencies along the backbone
// W = 2 (1 - a^2/16). Below it the rest state is stable: a scan coming up
// from low frequencies finds the pendulum at rest until the instability
// sets in and the amplitude jumps; coming down it follows the large swing
// beyond the point of the rise and drops back to rest. Both branches are
// recorded per pixel column of the frequency window, with the jumps named
// by the scan's and the amplitude's direction.
//
// The window is the framework's sweep with the loop run from the event loop
// (at a pace a program may set), the phase plane in stored velocity
// measured from Angle_Zero (turned over with the inverted dial), no phase
// lag and no theory beyond the backbone, curves kept across visits, and an
// amplitude scale of its own.
#pragma once

#include <string>
#include <vector>

#include "sweep.hpp"
#include "sweep_window.hpp"

namespace views {

// The amplitude scale's spin: steps of 10 degrees between these tops.
constexpr int SWEEP_SCALE_MIN_DEG = 10;
constexpr int SWEEP_SCALE_MAX_DEG = 180;
// The drive amplitude the activation puts in place of none.
constexpr double PARAMETRIC_LIFTED_AMPL = 0.1;

// The range of angle (radians) the scales are made for: 2 for a well damped
// pendulum on a small pivot motion (1/Q above 0.1, the signed b/l below 0.2,
// so any axis starting up), else 3.
double Sweep_Expected_Range(double inv_q, double drive_ampl);

// The phase plane's angle labels and the sign of its scales: about 0, or
// with the inverted dial about 180 and turned over; end_deg is the plane's
// edge in degrees, named where whole degrees read 0.
void Sweep_Turn_Over(const Shared_State& S, LongLong label_deg, double end_deg, analysis::Sweep_Scales& sc);

// The scales for an amplitude axis of axis_deg degrees, as the amplitude
// scale's spin sets them: the phase plane spans the same angle, its
// velocity the same number at the window's middle frequency. Angle_Label_Deg
// follows.
analysis::Sweep_Scales Sweep_Scales_For_Axis(Shared_State& S, int axis_deg, int half_w, int half_h);

class Parametric_Sweep_Rules : public analysis::Sweep_Rules {
public:
    analysis::Sweep_Texts Texts() const override {
        analysis::Sweep_Texts t;
        t.Caption = "Scanning across parametric resonance";
        t.Label_Line = "";
        t.Excite = true;
        t.Subresonance = false;
        t.Curves_Caption = "Amplitude vs frequency";
        t.Quality_Caption = " Quality Q:";
        return t;
    }
    double Load_Left() const override { return 1.3; }
    double Load_Right() const override { return 2.1; }
    double Uniform_Rate_Factor() const override { return 0.1; }
    int Redraw_Every_Default() const override { return 25; }
    int Redraw_Every_Max() const override { return 25; }
    int Redraw_Every_Large_Change() const override { return 5; }
    int Steps_Per_Period(bool /*subresonance*/) const override { return 800; }
    double Expected_Ampl(const Shared_State& S, bool /*subresonance*/) const override {
        return Sweep_Expected_Range(S.Inv_Q, S.Drive_Ampl);
    }
    int Axis_Cap() const override { return 0; }
    bool Stored_Velocity_Plane() const override { return true; }
    // The pre-run widens the phase plane only.
    Scale_Widening Widening() const override { return {1.0f, false, false, false, false}; }
    analysis::Sweep_Scales Prepare_Scales(analysis::Sweep_Engine& e) const override;
    bool Has_Backbone_Table() const override { return false; }
    std::vector<analysis::Theory_Point> Backbone_Polyline(int H, double px_per_rad, const std::vector<Single>& table,
                                                          bool subresonance) const override;
    std::vector<analysis::Theory_Point> Theory(const Shared_State& /*S*/, double /*px_per_rad*/,
                                               const std::vector<Single>& /*table*/) const override {
        return {};
    }
    void Activation_Limits(Shared_State& S) const override;
    std::string Amplitude_Caption() const override { return " Amplitude     of the axis:"; }
    std::string Amplitude_Label(const Shared_State& S) const override;
    bool Zero_Mark_Shown() const override { return false; }
    analysis::Resonance_Format Data_Format() const override { return {false}; }
    bool Friction_As_Set() const override { return true; }
    // A turn about Angle_Zero, whatever the extended angle of the graphs.
    model::Wrap_Frame Phase_Frame(const model::Model_Module& m) const override {
        return {m.S.Angle_Zero, m.S.Pi};
    }
    analysis::Sweep_Recording Recording() const override;
};

// The window: prepares at its load, keeps its curves across visits and
// settings left as they were, and runs its loop from the event loop.
class Parametric_Sweep : public Sweep_Window {
public:
    using Sweep_Window::Sweep_Window;

    // "Amplitude Scale:": 10 degrees up or down; the run goes on.
    void Spin_Scale(int direction);
    // The modes switch without touching the curves.
    void Mode_Click(bool steady) override;

    plat::Spin_Button* Spin_Scale_Button = nullptr;
    plat::Label *Label_UpR = nullptr, *Label_DownR = nullptr, *Label_UpL = nullptr, *Label_DownL = nullptr;

protected:
    void Arrange() override;
    void Load() override;
    void Activation_Preset() override;
    void Activation_Restart() override {}
    void Activation_Prepare() override;
    void Set_Scales() override;
    void Redraw_Curves() override;
    bool Sweep_Allowed() override;
    void Show_Label(analysis::Sweep_Label which, const std::string& text) override;

private:
    void Show_Scale_Labels();
};

}  // namespace views
