#include "TippText.h"

#include "bauplan/Zitat.h"

#include <algorithm>
#include <array>

namespace quirlan {
namespace {

QString Zitiert(std::string_view term) {
    return QString::fromStdString(Zitat(term));
}

// "zu einem Produkt", by the operation.
QString ZuEiner(Rechenart art) {
    static constexpr std::array<const char*, 5> namen{"zu einer Summe", "zu einer Differenz",
                                                      "zu einem Produkt", "zu einem Quotienten",
                                                      "zu einer Potenz"};
    return QString::fromUtf8(namen[static_cast<std::size_t>(art)]);
}

QString Platz(int slot) {
    static constexpr std::array<const char*, 3> namen{"Term", "Speicher 1", "Speicher 2"};
    return QString::fromUtf8(namen[static_cast<std::size_t>(slot)]);
}

QString Paarname(Paar paar) {
    switch (paar) {
    case Paar::Mem0Mem1:
        return QStringLiteral("Term und Speicher 1");
    case Paar::Mem1Mem2:
        return QStringLiteral("Speicher 1 und Speicher 2");
    case Paar::Mem0Mem2:
        return QStringLiteral("Term und Speicher 2");
    }
    return {};
}

} // namespace

QString WiderrufGrund(const LetzteAktion& letzte) {
    switch (letzte.art) {
    case Letzte::Verbunden:
        return QStringLiteral("Die letzte Aktion hat ") + Zitiert(letzte.links) +
               QStringLiteral(" und ") + Zitiert(letzte.rechts) + QLatin1Char(' ') +
               ZuEiner(letzte.rechenart) +
               QStringLiteral(" verbunden; für die Aufgabe werden sie getrennt gebraucht.");
    case Letzte::Gegenzahl:
        return QStringLiteral("Die letzte Aktion hat die Gegenzahl von ") + Zitiert(letzte.links) +
               QStringLiteral(" gebildet; für die Aufgabe wird ") + Zitiert(letzte.links) +
               QStringLiteral(" so gebraucht, wie es war.");
    case Letzte::Getauscht:
        return QStringLiteral("Die letzte Aktion hat ") + Paarname(letzte.paar) +
               QStringLiteral(" getauscht; so wie vorher liegen die Terme besser für die Aufgabe.");
    case Letzte::Uebernommen:
        if (!letzte.rechts.empty()) {
            return QStringLiteral("Die letzte Aktion hat ") + Zitiert(letzte.links) +
                   QStringLiteral(" übernommen und dabei ") + Zitiert(letzte.rechts) +
                   QStringLiteral(" vom Stapel geschoben; für die Aufgabe wird es noch gebraucht.");
        }
        return QStringLiteral("Die letzte Aktion hat ") + Zitiert(letzte.links) +
               QStringLiteral(
                   " übernommen; es liegt jetzt auf Termen, die für die Aufgabe gebraucht werden.");
    case Letzte::Geloescht:
        return QStringLiteral(
            "Die letzte Aktion hat die Terme gelöscht; für die Aufgabe werden sie gebraucht.");
    }
    return {};
}

QString VerdraengtSatz(std::string_view teil, int slot) {
    return QStringLiteral("Dabei fällt dein Teil ") + Zitiert(teil) + QStringLiteral(" (") +
           Platz(slot) +
           QStringLiteral(") vom Stapel: Kürzer geht es nur, wenn du ihn später neu baust.");
}

std::vector<std::string> Operanden(std::string_view aufgabe) {
    std::vector<std::string> operanden;
    std::string teil;
    const auto nehmen = [&] {
        if (!teil.empty() && Eintippen(teil) &&
            std::find(operanden.begin(), operanden.end(), teil) == operanden.end()) {
            operanden.push_back(teil);
        }
        teil.clear();
    };
    for (const char c : aufgabe) {
        if (c == ' ' || c == '(' || c == ')' || (c == '-' && teil.empty())) {
            nehmen();
        } else {
            teil += c;
        }
    }
    nehmen();
    return operanden;
}

} // namespace quirlan
