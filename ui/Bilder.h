#pragma once

#include <QColor>
#include <QIcon>
#include <QRectF>

class QPainter;

namespace quirlan {

// The stock glyphs of the bitmap buttons; they only decorate.
enum class Glyph { Keine, OK, Retry, No, Abort };

[[nodiscard]] QIcon GlyphSymbol(Glyph glyph);

// A trophy cup filling the square `feld`.
void PokalMalen(QPainter& painter, const QRectF& feld, const QColor& farbe);

// The window's icon, 32 x 32: a yellow cup on navy.
[[nodiscard]] QIcon Programmsymbol();

} // namespace quirlan
