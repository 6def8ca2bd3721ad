// spirel: the rotor, needle and spring picture of every window, and Syst.
#include "spirel_program.hpp"

namespace spirel {}  // namespace spirel
