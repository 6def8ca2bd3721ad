// pendulum's phase portrait with the period-versus-energy table.
#include "pendulum_program.hpp"

namespace pendulum {

views::Extra_Window Pendulum_Program::Make_Portrait(model::Model_Module& /*model*/,
                                                    const views::Targets& /*targets*/) const {
    return {PORTRAIT_WINDOW, nullptr, {}};
}

}  // namespace pendulum
