// The helps beside the game: a tip for the next step, the cheapest build replayed after a
// comparison, and after "nein!" what the term has otherwise than the task.
#include "Partie.h"

#include "Hilfetexte.h"

#include "baum/Baum.h"
#include "bauplan/Unterschied.h"
#include "bauplan/Zitat.h"
#include "texte/Texte.h"
#include "wert/Vertauscht.h"

#include <utility>

namespace quirlan {
namespace {

Element SteuerelementFuer(const Schritt& schritt) {
    switch (schritt.art) {
    case Aktion::VariableUebernehmen:
        return Element::VarB;
    case Aktion::ZahlUebernehmen:
        return Element::ZahlB;
    default:
        return AktionsElement(static_cast<int>(schritt.art));
    }
}

} // namespace

bool Partie::TippMoeglich() const {
    return a_.Knopf(Element::CheckBB).frei && a_.Knopf(Element::VarB).frei && !a_.hilfeOffen &&
           !a_.endeOffen && !laeuft_;
}

bool Partie::ZeigenMoeglich() const {
    return !a_.Knopf(Element::CheckBB).frei && !a_.signal.empty() && !a_.hilfeOffen &&
           !a_.endeOffen && !laeuft_;
}

bool Partie::Tipp() {
    if (!TippMoeglich()) {
        return false;
    }
    const auto weg = WegZurAufgabe(spiel_.Aufgabe, stapel_, a_.aktionen[11]);
    a_.rahmenSlot.reset();
    if (a_.feldSichtbar) {
        const auto uebernahme = NaechsteUebernahme(weg);
        if (!uebernahme) {
            a_.rahmen.reset();
            return false;
        }
        TippZeigen(TippBeiEingabe(*uebernahme), hilfetext::Name(*uebernahme));
        return true;
    }
    if (!weg) {
        return false;
    }
    std::string text;
    // The step advised: the same step advised again, in the open field too, is not paid twice.
    const std::string rat = weg->widerrufen     ? std::string("widerrufen")
                            : weg->plan.empty() ? std::string()
                                                : hilfetext::Name(weg->plan.front());
    if (weg->widerrufen) {
        a_.rahmen = Element::AktionsRB11;
        text = Uebersetzt("quirlan::Hilfen", "Tipp: Letzte Aktion widerrufen.");
        if (const auto letzte = LetzteAktionVon(stapel_)) {
            text += ' ' + hilfetext::Widerruf(*letzte);
        }
    } else if (weg->plan.empty()) {
        a_.rahmen = Element::CheckBB;
        text = Uebersetzt("quirlan::Hilfen", "Tipp: Dein Term ist fertig. Terme vergleichen!");
    } else {
        a_.rahmen = SteuerelementFuer(weg->plan.front());
        text = Einsetzen(Uebersetzt("quirlan::Hilfen", "Tipp: %1."),
                         {hilfetext::Name(weg->plan.front())});
    }
    if (weg->aktionen > 0) {
        text += ' ' + Einsetzen(Uebersetzt("quirlan::Hilfen", "Bis zur Aufgabe noch %1."),
                                {hilfetext::Schritte(weg->aktionen, weg->tausche)});
    }
    if (!weg->verdraengt.empty()) {
        // Every cheapest way drops this part: say so, and point at its slot.
        const int slot = weg->verdraengt.front();
        const Slot* plaetze[] = {&stapel_.Mem0, &stapel_.Mem1, &stapel_.Mem2};
        text += ' ' + hilfetext::Verdraengt(plaetze[slot]->Text, slot);
        a_.rahmenSlot = slot;
    }
    TippZeigen(std::move(text), rat);
    return true;
}

// A tip is paid when it is shown; the same advice again for the same slots, also in other words
// once the input field is open, is neither paid nor counted twice.
void Partie::TippZeigen(std::string text, const std::string& rat) {
    if (std::string stand = TippStand(rat); stand != bezahlterTipp_) {
        spiel_.Abzug(AbzugZurueck);
        zaehler_.TippGegeben();
        StandZeigen();
        bezahlterTipp_ = std::move(stand);
    }
    HinweisZeigen(std::move(text));
    tippZuSehen_ = true;
}

// What a tip's price depends on: the task, the slots and the snapshot, and the step advised.
std::string Partie::TippStand(const std::string& rat) const {
    std::string stand = spiel_.Aufgabe + '\0' + rat;
    for (const Slot& slot : {stapel_.Mem0, stapel_.Mem1, stapel_.Mem2, stapel_.Undo[0],
                             stapel_.Undo[1], stapel_.Undo[2]}) {
        stand += '\0' + slot.Text + '\0' + slot.Op;
    }
    return stand;
}

// Only a take-over closes the open field without losing the slots: the operand whose take-over
// starts the cheapest way from here.
std::optional<Schritt> Partie::NaechsteUebernahme(const std::optional<Weg>& weg) const {
    std::optional<Schritt> uebernahme;
    if (weg && !weg->widerrufen && !weg->plan.empty() &&
        (weg->plan.front().art == Aktion::VariableUebernehmen ||
         weg->plan.front().art == Aktion::ZahlUebernehmen)) {
        uebernahme = weg->plan.front();
    } else {
        std::optional<std::pair<int, int>> beste;
        for (const std::string& operand : hilfetext::Operanden(spiel_.Aufgabe)) {
            TermStapel danach = stapel_;
            danach.Uebernehmen(operand);
            const auto rest = WegZurAufgabe(spiel_.Aufgabe, danach, true);
            if (rest && (!beste || std::pair{rest->tausche, rest->aktionen} < *beste)) {
                beste = std::pair{rest->tausche, rest->aktionen};
                uebernahme = Eintippen(operand);
            }
        }
    }
    return uebernahme;
}

// The tip names the take-over and frames what takes it in.
std::string Partie::TippBeiEingabe(const Schritt& uebernahme) {
    const bool variable = uebernahme.art == Aktion::VariableUebernehmen;
    if (!a_.aktionen[variable ? 1 : 2]) {
        // The click that switches the field to the other kind of operand; one line fits.
        a_.rahmen = SteuerelementFuer(uebernahme);
        return Einsetzen(Uebersetzt("quirlan::Hilfen", "Tipp: %1."),
                         {Fensterschritte(uebernahme).front()});
    }
    if (a_.feldText == uebernahme.operand) {
        a_.rahmen = SteuerelementFuer(uebernahme);
        return Einsetzen(Uebersetzt("quirlan::Hilfen", "Tipp: %1 mit Enter übernehmen."),
                         {Zitat(uebernahme.operand)});
    }
    a_.rahmen = Element::EingabeE;
    return Einsetzen(Uebersetzt("quirlan::Hilfen", "Tipp: %1 eintippen und übernehmen."),
                     {Zitat(uebernahme.operand)});
}

const std::optional<Bauplan>& Partie::BesterPlan() {
    if (!geplant_) {
        besterPlan_ = BauplanFinden(spiel_.Aufgabe);
        geplant_ = true;
    }
    return besterPlan_;
}

bool Partie::ZeigsMir() {
    if (!ZeigenMoeglich()) {
        return false;
    }
    const auto& plan = BesterPlan();
    if (!plan) {
        return false;
    }
    vorfuehrung_ = *plan;
    naechsterSchritt_ = 0;
    zaehler_.Vorgefuehrt();
    Aufheben();
    if (!hinweisGemerkt_) {
        // What the comparison's note said (the explanation after "nein!", the end of a list)
        // comes back before the replay's closing note: its steps take the note's place meanwhile.
        hinweisGemerkt_ = true;
        hinweisVorher_ = a_.hinweis;
    }
    stapel_ = {};
    HinweisZeigen(Uebersetzt("quirlan::Hilfen", "Zeig's mir: So wird die Aufgabe gebaut."));
    laeuft_ = true;
    return true;
}

bool Partie::VorfuehrungWeiter() {
    if (!laeuft_) {
        return false;
    }
    if (naechsterSchritt_ >= vorfuehrung_.size()) {
        VorfuehrungBeenden();
        return false;
    }
    const Schritt& schritt = vorfuehrung_[naechsterSchritt_++];
    a_.rahmen = SteuerelementFuer(schritt);
    HinweisZeigen(hilfetext::Name(schritt));
    Ausfuehren(stapel_, schritt);
    return true;
}

void Partie::VorfuehrungBeenden() {
    if (!laeuft_) {
        return;
    }
    laeuft_ = false;
    while (naechsterSchritt_ < vorfuehrung_.size()) {
        Ausfuehren(stapel_, vorfuehrung_[naechsterSchritt_++]);
    }
    // The replay's slots are the pupil's now, with the actions they allow.
    AktionenSetzen(a_.Knopf(Element::VarB).frei);
    Aufheben();
    const int aktionen = static_cast<int>(vorfuehrung_.size());
    const int tausche = AnzahlTausche(vorfuehrung_);
    std::string text = (hinweisVorher_.empty() ? std::string() : hinweisVorher_ + ' ') +
                       Einsetzen(Uebersetzt("quirlan::Hilfen", "So geht es: %1."),
                                 {hilfetext::Schritte(aktionen, tausche)});
    const Aufgabenstand& gebaut = zaehler_.Stand();
    if (gebaut.richtig == true) {
        text += ' ' + hilfetext::Vergleich(gebaut.aktionen, gebaut.tausche, aktionen, tausche);
    }
    HinweisZeigen(std::move(text));
}

void Partie::Gehandelt(std::optional<Handlung> handlung) {
    if (tippZuSehen_) {
        HinweisVerbergen();
    }
    Aufheben();
    if (handlung) {
        zaehler_.Handeln(*handlung);
    }
}

void Partie::Verglichen() {
    Aufheben();
    hinweisGemerkt_ = false;
    const std::string& term = stapel_.Mem0.Text;
    const bool richtig = spiel_.Richtig(term);
    zaehler_.Vergleichen(term, richtig);
    const bool wieAufgabe = richtig && term == spiel_.Aufgabe;
    // What differs, once for the note and the task's facts.
    auto erklaerung = term == spiel_.Aufgabe ? std::nullopt : Erklaeren(spiel_.Aufgabe, term);
    if (erklaerung) {
        zaehler_.Erklaert(std::string(ArtName(erklaerung->art)));
    }
    if (wieAufgabe && AndersGebaut(spiel_.Aufgabe, {term, stapel_.AufbauVon(0)})) {
        // The text counts; the tree the pupil sees is another than the task's.
        HinweisZeigen(Einsetzen(Uebersetzt("quirlan::Hilfen",
                                           "Dein Term ist anders gebaut als die Aufgabe, aber "
                                           "ohne Klammern werden beide gleich geschrieben: %1."),
                                {Zitat(spiel_.Aufgabe)}));
    } else if (wieAufgabe) {
        HinweisVerbergen();
    } else if (richtig) {
        // Right by the list's rule: swapped parts of sums or products.
        HinweisZeigen(
            NurVertauscht(spiel_.Aufgabe, term) == Vertauschung::Faktoren
                ? Uebersetzt("quirlan::Hilfen",
                             "Richtig – in der Aufgabe stehen die Faktoren andersherum")
                : Uebersetzt("quirlan::Hilfen",
                             "Richtig – in der Aufgabe stehen die Summanden andersherum"));
    } else if (erklaerung) {
        // The sentence names the place; the front end marks it in the task and the term.
        HinweisZeigen(zaehler_.Stand().gleicherWert == true
                          ? Einsetzen(Uebersetzt("quirlan::Hilfen",
                                                 "Dein Term hat denselben Wert wie die Aufgabe, "
                                                 "ist aber anders gebaut: %1"),
                                      {erklaerung->satz})
                          : erklaerung->satz);
        a_.unterschied = std::move(erklaerung);
    }
}

// A frame or a marked place belongs to the moment; the pupil's next act or task takes it away.
void Partie::Aufheben() {
    a_.rahmen.reset();
    a_.rahmenSlot.reset();
    a_.unterschied.reset();
    tippZuSehen_ = false;
}

void Partie::HinweisZeigen(std::string text) {
    a_.hinweis = std::move(text);
    ++a_.ansagen.hinweis;
}

void Partie::HinweisVerbergen() {
    a_.hinweis.clear();
}

} // namespace quirlan
