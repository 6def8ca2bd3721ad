#include "latvane_examples.hpp"

#include "model_roles.hpp"

namespace latvane {

namespace {

constexpr Integer FLAG_MIN = -1;
// The largest time scale a view writes (Phase shows up to 24 periods).
constexpr Integer MAX_TIME_SCALE = 24;

// The fifth integer: latvane's Poincare flag, or torvik's time scale in a
// set written by torvik. Any value but 0 shows the sections.
void Apply_Poincare(Shared_State& S, Integer code) { S.Poincare_On = code != 0 ? TRUE_FLAG : FALSE_FLAG; }
Integer Make_Poincare(const Shared_State& S) { return S.Poincare_On; }

}  // namespace

const analysis::Example_Format& Latvane_Example_Format() {
    using analysis::Example_Record;
    // torvik's layout, with the amplitude as a ratio b/l in percent, never
    // negative, and the Poincare flag and the time scale in the fifth and the
    // seventh integer.
    static const analysis::Example_Format format = [] {
        analysis::Example_Format f = analysis::Torvik_Example_Format();
        f.Texts[1].Min = 0;
        // Kept as read, so a torvik record saved again is unchanged.
        f.Integers[4] = {&Example_Record::Poincare_On, "Poincare_On", FLAG_MIN, MAX_TIME_SCALE, nullptr,
                         Apply_Poincare, Make_Poincare};
        f.Integers[6] = {&Example_Record::Time_Scale, "Time_Scale", 0, MAX_TIME_SCALE, &Shared_State::Time_Scale};
        return f;
    }();
    return format;
}

}  // namespace latvane
