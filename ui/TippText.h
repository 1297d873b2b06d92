// The sentences of a tip, made from what the planner answers in kinds and parts.
#pragma once

#include "bauplan/Tipp.h"

#include <QString>

#include <string>
#include <string_view>
#include <vector>

namespace quirlan {

// What the last action did and why it is in the way, for the tip that asks to undo it:
// "Die letzte Aktion hat „m“ und „f“ zu einem Produkt verbunden; für die Aufgabe werden sie
// getrennt gebraucht."
[[nodiscard]] QString WiderrufGrund(const LetzteAktion& letzte);

// That a part the pupil built falls off the stack on every cheapest way, named with its slot.
[[nodiscard]] QString VerdraengtSatz(std::string_view teil, int slot);

// The operands of a task's text, each once, in the order they first appear.
[[nodiscard]] std::vector<std::string> Operanden(std::string_view aufgabe);

} // namespace quirlan
