#pragma once

#include <QObject>
#include <QRect>
#include <QSize>

class QAbstractButton;
class QFont;
class QWidget;

namespace quirlan {

// The layout is drawn in design pixels: those of the window at its design size (725 x 491 in
// Qt's device-independent pixels). A canvas with more room shows every control, font and picture
// larger by one factor, centred; at the design size and below the factor is 1. Code that places
// or sizes a control, or gives it a font, after it was built does so in design pixels through
// these functions; paint code that draws fixed pixel sizes multiplies them by Faktor().

// Puts a control at this place of its parent, in design pixels.
void Platzieren(QWidget* steuerelement, const QRect& entwurf);
// Gives a control its own font at its design size.
void SchriftSetzen(QWidget* steuerelement, const QFont& entwurf);
// A button's picture at its design size.
void SymbolgroesseSetzen(QAbstractButton* knopf, QSize entwurf);
// Where a control lies in its parent, in design pixels.
[[nodiscard]] QRect Entwurf(const QWidget* steuerelement);
// The control's font at its design size.
[[nodiscard]] QFont Entwurfsschrift(const QWidget* steuerelement);
// How much larger than designed the control is drawn.
[[nodiscard]] qreal Faktor(const QWidget* steuerelement);

// Keeps the controls on a canvas scaled to the canvas's size: the factor is the largest at which
// the design size fits, never below 1, and the layout is centred in the room left over.
class Skalierung : public QObject {
    Q_OBJECT

public:
    // `grundgroesse`: the design size, unless the canvas's minimum size is larger.
    Skalierung(QWidget* leinwand, QSize grundgroesse);

    // The area the layout is drawn for: the base size, or the canvas's minimum where that is larger
    // (while the tree view is shown).
    [[nodiscard]] QSize Entwurfsgroesse() const;
    [[nodiscard]] qreal Faktor() const { return faktor_; }
    // Scales anew for the canvas's size and the design size, which may have changed.
    void Anpassen();
    // Places and sizes one control, with its font and picture, at the present factor.
    void Anwenden(QWidget* steuerelement) const;

protected:
    bool eventFilter(QObject* ziel, QEvent* ereignis) override;

private:
    [[nodiscard]] QRect Skaliert(const QWidget* steuerelement, const QRect& entwurf) const;

    QWidget* leinwand_;
    QSize grund_;
    qreal faktor_ = 1;
    QPoint versatz_; // where the scaled layout begins on the canvas
};

} // namespace quirlan
