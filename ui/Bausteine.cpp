#include "Bausteine.h"

#include "Bilder.h"

#include <QMouseEvent>
#include <QPainter>
#include <QRegularExpression>
#include <QStyleOptionButton>
#include <QStyleOptionFocusRect>
#include <QStylePainter>
#include <qdrawutil.h>

namespace quirlan {

namespace {

QStringList Zeilen(const QString& text) {
    static const QRegularExpression umbruch(QStringLiteral("\r\n|\r|\n"));
    return text.split(umbruch);
}

} // namespace

Beschriftung::Beschriftung(QWidget* parent) : QLabel(parent) {
    setTextFormat(Qt::PlainText);
}

void Beschriftung::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    painter.setFont(font());
    painter.setPen(palette().color(foregroundRole()));
    const int hoehe = Zeilenhoehe();
    int oben = 0;
    for (const QString& zeile : Zeilen(text())) {
        if (oben >= height()) {
            break;
        }
        ZeileZeichnen(painter, zeile, oben);
        oben += hoehe;
    }
}

int Beschriftung::Zeilenhoehe() const {
    return fontMetrics().height();
}

void Beschriftung::ZeileZeichnen(QPainter& painter, const QString& zeile, int oben) const {
    const QFontMetrics metrik = fontMetrics();
    // Integer halving like the original's centring; a negative start cuts both ends alike.
    const int links = (width() - metrik.horizontalAdvance(zeile)) / 2;
    painter.drawText(links, oben + metrik.ascent(), zeile);
}

int Pokalsaeule::Zeilenhoehe() const {
    // The cup text has nine lines with the lowest cup on the last; nine rows fill the column.
    constexpr int Zeilen = 9;
    return (height() + Zeilen - 1) / Zeilen;
}

int Pokalsaeule::Zeichenbreite(QChar zeichen) const {
    if (zeichen == u'%') {
        // A cup is square and as tall as the font.
        return font().pixelSize() > 0 ? font().pixelSize() : fontMetrics().height();
    }
    return fontMetrics().horizontalAdvance(zeichen);
}

void Pokalsaeule::ZeileZeichnen(QPainter& painter, const QString& zeile, int oben) const {
    int breite = 0;
    for (const QChar zeichen : zeile) {
        breite += Zeichenbreite(zeichen);
    }
    const QFontMetrics metrik = fontMetrics();
    const QColor farbe = painter.pen().color();
    int links = (width() - breite) / 2;
    for (const QChar zeichen : zeile) {
        const int b = Zeichenbreite(zeichen);
        if (zeichen == u'%') {
            const int rand = (Zeilenhoehe() - b) / 2;
            PokalMalen(painter, QRectF(links, oben + rand, b, b), farbe);
        } else {
            painter.drawText(links, oben + metrik.ascent(), QString(zeichen));
        }
        links += b;
    }
}

void RadioTextLinks::paintEvent(QPaintEvent* /*event*/) {
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);

    const int markeBreite = style()->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, &option, this);
    const int markeHoehe = style()->pixelMetric(QStyle::PM_ExclusiveIndicatorHeight, &option, this);
    const int abstand = style()->pixelMetric(QStyle::PM_RadioButtonLabelSpacing, &option, this);

    QStyleOptionButton marke = option;
    marke.rect = QRect(width() - markeBreite, (height() - markeHoehe) / 2, markeBreite, markeHoehe);
    painter.drawPrimitive(QStyle::PE_IndicatorRadioButton, marke);

    const QRect textFeld(0, 0, width() - markeBreite - abstand, height());
    int ausrichtung = Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine;
    ausrichtung |= style()->styleHint(QStyle::SH_UnderlineShortcut, &option, this)
                       ? Qt::TextShowMnemonic
                       : Qt::TextHideMnemonic;
    painter.drawItemText(textFeld, ausrichtung, option.palette, isEnabled(), text(),
                         QPalette::WindowText);

    if (option.state & QStyle::State_HasFocus) {
        QStyleOptionFocusRect fokus;
        fokus.initFrom(this);
        fokus.rect = style()
                         ->itemTextRect(fontMetrics(), textFeld, ausrichtung, isEnabled(), text())
                         .adjusted(-1, 0, 1, 0) &
                     rect();
        painter.drawPrimitive(QStyle::PE_FrameFocusRect, fokus);
    }
}

bool RadioTextLinks::hitButton(const QPoint& pos) const {
    return rect().contains(pos);
}

void RadioTextLinks::mouseDoubleClickEvent(QMouseEvent* event) {
    event->accept();
}

void Gruppenrahmen::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    const QFontMetrics metrik = fontMetrics();
    const int mitte = metrik.height() / 2;
    qDrawShadeRect(&painter, QRect(0, mitte, width(), height() - mitte), palette(), true, 1, 0);
    if (!title().isEmpty()) {
        const QRect titel(8, 0, metrik.horizontalAdvance(title()) + 4, metrik.height());
        painter.fillRect(titel, palette().color(QPalette::Window));
        painter.setPen(palette().color(QPalette::WindowText));
        painter.drawText(titel, Qt::AlignCenter | Qt::TextSingleLine, title());
    }
}

} // namespace quirlan
