// spirel: Phase.
#include "spirel_program.hpp"

namespace spirel {}  // namespace spirel
