/*
 * Builds the page's texts by passing each German source, with a context, to Uebersetzt, and fills
 * numbered slots through Einsetzen, whose list gives %1, %2 and %3 in order. Texts that the window
 * also shows keep the window's context ("Zugang", "quirlan::Hilfen", "quirlan::Baumbereich",
 * "quirlan::Kontrastschalter"), so one translation serves both; texts only the page has use
 * "Webseite".
 */
#include "Seitentexte.h"

#include "texte/Texte.h"

namespace quirlan {

std::string SeiteBeendet() {
    return Uebersetzt("Webseite",
                      "Das Spiel ist beendet. Du kannst dieses Fenster jetzt schließen.");
}

// The window says these under its accessibility's context; the page shares their translation.
std::string PokalzahlInWorten(int anzahl) {
    // Zero and one have phrases of their own; any other count, negatives included, goes through
    // the plural, so 5 gives "5 Pokale".
    if (anzahl == 0) {
        return Uebersetzt("Zugang", "keine Pokale");
    }
    return anzahl == 1 ? Uebersetzt("Zugang", "1 Pokal")
                       : Einsetzen(Uebersetzt("Zugang", "%1 Pokale"), {std::to_string(anzahl)});
}

// nummer is used as given, with no shift, so the caller must already count from one.
std::string Fortschritt(std::size_t nummer, std::size_t anzahl) {
    return Einsetzen(Uebersetzt("Fortschritt", "Aufgabe %1 von %2"),
                     {std::to_string(nummer), std::to_string(anzahl)});
}

std::string ListeImLink() {
    return Uebersetzt("Webseite", "Link");
}

std::string ListeNichtSpielbar(const std::string& name) {
    return Einsetzen(Uebersetzt("Lektion", "Diese Liste lässt sich nicht spielen: %1"), {name});
}

// The window's menu has these words under its class's context; the page shares their translation.
std::string MenueTipp() {
    return Uebersetzt("quirlan::Hilfen", "Tipp: der nächste Schritt (H)");
}

std::string MenueZeigsMir() {
    return Uebersetzt("quirlan::Hilfen", "Zeig's mir (M)");
}

std::string MenueListeOeffnen() {
    return Uebersetzt("quirlan::Hilfen", "Aufgabenliste öffnen …");
}

std::string ErgebnisSpeichern() {
    return Uebersetzt("Webseite", "Ergebnis speichern");
}

// The third slot is the next task: with 4 of 12 played, the question names 4, 12 and 5.
std::string FortsetzenFrage(std::size_t gespielt, std::size_t anzahl) {
    return Einsetzen(
        Uebersetzt("Webseite", "Du hast diese Liste unter deinem Namen schon bis "
                               "Aufgabe %1 von %2 gespielt. Willst du bei Aufgabe "
                               "%3 weiterspielen? Deine Ergebnisse bleiben erhalten."),
        {std::to_string(gespielt), std::to_string(anzahl), std::to_string(gespielt + 1)});
}

std::string Weiterspielen() {
    return Uebersetzt("Webseite", "Weiterspielen");
}

std::string VonVorn() {
    return Uebersetzt("Webseite", "Von vorn");
}

std::string NichtBehalten() {
    return Uebersetzt("Webseite",
                      "Dieser Browser behält deine Ergebnisse nicht. Sie gehen verloren, wenn du "
                      "die Seite schließt: Speichere sie vorher mit „Ergebnis speichern“.");
}

std::string MenueBaumZeigen() {
    return Uebersetzt("quirlan::Baumbereich", "Baum zeigen (B)");
}

std::string MenueBaumVerbergen() {
    return Uebersetzt("quirlan::Baumbereich", "Baum verbergen (B)");
}

std::string MenueKontrast() {
    return Uebersetzt("quirlan::Kontrastschalter", "Hoher Kontrast (K)");
}

// The source is English because the entry names the language it switches to; on the German page it
// offers English.
std::string MenueSprache() {
    return Uebersetzt("Webseite", "Language: English");
}

} // namespace quirlan
