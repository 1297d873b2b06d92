// A loose spelling first put into the game's tokens, one space apart, then read and written again
// by the reading that explains the game's own texts. The game's writing leaves out brackets that
// its operations never set, also where the line has them for a reason ("b + ( b + y )" is written
// "b + b + y"), so what it writes is a sure fix only when it reads as the line's own term.
#include "Umschreiben.h"

#include "term/Operand.h"
#include "texte/Texte.h"

#include <algorithm>
#include <array>
#include <set>
#include <utility>

namespace quirlan {
namespace {

// What ends an operand: a space, a bracket or an operator.
constexpr std::string_view Trenner = " \t()+-*:^";

// What word processors set in place of the game's signs, and the game's signs for it.
constexpr std::array<std::pair<std::string_view, std::string_view>, 6> Fremdzeichen = {{
    {"/", ":"},
    {"\u00B7", "*"}, // MIDDLE DOT
    {"\u00D7", "*"}, // MULTIPLICATION SIGN
    {"\u2212", "-"}, // MINUS SIGN
    {"\u00B2", "^2"},
    {"\u00B3", "^3"},
}};

std::string InSpielzeichen(std::string_view zeile) {
    std::string ascii;
    while (!zeile.empty()) {
        const auto* fremd =
            std::find_if(Fremdzeichen.begin(), Fremdzeichen.end(),
                         [&](const auto& paar) { return zeile.starts_with(paar.first); });
        if (fremd == Fremdzeichen.end()) {
            ascii += zeile.front();
            zeile.remove_prefix(1);
        } else {
            ascii += fremd->second;
            zeile.remove_prefix(fremd->first.size());
        }
    }
    return ascii;
}

// The line's tokens one space apart, a negation against what it negates; nullopt for a part that
// is no operand.
std::optional<std::string> Gegliedert(std::string_view zeile) {
    std::string text;
    // Whether the next "-" negates: at the start, after "(" and after an operator.
    bool verneint = true;
    bool nachMinus = false; // a negation is written against what it negates
    while (!zeile.empty()) {
        const char c = zeile.front();
        if (c == ' ' || c == '\t') {
            zeile.remove_prefix(1);
            continue;
        }
        if (c == '-' && verneint) {
            text += nachMinus || text.empty() ? "-" : " -";
            nachMinus = true;
            zeile.remove_prefix(1);
            continue;
        }
        std::size_t laenge = 1;
        if (std::string_view("+-*:^(").find(c) != std::string_view::npos) {
            verneint = true;
        } else if (c == ')') {
            verneint = false;
        } else {
            laenge = std::min(zeile.find_first_of(Trenner), zeile.size());
            const std::string_view operand = zeile.substr(0, laenge);
            if (!IstVariable(operand) && !IstZahl(operand)) {
                return std::nullopt;
            }
            verneint = false;
        }
        if (!nachMinus && !text.empty()) {
            text += ' ';
        }
        text += zeile.substr(0, laenge);
        nachMinus = false;
        zeile.remove_prefix(laenge);
    }
    return text;
}

void Klammern(const Lesung& l, int k, std::string& form) {
    const Lesung::Knoten& n = l[k];
    switch (n.art) {
    case Lesung::Art::Operand:
        form += n.text;
        return;
    case Lesung::Art::Gegenzahl:
        form += "(-";
        Klammern(l, n.links, form);
        break;
    case Lesung::Art::Verknuepfung:
        form += '(';
        Klammern(l, n.links, form);
        form += "+-*:^"[static_cast<std::size_t>(n.rechenart)];
        Klammern(l, n.rechts, form);
        break;
    }
    form += ')';
}

std::string Zitiert(std::string_view term) {
    return Einsetzen(Uebersetzt("Umschreiben", "„%1“"), {term});
}

// The game's spelling of a loosely read part.
std::string Geschrieben(const std::string& teil) {
    const auto lesung = Lesen(teil);
    return lesung ? Schreibweise(*lesung) : teil;
}

// A negation read before a power's base without brackets of its own ("-2 ^ 2"): the reading takes
// the negated base, a schoolbook the negated power. Both, or nullopt when there is none.
std::optional<std::string> MinusVorPotenz(const Lesung& l) {
    for (const Lesung::Knoten& n : l.knoten) {
        if (n.art != Lesung::Art::Verknuepfung || n.rechenart != Rechenart::Potenz) {
            continue;
        }
        const Lesung::Knoten& basis = l[n.links];
        if (basis.art != Lesung::Art::Gegenzahl || basis.geschrieben != basis.text) {
            continue;
        }
        const std::string potenz =
            std::string(l[basis.links].geschrieben) + " ^ " + std::string(l[n.rechts].geschrieben);
        return Einsetzen(Uebersetzt("Umschreiben",
                                    "keine sichere Korrektur: ein Minus vor einer Potenz lässt "
                                    "sich zweifach lesen, als %1 (die Gegenzahl potenziert) oder, "
                                    "wie meist gemeint, als %2 (die Gegenzahl der Potenz); bitte "
                                    "mit Klammern schreiben"),
                         {Zitiert(Geschrieben(std::string(n.text))),
                          Zitiert(Geschrieben("-( " + potenz + " )"))});
    }
    return std::nullopt;
}

std::set<std::string> Teile(const Lesung& l) {
    std::set<std::string> teile;
    for (int k = 0; k < static_cast<int>(l.knoten.size()); ++k) {
        teile.insert(Klammerform(l, k));
    }
    return teile;
}

// The first part of a, innermost first, that b lacks; where a bracket of a's text sets such a part
// apart and geklammert asks for it, the first of those.
std::string_view Fehlend(const Lesung& a, const Lesung& b, bool geklammert) {
    const std::set<std::string> inB = Teile(b);
    std::string_view fehlend;
    for (int k = 0; k < static_cast<int>(a.knoten.size()); ++k) {
        const Lesung::Knoten& n = a[k];
        if (inB.contains(Klammerform(a, k))) {
            continue;
        }
        if (!geklammert || n.geschrieben != n.text) {
            return n.text;
        }
        if (fehlend.empty()) {
            fehlend = n.text;
        }
    }
    return fehlend; // two readings of different terms differ at least at their roots
}

// Why the game's spelling reads as another term than the line: what it groups first, and the
// part of the line it breaks up, by preference one the line brackets.
std::string AndererTerm(const Lesung& zeile, const Lesung& spiel, const std::string& text) {
    return Einsetzen(Uebersetzt("Umschreiben",
                                "das Spiel schreibt diesen Term %1, aber das ist keine sichere "
                                "Korrektur: ohne Klammern wird dort zuerst %2 gerechnet statt %3, "
                                "ein anderer Term"),
                     {Zitiert(text), Zitiert(Fehlend(spiel, zeile, false)),
                      Zitiert(Fehlend(zeile, spiel, true))});
}

} // namespace

std::string Klammerform(const Lesung& lesung, int knoten) {
    std::string form;
    Klammern(lesung, knoten, form);
    return form;
}

std::optional<std::string> Spielschreibweise(std::string_view zeile) {
    const auto gegliedert = Gegliedert(InSpielzeichen(zeile));
    const auto lesung = gegliedert ? Lesen(*gegliedert) : std::nullopt;
    return lesung ? std::optional(Schreibweise(*lesung)) : std::nullopt;
}

std::optional<Umschreibung> Umschreiben(std::string_view zeile) {
    const auto gegliedert = Gegliedert(InSpielzeichen(zeile));
    if (!gegliedert) {
        return std::nullopt;
    }
    const auto lesung = Lesen(*gegliedert);
    if (!lesung) {
        return std::nullopt;
    }
    Umschreibung umschreibung{Schreibweise(*lesung), {}};
    if (auto zweifach = MinusVorPotenz(*lesung)) {
        umschreibung.vorsicht = std::move(*zweifach);
        return umschreibung;
    }
    // The game's text is read again as a pupil and the tree view read it.
    const auto wieder = Lesen(umschreibung.text);
    if (!wieder) {
        return std::nullopt;
    }
    if (Klammerform(*wieder, wieder->wurzel) != Klammerform(*lesung, lesung->wurzel)) {
        umschreibung.vorsicht = AndererTerm(*lesung, *wieder, umschreibung.text);
    }
    return umschreibung;
}

} // namespace quirlan
