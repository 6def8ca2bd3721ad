// lenvar's analysis windows and printing. The state is the angle and the
// angular momentum; every integrator steps the model with the length taken
// at each half step, and angles are measured from 0:
//   - Spectr samples one steady period with ten Runge-Kutta substeps a
//     sample, animates 64 steps a tick from its timer (two ticks an event),
//     draws the length and its rate where the other programs draw the drive,
//     and sets up its own demonstration case when no steady motion is known;
//   - FFT samples 32 periods with 60 steps a sample over a range of 6;
//   - printing has the six figures, the sixth the bob's path about the fixed
//     axis at the distance the length gives.
#pragma once

#include <cmath>
#include <cstdint>
#include <memory>
#include <string>

#include "fft_window.hpp"
#include "harmonics_window.hpp"
#include "lenvar_model.hpp"
#include "parametric_print.hpp"
#include "print_dialog.hpp"
#include "print_figures.hpp"

namespace lenvar {

// ---- Qt-free arithmetic ------------------------------------------------------

// Substeps of the harmonics window's sampling: 1050 samples of ten steps of
// 2 pi n / 10500 each per steady period of n drive periods.
constexpr int SPECTR_SUBSTEPS = 10;
// The glide of the harmonics window back to its start, radians a frame.
constexpr double SPECTR_GLIDE_STEP = 0.01;
// The FFT's Runge-Kutta steps a sample and its range at load.
constexpr int FFT_STEPS_PER_SAMPLE = 60;
constexpr int FFT_RANGE = 6;

// One steady period of n drive periods from Spectr_Start_Angle/Velocity into
// the samples: the drive phase starts at the restore point's, a whole number
// of periods (2 pi Saved_Period_Count), whatever phase the window's own run
// left, and the momentum is rebuilt from the start velocity at the length
// there; after each substep the angle is brought into the graphs' frame.
// Leaves the motion at the period's end and the view step at h.
void Sample_Steady_Period(model::Lenvar_Model& m, analysis::Spectr_Data& d, int n);

// The demonstration case: T/To 0.5, depth 15 %, Q 15, 64.61 degrees and
// 0.603 natural units, with friction; Apply_Settings and a pre-run of two
// periods.
void Spectr_Demo_Preset(model::Model_Module& m);

// Printer pixels of the length curve for a depth A (signed).
using views::Drive_Print_Scale;

// ---- windows -----------------------------------------------------------------

class Lenvar_Spectr : public views::Spectr_Window {
public:
    Lenvar_Spectr(model::Model_Module& model, const views::Program& program, const views::Targets& targets);

    // The amplitude of the length curves on the graphs, in pixels.
    int Mod_Amp_Px() const;

protected:
    void Load() override;
    void Activate() override;
    void Sample_Period(int n) override;
    void Fine_Steps() override;
    void Restart_Drawing() override;
    void Layout() override;
    Dot_Heights Drive_Dots() override;
    std::vector<double> Separators() const override { return analysis::Spectr_Separators(S.Steady_Period); }
    void Demo_Preset() override { Spectr_Demo_Preset(M); }

private:
    void Show_Lenvar_Params();
};

class Lenvar_FFT : public views::FFT_Window {
public:
    Lenvar_FFT(model::Model_Module& model, const views::Program& program, const views::Targets& targets);
};

class Lenvar_Print_Figures : public views::Parametric_Print_Figures {
public:
    using Parametric_Print_Figures::Parametric_Print_Figures;

    // Figure 6: the bob's path about the fixed axis.
    void Trajectory_Plot() override;

protected:
    Phase_Rules Phase_Plot_Rules() const override;
    int32_t Drive_Y() const override;
    float Kinetic_Energy() const override;
    float Potential_Energy() const override;

private:
    double Length() const { return 1 + S.Drive_Ampl * std::cos(S.Drive_Phase); }
};

class Lenvar_Print_Set : public views::Parametric_Print_Set {
public:
    Lenvar_Print_Set(model::Model_Module& model, const views::Targets& targets,
                     std::unique_ptr<plat::Print_Device> device = {});

protected:
    std::string Default_Header() const override { return "Pendulum Whose Length Is Modulated"; }
    void Print_Layout() override;
    void Print_Prepare() override;
    std::string Values_Line() const override;
    std::unique_ptr<views::Print_Figures> Make_Figures(plat::Surface& page) override;
    analysis::Motion_Request Make_Motion_Request() const override;
};

}  // namespace lenvar
