// The action panel and "Terme löschen": availability, deductions, and the default button that
// walks the pupil through a build.
#include "Quirlanu.h"

#include "Bausteine.h"
#include "Schulschriftschalter.h"
#include "Zugang.h"

#include <QPushButton>
#include <QRadioButton>

#include <algorithm>

using quirlan::AbzugTausch;
using quirlan::AbzugZurueck;
using quirlan::Paar;
using quirlan::Rechenart;

// Enables an action only when the slots it works on hold terms. AktionsRB0 needs Mem0, the five
// operations need Mem0 and Mem1, and each swap needs at least one of its two slots. Undo needs
// some term and a difference from the saved Undo copy. With frei false, every one of these is
// disabled.
void TQuirlanF::AktionenSetzen(bool frei) {
    const bool t0 = !Stapel.Mem0.IsEmpty();
    const bool t1 = !Stapel.Mem1.IsEmpty();
    const bool t2 = !Stapel.Mem2.IsEmpty();
    // Undo right after undo would only restore the same slots again and charge for it.
    const bool widerrufbar = Stapel.Undo[0] != Stapel.Mem0 || Stapel.Undo[1] != Stapel.Mem1 ||
                             Stapel.Undo[2] != Stapel.Mem2;
    Freigeben(c.AktionsRB0, frei && t0);
    for (int i = 3; i <= 7; ++i) {
        Freigeben(c.AktionsRB[i], frei && t0 && t1);
    }
    Freigeben(c.AktionsRB8, frei && (t0 || t1));
    Freigeben(c.AktionsRB9, frei && (t1 || t2));
    Freigeben(c.AktionsRB10, frei && (t0 || t2));
    Freigeben(c.AktionsRB11, frei && (t0 || t1 || t2) && widerrufbar);
}

void TQuirlanF::AktionAbschliessen() {
    // AktionenSetzen never touches these two, so they are disabled here.
    Freigeben(c.AktionsRB1, false);
    Freigeben(c.AktionsRB2, false);
    AktionenSetzen(true);
    c.VarB->setDefault(true);
    c.ZahlB->setDefault(false);
    // Unchecks every radio button after the action has run.
    for (QRadioButton* rb : c.AktionsRB) {
        rb->setChecked(false);
    }
    StapelZeigen();
}

void TQuirlanF::NachVerknuepfen() {
    AktionAbschliessen();
    // The build counts as done only when Mem0's text equals the task exactly. Then the compare
    // button becomes the default instead of the variable button.
    const bool fertig = Stapel.Mem0.Text == Spiel.Aufgabe;
    c.CheckBB->setDefault(fertig);
    c.VarB->setDefault(!fertig);
}

void TQuirlanF::StandZeigen() {
    quirlan::Ansagen(c.PunkteL, QString::number(Spiel.Punkte));
    quirlan::Ansagen(c.LevelL, QString::number(Spiel.Level));
    const std::string pokale = quirlan::PokalText(Spiel.Punkte);
    c.cupL->setText(QString::fromStdString(pokale));
    c.cupL->setAccessibleDescription(
        quirlan::PokaleInWorten(static_cast<int>(std::count(pokale.begin(), pokale.end(), '%'))));
}

void TQuirlanF::StapelZeigen() {
    for (const auto& [label, slot] :
         {std::pair{c.Mem0L, &Stapel.Mem0}, std::pair{c.Mem1L, &Stapel.Mem1},
          std::pair{c.Mem2L, &Stapel.Mem2}}) {
        quirlan::TermSetzen(*label, *this, slot->Text);
    }
}

void TQuirlanF::Verknuepfen(Rechenart art) {
    Stapel.Verknuepfen(art);
    NachVerknuepfen();
}

void TQuirlanF::Tauschen(Paar paar) {
    // A swap costs AbzugTausch; the new score is shown before the slots change.
    Spiel.Abzug(AbzugTausch);
    StandZeigen();
    Stapel.Tauschen(paar);
    AktionAbschliessen();
}

void TQuirlanF::AktionsRB0Click() {
    Stapel.Gegenzahl();
    AktionAbschliessen();
}

void TQuirlanF::AktionsRB3Click() {
    Verknuepfen(Rechenart::Summe);
}
void TQuirlanF::AktionsRB4Click() {
    Verknuepfen(Rechenart::Differenz);
}
void TQuirlanF::AktionsRB5Click() {
    Verknuepfen(Rechenart::Produkt);
}
void TQuirlanF::AktionsRB6Click() {
    Verknuepfen(Rechenart::Quotient);
}
void TQuirlanF::AktionsRB7Click() {
    Verknuepfen(Rechenart::Potenz);
}
void TQuirlanF::AktionsRB8Click() {
    Tauschen(Paar::Mem0Mem1);
}
void TQuirlanF::AktionsRB9Click() {
    Tauschen(Paar::Mem1Mem2);
}
void TQuirlanF::AktionsRB10Click() {
    Tauschen(Paar::Mem0Mem2);
}

void TQuirlanF::AktionsRB11Click() {
    // Undo costs AbzugZurueck, charged before the slots are restored.
    Spiel.Abzug(AbzugZurueck);
    StandZeigen();
    Stapel.Zuruecknehmen();
    AktionAbschliessen();
}

void TQuirlanF::ClearBBClick() {
    // Clearing costs only while a task is being built.
    if (c.VarB->isEnabled()) {
        Spiel.Abzug(AbzugZurueck);
        StandZeigen();
    }
    Stapel.Leeren();
    AktionAbschliessen();
}
