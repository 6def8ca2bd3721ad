// spirel's title texts, Settings with the advice, Options with the needle,
// Examples and help texts.
#include "spirel_program.hpp"

namespace spirel {

views::Title_Texts Spirel_Program::Title() const {
    views::Title_Texts t;
    t.Caption = " Forced Oscillations of the Torsion Pendulum";
    t.System = "Torsion Pendulum Driven by a Sinusoidal Torque";
    return t;
}

}  // namespace spirel
