#pragma once

#include <string>
#include <string_view>

namespace quirlan {

// The five binary operations, in the order of the action panel.
enum class Rechenart { Summe, Differenz, Produkt, Quotient, Potenz };

// The three-character text placed between the operands, e.g. " + ".
[[nodiscard]] std::string_view Verbinder(Rechenart art);

// The operation mark that the result of this operation carries.
[[nodiscard]] char Ergebnismarke(Rechenart art);

// An operand in brackets: "( " + text + " )".
[[nodiscard]] std::string Geklammert(std::string_view text);

} // namespace quirlan
