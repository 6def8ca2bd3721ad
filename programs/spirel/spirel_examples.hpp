// spirel's example record, free of Qt: the windows read and write sets with
// it, and so does the fuzz target of the readers.
#pragma once

#include "example_file.hpp"

namespace spirel {

// The example record of spirel (tag "$&$"): frequency, amplitude, the
// debalance frequency K (as far as Phase's spin reaches), Q, the angle and the velocity; then
// Friction_On, Full_Mode, Auto_Scale_On, Separatrix_On, Time_Scale,
// History_On and a reserved 0.
const analysis::Example_Format& Spirel_Example_Format();

}  // namespace spirel
