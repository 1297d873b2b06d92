#pragma once

#include "texte/Html.h"

#include <cstddef>
#include <string>
#include <string_view>

namespace quirlan {

// Texts from records are outside input: these make them safe for where they are shown.

// Bytes that are not UTF-8 become "�" and control characters "?", so that a name cannot steer the
// teacher's terminal.
[[nodiscard]] std::string Anzeigbar(std::string_view text);

// Seconds as "m:ss", or "h:mm:ss" from an hour on.
[[nodiscard]] std::string Dauer(long long sekunden);

} // namespace quirlan
