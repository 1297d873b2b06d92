/*
 * Moves the three slots for each stack action. Every action except Zuruecknehmen first copies all
 * three into Undo. So undo restores the state before the latest action, and repeating it changes
 * nothing.
 */
#include "TermStapel.h"

#include <utility>

namespace quirlan {

void TermStapel::Sichern() {
    Undo = {Mem0, Mem1, Mem2};
}

void TermStapel::Zuruecknehmen() {
    Mem0 = Undo[0];
    Mem1 = Undo[1];
    Mem2 = Undo[2];
}

void TermStapel::Uebernehmen(const std::string& operand) {
    Sichern();
    Mem2 = std::move(Mem1);
    Mem1 = std::move(Mem0);
    Mem0 = Slot{operand, Marke::Leer};
}

void TermStapel::Tauschen(Paar paar) {
    Sichern();
    switch (paar) {
    case Paar::Mem0Mem1:
        std::swap(Mem0, Mem1);
        break;
    case Paar::Mem1Mem2:
        std::swap(Mem1, Mem2);
        break;
    case Paar::Mem0Mem2:
        std::swap(Mem0, Mem2);
        break;
    }
}

void TermStapel::Leeren() {
    Sichern();
    Mem0 = Mem1 = Mem2 = Slot{};
}

// Takes no snapshot: Verknuepfen calls it after its own Sichern.
void TermStapel::Nachruecken() {
    Mem1 = std::move(Mem2);
    Mem2 = Slot{};
}

} // namespace quirlan
