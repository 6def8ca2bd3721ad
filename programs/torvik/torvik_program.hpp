// torvik: the pendulum under a sinusoidal external torque, the reference
// program of the package. It takes every window of the framework as it is.
#pragma once

#include "program.hpp"
#include "torvik_model.hpp"

namespace torvik {

class Torvik_Program : public views::Program {
public:
    std::string Name() const override { return "torvik"; }
    std::unique_ptr<model::Model_Module> Make_Model(Shared_State& state) const override {
        return std::make_unique<model::Torvik_Model>(state);
    }
    views::Title_Texts Title() const override;
};

}  // namespace torvik
