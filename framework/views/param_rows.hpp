// The parameter panels of the live views as data: each row a caption (one or
// two lines) and the value its label shows. A program lists the rows of each
// view's panel (the driven pendulum's five by default); the view places them
// by its own table of row tops and Live_View writes the values.
#pragma once

#include <string>
#include <vector>

#include "shared_state.hpp"

namespace views {

// The live view whose panel a list describes.
enum class Param_Panel { Syst, Plots, Energy, Phase };

// What a row's value label shows.
enum class Param_Value {
    Frequency,  // the drive frequency, in natural frequency units
    Amplitude,  // the drive amplitude, degrees of static deflection (a blank in front when positive)
    Quality,    // Q with friction (the caption then names it), else Off_Text and " No friction"
    Angle,      // the initial angle, degrees
    Velocity,   // the initial velocity, natural frequency units
    Custom,     // Custom's text of the shared state
};

struct Param_Row {
    int Group;             // 0 "Properties", 1 "Initial Conditions"
    const char* Caption;   // the row's name
    const char* Unit;      // the line under it; null for none
    Param_Value Value;
    const char* Pattern = nullptr;  // the value's format (Quality: by the size of Q)
    const char* Off_Text = "    -- ";  // Quality without friction
    // The value's text, when the program writes it itself (a row of any
    // kind; the quality row only with friction).
    std::string (*Custom)(const Shared_State&) = nullptr;
};

// The driven pendulum's rows in a view's panel: frequency, amplitude and Q;
// angle and velocity.
std::vector<Param_Row> Driven_Param_Rows(Param_Panel panel);

// Panels that show the settings as typed: a setting text cut to the label's
// six characters; an amplitude in percent with its "%" when the text is
// short enough for it.
std::string Typed_Setting(const std::string& text);
std::string Typed_Percent(const std::string& text);
// Makes a row of the initial angle or velocity show its setting as typed;
// with `quality` the quality factor's row too ("-" without friction).
void Show_As_Typed(Param_Row& row, bool quality);

// The text of a row's value label (Quality: without friction, Off_Text).
std::string Param_Value_Text(const Param_Row& row, const Shared_State& S);

}  // namespace views
