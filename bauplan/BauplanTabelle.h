// Internal to the build planner: the cheapest build from the empty stack, found by a table over
// the stretches of the text, shorter ones first. Its time grows with the ways of splitting the
// stretches, at most with the cube of the text's length.
#pragma once

#include "Bauplan.h"
#include "BauplanText.h"

#include <optional>

namespace quirlan::bauplan {

struct Tabellenergebnis {
    bool geschrieben = false;    // some build writes this text, given slots enough
    std::optional<Bauplan> plan; // the cheapest one on the three slots
};

[[nodiscard]] Tabellenergebnis GuenstigsterBau(const Gliederung& text);

} // namespace quirlan::bauplan
