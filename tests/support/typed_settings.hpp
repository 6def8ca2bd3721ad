// Values typed into a program's Settings dialog: each program's table of
// what the box, its slide, the pending setting and the messages make of
// them, run by one routine.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <initializer_list>
#include <limits>
#include <string>

#include "dialogs.hpp"
#include "numbers.hpp"
#include "settings_dialog.hpp"

namespace program_tests {

// The slide stays where the dialog's activation put it.
constexpr int KEEP_SLIDE = std::numeric_limits<int>::min();

struct Typed_Setting {
    int field;
    const char* typed;
    bool accepted;
    const char* box;  // what the box holds after
    int slide;        // where the field's slide stands after, or KEEP_SLIDE
    const std::string* message = nullptr;  // the message shown, if any
    const char* title = "";
};

// What an accepted value leaves as the pending setting.
enum class Pending { Box_Text, Unchecked };

// Each case typed into its box of the dialog shown afresh: accepted, the
// pending setting is the box's text without its leading blank (where the
// program keeps it so); refused, the pending setting stays as it was.
inline void Expect_Typed_Settings(views::Settings_Dialog& dlg, plat::Dialog_Script& script,
                                  std::initializer_list<Typed_Setting> cases, Pending pending_kept) {
    for (const Typed_Setting& c : cases) {
        SCOPED_TRACE(c.typed);
        dlg.Cancel_Click();
        dlg.Show();
        const int before = dlg.Slide(c.field)->Value();
        const std::string pending = dlg.Pending(c.field);
        script.Shown.clear();
        dlg.Box(c.field)->Set_Text(c.typed);
        EXPECT_EQ(dlg.Check(c.field), c.accepted);
        EXPECT_EQ(dlg.Box(c.field)->Text(), c.box);
        EXPECT_EQ(dlg.Slide(c.field)->Value(), c.slide == KEEP_SLIDE ? before : c.slide);
        if (c.accepted && pending_kept == Pending::Box_Text) {
            EXPECT_EQ(" " + dlg.Pending(c.field), c.box);
        } else if (!c.accepted) {
            EXPECT_EQ(dlg.Pending(c.field), pending);
        }
        ASSERT_EQ(script.Shown.size(), c.message ? 1u : 0u);
        if (c.message) {
            EXPECT_EQ(script.Shown[0].Text, *c.message);
            EXPECT_EQ(script.Shown[0].Title, c.title);
        }
    }
}


// A setting stored by another window beyond what the model takes (a Q the
// Phase view's spin raised), its box left untouched while the initial angle
// is changed.
struct Stored_Beyond {
    int field;                        // the setting's row
    const char* stored;               // its text as stored
    std::string message;              // what OK says of it
    const char* title;
    const char* box;                  // what its box shows after OK (the focus in it)
};

// OK stores nothing and says which value stops it: the row's range message,
// the focus in its box, the dialog open, the model and the stored settings
// as they were. With a value the model takes in that box, OK applies both.
inline void Expect_OK_Names_Stored_Beyond(views::Settings_Dialog& dlg, Shared_State& S, plat::Dialog_Script& script,
                                          const Stored_Beyond& c, int angle_field) {
    std::string Shared_State::*text = dlg.Layout().Rows[static_cast<size_t>(c.field)].Text;
    S.*text = c.stored;
    const std::string angle_text = S.Angle0_Text;
    const double angle0 = S.Angle0;
    dlg.Cancel_Click();  // opened afresh on the stored settings
    dlg.Show();
    QApplication::setActiveWindow(&dlg);
    dlg.Box(angle_field)->Set_Text("30");
    ASSERT_TRUE(dlg.Check(angle_field));
    script.Shown.clear();
    S.Form_Code = "Sy";
    dlg.OK_Click();
    EXPECT_TRUE(dlg.isVisible());
    ASSERT_EQ(script.Shown.size(), 1u);
    EXPECT_EQ(script.Shown[0].Text, c.message);
    EXPECT_EQ(script.Shown[0].Title, c.title);
    EXPECT_EQ(dlg.Box(c.field)->Text(), c.box);
    EXPECT_TRUE(dlg.Box(c.field)->hasFocus());
    EXPECT_EQ(S.*text, c.stored);
    EXPECT_EQ(S.Angle0_Text, angle_text);
    EXPECT_EQ(S.Angle0, angle0);
    EXPECT_EQ(S.Form_Code, "Sy");

    dlg.Box(c.field)->Set_Text("50");
    dlg.OK_Click();
    EXPECT_FALSE(dlg.isVisible());
    EXPECT_EQ(S.Form_Code, "St");
    EXPECT_EQ(num::read_plain(S.*text), 50);
    EXPECT_DOUBLE_EQ(S.Angle0, 30 * S.Pi / 180);
}

// A value refused when its box was left, the focus back in the box and OK
// taken from the menu: refused again with the row's message, the dialog open
// and the stored text as it was.
inline void Expect_OK_Refuses_Again(views::Settings_Dialog& dlg, Shared_State& S, plat::Dialog_Script& script,
                                    int field, const char* typed, const std::string& message) {
    std::string Shared_State::*text = dlg.Layout().Rows[static_cast<size_t>(field)].Text;
    const std::string stored = S.*text;
    plat::Text_Box* box = dlg.Box(field);
    box->On_Got_Focus();
    box->Set_Text(typed);
    ASSERT_FALSE(dlg.Check(field));
    box->On_Got_Focus();  // the focus back in the box
    script.Shown.clear();
    S.Form_Code = "Sy";
    dlg.OK_Click();
    EXPECT_TRUE(dlg.isVisible());
    ASSERT_EQ(script.Shown.size(), 1u);
    EXPECT_EQ(script.Shown[0].Text, message);
    EXPECT_EQ(S.*text, stored);
    EXPECT_EQ(S.Form_Code, "Sy");
}

}  // namespace program_tests
