#pragma once

#include <string>
#include <string_view>

namespace quirlan {

// Why the pupil's working term is not the task, in a sentence or two for a pupil of grade 7: the
// first difference in the structure of the two terms, each read as a term (Termlesen), with the
// parts concerned quoted. Kinds of difference:
// - the term is empty, or only a part of the task (and what is missing);
// - another operand ("In der Aufgabe steht 5, in deinem Term 3");
// - another operation at the same place;
// - the two parts of a sum or product the other way round: the same value, not the same term;
// - another grouping: what the task builds first and what the term builds first;
// - a negation of another part, or one missing or too many.
// Empty when both are the same term.
[[nodiscard]] std::string Unterschied(std::string_view aufgabe, std::string_view term);

} // namespace quirlan
