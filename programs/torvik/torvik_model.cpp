/*
 * Supplies torvik's configuration, built once on first call and returned by reference, and the
 * model's about text.
 */
#include "torvik_model.hpp"

namespace model {

const Program_Config& Torvik_Config() {
    static const Program_Config config = [] {
        Program_Config c;
        c.Name = "torvik";
        return c;
    }();
    return config;
}

std::string Torvik_Model::About_Text() const {
    return "TORVIK  -  Forced Oscillations of a Pendulum\n"
           "Nonlinear Oscillations teaching package\n\n"
           "This program lets you simulate and investigate forced oscillations of a damped planar "
           "pendulum under a sinusoidal external torque.";
}

// Explicit instantiation emits every Model_Roles member for Torvik_Model in this translation unit.
template class Model_Roles<Torvik_Model>;

}  // namespace model
