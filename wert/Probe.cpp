// Arithmetic modulo the Mersenne prime 2^61 - 1, with 128-bit products.
#include "Probe.h"

namespace quirlan::wert {
namespace {

constexpr std::uint64_t P = (std::uint64_t{1} << 61) - 1;

// GCC's and Clang's 128-bit integer, which the standard does not name.
__extension__ using Doppelwort = unsigned __int128;

std::uint64_t Rest(Doppelwort z) {
    std::uint64_t r = static_cast<std::uint64_t>(z & P) + static_cast<std::uint64_t>(z >> 61);
    r = (r & P) + (r >> 61);
    return r >= P ? r - P : r;
}
std::uint64_t Plus(std::uint64_t a, std::uint64_t b) {
    return Rest(static_cast<Doppelwort>(a) + b);
}
std::uint64_t Minus(std::uint64_t a) {
    return a == 0 ? 0 : P - a;
}
std::uint64_t Mal(std::uint64_t a, std::uint64_t b) {
    return Rest(static_cast<Doppelwort>(a) * b);
}
std::uint64_t Potenziert(std::uint64_t a, std::uint64_t e) {
    std::uint64_t r = 1;
    for (; e != 0; e >>= 1, a = Mal(a, a)) {
        r = (e & 1) != 0 ? Mal(r, a) : r;
    }
    return r;
}
// For a != 0, by Fermat.
std::uint64_t Kehrwert(std::uint64_t a) {
    return Potenziert(a, P - 2);
}

// splitmix64's finaliser: spreads every bit of the input over the output.
std::uint64_t Mischen(std::uint64_t x) {
    x = (x ^ (x >> 30)) * 0xbf58476d1ce4e5b9ULL;
    x = (x ^ (x >> 27)) * 0x94d049bb133111ebULL;
    return x ^ (x >> 31);
}

std::uint64_t NameWert(std::string_view name, std::uint64_t punkt) {
    std::uint64_t h = 0xcbf29ce484222325ULL; // FNV-1a
    for (const char c : name) {
        h = (h ^ static_cast<unsigned char>(c)) * 0x100000001b3ULL;
    }
    return Mischen(h ^ Mischen(punkt)) % P;
}

std::uint64_t Zahl(const Dezimal& d) {
    std::uint64_t z = 0;
    for (const char c : d.ziffern) {
        z = Plus(Mal(z, 10), static_cast<std::uint64_t>(c - '0'));
    }
    return Mal(z, Kehrwert(Potenziert(10, d.stellen)));
}

} // namespace

std::optional<std::uint64_t> Probe::Wert(const Lesung& l, int k) {
    const Lesung::Knoten& n = l[k];
    switch (n.art) {
    case Lesung::Art::Operand:
        if (const auto d = DezimalLesen(n.text)) {
            return Zahl(*d);
        }
        return NameWert(n.text, punkt_);
    case Lesung::Art::Gegenzahl: {
        const auto w = Wert(l, n.links);
        return w ? std::optional(Minus(*w)) : std::nullopt;
    }
    case Lesung::Art::Verknuepfung:
        break;
    }
    const auto a = Wert(l, n.links);
    if (!a) {
        return std::nullopt;
    }
    if (n.rechenart == Rechenart::Potenz) {
        return Hoch(*a, l, n.rechts);
    }
    const auto b = Wert(l, n.rechts);
    if (!b) {
        return std::nullopt;
    }
    switch (n.rechenart) {
    case Rechenart::Summe:
        return Plus(*a, *b);
    case Rechenart::Differenz:
        return Plus(*a, Minus(*b));
    case Rechenart::Produkt:
        return Mal(*a, *b);
    case Rechenart::Quotient:
        return *b == 0 ? std::nullopt : std::optional(Mal(*a, Kehrwert(*b)));
    case Rechenart::Potenz:
        break;
    }
    return std::nullopt;
}

std::optional<std::uint64_t> Probe::Hoch(std::uint64_t basis, const Lesung& l, int exponent) {
    const auto art = rechner_.AlsExponent(l, exponent);
    if (!art) {
        return std::nullopt;
    }
    if (!art->ganz) {
        // A power kept whole: a value drawn from those of its base and exponent, so that powers
        // of equal bases and exponents agree.
        const auto e = Wert(l, exponent);
        return e ? std::optional(Mischen(Mischen(basis ^ Mischen(punkt_)) ^ *e) % P) : std::nullopt;
    }
    const long long e = *art->ganz;
    if (basis == 0) {
        // 0 ^ 0 is 1; to a negative power 0 has no value, nor has a base that is 0 only here.
        return e == 0  ? std::optional<std::uint64_t>(1)
               : e > 0 ? std::optional<std::uint64_t>(0)
                       : std::nullopt;
    }
    // basis ^ (P - 1) is 1, by Fermat.
    const std::uint64_t betrag =
        e < 0 ? 0 - static_cast<std::uint64_t>(e) : static_cast<std::uint64_t>(e);
    const std::uint64_t w = Potenziert(basis, betrag % (P - 1));
    return e < 0 ? Kehrwert(w) : w;
}

} // namespace quirlan::wert
