// dravik's analysis windows and printing. They measure the angle from the
// graphs' zero (the lower or, with the inverted dial, the upper position) and
// draw the pivot's height and velocity where torvik draws the torque:
//   - Spectr samples one steady period with ten classical Runge-Kutta
//     substeps a sample, analyses it at every activation, animates 64 steps a
//     tick paced by time, shows a steady period of 12 once across the graphs
//     and offers the ratios of the harmonics;
//   - FFT is the moving-pivot window: 32 periods of 20 steps a sample;
//   - printing adds a sixth figure, the path of the bob in space, draws the
//     pivot at Drive_Print_Scale, turns the figures over with the inverted
//     dial and takes the energies in the laboratory frame.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "dravik_model.hpp"
#include "fft_window.hpp"
#include "harmonics_window.hpp"
#include "parametric_print.hpp"
#include "print_dialog.hpp"
#include "print_figures.hpp"

namespace dravik {

// ---- Qt-free arithmetic ------------------------------------------------------

// Substeps of the harmonics window's sampling: 1050 samples of ten steps of
// 2 pi n / 10500 each per steady period of n drive periods.
constexpr int SPECTR_SUBSTEPS = 10;

// One steady period of n drive periods from Spectr_Start_Angle/Velocity into
// the samples, by the classical fourth-order Runge-Kutta scheme on (angle,
// velocity) with the model's acceleration, the drive phase advanced by h/2
// before the second and the fourth evaluation and the drive factor cos of it.
// After each substep the angle is brought into the graphs' frame; the
// samples give it from the frame's zero. Leaves the motion at the period's
// end and the view step at h.
void Sample_Steady_Period(model::Dravik_Model& m, analysis::Spectr_Data& d, int n);

using analysis::Spectr_Separators;

// The quality factor as the harmonics window shows it: "##0" from 1000,
// "#0.0#" from 100, "#0.0##" from 10, else "0.0###", after a blank.
std::string Quality_Text(double q);

// Printer pixels of the pivot's curve for an amplitude b/l (negative when the
// pivot starts up).
using views::Drive_Print_Scale;

// Points of one drive period of the bob's printed path for S samples a
// period: a quarter, a half and a quarter of the period, each rounded down.
inline int32_t Trajectory_Points(int32_t samples) { return samples / 4 + samples / 2 + samples / 4; }

// ---- windows -----------------------------------------------------------------

class Dravik_Spectr : public views::Spectr_Window {
public:
    Dravik_Spectr(model::Model_Module& model, const views::Program& program, const views::Targets& targets);

protected:
    void Load() override;
    void Activate() override;
    void Sample_Period(int n) override;
    Dot_Heights Drive_Dots() override;
    std::vector<double> Separators() const override;

    // The start state's own frame, below the properties.
    plat::Frame* Frame_Initial = nullptr;
    plat::Label* Caption_Angle = nullptr;
    plat::Label* Caption_Velocity = nullptr;

private:
    void Show_Dravik_Params();
    void Arrange_Panel();
};

// The texts of dravik's harmonics window that differ from the framework's.
inline constexpr const char* SPECTR_INSTRUCTION =
    "To draw the plots  of harmonic components of the periodic process click <Draw> button To skip next harmonic  "
    "click  <Skip> button To draw the sum of harmonics click  <Add> To begin the simulation click <Go> button";

class Dravik_FFT : public views::FFT_Window {
public:
    Dravik_FFT(model::Model_Module& model, const views::Program& program, const views::Targets& targets);
};

class Dravik_Print_Figures : public views::Parametric_Print_Figures {
public:
    using Parametric_Print_Figures::Parametric_Print_Figures;

    // Figure 6: the bob's path with the pivot moving up and down.
    void Trajectory_Plot() override;

protected:
    Phase_Rules Phase_Plot_Rules() const override;
    int32_t Drive_Y() const override;
    float Kinetic_Energy() const override;
    float Potential_Energy() const override;
    bool Harmonic_Drawn(const float* ampl, int i, float threshold) const override;
    std::string Period_Label(int32_t i, bool every) const override;
};

class Dravik_Print_Set : public views::Parametric_Print_Set {
public:
    Dravik_Print_Set(model::Model_Module& model, const views::Targets& targets,
                     std::unique_ptr<plat::Print_Device> device = {});

    void Figure_Option_Click(int figure_type) override;

protected:
    std::string Default_Header() const override;
    void Print_Prepare() override;
    std::string Values_Line() const override;
    std::unique_ptr<views::Print_Figures> Make_Figures(plat::Surface& page) override;
    analysis::Motion_Request Make_Motion_Request() const override;
};

}  // namespace dravik
