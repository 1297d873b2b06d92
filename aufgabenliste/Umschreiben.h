#pragma once

#include "bauplan/Termlesen.h"

#include <optional>
#include <string>
#include <string_view>

namespace quirlan {

// A task written loosely, as a teacher types it or a word processor sets it, in the game's
// spelling.
struct Umschreibung {
    std::string text; // as the operations write the term the line reads as
    // Empty where text reads as the same term as the line: a sure fix. Otherwise why it is none,
    // with the spelling, in the language in use: the game's writing drops brackets the line has,
    // and is read as another term; or a minus stands before a power, which is read two ways.
    std::string vorsicht;
};

// Reads the line loosely ("(a + b) * c", "a+b*c", "a - ( b )"): any spaces or none between the
// parts, "^" before "*" and ":" before "+" and "-", from the left, a "-" that follows nothing,
// "(" or an operator being a negation of what directly follows; "/" as ":", "·" and "×" as "*",
// "−" as "-", "²" and "³" as "^ 2" and "^ 3". nullopt for what cannot be read so, such as "2a" or
// "a ? b". Says nothing about whether the term can be built.
[[nodiscard]] std::optional<Umschreibung> Umschreiben(std::string_view zeile);

// Only the spelling of Umschreiben, for what does not depend on the term read, such as its width:
// without reading it again.
[[nodiscard]] std::optional<std::string> Spielschreibweise(std::string_view zeile);

// The term of a reading's part with a bracket around every operation and negation, "(a+(-b))":
// equal for two parts exactly when they are the same term.
[[nodiscard]] std::string Klammerform(const Lesung& lesung, int knoten);

} // namespace quirlan
