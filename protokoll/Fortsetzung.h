#pragma once

#include "game/Aufgabenzaehler.h"

#include <cstddef>
#include <string_view>
#include <vector>

namespace quirlan {

// Where a list left off goes on, from the rows a record kept of it: the tasks played (for the
// summary), the place of the next task and the points the game had after the last.
struct Fortsetzung {
    std::vector<Aufgabenstand> gespielt;
    std::size_t naechste = 0;
    int punkte = 0;
};

// The rows as the game wrote them for one list, without the header. Rows of no list's task and
// rows that cannot be read are left out.
[[nodiscard]] Fortsetzung FortsetzungAus(std::string_view zeilen);

} // namespace quirlan
