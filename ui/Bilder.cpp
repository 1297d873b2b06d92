/*
 * Draws the game's small pictures with vector paths instead of loading image files: status glyphs
 * for icons, the cup for the cup column, and the program icon from a resource folder. GlyphMalen
 * draws each glyph on a 16 x 16 grid, and GlyphSymbol paints that grid into eight pixmaps, at four
 * sizes and two device pixel ratios, which are gathered into one QIcon. PokalMalen draws straight
 * onto the caller's painter and hands its state back unchanged.
 */
#include "Bilder.h"

#include <QDir>
#include <QFileInfo>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace quirlan {

namespace {

const QColor GlyphGruen(0x00, 0x80, 0x00);
const QColor GlyphRot(0xC0, 0x00, 0x00);

// Round caps and joins keep line ends and the tick's corner soft at every scale the glyphs are
// drawn at.
QPen Strich(const QColor& farbe, qreal breite) {
    return QPen(farbe, breite, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

// Draws a glyph into a 16 x 16 square at the origin.
void GlyphMalen(QPainter& painter, Glyph glyph) {
    painter.setRenderHint(QPainter::Antialiasing);
    switch (glyph) {
    case Glyph::Keine:
        break;
    case Glyph::OK: {
        QPainterPath haken;
        haken.moveTo(3, 8.5);
        haken.lineTo(6.5, 12);
        haken.lineTo(13, 4.5);
        painter.setPen(Strich(GlyphGruen, 2.4));
        painter.drawPath(haken);
        break;
    }
    case Glyph::Retry: {
        // Three quarters of a circle from the top round to the right, ending in an arrow upwards.
        painter.setPen(Strich(GlyphGruen, 2));
        // Qt counts angles in sixteenths of a degree, and a positive span runs counter-clockwise,
        // so the arc ends at the right-hand point (13, 8), where the arrow's base is centred.
        painter.drawArc(QRectF(3, 3, 10, 10), 90 * 16, 270 * 16);
        painter.setPen(Qt::NoPen);
        painter.setBrush(GlyphGruen);
        painter.drawPolygon(QPolygonF({QPointF(10.2, 8.5), QPointF(15.8, 8.5), QPointF(13, 4.5)}));
        break;
    }
    case Glyph::No:
        painter.setPen(Strich(GlyphRot, 2));
        painter.drawEllipse(QRectF(2.5, 2.5, 11, 11));
        painter.drawLine(QPointF(4.6, 4.6), QPointF(11.4, 11.4));
        break;
    case Glyph::Abort:
        painter.setPen(Qt::NoPen);
        painter.setBrush(GlyphRot);
        painter.drawEllipse(QRectF(1.5, 1.5, 13, 13));
        painter.setPen(Strich(Qt::white, 2));
        painter.drawLine(QPointF(5.5, 5.5), QPointF(10.5, 10.5));
        painter.drawLine(QPointF(10.5, 5.5), QPointF(5.5, 10.5));
        break;
    }
}

} // namespace

QIcon GlyphSymbol(Glyph glyph) {
    // No glyph gives a null icon, so no pixmaps are made for it.
    if (glyph == Glyph::Keine) {
        return {};
    }
    QIcon symbol;
    // Finer pictures keep the glyph sharp on screens scaled to twice the size; larger ones on the
    // buttons of a larger window (Skalierung), which Qt picks among those of the screen's ratio.
    for (const int faktor : {1, 2}) {
        for (const int groesse : {16, 32, 48, 64}) {
            // For groesse 32 and faktor 2 the pixmap is 64 x 64 pixels with ratio 2, which is 32 x
            // 32 logical; the scale of 2 then stretches the 16 grid to fill it.
            QPixmap bild(groesse * faktor, groesse * faktor);
            bild.setDevicePixelRatio(faktor);
            // A new QPixmap's content is undefined, so it is cleared before drawing.
            bild.fill(Qt::transparent);
            QPainter painter(&bild);
            if (groesse != 16) {
                painter.scale(groesse / 16.0, groesse / 16.0);
            }
            GlyphMalen(painter, glyph);
            painter.end();
            symbol.addPixmap(bild);
        }
    }
    return symbol;
}

void PokalMalen(QPainter& painter, const QRectF& feld, const QColor& farbe) {
    // The save and restore return the caller's pen, brush and transform, so the text Pokalsaeule
    // draws afterwards is not affected.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.translate(feld.topLeft());
    // Designed on a 32 x 32 grid.
    painter.scale(feld.width() / 32, feld.height() / 32);

    QPainterPath henkel;
    henkel.moveTo(8.5, 7);
    henkel.cubicTo(2, 6, 2, 15, 11, 16);
    henkel.moveTo(23.5, 7);
    henkel.cubicTo(30, 6, 30, 15, 21, 16);
    painter.setPen(Strich(farbe, 2.2));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(henkel);

    QPainterPath schale;
    schale.moveTo(7.5, 4);
    schale.lineTo(24.5, 4);
    schale.cubicTo(24.5, 14, 21, 19.5, 16, 20.5);
    schale.cubicTo(11, 19.5, 7.5, 14, 7.5, 4);
    painter.setPen(Qt::NoPen);
    painter.setBrush(farbe);
    painter.drawPath(schale);
    // The stem, then the two stacked parts of the base.
    painter.drawRect(QRectF(14.5, 20, 3, 4.5));
    painter.drawRoundedRect(QRectF(10.5, 24, 11, 3), 1, 1);
    painter.drawRoundedRect(QRectF(8, 27, 16, 3.5), 1, 1);
    painter.restore();
}

QIcon Programmsymbol() {
    QIcon symbol;
    for (const QFileInfo& bild :
         QDir(QStringLiteral(":/programmsymbol")).entryInfoList(QDir::Files)) {
        symbol.addFile(bild.filePath());
    }
    return symbol;
}

} // namespace quirlan
