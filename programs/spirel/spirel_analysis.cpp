// spirel: Spectr, FFT and printing.
#include "spirel_program.hpp"

namespace spirel {}  // namespace spirel
