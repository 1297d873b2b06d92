/*
 * Draws a rounded frame around one control: Umrahmen makes this widget a sibling of that control,
 * Rand pixels larger on each side, and raises it above; mouse events and focus pass through it.
 */
#include "Markierung.h"

#include <QPainter>
#include <QPen>

namespace quirlan {

namespace {
constexpr int Rand = 3;
}

Markierung::Markierung(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    hide();
}

void Markierung::Umrahmen(QWidget* steuerelement) {
    umrahmt_ = steuerelement;
    if (steuerelement == nullptr) {
        hide();
        return;
    }
    setParent(steuerelement->parentWidget());
    setGeometry(steuerelement->geometry().adjusted(-Rand, -Rand, Rand, Rand));
    show();
    raise();
}

void Markierung::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(Rahmenfarbe), Rand));
    // The 1.5 inset is half the 3-pixel pen, so the whole stroke stays inside the widget.
    painter.drawRoundedRect(QRectF(rect()).adjusted(1.5, 1.5, -1.5, -1.5), 4, 4);
}

} // namespace quirlan
