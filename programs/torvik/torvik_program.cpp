/*
 * Gives the program's title texts; only the system line is set.
 */
#include "torvik_program.hpp"

namespace torvik {

views::Title_Texts Torvik_Program::Title() const {
    views::Title_Texts t;
    t.System = "Pendulum Driven by a Sinusoidal External Torque";
    return t;
}

}  // namespace torvik
