// Tokens and nodes of a task text. The bracketing is asked of the core itself, so that the planner
// holds no second copy of its rules.
#include "BauplanZerlegung.h"

#include "term/Operand.h"
#include "term/Slot.h"
#include "term/TermStapel.h"

#include <algorithm>
#include <array>
#include <string>
#include <utility>

namespace quirlan::bauplan {
namespace {

// The core decides from the operands' marks and first characters only, so asking it once about
// every combination gives the whole rule set.
constexpr std::array<char, 7> Marken{Marke::Leer,      Marke::Minus,   Marke::Summe,
                                     Marke::Differenz, Marke::Produkt, Marke::Quotient,
                                     Marke::Potenz};
constexpr std::array<Rechenart, 5> Rechenarten{Rechenart::Summe, Rechenart::Differenz,
                                               Rechenart::Produkt, Rechenart::Quotient,
                                               Rechenart::Potenz};
constexpr int AnzahlMarken = static_cast<int>(Marken.size());

int MarkenNummer(char marke) {
    const auto* it = std::find(Marken.begin(), Marken.end(), marke);
    return it == Marken.end() ? 0 : static_cast<int>(it - Marken.begin());
}

// What an operation makes of its operands: which of them it brackets, and the result's mark.
struct Klammerung {
    bool bekannt = false; // false: the result did not have the expected form; never used
    bool links = false;   // for Gegenzahl: whether the operand is bracketed
    bool rechts = false;
    char marke = Marke::Leer;
};

struct Klammerregeln {
    // [Rechenart][mark of A][A begins with "-"][mark of B][B begins with "-"]
    std::array<Klammerung, 5 * AnzahlMarken * 2 * AnzahlMarken * 2> verknuepfen;
    // [mark][begins with "-"]
    std::array<Klammerung, AnzahlMarken * 2> gegenzahl;
};

std::size_t VerknuepfenIndex(Rechenart art, int markeA, bool minusA, int markeB, bool minusB) {
    return (((static_cast<std::size_t>(art) * AnzahlMarken + markeA) * 2 + minusA) * AnzahlMarken +
            markeB) *
               2 +
           minusB;
}

Klammerregeln RegelnErfragen() {
    Klammerregeln regeln;
    for (int ia = 0; ia < AnzahlMarken; ++ia) {
        for (const bool minusA : {false, true}) {
            const Slot a{minusA ? "-x" : "x", Marken[ia]};
            TermStapel stapel;
            stapel.Mem0 = a;
            stapel.Gegenzahl();
            Klammerung& g = regeln.gegenzahl[ia * 2 + minusA];
            for (const bool klammern : {false, true}) {
                if (stapel.Mem0.Text == "-" + (klammern ? Geklammert(a.Text) : a.Text)) {
                    g = {true, klammern, false, stapel.Mem0.Op};
                }
            }
            for (const Rechenart art : Rechenarten) {
                for (int ib = 0; ib < AnzahlMarken; ++ib) {
                    for (const bool minusB : {false, true}) {
                        const Slot b{minusB ? "-y" : "y", Marken[ib]};
                        TermStapel st;
                        st.Mem1 = a;
                        st.Mem0 = b;
                        st.Verknuepfen(art);
                        Klammerung& k =
                            regeln.verknuepfen[VerknuepfenIndex(art, ia, minusA, ib, minusB)];
                        for (const bool kl : {false, true}) {
                            for (const bool kr : {false, true}) {
                                const std::string erwartet = (kl ? Geklammert(a.Text) : a.Text) +
                                                             std::string(Verbinder(art)) +
                                                             (kr ? Geklammert(b.Text) : b.Text);
                                if (st.Mem0.Text == erwartet) {
                                    k = {true, kl, kr, st.Mem0.Op};
                                }
                            }
                        }
                    }
                }
            }
        }
    }
    return regeln;
}

const Klammerregeln& Regeln() {
    static const Klammerregeln regeln = RegelnErfragen();
    return regeln;
}

std::optional<Rechenart> OperatorZeichen(std::string_view token) {
    if (token.size() != 1) {
        return std::nullopt;
    }
    for (const Rechenart art : Rechenarten) {
        if (Verbinder(art)[1] == token.front()) {
            return art;
        }
    }
    return std::nullopt;
}

bool LexemAnhaengen(std::vector<Lexem>& lexeme, std::string_view token, std::size_t von) {
    const std::size_t bis = von + token.size();
    if (token == "(") {
        lexeme.push_back({Sorte::Auf, {}, von, bis});
    } else if (token == ")") {
        lexeme.push_back({Sorte::Zu, {}, von, bis});
    } else if (const auto art = OperatorZeichen(token)) {
        lexeme.push_back({Sorte::Operator, *art, von, bis});
    } else if (token.front() == '-') {
        lexeme.push_back({Sorte::Minus, {}, von, von + 1});
        const std::string_view rest = token.substr(1);
        if (rest == "(") {
            lexeme.push_back({Sorte::Auf, {}, von + 1, bis});
        } else if (IstVariable(rest) || IstZahl(rest)) {
            lexeme.push_back({Sorte::Operand, {}, von + 1, bis});
        } else {
            return false;
        }
    } else if (IstVariable(token) || IstZahl(token)) {
        lexeme.push_back({Sorte::Operand, {}, von, bis});
    } else {
        return false;
    }
    return true;
}

} // namespace

std::optional<std::vector<Lexem>> Zerlegen(std::string_view text) {
    std::vector<Lexem> lexeme;
    lexeme.reserve(text.size() / 2 + 2);
    std::size_t von = 0;
    while (true) {
        const std::size_t leer = text.find(' ', von);
        const std::size_t bis = leer == std::string_view::npos ? text.size() : leer;
        // An empty token is a doubled, leading or trailing space: no operation writes that.
        if (bis == von || !LexemAnhaengen(lexeme, text.substr(von, bis - von), von)) {
            return std::nullopt;
        }
        if (leer == std::string_view::npos) {
            return lexeme;
        }
        von = leer + 1;
    }
}

int Zerlegung::KnotenFuer(int von, int bis, char marke) {
    int& erster = ersterKnoten_[static_cast<std::size_t>(von * (l_ + 1) + bis)];
    for (int k = erster; k >= 0; k = knoten_[k].weiter) {
        if (knoten_[k].marke == marke) {
            return k;
        }
    }
    knoten_.push_back({von, bis, marke, lexeme_[von].sorte == Sorte::Minus,
                       aktionenVor_[bis] - aktionenVor_[von], erster});
    erster = static_cast<int>(knoten_.size()) - 1;
    return erster;
}

// "-X" from X at [von + 1, bis), or "-( X )" from X at [von + 2, bis - 1).
void Zerlegung::Negationen(int von, int bis) {
    const auto& regeln = Regeln().gegenzahl;
    const auto versuchen = [&](int x, bool geklammert) {
        const Knoten& k = knoten_[x];
        const Klammerung& g = regeln[MarkenNummer(k.marke) * 2 + k.minus];
        if (g.bekannt && g.links == geklammert) {
            const int e = KnotenFuer(von, bis, g.marke);
            ableitungen_.push_back({e, x, -1, {}});
        }
    };
    for (int x = Erster(von + 1, bis); x >= 0; x = knoten_[x].weiter) {
        versuchen(x, false);
    }
    if (Klammerpaar(von + 1, bis - 1)) {
        for (int x = Erster(von + 2, bis - 1); x >= 0; x = knoten_[x].weiter) {
            versuchen(x, true);
        }
    }
}

// A op B with the operator token at p, each side plain or bracketed.
void Zerlegung::Verknuepfungen(int von, int bis, int p) {
    const Rechenart art = lexeme_[p].art;
    const auto& regeln = Regeln().verknuepfen;
    const std::array<std::pair<int, bool>, 2> linksSeiten{
        std::pair{Erster(von, p), false},
        std::pair{Klammerpaar(von, p - 1) ? Erster(von + 1, p - 1) : -1, true}};
    const std::array<std::pair<int, bool>, 2> rechtsSeiten{
        std::pair{Erster(p + 1, bis), false},
        std::pair{Klammerpaar(p + 1, bis - 1) ? Erster(p + 2, bis - 1) : -1, true}};
    for (const auto& [ersterLinks, kl] : linksSeiten) {
        for (int a = ersterLinks; a >= 0; a = knoten_[a].weiter) {
            for (const auto& [ersterRechts, kr] : rechtsSeiten) {
                for (int b = ersterRechts; b >= 0; b = knoten_[b].weiter) {
                    const Knoten& ka = knoten_[a];
                    const Knoten& kb = knoten_[b];
                    const Klammerung& k = regeln[VerknuepfenIndex(
                        art, MarkenNummer(ka.marke), ka.minus, MarkenNummer(kb.marke), kb.minus)];
                    if (k.bekannt && k.links == kl && k.rechts == kr) {
                        const int e = KnotenFuer(von, bis, k.marke);
                        ableitungen_.push_back({e, a, b, art});
                    }
                }
            }
        }
    }
}

bool Zerlegung::Aufbauen() {
    partner_.assign(static_cast<std::size_t>(l_), -1);
    std::vector<int> offen;
    aktionenVor_.assign(static_cast<std::size_t>(l_) + 1, 0);
    operandenVor_.assign(static_cast<std::size_t>(l_) + 1, 0);
    for (int i = 0; i < l_; ++i) {
        const Sorte s = lexeme_[i].sorte;
        if (s == Sorte::Auf) {
            offen.push_back(i);
        } else if (s == Sorte::Zu) {
            if (offen.empty()) {
                return false;
            }
            partner_[offen.back()] = i;
            partner_[i] = offen.back();
            offen.pop_back();
        }
        const bool aktion = s == Sorte::Operand || s == Sorte::Minus || s == Sorte::Operator;
        aktionenVor_[i + 1] = aktionenVor_[i] + (aktion ? 1 : 0);
        operandenVor_[i + 1] = operandenVor_[i] + (s == Sorte::Operand ? 1 : 0);
    }
    if (!offen.empty()) {
        return false;
    }

    // Shorter stretches first, so that both sides of a join are complete when it is tried.
    for (int laenge = 1; laenge <= l_; ++laenge) {
        for (int von = 0; von + laenge <= l_; ++von) {
            const int bis = von + laenge;
            const Sorte erste = lexeme_[von].sorte;
            const Sorte letzte = lexeme_[bis - 1].sorte;
            if (erste == Sorte::Zu || erste == Sorte::Operator || letzte == Sorte::Auf ||
                letzte == Sorte::Operator || letzte == Sorte::Minus) {
                continue;
            }
            if (laenge == 1) {
                if (erste == Sorte::Operand) {
                    KnotenFuer(von, bis, Marke::Leer);
                }
                continue;
            }
            if (erste == Sorte::Minus) {
                Negationen(von, bis);
            }
            for (int p = von + 1; p < bis - 1; ++p) {
                if (lexeme_[p].sorte == Sorte::Operator) {
                    Verknuepfungen(von, bis, p);
                }
            }
        }
    }

    // Keep only what can end up in the whole text: walk the ways of making nodes from the
    // longest down, marking the parts of what is already known to be needed.
    for (int k = Erster(0, l_); k >= 0; k = knoten_[k].weiter) {
        knoten_[k].noetig = true;
    }
    for (auto it = ableitungen_.rbegin(); it != ableitungen_.rend(); ++it) {
        if (knoten_[it->ergebnis].noetig) {
            knoten_[it->links].noetig = true;
            if (it->rechts >= 0) {
                knoten_[it->rechts].noetig = true;
            }
        }
    }
    return Erster(0, l_) >= 0;
}

} // namespace quirlan::bauplan
