#pragma once

#include "term/Aufbau.h"
#include "term/Rechenart.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quirlan {

// A term text read as a term: operands, negations and operations, with brackets grouping as
// written and, where none are written, "^" before "*" and ":" before "+" and "-", from the left.
// That is one of the structures the planner finds for every text the operations write; where a
// text has several ("a * b : c"), the one a reader of the text sees.
struct Lesung {
    enum class Art { Operand, Gegenzahl, Verknuepfung };
    struct Knoten {
        Art art;
        Rechenart rechenart;   // for Verknuepfung
        std::string_view text; // as written in the text, without the brackets around it
        int links = -1;        // the negated part, or the left part
        int rechts = -1;
        std::string_view geschrieben{}; // with the brackets around it, if any
    };
    std::vector<Knoten> knoten; // parts before wholes
    int wurzel = -1;

    [[nodiscard]] const Knoten& operator[](int i) const {
        return knoten[static_cast<std::size_t>(i)];
    }
};

// nullopt for what cannot be read as a term, or for a text over the planner's size limits. Reads
// also what the operations never write, such as "a + ( b )". The views point into text.
[[nodiscard]] std::optional<Lesung> Lesen(std::string_view text);

// The term of text as it was built, in the form of a reading; nullopt where Lesen would read
// nothing for its size. The views point into text.
[[nodiscard]] std::optional<Lesung> Gebaut(std::string_view text, const Aufbau& aufbau);

// Whether two readings are one term: the same operands, negations and operations, grouped alike.
[[nodiscard]] bool GleicherTerm(const Lesung& a, const Lesung& b);

// The reading's term as the operations write it, with their brackets: "a + b" for "a + ( b )".
[[nodiscard]] std::string Schreibweise(const Lesung& lesung);

} // namespace quirlan
