#pragma once

#include "Aufgabenliste.h"
#include "Befehlszeile.h"

#include <cstddef>
#include <iosfwd>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

namespace quirlan {

// The exit code for wrong arguments and for a list that cannot be played.
inline constexpr int Unbrauchbar = 2;

// How many of a refused list's messages a window or the web page shows at once; the rest stay in
// the details.
inline constexpr std::size_t MeldungenImFenster = 10;

// Why the list in datei cannot be played: a heading, then the messages, one a line, indented; past
// the first hoechstens of them, only how many more there are.
[[nodiscard]] std::string
Fehlerbericht(std::string_view datei, const Aufgabenliste& liste,
              std::size_t hoechstens = std::numeric_limits<std::size_t>::max());

// What the program answers without a window: the help, the version, a mistake in the arguments,
// or the check of a list (--pruefen), written to aus, messages to fehler. Returns the exit code,
// or nullopt when the game is to start.
[[nodiscard]] std::optional<int> OhneFenster(const Befehl& befehl, std::ostream& aus,
                                             std::ostream& fehler);

} // namespace quirlan
