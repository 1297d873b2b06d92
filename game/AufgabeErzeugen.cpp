/*
 * Makes random tasks by driving a TermStapel as a pupil would: one operand, then n rounds of
 * another operand joined by a random operation. The text is read from Mem0 before the stack is
 * emptied. All draws come from one Zufallsquelle, always in the same order.
 */
#include "AufgabeErzeugen.h"

#include <string>

namespace quirlan {
namespace {

// Of the 17 equal draws, 0-3 give a sum, 4-7 a difference, 8-13 a product; 14-15 give a quotient,
// and 16 gives a power from level 4 on, a quotient below.
Rechenart ZufallsRechenart(int level, Zufallsquelle& zufall) {
    const int r = zufall.Zufall(17);
    if (r <= 3) {
        return Rechenart::Summe;
    }
    if (r <= 7) {
        return Rechenart::Differenz;
    }
    if (r <= 13) {
        return Rechenart::Produkt;
    }
    if (r == 16 && level >= 4) {
        return Rechenart::Potenz;
    }
    return Rechenart::Quotient;
}

int AnzahlRechenarten(const Spiel& spiel, Zufallsquelle& zufall) {
    // With chance 2/3 the count is Level or Level + 1, otherwise 1 to Level: at level 3 that is 3
    // or 4, else 1, 2 or 3.
    const int n =
        zufall.Zufall(3) != 0 ? zufall.Zufall(2) + spiel.Level : zufall.Zufall(spiel.Level) + 1;
    // The first task of a game is always small; the draws are made all the same.
    return spiel.Punkte == 0 ? 1 : n;
}

} // namespace

void ZufallsOperand(TermStapel& stapel, Zufallsquelle& zufall) {
    if (zufall.Zufall(3) != 0) {
        char c = 'l';
        while (c == 'l' || c == 'o') {
            c = static_cast<char>('a' + zufall.Zufall(26));
        }
        stapel.Mem0.Op = Marke::Leer;
        stapel.Uebernehmen(std::string(1, c));
    } else {
        stapel.Uebernehmen(std::to_string(zufall.Zufall(100)));
    }
    if (zufall.Zufall(7) == 0) {
        stapel.Gegenzahl();
    }
}

void AufgabeErzeugen(Spiel& spiel, TermStapel& stapel, Zufallsquelle& zufall) {
    ZufallsOperand(stapel, zufall);
    const int n = AnzahlRechenarten(spiel, zufall);
    for (int i = 0; i < n; ++i) {
        ZufallsOperand(stapel, zufall);
        stapel.Verknuepfen(ZufallsRechenart(spiel.Level, zufall));
    }
    spiel.Aufgabe = stapel.Mem0.Text;
    stapel.Leeren();
}

} // namespace quirlan
