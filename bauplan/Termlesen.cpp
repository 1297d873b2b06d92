// Reads by precedence over the planner's tokens: each level takes the parts of the level above it,
// left to right.
#include "Termlesen.h"

#include "Bauplan.h"
#include "BauplanText.h"

#include "term/TermStapel.h"

#include <algorithm>
#include <variant>

namespace quirlan {
namespace {

// A recursive-descent reader over a Gliederung that appends each part it reads to the Lesung, so
// parts always come before the wholes that use them.
class Leser {
public:
    Leser(const bauplan::Gliederung& g, Lesung& lesung) : g_(g), l_(lesung) {}

    // The term from the token at i_ on whose operations all rank at least rang; -1 when the
    // tokens do not make one.
    int Ausdruck(int rang) {
        const int beginn = i_;
        int links = Einheit();
        while (links >= 0 && i_ < g_.Laenge() && g_[i_].sorte == bauplan::Sorte::Operator &&
               bauplan::Rang(g_[i_].art) >= rang) {
            const Rechenart art = g_[i_].art;
            ++i_;
            // The right side must bind strictly tighter, which makes equal ranks group from the
            // left: "a - b - c" reads as ( a - b ) - c.
            const int rechts = Ausdruck(bauplan::Rang(art) + 1);
            if (rechts < 0) {
                return -1;
            }
            // The text runs from the start of the left part to the end of the right part, the
            // operator included.
            links = Neu({Lesung::Art::Verknuepfung, art, g_.Text(beginn, i_), links, rechts});
        }
        return links;
    }

    bool AmEnde() const { return i_ == g_.Laenge(); }

private:
    // An operand, a negation of one or of a bracketed term, or a bracketed term.
    int Einheit() {
        if (i_ >= g_.Laenge()) {
            return -1;
        }
        const int beginn = i_;
        // i_ moves past the token here, so the Text(beginn, i_) calls below include it.
        switch (g_[i_++].sorte) {
        case bauplan::Sorte::Operand:
            return Neu({Lesung::Art::Operand, {}, g_.Text(beginn, i_)});
        case bauplan::Sorte::Minus: {
            // A minus takes only the next unit, so "-a ^ b" reads as the negation of a, raised to
            // b.
            const int teil = Einheit();
            return teil < 0 ? -1 : Neu({Lesung::Art::Gegenzahl, {}, g_.Text(beginn, i_), teil});
        }
        case bauplan::Sorte::Auf: {
            const int teil = Ausdruck(0);
            if (teil < 0 || i_ >= g_.Laenge() || g_[i_].sorte != bauplan::Sorte::Zu) {
                return -1;
            }
            ++i_;
            // The bracket pair makes no node of its own. It only widens the inner part's written
            // form, and outer pairs in "( ( a ) )" overwrite it again, while text stays without
            // brackets.
            l_.knoten[static_cast<std::size_t>(teil)].geschrieben = g_.Text(beginn, i_);
            return teil;
        }
        default:
            return -1;
        }
    }

    int Neu(Lesung::Knoten k) {
        k.geschrieben = k.text;
        l_.knoten.push_back(k);
        return static_cast<int>(l_.knoten.size()) - 1;
    }

    const bauplan::Gliederung& g_;
    Lesung& l_;
    int i_ = 0;
};

// Rebuilds the text by replaying the operations on a fresh TermStapel: the left part goes to Mem1
// and the right part to Mem0. The brackets in the result come from those operations, and only the
// operand texts are taken from the reading.
Slot Schreiben(const Lesung& l, int k) {
    const Lesung::Knoten& n = l[k];
    TermStapel st;
    switch (n.art) {
    case Lesung::Art::Operand:
        return {std::string(n.text), Marke::Leer};
    case Lesung::Art::Gegenzahl:
        st.Mem0 = Schreiben(l, n.links);
        st.Gegenzahl();
        break;
    case Lesung::Art::Verknuepfung:
        st.Mem1 = Schreiben(l, n.links);
        st.Mem0 = Schreiben(l, n.rechts);
        st.Verknuepfen(n.rechenart);
        break;
    }
    return st.Mem0;
}

// Compares structure and operand characters only, and ignores geschrieben, so "a + ( b )" and "a +
// b" compare equal.
bool GleicheTeile(const Lesung& a, int i, const Lesung& b, int j) {
    const Lesung::Knoten& x = a[i];
    const Lesung::Knoten& y = b[j];
    if (x.art != y.art) {
        return false;
    }
    switch (x.art) {
    case Lesung::Art::Operand:
        return x.text == y.text;
    case Lesung::Art::Gegenzahl:
        return GleicheTeile(a, x.links, b, y.links);
    case Lesung::Art::Verknuepfung:
        return x.rechenart == y.rechenart && GleicheTeile(a, x.links, b, y.links) &&
               GleicheTeile(a, x.rechts, b, y.rechts);
    }
    return false;
}

Lesung::Art LeseArt(Aufbau::Art art) {
    switch (art) {
    case Aufbau::Art::Operand:
        return Lesung::Art::Operand;
    case Aufbau::Art::Gegenzahl:
        return Lesung::Art::Gegenzahl;
    case Aufbau::Art::Verknuepfung:
        break;
    }
    return Lesung::Art::Verknuepfung;
}

} // namespace

std::optional<Lesung> Gebaut(std::string_view text, const Aufbau& aufbau) {
    // Every part that is not an operand counts as one operation, as Rechenschritte counts them for
    // a read text.
    const auto rechenschritte =
        std::count_if(aufbau.teile.begin(), aufbau.teile.end(),
                      [](const Aufbau::Teil& t) { return t.art != Aufbau::Art::Operand; });
    if (aufbau.teile.empty() || text.size() > HoechstensZeichen ||
        rechenschritte > HoechstensRechenschritte) {
        return std::nullopt;
    }
    Lesung lesung;
    lesung.knoten.reserve(aufbau.teile.size());
    for (const Aufbau::Teil& t : aufbau.teile) {
        lesung.knoten.push_back({LeseArt(t.art), t.rechenart, text.substr(t.von, t.bis - t.von),
                                 t.links, t.rechts,
                                 text.substr(t.klammerVon, t.klammerBis - t.klammerVon)});
    }
    // The last part is taken as the root, matching the parts-before-wholes order of
    // Lesung::knoten.
    lesung.wurzel = static_cast<int>(lesung.knoten.size()) - 1;
    return lesung;
}

bool GleicherTerm(const Lesung& a, const Lesung& b) {
    return GleicheTeile(a, a.wurzel, b, b.wurzel);
}

std::string Schreibweise(const Lesung& lesung) {
    return Schreiben(lesung, lesung.wurzel).Text;
}

std::optional<Lesung> Lesen(std::string_view text) {
    // Past the planner's limits nothing is read: the reading recurses with the brackets.
    if (text.size() > HoechstensZeichen) {
        return std::nullopt;
    }
    const auto gegliedert = bauplan::Gliederung::Aus(text);
    const auto* g = std::get_if<bauplan::Gliederung>(&gegliedert);
    // As many tokens as the operations could write at the limit, also for texts they never
    // write, such as "( a )".
    if (g == nullptr || g->Rechenschritte() > HoechstensRechenschritte ||
        g->Laenge() > 6 * HoechstensRechenschritte + 1) {
        return std::nullopt;
    }
    Lesung lesung;
    Leser leser(*g, lesung);
    // Rank 0 admits every operator at the top level.
    lesung.wurzel = leser.Ausdruck(0);
    // Tokens left over after a complete term, as in "a b", make the text unreadable.
    if (lesung.wurzel < 0 || !leser.AmEnde()) {
        return std::nullopt;
    }
    return lesung;
}

} // namespace quirlan
