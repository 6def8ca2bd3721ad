// quadrel's dialogs and help: torvik's with a few differences. Later
// programs that take quadrel's versions derive from these classes.
#pragma once

#include "examples_dialog.hpp"
#include "help_texts.hpp"
#include "options_dialog.hpp"

namespace quadrel {

// Options: the custom maxima are accepted silently only strictly inside
// their ranges (a limit typed exactly gets the message), and with automatic
// scales the velocity slide shows automatic maxima above 4 at its end.
class Quadrel_Options : public views::Options_Dialog {
public:
    using Options_Dialog::Options_Dialog;

protected:
    void Activate_Velocity_Scroll() override;
    bool Angle_In_Range(double x) const override;
    bool Velocity_In_Range(double x) const override;
};

// Examples: quadrel's three sets, in torvik's file format (either program
// reads the other's sets).
class Quadrel_Examples : public views::Examples_Dialog {
public:
    using Examples_Dialog::Examples_Dialog;

protected:
    std::string Set_File(int which) const override { return "quadrel" + std::to_string(which) + ".dat"; }
    std::string Title_Text() const override { return "Choose one of the listed examples and click OK button:"; }
    int Comment_Font_Size() const override { return 0; }
};

// The physics help opens the article on the square-wave pendulum.
class Quadrel_Help_Texts : public views::Help_Texts {
public:
    std::string Physics_Document() const override { return "AJP.htm"; }
};

}  // namespace quadrel
