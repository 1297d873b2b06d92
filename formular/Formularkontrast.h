// The form's controls in high contrast, as the page draws them: the palette of Kontrast.h applied
// to each control's own and inherited colours, as the window applies it to its widgets' palettes.
#pragma once

#include "Formular.h"

#include <cstdint>
#include <optional>

namespace quirlan {

struct Kontrastfarben {
    // Its own background, where it has one: its colour's dark shade, white for push buttons and
    // the input field (the usual look draws them in the style's light grey and white).
    std::optional<std::uint32_t> grund;
    std::uint32_t schrift;  // its text, on the background it stands on
    std::uint32_t gesperrt; // its text while unavailable
};

[[nodiscard]] Kontrastfarben KontrastfarbenVon(const Formularzeile& zeile);

} // namespace quirlan
