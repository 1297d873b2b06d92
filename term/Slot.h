#pragma once

#include <string>

namespace quirlan {

// Operation marks: what the outermost structure of a slot's text is.
namespace Marke {
inline constexpr char Leer = ' ';  // operand, empty slot, or a mark blanked by the generator
inline constexpr char Minus = 'm'; // negation made by "Gegenzahl"
inline constexpr char Summe = '+';
inline constexpr char Differenz = '-';
inline constexpr char Produkt = '*';
inline constexpr char Quotient = ':';
inline constexpr char Potenz = '^';
} // namespace Marke

// One stack position: the term text exactly as shown, and its operation mark.
struct Slot {
    std::string Text;
    char Op = Marke::Leer;

    [[nodiscard]] bool IsEmpty() const { return Text.empty(); }
    bool operator==(const Slot&) const = default;
};

} // namespace quirlan
