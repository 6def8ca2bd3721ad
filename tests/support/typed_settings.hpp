// Values typed into a program's Settings dialog: each program's table of
// what the box, its slide, the pending setting and the messages make of
// them, run by one routine.
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <limits>
#include <string>

#include "dialogs.hpp"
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

}  // namespace program_tests
