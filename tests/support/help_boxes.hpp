// A program's help boxes, each with its title and the words its text holds:
// one table a program, run by one routine.
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

#include "dialogs.hpp"

namespace program_tests {

struct Help_Box {
    void (*box)();
    const char* title;
    const char* words;
};

// Where a box's words stand in its text.
enum class Words_At { Start, Anywhere };

// Each box shown alone, once, with its title and its words: an OK box with
// the icon given. `also(box, shown)` looks further at what was shown.
template <class Also>
void Expect_Help_Boxes(std::initializer_list<Help_Box> boxes, Words_At at, plat::Msg_Icon icon, Also&& also) {
    for (const Help_Box& b : boxes) {
        SCOPED_TRACE(b.words);
        plat::Dialog_Script script;
        b.box();
        ASSERT_EQ(script.Shown.size(), 1u) << b.title;
        const plat::Shown_Dialog& shown = script.Shown[0];
        EXPECT_EQ(shown.Title, b.title);
        if (at == Words_At::Start) {
            EXPECT_EQ(shown.Text.rfind(b.words, 0), 0u) << shown.Text;
        } else {
            EXPECT_NE(shown.Text.find(b.words), std::string::npos) << shown.Text;
        }
        EXPECT_EQ(shown.Icon, icon);
        EXPECT_EQ(shown.Buttons, plat::Msg_Buttons::OK);
        also(b, shown);
    }
}

// Each box an OK box of information.
inline void Expect_Help_Boxes(std::initializer_list<Help_Box> boxes, Words_At at) {
    Expect_Help_Boxes(boxes, at, plat::Msg_Icon::Information, [](const Help_Box&, const plat::Shown_Dialog&) {});
}

}  // namespace program_tests
