// lenvar's dialogs as far as other parts and the tests see them: the
// resonance-zone advice of Settings, Settings with its information panel,
// Options with the direction of the modulation, and the example record
// (lenvar_examples.hpp).
#pragma once

#include <string>

#include "lenvar_examples.hpp"
#include "options_dialog.hpp"
#include "settings_dialog.hpp"

namespace lenvar {

// What the student is typing into Settings: the depth m in percent, the
// modulation period T in natural periods, friction and Q, the initial angle
// (degrees) and velocity (natural units), with the texts as typed for the
// captions.
struct Advice_Input {
    double Depth_Percent = 0;
    double Period = 1;
    bool Friction = false;
    double Q = 1;
    double Angle_Deg = 0;
    double Velocity = 0;
    std::string Depth_Text, Period_Text, Angle_Text, Velocity_Text;
};

// The zones of parametric resonance for those values, approximate to the
// second order in m. Frequencies are in units of the natural frequency, each
// T the reciprocal of one; a zone that does not exist has its edges at 0.
struct Resonance_Advice {
    // Zone n = 1 and n = 2 without friction (Omega0: exact resonance of zone 1).
    double Omega0 = 0, T0 = 0, T1 = 0, T2 = 0, T3 = 0, T4 = 0, T5 = 0;
    // The same zones narrowed by friction.
    double T1f = 0, T2f = 0, T3f = 0, T4f = 0;
    // The least Q that excites the given T (999999: none); the least depth in
    // percent at the given Q and T (0: not known); whether neither zone holds T.
    double Q_Min = 999999, Depth_Min = 0;
    bool Impossible = false;
    // Initial conditions for steady oscillations or for growth.
    double Velocity_Advice = 0, Velocity_Advice_2 = 0, Deflection_Advice = 0;
    bool Needs_Velocity = false, Inside_Zone_2 = false;
    // The three texts of the information panel.
    std::string Info1, Info2, Info3;
};

// The advice for the typed values; it reads nothing else and writes nothing.
Resonance_Advice Compute_Advice(const Advice_Input& in);

// Settings with the information panel on the right: "Refresh Information"
// (and every activation) shows the advice for the pending values. OK refuses
// an initial angle and velocity that are both zero.
class Lenvar_Settings final : public views::Settings_Dialog {
public:
    Lenvar_Settings(model::Model_Module& model, views::Settings_Layout layout)
        : Settings_Dialog(model, std::move(layout)) {}

    plat::Label* Label_Info1 = nullptr;
    plat::Label* Label_Info2 = nullptr;
    plat::Label* Label_Info3 = nullptr;
    plat::Command_Button* Command_Refresh = nullptr;

    // The advice for the values the boxes hold now.
    Resonance_Advice Settings_Show_Info();
    Advice_Input Pending_Input() const;

protected:
    int Extras_Width() const override { return 6000; }
    void Build_Extras(QWidget* client, int left, int height) override;
    void Activate_Extras() override { Settings_Show_Info(); }
    bool Accept_OK() override;
};

// Options with the frame "Direction of Modulation": the length starts at
// 1 + m (ordinary) or at 1 - m (opposite). A changed direction restarts the
// run at OK.
class Lenvar_Options final : public views::Options_Dialog {
public:
    Lenvar_Options(model::Model_Module& model, const views::Options_Rules& rules) : Options_Dialog(model, rules) {}

    plat::Option_Button* Option_Ordinary = nullptr;
    plat::Option_Button* Option_Opposite = nullptr;
    Integer Pending_Sign() const { return sign_; }

protected:
    int Extras_Height() const override { return TWO_CHOICES_HEIGHT; }
    void Build_Extras(QWidget* client, int top) override;
    void Activate_Extras() override;
    bool Commit_Extras() override;

private:
    Integer sign_ = 1;
};

}  // namespace lenvar
