// Rows of Settings that several programs lay out alike, apart from their
// captions, tops and patterns.
#pragma once

#include "settings_rows.hpp"

namespace views {

// The quality factor Q, in "Properties" at `top` with the refusals below
// 0.1 and beyond the model's largest Q ("WARNING !"): its slide from
// `slide_min` hundredths to 300 (beyond it the slide stands at its end),
// enabled with friction only. The caller adds its rule's own details, the
// slide on activation and the help.
Setting_Row Quality_Row(int top, int slide_min, const char* slide_pattern, Setting_Rule rule);

// The initial deflection in degrees, in "Initial Conditions" at the top,
// wrapped into (-180, 180], signed, its slide in hundredths of a degree from
// the model's angle; the accepted text "##0.0#######".
Setting_Row Deflection_Angle_Row(const char* caption, const char* unit, const char* slide_pattern);

// The initial angular velocity in natural units, in "Initial Conditions"
// under the angle, signed: refused beyond the model's largest velocity,
// warned of beyond 5, where its slide (in five-hundredths) ends; the
// accepted text "0.0#######". The caller adds the slide on activation and
// the help.
Setting_Row Initial_Velocity_Row(const char* caption, const char* unit, const char* slide_pattern);
// The velocity row admits |v| up to `max` (beyond it refused with the
// range named); a program whose model takes a wider start than the
// framework's bound widens it.
void Admit_Velocity_Up_To(Setting_Row& vel, double max);

}  // namespace views
