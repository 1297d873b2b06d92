// The pupil's acts: each handler sends one act to the game and shows what it answers.
#include "Quirlanu.h"

#include "partie/Partie.h"

#include "ui/lektion/Lektion.h"

#include <QApplication>
#include <QEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>

using quirlan::Eingabefolge;

bool TQuirlanF::event(QEvent* e) {
    // The game starts when the window first becomes active, not when it is built; or when it
    // has the focus without that.
    if (e->type() == QEvent::WindowActivate || e->type() == QEvent::FocusIn) {
        SpielBeginnen();
    }
    return QWidget::event(e);
}

void TQuirlanF::SpielBeginnen() {
    if (partie_->Begonnen()) {
        return;
    }
    qApp->removeEventFilter(this);
    lektion_->Beginnen();
    partie_->Beginnen();
    lektion_->Begonnen();
    Darstellen();
    FokusZumFenster();
}

bool TQuirlanF::eventFilter(QObject* ziel, QEvent* e) {
    // Without a window manager the window may never become active: the pupil's first click or
    // key starts the game then, before it does what it does.
    switch (e->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::KeyPress:
    case QEvent::ShortcutOverride:
        if (auto* w = qobject_cast<QWidget*>(ziel); w != nullptr && w->window() == this) {
            SpielBeginnen();
        }
        break;
    default:
        break;
    }
    if (ziel == c.DokuM->viewport() && e->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(e)->button() == Qt::LeftButton) {
        DokuMClick();
    }
    return QWidget::eventFilter(ziel, e);
}

void TQuirlanF::AufgabeBBClick() {
    partie_->NeueAufgabe();
    Darstellen();
}

void TQuirlanF::CheckBBClick() {
    if (partie_->Vergleichen()) {
        Darstellen();
        lektion_->Verglichen(partie_->Zeigen());
    }
}

void TQuirlanF::VarBClick() {
    EingabeGeoeffnet(partie_->VariableEintippen());
}

void TQuirlanF::ZahlBClick() {
    EingabeGeoeffnet(partie_->ZahlEintippen());
}

// An opened field takes the keyboard focus; a refused operand leaves it where the pupil corrects.
void TQuirlanF::EingabeGeoeffnet(Eingabefolge folge) {
    Darstellen();
    if (folge == Eingabefolge::Geoeffnet) {
        c.EingabeE->setFocus(Qt::OtherFocusReason);
    }
}

void TQuirlanF::AktionsRBClick(int nummer) {
    partie_->Aktion(nummer);
    Darstellen();
}

void TQuirlanF::ClearBBClick() {
    partie_->Loeschen();
    Darstellen();
}

void TQuirlanF::DokuBClick() {
    partie_->DokuKnopf();
    Darstellen();
}

void TQuirlanF::DokuMClick() {
    if (partie_->DokuTextKlicken()) {
        Darstellen();
    }
}

void TQuirlanF::EndeBBClick() {
    partie_->Beenden();
    Darstellen();
    if (partie_->Zeigen().beendet) {
        close();
    }
}
