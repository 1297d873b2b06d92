#include "Vertauscht.h"

#include "bauplan/Termlesen.h"

#include <optional>

namespace quirlan {
namespace {

using Art = Lesung::Art;

class Vergleich {
public:
    Vergleich(const Lesung& aufgabe, const Lesung& term) : a_(aufgabe), t_(term) {}

    // Whether the parts are the same up to swapped sums and products; the first swap found, from
    // the top and then from the left, is kept.
    bool Gleich(int a, int t) {
        const Lesung::Knoten& x = a_[a];
        const Lesung::Knoten& y = t_[t];
        if (x.art != y.art) {
            return false;
        }
        switch (x.art) {
        case Art::Operand:
            return x.text == y.text;
        case Art::Gegenzahl:
            return Gleich(x.links, y.links);
        case Art::Verknuepfung:
            break;
        }
        if (x.rechenart != y.rechenart) {
            return false;
        }
        const bool vertauschbar =
            x.rechenart == Rechenart::Summe || x.rechenart == Rechenart::Produkt;
        // Without swap first, so that a swap is named only where there is one.
        const auto stand = erste_;
        if (Gleich(x.links, y.links) && Gleich(x.rechts, y.rechts)) {
            return true;
        }
        erste_ = stand;
        if (!vertauschbar) {
            return false;
        }
        const auto art =
            x.rechenart == Rechenart::Summe ? Vertauschung::Summanden : Vertauschung::Faktoren;
        erste_ = erste_ == Vertauschung::Keine ? art : erste_;
        if (Gleich(x.links, y.rechts) && Gleich(x.rechts, y.links)) {
            return true;
        }
        erste_ = stand;
        return false;
    }

    [[nodiscard]] Vertauschung Erste() const { return erste_; }

private:
    const Lesung& a_;
    const Lesung& t_;
    Vertauschung erste_ = Vertauschung::Keine;
};

} // namespace

Vertauschung NurVertauscht(std::string_view aufgabe, std::string_view term) {
    if (aufgabe == term) {
        return Vertauschung::Keine;
    }
    const auto a = Lesen(aufgabe);
    const auto t = a ? Lesen(term) : std::nullopt;
    if (!t) {
        return Vertauschung::Keine;
    }
    Vergleich v(*a, *t);
    return v.Gleich(a->wurzel, t->wurzel) ? v.Erste() : Vertauschung::Keine;
}

} // namespace quirlan
