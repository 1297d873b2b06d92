#pragma once

#include <string_view>

namespace quirlan {

// Whether two term texts, as the game writes them (read with Lesen), have the same value, decided
// exactly, without floating point (docs/Wert.md):
// - Numbers are exact fractions ("3,5" and "3.5" are 7/2); a number with more than one "," or "."
//   or one at its end is no fraction and counts as a name of its own, like a variable.
// - Sums, differences, products, quotients and powers with a whole-number exponent are reckoned
//   as quotients of polynomials with rational coefficients. Two terms have the same value when
//   they agree wherever both have one: "x : x" has the value of "1", and "( x ^ 2 - 1 ) :
//   ( x - 1 )" that of "x + 1", as a fraction is shortened; "0 ^ 0" is 1.
// - A power whose exponent has a variable or is no whole number ("a ^ b", "2 ^ ( 1 : 2 )"), and a
//   high power of a sum ("( a + b + c ) ^ 20"), count as a quantity of their own, the same as
//   another exactly where their bases and their exponents have the same value:
//   "( b + a ) ^ ( a + b )" has the value of "( a + b ) ^ ( b + a )", but "a ^ b * a ^ c" is not
//   taken for "a ^ ( b + c )", nor "4 ^ ( 1 : 2 )" for "2".
// - A term with no value anywhere, a quotient by something that is 0 ("x : ( 2 - 2 )") or 0 to a
//   negative power, has no value to share: false.
// The same text always has the same value; texts that cannot be read have none. Past the
// arithmetic's limits (wert/Polynom.h), which no term of the window comes near, it answers false.
// Where it says true, the values are equal.
[[nodiscard]] bool GleicherWert(std::string_view aufgabe, std::string_view term);

} // namespace quirlan
