// lenvar's example record and its packed codes, free of Qt: the windows read
// and write sets with it, and so does the fuzz target of the readers.
#pragma once

#include "example_file.hpp"

namespace lenvar {

// The example record of lenvar (tag "$9$"): the period T/To 0.1 .. 10, the
// depth 0 .. 80 percent, Q, the angle and the velocity; then Friction_On,
// Mode_Code, Auto_Scale_On, Separatrix_On, Time_Scale, History_Code and the
// direction of the modulation (+1 or -1).
const analysis::Example_Format& Lenvar_Example_Format();

// Mode_Code packs gravity and what a full plot does:
//   0, 1, 2       gravity, Full_Mode = the code;   above 2: gravity, Full_Mode 0;
//   -1, -2        no gravity, Full_Mode = -code;   -3 and below: no gravity, Full_Mode 0.
// A new example without gravity is written -4.
void Apply_Mode_Code(Shared_State& S, Integer code);
Integer Make_Mode_Code(const Shared_State& S);

}  // namespace lenvar
