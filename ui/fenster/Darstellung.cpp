// What the game shows, put on the window's widgets: the one place where the window follows it.
#include "Quirlanu.h"

#include "formular/Formular.h"
#include "partie/Partie.h"

#include "Elementzuordnung.h"
#include "TastenRegel.h"
#include "Zugang.h"
#include "ui/Bausteine.h"
#include "ui/Skalierung.h"
#include "ui/aussehen/Schulschriftschalter.h"
#include "ui/baum/Baumbereich.h"
#include "ui/hilfen/Hilfen.h"
#include "ui/lektion/Lektion.h"

#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <algorithm>

using quirlan::Anzeige;
using quirlan::Element;

// Darstellen compares the game's new Anzeige with gezeigt_, the one the widgets last got. It
// passes text through quirlan::Ansagen only where the matching ansagen value changed, and
// otherwise sets it plainly. gezeigt_ is overwritten only at the end, so every comparison above
// sees the previous state.
void TQuirlanF::Darstellen(Anlass anlass) {
    const Anzeige& a = partie_->Zeigen();

    if (a.ansagen.aufgabe != gezeigt_->ansagen.aufgabe) {
        quirlan::Ansagen(c.AufgabeL, quirlan::Termanzeige(*this, a.aufgabe));
    } else if (anlass == Anlass::Schrift && !c.AufgabeL->text().isEmpty()) {
        // A change of writing re-renders the task in place, but only when the label already shows
        // one.
        c.AufgabeL->setText(quirlan::Termanzeige(*this, a.aufgabe));
    }
    // The slot labels are redrawn after acts and writing changes, never after a keystroke.
    if (anlass != Anlass::Tippen) {
        StapelZeigen();
    }

    for (const Element e : quirlan::Suchfolge) {
        // The cast requires each element in quirlan::Suchfolge to map to a push button.
        auto* knopf = static_cast<QPushButton*>(quirlan::WidgetVon(c, e));
        Freigeben(knopf, a.Knopf(e).frei);
        knopf->setDefault(a.Knopf(e).vorgabe);
    }
    // The actions act as push buttons: none stays checked.
    for (std::size_t i = 0; i < c.AktionsRB.size(); ++i) {
        // a.aktionen is read with the same index, so it needs at least as many entries as
        // AktionsRB.
        Freigeben(c.AktionsRB[i], a.aktionen[i]);
        c.AktionsRB[i]->setChecked(false);
    }

    Zeigen(c.DokuP, a.hilfeOffen);
    // The text and the key pause are set only as the panel opens, so later redraws do not restart
    // the EndeSehen pause.
    if (a.endeOffen && !gezeigt_->endeOffen) {
        c.ExitL->setText(QString::fromStdString(a.endeText));
        tasten_->Innehalten(EndeSehen);
    }
    Zeigen(c.ExitP, a.endeOffen);

    EingabeDarstellen(a);
    // The colour follows a.urteil, while the text comes from a.signal.
    if (a.ansagen.urteil != gezeigt_->ansagen.urteil) {
        quirlan::FarbeSetzen(c.SignalL,
                             QColor(a.urteil == quirlan::Wertung::Richtig ? quirlan::FarbeRichtig
                                                                          : quirlan::FarbeFalsch));
        quirlan::Ansagen(c.SignalL, QString::fromStdString(a.signal));
    }
    StandDarstellen(a);
    HinweisDarstellen(a, anlass);

    hilfen_->Darstellen(a);
    if (anlass != Anlass::Tippen) {
        // The tree view, like the slots, is refreshed except while typing.
        baumbereich_->Auffrischen();
    }
    lektion_->Darstellen(a);
    *gezeigt_ = a;
}

void TQuirlanF::StandDarstellen(const Anzeige& a) {
    const QString punkte = QString::fromStdString(a.punkte);
    const QString level = QString::fromStdString(a.level);
    // With an unchanged stand the labels are just set; the cups are left as they are.
    if (a.ansagen.stand == gezeigt_->ansagen.stand) {
        // The labels' first "0" is no score shown.
        c.PunkteL->setText(punkte);
        c.LevelL->setText(level);
        return;
    }
    quirlan::Ansagen(c.PunkteL, punkte);
    quirlan::Ansagen(c.LevelL, level);
    c.cupL->setText(QString::fromStdString(a.pokale));
    // The cups are spoken by their count of '%' characters: "%%%" gives PokaleInWorten(3).
    c.cupL->setAccessibleDescription(quirlan::PokaleInWorten(
        static_cast<int>(std::count(a.pokale.begin(), a.pokale.end(), '%'))));
}

void TQuirlanF::EingabeDarstellen(const Anzeige& a) {
    const quirlan::Feldlage& lage = a.feldLage == quirlan::Eingabeart::Variable
                                        ? quirlan::FeldFuerVariable
                                        : quirlan::FeldFuerZahl;
    // The field is moved only when it is shown and is either hidden or away from its row.
    // senkrecht keeps x and size and shifts only vertically. An Entwurf y of 100 with oben 130
    // translates by 30.
    if (a.feldSichtbar &&
        (c.EingabeE->isHidden() || quirlan::Entwurf(c.EingabeE).y() != lage.feldOben)) {
        // Beside "Variable eintippen" or beside "positive Zahl eintippen", with the message in
        // the other row.
        quirlan::SchriftfarbeSetzen(c.EingabeE, QColor(lage.schriftfarbe));
        const auto senkrecht = [](QWidget* w, int oben) {
            const QRect entwurf = quirlan::Entwurf(w);
            quirlan::Platzieren(w, entwurf.translated(0, oben - entwurf.y()));
        };
        senkrecht(c.EingabeE, lage.feldOben);
        senkrecht(c.EingabeMeldungL, lage.meldungOben);
    }
    const QString text = QString::fromStdString(a.feldText);
    // QLineEdit::setText would move the cursor to the end and clear undo while the pupil types, so
    // equal text is not set.
    if (c.EingabeE->text() != text) {
        c.EingabeE->setText(text);
    }
    c.EingabeMeldungL->setText(QString::fromStdString(a.meldung));
    Zeigen(c.EingabeE, a.feldSichtbar);
}

// A note is laid out where it is shown: beside the open field, or in the input area's free part.
void TQuirlanF::HinweisDarstellen(const Anzeige& a, Anlass anlass) {
    // An empty note hides the label. Otherwise it is laid out again only when its ansagen value
    // changed or the writing switched.
    if (a.hinweis.empty()) {
        HinweisVerbergen();
    } else if (a.ansagen.hinweis != gezeigt_->ansagen.hinweis || anlass == Anlass::Schrift) {
        HinweisZeigen(QString::fromStdString(a.hinweis));
    }
}

void TQuirlanF::StapelZeigen() {
    const quirlan::TermStapel& st = partie_->Stapel();
    for (const auto& [label, slot] : {std::pair{c.Mem0L, &st.Mem0}, std::pair{c.Mem1L, &st.Mem1},
                                      std::pair{c.Mem2L, &st.Mem2}}) {
        // Each of the three slot labels gets the Text of its own slot in partie_->Stapel().
        quirlan::TermSetzen(*label, *this, slot->Text);
    }
}
