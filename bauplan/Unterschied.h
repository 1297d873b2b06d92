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
// - the two parts of an operation the other way round: the same value (GleicherWert), not the same
//   term, or another value;
// - another grouping: what the task builds first and what the term builds first;
// - a power of a whole sum, difference or product spread over its parts;
// - a negation of another part, or one missing or too many;
// - another part altogether, or a term that cannot be read.
// Empty when both are the same term. The sentence of Erklaeren.
[[nodiscard]] std::string Unterschied(std::string_view aufgabe, std::string_view term);

// The kind of the first difference, for records and statistics, as a teacher names mistakes.
enum class Unterschiedsart {
    Vertauscht,  // the two parts of an operation the other way round
    Rechenart,   // another operation at the same place
    Operand,     // another number or variable
    Vorzeichen,  // a negation missing, extra, or of another part
    Gruppierung, // grouped otherwise: a product or power formed before its sum, or after
    Verteilt,    // a power spread over the parts of a sum, difference or product
    Fehlt,       // an empty term, or a part of the task only
    Zuviel,      // the task and more
    Sonstiges,   // another part altogether, or a text that is no term
};

// A stretch of a text, the bytes [von, bis); von == bis marks nothing.
struct Stelle {
    std::size_t von = 0;
    std::size_t bis = 0;

    bool operator==(const Stelle&) const = default;
};

// The difference with its kind and the place concerned in each text, for marking it on screen.
// Each place is the stretch of a part as Lesen reads it, without the brackets around it: the
// differing parts; for an empty term the whole task and nothing; for a part of the task (Fehlt) the
// part of the task built next on the pupil's term, and the whole term; for Zuviel the whole task,
// and where it stands in the term.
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

// The kind as one lower-case ASCII word: "vertauscht", "rechenart", "operand", "vorzeichen",
// "gruppierung", "verteilt", "fehlt", "zuviel", "sonstiges". A value of the pupils' records, the
// same in every language, so that the class overview reads back what any language wrote.
[[nodiscard]] std::string_view ArtName(Unterschiedsart art);

// The kind of a record's word: ArtName's, and the words of older records ("leer", "teil",
// "mehr", "gegenzahl", "anders"); nullopt for any other.
[[nodiscard]] std::optional<Unterschiedsart> ArtAusName(std::string_view wort);

// The kind in a teacher's words, in the language in use: "Potenz auf die Teile verteilt".
[[nodiscard]] std::string ArtBeschreibung(Unterschiedsart art);

} // namespace quirlan
