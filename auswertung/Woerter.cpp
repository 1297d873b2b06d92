// The overview's words for what the table and the page both say.
#include "Ausgaben.h"

#include "bauplan/Unterschied.h"
#include "texte/Texte.h"

namespace quirlan {

// Looks the word up as a mistake kind and gives that kind's description; a word that names no
// known kind is shown as it stands.
std::string Fehlerart(std::string_view wort) {
    const auto art = ArtAusName(wort);
    return art ? ArtBeschreibung(*art) : std::string(wort);
}

// Keeps the description up to its first ": ". Where there is none, find returns npos and substr
// keeps the whole text.
std::string Fehlerart(std::string_view wort, Kurz) {
    std::string text = Fehlerart(wort);
    return text.substr(0, text.find(": "));
}

std::string Aufgabenname(const Aufgabenzeile& aufgabe) {
    return aufgabe.nummer ? std::to_string(*aufgabe.nummer)
           : aufgabe.zeile
               ? Einsetzen(Uebersetzt("Woerter", "Z. %1"), {std::to_string(*aufgabe.zeile)})
               : std::string();
}

// The most frequent kind of mistake is added only where the pupil has one.
std::string Hilfetext(const Schuelerzeile& schueler) {
    const std::string falsch = std::to_string(schueler.falsch);
    if (!schueler.haeufigsteArt) {
        return Einsetzen(Uebersetzt("Woerter", "%1 (%2 falsch)"), {schueler.name, falsch});
    }
    return Einsetzen(Uebersetzt("Woerter", "%1 (%2 falsch, meist %3)"),
                     {schueler.name, falsch, Fehlerart(schueler.haeufigsteArt->art)});
}

std::string Antworttext(const FalscheAntwort& antwort) {
    std::string namen;
    for (const std::string& name : antwort.namen) {
        // Puts ", " before every name but the first.
        namen += (namen.empty() ? "" : ", ") + name;
    }
    // No term: an empty slot compared ("leer" in older records), or a record from before terms
    // were kept.
    const bool nichts = antwort.art == "leer" || antwort.art == ArtName(Unterschiedsart::Fehlt);
    // A recorded term always wins. Without one, an empty slot and a term that was not kept get
    // different placeholders.
    const std::string term = !antwort.term.empty() ? antwort.term
                             : nichts              ? Uebersetzt("Woerter", "(nichts gebaut)")
                                      : Uebersetzt("Woerter", "(Term nicht aufgezeichnet)");
    // The count is the number of pupils, so three pupils who built "a+b" read "3 × a+b (names)".
    std::string text = Einsetzen(Uebersetzt("Woerter", "%1 × %2 (%3)"),
                                 {std::to_string(antwort.namen.size()), term, namen});
    if (!antwort.art.empty()) {
        text += " – " + Fehlerart(antwort.art);
    }
    if (antwort.gleicherWert) {
        text += ", " + Uebersetzt("Woerter", "gleicher Wert");
    }
    return text;
}

// Empty when no wrong answer had the task's value, and the singular sentence for exactly one.
std::string GleicherWertText(const Aufgabenzeile& aufgabe) {
    if (aufgabe.gleicherWert == 0) {
        return {};
    }
    return Einsetzen(
        aufgabe.gleicherWert == 1
            ? Uebersetzt("Woerter", "%1 falsche Antwort hatte den Wert der Aufgabe.")
            : Uebersetzt("Woerter", "%1 falsche Antworten hatten den Wert der Aufgabe."),
        {std::to_string(aufgabe.gleicherWert)});
}

// Only a ten-character year-month-day text is rearranged: substr(8,2) is the day, substr(5,2) the
// month and substr(0,4) the year. Any other length comes back unchanged.
std::string Tagestitel(const std::string& tag) {
    if (tag.size() != 10) {
        return tag;
    }
    //: A lesson's day: %1 the day, %2 the month, %3 the year, all as numbers.
    return Einsetzen(Uebersetzt("Woerter", "%1.%2.%3"),
                     {tag.substr(8, 2), tag.substr(5, 2), tag.substr(0, 4)});
}

// {3, 5} gives "3/5": right, then ended.
std::string Anteiltext(const std::pair<long long, long long>& anteil) {
    return std::to_string(anteil.first) + "/" + std::to_string(anteil.second);
}

} // namespace quirlan
