// pendulum's Plots, Energy, the example menus of the views and printing.
#include "pendulum_program.hpp"

namespace pendulum {}  // namespace pendulum
