#pragma once

namespace quirlan {

// The fewest points that earn this level (1 to 5), so that a game can start there with level,
// points and task size in agreement.
[[nodiscard]] int PunkteFuerLevel(int level);

} // namespace quirlan
