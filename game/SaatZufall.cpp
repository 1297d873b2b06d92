/*
 * Draws uniform numbers from the seeded generator, so a seed replays its draws.
 */
#include "SaatZufall.h"

namespace quirlan {

int SaatZufall::Zufall(int n) {
    // n must be at least 1; for example, n = 3 gives 0, 1 or 2.
    return std::uniform_int_distribution<int>(0, n - 1)(generator_);
}

} // namespace quirlan
