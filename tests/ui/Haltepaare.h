#pragma once

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

// A key held on a busy machine: its press, then the display's repeats as a release and a press at
// the same moment that Qt does not mark as repeats, then its release. Timestamps in milliseconds
// from `ab`; the repeats begin half a second after the press, as keyboards repeat.
// Keys from the keyboard carry its scan code; made-up ones do not.
inline constexpr quint32 Scancode = 39;

inline void UnmarkiertHalten(QWidget& fenster, Qt::Key taste, Qt::KeyboardModifiers mods,
                             int wiederholungen, unsigned long ab) {
    const QString text = taste >= Qt::Key_A && taste <= Qt::Key_Z
                             ? QString(QChar(u'a' + (taste - Qt::Key_A)))
                             : QString();
    const auto senden = [&](QEvent::Type typ, unsigned long zeit) {
        QKeyEvent e(typ, taste, mods, Scancode, 0, 0, text);
        e.setTimestamp(zeit);
        QWidget* ziel =
            QApplication::focusWidget() != nullptr ? QApplication::focusWidget() : &fenster;
        QApplication::sendEvent(ziel, &e);
    };
    senden(QEvent::KeyPress, ab);
    unsigned long zeit = ab + 500;
    for (int i = 0; i < wiederholungen; ++i, zeit += 30) {
        senden(QEvent::KeyRelease, zeit);
        senden(QEvent::KeyPress, zeit);
    }
    senden(QEvent::KeyRelease, zeit);
}
