#pragma once

#include <string_view>

namespace quirlan {

// The smallest font size, in pixels, in which the task and slot labels draw a term that does not
// fit at their own size: the window's smallest text, so still readable.
inline constexpr int KleinsteSchrift = 9;

// The width of the task and slot labels, in pixels: a term is drawn on one line within it.
inline constexpr int Zeilenbreite = 393;

// How wide a term's text is at KleinsteSchrift in the labels' font (DejaVu Sans, bold), in
// pixels: each character's advance rounded up, which also covers a hinted font whose advances
// are whole pixels. A character a term never holds counts as wide as the widest.
[[nodiscard]] int Textbreite(std::string_view text);

// Whether the label shows the term whole, at the smallest size if need be.
[[nodiscard]] inline bool PasstInZeile(std::string_view text) {
    return Textbreite(text) <= Zeilenbreite;
}

} // namespace quirlan
