/*
 * Builds spirel's example format once, on the first call, and hands every later caller the same
 * object. It starts from the Torvik format and inserts a debalance text field bounded by
 * ±DEBALANCE_LIMIT. It then widens the bounds of the initial angle and velocity texts to the
 * model's initial-state limits, so sets whose rotor has turned far stay readable.
 */
#include "spirel_examples.hpp"

#include "spirel_model.hpp"

namespace spirel {

const analysis::Example_Format& Spirel_Example_Format() {
    using analysis::Example_Record;
    static const analysis::Example_Format format = [] {
        analysis::Example_Format f = analysis::Torvik_Example_Format();
        // Inserted at index 2, after the frequency and amplitude texts, so every later text field
        // moves one place down.
        f.Texts.insert(f.Texts.begin() + 2, analysis::Example_Text_Field{&Example_Record::Debalance_Text,
                                                                         "Debalance_Text",
                                                                         -model::DEBALANCE_LIMIT,
                                                                         model::DEBALANCE_LIMIT,
                                                                         &Shared_State::Debalance_Text});
        // The initial angle as an example stores it: as the rotor turned;
        // both as far as the rotor's runs reach.
        for (analysis::Example_Text_Field& t : f.Texts) {
            if (t.Field == &Example_Record::Angle0_Text) {
                t.Min = -model::MAX_INITIAL_ANGLE_DEG;
                t.Max = model::MAX_INITIAL_ANGLE_DEG;
            } else if (t.Field == &Example_Record::Velocity0_Text) {
                t.Min = -model::MAX_INITIAL_VELOCITY;
                t.Max = model::MAX_INITIAL_VELOCITY;
            }
        }
        return f;
    }();
    return format;
}

}  // namespace spirel
