#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace quirlan {

// Why the pupil's working term is not the task, in a sentence or two for a pupil of grade 7: the
// first difference in the structure of the two terms, each read as a term (Termlesen), with the
// parts concerned quoted (Zitat). Kinds of difference:
// - the term is empty, or only a part of the task (and what is missing);
// - the term holds the task and more (and what is more);
// - another operand ("In der Aufgabe steht 5, in deinem Term 3");
// - another operation at the same place;
// - the two parts of an operation the other way round: for a sum or product the same value, not
//   the same term; for a difference, quotient or power another value;
// - another grouping: what the task builds first and what the term builds first;
// - a negation of another part, or one missing or too many;
// - another part altogether, or a term that cannot be read.
// Empty when both are the same term. The sentence of Erklaeren.
[[nodiscard]] std::string Unterschied(std::string_view aufgabe, std::string_view term);

// The kind of the first difference, for records and statistics.
enum class Unterschiedsart {
    Leer,
    Teil,
    Mehr,
    Operand,
    Rechenart,
    Vertauscht,
    Gruppierung,
    Gegenzahl,
    Anders // another part altogether, or a text that is no term
};

// A stretch of a text, the bytes [von, bis); von == bis marks nothing.
struct Stelle {
    std::size_t von = 0;
    std::size_t bis = 0;

    bool operator==(const Stelle&) const = default;
};

// The difference with its kind and the place concerned in each text, for marking it on screen.
// Each place is the stretch of a part as Lesen reads it, without the brackets around it: the
// differing parts; for Leer the whole task and nothing; for Teil the part of the task built next on
// the pupil's term, and the whole term; for Mehr the whole task, and where it stands in the term.
// For a text that cannot be read, both wholes.
// The task in a longer term may stand there by another of the term's structures, and is then no
// part of Lesen's reading ("64 - 2" in "y + 64 - 2").
struct Erklaerung {
    Unterschiedsart art = Unterschiedsart::Operand;
    Stelle inAufgabe;
    Stelle imTerm;
    std::string satz; // as Unterschied says it
};

// nullopt when both are the same term.
[[nodiscard]] std::optional<Erklaerung> Erklaeren(std::string_view aufgabe, std::string_view term);

// The kind as one lower-case ASCII word: "leer", "teil", "mehr", "operand", "rechenart",
// "vertauscht", "gruppierung", "gegenzahl", "anders". A value of the pupils' records, the same in
// every language, so that the class overview reads back what any language wrote.
[[nodiscard]] std::string_view ArtName(Unterschiedsart art);

} // namespace quirlan
