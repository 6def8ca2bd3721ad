#include "latvane_program.hpp"

namespace latvane {}  // namespace latvane
