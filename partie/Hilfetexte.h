// The sentences of the helps, made from what the planner answers in kinds and parts. In the
// language in use, UTF-8.
#pragma once

#include "bauplan/Bauplan.h"
#include "bauplan/Tipp.h"

#include <string>
#include <string_view>
#include <vector>

namespace quirlan::hilfetext {

// "3 Schritte, davon 1 Tausch", "1 Schritt, ohne Tausch"
[[nodiscard]] std::string Schritte(int aktionen, int tausche);

// "Variable eintippen: a, dann Variable übernehmen"
[[nodiscard]] std::string Name(const Schritt& schritt);

// What the last action did and why it is in the way, for the tip that asks to undo it:
// "Die letzte Aktion hat „m“ und „f“ zu einem Produkt verbunden; für die Aufgabe werden sie
// getrennt gebraucht."
[[nodiscard]] std::string Widerruf(const LetzteAktion& letzte);

// That a part the pupil built falls off the stack on every cheapest way, named with its slot.
[[nodiscard]] std::string Verdraengt(std::string_view teil, int slot);

// After a replay: how the pupil's right build compares with the cheapest one.
[[nodiscard]] std::string Vergleich(int aktionen, int tausche, int planAktionen, int planTausche);

// The operands of a task's text, each once, in the order they first appear.
[[nodiscard]] std::vector<std::string> Operanden(std::string_view aufgabe);

} // namespace quirlan::hilfetext
