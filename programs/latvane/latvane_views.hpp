// latvane's live views Syst, Plots and Energy: the framework's views with
// the pivot's motion drawn on the time graphs, the energy of the laboratory
// frame, fixed step counts, and a Syst tick of up to three sub-ticks.
//
// The graphs measure the angle from the equilibrium (the graphs' frame of the
// model has its zero there), so a pendulum oscillating about an off-vertical
// equilibrium draws about the zero lines; the picture and the turning-angle
// labels keep the absolute angle.
#pragma once

#include "energy_view.hpp"
#include "latvane_model.hpp"
#include "plots_view.hpp"
#include "syst_view.hpp"

namespace latvane {

// The laboratory-frame energies, the model's (see Lab_Frame_Energies).
using model::Lab_Energies;
using model::Lab_Frame_Energies;

// Syst: a tick is up to three sub-ticks of 20 view steps (2 pi/1280 each, 64
// sub-ticks a period), each with its busy delay and a frame of the picture.
// During a first drive period (after a start, and after the period counter
// runs round) a tick makes one sub-tick and leaves the angle unwrapped; later
// ticks make three and then bring the angle within +-pi.
class Latvane_Syst : public views::Syst_View {
public:
    using Syst_View::Syst_View;

    static constexpr int Sub_Tick_Steps = 20;
    static constexpr int Sub_Ticks_Per_Tick = 3;
    // The busy delay after each step: square roots per unit of Speed.
    static constexpr int Delay_Roots = 100;

    void Tick() override;

protected:
    void Load() override;

private:
    void Syst_Advance();
    bool in_tick_ = false;
};

// Plots: 32 steps per column; instead of the torque, the pivot's position on
// the angle graph and its velocity on the velocity graph, in pixels of the
// picture (1.5 times the pivot's amplitude there).
class Latvane_Plots : public views::Plots_View {
public:
    using Plots_View::Plots_View;

    static constexpr int Default_Periods = 16;
    // The pivot's amplitude in pixels of this view's picture.
    int Pivot_Px() const;

protected:
    int Max_Periods() const override { return 33; }
    void Load() override;
    void Plots_Draw_Torque(plat::Picture* p, int n, int t1) override;
    void Plots_Restart_Drawing() override;

    int prev_pivot_y_ = 0, prev_pivot_velocity_y_ = 0;
};

// Energy: 32 steps per column with the busy delay, the laboratory-frame
// energies and the pivot's position on the time graph; its history is the
// period ends since the counter last began, as outlined circles (rules).
class Latvane_Energy : public views::Energy_View {
public:
    using Energy_View::Energy_View;

    // The pivot's amplitude in pixels of this view's picture.
    int Pivot_Px() const;

protected:
    void Compute_Energies() override;
    void Energy_Draw_Torque(int n, int t1) override;
    void Energy_Restart_Drawing() override;

    int prev_pivot_y_ = 0;
};

}  // namespace latvane
