#include "dravik_sweep.hpp"

#include "dravik_program.hpp"
#include "live_view.hpp"

namespace dravik {

void Dravik_Sweep::Load() {
    Parametric_Sweep::Load();
    // Each step stands for the old busy delay, so the scan keeps the pace it
    // was made for.
    Step_Pace_Us = SWEEP_DELAY_ROOTS * views::BUSY_ROOT_MICROSECONDS;
}

// ---- The program's window --------------------------------------------------------

std::unique_ptr<views::Sweep_Window> Dravik_Program::Make_Sweep(model::Model_Module& model,
                                                               const views::Targets& targets) const {
    return std::make_unique<Dravik_Sweep>(model, *this, targets);
}

std::unique_ptr<analysis::Sweep_Rules> Dravik_Program::Make_Sweep_Rules() const {
    return std::make_unique<Dravik_Sweep_Rules>();
}

}  // namespace dravik
