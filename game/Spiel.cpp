#include "Spiel.h"

namespace quirlan {

int RundeGerade(long long zaehler, long long nenner) {
    const long long ganz = zaehler / nenner;
    const long long rest2 = 2 * (zaehler % nenner);
    if (rest2 > nenner || (rest2 == nenner && ganz % 2 != 0)) {
        return static_cast<int>(ganz + 1);
    }
    return static_cast<int>(ganz);
}

int LevelAus(int punkte) {
    const int q = punkte / 21;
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
    const int k = punkte / 25;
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
    Punkte = RundeGerade(static_cast<long long>(Punkte) * faktor.Zaehler, faktor.Nenner);
}

bool Spiel::Bewerten(std::string_view term) {
    const bool richtig = term == Aufgabe;
    if (richtig) {
        Punkte += RundeGerade(3 * static_cast<long long>(Aufgabe.size()), 2);
    } else {
        Punkte = RundeGerade(4 * static_cast<long long>(Punkte), 5);
    }
    Level = LevelAus(Punkte);
    return richtig;
}

} // namespace quirlan
