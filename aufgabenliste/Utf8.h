#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace quirlan {

// The length of the well-formed UTF-8 character at the start of text, 0 for none: no overlong
// forms, no surrogates, nothing above U+10FFFF.
[[nodiscard]] std::size_t Zeichenlaenge(std::string_view text);

[[nodiscard]] bool IstUtf8(std::string_view text);

// The characters of a UTF-8 text, as an editor counts them.
[[nodiscard]] std::size_t Zeichenzahl(std::string_view text);

// A text for a message, such as a file name, which may be in any encoding: every byte that is no
// part of a UTF-8 character becomes the replacement character "�".
[[nodiscard]] std::string Lesbar(std::string_view text);

} // namespace quirlan
