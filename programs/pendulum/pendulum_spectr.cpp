// pendulum's spectrum of free oscillations.
#include "pendulum_program.hpp"

namespace pendulum {}  // namespace pendulum
