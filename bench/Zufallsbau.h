// Random terms for the benchmarks, built on the three slots as a pupil could build them.
#pragma once

#include "game/Zufall.h"
#include "term/TermStapel.h"

#include <string>

namespace quirlan {

// A term of this many operations as a pupil could build it: take-overs, operations, negations
// and exchanges drawn at random, within the three slots.
inline std::string Zufallsbau(SaatZufall& zufall, int operationen) {
    TermStapel stapel;
    int belegt = 0;
    int rest = operationen;
    while (rest > 0 || belegt > 1) {
        // Each slot beyond the first still needs an operation that joins it.
        const bool nurVerknuepfen = belegt >= 2 && rest == belegt - 1;
        const int wahl = nurVerknuepfen ? 0 : zufall.Zufall(10);
        if (belegt >= 2 && wahl < 4) {
            stapel.Verknuepfen(static_cast<Rechenart>(zufall.Zufall(5)));
            --belegt;
            --rest;
        } else if (belegt >= 1 && wahl == 4 && rest > belegt - 1) {
            stapel.Gegenzahl();
            --rest;
        } else if (belegt >= 2 && wahl == 5) {
            stapel.Tauschen(belegt == 2 ? Paar::Mem0Mem1 : static_cast<Paar>(zufall.Zufall(3)));
        } else if (belegt < 3 && rest >= belegt) {
            stapel.Uebernehmen(zufall.Zufall(3) == 0
                                   ? std::to_string(zufall.Zufall(100))
                                   : std::string(1, static_cast<char>('a' + zufall.Zufall(20))));
            ++belegt;
        }
    }
    return stapel.Mem0.Text;
}

} // namespace quirlan
