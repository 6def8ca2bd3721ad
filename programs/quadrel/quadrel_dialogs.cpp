/*
 * Quadrel_Options sets the maximum-velocity slide when the options are activated, and checks
 * custom angles and velocities against open ranges.
 */
#include "quadrel_dialogs.hpp"

#include <cmath>
#include <optional>

#include "graph_scales.hpp"
#include "numbers.hpp"

namespace quadrel {

void Quadrel_Options::Activate_Velocity_Scroll() {
    // With auto scale on, the slide shows 1000 times the custom maximum, e.g. 2.5 gives 2500;
    // above 4 it sits at the slide's maximum.
    if (S.Auto_Scale_On == TRUE_FLAG)
        Max_Vel_Scroll->Set_Value(S.Custom_Max_Velocity <= 4 ? num::nint(1000.0 * S.Custom_Max_Velocity)
                                                             : analysis::VEL_SLIDE_MAX);
    // The committed maximum moves the slide only when it lies off the slide.
    const double v = num::read_locale(committed_velocity_).value_or(0);
    // Text that does not parse reads as 0, and 0 < 10 puts the slide at its minimum.
    if (1000 * v > analysis::VEL_SLIDE_MAX)
        Max_Vel_Scroll->Set_Value(analysis::VEL_SLIDE_MAX);
    else if (1000 * v < 10)
        Max_Vel_Scroll->Set_Value(analysis::VEL_SLIDE_MIN);
}

bool Quadrel_Options::Angle_In_Range(double x) const {
    // Both limits are excluded, so a value equal to either one is out of range.
    return x > analysis::MIN_CUSTOM_ANGLE && x < analysis::MAX_CUSTOM_ANGLE;
}

bool Quadrel_Options::Velocity_In_Range(double x) const {
    return x > analysis::MIN_CUSTOM_VELOCITY && x < analysis::MAX_CUSTOM_VELOCITY;
}

}  // namespace quadrel
