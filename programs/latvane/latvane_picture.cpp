#include "latvane_program.hpp"

namespace latvane {

views::Pivot_Params Latvane_Windows::Picture_Params(views::Dial_Window window) {
    using W = views::Dial_Window;
    views::Pivot_Params p;  // Energy and Spectr: the plain copy
    switch (window) {
        case W::Syst:
            p.Pivot_Divisor = 20;
            break;
        case W::Plots:
            p.Radius_Divisor = 2.7;
            break;
        case W::Phase:
            // Phase marks the equilibrium off the vertical on its dial.
            p.Radius_Divisor = 2.7;
            p.Inner_Divisor = 2.7;
            p.Abs_Ampl = true;
            p.Equil_Mark = true;
            break;
        case W::Sweep:
            p.Abs_Ampl = true;
            p.Initial_Mark = false;
            break;
        case W::Energy:
        case W::Spectr:
            break;
    }
    return p;
}

}  // namespace latvane
