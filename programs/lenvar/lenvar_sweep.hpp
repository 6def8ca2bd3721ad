// lenvar's sweep: the principal parametric resonance of the pendulum whose
// length is modulated. The scan moves W = To/T, the modulation frequency in
// natural frequencies of the mean length, across 1.3 .. 2.1; the swing sets
// in near W = 2 and leans to lower frequencies along 2 (1 - a^2/16).
//
// It is the parametric sweep window with the rotor picture, the depth of the
// modulation in place of the axis amplitude, and no slowing of its steps.
// The settings' frequency text holds the period ratio T/To: the window shows
// the frequency reached and writes its period ratio to the settings, so the
// other views run the period their panels show.
#pragma once

#include "lenvar_model.hpp"
#include "parametric_sweep.hpp"

namespace lenvar {

class Lenvar_Sweep_Rules : public views::Parametric_Sweep_Rules {
public:
    std::string Amplitude_Caption() const override { return " Depth of "; }
    bool Freq_Text_Held() const override { return true; }
    // T/To = 1/W, rewritten only when the settings' ratio no longer gives the
    // model's frequency (a ratio as typed stays while it does).
    void Settings_Follow_Freq(Shared_State& S) const override;
    double Setting_Freq(double ratio) const override { return 1 / ratio; }
    // Without a modulation there is nothing to scan: a depth of 10 per cent.
    void Activation_Limits(Shared_State& S) const override;
};

class Lenvar_Sweep : public views::Parametric_Sweep {
public:
    using Parametric_Sweep::Parametric_Sweep;

    plat::Label* Label15 = nullptr;

protected:
    void Arrange() override;
};

}  // namespace lenvar
