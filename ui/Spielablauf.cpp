// The course of a game: start with the help in front, new task, comparison, end panel.
#include "Quirlanu.h"

#include "Bausteine.h"
#include "Lektion.h"
#include "Schulschriftschalter.h"
#include "TastenRegel.h"
#include "Zugang.h"

#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QFrame>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

bool TQuirlanF::event(QEvent* e) {
    // The game starts when the window first becomes active, not when it is built; or when it
    // has the focus without that.
    if (e->type() == QEvent::WindowActivate || e->type() == QEvent::FocusIn) {
        SpielBeginnen();
    }
    return QWidget::event(e);
}

void TQuirlanF::SpielBeginnen() {
    if (gestartet_) {
        return;
    }
    gestartet_ = true;
    qApp->removeEventFilter(this);
    lektion_->Beginnen();
    FormActivate();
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

void TQuirlanF::FormActivate() {
    Stapel = {};
    StapelZeigen();
    c.PunkteL->setText(QStringLiteral("0"));
    c.LevelL->setText(QStringLiteral("0"));
    c.EingabeMeldungL->clear();
    Zeigen(c.EingabeE, false);
    Freigeben(c.AktionsRB1, false);
    Freigeben(c.AktionsRB2, false);
    AktionenSetzen(false);
    zufall_->Saeen();
    Spiel.Level = 1;
    Spiel.Punkte = 0;
    AufgabeBBClick();
    Freigeben(c.VarB, false);
    Freigeben(c.ZahlB, false);
    Freigeben(c.ClearBB, false);
    c.DokuB->setDefault(true);
    FokusZumFenster();
}

void TQuirlanF::AufgabeBBClick() {
    Freigeben(c.AufgabeBB, false);
    Freigeben(c.CheckBB, true);
    Freigeben(c.VarB, false);
    AufgabeStellen();
    quirlan::Ansagen(c.AufgabeL, quirlan::Termanzeige(*this, Spiel.Aufgabe));
    // The emptying that ends the generation is no action of the pupil's and costs nothing.
    EingabeSchliessen();
    AktionAbschliessen();
    c.AufgabeBB->setDefault(false);
    c.CheckBB->setDefault(false);
    Freigeben(c.VarB, true);
    Freigeben(c.ZahlB, true);
    c.VarB->setDefault(true);
}

void TQuirlanF::CheckBBClick() {
    EingabeSchliessen();
    const bool richtig = Spiel.Bewerten(Stapel.Mem0.Text);
    quirlan::FarbeSetzen(c.SignalL, QColor(richtig ? quirlan::clLime : quirlan::clRed));
    quirlan::Ansagen(c.SignalL, richtig ? QCoreApplication::translate("Spielablauf", "ja!")
                                        : QCoreApplication::translate("Spielablauf", "nein!"));
    if (Spiel.Gewonnen()) {
        SpielEnde();
    }
    StandZeigen();
    // A won game takes no new task: Enter then reaches "Programm-Ende".
    if (!Spiel.Gewonnen()) {
        Freigeben(c.AufgabeBB, true);
        c.AufgabeBB->setDefault(true);
    }
    Freigeben(c.CheckBB, false);
    AktionenSetzen(false);
    Freigeben(c.VarB, false);
    Freigeben(c.ZahlB, false);
}

void TQuirlanF::SpielEnde() {
    Freigeben(c.VarB, false);
    Freigeben(c.ZahlB, false);
    Zeigen(c.ExitP, true);
    // Each line is a text of its own; the carriage returns that space them stay out of the
    // translations.
    c.ExitL->setText(
        QStringLiteral("\r%1\r\r%2\r\r%3")
            .arg(QCoreApplication::translate("Spielablauf", "Puh, es ist genug!"),
                 QCoreApplication::translate("Spielablauf", "Ich gebs auf!"),
                 QCoreApplication::translate("Spielablauf", "Du hast mich geschafft!")));
    c.EndeBB->setDefault(true);
    tasten_->Innehalten(EndeSehen);
}

void TQuirlanF::DokuMClick() {
    const bool offen = !c.DokuP->isHidden();
    Freigeben(c.VarB, offen);
    Freigeben(c.ZahlB, offen);
    Freigeben(c.ClearBB, offen);
    Zeigen(c.DokuP, !offen);
}

void TQuirlanF::EndeBBClick() {
    close();
}
