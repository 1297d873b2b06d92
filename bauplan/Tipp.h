#pragma once

#include "Bauplan.h"

#include "term/TermStapel.h"

#include <optional>
#include <string_view>

namespace quirlan {

// The cheapest way to finish a task from whatever the pupil's slots hold: with the fewest
// exchanges, then the fewest actions. It may start by undoing the last action, when that brings
// back slots that lead to the task more cheaply. Slots that are no part of the task are left to
// sink; clearing them never saves an action.
struct Weg {
    bool widerrufen = false; // first "Letzte Aktion widerrufen"
    Bauplan plan;            // then these steps; empty when the working term is the task
    int tausche = 0;         // of the whole way
    int aktionen = 0;        // of the whole way, the undo included
};

// nullopt when no build gives the task. widerrufbar: "Letzte Aktion widerrufen" is offered.
// Exact for tasks of the size the game makes; on texts so long that the search from the slots
// would take long, the way is the cheapest build from the empty stack, which works from any
// slots.
[[nodiscard]] std::optional<Weg> WegZurAufgabe(std::string_view aufgabe, const TermStapel& stapel,
                                               bool widerrufbar);

} // namespace quirlan
