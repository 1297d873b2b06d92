#pragma once

#include <string_view>

namespace quirlan {

// How a term is the task with the two parts of sums or products the other way round, at one place
// or more and nothing else changed: "58 * ( p + h )" for "( p + h ) * 58", "b + a - c" for
// "a + b - c". Both texts are read as Lesen reads them.
enum class Vertauschung {
    Keine,     // the same term, or another difference
    Summanden, // the first swapped place from the top is a sum
    Faktoren,  // the first swapped place from the top is a product
};

[[nodiscard]] Vertauschung NurVertauscht(std::string_view aufgabe, std::string_view term);

} // namespace quirlan
