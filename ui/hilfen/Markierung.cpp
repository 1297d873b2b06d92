/*
 * Frames a control with a widget laid over it as the control's sibling. Umrahmen moves the frame
 * into the control's parent, fits it to the control's rectangle grown by Rand on each side and
 * raises it, or hides it for nullptr.
 */
#include "Markierung.h"

#include "ui/Skalierung.h"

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
    Platzieren(this, Entwurf(steuerelement).adjusted(-Rand, -Rand, Rand, Rand));
    show();
    raise();
}

void Markierung::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // The frame and its margin grow with the layout.
    const qreal faktor = Faktor(this);
    // Half the pen's width, so the inset keeps the whole stroke inside the widget: at factor 2 the
    // pen is 6 wide and the inset is 3.
    const qreal halb = 1.5 * faktor;
    painter.setPen(QPen(QColor(Rahmenfarbe), Rand * faktor));
    painter.drawRoundedRect(QRectF(rect()).adjusted(halb, halb, -halb, -halb), 4 * faktor,
                            4 * faktor);
}

} // namespace quirlan
