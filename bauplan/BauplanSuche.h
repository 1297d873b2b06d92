// Internal to the build planner: the search over the three slots from whatever they hold.
#pragma once

#include "Bauplan.h"
#include "BauplanZerlegung.h"

#include <array>
#include <cstddef>
#include <optional>

namespace quirlan::bauplan {

struct Fortsetzung {
    std::optional<Bauplan> plan; // the cheapest way to finish, when one was found
    bool abgebrochen = false;    // the search reached its bound before it could tell
};

// The way to finish the whole text from the slots given with the fewest exchanges, then the fewest
// actions. Slots whose text and mark are no part of the text count as empty: they only sink. The
// search visits at most hoechstens stacks.
[[nodiscard]] Fortsetzung GuenstigsterBauAb(const Zerlegung& zerlegung,
                                            const std::array<Slot, 3>& slots,
                                            std::size_t hoechstens);

} // namespace quirlan::bauplan
