#include <gtest/gtest.h>

#include <QApplication>
#include <QScreen>
#include <cstdlib>

#include "dialogs.hpp"
#include "numbers.hpp"
#include "settings_dialog.hpp"
#include "support/typed_settings.hpp"
#include "torvik_model.hpp"
#include "test_guards.hpp"

namespace {

using F = views::Settings_Dialog::Field;

struct SettingsDialog : ::testing::Test {
    // The number conventions of a point locale, whatever the user's.
    test_guards::Separator_Guard separator_{'.'};
    SettingsDialog() {
        m.Ui = &ui;
        m.Init_Defaults();
        dlg.Show();
    }
    Shared_State S;
    model::Torvik_Model m{S};
    plat::Qt_Ui_Services ui;
    views::Settings_Dialog dlg{m};
    plat::Dialog_Script script;
};

TEST_F(SettingsDialog, ValidatorsByBox) {
    struct Case {
        F field;
        const char* typed;
        bool accepted;
        const char* box;      // the box afterwards
        const char* pending;  // the pending text afterwards (nullptr: unchanged)
        int slide;
        const char* message;  // start of the message, or nullptr
        const char* title;
    } cases[] = {
        {F::Freq, "1.5", true, " 1.5", "1.5", 1500, nullptr, nullptr},
        {F::Freq, "0.05", true, " 0.05", "0.05", -1, nullptr, nullptr},
        {F::Freq, "50", false, "50.0", nullptr, 32000, "Admissible values of the axis frequency lie in the range 0.1 - 32",
         "Warning !"},
        {F::Freq, "0", false, "0.0", nullptr, 10, "Admissible values of the axis frequency lie in the range 0.01 - 32",
         "Warning !"},
        {F::Ampl, "12.5", true, " 12.5", "12.5", 1250, nullptr, nullptr},
        {F::Ampl, "150", true, " 150.0", "150.0", 10000, nullptr, nullptr},
        {F::Qual, "0.05", false, "0.05", nullptr, 100, "Values of Q smaller than 0.1 are inadmissible. ", "WARNING !"},
        {F::Qual, "500", true, " 500.0", "500", 30000, nullptr, nullptr},
        {F::Angle, "400", true, " 40.0", "40.0", 4000, nullptr, nullptr},
        {F::Angle, "-190", true, " 170.0", "170.0", 17000, nullptr, nullptr},
        {F::Angle, "-", true, " 0.0", " 0.0", -1, nullptr, nullptr},
        {F::Vel, "7", true, " 7.0", "7.0", 10000, "Recommended values of the initial angular velocity", "Warning!"},
        {F::Vel, "-1.25", true, " -1.25", "-1.25", -2500, nullptr, nullptr},
        {F::Vel, "", true, " 0.0", " 0.0", -1, nullptr, nullptr},
        // Beyond what the model can follow: refused like any out-of-range value.
        {F::Ampl, "1000", true, " 1000.0", "1000.0", 10000, nullptr, nullptr},
        {F::Ampl, "1e300", false, "1e300", nullptr, 10000, "Admissible values of the driving amplitude lie in the range 0 - 1000 degrees.", "Warning !"},
        {F::Qual, "1000000", true, " 1000000.0", "1000000", 30000, nullptr, nullptr},
        {F::Qual, "2000000", false, "2000000.0", nullptr, 30000, "Values of Q larger than 1000000 are inadmissible. ", "WARNING !"},
        {F::Vel, "-100", true, " -100.0", "-100.0", -10000, "Recommended values of the initial angular velocity", "Warning!"},
        {F::Vel, "150", false, "150", nullptr, 10000, "Admissible values of the initial angular velocity \nlie in the interval (-100, 100)", "Warning!"},
    };
    for (const Case& c : cases) {
        dlg.Cancel_Click();
        dlg.Show();
        const std::string before = dlg.Pending(c.field);
        script.Shown.clear();
        dlg.Box(c.field)->Set_Text(c.typed);
        EXPECT_EQ(dlg.Check(c.field), c.accepted) << c.typed;
        EXPECT_EQ(dlg.Box(c.field)->Text(), c.box) << c.typed;
        EXPECT_EQ(dlg.Pending(c.field), c.pending ? std::string(c.pending) : before) << c.typed;
        if (c.slide != -1) {
            EXPECT_EQ(dlg.Slide(c.field)->Value(), c.slide) << c.typed;
        }
        if (c.message) {
            ASSERT_EQ(script.Shown.size(), 1u) << c.typed;
            EXPECT_EQ(script.Shown[0].Text.rfind(c.message, 0), 0u) << script.Shown[0].Text;
            EXPECT_EQ(script.Shown[0].Title, c.title);
        } else {
            EXPECT_TRUE(script.Shown.empty()) << c.typed;
        }
    }
}

// Opened after a created example with long values and a Q the Phase view's
// spin raised (not applied yet): each box shows its number from the start,
// and each slide stands at its box's value, at its end beyond its range.
TEST_F(SettingsDialog, BoxesShowTheirStartAndSlidesStandAtTheirValues) {
    dlg.Cancel_Click();
    S.Friction_On = TRUE_FLAG;
    S.Q_Text = " 2";
    S.Angle0_Text = "-113.5698864";
    S.Velocity0_Text = "-0.79233826";
    ASSERT_TRUE(m.Apply_Settings());
    S.Q_Text = " 839684.5464";
    S.Freq_Text = " 1.25";
    dlg.Show();
    struct Case {
        F field;
        const char* box;
        int slide;
    } cases[] = {
        {F::Freq, " 1.25", 1250},
        {F::Qual, " 839684.5464", 30000},
        {F::Angle, "-113.5698864", -11357},
        {F::Vel, "-0.79233826", -1585},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.box);
        EXPECT_EQ(dlg.Box(c.field)->Text(), c.box);
        EXPECT_EQ(dlg.Box(c.field)->cursorPosition(), 0);
        EXPECT_EQ(dlg.Slide(c.field)->Value(), c.slide);
    }
}

TEST(SettingsDialogUnbuilt, CancelBeforeTheFirstShowChangesNothing) {
    Shared_State S;
    model::Torvik_Model m{S};
    plat::Qt_Ui_Services ui;
    m.Ui = &ui;
    m.Init_Defaults();
    const std::string ampl = S.Ampl_Text;
    views::Settings_Dialog dlg{m};
    dlg.Cancel_Click();
    EXPECT_EQ(S.Ampl_Text, ampl);
    dlg.Show();
    EXPECT_EQ(dlg.Box(F::Ampl)->Text(), ampl);
}

TEST_F(SettingsDialog, HugeAngleIsReducedAtOnce) {
    dlg.Box(F::Angle)->Set_Text("1234567890123456789012345");
    EXPECT_TRUE(dlg.Check(F::Angle));
    const double a = num::read_locale(dlg.Pending(F::Angle), '.').value();
    EXPECT_LE(std::abs(a), 180.0);
}

TEST_F(SettingsDialog, FrictionOffAndOnKeepsTheLastQ) {
    dlg.Box(F::Qual)->Set_Text("25");
    ASSERT_TRUE(dlg.Check(F::Qual));
    dlg.Friction_Click(false);
    EXPECT_EQ(dlg.Label_Quality->Text(), " No friction ");
    EXPECT_EQ(dlg.Box(F::Qual)->Text(), "");
    EXPECT_FALSE(dlg.Box(F::Qual)->isEnabled());
    dlg.Friction_Click(true);
    EXPECT_EQ(dlg.Label_Quality->Text(), " Quality Factor Q: ");
    EXPECT_EQ(dlg.Box(F::Qual)->Text(), "25");
    EXPECT_TRUE(dlg.Box(F::Qual)->isEnabled());
    dlg.OK_Click();
    EXPECT_EQ(S.Q_Text, "25");
    EXPECT_DOUBLE_EQ(S.Inv_Q, 1.0 / 25);
}

TEST_F(SettingsDialog, OkAppliesOnlyAChangeOfText) {
    S.Form_Code = "Sy";
    dlg.OK_Click();
    EXPECT_EQ(S.Form_Code, "Sy");  // nothing changed
    dlg.Show();
    dlg.Box(F::Freq)->Set_Text("0.8");  // the same value without the leading blank
    dlg.OK_Click();
    EXPECT_EQ(S.Form_Code, "St");
    EXPECT_EQ(S.Freq_Text, "0.8");
    EXPECT_DOUBLE_EQ(S.Drive_Freq, 0.8);
    EXPECT_FALSE(dlg.isVisible());
}

TEST_F(SettingsDialog, OkNeverAppliesARefusedValue) {
    S.Form_Code = "Sy";
    dlg.Box(F::Freq)->Set_Text("0");  // typed, and OK chosen from the menu at once
    dlg.OK_Click();
    EXPECT_EQ(S.Form_Code, "Sy");
    EXPECT_DOUBLE_EQ(S.Drive_Freq, 0.8);
    EXPECT_EQ(S.Freq_Text, " 0.8");
    EXPECT_TRUE(dlg.isVisible());
    ASSERT_FALSE(script.Shown.empty());
    EXPECT_EQ(script.Shown.back().Title, "Warning !");
}

// Q raised beyond what the model takes by another window (the Phase view's
// spin), the angle changed: OK stores nothing and names the Q.
TEST_F(SettingsDialog, OkNamesAStoredValueTheModelRefuses) {
    program_tests::Expect_OK_Names_Stored_Beyond(
        dlg, S, script, {F::Qual, " 2000000", "Values of Q larger than 1000000 are inadmissible. ", "WARNING !", "2000000.0"}, F::Angle);
}

// Without friction the Q box stands disabled, yet the model reads Q: a
// stored Q it refuses is named, and nothing is stored.
TEST_F(SettingsDialog, OkNamesARefusedValueOfADisabledBox) {
    S.Q_Text = " 2000000";
    dlg.Cancel_Click();
    dlg.Show();
    dlg.Friction_Click(false);
    script.Shown.clear();
    dlg.OK_Click();
    EXPECT_TRUE(dlg.isVisible());
    ASSERT_EQ(script.Shown.size(), 1u);
    EXPECT_EQ(script.Shown[0].Text, "Values of Q larger than 1000000 are inadmissible. ");
    EXPECT_EQ(S.Friction_On, TRUE_FLAG);
    EXPECT_EQ(S.Q_Text, " 2000000");
    dlg.Cancel_Click();
}

// A value refused when its box was left, the focus back in the box and OK
// taken from the menu: refused again, never the pending text.
TEST_F(SettingsDialog, OkFromTheMenuRefusesAgainWhatTheBoxRefused) {
    program_tests::Expect_OK_Refuses_Again(dlg, S, script, F::Qual, "2000000",
                                           "Values of Q larger than 1000000 are inadmissible. ");
    EXPECT_EQ(num::read_plain(dlg.Pending(F::Qual)), 10);
    plat::Text_Box* q = dlg.Box(F::Qual);
    // Emptied, the box returns to the Q accepted before.
    q->Set_Text("");
    dlg.OK_Click();
    EXPECT_EQ(q->Text(), " 10.0");
    EXPECT_FALSE(dlg.isVisible());
    EXPECT_DOUBLE_EQ(S.Inv_Q, 0.1);
}

TEST_F(SettingsDialog, CancelRestoresTheStoredTexts) {
    dlg.Box(F::Ampl)->Set_Text("33");
    dlg.Check(F::Ampl);
    dlg.Friction_Click(false);
    dlg.Cancel_Click();
    EXPECT_EQ(dlg.Pending(F::Ampl), S.Ampl_Text);
    EXPECT_EQ(dlg.Box(F::Ampl)->Text(), S.Ampl_Text);
    EXPECT_TRUE(dlg.Friction_Value());
    EXPECT_EQ(dlg.Box(F::Qual)->Text(), S.Q_Text);
}

TEST_F(SettingsDialog, KeyFilterFollowsTheLocale) {
    dlg.Box(F::Freq)->Set_Text("1");
    dlg.Box(F::Freq)->Set_Sel_Start(1);
    EXPECT_EQ(dlg.Box(F::Freq)->On_Key_Press('.'), '.');
    EXPECT_EQ(dlg.Box(F::Freq)->On_Key_Press(','), 0);
    EXPECT_EQ(dlg.Box(F::Freq)->On_Key_Press('-'), 0);  // the frequency is never negative
    S.Comma_Decimal = TRUE_FLAG;
    EXPECT_EQ(dlg.Box(F::Freq)->On_Key_Press(','), ',');
    EXPECT_EQ(dlg.Box(F::Freq)->On_Key_Press('.'), 0);
    dlg.Box(F::Freq)->Set_Text("1,5");
    EXPECT_EQ(dlg.Box(F::Freq)->On_Key_Press(','), 0);  // one separator only
    dlg.Box(F::Angle)->Set_Text("");
    dlg.Box(F::Angle)->Set_Sel_Start(0);
    EXPECT_EQ(dlg.Box(F::Angle)->On_Key_Press('-'), '-');
    dlg.Box(F::Angle)->Set_Text("-5");
    dlg.Box(F::Angle)->Set_Sel_Start(0);
    EXPECT_EQ(dlg.Box(F::Angle)->On_Key_Press('3'), 0);  // nothing in front of the minus
    EXPECT_EQ(dlg.Box(F::Angle)->On_Key_Press('-'), 0);
}

TEST_F(SettingsDialog, InfoWithoutAmplitudeNeedsNoPower) {
    dlg.Box(F::Ampl)->Set_Text("0");
    dlg.Check(F::Ampl);
    script.Shown.clear();
    dlg.Info_Click();
    ASSERT_EQ(script.Shown.size(), 1u);
    EXPECT_EQ(script.Shown[0].Title, "Info");
    EXPECT_EQ(script.Shown[0].Text.find("critical value of the quality factor"), std::string::npos);
    EXPECT_EQ(script.Shown[0].Text.find("inf"), std::string::npos);
}

// Cancel closes the dialog also while a box holds a value that its check
// refuses: the focus moving to Cancel runs no check, so no warning stands in
// the way, and the stored settings stay.
TEST_F(SettingsDialog, CancelWorksWhileABoxHoldsARefusedValue) {
    QApplication::setActiveWindow(&dlg);
    for (F f : {F::Freq, F::Qual}) {
        dlg.Show();
        QApplication::setActiveWindow(&dlg);
        const std::string freq = S.Freq_Text, q = S.Q_Text;
        plat::Text_Box* box = dlg.Box(f);
        box->setFocus(Qt::TabFocusReason);
        ASSERT_TRUE(box->hasFocus());
        box->Set_Text(f == F::Freq ? "50" : "0.01");
        script.Shown.clear();
        // A click: the press takes the focus, the release clicks.
        dlg.Command_Cancel->setFocus(Qt::MouseFocusReason);
        dlg.Command_Cancel->click();
        EXPECT_TRUE(script.Shown.empty()) << script.Shown.front().Text;
        EXPECT_FALSE(dlg.isVisible());
        EXPECT_EQ(S.Freq_Text, freq);
        EXPECT_EQ(S.Q_Text, q);
        EXPECT_EQ(dlg.Pending(f), f == F::Freq ? freq : q);
    }
    // Leaving the box for another control still checks it.
    dlg.Show();
    QApplication::setActiveWindow(&dlg);
    dlg.Box(F::Freq)->setFocus(Qt::TabFocusReason);
    dlg.Box(F::Freq)->Set_Text("50");
    script.Shown.clear();
    dlg.Box(F::Ampl)->setFocus(Qt::TabFocusReason);
    ASSERT_EQ(script.Shown.size(), 1u);
    EXPECT_EQ(script.Shown[0].Title, "Warning !");
}

// The dialog opens centred over the window it was opened from, as a fixed
// dialog without minimise or maximise buttons, within the screen.
TEST_F(SettingsDialog, OpensCentredOverItsOwner) {
    dlg.Cancel_Click();
    plat::Form view;
    view.Set_Geometry_Twips(0, 0, 11745, 8415);
    view.Show();
    dlg.Show(&view);
    EXPECT_FALSE(dlg.windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
    EXPECT_EQ(dlg.minimumSize(), dlg.maximumSize());
    const QPoint mid = dlg.frameGeometry().center(), centre = view.frameGeometry().center();
    EXPECT_LE(std::abs(mid.x() - centre.x()), 1);
    EXPECT_TRUE(dlg.screen()->availableGeometry().contains(dlg.frameGeometry()));
    // Within the screen even when the window it was opened from is not.
    dlg.Cancel_Click();
    view.move(view.screen()->availableGeometry().right() - 100, 0);
    dlg.Show(&view);
    EXPECT_TRUE(dlg.screen()->availableGeometry().contains(dlg.frameGeometry()));
    dlg.Cancel_Click();
    view.Hide();
}

}  // namespace

// A program with three rows (Q under Properties; angle and velocity) gets
// three boxes, checks each by its own rule and applies exactly those texts.
TEST(SettingsRows, ThreeRowListBuildsAndAppliesThreeRows) {
    test_guards::Separator_Guard separator{'.'};
    Shared_State S;
    model::Torvik_Model m{S};
    plat::Qt_Ui_Services ui;
    m.Ui = &ui;
    m.Init_Defaults();
    views::Settings_Layout layout = views::Driven_Settings();
    layout.Rows.erase(layout.Rows.begin(), layout.Rows.begin() + 2);  // no drive
    layout.Rows[0].Top = 780;
    layout.Checks[0].Top = 300;
    layout.Properties_Height = 1800;
    views::Settings_Dialog dlg{m, layout};
    dlg.Show();
    ASSERT_EQ(dlg.Rows(), 3);
    ASSERT_NE(dlg.Check3D1, nullptr);
    // The two frames and the buttons move up with the shorter Properties.
    EXPECT_LT(dlg.Command_OK->y(), plat::Twips_To_Pixels(6240));

    const std::string freq = S.Freq_Text, ampl = S.Ampl_Text;
    plat::Dialog_Script script;
    dlg.Friction_Click(true);
    EXPECT_TRUE(dlg.Box(0)->isEnabled());
    const char* typed[3] = {"25", "-190", "2.5"};
    for (int f = 0; f < 3; ++f) {
        dlg.Box(f)->Set_Text(typed[f]);
        EXPECT_TRUE(dlg.Check(f)) << f;
    }
    EXPECT_EQ(dlg.Pending(1), "170.0");  // the angle row wraps its degrees
    EXPECT_TRUE(script.Shown.empty());
    dlg.OK_Click();
    EXPECT_FALSE(dlg.isVisible());
    EXPECT_EQ(S.Form_Code, "St");
    EXPECT_EQ(S.Q_Text, "25");
    EXPECT_EQ(S.Angle0_Text, "170.0");
    EXPECT_EQ(S.Velocity0_Text, "2.5");
    EXPECT_EQ(S.Friction_On, TRUE_FLAG);
    EXPECT_EQ(S.Freq_Text, freq);  // rows the program lacks stay as they were
    EXPECT_EQ(S.Ampl_Text, ampl);
    // Applied to the model.
    EXPECT_DOUBLE_EQ(1 / S.Inv_Q, 25);
    EXPECT_DOUBLE_EQ(S.Angle0, 170 * S.Pi / 180);
    // A value outside its row's range is refused by that row.
    dlg.Show();
    dlg.Box(0)->Set_Text("0.05");
    EXPECT_FALSE(dlg.Check(0));
    ASSERT_EQ(script.Shown.size(), 1u);
    EXPECT_EQ(script.Shown.front().Title, "WARNING !");
    m.Ui = nullptr;
}
