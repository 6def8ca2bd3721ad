// Every frame, picture, label and control a window shows lies inside that
// window, and inside the control that holds it, at the window's opening size
// and, where a user may resize it, at its smallest and at a larger size: a
// control beyond the window's edge, or beyond the edge of the frame that
// holds it, is one the user sees cut off. The check walks a window's visible
// widgets (menus, tooltips and dialogs, windows of their own, aside).
// window_bounds_cases.hpp runs it over every window of a program; the
// launcher checks its one window with `Expect_Inside_At_Sizes`.
#pragma once

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QWidget>
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "events.hpp"
#include "form.hpp"
#include "picture.hpp"

namespace program_tests {

// A widget as a failure names it: its object name, else its class with the
// words it shows, and the caption of the frame it stands in.
inline std::string Widget_Name(const QWidget* w) {
    if (!w->objectName().isEmpty()) return w->objectName().toStdString();
    std::string name = dynamic_cast<const plat::Picture*>(w) ? "plat::Picture" : w->metaObject()->className();
    QString text;
    if (auto* l = qobject_cast<const QLabel*>(w)) text = l->text();
    else if (auto* b = qobject_cast<const QAbstractButton*>(w)) text = b->text();
    else if (auto* g = qobject_cast<const QGroupBox*>(w)) text = g->title();
    else if (auto* e = qobject_cast<const QLineEdit*>(w)) text = e->text();
    if (!text.isEmpty()) name += " \"" + text.toStdString() + "\"";
    for (const QWidget* p = w->parentWidget(); p && !p->isWindow(); p = p->parentWidget())
        if (auto* g = qobject_cast<const QGroupBox*>(p)) return name + " in \"" + g->title().toStdString() + "\"";
    return name;
}

inline std::string Rect_Text(const QRect& r) {
    return std::to_string(r.x()) + "," + std::to_string(r.y()) + " " + std::to_string(r.width()) + "x" +
           std::to_string(r.height());
}

// What of `window`, as it stands, lies outside it or outside the widget
// that holds it, one line each, naming `where` (the window and its size),
// the widget and both rectangles. A picture in a frame also leaves the
// frame's outermost pixels free: over them it would hide the frame's border.
inline std::vector<std::string> Outside_Edges(const QWidget* window, const std::string& where) {
    std::vector<std::string> found;
    const std::function<void(const QWidget*)> walk = [&](const QWidget* holder) {
        for (QObject* o : holder->children()) {
            auto* w = qobject_cast<const QWidget*>(o);
            if (!w || w->isWindow() || !w->isVisible()) continue;
            const std::string name = Widget_Name(w);
            const QRect in_window(w->mapTo(window, QPoint(0, 0)), w->size());
            const bool framed_picture = dynamic_cast<const plat::Picture*>(w) && qobject_cast<const QGroupBox*>(holder);
            const QRect room = framed_picture ? holder->rect().adjusted(1, 1, -1, -1) : holder->rect();
            if (!window->rect().contains(in_window))
                found.push_back(where + ": " + name + " at " + Rect_Text(in_window) + " leaves the window " +
                                Rect_Text(window->rect()));
            else if (!room.contains(w->geometry()))
                found.push_back(where + ": " + name + " at " + Rect_Text(w->geometry()) +
                                (framed_picture ? " covers the border of " : " leaves ") + Widget_Name(holder) + " " +
                                Rect_Text(holder->rect()));
            walk(w);
        }
    };
    walk(window);
    return found;
}

// `form`, shown, checked at its size as it stands and, where a user may
// resize it (not a dialog), at its smallest and at 1.3 times its size; it
// comes back to its size. `name` names it in a failure. Its screen must hold
// it: on a smaller one its smallest size is the screen's free area, where
// its controls may well be cut off.
inline void Expect_Inside_At_Sizes(plat::Form& form, const std::string& name) {
    plat::Do_Events();
    const QSize opening = form.size();
    if (const QScreen* s = form.screen(); s && !s->availableGeometry().contains(form.frameGeometry()))
        ADD_FAILURE() << name << ": " << Rect_Text(form.frameGeometry())
                      << " does not lie within the free area of its screen " << Rect_Text(s->availableGeometry());
    std::vector<QSize> sizes = {opening};
    if (!form.Is_Dialog()) {
        sizes.push_back(form.minimumSize());
        sizes.push_back(opening * 1.3);
    }
    for (const QSize& s : sizes) {
        if (s != form.size()) {
            form.resize(s);
            plat::Do_Events();
        }
        const std::string where = name + " at " + std::to_string(form.width()) + "x" + std::to_string(form.height());
        for (const std::string& f : Outside_Edges(&form, where)) ADD_FAILURE() << f;
    }
    if (form.size() != opening) {
        form.resize(opening);
        plat::Do_Events();
    }
}

}  // namespace program_tests
