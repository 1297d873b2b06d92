// Where the operations set brackets: the fixed rules, for code that follows the parts of a term
// through the operations.
#pragma once

#include "Rechenart.h"
#include "Slot.h"

namespace quirlan {

// Whether the operation brackets its left operand a (Mem1) or its right operand b (Mem0).
[[nodiscard]] bool LinksKlammern(Rechenart art, const Slot& a);
[[nodiscard]] bool RechtsKlammern(Rechenart art, const Slot& b);
// Whether "Gegenzahl" brackets the term x it negates.
[[nodiscard]] bool GegenzahlKlammert(const Slot& x);

} // namespace quirlan
