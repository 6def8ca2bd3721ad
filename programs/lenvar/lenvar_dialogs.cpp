#include "lenvar_program.hpp"

namespace lenvar {

views::Title_Texts Lenvar_Program::Title() const {
    views::Title_Texts t;
    t.System = "Pendulum with Modulated Length";
    return t;
}

}  // namespace lenvar
