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

// The window's icon, the same as the menu entry's, in every size the package installs.
[[nodiscard]] QIcon Programmsymbol();

} // namespace quirlan
