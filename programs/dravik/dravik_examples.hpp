// dravik's example record and its packed codes, free of Qt: the windows read
// and write sets with it, and so does the fuzz target of the readers.
#pragma once

#include "example_file.hpp"

namespace dravik {

// The example record of dravik (tag "$1$"): the five setting texts (the
// axis frequency 0.1 .. 50, the amplitude b/l 0 .. 60 percent, Q, the angle
// and the velocity) and the integers Friction_On, Mode_Code, Auto_Scale_On,
// Separatrix_On, Time_Scale, History_Code, Inverted_Dial. Any fault of a
// set file after its tag reports the example data as corrupted.
const analysis::Example_Format& Dravik_Example_Format();

// Mode_Code packs gravity, the axis's start and what a full plot does:
//   0, 1, 2           gravity, axis starting down, Full_Mode = the code;
//   3 and up          gravity, axis starting up, Full_Mode 0;
//   -3, -5 and below  no gravity, axis starting up, Full_Mode 0;
//   -4                no gravity, axis starting down, Full_Mode 0.
// An example made without gravity holds -3 or -4. -1 and -2 would ask for
// a negative Full_Mode and mean nothing: an example holding one is refused
// when it is applied.
bool Mode_Code_Valid(Integer code);
void Apply_Mode_Code(Shared_State& S, Integer code);
Integer Make_Mode_Code(const Shared_State& S);

// History_Code packs the Poincare history and the extended angle range:
// -1 history on, 0 off, both with the range +-pi; above 0 the history on
// and the range +-2 pi (an example made with the extended range always has
// its history on, and 1).
using analysis::Apply_History_Code;
using analysis::Make_History_Code;

}  // namespace dravik
