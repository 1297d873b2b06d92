#pragma once

#include "game/Spiel.h"
#include "game/Zufall.h"
#include "term/TermStapel.h"

namespace quirlan {

// Pushes one random operand: a letter a-z without l and o (2/3) or a number 0-99 (1/3),
// negated with probability 1/7. Before a letter the working term's mark is blanked, so the
// next operation treats the chain so far as a plain operand ("a + b * c").
void ZufallsOperand(TermStapel& stapel, Zufallsquelle& zufall);

// Builds a random task for the game's level and points on the stack, stores it as the game's
// Aufgabe and leaves the stack empty.
void AufgabeErzeugen(Spiel& spiel, TermStapel& stapel, Zufallsquelle& zufall);

} // namespace quirlan
