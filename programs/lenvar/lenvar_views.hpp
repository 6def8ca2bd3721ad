// lenvar's time graphs (Plots) and energy view (Energy): the framework's
// views with the modulation of the length drawn over the graphs and the
// energies of the rotor whose bob slides along it.
//
// Angles are absolute (no dial zero). Plots wraps the angle by the model's
// frame (+-pi, or +-2 pi with the extended range); Energy, whose wells span
// one turn, always by +-pi. The length curve shows l - 1 and the rate curve
// its derivative -A sin tau, as parts of the angle graph's half height,
// enlarged 1.5 times on Plots.
#pragma once

#include "energy_view.hpp"
#include "lenvar_energies.hpp"
#include "plots_view.hpp"

namespace lenvar {

// The modulation's curves on Plots stand at 1.5 times their part of the
// angle graph's half height.
constexpr double MOD_CURVE_GAIN = 1.5;

// The amplitude of Plots' length curves in pixels: A of the half height.
int Mod_Amp_Px(double ampl, int half_height);

// The time label while the motion runs: the time in periods, two decimals
// below 100 whole periods done and one from 100 on; for the state, its time
// since the start.
std::string Running_Time_Text(double periods, LongLong periods_done);
std::string Running_Time_Text(const Shared_State& S);

// The settings as the panels of Syst, Plots and Energy show them: the first
// characters of each setting text written in the panel's format (as typed
// when they are no number), the depth followed by "%".
std::string Period_Label(const Shared_State& S);
std::string Depth_Label(const Shared_State& S);
std::string Q_Label(const Shared_State& S);
std::string Angle_Label(const Shared_State& S);
std::string Velocity_Label(const Shared_State& S);

// What Plots and Energy take of the live views' rules and of the parameter
// panels (the program's Live_Views and Param_Rows gather every view's part).
void Fill_View_Rules(views::Live_View_Rules& r);
void Adjust_View_Param_Rows(views::Param_Panel panel, std::vector<views::Param_Row>& rows);

class Lenvar_Plots : public views::Plots_View {
public:
    using Plots_View::Plots_View;

    int Mod_Px() const { return Mod_Amp_Px(S.Drive_Ampl, angle_half_height_); }

protected:
    // Only the settings and the examples start the motion afresh; after the
    // options it goes on from the restore point.
    std::vector<std::string> Restart_Codes() const override { return {"St", "Ex"}; }
    int Max_Periods() const override { return 33; }
    double Glide_Step() const override { return 0.005; }
    // A tick is two columns.
    void Plots_Tick() override;
    void Plots_Advance() override;
    void Plots_Draw_Torque(plat::Picture* p, int n, int t1) override;
    void Plots_Scale_And_Labels() override;
    void Plots_Restart_Drawing() override;
    // A wrap names the half turn on its side: "180" through the top to the
    // right, "-180" to the left.
    void Wrap_Turn_Labels(double turns) override;

    int prev_length_y_ = 0, prev_rate_y_ = 0;
};

class Lenvar_Energy : public views::Energy_View {
public:
    using Energy_View::Energy_View;

protected:
    // One turn about the bottom, whatever the extended range.
    model::Wrap_Frame Angle_Frame() const override { return {0, S.Pi}; }
    double Glide_Step() const override { return 0.01; }
    void Energy_Advance() override;
    // The counters as every view of this program shows them: the revolution
    // counters in sight exactly when either has counted a turn, also as the
    // window comes back after a skip elsewhere.
    void Energy_Show_Params() override;
    void Compute_Energies() override;
    void Energy_Draw_Torque(int n, int t1) override;
    void Energy_Scale_And_Labels() override;
    void Energy_Restart_Drawing() override;
    void Energy_Draw_Well_Segment(int x, double a0, double a1) override;
    Color Potential_Color() const override { return S.Extra_Color2; }
    Color Kinetic_Color() const override { return S.Extra_Color3; }
    Color Well_Kinetic_Color() const override { return S.Extra_Color3; }
    Color Full_Color() const override { return S.Extra_Color5; }
    Color Phase_Trace_Color() const override { return S.Curve_Color2; }

    int prev_length_y_ = 0;
};

}  // namespace lenvar
