/*
 * Holds the one installed model module, which Install_Model replaces and Model hands out, throwing
 * until one is installed; works out the substeps a step needs from the equation's stiffness; and
 * sets the view step's coefficients. The shared state is a function-local static made on first
 * use.
 */
#include "model_module.hpp"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "numbers.hpp"

namespace model {
namespace {
std::unique_ptr<Model_Module>& installed() {
    static std::unique_ptr<Model_Module> module;
    return module;
}
}  // namespace

// Worked example: Freq_Sq 1e4 (omega 100), no damping, h 0.1 gives rate 100*32/(2 pi) ≈ 509.3 and
// need ≈ 50.9, so 51 substeps.
int Substeps_For(double h, const Step_Bound& bound) {
    // Natural angular frequency and damping rate per radian of drive phase.
    const double omega = std::sqrt(std::fabs(bound.Freq_Sq));
    const double rate = std::max(omega * STEPS_PER_NATURAL_PERIOD / (8 * std::atan(1.0)),
                                 std::fabs(bound.Damping) / MAX_DAMPING_STEP);
    const double need = rate * std::fabs(h);
    // Written negated so that a NaN need takes one substep rather than reaching the cast.
    if (!(need > 1)) return 1;
    if (!(need < MAX_SUBSTEPS)) return MAX_SUBSTEPS;
    return static_cast<int>(std::ceil(need));
}

void Model_Module::Set_Anim_Step(double h) {
    const RK4_Coeffs c = Make_Coeffs(h);
    S.Anim_Step = c.h;
    S.Anim_Half_Step = c.half;
    S.Anim_Step_Sq4 = c.sq4;
    S.Anim_Step_Sq2 = c.sq2;
    S.Anim_Step_Sixth = c.sixth;
}

void Model_Module::Auto_Scale_In(Frame_Use use, const Integer& n) {
    const Frame_Use kept = scale_use_;
    // The pre-run reads scale_use_ through Scale_Frame_Use, so the frame is swapped only for this
    // call and then put back.
    scale_use_ = use;
    Auto_Scale(n);
    scale_use_ = kept;
}

void Model_Module::Initial_Velocity_From_Text() {
    if (const std::optional<double> v = num::read_locale(S.Velocity0_Text)) S.Velocity0 = *v / S.Drive_Freq;
}

Model_Module& Model() {
    if (!installed()) throw std::logic_error("no model module installed");
    return *installed();
}

void Install_Model(std::unique_ptr<Model_Module> module) { installed() = std::move(module); }

void End_Keeping_Work(Ui_Services* ui) {
    if (!ui) return;
    if (!ui->Unload_Examples()) return;
    if (!ui->Finish_Sheet()) return;
    ui->End_Program();
}

}  // namespace model

Shared_State& State() {
    static Shared_State state;
    return state;
}
