// Reckons each term as a quotient of two polynomials and compares them crosswise: a / b = c / d
// exactly when a * d = c * b. The quotients are never shortened, which would need polynomial
// division; the cross products decide equality all the same.
#include "Wert.h"

#include "Polynom.h"

#include "bauplan/Termlesen.h"
#include "term/Operand.h"

#include <limits>
#include <map>
#include <string>

namespace quirlan {
namespace {

using namespace wert;

struct Bruchterm {
    Polynom zaehler;
    Polynom nenner; // never 0
};

class Rechner {
public:
    // The part's value; nullopt where it has none, or where the arithmetic passes its limits.
    std::optional<Bruchterm> Wert(const Lesung& l, int k) {
        const Lesung::Knoten& n = l[k];
        switch (n.art) {
        case Lesung::Art::Operand:
            return Operand(n.text);
        case Lesung::Art::Gegenzahl: {
            auto w = Wert(l, n.links);
            if (w) {
                w->zaehler = Negiert(std::move(w->zaehler));
            }
            return w;
        }
        case Lesung::Art::Verknuepfung: {
            const auto a = Wert(l, n.links);
            const auto b = a ? Wert(l, n.rechts) : std::nullopt;
            return b ? Verknuepft(n.rechenart, *a, *b) : std::nullopt;
        }
        }
        return std::nullopt;
    }

    std::optional<bool> Gleich(const Bruchterm& a, const Bruchterm& b) {
        if (a.nenner == b.nenner) {
            return a.zaehler == b.zaehler;
        }
        const auto links = Produkt(a.zaehler, b.nenner, aufwand_);
        const auto rechts = links ? Produkt(b.zaehler, a.nenner, aufwand_) : std::nullopt;
        return rechts ? std::optional(*links == *rechts) : std::nullopt;
    }

private:
    Bruchterm Operand(std::string_view text) {
        if (IstZahl(text)) {
            if (auto bruch = Dezimalbruch(text)) {
                return *std::move(bruch);
            }
        }
        const auto [name, neu] = namen_.try_emplace(std::string(text), naechster_);
        naechster_ += neu ? 1 : 0;
        return {Variable(name->second), Konstante(Ganzzahl(1))};
    }

    // Digits with at most one "," or "." between them, as an exact fraction.
    std::optional<Bruchterm> Dezimalbruch(std::string_view text) {
        const std::size_t komma = text.find_first_of(",.");
        std::string ziffern(text.substr(0, komma));
        std::size_t stellen = 0;
        if (komma != std::string_view::npos) {
            const std::string_view danach = text.substr(komma + 1);
            if (danach.empty() || danach.find_first_of(",.") != std::string_view::npos) {
                return std::nullopt;
            }
            ziffern += danach;
            stellen = danach.size();
        }
        // Reading digits costs their number times the words they fill.
        if (!aufwand_.Tragen(ziffern.size() * (ziffern.size() / 9 + 1))) {
            return std::nullopt;
        }
        const auto nenner =
            Potenz(Konstante(Ganzzahl(10)), static_cast<std::uint32_t>(stellen), aufwand_);
        if (!nenner) {
            return std::nullopt;
        }
        return Bruchterm{Konstante(*Ganzzahl::AusZiffern(ziffern)), *nenner};
    }

    std::optional<Bruchterm> Verknuepft(Rechenart art, const Bruchterm& a, const Bruchterm& b) {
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
            return Hoch(a, b);
        }
        return std::nullopt;
    }

    static std::optional<Bruchterm> Bruch(std::optional<Polynom> zaehler,
                                          std::optional<Polynom> nenner) {
        if (!zaehler || !nenner) {
            return std::nullopt;
        }
        return Bruchterm{*std::move(zaehler), *std::move(nenner)};
    }

    std::optional<Bruchterm> Summiert(const Bruchterm& a, const Bruchterm& b) {
        // Most terms have no quotient by a variable: their denominators are equal, often 1.
        if (a.nenner == b.nenner) {
            return Bruch(Summe(a.zaehler, b.zaehler, aufwand_), a.nenner);
        }
        const auto links = Produkt(a.zaehler, b.nenner, aufwand_);
        const auto rechts = links ? Produkt(b.zaehler, a.nenner, aufwand_) : std::nullopt;
        return Bruch(rechts ? Summe(*links, *rechts, aufwand_) : std::nullopt,
                     rechts ? Produkt(a.nenner, b.nenner, aufwand_) : std::nullopt);
    }

    // The exponent as a whole number, where it is a constant one small enough to reckon with.
    static std::optional<long long> GanzerExponent(const Bruchterm& e) {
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

    std::optional<Bruchterm> Hoch(const Bruchterm& basis, const Bruchterm& exponent) {
        const auto ganz = GanzerExponent(exponent);
        if (!ganz) {
            return Atom(basis, exponent);
        }
        const long long e = *ganz;
        if (e > Aufwand::HoechsterExponent ||
            e < -static_cast<long long>(Aufwand::HoechsterExponent)) {
            return std::nullopt;
        }
        const auto betrag = static_cast<std::uint32_t>(e < 0 ? -e : e);
        if (e < 0 && basis.zaehler.empty()) {
            return std::nullopt; // 0 to a negative power
        }
        const Polynom& oben = e < 0 ? basis.nenner : basis.zaehler;
        const Polynom& unten = e < 0 ? basis.zaehler : basis.nenner;
        return Bruch(Potenz(oben, betrag, aufwand_), Potenz(unten, betrag, aufwand_));
    }

    // A power that is no polynomial, as a quantity of its own: the same index for the same base
    // and exponent by value.
    std::optional<Bruchterm> Atom(const Bruchterm& basis, const Bruchterm& exponent) {
        for (const auto& [b, e, index] : atome_) {
            const auto gleicheBasis = Gleich(basis, b);
            const auto gleicherExponent = gleicheBasis == true ? Gleich(exponent, e) : false;
            if (!gleicheBasis || !gleicherExponent) {
                return std::nullopt;
            }
            if (*gleicherExponent) {
                return Bruchterm{Variable(index), Konstante(Ganzzahl(1))};
            }
        }
        atome_.push_back({basis, exponent, naechster_++});
        return Bruchterm{Variable(atome_.back().index), Konstante(Ganzzahl(1))};
    }

    struct Potenzatom {
        Bruchterm basis;
        Bruchterm exponent;
        int index;
    };

    std::map<std::string, int, std::less<>> namen_;
    std::vector<Potenzatom> atome_;
    int naechster_ = 0;
    Aufwand aufwand_;
};

} // namespace

bool GleicherWert(std::string_view aufgabe, std::string_view term) {
    if (aufgabe == term) {
        return true;
    }
    const auto a = Lesen(aufgabe);
    const auto b = a ? Lesen(term) : std::nullopt;
    if (!b) {
        return false;
    }
    // One reckoner for both, so that a variable or a power has one index in both terms.
    Rechner rechner;
    const auto wa = rechner.Wert(*a, a->wurzel);
    const auto wb = wa ? rechner.Wert(*b, b->wurzel) : std::nullopt;
    return wb && rechner.Gleich(*wa, *wb) == true;
}

} // namespace quirlan
