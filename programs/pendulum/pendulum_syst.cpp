// pendulum's dial and Syst.
#include "pendulum_program.hpp"

namespace pendulum {}  // namespace pendulum
