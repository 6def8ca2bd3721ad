// dravik's sweep: the principal parametric resonance of the pendulum on a
// vertically shaken pivot, in the parametric sweep window, its steps slowed
// to the pace of the old busy delay.
#pragma once

#include "dravik_model.hpp"
#include "parametric_sweep.hpp"

namespace dravik {

// The busy delay of each sweep step, in square roots (30 x 20 + 1).
constexpr int SWEEP_DELAY_ROOTS = 601;
// The pivot amplitude the activation puts in place of none (b/l).
constexpr double SWEEP_LIFTED_AMPL = views::PARAMETRIC_LIFTED_AMPL;
using views::SWEEP_SCALE_MAX_DEG;
using views::SWEEP_SCALE_MIN_DEG;
using views::Sweep_Expected_Range;
using views::Sweep_Scales_For_Axis;
using views::Sweep_Turn_Over;

class Dravik_Sweep_Rules : public views::Parametric_Sweep_Rules {};

class Dravik_Sweep : public views::Parametric_Sweep {
public:
    using Parametric_Sweep::Parametric_Sweep;

    plat::Frame* Frame_Variation = nullptr;   // "Frequency Variation:"
    plat::Frame* Frame_Simulation = nullptr;  // "Simulation:"

protected:
    void Arrange() override;
    void Load() override;
};

}  // namespace dravik
