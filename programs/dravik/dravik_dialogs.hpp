// dravik's dialogs as far as other parts and the tests see them: the example
// record with its packed codes, and the Options dialog with the dial's zero.
#pragma once

#include "example_file.hpp"
#include "options_dialog.hpp"

namespace dravik {

// The example record of dravik (tag "$1$"): the five setting texts (the
// axis frequency 0.1 .. 50, the amplitude b/l 0 .. 60 percent, Q, the angle
// and the velocity) and the integers Friction_On, Mode_Code, Auto_Scale_On,
// Separatrix_On, Time_Scale, History_Code, Inverted_Dial. Any fault of a
// set file after its tag reports the example data as corrupted.
const analysis::Example_Format& Dravik_Example_Format();

// Mode_Code packs gravity, the axis's start and what a full plot does:
//   0, 1, 2   gravity, axis starting down, Full_Mode = the code;
//   3 and up  gravity, axis starting up, Full_Mode 0;
//   -3        no gravity, axis starting up, Full_Mode 0;
//   -4        no gravity, axis starting down, Full_Mode 0.
// -1 and -2 mean nothing and are refused.
bool Mode_Code_Valid(Integer code);
void Apply_Mode_Code(Shared_State& S, Integer code);
Integer Make_Mode_Code(const Shared_State& S);

// History_Code packs the Poincare history and the extended angle range:
// -1 history on, 0 off, both with the range +-pi; above 0 the history on
// and the range +-2 pi (an example made with the extended range always has
// its history on, and 1).
using analysis::Apply_History_Code;
using analysis::Make_History_Code;

// Options on pending copies, with the frame "Zero Point of the Dial": the
// dial and the angle axes count from the lower or the inverted position.
// Like every choice of the dialog, the zero is stored by OK only.
class Dravik_Options final : public views::Options_Dialog {
public:
    explicit Dravik_Options(model::Model_Module& model, const views::Options_Rules& rules)
        : Options_Dialog(model, rules) {}

    plat::Option_Button* Option_Ordinary = nullptr;
    plat::Option_Button* Option_Inverted = nullptr;
    Flag Pending_Inverted() const { return inverted_; }

protected:
    int Extras_Height() const override { return 1020; }
    void Build_Extras(QWidget* client, int top) override;
    void Activate_Extras() override;
    void Commit_Extras() override;

private:
    Flag inverted_ = FALSE_FLAG;
};

}  // namespace dravik
