// Operand input: opening the input field for a variable or a number, checking the typed text
// and pushing it onto the stack.
#include "Quirlanu.h"

#include "Bausteine.h"
#include "Skalierung.h"

#include "term/Operand.h"

#include <QCoreApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

// Puts the prompt back in the message, empties the field, shows it and gives it focus, so the
// pupil's typing goes straight into it without a click.
void TQuirlanF::EingabeZeigen() {
    c.EingabeMeldungL->setText(QCoreApplication::translate("Eingabe", "Bitte eintippen!"));
    c.EingabeE->clear();
    Zeigen(c.EingabeE, true);
    c.EingabeE->setFocus(Qt::OtherFocusReason);
}

// The text colour marks the kind of operand. Field and message keep the x, width and height of
// their layout position and only move vertically, so a variable (field at 12, message at 52) and a
// number (52, 12) swap the two rows.
void TQuirlanF::EingabeOeffnen(const QColor& farbe, int feldOben, int meldungOben) {
    quirlan::SchriftfarbeSetzen(c.EingabeE, farbe);
    // Shifts the layout rectangle so that its top lands on oben, e.g. layout y 30 and oben 12
    // moves it by -18.
    const auto senkrecht = [](QWidget* w, int oben) {
        const QRect entwurf = quirlan::Entwurf(w);
        quirlan::Platzieren(w, entwurf.translated(0, oben - entwurf.y()));
    };
    senkrecht(c.EingabeE, feldOben);
    EingabeZeigen();
    senkrecht(c.EingabeMeldungL, meldungOben);
}

void TQuirlanF::VarBClick() {
    c.VarB->setDefault(true);
    c.ZahlB->setDefault(false);
    AktionenSetzen(false);
    // With the field already open for a variable, a second click on the button takes over the
    // typed text instead of reopening the field.
    if (c.AktionsRB1->isEnabled()) {
        AktionsRB1Click();
        return;
    }
    // Cleared here, so a later click on it checks it again.
    c.AktionsRB1->setChecked(false);
    EingabeOeffnen(QColor(quirlan::clPurple), 12, 52);
    Freigeben(c.AktionsRB1, true);
}

void TQuirlanF::ZahlBClick() {
    AktionenSetzen(false);
    c.VarB->setDefault(false);
    c.ZahlB->setDefault(true);
    if (c.AktionsRB2->isEnabled()) {
        AktionsRB2Click();
        return;
    }
    EingabeOeffnen(QColor(quirlan::clGreen), 52, 12);
    c.AktionsRB2->setChecked(false);
    Freigeben(c.AktionsRB2, true);
}

void TQuirlanF::AktionsRB1Click() {
    EingabeUebernehmen(c.AktionsRB1, quirlan::IstVariable);
}

void TQuirlanF::AktionsRB2Click() {
    EingabeUebernehmen(c.AktionsRB2, quirlan::IstZahl);
}

// The check is passed in as a function, so variables and numbers share this path. On failure the
// radio button is unchecked, so the same button can be clicked again after a correction.
void TQuirlanF::EingabeUebernehmen(QRadioButton* aktion, bool (*gueltig)(std::string_view)) {
    if (gueltig(c.EingabeE->text().toStdString())) {
        EingabeAblegen();
        return;
    }
    // The pupil corrects the text in place: field, focus and input mode stay as they are.
    c.EingabeMeldungL->setText(QCoreApplication::translate("Eingabe", "Unzulässige Eingabe!"));
    aktion->setChecked(false);
}

void TQuirlanF::EingabeAblegen() {
    // Takes the text before EingabeSchliessen clears the field, so this order must stay.
    Stapel.Uebernehmen(c.EingabeE->text().toStdString());
    EingabeSchliessen();
    AktionAbschliessen();
}

void TQuirlanF::EingabeSchliessen() {
    c.EingabeE->clear();
    Zeigen(c.EingabeE, false);
    c.EingabeMeldungL->clear();
}
