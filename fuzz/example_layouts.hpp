// The example layouts of latvane, dravik, lenvar and spirel as far as
// reading goes (tag, texts and their ranges, integers, their ranges and code
// tables, how faults are reported), for the fuzz target: the programs define
// them beside their dialogs, which cannot be linked without Qt. What a record
// does to the settings (Apply, Make) plays no part in reading and is left
// out. Each program's tests hold its layout here to its own.
#pragma once

#include <limits>

#include "example_file.hpp"
#include "model_roles.hpp"

namespace fuzz_layouts {

using analysis::Example_Format;
using analysis::Example_Record;

// A flag field takes only -1 or 0. A code field takes any Integer unless a validity function
// narrows it further.
inline constexpr Integer FLAG_MIN = -1, FLAG_MAX = 0;
inline constexpr Integer CODE_MIN = std::numeric_limits<Integer>::min(), CODE_MAX = std::numeric_limits<Integer>::max();
// The same Time_Scale bound is used in every layout here. Latvane also uses it as the top of
// Poincare_On, which therefore takes -1 through 24.
inline constexpr Integer MAX_TIME_SCALE = 24;

// The lambda runs once, on the first call. Every later call returns the same static format by
// reference.
inline const Example_Format& Latvane_Format() {
    static const Example_Format format = [] {
        Example_Format f = analysis::Torvik_Example_Format();
        // Latvane's second text may go down to 0. Its upper bound and everything else stay as in
        // Torvik's layout.
        f.Texts[1].Min = 0;
        // Entries 4 and 6 are replaced whole, member pointer and name included, not just their
        // bounds.
        f.Integers[4] = {&Example_Record::Poincare_On, "Poincare_On", FLAG_MIN, MAX_TIME_SCALE};
        f.Integers[6] = {&Example_Record::Time_Scale, "Time_Scale", 0, MAX_TIME_SCALE};
        return f;
    }();
    return format;
}

// The range starts at -4, so this check is what rejects -1 and -2. For example, -2 passes the
// range but fails here, while -3 passes both.
inline bool Dravik_Mode_Valid(Integer code) { return code >= 0 || code == -3 || code == -4; }

inline const Example_Format& Dravik_Format() {
    static const Example_Format format = [] {
        // The format starts empty rather than from Torvik's, so tag, texts, integers and fault
        // reporting are all given here.
        Example_Format f;
        f.Tag = "$1$";
        f.Texts = {
            {&Example_Record::Freq_Text, "Freq_Text", 0.1, 50, nullptr},
            {&Example_Record::Ampl_Text, "Ampl_Text", 0, 60, nullptr},
            {&Example_Record::Q_Text, "Q_Text", model::MIN_Q, model::MAX_Q, nullptr},
            {&Example_Record::Angle0_Text, "Angle0_Text", -model::MAX_ANGLE_DEG, model::MAX_ANGLE_DEG, nullptr},
            {&Example_Record::Velocity0_Text, "Velocity0_Text", -model::MAX_VELOCITY, model::MAX_VELOCITY, nullptr},
        };
        f.Integers = {{
            {&Example_Record::Friction_On, "Friction_On", FLAG_MIN, FLAG_MAX},
            {&Example_Record::Mode_Code, "Mode_Code", -4, CODE_MAX, nullptr, nullptr, nullptr, Dravik_Mode_Valid},
            {&Example_Record::Auto_Scale_On, "Auto_Scale_On", FLAG_MIN, FLAG_MAX},
            {&Example_Record::Separatrix_On, "Separatrix_On", FLAG_MIN, FLAG_MAX},
            {&Example_Record::Time_Scale, "Time_Scale", 0, MAX_TIME_SCALE},
            {&Example_Record::History_Code, "History_Code", FLAG_MIN, CODE_MAX},
            {&Example_Record::Inverted_Dial, "Inverted_Dial", FLAG_MIN, FLAG_MAX},
        }};
        // Set here and in Lenvar's layout. Latvane's and Spirel's keep whatever Torvik's format
        // holds.
        f.Faults_Corrupt = true;
        return f;
    }();
    return format;
}

// Only 1 and -1 pass, so 0 is rejected even though it lies inside the range -1..1.
inline bool Lenvar_Sign_Valid(Integer code) { return code == 1 || code == -1; }

inline const Example_Format& Lenvar_Format() {
    static const Example_Format format = [] {
        Example_Format f;
        f.Tag = "$9$";
        f.Texts = {
            {&Example_Record::Freq_Text, "Freq_Text", 0.1, 10, nullptr},
            {&Example_Record::Ampl_Text, "Ampl_Text", 0, 80, nullptr},
            {&Example_Record::Q_Text, "Q_Text", 0.2, model::MAX_Q, nullptr},
            {&Example_Record::Angle0_Text, "Angle0_Text", -360, 360, nullptr},
            {&Example_Record::Velocity0_Text, "Velocity0_Text", -10, 10, nullptr},
        };
        // Mode_Code is left open from CODE_MIN to CODE_MAX. Inverted_Dial is read under the name
        // Mod_Sign and is held to a sign.
        f.Integers = {{
            {&Example_Record::Friction_On, "Friction_On", FLAG_MIN, FLAG_MAX},
            {&Example_Record::Mode_Code, "Mode_Code", CODE_MIN, CODE_MAX},
            {&Example_Record::Auto_Scale_On, "Auto_Scale_On", FLAG_MIN, FLAG_MAX},
            {&Example_Record::Separatrix_On, "Separatrix_On", FLAG_MIN, FLAG_MAX},
            {&Example_Record::Time_Scale, "Time_Scale", 0, MAX_TIME_SCALE},
            {&Example_Record::History_Code, "History_Code", FLAG_MIN, CODE_MAX},
            {&Example_Record::Inverted_Dial, "Mod_Sign", -1, 1, nullptr, nullptr, nullptr, Lenvar_Sign_Valid},
        }};
        f.Faults_Corrupt = true;
        return f;
    }();
    return format;
}

inline const Example_Format& Spirel_Format() {
    static const Example_Format format = [] {
        Example_Format f = analysis::Torvik_Example_Format();
        // Debalance_Text goes in at position 2, so the texts that followed it in Torvik's layout
        // each move one place later.
        f.Texts.insert(f.Texts.begin() + 2,
                       analysis::Example_Text_Field{&Example_Record::Debalance_Text, "Debalance_Text", -2, 2, nullptr});
        return f;
    }();
    return format;
}

}  // namespace fuzz_layouts
