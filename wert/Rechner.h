#pragma once

#include "Polynom.h"

#include "bauplan/Termlesen.h"

#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace quirlan::wert {

// A number (IstZahl) with at most one "," or "." between its digits, as digits and the number of
// places after the sign: "3,25" is 325 and 2. nullopt for anything else: a variable, or a number
// no one writes ("2..,", "3,").
struct Dezimal {
    std::string ziffern;
    std::size_t stellen = 0;
};
[[nodiscard]] std::optional<Dezimal> DezimalLesen(std::string_view text);

// A term's value as a quotient of two polynomials, never shortened.
struct Bruchterm {
    Polynom zaehler;
    Polynom nenner; // never 0
};

// How a power's exponent counts: a whole number, or anything else. An exponent counts as a whole
// number where it has no variable and its value is one that a long long holds: "x ^ ( 4 : 2 )" is
// "x ^ 2", "x ^ ( a - a + 2 )" a power of its own.
struct Exponent {
    std::optional<long long> ganz; // nullopt: not a whole number
};

// Reckons the parts of terms exactly. Variables and the powers kept whole are numbered across all
// terms one reckoner sees, so that equal ones are the same in each.
class Rechner {
public:
    // The part's value; nullopt where it has none, or where the arithmetic passes its limits.
    [[nodiscard]] std::optional<Bruchterm> Wert(const Lesung& l, int k);
    // Whether both have the same value; nullopt past the limits.
    [[nodiscard]] std::optional<bool> Gleich(const Bruchterm& a, const Bruchterm& b);
    // The part as an exponent; nullopt where it has no value or passes the limits. Reckoned once
    // for each part.
    [[nodiscard]] std::optional<Exponent> AlsExponent(const Lesung& l, int k);

private:
    Bruchterm Name(std::string_view text);
    std::optional<Bruchterm> Dezimalbruch(const Dezimal& d);
    std::optional<Bruchterm> Verknuepft(Rechenart art, const Bruchterm& a, const Bruchterm& b);
    std::optional<Bruchterm> Summiert(const Bruchterm& a, const Bruchterm& b);
    std::optional<Bruchterm> Hoch(const Lesung& l, const Lesung::Knoten& potenz);
    std::optional<Bruchterm> HochGanz(const Bruchterm& basis, long long e);
    std::optional<Bruchterm> Atom(const Bruchterm& basis, const Bruchterm& exponent);

    struct Potenzatom {
        Bruchterm basis;
        Bruchterm exponent;
        int index;
    };

    std::map<std::string, int, std::less<>> namen_;
    std::vector<Potenzatom> atome_;
    std::map<std::pair<const Lesung*, int>, std::optional<Exponent>> exponenten_;
    int naechster_ = 0;
    Aufwand aufwand_;
};
} // namespace quirlan::wert
