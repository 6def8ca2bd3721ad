// Starting a program: the application object, the one shared state, the
// program's model module, the windows, and the title window first.
#pragma once

#include "program.hpp"

namespace views {

// Runs the program until it ends; returns the exit code.
int Run_Program(const Program& program, int argc, char** argv);

}  // namespace views
