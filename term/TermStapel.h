#pragma once

#include "Rechenart.h"
#include "Slot.h"

#include <array>
#include <string>

namespace quirlan {

// The pairs of slots that can be exchanged.
enum class Paar { Mem0Mem1, Mem1Mem2, Mem0Mem2 };

// The three-slot stack on which every term is built, by the pupil and by the task generator.
// Mem0 is the working term (right operand, where results land), Mem1 the left operand, Mem2 the
// entry below. Every action that changes slots first takes a one-level snapshot for undo.
struct TermStapel {
    Slot Mem0;
    Slot Mem1;
    Slot Mem2;
    std::array<Slot, 3> Undo; // Mem0, Mem1, Mem2 as they were before the latest action

    void Sichern();
    void Zuruecknehmen();
    // Pushes an operand text exactly as given; the caller has checked that it is not empty.
    void Uebernehmen(const std::string& operand);
    void Tauschen(Paar paar);
    void Leeren();

    // Negates the working term: "-3", "-( a + b )".
    void Gegenzahl();
    // Joins Mem1 (left) and Mem0 (right) into Mem0, bracketing as the operation needs, and pulls
    // down.
    void Verknuepfen(Rechenart art);

    bool operator==(const TermStapel&) const = default;

private:
    void Nachruecken();
};

} // namespace quirlan
