// Internal to the build planner: the core's bracketing, learned by asking the core once about
// every kind of operand, so that the planner holds no second copy of its rules.
#pragma once

#include "term/Rechenart.h"

#include <array>
#include <cstdint>

namespace quirlan::bauplan {

// The marks a slot can carry, numbered: blank, negation, then the results of the five operations
// in the order of Rechenart.
inline constexpr int AnzahlMarken = 7;
inline constexpr int MarkeLeer = 0;
inline constexpr int MarkeMinus = 1;
[[nodiscard]] int MarkenNummer(char marke);
[[nodiscard]] char MarkeMitNummer(int nummer);

// Which operands an operation brackets, as sets of mark numbers (bit n for mark n), by whether the
// operand's text begins with "-".
struct Klammerregeln {
    std::array<std::array<std::uint8_t, 2>, 5> links;  // [Rechenart][begins with "-"]
    std::array<std::array<std::uint8_t, 2>, 5> rechts; // [Rechenart][begins with "-"]
    std::array<std::uint8_t, 2> gegenzahl;             // [begins with "-"]
    std::array<std::uint8_t, 5> ergebnis;              // the result's mark number, [Rechenart]
};

[[nodiscard]] const Klammerregeln& Regeln();

} // namespace quirlan::bauplan
