// Internal to the build planner: the search over the three slots.
#pragma once

#include "Bauplan.h"
#include "BauplanZerlegung.h"

#include <optional>

namespace quirlan::bauplan {

// The build of the whole text with the fewest exchanges, then the fewest actions, from the ways
// of making its nodes; nullopt when the three slots allow none.
[[nodiscard]] std::optional<Bauplan> GuenstigsterBau(const Zerlegung& zerlegung);

} // namespace quirlan::bauplan
