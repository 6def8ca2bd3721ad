// The frequency-derived coefficients, set by one role from every place.
#include <gtest/gtest.h>

#include "numbers.hpp"
#include "torvik_model.hpp"

namespace {

TEST(SetFrequency, SettingsAndSweepForms) {
    Shared_State S;
    model::Torvik_Model m(S);
    m.Init_Defaults();
    // Frequencies where 1/W/W and 1/(W W) differ in the last bit, and ones where they agree.
    for (const double w : {0.01, 0.3, 0.7, 0.8, 1.1, 3.7, 32.0}) {
        for (const double q : {0.1, 3.0, 10.0}) {
            for (const bool friction : {true, false}) {
                S.Friction_On = friction ? TRUE_FLAG : FALSE_FLAG;
                S.Freq_Text = " " + num::Format(w, "0.00");
                S.Q_Text = " " + num::Format(q, "##0.0#");
                ASSERT_TRUE(m.Apply_Settings()) << w << " " << q;
                EXPECT_EQ(S.Drive_Freq, w);
                EXPECT_EQ(S.Inv_Freq_Sq, 1 / w / w);
                EXPECT_EQ(S.Inv_Q, 1 / q);
                EXPECT_EQ(S.Damping, friction ? 1 / q / w : 0.0) << w << " " << q;
            }
            // The sweep: always friction, 1/(W W).
            S.Friction_On = FALSE_FLAG;
            m.Set_Frequency(w, 1 / q, true, true);
            EXPECT_EQ(S.Inv_Freq_Sq, 1 / (w * w));
            EXPECT_EQ(S.Damping, (1 / q) / w);
        }
    }
    EXPECT_NE(1 / 0.7 / 0.7, 1 / (0.7 * 0.7));  // the two forms are not the same number
}

}  // namespace
