// The words a window shows: the captions of its menus as a user sees them,
// the frame a control stands in, whether a caption shows whole in its label,
// what an item without a window of its own does, and whether the title's
// pendulum swings on under a dialog of its menu bar or another window. The text tables of the
// programs' windows compare these with the captions they expect.
#pragma once

#include <gtest/gtest.h>

#include <QAction>
#include <QFontMetrics>
#include <QGroupBox>
#include <QList>
#include <QMenu>
#include <QMenuBar>
#include <QWidget>
#include <functional>
#include <string>
#include <vector>

#include "controls.hpp"
#include "dialogs.hpp"
#include "events.hpp"
#include "targets.hpp"
#include "title_window.hpp"

namespace program_tests {

// The captions of a menu's items a user sees, "|" between them: separators
// and hidden items are left out, an item without a caption stays as an empty
// place.
inline std::string Items(const QList<QAction*>& actions) {
    std::string out;
    bool first = true;
    for (const QAction* a : actions) {
        if (a->isSeparator() || !a->isVisible()) continue;
        if (!first) out += "|";
        first = false;
        out += a->text().toStdString();
    }
    return out;
}

// The menu under this caption in a menu bar or a menu; none when there is
// none.
inline const QMenu* Menu_Of(const QWidget* bar_or_menu, const char* caption) {
    for (QAction* a : bar_or_menu->actions())
        if (a->text() == caption) return a->menu();
    return nullptr;
}

// The captions a menu under this caption shows, or "(none)".
inline std::string Items_Of(const QWidget* bar_or_menu, const char* caption) {
    const QMenu* m = bar_or_menu ? Menu_Of(bar_or_menu, caption) : nullptr;
    return m ? Items(m->actions()) : std::string("(none)");
}

// The item of a menu bar (or a menu) with this caption; none when there is
// none.
inline QAction* Item_Of(const QWidget* bar_or_menu, const char* caption) {
    for (QAction* a : bar_or_menu->actions())
        if (a->text() == caption) return a;
    return nullptr;
}

// What an item does that opens no window: the title of the box it shows
// (answered No), "nothing", or "(none)" when there is no such item.
inline std::string Box_Of(QAction* item) {
    if (!item) return "(none)";
    plat::Dialog_Script script;
    script.Answer(plat::Msg_Answer::No);
    item->trigger();
    return script.Shown.empty() ? std::string("nothing") : script.Shown[0].Title;
}

// What the title's pendulum does while the modal dialog of its menu bar's
// `item` ("&Settings", "&Options") is open over it: "swings on" or "stops";
// "(none)" when the bar has no such item. The dialog is a stand-in shown
// through `targets`, the title's own.
inline std::string Title_Under_Dialog(views::Title_Window& title, views::Targets& targets, const char* item) {
    QAction* a = Item_Of(title.Menu_Bar(), item);
    if (!a) return "(none)";
    bool swinging = false;
    const auto dialog = [&] {
        plat::Form shown;
        plat::Activation::Window_Activated(&shown);
        swinging = title.Timer_Osc().Enabled();
        plat::Activation::Window_Activated(&title);
    };
    const std::function<void()> settings = targets.Settings_Modal, options = targets.Options_Modal;
    targets.Settings_Modal = dialog;
    targets.Options_Modal = dialog;
    a->trigger();
    targets.Settings_Modal = settings;
    targets.Options_Modal = options;
    return swinging && title.Timer_Osc().Enabled() ? "swings on" : "stops";
}

// What the title's pendulum does while another of the program's windows is
// active over the shown title (one not opened from its menu bar): "swings
// on" or "stops". Once the title is hidden it stops in every program:
// `hidden` gets what it does then.
inline std::string Title_Under_Window(views::Title_Window& title, std::string* hidden = nullptr) {
    plat::Form other;
    plat::Activation::Window_Activated(&other);
    const bool swinging = title.Timer_Osc().Enabled();
    plat::Activation::Window_Activated(&title);
    if (hidden) {
        title.Hide();
        *hidden = title.Timer_Osc().Enabled() ? "swings on" : "stops";
        title.Show();
    }
    return swinging ? "swings on" : "stops";
}

// The caption of the frame a control stands in, or "(none)".
inline std::string Frame_Of(const QWidget* w) {
    for (const QWidget* p = w->parentWidget(); p; p = p->parentWidget())
        if (auto* f = qobject_cast<const QGroupBox*>(p)) return f->title().toStdString();
    return "(none)";
}

// The caption of a label as it shows: the caption itself when the label
// holds all its lines within its frame, else the caption marked cut off.
inline std::string Shown_Whole(const plat::Label* l) {
    const QRect room = l->contentsRect();
    const QRect needed = QFontMetrics(l->font()).boundingRect(QRect(0, 0, room.width(), 100000),
                                                              Qt::TextWordWrap | l->alignment(), l->text());
    const bool inside = l->parentWidget()->rect().contains(l->geometry());
    if (inside && needed.width() <= room.width() && needed.height() <= room.height()) return l->Text();
    return l->Text() + " (cut off)";
}

// One row of a window's text table: what the window shows there and what
// it should show.
struct Text_Case {
    std::string where, shown, expected;
};

inline void Expect_Texts(const std::vector<Text_Case>& cases) {
    for (const Text_Case& c : cases) EXPECT_EQ(c.shown, c.expected) << c.where;
}

}  // namespace program_tests
