// quadrel's live views: torvik's views with the square-wave drive. The model
// leaves the torque's sign alone within every step; each view switches it
// itself by counting its own units of the drive period (Syst 64 ticks,
// Plots and Energy their columns, Phase its angle rows) and negating after
// the half and after the whole. The graphs draw the torque as one dot per
// column or row and a vertical edge at each switch: a square wave.
#pragma once

#include "energy_view.hpp"
#include "pendulum_picture.hpp"
#include "phase_view.hpp"
#include "plots_view.hpp"
#include "syst_view.hpp"

namespace quadrel {

// The unit `count` of `per_period` ends a half of the drive period (the half
// compared as a real number: an odd count never splits).
inline bool Ends_Half(int count, int per_period) { return 2 * count == per_period || count == per_period; }

class Quadrel_Syst : public views::Syst_View {
public:
    using Syst_View::Syst_View;

protected:
    std::string Heading() const override {
        return "Forced oscillations and revolutions of the pendulum under a square-wave external driving torque";
    }
    void Torque_Count(int count, int per_period) override;
    // Skipping ends every period in the negative half; the ticks go on from
    // a boundary with the positive one.
    void Skip_Extras() override { S.Drive_Factor = 1; }
};

class Quadrel_Plots : public views::Plots_View {
public:
    using Plots_View::Plots_View;

protected:
    void Torque_Count(int count, int per_period) override;
    void Plots_Draw_Torque(plat::Picture* p, int n, int t1) override;
};

class Quadrel_Phase : public views::Phase_View {
public:
    using Phase_View::Phase_View;
    void Spin_Ampl(bool up) override;

protected:
    void Torque_Count(int count, int per_period) override;
    int Advance_Blocks() const override { return 4; }
    void Phase_Draw_Axes() override;
    void Phase_Scale_And_Labels() override;
    void Phase_Draw_Angle_Torque(int t, int r) override;
    void Phase_Draw_Velocity_Torque(int c, int t) override;
    bool Revs_Shown_At_Period_End() const override { return S.Rev_Right == 1 || S.Rev_Left == 1; }
};

class Quadrel_Energy : public views::Energy_View {
public:
    using Energy_View::Energy_View;

protected:
    void Torque_Count(int count, int per_period) override;
    void Energy_Draw_Torque(int n, int t1) override;
    void Energy_Restart_Drawing() override;
    void Energy_Draw_Well() override;
    void Energy_Tutorial_Click() override;
    void Energy_Physics_Click() override { Energy_Tutorial_Click(); }
};

// Every window's pendulum: the torque mark stands at +A or -A and jumps with
// the sign, drawn solid; the dial's amplitude marks stand just outside it.
class Quadrel_Picture : public views::Pendulum_Picture {
public:
    using Pendulum_Picture::Pendulum_Picture;

protected:
    void Draw_Torque_Mark(const int mark[4]) override;
    double Amplitude_Mark_Angle() const override { return S.Drive_Ampl + 0.02; }
};

// Energy's copy: a smaller pivot and a rod that starts closer to it.
views::Dial_Params Quadrel_Dial(const views::Dial_Params& params);

}  // namespace quadrel
