// The custom maxima of the graphs typed into a program's Options: each
// program's table of what the box, its slide and the messages make of a
// typed angle or velocity, run by one routine.
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <optional>
#include <string>

#include "dialogs.hpp"
#include "numbers.hpp"
#include "options_dialog.hpp"

namespace program_tests {

struct Typed_Maximum {
    const char* typed;
    bool angle;          // the angle's box, else the velocity's
    bool message;        // a message is shown
    const char* box;     // what the box holds after
    int slide = -1;      // where its slide stands after; -1 leaves it unchecked
};

// The message a refused maximum shows.
struct Maximum_Message {
    std::string Text, Title;
};

// Each case typed into its box and the box left, in turn; `script` catches
// the messages, and every one shown is `message` when that is given.
inline void Expect_Typed_Maxima(views::Options_Dialog& options, plat::Dialog_Script& script,
                                std::initializer_list<Typed_Maximum> cases,
                                const std::optional<Maximum_Message>& message = std::nullopt) {
    for (const Typed_Maximum& c : cases) {
        SCOPED_TRACE(c.typed);
        script.Shown.clear();
        plat::Text_Box* box = c.angle ? options.Max_Angle : options.Max_Velocity;
        box->Set_Text(c.typed);
        if (c.angle)
            options.Max_Angle_Lost_Focus();
        else
            options.Max_Velocity_Lost_Focus();
        EXPECT_EQ(box->Text(), c.box);
        if (c.slide >= 0) {
            EXPECT_EQ((c.angle ? options.Max_Angle_Scroll : options.Max_Vel_Scroll)->Value(), c.slide);
        }
        ASSERT_EQ(script.Shown.size(), c.message ? 1u : 0u);
        if (c.message && message) {
            EXPECT_EQ(script.Shown[0].Text, message->Text);
            EXPECT_EQ(script.Shown[0].Title, message->Title);
        }
    }
}


// A maximum typed and OK taken at once, from the menu: the focus is still in
// the box, which OK checks first. A value brought to a limit with a message
// keeps the dialog open showing the limit; the OK that closes the dialog
// commits what the box shows.
struct Typed_Then_OK {
    const char* typed;
    bool angle;       // the angle's box, else the velocity's
    bool message;     // the box's range message is shown
    const char* box;  // what the box shows when the dialog closes
};

inline void Expect_OK_Commits_What_The_Box_Shows(views::Options_Dialog& options, const Shared_State& S,
                                                 plat::Dialog_Script& script,
                                                 std::initializer_list<Typed_Then_OK> cases) {
    for (const Typed_Then_OK& c : cases) {
        SCOPED_TRACE(c.typed);
        options.Show();
        plat::Text_Box* box = c.angle ? options.Max_Angle : options.Max_Velocity;
        box->On_Got_Focus();
        box->Set_Text(c.typed);
        script.Shown.clear();
        options.OK_Click();
        ASSERT_EQ(script.Shown.size(), c.message ? 1u : 0u);
        EXPECT_EQ(options.isVisible(), c.message);
        EXPECT_EQ(box->Text(), c.box);
        if (c.message) options.OK_Click();
        EXPECT_FALSE(options.isVisible());
        const double shown = num::read_plain(c.box);
        if (c.angle) {
            EXPECT_FLOAT_EQ(S.Custom_Max_Angle, static_cast<float>(shown * S.Pi / 180));
        } else {
            EXPECT_FLOAT_EQ(S.Custom_Max_Velocity, static_cast<float>(shown));
        }
    }
}

}  // namespace program_tests
