#include "lenvar_program.hpp"

namespace lenvar {}  // namespace lenvar
