// pendulum's Phase view.
#include "pendulum_program.hpp"

namespace pendulum {}  // namespace pendulum
