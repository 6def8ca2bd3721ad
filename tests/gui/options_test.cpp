/*
 * Tests of the options dialog for scale maxima: how it loads committed and automatic maxima into
 * boxes and slides, how it clamps typed values with a warning, and what OK and Cancel write back
 * to the shared state. Each test starts from the model's defaults with automatic scaling off and
 * the dialog already shown. Enter runs a box through focus, typing and focus loss, after which the
 * tests read the box and the warnings shown.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "dialogs.hpp"
#include "numbers.hpp"
#include "options_dialog.hpp"
#include "support/typed_maxima.hpp"
#include "torvik_model.hpp"
#include "test_guards.hpp"

namespace {

const char* const ANGLE_RANGE = "Admissible values of maximal angle \nlie in the interval (0.5 - 180) degrees.";
const char* const VELOCITY_RANGE =
    "Admissible values of maximal angular velocity \nlie in the interval (0.1 - 10) units of natural frequency.";

struct OptionsDialog : ::testing::Test {
    // The number conventions of a point locale, whatever the user's.
    test_guards::Separator_Guard separator_{'.'};
    // Auto_Scale_On is set before Show because showing is what loads the boxes, here from the
    // custom maxima.
    OptionsDialog() {
        m.Init_Defaults();
        S.Auto_Scale_On = FALSE_FLAG;
        options.Show();
    }
    // Types into a box and leaves it.
    void Enter(plat::Text_Box* box, const char* text) {
        box->On_Got_Focus();
        box->Set_Text(text);
        box->On_Lost_Focus();
    }
    // S, m and options are built in this order, each from the one before, so this declaration
    // order must stay.
    Shared_State S;
    model::Torvik_Model m{S};
    views::Options_Dialog options{m};
};

TEST_F(OptionsDialog, LoadValuesAndActivation) {
    EXPECT_EQ(options.Committed_Angle_Text(), "155.0");
    EXPECT_EQ(options.Committed_Velocity_Text(), "2.0");
    EXPECT_FLOAT_EQ(S.Custom_Max_Angle, static_cast<float>(M_PI * 155 / 180));
    EXPECT_FLOAT_EQ(S.Custom_Max_Velocity, 2.0f);
    // The angle slide counts tenths of a degree and the velocity slide thousandths: 155.0 gives
    // 1550, 2.0 gives 2000.
    EXPECT_EQ(options.Max_Angle_Scroll->Value(), 1550);
    EXPECT_EQ(options.Max_Vel_Scroll->Value(), 2000);
    EXPECT_EQ(num::read_plain(options.Max_Angle->Text()), 155.0);
    EXPECT_TRUE(options.Max_Angle->isEnabled());
    EXPECT_EQ(S.Form_Code, "Op");

    // With automatic scales the boxes show the automatic maxima.
    options.Hide();
    S.Auto_Scale_On = TRUE_FLAG;
    S.Auto_Max_Angle = 0.5f;       // 28.6 degrees
    S.Auto_Max_Velocity = 1.25f;   // x 0.8 = 1.0
    options.Show();
    EXPECT_EQ(options.Committed_Angle_Text(), "28.6");
    EXPECT_EQ(options.Committed_Velocity_Text(), "1.0");
    EXPECT_FLOAT_EQ(S.Custom_Max_Velocity, 1.0f);
    EXPECT_FALSE(options.Max_Angle->isEnabled());
    // 0.5 radians is 28.65 degrees, shown as 28.6 and set on the slide in tenths as 286.
    EXPECT_EQ(options.Max_Angle_Scroll->Value(), 286);
}

TEST_F(OptionsDialog, OutOfRangeBoxesHoldTheLimitWhateverTheSlide) {
    plat::Dialog_Script script;
    // Each case types into one box; too high or too low a value is replaced by the nearest limit
    // and raises one warning, and an in-range value raises none.
    struct Case {
        bool angle;
        const char* typed;
        const char* message;  // null: none
        const char* shown;
    } cases[] = {
        {true, "200", ANGLE_RANGE, " 180.0"},  {true, "0.2", ANGLE_RANGE, " 0.5"},
        {true, "45", nullptr, " 45.0"},        {false, "12", VELOCITY_RANGE, " 10.0"},
        {false, "0.05", VELOCITY_RANGE, " 0.1"}, {false, "0.01", VELOCITY_RANGE, " 0.1"},  // slide already at 0.1
        {false, "3", nullptr, " 3.0"},
    };
    for (const Case& c : cases) {
        // Cleared per case so each case counts only its own warnings.
        script.Shown.clear();
        plat::Text_Box* box = c.angle ? options.Max_Angle : options.Max_Velocity;
        Enter(box, c.typed);
        EXPECT_EQ(box->Text(), c.shown) << c.typed;
        ASSERT_EQ(script.Shown.size(), c.message ? 1u : 0u) << c.typed;
        if (c.message) {
            EXPECT_EQ(script.Shown[0].Text, c.message);
            EXPECT_EQ(script.Shown[0].Title, "Warning!");
        }
    }
    // 0.02 is below the velocity floor, so OK commits 0.1, and the angle keeps the 45 entered
    // earlier.
    Enter(options.Max_Velocity, "0.02");
    options.OK_Click();
    EXPECT_FALSE(options.isVisible());
    EXPECT_FLOAT_EQ(S.Custom_Max_Velocity, 0.1f);  // never below the minimum
    EXPECT_FLOAT_EQ(S.Custom_Max_Angle, static_cast<float>(45 * M_PI / 180));
}

TEST_F(OptionsDialog, OkCommitsWhatTheBoxesShow) {
    plat::Dialog_Script script;
    program_tests::Expect_OK_Commits_What_The_Box_Shows(options, S, script, {
        {"20", false, true, " 10.0"},
        {"45", true, false, " 45.0"},
        {"200", true, true, " 180.0"},
    });
}

TEST_F(OptionsDialog, CancelRestoresExactlyFourFlags) {
    // A copy of the display flags only, taken before any box is touched.
    const Display_Options before = S;
    options.Option_Auto->Set_Checked(true);
    options.Check_Poincare->Set_Checked(false);
    options.Check_Thin->Set_Checked(false);
    options.Check_Separatrix->Set_Checked(false);
    options.Check_Dark->Set_Checked(false);
    options.Check_History->Set_Checked(false);
    options.Option_Go->Set_Checked(true);
    // Checking a box writes the shared flag at once, before OK or Cancel.
    ASSERT_EQ(S.Auto_Scale_On, TRUE_FLAG);
    ASSERT_EQ(S.Thin_Lines, FALSE_FLAG);
    options.Cancel_Click();
    EXPECT_EQ(S.Auto_Scale_On, before.Auto_Scale_On);
    EXPECT_EQ(S.Poincare_On, before.Poincare_On);
    EXPECT_EQ(S.Thin_Lines, before.Thin_Lines);
    EXPECT_EQ(S.Separatrix_On, before.Separatrix_On);
    // Dark background, history and the mode option keep what the boxes set; Cancel restores only
    // the four flags above.
    EXPECT_EQ(S.Dark_Back, FALSE_FLAG);
    EXPECT_EQ(S.History_On, FALSE_FLAG);
    EXPECT_EQ(S.Full_Mode, 0);
    // The next opening shows the flags as they stand.
    options.Show();
    EXPECT_TRUE(options.Check_Thin->Checked());
    EXPECT_FALSE(options.Check_Dark->Checked());
    EXPECT_TRUE(options.Option_Go->Checked());
}

TEST_F(OptionsDialog, KeyFilterTakesDigitsAndOneSeparatorOfTheLocale) {
    plat::Text_Box* box = options.Max_Angle;
    box->Set_Text("12");
    // The filter returns the key to accept it or 0 to drop it; 8 is backspace and always passes.
    EXPECT_EQ(options.Key_Filter(box, '7'), '7');
    EXPECT_EQ(options.Key_Filter(box, 8), 8);
    EXPECT_EQ(options.Key_Filter(box, '.'), '.');
    EXPECT_EQ(options.Key_Filter(box, ','), 0);
    EXPECT_EQ(options.Key_Filter(box, '-'), 0);
    box->Set_Text("1.2");
    // A second separator is refused.
    EXPECT_EQ(options.Key_Filter(box, '.'), 0);
    // The locale flag switches which separator the filter takes: the comma, and no longer the
    // point.
    S.Comma_Decimal = TRUE_FLAG;
    box->Set_Text("12");
    EXPECT_EQ(options.Key_Filter(box, ','), ',');
    EXPECT_EQ(options.Key_Filter(box, '.'), 0);
}

}  // namespace
