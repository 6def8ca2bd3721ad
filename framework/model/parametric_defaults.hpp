// What the two parametrically excited pendulums (dravik's shaken pivot,
// lenvar's pumped length) share in their configuration and their defaults.
#pragma once

#include <string>

#include "model_module.hpp"
#include "shared_state.hpp"

namespace model {

// 32 back states, 64 steps a drawing unit, a scale at least a quarter of a
// degree wide, gravity that can be switched off and the drive drawn in dark
// green; the program sets its steps, its skip and the rest.
Program_Config Parametric_Config(const char* name);

// The settings' texts at the start: the drive frequency (in the program's own
// measure) `freq`, 15 % modulation, Q = 18.1, 20 degrees and no velocity, the
// history off.
void Set_Parametric_Default_Texts(Shared_State& S, double freq);

// The about box: the package's four lines, then "This program simulates the
// motion of a rigid pendulum excited" and the line `excitation` says by what.
std::string Parametric_About_Text(const std::string& excitation);

// Quit: the examples close, then `question` asks under "Exit"; OK ends the
// program, Cancel stays.
void Quit_After_Question(Ui_Services* ui, const std::string& question);

}  // namespace model
