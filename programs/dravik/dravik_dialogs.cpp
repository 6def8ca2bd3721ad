#include "dravik_program.hpp"

namespace dravik {

views::Title_Texts Dravik_Program::Title() const {
    views::Title_Texts t;
    t.System = "Pendulum with a Vertically Oscillating Axis";
    return t;
}

}  // namespace dravik
