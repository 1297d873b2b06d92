/*
 * A push button that, while disabled and switched on for it, paints its caption struck through. In
 * every other case it paints as a normal push button.
 */
#include "Knopf.h"

#include <QStyleOptionButton>
#include <QStylePainter>

namespace quirlan {

void Durchgestrichen(QPainter& painter) {
    QFont schrift = painter.font();
    schrift.setStrikeOut(true);
    painter.setFont(schrift);
}

void Knopf::GesperrtDurchstreichen(bool an) {
    if (an != durchstreichen_) {
        durchstreichen_ = an;
        // Repaints only when the setting actually changes.
        update();
    }
}

void Knopf::paintEvent(QPaintEvent* event) {
    if (!durchstreichen_ || isEnabled()) {
        QPushButton::paintEvent(event);
        return;
    }
    // As the button draws itself, with the caption's font struck through.
    QStylePainter painter(this);
    // The struck font must be set before drawControl, which draws the caption with the painter's
    // font.
    Durchgestrichen(painter);
    QStyleOptionButton option;
    initStyleOption(&option);
    painter.drawControl(QStyle::CE_PushButton, option);
}

} // namespace quirlan
