// The course of a game: start behind the help, new task, operand input, actions with their
// deductions, the default button that walks the pupil through a build, comparison and end.
#include "Partie.h"

#include "game/AufgabeErzeugen.h"
#include "game/Startlevel.h"
#include "term/Operand.h"
#include "texte/Texte.h"

#include <algorithm>
#include <utility>

namespace quirlan {

bool Anzeige::Frei(Element e) const {
    if (IstKnopf(e)) {
        return Knopf(e).frei;
    }
    if (const auto nummer = AktionsNummer(e)) {
        return aktionen[static_cast<std::size_t>(*nummer)];
    }
    switch (e) {
    case Element::EingabeE:
        return feldSichtbar;
    case Element::DokuM:
        return hilfeOffen;
    default:
        return true;
    }
}

Partie::Partie(std::unique_ptr<Zufallsquelle> zufall, Uhr uhr)
    : zufall_(std::move(zufall)), uhr_(std::move(uhr)) {
    // As the window is built: "Terme vergleichen" off, "neue Aufgabe" and "Doku-Text" default.
    a_.aktionen.fill(true);
    a_.Knopf(Element::CheckBB).frei = false;
    a_.Knopf(Element::AufgabeBB).vorgabe = true;
    a_.Knopf(Element::DokuB).vorgabe = true;
}

void Partie::AufgabenVorgeben(std::vector<std::string> aufgaben, bool vertauschtRichtig) {
    liste_ = std::move(aufgaben);
    spiel_.VertauschtRichtig = vertauschtRichtig;
    naechste_ = 0;
    listenspiel_ = true;
}

void Partie::LevelVorgeben(int level) {
    startlevel_ = level;
}

void Partie::Fortsetzen(std::size_t naechste, int punkte) {
    fortsetzung_ = Fortsetzung{naechste, punkte};
}

void Partie::BeiAufgabenende(
    std::function<void(const Aufgabenstand&, std::optional<std::size_t>)> melden) {
    aufgabenende_ = std::move(melden);
}

void Partie::Beginnen() {
    if (gestartet_) {
        return;
    }
    gestartet_ = true;
    stapel_ = {};
    a_.punkte = "0";
    a_.level = "0";
    a_.meldung.clear();
    a_.feldSichtbar = false;
    a_.aktionen[1] = false;
    a_.aktionen[2] = false;
    AktionenSetzen(false);
    zufall_->Saeen();
    spiel_.Level = 1;
    spiel_.Punkte = 0;
    AufgabeBBClick();
    a_.Knopf(Element::VarB).frei = false;
    a_.Knopf(Element::ZahlB).frei = false;
    a_.Knopf(Element::ClearBB).frei = false;
    a_.Knopf(Element::DokuB).vorgabe = true;
}

bool Partie::NeueAufgabe() {
    if (Unterbrochen()) {
        return false;
    }
    if (!a_.Knopf(Element::AufgabeBB).frei) {
        return false;
    }
    AufgabeBBClick();
    Aufheben();
    bezahlterTipp_.clear();
    HinweisVerbergen();
    return true;
}

bool Partie::Vergleichen() {
    if (Unterbrochen()) {
        return false;
    }
    if (!a_.Knopf(Element::CheckBB).frei) {
        return false;
    }
    CheckBBClick();
    Verglichen();
    if (listenspiel_) {
        NachVergleich();
    }
    return true;
}

Eingabefolge Partie::VariableEintippen() {
    return Eingeben(Element::VarB, &Partie::VarBClick);
}

Eingabefolge Partie::ZahlEintippen() {
    return Eingeben(Element::ZahlB, &Partie::ZahlBClick);
}

Eingabefolge Partie::Eingeben(Element knopf, Eingabefolge (Partie::*klick)()) {
    if (Unterbrochen()) {
        return Eingabefolge::Nichts;
    }
    if (!a_.Knopf(knopf).frei) {
        return Eingabefolge::Nichts;
    }
    const Eingabefolge folge = (this->*klick)();
    // A take-over counts once the field is closed again, which only a valid operand does.
    Gehandelt(a_.feldSichtbar ? std::nullopt : std::optional(Handlung::Schritt));
    return folge;
}

void Partie::Tippen(std::string text) {
    if (Unterbrochen()) {
        return;
    }
    if (a_.feldSichtbar) {
        a_.feldText = std::move(text);
    }
}

bool Partie::Aktion(int nummer) {
    if (Unterbrochen()) {
        return false;
    }
    if (nummer < 0 || nummer >= AnzahlAktionen || !a_.aktionen[static_cast<std::size_t>(nummer)]) {
        return false;
    }
    Ausloesen(nummer);
    std::optional<Handlung> handlung = Handlung::Schritt;
    if (nummer == 1 || nummer == 2) {
        // A take-over counts once the field is closed again, which only a valid operand does.
        handlung = a_.feldSichtbar ? std::nullopt : std::optional(Handlung::Schritt);
    } else if (nummer >= 8 && nummer <= 10) {
        handlung = Handlung::Tausch;
    } else if (nummer == 11) {
        handlung = Handlung::Widerruf;
    }
    Gehandelt(handlung);
    return true;
}

bool Partie::Loeschen() {
    if (Unterbrochen()) {
        return false;
    }
    if (!a_.Knopf(Element::ClearBB).frei) {
        return false;
    }
    // Clearing costs only while a task is being built.
    if (a_.Knopf(Element::VarB).frei) {
        spiel_.Abzug(AbzugZurueck);
        StandZeigen();
    }
    stapel_.Leeren();
    AktionAbschliessen();
    Gehandelt(Handlung::Loeschen);
    return true;
}

bool Partie::DokuKnopf() {
    if (Unterbrochen()) {
        return false;
    }
    DokuMClick();
    Gehandelt(std::nullopt);
    return true;
}

bool Partie::DokuTextKlicken() {
    if (Unterbrochen()) {
        return false;
    }
    if (!a_.hilfeOffen) {
        return false;
    }
    DokuMClick();
    return true;
}

bool Partie::Beenden() {
    if (Unterbrochen()) {
        return false;
    }
    a_.beendet = true;
    AufgabeAbschliessen();
    return true;
}

bool Partie::Klicken(Element element) {
    if (const auto nummer = AktionsNummer(element)) {
        return Aktion(*nummer);
    }
    switch (element) {
    case Element::AufgabeBB:
        return NeueAufgabe();
    case Element::CheckBB:
        return Vergleichen();
    case Element::ZahlB:
        return ZahlEintippen() != Eingabefolge::Nichts;
    case Element::VarB:
        return VariableEintippen() != Eingabefolge::Nichts;
    case Element::ClearBB:
        return Loeschen();
    case Element::EndeBB:
        return Beenden();
    case Element::DokuB:
        return DokuKnopf();
    case Element::DokuM:
        return DokuTextKlicken();
    default:
        return false;
    }
}

bool Partie::ListeMoeglich() const {
    return !a_.hilfeOffen && !a_.endeOffen && !laeuft_;
}

bool Partie::ListeSpielen(std::vector<std::string> aufgaben, bool vertauschtRichtig) {
    if (Unterbrochen()) {
        return false;
    }
    if (aufgaben.empty() || a_.hilfeOffen || a_.endeOffen) {
        return false;
    }
    AufgabeAbschliessen(); // the task in play belongs to what was played before
    AufgabenVorgeben(std::move(aufgaben), vertauschtRichtig);
    AufgabeBBClick();
    Aufheben();
    bezahlterTipp_.clear();
    HinweisVerbergen();
    return true;
}

void Partie::Hinweisen(std::string text) {
    HinweisZeigen(std::move(text));
}

void Partie::AufgabeAbschliessen() {
    if (!offen_) {
        return;
    }
    offen_ = false;
    if (aufgabenende_) {
        if (const auto& plan = BesterPlan()) {
            zaehler_.Geplant({static_cast<int>(plan->size()), AnzahlTausche(*plan)});
        }
    }
    zaehler_.Beenden(spiel_.Punkte, uhr_());
    if (aufgabenende_) {
        aufgabenende_(zaehler_.Stand(), listenplatz_);
    }
}

// While the replay runs, any act of the pupil's ends it at once and does nothing else.
bool Partie::Unterbrochen() {
    if (!laeuft_) {
        return false;
    }
    VorfuehrungBeenden();
    return true;
}

void Partie::AufgabeBBClick() {
    a_.Knopf(Element::AufgabeBB).frei = false;
    a_.Knopf(Element::CheckBB).frei = true;
    a_.Knopf(Element::VarB).frei = false;
    AufgabeStellen();
    a_.aufgabe = spiel_.Aufgabe;
    ++a_.ansagen.aufgabe;
    // The emptying that ends the generation is no action of the pupil's and costs nothing.
    EingabeSchliessen();
    AktionAbschliessen();
    a_.Knopf(Element::AufgabeBB).vorgabe = false;
    a_.Knopf(Element::CheckBB).vorgabe = false;
    a_.Knopf(Element::VarB).frei = true;
    a_.Knopf(Element::ZahlB).frei = true;
    a_.Knopf(Element::VarB).vorgabe = true;
}

void Partie::AufgabeStellen() {
    AufgabeAbschliessen();
    geplant_ = false;
    besterPlan_.reset();
    const bool erste = !zaehler_.Begonnen();
    if (startlevel_ && erste && liste_.empty()) {
        spiel_.Level = *startlevel_;
        spiel_.Punkte = PunkteFuerLevel(*startlevel_);
    }
    if (fortsetzung_ && !liste_.empty()) {
        naechste_ = fortsetzung_->naechste;
        spiel_.Punkte = std::max(fortsetzung_->punkte, 0);
        spiel_.Level = LevelAus(spiel_.Punkte);
        fortsetzung_.reset();
        StandZeigen();
    }
    listenplatz_.reset();
    if (liste_.empty()) {
        AufgabeErzeugen(spiel_, stapel_, *zufall_);
    } else {
        // As the generator leaves things: the task set, the slots emptied for nothing. Past the
        // end (which is not offered) the last task stays.
        const std::size_t i = std::min(naechste_, liste_.size() - 1);
        spiel_.Aufgabe = liste_[i];
        naechste_ = i + 1;
        stapel_.Leeren();
        listenplatz_ = i;
        a_.liste = Listenstand{i + 1, liste_.size()};
    }
    if (startlevel_ && erste) {
        StandZeigen();
    }
    zaehler_.Beginnen(spiel_.Aufgabe, spiel_.Level, spiel_.Punkte, uhr_());
    offen_ = true;
}

void Partie::CheckBBClick() {
    EingabeSchliessen();
    const bool richtig = spiel_.Bewerten(stapel_.Mem0.Text);
    a_.urteil = richtig ? Wertung::Richtig : Wertung::Falsch;
    a_.signal = richtig ? Uebersetzt("Spielablauf", "ja!") : Uebersetzt("Spielablauf", "nein!");
    ++a_.ansagen.urteil;
    if (spiel_.Gewonnen()) {
        SpielEnde();
    }
    StandZeigen();
    // A won game takes no new task: Enter then reaches "Programm-Ende".
    if (!spiel_.Gewonnen()) {
        a_.Knopf(Element::AufgabeBB) = {.frei = true, .vorgabe = true};
    }
    a_.Knopf(Element::CheckBB).frei = false;
    AktionenSetzen(false);
    a_.Knopf(Element::VarB).frei = false;
    a_.Knopf(Element::ZahlB).frei = false;
}

void Partie::SpielEnde() {
    a_.Knopf(Element::VarB).frei = false;
    a_.Knopf(Element::ZahlB).frei = false;
    a_.endeOffen = true;
    // Each line is a text of its own; the carriage returns that space them stay out of the
    // translations.
    a_.endeText = "\r" + Uebersetzt("Spielablauf", "Puh, es ist genug!") + "\r\r" +
                  Uebersetzt("Spielablauf", "Ich gebs auf!") + "\r\r" +
                  Uebersetzt("Spielablauf", "Du hast mich geschafft!");
    a_.Knopf(Element::EndeBB).vorgabe = true;
}

// Once the list's last task is compared, "neue Aufgabe" has nothing to give: it stays off and the
// points stay in view; a won game shows its end panel as always.
void Partie::NachVergleich() {
    if (naechste_ < liste_.size()) {
        return;
    }
    AufgabeAbschliessen();
    if (spiel_.Gewonnen()) {
        return;
    }
    a_.Knopf(Element::AufgabeBB) = {.frei = false, .vorgabe = false};
    // After what a wrong answer's note says, if there is one.
    const std::string ende = Uebersetzt("Lektion", "Das war die letzte Aufgabe der Liste.");
    HinweisZeigen(a_.hinweis.empty() ? ende : a_.hinweis + ' ' + ende);
}

void Partie::DokuMClick() {
    const bool offen = a_.hilfeOffen;
    a_.Knopf(Element::VarB).frei = offen;
    a_.Knopf(Element::ZahlB).frei = offen;
    a_.Knopf(Element::ClearBB).frei = offen;
    a_.hilfeOffen = !offen;
}

Eingabefolge Partie::VarBClick() {
    a_.Knopf(Element::VarB).vorgabe = true;
    a_.Knopf(Element::ZahlB).vorgabe = false;
    AktionenSetzen(false);
    if (a_.aktionen[1]) {
        return EingabeUebernehmen(IstVariable);
    }
    EingabeOeffnen(Eingabeart::Variable);
    a_.aktionen[1] = true;
    return Eingabefolge::Geoeffnet;
}

Eingabefolge Partie::ZahlBClick() {
    AktionenSetzen(false);
    a_.Knopf(Element::VarB).vorgabe = false;
    a_.Knopf(Element::ZahlB).vorgabe = true;
    if (a_.aktionen[2]) {
        return EingabeUebernehmen(IstZahl);
    }
    EingabeOeffnen(Eingabeart::Zahl);
    a_.aktionen[2] = true;
    return Eingabefolge::Geoeffnet;
}

void Partie::EingabeOeffnen(Eingabeart art) {
    a_.feldLage = art;
    a_.meldung = Uebersetzt("Eingabe", "Bitte eintippen!");
    a_.feldText.clear();
    if (!a_.feldSichtbar) {
        HinweisVerbergen(); // the input takes the place of the notes
    }
    a_.feldSichtbar = true;
}

Eingabefolge Partie::EingabeUebernehmen(bool (*gueltig)(std::string_view)) {
    if (gueltig(a_.feldText)) {
        stapel_.Uebernehmen(a_.feldText);
        EingabeSchliessen();
        AktionAbschliessen();
        return Eingabefolge::Uebernommen;
    }
    // The pupil corrects the text in place: field, focus and input mode stay as they are.
    a_.meldung = Uebersetzt("Eingabe", "Unzulässige Eingabe!");
    return Eingabefolge::Abgelehnt;
}

void Partie::EingabeSchliessen() {
    a_.feldText.clear();
    a_.feldSichtbar = false;
    a_.meldung.clear();
}

void Partie::AktionenSetzen(bool frei) {
    const bool t0 = !stapel_.Mem0.IsEmpty();
    const bool t1 = !stapel_.Mem1.IsEmpty();
    const bool t2 = !stapel_.Mem2.IsEmpty();
    // Undo right after undo would only restore the same slots again and charge for it.
    const bool widerrufbar = stapel_.Undo[0] != stapel_.Mem0 || stapel_.Undo[1] != stapel_.Mem1 ||
                             stapel_.Undo[2] != stapel_.Mem2;
    a_.aktionen[0] = frei && t0;
    for (std::size_t i = 3; i <= 7; ++i) {
        a_.aktionen[i] = frei && t0 && t1;
    }
    a_.aktionen[8] = frei && (t0 || t1);
    a_.aktionen[9] = frei && (t1 || t2);
    a_.aktionen[10] = frei && (t0 || t2);
    a_.aktionen[11] = frei && (t0 || t1 || t2) && widerrufbar;
}

void Partie::AktionAbschliessen() {
    a_.aktionen[1] = false;
    a_.aktionen[2] = false;
    AktionenSetzen(true);
    a_.Knopf(Element::VarB).vorgabe = true;
    a_.Knopf(Element::ZahlB).vorgabe = false;
}

void Partie::NachVerknuepfen() {
    AktionAbschliessen();
    const bool fertig = stapel_.Mem0.Text == spiel_.Aufgabe;
    a_.Knopf(Element::CheckBB).vorgabe = fertig;
    a_.Knopf(Element::VarB).vorgabe = !fertig;
}

void Partie::StandZeigen() {
    a_.punkte = std::to_string(spiel_.Punkte);
    a_.level = std::to_string(spiel_.Level);
    a_.pokale = PokalText(spiel_.Punkte);
    ++a_.ansagen.stand;
}

void Partie::Tauschen(Paar paar) {
    spiel_.Abzug(AbzugTausch);
    StandZeigen();
    stapel_.Tauschen(paar);
    AktionAbschliessen();
}

// The action's own steps, as its radio button runs them.
void Partie::Ausloesen(int nummer) {
    switch (nummer) {
    case 0:
        stapel_.Gegenzahl();
        AktionAbschliessen();
        break;
    case 1:
        EingabeUebernehmen(IstVariable);
        break;
    case 2:
        EingabeUebernehmen(IstZahl);
        break;
    case 8:
        Tauschen(Paar::Mem0Mem1);
        break;
    case 9:
        Tauschen(Paar::Mem1Mem2);
        break;
    case 10:
        Tauschen(Paar::Mem0Mem2);
        break;
    case 11:
        spiel_.Abzug(AbzugZurueck);
        StandZeigen();
        stapel_.Zuruecknehmen();
        AktionAbschliessen();
        break;
    default: // 3 to 7: Summe ... Potenz
        stapel_.Verknuepfen(static_cast<Rechenart>(nummer - 3));
        NachVerknuepfen();
        break;
    }
}

} // namespace quirlan
