// Compares quotients crosswise, a / b = c / d exactly when a * d = c * b, so that they never need
// shortening, which would need polynomial division.
#include "Rechner.h"

#include "term/Operand.h"

#include <limits>

namespace quirlan::wert {
namespace {

Polynom Eins() {
    return Konstante(Ganzzahl(1));
}

std::optional<Bruchterm> Bruch(std::optional<Polynom> zaehler, std::optional<Polynom> nenner) {
    if (!zaehler || !nenner) {
        return std::nullopt;
    }
    return Bruchterm{*std::move(zaehler), *std::move(nenner)};
}

// The exponent as a whole number, where it is a constant one that a long long holds.
std::optional<long long> GanzerExponent(const Bruchterm& e) {
    if (!IstKonstant(e.zaehler) || !IstKonstant(e.nenner)) {
        return std::nullopt;
    }
    const auto z = KonstanterWert(e.zaehler).Klein();
    const auto n = KonstanterWert(e.nenner).Klein();
    // n is never 0; the smallest long long divided by -1 would overflow.
    if (!z || !n || (*n == -1 && *z == std::numeric_limits<long long>::min()) || *z % *n != 0) {
        return std::nullopt;
    }
    return *z / *n;
}

// Whether p ^ n multiplied out stays small: at most this many terms, as many as a sum of p's
// terms to the n-th power can have.
bool KleinePotenz(const Polynom& p, std::uint32_t n) {
    constexpr unsigned long long HoechstensGlieder = 100;
    unsigned long long glieder = 1;
    for (unsigned long long i = 1; i < p.size(); ++i) {
        glieder = glieder * (n + i) / i;
        if (glieder > HoechstensGlieder) {
            return false;
        }
    }
    return true;
}

// Whether the part holds numbers only, with DezimalLesen's value.
bool OhneVariable(const Lesung& l, int k) {
    const Lesung::Knoten& n = l[k];
    switch (n.art) {
    case Lesung::Art::Operand:
        return DezimalLesen(n.text).has_value();
    case Lesung::Art::Gegenzahl:
        return OhneVariable(l, n.links);
    case Lesung::Art::Verknuepfung:
        return OhneVariable(l, n.links) && OhneVariable(l, n.rechts);
    }
    return false;
}

} // namespace

std::optional<Dezimal> DezimalLesen(std::string_view text) {
    if (!IstZahl(text)) {
        return std::nullopt;
    }
    const std::size_t komma = text.find_first_of(",.");
    Dezimal d{std::string(text.substr(0, komma))};
    if (komma != std::string_view::npos) {
        const std::string_view danach = text.substr(komma + 1);
        if (danach.empty() || danach.find_first_of(",.") != std::string_view::npos) {
            return std::nullopt;
        }
        d.ziffern += danach;
        d.stellen = danach.size();
    }
    return d;
}

std::optional<Bruchterm> Rechner::Wert(const Lesung& l, int k) {
    const Lesung::Knoten& n = l[k];
    switch (n.art) {
    case Lesung::Art::Operand:
        if (const auto d = DezimalLesen(n.text)) {
            return Dezimalbruch(*d);
        }
        return Name(n.text);
    case Lesung::Art::Gegenzahl: {
        auto w = Wert(l, n.links);
        if (w) {
            w->zaehler = Negiert(std::move(w->zaehler));
        }
        return w;
    }
    case Lesung::Art::Verknuepfung: {
        if (n.rechenart == Rechenart::Potenz) {
            return Hoch(l, n);
        }
        const auto a = Wert(l, n.links);
        const auto b = a ? Wert(l, n.rechts) : std::nullopt;
        return b ? Verknuepft(n.rechenart, *a, *b) : std::nullopt;
    }
    }
    return std::nullopt;
}

std::optional<bool> Rechner::Gleich(const Bruchterm& a, const Bruchterm& b) {
    if (a.nenner == b.nenner) {
        return a.zaehler == b.zaehler;
    }
    const auto links = Produkt(a.zaehler, b.nenner, aufwand_);
    const auto rechts = links ? Produkt(b.zaehler, a.nenner, aufwand_) : std::nullopt;
    return rechts ? std::optional(*links == *rechts) : std::nullopt;
}

std::optional<Exponent> Rechner::AlsExponent(const Lesung& l, int k) {
    const auto [gemerkt, neu] = exponenten_.try_emplace({&l, k});
    if (neu) {
        if (OhneVariable(l, k)) {
            const auto w = Wert(l, k);
            gemerkt->second = w ? std::optional(Exponent{GanzerExponent(*w)}) : std::nullopt;
        } else {
            gemerkt->second = Exponent{};
        }
    }
    return gemerkt->second;
}

Bruchterm Rechner::Name(std::string_view text) {
    const auto [name, neu] = namen_.try_emplace(std::string(text), naechster_);
    naechster_ += neu ? 1 : 0;
    return {Variable(name->second), Eins()};
}

std::optional<Bruchterm> Rechner::Dezimalbruch(const Dezimal& d) {
    // Reading digits costs their number times the words they fill.
    if (!aufwand_.Tragen(d.ziffern.size() * (d.ziffern.size() / 9 + 1))) {
        return std::nullopt;
    }
    return Bruch(Konstante(*Ganzzahl::AusZiffern(d.ziffern)),
                 Potenz(Konstante(Ganzzahl(10)), static_cast<std::uint32_t>(d.stellen), aufwand_));
}

std::optional<Bruchterm> Rechner::Verknuepft(Rechenart art, const Bruchterm& a,
                                             const Bruchterm& b) {
    switch (art) {
    case Rechenart::Summe:
        return Summiert(a, b);
    case Rechenart::Differenz:
        return Summiert(a, {Negiert(b.zaehler), b.nenner});
    case Rechenart::Produkt:
        return Bruch(Produkt(a.zaehler, b.zaehler, aufwand_),
                     Produkt(a.nenner, b.nenner, aufwand_));
    case Rechenart::Quotient:
        if (b.zaehler.empty()) {
            return std::nullopt;
        }
        return Bruch(Produkt(a.zaehler, b.nenner, aufwand_),
                     Produkt(a.nenner, b.zaehler, aufwand_));
    case Rechenart::Potenz:
        break; // Hoch, which reads the exponent from the text
    }
    return std::nullopt;
}

std::optional<Bruchterm> Rechner::Summiert(const Bruchterm& a, const Bruchterm& b) {
    // Most terms have no quotient by a variable: their denominators are equal, often 1.
    if (a.nenner == b.nenner) {
        return Bruch(Summe(a.zaehler, b.zaehler, aufwand_), a.nenner);
    }
    const auto links = Produkt(a.zaehler, b.nenner, aufwand_);
    const auto rechts = links ? Produkt(b.zaehler, a.nenner, aufwand_) : std::nullopt;
    return Bruch(rechts ? Summe(*links, *rechts, aufwand_) : std::nullopt,
                 rechts ? Produkt(a.nenner, b.nenner, aufwand_) : std::nullopt);
}

std::optional<Bruchterm> Rechner::Hoch(const Lesung& l, const Lesung::Knoten& potenz) {
    const auto exponent = AlsExponent(l, potenz.rechts);
    const auto basis = exponent ? Wert(l, potenz.links) : std::nullopt;
    if (!basis) {
        return std::nullopt;
    }
    if (exponent->ganz) {
        return HochGanz(*basis, *exponent->ganz);
    }
    const auto e = Wert(l, potenz.rechts);
    return e ? Atom(*basis, *e) : std::nullopt;
}

std::optional<Bruchterm> Rechner::HochGanz(const Bruchterm& basis, long long e) {
    if (e > Aufwand::HoechsterExponent || e < -static_cast<long long>(Aufwand::HoechsterExponent)) {
        return std::nullopt;
    }
    if (e < 0 && basis.zaehler.empty()) {
        return std::nullopt; // 0 to a negative power
    }
    const auto betrag = static_cast<std::uint32_t>(e < 0 ? -e : e);
    const Polynom& oben = e < 0 ? basis.nenner : basis.zaehler;
    const Polynom& unten = e < 0 ? basis.zaehler : basis.nenner;
    // A high power of a sum is kept whole, as its own quantity: multiplied out it would have
    // hundreds of terms, and no pupil writes those out.
    if (!KleinePotenz(oben, betrag) || !KleinePotenz(unten, betrag)) {
        return Atom(basis, {Konstante(Ganzzahl(e)), Eins()});
    }
    return Bruch(Potenz(oben, betrag, aufwand_), Potenz(unten, betrag, aufwand_));
}

std::optional<Bruchterm> Rechner::Atom(const Bruchterm& basis, const Bruchterm& exponent) {
    for (const auto& [b, e, index] : atome_) {
        const auto gleicheBasis = Gleich(basis, b);
        const auto gleicherExponent = gleicheBasis == true ? Gleich(exponent, e) : false;
        if (!gleicheBasis || !gleicherExponent) {
            return std::nullopt;
        }
        if (*gleicherExponent) {
            return Bruchterm{Variable(index), Eins()};
        }
    }
    atome_.push_back({basis, exponent, naechster_++});
    return Bruchterm{Variable(atome_.back().index), Eins()};
}

} // namespace quirlan::wert
