#pragma once

#include "Bauplan.h"

#include "term/TermStapel.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quirlan {

// The cheapest way to finish a task from whatever the pupil's slots hold: with the fewest
// exchanges, then the fewest actions. It may start by undoing the last action, when that brings
// back slots that lead to the task more cheaply. Slots that are no part of the task are left to
// sink; clearing them never saves an action. Among the cheapest ways it takes one that keeps the
// parts of the task the pupil has built.
struct Weg {
    bool widerrufen = false; // first "Letzte Aktion widerrufen"
    Bauplan plan;            // then these steps; empty when the working term is the task
    int tausche = 0;         // of the whole way
    int aktionen = 0;        // of the whole way, the undo included
    // The slots (0 Term, 1 Speicher 1, 2 Speicher 2) whose part of the task, built by more than
    // a take-over (a negated operand "-b" too), the way pushes off the stack unused, because every
    // cheapest way does; lowest first.
    std::vector<int> verdraengt;
};

// nullopt when no build gives the task. widerrufbar: "Letzte Aktion widerrufen" is offered.
// Exact for every text the planner takes on.
[[nodiscard]] std::optional<Weg> WegZurAufgabe(std::string_view aufgabe, const TermStapel& stapel,
                                               bool widerrufbar);

// What the pupil's last action did, as undo would take it back.
enum class Letzte {
    Verbunden,   // joined links and rechts by rechenart
    Gegenzahl,   // negated links
    Getauscht,   // exchanged the slots of paar
    Uebernommen, // took over the operand links, pushing rechts off the stack (empty: nothing)
    Geloescht,   // cleared the slots
};

struct LetzteAktion {
    Letzte art = Letzte::Geloescht;
    Rechenart rechenart = Rechenart::Summe;
    Paar paar = Paar::Mem0Mem1;
    std::string links;
    std::string rechts;
};

// nullopt when the slots are as before the last action (nothing to undo).
[[nodiscard]] std::optional<LetzteAktion> LetzteAktionVon(const TermStapel& stapel);

} // namespace quirlan
