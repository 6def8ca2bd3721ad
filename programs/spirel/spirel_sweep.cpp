// spirel: the resonance sweep.
#include "spirel_program.hpp"

namespace spirel {}  // namespace spirel
