/*
 * Multiplies out integer polynomials while keeping one canonical form: terms sorted by monomial,
 * coefficients never 0, restored by Zusammenfassen after each sum and product. Summe and Produkt
 * first book an estimate of their work in the caller's Aufwand and fail with nullopt once the
 * budget is spent or the result passes the term or coefficient limits. Because the budget is
 * shared and sticky, a failure early in a chain of Potenz or Produkt calls makes all later ones
 * fail as well.
 */
#include "Polynom.h"

#include <algorithm>

namespace quirlan::wert {
namespace {

// Sorts the terms by monomial and adds the factors of equal ones, dropping those that cancel.
Polynom Zusammenfassen(Polynom p) {
    // Sorting puts equal monomials side by side, so a single pass can merge them.
    std::sort(p.begin(), p.end(), [](const Glied& a, const Glied& b) { return a.monom < b.monom; });
    Polynom ergebnis;
    for (Glied& g : p) {
        if (!ergebnis.empty() && ergebnis.back().monom == g.monom) {
            ergebnis.back().faktor = ergebnis.back().faktor + g.faktor;
            // Removing cancelled terms keeps every faktor nonzero, e.g. x, -x, x sums to 0, drops
            // the term, and then pushes the third x as a fresh one.
            if (ergebnis.back().faktor.Null()) {
                ergebnis.pop_back();
            }
        } else {
            ergebnis.push_back(std::move(g));
        }
    }
    return ergebnis;
}

std::optional<Monom> Mal(const Monom& a, const Monom& b) {
    Monom m;
    m.potenzen.reserve(a.potenzen.size() + b.potenzen.size());
    auto i = a.potenzen.begin();
    auto j = b.potenzen.begin();
    // A merge of two lists sorted by variable; a shared variable adds its exponents, e.g. x^2 y
    // times x z gives x^3 y z.
    while (i != a.potenzen.end() || j != b.potenzen.end()) {
        if (j == b.potenzen.end() || (i != a.potenzen.end() && i->first < j->first)) {
            m.potenzen.push_back(*i++);
        } else if (i == a.potenzen.end() || j->first < i->first) {
            m.potenzen.push_back(*j++);
        } else {
            // Written as a subtraction so that the sum cannot wrap around in uint32.
            if (i->second > Aufwand::HoechsterExponent - j->second) {
                return std::nullopt;
            }
            m.potenzen.emplace_back(i->first, i->second + j->second);
            ++i;
            ++j;
        }
    }
    return m;
}

bool Passt(const Polynom& p) {
    return p.size() <= Aufwand::HoechstensGlieder &&
           std::all_of(p.begin(), p.end(), [](const Glied& g) {
               return g.faktor.Woerter() <= Aufwand::HoechstensWoerter;
           });
}

} // namespace

bool Aufwand::Tragen(std::size_t arbeit) {
    arbeit_ += arbeit;
    // Once set, the flag stays set, so every later call also fails.
    erschoepft_ = erschoepft_ || arbeit_ > HoechstensArbeit;
    return !erschoepft_;
}

Polynom Konstante(Ganzzahl z) {
    if (z.Null()) {
        return {};
    }
    // Zero is the empty polynomial, so no term ever holds a 0.
    return {Glied{{}, std::move(z)}};
}

Polynom Variable(int index) {
    return {Glied{{{{index, 1}}}, Ganzzahl(1)}};
}

bool IstKonstant(const Polynom& p) {
    return p.empty() || (p.size() == 1 && p.front().monom.potenzen.empty());
}

Ganzzahl KonstanterWert(const Polynom& p) {
    return p.empty() ? Ganzzahl() : p.front().faktor;
}

Polynom Negiert(Polynom p) {
    for (Glied& g : p) {
        g.faktor = -g.faktor;
    }
    return p;
}

std::optional<Polynom> Summe(const Polynom& a, const Polynom& b, Aufwand& aufwand) {
    if (!aufwand.Tragen(a.size() + b.size())) {
        return std::nullopt;
    }
    Polynom beide = a;
    beide.insert(beide.end(), b.begin(), b.end());
    Polynom s = Zusammenfassen(std::move(beide));
    return Passt(s) ? std::optional(std::move(s)) : std::nullopt;
}

std::optional<Polynom> Produkt(const Polynom& a, const Polynom& b, Aufwand& aufwand) {
    std::size_t arbeit = 0;
    for (const Glied& x : a) {
        for (const Glied& y : b) {
            arbeit += x.faktor.Woerter() * y.faktor.Woerter() + x.monom.potenzen.size() +
                      y.monom.potenzen.size() + 1;
        }
    }
    // The raw number of term products is capped at ten times the term limit before memory is
    // reserved, since Zusammenfassen may shrink it afterwards.
    if (!aufwand.Tragen(arbeit) || a.size() * b.size() > 10 * Aufwand::HoechstensGlieder) {
        return std::nullopt;
    }
    Polynom p;
    p.reserve(a.size() * b.size());
    for (const Glied& x : a) {
        for (const Glied& y : b) {
            auto monom = Mal(x.monom, y.monom);
            if (!monom) {
                return std::nullopt;
            }
            p.push_back({std::move(*monom), x.faktor * y.faktor});
        }
    }
    p = Zusammenfassen(std::move(p));
    return Passt(p) ? std::optional(std::move(p)) : std::nullopt;
}

std::optional<Polynom> Potenz(const Polynom& basis, std::uint32_t exponent, Aufwand& aufwand) {
    // By squaring: the last bit first, so that each step squares what it has and multiplies by
    // the base at most once.
    std::optional<Polynom> ergebnis = Konstante(Ganzzahl(1));
    // For exponent 5 (binary 101): the high zero bits only square 1, bit 2 gives b, bit 1 gives
    // b^2, and bit 0 gives b^4 * b = b^5. Exponent 0 leaves the constant 1.
    for (int bit = 31; bit >= 0 && ergebnis; --bit) {
        ergebnis = Produkt(*ergebnis, *ergebnis, aufwand);
        if (ergebnis && ((exponent >> bit) & 1U) != 0) {
            ergebnis = Produkt(*ergebnis, basis, aufwand);
        }
    }
    return ergebnis;
}

} // namespace quirlan::wert
