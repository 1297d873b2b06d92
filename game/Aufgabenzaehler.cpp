/*
 * Keeps one task's facts in stand_, which Beginnen resets in full. The window is expected to call
 * Beginnen, then the counting calls, Vergleichen, Erklaert or Geplant, and Beenden; nothing
 * enforces that order.
 */
#include "Aufgabenzaehler.h"

#include "wert/Wert.h"

#include <utility>

namespace quirlan {

void Aufgabenzaehler::Beginnen(std::string aufgabe, int level, int punkte, Uhrzeit jetzt) {
    stand_ = {};
    stand_.aufgabe = std::move(aufgabe);
    stand_.level = level;
    stand_.punkteVorher = punkte;
    // Equal points before and after until Beenden, so an unfinished task shows no change.
    stand_.punkteNachher = punkte;
    stand_.beginn = jetzt;
    stand_.ende = jetzt;
    begonnen_ = true;
}

void Aufgabenzaehler::Handeln(Handlung handlung) {
    // The optional is tested for being set, not for true: after any verdict, right or wrong,
    // actions stop counting.
    if (stand_.richtig) {
        return;
    }
    ++stand_.aktionen;
    switch (handlung) {
    case Handlung::Schritt:
        break;
    case Handlung::Tausch:
        ++stand_.tausche;
        break;
    case Handlung::Widerruf:
        ++stand_.widerrufe;
        break;
    case Handlung::Loeschen:
        ++stand_.loeschen;
        break;
    }
}

void Aufgabenzaehler::TippGegeben() {
    ++stand_.tipps;
}

void Aufgabenzaehler::Vorgefuehrt() {
    stand_.vorgefuehrt = true;
}

void Aufgabenzaehler::Vergleichen(std::string_view term, bool richtig) {
    stand_.richtig = richtig;
    stand_.term = term;
    // Once, at the comparison, for the pupil's note and the record alike.
    stand_.gleicherWert = richtig || GleicherWert(stand_.aufgabe, term);
}

void Aufgabenzaehler::Erklaert(std::string fehlerart) {
    stand_.fehlerart = std::move(fehlerart);
}

void Aufgabenzaehler::Geplant(Bauumfang bester) {
    stand_.bester = bester;
}

void Aufgabenzaehler::Beenden(int punkte, Uhrzeit jetzt) {
    stand_.punkteNachher = punkte;
    stand_.ende = jetzt;
}

} // namespace quirlan
