// dravik's dialogs as far as other parts and the tests see them: the example
// record with its packed codes (dravik_examples.hpp), and the Options dialog
// with the dial's zero.
#pragma once

#include "dravik_examples.hpp"
#include "options_dialog.hpp"

namespace dravik {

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
    int Extras_Height() const override { return TWO_CHOICES_HEIGHT; }
    void Build_Extras(QWidget* client, int top) override;
    void Activate_Extras() override;
    bool Commit_Extras() override;

private:
    Flag inverted_ = FALSE_FLAG;
};

}  // namespace dravik
