// spirel's dialogs: Settings with the debalance row and its theoretical
// advice ("Info"), Options with the needle image, and the example record
// with the debalance after the amplitude (spirel_examples.hpp).
#pragma once

#include "examples_dialog.hpp"
#include "options_dialog.hpp"
#include "settings_dialog.hpp"
#include "spirel_examples.hpp"

namespace spirel {

// Row indices of spirel's Settings.
enum Spirel_Row { Ampl_Row = 0, Freq_Row = 1, Debalance_Row = 2, Q_Row = 3, Angle_Row = 4, Vel_Row = 5 };

// Settings whose "Info" shows the advice for the values being typed.
class Spirel_Settings final : public views::Settings_Dialog {
public:
    using Settings_Dialog::Settings_Dialog;
    void Info_Click() override;
    // The advice's text for the pending texts (what "Info" shows).
    std::string Info_Text();
};

// Options with "Needle Image:" "One/Two-sided", which acts at once (Cancel
// keeps it) and starts unticked.
class Spirel_Options final : public views::Options_Dialog {
public:
    Spirel_Options(model::Model_Module& model, const views::Options_Rules& rules) : Options_Dialog(model, rules) {}
    plat::Check_Box* Check_One = nullptr;

protected:
    int Extras_Height() const override { return 420; }
    void Build_Extras(QWidget* client, int top) override;
};

// The examples: a new example takes the current angle as the rotor turned,
// never reduced into one turn (the spring remembers every turn, so the
// reduced angle would start another motion).
class Spirel_Examples final : public views::Examples_Dialog {
public:
    using Examples_Dialog::Examples_Dialog;

protected:
    model::Wrap_Frame Example_Angle_Frame() const override { return {0, S.Pi, false}; }
};

}  // namespace spirel
