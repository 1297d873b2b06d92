/*
 * Scales controls from a design-pixel layout to their canvas's size. The free functions store each
 * control's design rectangle, font and icon size as properties on the control. A Skalierung found
 * on the control or an ancestor turns these into real values at its factor, and reapplies them all
 * on each canvas resize. Without a Skalierung, design values are used unscaled.
 */
#include "Skalierung.h"

#include <QAbstractButton>
#include <QEvent>
#include <QFont>
#include <QVariant>
#include <QWidget>

#include <algorithm>

namespace quirlan {
namespace {

// What a control was given in design pixels, kept on the control itself.
constexpr const char* EntwurfName = "quirlanEntwurf";
constexpr const char* SchriftName = "quirlanEntwurfsschrift";
constexpr const char* SymbolName = "quirlanEntwurfssymbol";

// Walks up from the control itself and returns the first Skalierung that is a direct child of one
// of these widgets; nullptr when none is.
const Skalierung* SkalierungVon(const QWidget* steuerelement) {
    for (const QWidget* w = steuerelement; w != nullptr; w = w->parentWidget()) {
        if (const auto* s = w->findChild<Skalierung*>(QString(), Qt::FindDirectChildrenOnly)) {
            return s;
        }
    }
    return nullptr;
}

void Aufnehmen(QWidget* steuerelement) {
    if (const Skalierung* s = SkalierungVon(steuerelement)) {
        s->Anwenden(steuerelement);
    }
}

// Pixel sizes are rounded and kept at least 1, e.g. 11 px at factor 1.5 becomes 17; point sizes
// scale unrounded; a font with neither is returned unchanged.
QFont Vergroessert(QFont schrift, qreal faktor) {
    if (schrift.pixelSize() > 0) {
        schrift.setPixelSize(std::max(1, qRound(schrift.pixelSize() * faktor)));
    } else if (schrift.pointSizeF() > 0) {
        schrift.setPointSizeF(schrift.pointSizeF() * faktor);
    }
    return schrift;
}

} // namespace

void Platzieren(QWidget* steuerelement, const QRect& entwurf) {
    steuerelement->setProperty(EntwurfName, entwurf);
    // With a Skalierung, Aufnehmen sets the scaled geometry at once instead.
    if (SkalierungVon(steuerelement) == nullptr) {
        steuerelement->setGeometry(entwurf);
    }
    Aufnehmen(steuerelement);
}

void SchriftSetzen(QWidget* steuerelement, const QFont& entwurf) {
    steuerelement->setProperty(SchriftName, entwurf);
    steuerelement->setFont(Vergroessert(entwurf, Faktor(steuerelement)));
}

void SymbolgroesseSetzen(QAbstractButton* knopf, QSize entwurf) {
    knopf->setProperty(SymbolName, entwurf);
    knopf->setIconSize((QSizeF(entwurf) * Faktor(knopf)).toSize());
}

QRect Entwurf(const QWidget* steuerelement) {
    const QVariant entwurf = steuerelement->property(EntwurfName);
    return entwurf.isValid() ? entwurf.toRect() : steuerelement->geometry();
}

// Keeps the control's current font and takes only the size from the nearest own-or-ancestor design
// font; the canvas carries one once a Skalierung exists.
QFont Entwurfsschrift(const QWidget* steuerelement) {
    QFont schrift = steuerelement->font();
    for (const QWidget* w = steuerelement; w != nullptr; w = w->parentWidget()) {
        const QVariant entwurf = w->property(SchriftName);
        if (entwurf.isValid()) {
            const QFont eigene = entwurf.value<QFont>();
            if (eigene.pixelSize() > 0) {
                schrift.setPixelSize(eigene.pixelSize());
            } else {
                schrift.setPointSizeF(eigene.pointSizeF());
            }
            break;
        }
    }
    return schrift;
}

qreal Faktor(const QWidget* steuerelement) {
    const Skalierung* s = SkalierungVon(steuerelement);
    return s != nullptr ? s->Faktor() : 1.0;
}

Skalierung::Skalierung(QWidget* leinwand, QSize grundgroesse)
    : QObject(leinwand), leinwand_(leinwand), grund_(grundgroesse) {
    // Controls without a font of their own take the canvas's, which scales with them.
    leinwand_->setProperty(SchriftName, leinwand_->font());
    // Canvas resizes reach eventFilter; the first Anpassen scales controls that already exist.
    leinwand_->installEventFilter(this);
    Anpassen();
}

QSize Skalierung::Entwurfsgroesse() const {
    return grund_.expandedTo(leinwand_->minimumSize());
}

void Skalierung::Anpassen() {
    const QSize entwurf = Entwurfsgroesse();
    const QSize platz = leinwand_->size();
    // The smaller ratio makes the design fit both ways, floored at 1: a 1450 x 600 canvas on 725 x
    // 491 gives min(2.0, 1.222) = 1.222.
    faktor_ = std::max(1.0, std::min(static_cast<qreal>(platz.width()) / entwurf.width(),
                                     static_cast<qreal>(platz.height()) / entwurf.height()));
    // Half the unused room centres the layout: 1450 - qRound(725 x 1.222) = 564, so x offset 282;
    // negative room gives 0.
    versatz_ = QPoint(std::max(0, (platz.width() - qRound(entwurf.width() * faktor_)) / 2),
                      std::max(0, (platz.height() - qRound(entwurf.height() * faktor_)) / 2));
    Anwenden(leinwand_);
    for (QWidget* w : leinwand_->findChildren<QWidget*>()) {
        Anwenden(w);
    }
}

void Skalierung::Anwenden(QWidget* steuerelement) const {
    if (const QVariant entwurf = steuerelement->property(EntwurfName); entwurf.isValid()) {
        steuerelement->setGeometry(Skaliert(steuerelement, entwurf.toRect()));
    }
    if (const QVariant schrift = steuerelement->property(SchriftName); schrift.isValid()) {
        steuerelement->setFont(Vergroessert(schrift.value<QFont>(), faktor_));
    }
    if (const QVariant symbol = steuerelement->property(SymbolName); symbol.isValid()) {
        static_cast<QAbstractButton*>(steuerelement)
            ->setIconSize((QSizeF(symbol.toSize()) * faktor_).toSize());
    }
}

// Edges are scaled where they lie on the canvas and then rounded, so that controls that touch in
// the design touch at every size, whichever parent they have.
QRect Skalierung::Skaliert(const QWidget* steuerelement, const QRect& entwurf) const {
    // Sums the ancestors' design positions up to the canvas, giving the parent's origin in canvas
    // design pixels.
    QPoint ursprung;
    for (const QWidget* e = steuerelement->parentWidget(); e != nullptr && e != leinwand_;
         e = e->parentWidget()) {
        ursprung += Entwurf(e).topLeft();
    }
    const auto kante = [this](int design) {
        return qRound(design * faktor_);
    };
    // Each edge is its rounded canvas position minus the rounded origin: at factor 1.5, origin x 3
    // and a control 0 to 3 inside give 9 - 5 = 4 wide, and a neighbour at 3 starts at 4.
    const QPoint links(kante(ursprung.x() + entwurf.left()) - kante(ursprung.x()),
                       kante(ursprung.y() + entwurf.top()) - kante(ursprung.y()));
    const QPoint rechts(
        kante(ursprung.x() + entwurf.left() + entwurf.width()) - kante(ursprung.x()),
        kante(ursprung.y() + entwurf.top() + entwurf.height()) - kante(ursprung.y()));
    const QRect skaliert(links, QSize(rechts.x() - links.x(), rechts.y() - links.y()));
    // Only the canvas's direct children take the centring offset; deeper ones move with their
    // parent.
    return steuerelement->parentWidget() == leinwand_ ? skaliert.translated(versatz_) : skaliert;
}

bool Skalierung::eventFilter(QObject* ziel, QEvent* ereignis) {
    if (ziel == leinwand_ && ereignis->type() == QEvent::Resize) {
        Anpassen();
    }
    // Returns false so the canvas still handles the resize itself.
    return false;
}

} // namespace quirlan
