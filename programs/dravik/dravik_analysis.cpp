#include "dravik_program.hpp"

namespace dravik {}  // namespace dravik
