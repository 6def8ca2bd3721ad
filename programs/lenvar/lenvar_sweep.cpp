/*
 * Lenvar's sweep rules and window: a zero depth is lifted before scanning, the settings' period
 * text follows the swept frequency as T/To = 1/W, and the window adds a second caption line.
 */
#include "lenvar_sweep.hpp"

#include <optional>

#include "lenvar_program.hpp"
#include "numbers.hpp"

namespace lenvar {

void Lenvar_Sweep_Rules::Activation_Limits(Shared_State& S) const {
    if (S.Drive_Ampl == 0) {
        S.Drive_Ampl = views::PARAMETRIC_LIFTED_AMPL;
        S.Ampl_Text = " " + num::Format(10, "#0.0###");
    }
}

void Lenvar_Sweep_Rules::Settings_Follow_Freq(Shared_State& S) const {
    const std::optional<double> ratio = num::read_locale(S.Freq_Text);
    // A ratio typed as 0.5 stays while the frequency is exactly 2; at 1.9 the text becomes "
    // 0.52632", and text that does not read as a number is rewritten too.
    if (ratio && 1 / *ratio == S.Drive_Freq) return;
    S.Period_Ratio = 1 / S.Drive_Freq;
    S.Freq_Text = " " + num::Format(S.Period_Ratio, "#0.0####");
}

void Lenvar_Sweep::Arrange() {
    Parametric_Sweep::Arrange();
    // " Depth of " over " Modulation", beside the signed depth.
    plat::Place(Label14, 120, 660, 1080, 260);
    Label15 = new plat::Label(Label14->parentWidget(), " Modulation", 120, 920, 1080, 260);
}

}  // namespace lenvar
