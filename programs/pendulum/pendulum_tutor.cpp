// pendulum's tutorial.
#include "pendulum_program.hpp"

namespace pendulum {

views::Extra_Window Pendulum_Program::Make_Tutor(model::Model_Module& /*model*/,
                                                    const views::Targets& /*targets*/) const {
    return {TUTOR_WINDOW, nullptr, {}};
}

}  // namespace pendulum
