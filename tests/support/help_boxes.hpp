// A program's help boxes, each with its title and the words its text holds:
// one table a program, run by one routine; and what a window's help entries
// and its F1 show.
#pragma once

#include <gtest/gtest.h>

#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QShortcut>
#include <initializer_list>
#include <string>

#include "dialogs.hpp"
#include "form.hpp"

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

// Runs the entry `item` of the bar's menu `menu` (or the bar command `menu`
// itself when `item` is empty) and returns the text of the last box it
// showed, "(nothing)" when it showed none.
inline std::string Shown_By(plat::Form& w, plat::Dialog_Script& script, const std::string& menu,
                            const std::string& item = {}) {
    script.Shown.clear();
    for (QAction* a : w.Menu_Bar()->actions()) {
        if (a->text().toStdString() != menu) continue;
        if (item.empty()) {
            a->trigger();
        } else if (a->menu()) {
            for (QAction* i : a->menu()->actions())
                if (i->text().toStdString() == item) i->trigger();
        }
    }
    return script.Shown.empty() ? std::string("(nothing)") : script.Shown.back().Text;
}

// Presses F1 over the window: the text of the last box it showed,
// "(nothing)" when none; "(F1 set N times)" unless the window has one F1
// (several would all stay silent as ambiguous).
inline std::string Shown_By_F1(plat::Form& w, plat::Dialog_Script& script) {
    script.Shown.clear();
    int keys = 0;
    QShortcut* f1 = nullptr;
    for (QShortcut* k : w.findChildren<QShortcut*>())
        if (k->key() == QKeySequence(Qt::Key_F1)) {
            f1 = k;
            ++keys;
        }
    if (keys != 1) return "(F1 set " + std::to_string(keys) + " times)";
    emit f1->activated();
    return script.Shown.empty() ? std::string("(nothing)") : script.Shown.back().Text;
}

}  // namespace program_tests
