#pragma once

#include "Ganzzahl.h"

#include <compare>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

namespace quirlan::wert {

// A product of variables, each to a natural power: (variable, exponent) pairs sorted by variable,
// no exponent 0. The empty product is 1.
struct Monom {
    std::vector<std::pair<int, std::uint32_t>> potenzen;

    bool operator==(const Monom&) const = default;
    // By hand: the standard library of the WebAssembly build has no <=> for vectors yet.
    bool operator<(const Monom& m) const { return potenzen < m.potenzen; }
};

struct Glied {
    Monom monom;
    Ganzzahl faktor; // never 0

    bool operator==(const Glied&) const = default;
};

// A polynomial with integer coefficients, its terms sorted by monomial: one polynomial, one
// representation, so that equal polynomials compare equal. Empty is 0.
using Polynom = std::vector<Glied>;

// What the arithmetic may cost before it gives up: the size of every coefficient and exponent,
// the number of terms of a polynomial, and the work of all products together. Far past anything a
// pupil builds: a term that fits the window is reckoned in microseconds.
class Aufwand {
public:
    static constexpr std::size_t HoechstensWoerter = 2048;   // 65,536 bits a coefficient
    static constexpr std::size_t HoechstensGlieder = 20'000; // terms of a polynomial
    static constexpr std::uint32_t HoechsterExponent = 1'000'000;
    static constexpr std::size_t HoechstensArbeit = 2'000'000; // word products and term steps

    // Books the work; false once the budget is spent, and from then on.
    [[nodiscard]] bool Tragen(std::size_t arbeit);
    [[nodiscard]] bool Erschoepft() const { return erschoepft_; }

private:
    std::size_t arbeit_ = 0;
    bool erschoepft_ = false;
};

[[nodiscard]] Polynom Konstante(Ganzzahl z);
[[nodiscard]] Polynom Variable(int index);
[[nodiscard]] bool IstKonstant(const Polynom& p);
// The constant's value; 0 for the empty polynomial. Only for IstKonstant.
[[nodiscard]] Ganzzahl KonstanterWert(const Polynom& p);

[[nodiscard]] Polynom Negiert(Polynom p);
// nullopt where the budget is spent or a limit passed.
[[nodiscard]] std::optional<Polynom> Summe(const Polynom& a, const Polynom& b, Aufwand& aufwand);
[[nodiscard]] std::optional<Polynom> Produkt(const Polynom& a, const Polynom& b, Aufwand& aufwand);
[[nodiscard]] std::optional<Polynom> Potenz(const Polynom& basis, std::uint32_t exponent,
                                            Aufwand& aufwand);

} // namespace quirlan::wert
