#include "Baumbereich.h"

#include "partie/Partie.h"

#include "Baumansicht.h"
#include "ui/Skalierung.h"
#include "ui/fenster/Einstellungen.h"
#include "ui/fenster/Quirlanu.h"
#include "ui/fenster/TastenRegel.h"

#include <QMenu>

namespace quirlan {
namespace {

const QString Schluessel = QStringLiteral("Baum/zeigen");

} // namespace

Baumbereich::Baumbereich(TQuirlanF& fenster)
    : QObject(&fenster), f_(fenster), ansicht_(new Baumansicht(fenster.Leinwand())),
      leinwandBreite_(fenster.Leinwand()->minimumWidth()) {
    Platzieren(ansicht_, QRect(QPoint(Links, 0), Baumansicht::Groesse));
    ansicht_->hide();
    f_.tasten_->ZusatztasteSetzen(u'B', [this] { Umschalten(); });
    if (const auto einstellungen = Einstellungen();
        einstellungen && einstellungen->value(Schluessel, false).toBool()) {
        Setzen(true);
    }
}

bool Baumbereich::An() const {
    return !ansicht_->isHidden();
}

void Baumbereich::Umschalten() {
    Setzen(!An());
    if (auto einstellungen = Einstellungen()) {
        einstellungen->setValue(Schluessel, An());
    }
}

void Baumbereich::Setzen(bool an) {
    if (an == An()) {
        return;
    }
    const int breite = Baumansicht::Groesse.width();
    // Scroll bars come once the window is narrower than the controls and the view.
    f_.Leinwand()->setMinimumWidth(an ? Links + breite : leinwandBreite_);
    // The window grows by the view at the layout's present scale; a maximised or full-screen
    // window keeps its size, and the layout then scales to fit the view in.
    if ((f_.windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen)) == 0) {
        const int zuwachs = qRound(breite * f_.skalierung_->Faktor());
        f_.resize(f_.width() + (an ? zuwachs : -zuwachs), f_.height());
    }
    ansicht_->setVisible(an);
    f_.skalierung_->Anpassen();
    Auffrischen();
}

void Baumbereich::MenueErgaenzen(QMenu& menue) {
    QAction* baum = menue.addAction(An() ? tr("Baum verbergen (B)") : tr("Baum zeigen (B)"));
    connect(baum, &QAction::triggered, this, &Baumbereich::Umschalten);
}

void Baumbereich::UnterschiedMarkieren(const Erklaerung& erklaerung) {
    unterschied_ = {erklaerung.inAufgabe, erklaerung.imTerm};
    if (An()) {
        ansicht_->Markieren(erklaerung.inAufgabe, erklaerung.imTerm);
    }
}

void Baumbereich::UnterschiedAufheben() {
    if (unterschied_) {
        unterschied_.reset();
        ansicht_->Markieren({}, {});
    }
}

void Baumbereich::Auffrischen() {
    // A hidden view is brought up to date when it is shown.
    if (An()) {
        const AufbauStapel& st = f_.partie_->Stapel();
        ansicht_->Zeigen(f_.partie_->Zeigen().aufgabe, {st.Mem0.Text, st.AufbauVon(0)},
                         {st.Mem1.Text, st.AufbauVon(1)}, {st.Mem2.Text, st.AufbauVon(2)});
        // A view opened after "nein!" shows the place too.
        if (unterschied_) {
            ansicht_->Markieren(unterschied_->first, unterschied_->second);
        }
    }
}

} // namespace quirlan
