// Internal to the build planner: the way to finish a text from whatever the three slots hold.
#pragma once

#include "Bauplan.h"
#include "BauplanTabelle.h"
#include "BauplanZerlegung.h"

#include <array>
#include <optional>

namespace quirlan::bauplan {

struct Fortsetzung {
    Bauplan plan;
    int tausche = 0;
    int verdraengt = 0;   // slots holding a built part of the text (teil) pushed off unused
    int abweichungen = 0; // joins that group otherwise than the text reads
    std::array<bool, 3>
        teil{}; // the slots that hold a part of the text built by more than a take-over
};

// The way to finish the whole text from the slots given: with the fewest exchanges, then the
// fewest actions, then the fewest parts of the text pushed off the stack, then the fewest joins
// that group otherwise than a reader reads the text. Slots whose text and
// mark are no part of the text only sink. nullopt when no way gives the text.
[[nodiscard]] std::optional<Fortsetzung> GuenstigsterBauAb(const Zerlegung& zerlegung,
                                                           const Bautabelle& tabelle,
                                                           const std::array<Slot, 3>& slots);

} // namespace quirlan::bauplan
