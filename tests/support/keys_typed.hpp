// Keys typed into a control as a user types them: each character a key
// press and release sent to the control, through its key filter.
#pragma once

#include <QCoreApplication>
#include <QKeyEvent>
#include <QString>
#include <QWidget>
#include <string>

namespace program_tests {

inline void Type_Keys(QWidget* w, const std::string& keys) {
    for (const char ch : keys) {
        const QString text(QChar::fromLatin1(ch));
        const int key = QChar::fromLatin1(ch).toUpper().unicode();
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
        QCoreApplication::sendEvent(w, &press);
        QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
        QCoreApplication::sendEvent(w, &release);
    }
}

}  // namespace program_tests
