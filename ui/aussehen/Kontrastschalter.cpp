#include "Kontrastschalter.h"

#include "formular/Baumfarben.h"
#include "formular/Kontrast.h"
#include "ui/Bausteine.h"
#include "ui/baum/Baumansicht.h"
#include "ui/fenster/Einstellungen.h"
#include "ui/fenster/Quirlanu.h"
#include "ui/fenster/TastenRegel.h"

#include <QApplication>
#include <QEvent>
#include <QMenu>

#include <array>

namespace quirlan {
namespace {

const QString Schluessel = QStringLiteral("Kontrast/an");

// The roles a text is drawn in, each with the role of the background under it.
struct Rollenpaar {
    QPalette::ColorRole grund;
    QPalette::ColorRole schrift;
};
constexpr std::array<Rollenpaar, 4> Rollenpaare{{
    {QPalette::Window, QPalette::WindowText},
    {QPalette::Button, QPalette::ButtonText},
    {QPalette::Base, QPalette::Text},
    {QPalette::Highlight, QPalette::HighlightedText},
}};
constexpr std::array Gruppen{QPalette::Active, QPalette::Inactive, QPalette::Disabled};

// The high-contrast palette of a control, from the roles it sets and its usual colours. Where it
// sets the background or the text of a pair, it gets both, so that what it inherits fits; the
// canvas gets every pair, which the controls without colours of their own inherit.
QPalette Kontrastpalette(const QPalette& eigen, const QPalette& ueblich, bool wurzel) {
    QPalette palette = eigen;
    for (const auto gruppe : Gruppen) {
        for (const auto [grund, schrift] : Rollenpaare) {
            const bool grundEigen = wurzel || eigen.isBrushSet(gruppe, grund);
            if (!grundEigen && !eigen.isBrushSet(gruppe, schrift)) {
                continue;
            }
            // Selected text: light on navy, whatever the style's highlight.
            const QRgb g = grund == QPalette::Highlight
                               ? clNavy
                               : KontrastHintergrund(ueblich.color(gruppe, grund).rgb());
            // Unavailable controls write in the counterpart of the unavailable grey, whatever
            // grey the style chose.
            const QRgb s =
                gruppe == QPalette::Disabled ? clGray : ueblich.color(gruppe, schrift).rgb();
            if (grundEigen) {
                palette.setColor(gruppe, grund, QColor(g));
            }
            palette.setColor(gruppe, schrift, QColor(KontrastSchrift(s, g)));
        }
    }
    return palette;
}

} // namespace

Kontrastschalter::Kontrastschalter(TQuirlanF& fenster) : QObject(&fenster), f_(fenster) {
    setObjectName(QStringLiteral("Kontrastschalter"));
    f_.tasten_->ZusatztasteSetzen(u'K', [this] { Umschalten(); });
    if (const auto einstellungen = Einstellungen();
        einstellungen && einstellungen->value(Schluessel, false).toBool()) {
        Setzen(true);
    }
}

void Kontrastschalter::Umschalten() {
    Setzen(!an_);
    if (auto einstellungen = Einstellungen()) {
        einstellungen->setValue(Schluessel, an_);
    }
}

void Kontrastschalter::Setzen(bool an) {
    if (an == an_) {
        return;
    }
    an_ = an;
    if (an) {
        QWidget* leinwand = f_.Leinwand();
        // Parents before their children, whose inherited colours are the parents' then.
        QList<QWidget*> alle{leinwand};
        alle += leinwand->findChildren<QWidget*>();
        for (QWidget* w : alle) {
            if (w->window() == &f_ && (w == leinwand || w->testAttribute(Qt::WA_SetPalette))) {
                staende_.insert(w, {w, w->palette(), w->palette(), {}});
            }
        }
        for (QWidget* w : alle) {
            if (staende_.contains(w)) {
                Einfaerben(w);
            }
        }
        qApp->installEventFilter(this);
    } else {
        qApp->removeEventFilter(this);
        setzend_ = true;
        for (const Stand& stand : std::as_const(staende_)) {
            if (stand.w) {
                stand.w->setPalette(stand.eigen);
            }
        }
        setzend_ = false;
        staende_.clear();
    }
    SonderfarbenSetzen();
}

void Kontrastschalter::Einfaerben(QWidget* w) {
    Stand& stand = staende_[w];
    setzend_ = true;
    w->setPalette(Kontrastpalette(stand.eigen, stand.ueblich, w == f_.Leinwand()));
    setzend_ = false;
    stand.gesetzt = w->palette();
}

QPalette Kontrastschalter::UeblichVon(const QWidget* w) const {
    for (const QWidget* v = w; v != nullptr; v = v->parentWidget()) {
        if (const auto stand = staende_.constFind(v); stand != staende_.cend() && stand->w == v) {
            return stand->ueblich;
        }
    }
    return w->palette();
}

void Kontrastschalter::Uebernehmen(QWidget* w) {
    const QPalette jetzt = w->palette();
    auto stand = staende_.find(w);
    if (stand == staende_.end() || stand->w != w) {
        // A control made while high contrast is on: the roles it sets are the game's.
        staende_.insert(w, {w, jetzt, jetzt.resolve(UeblichVon(w->parentWidget())), {}});
        return;
    }
    for (const auto gruppe : Gruppen) {
        for (int r = 0; r < QPalette::NColorRoles; ++r) {
            const auto rolle = static_cast<QPalette::ColorRole>(r);
            if (jetzt.isBrushSet(gruppe, rolle) &&
                (!stand->gesetzt.isBrushSet(gruppe, rolle) ||
                 jetzt.brush(gruppe, rolle) != stand->gesetzt.brush(gruppe, rolle))) {
                stand->eigen.setBrush(gruppe, rolle, jetzt.brush(gruppe, rolle));
                stand->ueblich.setBrush(gruppe, rolle, jetzt.brush(gruppe, rolle));
            }
        }
    }
}

// While on, a palette the game sets is its usual one; the control and those on it that have
// colours of their own are coloured again from it.
bool Kontrastschalter::eventFilter(QObject* ziel, QEvent* ereignis) {
    if (ereignis->type() != QEvent::PaletteChange || setzend_) {
        return false;
    }
    auto* w = qobject_cast<QWidget*>(ziel);
    if (w == nullptr || w->window() != &f_ || !f_.Leinwand()->isAncestorOf(w) ||
        !w->testAttribute(Qt::WA_SetPalette)) {
        return false;
    }
    Uebernehmen(w);
    Einfaerben(w);
    for (QWidget* kind : w->findChildren<QWidget*>()) {
        if (const auto stand = staende_.find(kind); stand != staende_.end() && stand->w == kind) {
            stand->ueblich = stand->eigen.resolve(UeblichVon(kind->parentWidget()));
            Einfaerben(kind);
        }
    }
    return false;
}

// What is drawn without a palette: the terms' size, the marks in the labels, the trees, and the
// stroke through the captions of unavailable actions and buttons, which tells them apart by more
// than their shade.
void Kontrastschalter::SonderfarbenSetzen() {
    const Steuerelemente& c = f_.c;
    for (Knopf* knopf : f_.Leinwand()->findChildren<Knopf*>()) {
        knopf->GesperrtDurchstreichen(an_);
    }
    for (RadioTextLinks* aktion : f_.Leinwand()->findChildren<RadioTextLinks*>()) {
        aktion->GesperrtDurchstreichen(an_);
    }
    for (Beschriftung* term : {c.AufgabeL, c.Mem0L, c.Mem1L, c.Mem2L}) {
        term->GroesserZeichnen(an_);
    }
    for (Beschriftung* b : f_.Leinwand()->findChildren<Beschriftung*>()) {
        const QRgb grund = b->palette().color(QPalette::Window).rgb();
        b->MarkenfarbeSetzen(an_ ? KontrastSchrift(Beschriftung::Markenfarbe, grund)
                                 : Beschriftung::Markenfarbe);
    }
    if (auto* baum = f_.Leinwand()->findChild<Baumansicht*>()) {
        baum->FarbenSetzen(an_ ? KontrastBaumfarben() : UeblicheBaumfarben);
    }
}

void Kontrastschalter::MenueErgaenzen(QMenu& menue) {
    QAction* kontrast = menue.addAction(tr("Hoher Kontrast (K)"));
    kontrast->setCheckable(true);
    kontrast->setChecked(an_);
    connect(kontrast, &QAction::triggered, this, &Kontrastschalter::Umschalten);
}

} // namespace quirlan

void TQuirlanF::KontrastVorgeben() {
    findChild<quirlan::Kontrastschalter*>()->Setzen(true);
}
