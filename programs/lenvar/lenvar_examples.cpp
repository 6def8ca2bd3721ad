/*
 * Builds lenvar's example record format and the two functions that pack gravity and Full_Mode into
 * one integer for it. The format is made once, inside a static, on the first call. Most integer
 * rows point straight at a Shared_State field. Mode_Code and History_Code have no field and go
 * through their apply and make functions instead.
 */
#include "lenvar_examples.hpp"

#include <limits>

#include "lenvar_model.hpp"

namespace lenvar {

namespace {

// A flag is admitted only from -1 to 0.
constexpr Integer FLAG_MIN = -1, FLAG_MAX = 0;
// Mode_Code admits any Integer, since Apply_Mode_Code maps codes outside -2 .. 2 to Full_Mode 0.
constexpr Integer CODE_MIN = std::numeric_limits<Integer>::min(), CODE_MAX = std::numeric_limits<Integer>::max();
// The largest time scale a view writes.
constexpr Integer MAX_TIME_SCALE = 24;
constexpr Integer NO_GRAVITY_CODE = -4;

// The row's range -1 .. 1 also admits 0; this check leaves only +1 and -1.
bool Sign_Valid(Integer code) { return code == 1 || code == -1; }

}  // namespace

void Apply_Mode_Code(Shared_State& S, Integer code) {
    S.Gravity_On = to_flag(code >= 0);
    // For example, 2 gives gravity with Full_Mode 2, -2 gives no gravity with Full_Mode 2, and 5
    // or -3 give Full_Mode 0.
    S.Full_Mode = code >= 0 && code <= 2 ? code : (code < 0 && code >= -2 ? -code : 0);
}

Integer Make_Mode_Code(const Shared_State& S) {
    // Without gravity, Full_Mode is not written: a run with Full_Mode 1 and no gravity writes -4,
    // which reads back as Full_Mode 0.
    return S.Gravity_On == TRUE_FLAG ? S.Full_Mode : NO_GRAVITY_CODE;
}

const analysis::Example_Format& Lenvar_Example_Format() {
    using analysis::Example_Record;
    static const analysis::Example_Format format = [] {
        analysis::Example_Format f;
        f.Tag = "$9$";
        // What Settings admits; the velocity as far as the model takes it
        // (the modulation pumps a run beyond what can be typed).
        f.Texts = {
            {&Example_Record::Freq_Text, "Freq_Text", 0.1, 10, &Shared_State::Freq_Text},
            {&Example_Record::Ampl_Text, "Ampl_Text", 0, 80, &Shared_State::Ampl_Text},
            {&Example_Record::Q_Text, "Q_Text", 0.2, model::MAX_Q, &Shared_State::Q_Text},
            {&Example_Record::Angle0_Text, "Angle0_Text", -360, 360, &Shared_State::Angle0_Text},
            {&Example_Record::Velocity0_Text, "Velocity0_Text", -model::Lenvar_Config().Max_Velocity,
             model::Lenvar_Config().Max_Velocity, &Shared_State::Velocity0_Text},
        };
        f.Integers = {{
            {&Example_Record::Friction_On, "Friction_On", FLAG_MIN, FLAG_MAX, &Shared_State::Friction_On},
            {&Example_Record::Mode_Code, "Mode_Code", CODE_MIN, CODE_MAX, nullptr, Apply_Mode_Code, Make_Mode_Code},
            {&Example_Record::Auto_Scale_On, "Auto_Scale_On", FLAG_MIN, FLAG_MAX, &Shared_State::Auto_Scale_On},
            {&Example_Record::Separatrix_On, "Separatrix_On", FLAG_MIN, FLAG_MAX, &Shared_State::Separatrix_On},
            {&Example_Record::Time_Scale, "Time_Scale", 0, MAX_TIME_SCALE, &Shared_State::Time_Scale},
            {&Example_Record::History_Code, "History_Code", FLAG_MIN, CODE_MAX, nullptr, analysis::Apply_History_Code,
             analysis::Make_History_Code},
            {&Example_Record::Inverted_Dial, "Mod_Sign", -1, 1, &Shared_State::Mod_Sign, nullptr, nullptr, Sign_Valid},
        }};
        f.Faults_Corrupt = true;
        return f;
    }();
    return format;
}

}  // namespace lenvar
