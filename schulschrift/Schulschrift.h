#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// German schoolbooks print the product as "·" and the minus as "−" (U+2212), where the game writes
// "*" and "-". These functions only change what is shown: comparing, records and lists keep the
// game's own writing.
namespace quirlan {

// A term text as a schoolbook prints it: "a * b" as „a · b“, "a - b" and "-x" with "−"; nothing
// else changes ("^", ":", brackets, spaces, numbers). UTF-8.
[[nodiscard]] std::string Schulschrift(std::string_view term);

// Where the byte at stelle of the game's writing of a term stands in the text shown for it, in
// school notation or not: for marking a part found in the game's writing on the text shown.
[[nodiscard]] std::size_t SchulschriftStelle(std::string_view gezeigt, std::size_t stelle);

// The game's writing again: every "·" becomes "*", every "−" "-".
[[nodiscard]] std::string Spielschrift(std::string_view text);

// A sentence for the pupil with its quoted terms („…“ in German, “…” in English) in school
// notation; the words around them stay as they are, hyphens included.
[[nodiscard]] std::string SchulschriftInZitaten(std::string_view text);

} // namespace quirlan
