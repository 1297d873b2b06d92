// Internal to the build planner: the action buttons of the five operations. The window lists them
// in the order of Rechenart, from "Summe" on.
#pragma once

#include "Bauplan.h"

#include "term/Rechenart.h"

namespace quirlan::bauplan {

constexpr Aktion AktionFuer(Rechenart art) {
    return static_cast<Aktion>(static_cast<int>(Aktion::Summe) + static_cast<int>(art));
}

// For the actions Summe to Potenz only.
constexpr Rechenart RechenartFuer(Aktion art) {
    return static_cast<Rechenart>(static_cast<int>(art) - static_cast<int>(Aktion::Summe));
}

static_assert(AktionFuer(Rechenart::Potenz) == Aktion::Potenz);

} // namespace quirlan::bauplan
