#include "torvik_model.hpp"

namespace model {

const Program_Config& Torvik_Config() {
    static const Program_Config config{};
    return config;
}

template class Model_Roles<Torvik_Model>;

}  // namespace model
