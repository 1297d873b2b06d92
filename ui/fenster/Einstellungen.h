#pragma once

#include <QSettings>

#include <optional>

namespace quirlan {

// The pupil's settings, once the program has named itself; tests and tools that build the window
// without a name leave them alone.
[[nodiscard]] std::optional<QSettings> Einstellungen();

} // namespace quirlan
