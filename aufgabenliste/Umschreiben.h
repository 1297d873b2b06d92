#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace quirlan {

// A task written loosely, as a teacher types it ("(a + b) * c", "a+b*c", "a - ( b )"), spelled as
// the operations write it: read with "^" before "*" and ":" before "+" and "-", from the left, a
// "-" that follows nothing, "(" or an operator being a negation. nullopt for what cannot be read
// so, such as "2a" or "a ? b". Says nothing about whether the term can be built.
[[nodiscard]] std::optional<std::string> Umschreiben(std::string_view zeile);

} // namespace quirlan
