#include "Spiel.h"

#include "wert/Vertauscht.h"

#include <algorithm>
#include <limits>

namespace quirlan {
namespace {

constexpr long long Hoechstpunkte = std::numeric_limits<int>::max();

// Points as the game keeps them: never negative, never beyond the largest int.
int Punktwert(long long punkte) {
    return static_cast<int>(std::clamp(punkte, 0LL, Hoechstpunkte));
}

} // namespace

int RundeGerade(long long zaehler, long long nenner) {
    const long long ganz = zaehler / nenner;
    const long long rest = zaehler % nenner;
    // rest against nenner - rest rather than 2 * rest against nenner: no overflow for any nenner
    const bool auf = rest > nenner - rest || (rest == nenner - rest && ganz % 2 != 0);
    return static_cast<int>(std::min(ganz + (auf ? 1 : 0), Hoechstpunkte));
}

int LevelAus(int punkte) {
    const int q = std::max(punkte, 0) / 21;
    if (q >= 11) {
        return 6;
    }
    if (q >= 7) {
        return 5;
    }
    if (q >= 4) {
        return 4;
    }
    if (q >= 2) {
        return 3;
    }
    return q + 1;
}

std::string PokalText(int punkte) {
    constexpr std::size_t Mindestlaenge = 17; // nine lines, the last without its CR
    const int k = std::min(punkte / 25, PokaleHoechstens);
    std::string pokale;
    if (k == 1) {
        pokale = "%";
    } else {
        for (int i = 0; i < k; ++i) {
            pokale += "%\r";
        }
    }
    // Blank lines on top keep the lowest cup on the ninth line.
    std::string s;
    while (s.size() + pokale.size() < Mindestlaenge) {
        s += " \r";
    }
    return s + pokale;
}

void Spiel::Abzug(Faktor faktor) {
    const long long punkte = Punktwert(Punkte);
    Punkte = faktor.Nenner > 0 ? RundeGerade(punkte * std::max(faktor.Zaehler, 0), faktor.Nenner)
                               : static_cast<int>(punkte);
}

bool Spiel::Richtig(std::string_view term) const {
    return term == Aufgabe ||
           (VertauschtRichtig && NurVertauscht(Aufgabe, term) != Vertauschung::Keine);
}

bool Spiel::Bewerten(std::string_view term) {
    const bool richtig = Richtig(term);
    const long long punkte = Punktwert(Punkte);
    if (richtig) {
        // Any length beyond the largest int earns the largest score anyway.
        const long long laenge =
            static_cast<long long>(std::min<std::size_t>(Aufgabe.size(), Hoechstpunkte));
        Punkte = Punktwert(punkte + RundeGerade(3 * laenge, 2));
    } else {
        Punkte = RundeGerade(4 * punkte, 5);
    }
    Level = LevelAus(Punkte);
    return richtig;
}

} // namespace quirlan
