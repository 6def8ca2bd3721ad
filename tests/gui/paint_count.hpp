// Counts the paints a widget receives, to tell how often it was put on the
// screen.
#pragma once

#include <QEvent>
#include <QObject>
#include <QWidget>

struct Paint_Count : QObject {
    explicit Paint_Count(QWidget* w) { w->installEventFilter(this); }
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Paint) ++Paints;
        return false;
    }
    int Paints = 0;
};
