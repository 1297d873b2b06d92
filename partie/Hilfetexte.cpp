/*
 * Builds the helps' sentences from German texts that are passed through Uebersetzt under their
 * context and filled by Einsetzen, which puts the given strings into %1 and %2. The local helpers
 * choose singular or plural by count, or name an operation, a slot or a swapped pair. The public
 * functions combine them into step counts, the reason to undo the last action, the warning that a
 * built part falls off the stack, and the verdict after a replay. Operanden stands apart: it cuts
 * a task's text into its distinct operands that can be typed in.
 */
#include "Hilfetexte.h"

#include "bauplan/Zitat.h"
#include "texte/Texte.h"

#include <algorithm>
#include <array>

namespace quirlan::hilfetext {
namespace {

std::string Zahl(int n) {
    return std::to_string(n);
}

// The form of a count: "1 Schritt", "3 Schritte".
std::string Anzahl(int n, const std::string& einer, const std::string& mehrere) {
    // Only exactly 1 takes the singular; 0 and any other count take the plural, so 0 gives "0
    // Schritte".
    return Einsetzen(n == 1 ? einer : mehrere, {Zahl(n)});
}

// Each operation's sentence whole, so that a language may name it where it needs to.
std::string Verbunden(Rechenart art) {
    // Indexed by the Rechenart's value, so the five sentences must follow the enum's order from
    // Summe to Potenz, as Partie maps actions 3 to 7 onto it.
    static constexpr std::array<const char*, 5> saetze{
        QUIRLAN_TEXT("TippText", "Die letzte Aktion hat %1 und %2 zu einer Summe verbunden; "
                                 "für die Aufgabe werden sie getrennt gebraucht."),
        QUIRLAN_TEXT("TippText", "Die letzte Aktion hat %1 und %2 zu einer Differenz verbunden; "
                                 "für die Aufgabe werden sie getrennt gebraucht."),
        QUIRLAN_TEXT("TippText", "Die letzte Aktion hat %1 und %2 zu einem Produkt verbunden; "
                                 "für die Aufgabe werden sie getrennt gebraucht."),
        QUIRLAN_TEXT("TippText", "Die letzte Aktion hat %1 und %2 zu einem Quotienten verbunden; "
                                 "für die Aufgabe werden sie getrennt gebraucht."),
        QUIRLAN_TEXT("TippText", "Die letzte Aktion hat %1 und %2 zu einer Potenz verbunden; "
                                 "für die Aufgabe werden sie getrennt gebraucht.")};
    return Uebersetzt("TippText", saetze[static_cast<std::size_t>(art)]);
}

std::string Platz(int slot) {
    static constexpr std::array<const char*, 3> namen{QUIRLAN_TEXT("TippText", "Term"),
                                                      QUIRLAN_TEXT("TippText", "Speicher 1"),
                                                      QUIRLAN_TEXT("TippText", "Speicher 2")};
    // slot must be 0, 1 or 2; the index is not checked.
    return Uebersetzt("TippText", namen[static_cast<std::size_t>(slot)]);
}

std::string Paarname(Paar paar) {
    switch (paar) {
    case Paar::Mem0Mem1:
        return Uebersetzt("TippText", "Term und Speicher 1");
    case Paar::Mem1Mem2:
        return Uebersetzt("TippText", "Speicher 1 und Speicher 2");
    case Paar::Mem0Mem2:
        return Uebersetzt("TippText", "Term und Speicher 2");
    }
    // Reached only for a value outside the three pairs, which gives an empty name.
    return {};
}

} // namespace

std::string Schritte(int aktionen, int tausche) {
    const std::string schritte = Anzahl(aktionen, Uebersetzt("quirlan::Hilfen", "%1 Schritt"),
                                        Uebersetzt("quirlan::Hilfen", "%1 Schritte"));
    // With tausche 0 the swap count is left out: Schritte(1, 0) gives "1 Schritt, ohne Tausch",
    // while Schritte(3, 1) gives "3 Schritte, davon 1 Tausch".
    if (tausche == 0) {
        return Einsetzen(Uebersetzt("quirlan::Hilfen", "%1, ohne Tausch"), {schritte});
    }
    return Einsetzen(Uebersetzt("quirlan::Hilfen", "%1, davon %2"),
                     {schritte, Anzahl(tausche, Uebersetzt("quirlan::Hilfen", "%1 Tausch"),
                                       Uebersetzt("quirlan::Hilfen", "%1 Tausche"))});
}

std::string Name(const Schritt& schritt) {
    return Bezeichnung(schritt, Uebersetzt("quirlan::Hilfen", ", dann "));
}

std::string Widerruf(const LetzteAktion& letzte) {
    switch (letzte.art) {
    case Letzte::Verbunden:
        return Einsetzen(Verbunden(letzte.rechenart), {Zitat(letzte.links), Zitat(letzte.rechts)});
    case Letzte::Gegenzahl:
        return Einsetzen(Uebersetzt("TippText",
                                    "Die letzte Aktion hat die Gegenzahl von %1 gebildet; "
                                    "für die Aufgabe wird %1 so gebraucht, wie es war."),
                         {Zitat(letzte.links)});
    case Letzte::Getauscht:
        return Einsetzen(Uebersetzt("TippText", "Die letzte Aktion hat %1 getauscht; so wie vorher "
                                                "liegen die Terme besser für die Aufgabe."),
                         {Paarname(letzte.paar)});
    case Letzte::Uebernommen:
        // A non-empty rechts holds the term that the take-over pushed off the stack, which gets
        // its own sentence.
        if (!letzte.rechts.empty()) {
            return Einsetzen(
                Uebersetzt("TippText",
                           "Die letzte Aktion hat %1 übernommen und dabei %2 vom Stapel "
                           "geschoben; für die Aufgabe wird es noch gebraucht."),
                {Zitat(letzte.links), Zitat(letzte.rechts)});
        }
        return Einsetzen(Uebersetzt("TippText",
                                    "Die letzte Aktion hat %1 übernommen; es liegt jetzt "
                                    "auf Termen, die für die Aufgabe gebraucht werden."),
                         {Zitat(letzte.links)});
    case Letzte::Geloescht:
        return Uebersetzt(
            "TippText",
            "Die letzte Aktion hat die Terme gelöscht; für die Aufgabe werden sie gebraucht.");
    }
    return {};
}

std::string Verdraengt(std::string_view teil, int slot) {
    return Einsetzen(Uebersetzt("TippText",
                                "Dabei fällt dein Teil %1 (%2) vom Stapel: Kürzer geht es "
                                "nur, wenn du ihn später neu baust."),
                     {Zitat(teil), Platz(slot)});
}

std::string Vergleich(int aktionen, int tausche, int planAktionen, int planTausche) {
    // Surplus swaps are reported before surplus steps, and only one of them is named: Vergleich(5,
    // 2, 4, 1) says "1 Tausch weniger" and not the extra step.
    if (tausche > planTausche) {
        return Anzahl(tausche - planTausche,
                      Uebersetzt("quirlan::Hilfen", "Es geht auch mit %1 Tausch weniger."),
                      Uebersetzt("quirlan::Hilfen", "Es geht auch mit %1 Tauschen weniger."));
    }
    if (aktionen > planAktionen) {
        return Anzahl(aktionen - planAktionen,
                      Uebersetzt("quirlan::Hilfen", "Es geht auch mit %1 Schritt weniger."),
                      Uebersetzt("quirlan::Hilfen", "Es geht auch mit %1 Schritten weniger."));
    }
    return Uebersetzt("quirlan::Hilfen", "Kürzer geht es nicht – prima!");
}

std::vector<std::string> Operanden(std::string_view aufgabe) {
    std::vector<std::string> operanden;
    std::string teil;
    const auto nehmen = [&] {
        // A part is kept only if it is non-empty, Eintippen accepts it, and it is not already
        // listed, so a repeated operand keeps its first place.
        if (!teil.empty() && Eintippen(teil) &&
            std::find(operanden.begin(), operanden.end(), teil) == operanden.end()) {
            operanden.push_back(teil);
        }
        teil.clear();
    };
    for (const char c : aufgabe) {
        // Spaces and parentheses end a part; a minus ends one only at a part's start, so in "-x"
        // it is dropped and "x" is taken, while in "a-b" it stays inside the part.
        if (c == ' ' || c == '(' || c == ')' || (c == '-' && teil.empty())) {
            nehmen();
        } else {
            teil += c;
        }
    }
    // Takes the last part, which no separator follows.
    nehmen();
    return operanden;
}

} // namespace quirlan::hilfetext
