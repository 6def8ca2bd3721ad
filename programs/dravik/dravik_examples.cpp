/*
 * Describes how dravik's example files are read and written, and packs gravity, the axis's start
 * and the full-plot mode into one integer, Mode_Code. Dravik_Example_Format builds a table once:
 * five text fields with ranges from the model's config, and seven integer fields. Most integer
 * fields map straight onto a Shared_State member. Mode_Code and History_Code instead go through
 * apply and make functions. Apply_Mode_Code unpacks a code into the state, Make_Mode_Code packs
 * the state back, and Mode_Code_Valid screens codes before they are applied.
 */
#include "dravik_examples.hpp"

#include <limits>

#include "dravik_model.hpp"
#include "model_roles.hpp"

namespace dravik {

namespace {

// Flag fields admit only -1 and 0.
constexpr Integer FLAG_MIN = -1, FLAG_MAX = 0;
// Mode_Code is bounded only by Integer's own range; Mode_Code_Valid then sorts out the codes that
// mean nothing.
constexpr Integer CODE_MIN = std::numeric_limits<Integer>::min(), CODE_MAX = std::numeric_limits<Integer>::max();
// The largest time scale a view writes (Phase shows up to 24 periods).
constexpr Integer MAX_TIME_SCALE = 24;
constexpr Integer AXIS_UP_CODE = 3, NO_GRAVITY_UP_CODE = -3, NO_GRAVITY_DOWN_CODE = -4;

}  // namespace

// Only -1 and -2 fail: 2 passes, and so do -3 and -5.
bool Mode_Code_Valid(Integer code) { return code >= 0 || code <= NO_GRAVITY_UP_CODE; }

void Apply_Mode_Code(Shared_State& S, Integer code) {
    S.Gravity_On = to_flag(code >= 0);
    // Every code three or more away from 0 starts the axis up, but the one
    // an example made without gravity and with the axis down holds.
    S.Axis_Up = to_flag((code >= AXIS_UP_CODE || code <= NO_GRAVITY_UP_CODE) && code != NO_GRAVITY_DOWN_CODE);
    // Codes 3 and up, like all negative codes, give Full_Mode 0: code 5 means gravity, axis up,
    // Full_Mode 0.
    S.Full_Mode = code >= 0 && code <= 2 ? code : 0;
}

Integer Make_Mode_Code(const Shared_State& S) {
    const bool up = S.Axis_Up == TRUE_FLAG;
    // Full_Mode is lost without gravity, so the codes do not round-trip: Apply(-5) and then Make
    // gives -3.
    if (S.Gravity_On != TRUE_FLAG) return up ? NO_GRAVITY_UP_CODE : NO_GRAVITY_DOWN_CODE;
    // With the axis up, Full_Mode is not packed, so any code of 3 or more comes back as 3.
    return up ? AXIS_UP_CODE : S.Full_Mode;
}

const analysis::Example_Format& Dravik_Example_Format() {
    using analysis::Example_Record;
    // The table is built only on the first call and shared by every later one.
    static const analysis::Example_Format format = [] {
        const model::Program_Config& config = model::Dravik_Config();
        analysis::Example_Format f;
        f.Tag = "$1$";
        // What Settings admits (the angle and velocity within what the
        // model takes).
        f.Texts = {
            {&Example_Record::Freq_Text, "Freq_Text", 0.1, config.Max_Freq, &Shared_State::Freq_Text},
            {&Example_Record::Ampl_Text, "Ampl_Text", 0, 60, &Shared_State::Ampl_Text},
            {&Example_Record::Q_Text, "Q_Text", model::MIN_Q, model::MAX_Q, &Shared_State::Q_Text},
            {&Example_Record::Angle0_Text, "Angle0_Text", -config.Max_Angle_Deg, config.Max_Angle_Deg,
             &Shared_State::Angle0_Text},
            {&Example_Record::Velocity0_Text, "Velocity0_Text", -config.Max_Velocity, config.Max_Velocity,
             &Shared_State::Velocity0_Text},
        };
        // Mode_Code and History_Code bind to no state member (nullptr); only Mode_Code adds a
        // validity check.
        f.Integers = {{
            {&Example_Record::Friction_On, "Friction_On", FLAG_MIN, FLAG_MAX, &Shared_State::Friction_On},
            {&Example_Record::Mode_Code, "Mode_Code", CODE_MIN, CODE_MAX, nullptr, Apply_Mode_Code,
             Make_Mode_Code, Mode_Code_Valid},
            {&Example_Record::Auto_Scale_On, "Auto_Scale_On", FLAG_MIN, FLAG_MAX, &Shared_State::Auto_Scale_On},
            {&Example_Record::Separatrix_On, "Separatrix_On", FLAG_MIN, FLAG_MAX, &Shared_State::Separatrix_On},
            {&Example_Record::Time_Scale, "Time_Scale", 0, MAX_TIME_SCALE, &Shared_State::Time_Scale},
            {&Example_Record::History_Code, "History_Code", FLAG_MIN, CODE_MAX, nullptr, Apply_History_Code,
             Make_History_Code},
            {&Example_Record::Inverted_Dial, "Inverted_Dial", FLAG_MIN, FLAG_MAX, &Shared_State::Inverted_Dial},
        }};
        f.Faults_Corrupt = true;
        return f;
    }();
    return format;
}

}  // namespace dravik
