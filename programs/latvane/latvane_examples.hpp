// latvane's example record, free of Qt: the windows read and write sets with
// it, and so does the fuzz target of the readers.
#pragma once

#include "example_file.hpp"

namespace latvane {

// The example record of latvane: torvik's five texts (the amplitude in
// percent of the length) and the integers Friction_On, Full_Mode,
// Auto_Scale_On, Separatrix_On, Poincare_On, History_On, Time_Scale, under
// torvik's tag. A set written by torvik reads as well: its fifth integer (a
// time scale, 0..24) is kept as read and any value but 0 switches the
// Poincare sections on; its seventh (always 0) is the time scale.
const analysis::Example_Format& Latvane_Example_Format();

}  // namespace latvane
