// spirel: Plots and Energy.
#include "spirel_program.hpp"

namespace spirel {}  // namespace spirel
