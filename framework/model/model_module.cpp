#include "model_module.hpp"

#include <stdexcept>

namespace model {
namespace {
std::unique_ptr<Model_Module>& installed() {
    static std::unique_ptr<Model_Module> module;
    return module;
}
}  // namespace

void Model_Module::Set_Anim_Step(double h) {
    const RK4_Coeffs c = Make_Coeffs(h);
    S.Anim_Step = c.h;
    S.Anim_Half_Step = c.half;
    S.Anim_Step_Sq4 = c.sq4;
    S.Anim_Step_Sq2 = c.sq2;
    S.Anim_Step_Sixth = c.sixth;
}

Model_Module& Model() {
    if (!installed()) throw std::logic_error("no model module installed");
    return *installed();
}

void Install_Model(std::unique_ptr<Model_Module> module) { installed() = std::move(module); }

}  // namespace model

Shared_State& State() {
    static Shared_State state;
    return state;
}
