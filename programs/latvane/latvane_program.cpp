#include "latvane_program.hpp"

namespace latvane {

views::Title_Texts Latvane_Program::Title() const {
    views::Title_Texts t;
    t.System = "Pendulum with a Horizontally Oscillating Axis";
    return t;
}

}  // namespace latvane
