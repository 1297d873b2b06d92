// The high-contrast palette: every text at least 7:1 to its background by the WCAG 2 measure. Each
// area keeps its hue as a dark shade with light text, so that pupils still know the areas; the
// light areas (slots, buttons, input field) keep light backgrounds with dark text. Colours are
// 0xRRGGBB as in Farben.h; a higher byte (a toolkit's alpha) is ignored.
#pragma once

#include <cstdint>
#include <span>

namespace quirlan {

inline constexpr double MindestKontrast = 7.0;

// The WCAG 2 relative luminance of an sRGB colour: 0 for black, 1 for white.
[[nodiscard]] double Leuchtdichte(std::uint32_t farbe);
// The WCAG 2 contrast ratio of two colours, from 1 to 21, in either order.
[[nodiscard]] double Kontrastverhaeltnis(std::uint32_t a, std::uint32_t b);
// Light text stands out more on it than dark text.
[[nodiscard]] bool Dunkel(std::uint32_t grund);

// A background of the usual look and the one high contrast draws in its place.
struct Grundfarbe {
    std::uint32_t ueblich;
    std::uint32_t kontrast;
    const char* name;
};
// A text colour of the usual look and those high contrast draws on dark and on light backgrounds.
struct Schriftfarbe {
    std::uint32_t ueblich;
    std::uint32_t aufDunkel;
    std::uint32_t aufHell;
    const char* name;
};

[[nodiscard]] std::span<const Grundfarbe> Grundfarben();
[[nodiscard]] std::span<const Schriftfarbe> Schriftfarben();

// The high-contrast background for the usual one; a colour the palette does not name becomes
// black or white, whichever it is nearer.
[[nodiscard]] std::uint32_t KontrastHintergrund(std::uint32_t ueblich);
// The high-contrast text for the usual one on the high-contrast background `grund`, at least
// MindestKontrast to it; a colour the palette does not name becomes black or white.
[[nodiscard]] std::uint32_t KontrastSchrift(std::uint32_t ueblich, std::uint32_t grund);

} // namespace quirlan
