/*
 * Turns what the planner answers into the sentences of a tip, each passed through Qt's translation
 * under the context "TippText". WiderrufGrund picks a sentence by the kind of the last action and
 * fills in its quoted terms or the name of the swapped pair. VerdraengtSatz names a part that
 * falls off the stack together with its slot. Operanden splits a task's text into the distinct
 * operands that Eintippen accepts, and the helpers quote terms through Zitat and map enum values
 * and slot numbers to their translated names.
 */
#include "TippText.h"

#include "bauplan/Zitat.h"

#include <QCoreApplication>

#include <algorithm>
#include <array>

namespace quirlan {
namespace {

QString Zitiert(std::string_view term) {
    return QString::fromStdString(Zitat(term));
}

QString Text(const char* deutsch) {
    return QCoreApplication::translate("TippText", deutsch);
}

// Each operation's sentence whole, so that a language may name it where it needs to.
QString Verbunden(Rechenart art) {
    // Indexed by the Rechenart value itself, so the enumerators must run 0 to 4 in the order sum,
    // difference, product, quotient, power; QT_TRANSLATE_NOOP only marks each sentence for
    // extraction, and Text translates it at run time.
    static constexpr std::array<const char*, 5> saetze{
        QT_TRANSLATE_NOOP("TippText", "Die letzte Aktion hat %1 und %2 zu einer Summe verbunden; "
                                      "für die Aufgabe werden sie getrennt gebraucht."),
        QT_TRANSLATE_NOOP("TippText",
                          "Die letzte Aktion hat %1 und %2 zu einer Differenz verbunden; "
                          "für die Aufgabe werden sie getrennt gebraucht."),
        QT_TRANSLATE_NOOP("TippText", "Die letzte Aktion hat %1 und %2 zu einem Produkt verbunden; "
                                      "für die Aufgabe werden sie getrennt gebraucht."),
        QT_TRANSLATE_NOOP("TippText",
                          "Die letzte Aktion hat %1 und %2 zu einem Quotienten verbunden; "
                          "für die Aufgabe werden sie getrennt gebraucht."),
        QT_TRANSLATE_NOOP("TippText", "Die letzte Aktion hat %1 und %2 zu einer Potenz verbunden; "
                                      "für die Aufgabe werden sie getrennt gebraucht.")};
    return Text(saetze[static_cast<std::size_t>(art)]);
}

QString Platz(int slot) {
    static constexpr std::array<const char*, 3> namen{QT_TRANSLATE_NOOP("TippText", "Term"),
                                                      QT_TRANSLATE_NOOP("TippText", "Speicher 1"),
                                                      QT_TRANSLATE_NOOP("TippText", "Speicher 2")};
    // slot must be 0, 1 or 2: 0 is the working term, 1 and 2 are the two memories.
    return Text(namen[static_cast<std::size_t>(slot)]);
}

QString Paarname(Paar paar) {
    switch (paar) {
    case Paar::Mem0Mem1:
        return QCoreApplication::translate("TippText", "Term und Speicher 1");
    case Paar::Mem1Mem2:
        return QCoreApplication::translate("TippText", "Speicher 1 und Speicher 2");
    case Paar::Mem0Mem2:
        return QCoreApplication::translate("TippText", "Term und Speicher 2");
    }
    // Reached only for a value outside the three pairs, which yields an empty name.
    return {};
}

} // namespace

QString WiderrufGrund(const LetzteAktion& letzte) {
    switch (letzte.art) {
    case Letzte::Verbunden:
        // The two-argument arg fills %1 and %2 in one pass, so a quoted term that itself contains
        // "%2" is not substituted a second time.
        return Verbunden(letzte.rechenart).arg(Zitiert(letzte.links), Zitiert(letzte.rechts));
    case Letzte::Gegenzahl:
        // Both %1 markers receive the same quoted term, since arg replaces every occurrence of the
        // lowest-numbered marker.
        return QCoreApplication::translate("TippText",
                                           "Die letzte Aktion hat die Gegenzahl von %1 gebildet; "
                                           "für die Aufgabe wird %1 so gebraucht, wie es war.")
            .arg(Zitiert(letzte.links));
    case Letzte::Getauscht:
        return QCoreApplication::translate("TippText",
                                           "Die letzte Aktion hat %1 getauscht; so wie vorher "
                                           "liegen die Terme besser für die Aufgabe.")
            .arg(Paarname(letzte.paar));
    case Letzte::Uebernommen:
        // A non-empty rechts is the term pushed off the stack by the takeover; without one the
        // shorter sentence is used.
        if (!letzte.rechts.empty()) {
            return QCoreApplication::translate(
                       "TippText", "Die letzte Aktion hat %1 übernommen und dabei %2 vom Stapel "
                                   "geschoben; für die Aufgabe wird es noch gebraucht.")
                .arg(Zitiert(letzte.links), Zitiert(letzte.rechts));
        }
        return QCoreApplication::translate("TippText",
                                           "Die letzte Aktion hat %1 übernommen; es liegt jetzt "
                                           "auf Termen, die für die Aufgabe gebraucht werden.")
            .arg(Zitiert(letzte.links));
    case Letzte::Geloescht:
        return QCoreApplication::translate(
            "TippText",
            "Die letzte Aktion hat die Terme gelöscht; für die Aufgabe werden sie gebraucht.");
    }
    return {};
}

QString VerdraengtSatz(std::string_view teil, int slot) {
    return QCoreApplication::translate("TippText",
                                       "Dabei fällt dein Teil %1 (%2) vom Stapel: Kürzer geht es "
                                       "nur, wenn du ihn später neu baust.")
        .arg(Zitiert(teil), Platz(slot));
}

std::vector<std::string> Operanden(std::string_view aufgabe) {
    std::vector<std::string> operanden;
    std::string teil;
    const auto nehmen = [&] {
        // Empty tokens and those Eintippen rejects are skipped, and a repeat is dropped by the
        // linear search, so the first appearance fixes the order.
        if (!teil.empty() && Eintippen(teil) &&
            std::find(operanden.begin(), operanden.end(), teil) == operanden.end()) {
            operanden.push_back(teil);
        }
        teil.clear();
    };
    for (const char c : aufgabe) {
        // A '-' ends a token only when none is open, so a leading or free-standing minus is
        // dropped while one inside a token stays: "a - -b" gives "a" and "b", but "a-b" stays one
        // token.
        if (c == ' ' || c == '(' || c == ')' || (c == '-' && teil.empty())) {
            nehmen();
        } else {
            teil += c;
        }
    }
    // Flushes the token still open at the end of the text.
    nehmen();
    return operanden;
}

} // namespace quirlan
