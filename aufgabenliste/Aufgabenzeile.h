#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quirlan {

// What one line of a teacher's list is.
struct Zeilenbefund {
    enum class Art { Leer, Kommentar, Aufgabe, Falsch };
    Art art = Art::Leer;
    std::string grund; // for Falsch: why, in the language in use, with the fix if any
    // For Falsch: the line as it should stand, where that is sure: a task the game would write
    // so and can show, or a comment moved to the line's start.
    std::optional<std::string> korrektur;
    std::vector<std::string> warnungen; // for Aufgabe: what may be a typo, though playable

    bool operator==(const Zeilenbefund&) const = default;
};

// Checks a line of a list, without its line end and the spaces and tabs after it.
[[nodiscard]] Zeilenbefund ZeilePruefen(std::string_view zeile);

} // namespace quirlan
