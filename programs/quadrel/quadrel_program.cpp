#include "quadrel_program.hpp"

#include "quadrel_views.hpp"

namespace quadrel {

views::Title_Texts Quadrel_Program::Title() const {
    views::Title_Texts t;
    t.System = "Pendulum Driven by a Square-Wave External Torque";
    t.Sections[2].Info =
        "The graphs of the angle and angular velocity vs time are plotted simultaneously with the simulation of "
        "motion.";
    return t;
}

// ---- live views and the pendulum picture ------------------------------------

std::unique_ptr<views::Syst_View> Quadrel_Program::Make_Syst(model::Model_Module& model,
                                                             const views::Targets& targets) const {
    return std::make_unique<Quadrel_Syst>(model, *this, targets);
}

std::unique_ptr<views::Plots_View> Quadrel_Program::Make_Plots(model::Model_Module& model,
                                                               const views::Targets& targets) const {
    return std::make_unique<Quadrel_Plots>(model, *this, targets);
}

std::unique_ptr<views::Phase_View> Quadrel_Program::Make_Phase(model::Model_Module& model,
                                                               const views::Targets& targets) const {
    return std::make_unique<Quadrel_Phase>(model, *this, targets);
}

std::unique_ptr<views::Energy_View> Quadrel_Program::Make_Energy(model::Model_Module& model,
                                                                 const views::Targets& targets) const {
    return std::make_unique<Quadrel_Energy>(model, *this, targets);
}

std::unique_ptr<views::Pendulum_Picture> Quadrel_Program::Make_Pendulum_Picture(
    Shared_State& state, plat::Surface& hidden, std::function<void()> copy, const views::Dial_Params& params) const {
    return std::make_unique<Quadrel_Picture>(state, hidden, std::move(copy), Quadrel_Dial(params));
}

}  // namespace quadrel
