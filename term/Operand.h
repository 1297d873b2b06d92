#pragma once

#include <string_view>

namespace quirlan {

// A variable: an ASCII letter, then ASCII letters or digits ("ab12", "X").
[[nodiscard]] bool IstVariable(std::string_view text);

// A non-negative number: a digit, then digits, "," or "." in any order ("3,5", "1.000", "2..,").
[[nodiscard]] bool IstZahl(std::string_view text);

} // namespace quirlan
