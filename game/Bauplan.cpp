// The cheapest build of a task text. The text is split into tokens; every stretch of tokens that
// some build can turn into a slot's text becomes a node (stretch plus mark), found bottom-up with
// the core's own bracketing. A search over the three slots, each holding a node or nothing, then
// finds the build with the fewest exchanges and, among those, the fewest actions.
#include "Bauplan.h"

#include "term/Operand.h"
#include "term/Rechenart.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <utility>

namespace quirlan {
namespace {

// ---------------------------------------------------------------------------------------------
// Bracketing as the core does it. The core decides from the operands' marks and first
// characters only, so asking it once about every combination gives the whole rule set without a
// second copy of it here.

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

std::string Geklammert(const std::string& text) {
    return "( " + text + " )";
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

// ---------------------------------------------------------------------------------------------
// Tokens. A term text is tokens separated by single spaces; the minus of a negation sticks to
// what follows it ("-3", "-("), so it is split off as a token of its own here.

enum class Sorte : std::uint8_t { Operand, Minus, Auf, Zu, Operator };

struct Lexem {
    Sorte sorte;
    Rechenart art; // for operators
    std::size_t von;
    std::size_t bis; // characters [von, bis) of the text
};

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

// ---------------------------------------------------------------------------------------------
// Nodes: what a slot can hold on the way to the task. A node is a stretch of tokens [von, bis)
// with a mark; its text is that stretch of the task text.

struct Knoten {
    int von;
    int bis;
    char marke;
    bool minus;          // text begins with "-"
    int groesse;         // actions that build it: operands, negations and operations in it
    int weiter = -1;     // next node of the same stretch
    bool noetig = false; // part of some build of the whole task
};

// One way to make a node: negate links (rechts < 0), or join links and rechts.
struct Ableitung {
    int ergebnis;
    int links;
    int rechts;
    Rechenart art;
};

class Zerlegung {
public:
    Zerlegung(std::string_view text, std::vector<Lexem> lexeme)
        : text_(text), lexeme_(std::move(lexeme)), l_(static_cast<int>(lexeme_.size())),
          ersterKnoten_(static_cast<std::size_t>((l_ + 1) * (l_ + 1)), -1) {
        knoten_.reserve(static_cast<std::size_t>(2 * l_));
        ableitungen_.reserve(static_cast<std::size_t>(2 * l_));
    }

    bool Aufbauen();

    [[nodiscard]] const std::vector<Knoten>& Knotenliste() const { return knoten_; }
    [[nodiscard]] const std::vector<Ableitung>& Ableitungen() const { return ableitungen_; }
    [[nodiscard]] int Laenge() const { return l_; }
    [[nodiscard]] bool OperandZwischen(int von, int bis) const {
        return operandenVor_[bis] > operandenVor_[von];
    }
    [[nodiscard]] std::string_view Text(const Knoten& k) const {
        const std::size_t von = lexeme_[k.von].von;
        return text_.substr(von, lexeme_[k.bis - 1].bis - von);
    }

private:
    int Erster(int von, int bis) const {
        return ersterKnoten_[static_cast<std::size_t>(von * (l_ + 1) + bis)];
    }
    int KnotenFuer(int von, int bis, char marke);
    void Negationen(int von, int bis);
    void Verknuepfungen(int von, int bis, int p);
    [[nodiscard]] bool Klammerpaar(int auf, int zu) const {
        return auf >= 0 && zu < l_ && lexeme_[auf].sorte == Sorte::Auf && partner_[auf] == zu;
    }

    std::string_view text_;
    std::vector<Lexem> lexeme_;
    int l_;
    std::vector<int> partner_;
    std::vector<int> aktionenVor_;  // actions in the tokens before position i
    std::vector<int> operandenVor_; // operands in the tokens before position i
    std::vector<int> ersterKnoten_;
    std::vector<Knoten> knoten_;
    std::vector<Ableitung> ableitungen_;
};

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

// ---------------------------------------------------------------------------------------------
// The search. A state is what the three slots hold: a node each, or nothing (-1). Since every
// build of the text pushes the same operands and makes the same negations and operations, the
// nodes' sizes give a lower bound on the actions still to come. The search is A* on the pair
// (exchanges, actions), ordered by (exchanges, actions so far + that bound). When the text has no
// build without an exchange, every state is ordered as if it had made one already: otherwise the
// search would try every order of pushes without exchanges before the first exchange.

using Slots = std::array<int, 3>; // Mem0, Mem1, Mem2

constexpr int Unmoeglich = 1 << 20;

std::uint64_t Schluessel(const Slots& s) {
    return static_cast<std::uint64_t>(s[0] + 1) | static_cast<std::uint64_t>(s[1] + 1) << 21 |
           static_cast<std::uint64_t>(s[2] + 1) << 42;
}

// A small hash map from state to its entry; the search makes many look-ups and few states.
class Zustandsindex {
public:
    Zustandsindex()
        : schluessel_(std::size_t{1} << bits_, Leer), eintrag_(schluessel_.size(), -1) {}

    int& operator[](std::uint64_t schluessel) {
        if (2 * (anzahl_ + 1) > schluessel_.size()) {
            Wachsen();
        }
        const std::size_t i = Platz(schluessel);
        if (schluessel_[i] == Leer) {
            schluessel_[i] = schluessel;
            ++anzahl_;
        }
        return eintrag_[i];
    }

private:
    static constexpr std::uint64_t Leer = ~std::uint64_t{0};

    std::size_t Platz(std::uint64_t schluessel) const {
        // Fibonacci hashing: the top bits of the product spread the packed slot numbers.
        std::size_t i =
            static_cast<std::size_t>((schluessel * 0x9E3779B97F4A7C15ULL) >> (64 - bits_));
        const std::size_t maske = schluessel_.size() - 1;
        while (schluessel_[i] != Leer && schluessel_[i] != schluessel) {
            i = (i + 1) & maske;
        }
        return i;
    }

    void Wachsen() {
        ++bits_;
        std::vector<std::uint64_t> alteSchluessel(std::size_t{1} << bits_, Leer);
        std::vector<int> alteEintraege(alteSchluessel.size(), -1);
        alteSchluessel.swap(schluessel_);
        alteEintraege.swap(eintrag_);
        for (std::size_t j = 0; j < alteSchluessel.size(); ++j) {
            if (alteSchluessel[j] != Leer) {
                const std::size_t i = Platz(alteSchluessel[j]);
                schluessel_[i] = alteSchluessel[j];
                eintrag_[i] = alteEintraege[j];
            }
        }
    }

    int bits_ = 6;
    std::vector<std::uint64_t> schluessel_;
    std::vector<int> eintrag_;
    std::size_t anzahl_ = 0;
};

struct Eintrag {
    Slots slots;
    int tausche;
    int aktionen;
    int vorher;    // entry this one was reached from; -1 at the start
    Aktion aktion; // the action that led here
    int operand;   // pushed node, for take-overs
    bool fertig = false;
};

struct Offen {
    int rang;       // exchanges, at least as many as any build of the text needs
    int schaetzung; // actions so far + lower bound for the rest
    int aktionen;
    int tausche;
    int nummer; // order of discovery, for a stable choice among equals
    int eintrag;

    // Lowest rank, then the lowest estimate, then the deepest, then the oldest.
    bool operator<(const Offen& o) const {
        if (rang != o.rang) {
            return rang > o.rang;
        }
        if (schaetzung != o.schaetzung) {
            return schaetzung > o.schaetzung;
        }
        if (aktionen != o.aktionen) {
            return aktionen < o.aktionen;
        }
        return nummer > o.nummer;
    }
};

Aktion AktionFuer(Rechenart art) {
    switch (art) {
    case Rechenart::Summe:
        return Aktion::Summe;
    case Rechenart::Differenz:
        return Aktion::Differenz;
    case Rechenart::Produkt:
        return Aktion::Produkt;
    case Rechenart::Quotient:
        return Aktion::Quotient;
    case Rechenart::Potenz:
        return Aktion::Potenz;
    }
    return Aktion::Summe;
}

class Suche {
public:
    explicit Suche(const Zerlegung& z);
    std::optional<Bauplan> Finden();

private:
    bool Frei(int kandidat, int x, int y) const {
        return Getrennt(kandidat, x) && Getrennt(kandidat, y);
    }
    bool Getrennt(int a, int b) const {
        if (b < 0) {
            return true;
        }
        const Knoten& ka = knoten_[a];
        const Knoten& kb = knoten_[b];
        return ka.bis <= kb.von || kb.bis <= ka.von;
    }
    int Verbunden(int links, int rechts, Aktion& aktion) const;
    int Rest(const Slots& s) const;
    bool OhneTauschVerloren(const Slots& s) const;
    void Weiter(int von, const Slots& s, Aktion aktion, int operand);
    void Einreihen(int eintrag);

    const Zerlegung& z_;
    const std::vector<Knoten>& knoten_;
    int gesamt_ = 0;
    int mindestTausche_ = 0;
    std::vector<int> operanden_;
    std::vector<int> negiert_;          // node -> its negation, or -1
    std::vector<int> verbindungBeginn_; // node as left side -> its joins in verbindungen_
    std::vector<Ableitung> verbindungen_;
    std::vector<Eintrag> eintraege_;
    Zustandsindex index_;
    std::vector<Offen> offen_; // a heap, the cheapest on top
    int nummer_ = 0;
};

Suche::Suche(const Zerlegung& z) : z_(z), knoten_(z.Knotenliste()) {
    eintraege_.reserve(256);
    offen_.reserve(512);
    const int n = static_cast<int>(knoten_.size());
    negiert_.assign(static_cast<std::size_t>(n), -1);
    verbindungBeginn_.assign(static_cast<std::size_t>(n) + 1, 0);
    for (int k = 0; k < n; ++k) {
        if (knoten_[k].noetig && knoten_[k].bis - knoten_[k].von == 1) {
            operanden_.push_back(k);
        }
        if (knoten_[k].von == 0 && knoten_[k].bis == z.Laenge()) {
            gesamt_ = knoten_[k].groesse;
        }
    }
    for (const Ableitung& a : z.Ableitungen()) {
        if (!knoten_[a.ergebnis].noetig) {
            continue;
        }
        if (a.rechts < 0) {
            negiert_[a.links] = a.ergebnis;
        } else {
            ++verbindungBeginn_[a.links + 1];
            verbindungen_.push_back(a);
        }
    }
    for (int k = 0; k < n; ++k) {
        verbindungBeginn_[k + 1] += verbindungBeginn_[k];
    }
    std::stable_sort(verbindungen_.begin(), verbindungen_.end(),
                     [](const Ableitung& a, const Ableitung& b) { return a.links < b.links; });

    // Without exchanges a build is a plain evaluation from left to right, and a term needs as
    // many slots as its larger side, or one more than its right side while the left one waits.
    // The ways of making nodes come shorter ones first, so each part is known before its use.
    std::vector<int> tiefe(static_cast<std::size_t>(n), Unmoeglich);
    for (const int k : operanden_) {
        tiefe[k] = 1;
    }
    for (const Ableitung& a : z.Ableitungen()) {
        if (!knoten_[a.ergebnis].noetig) {
            continue;
        }
        const int t = a.rechts < 0 ? tiefe[a.links] : std::max(tiefe[a.links], tiefe[a.rechts] + 1);
        tiefe[a.ergebnis] = std::min(tiefe[a.ergebnis], t);
    }
    int ohneTausch = Unmoeglich;
    for (int k = 0; k < n; ++k) {
        if (knoten_[k].von == 0 && knoten_[k].bis == z.Laenge()) {
            ohneTausch = std::min(ohneTausch, tiefe[k]);
        }
    }
    mindestTausche_ = ohneTausch <= 3 ? 0 : 1;
}

int Suche::Verbunden(int links, int rechts, Aktion& aktion) const {
    for (int i = verbindungBeginn_[links]; i < verbindungBeginn_[links + 1]; ++i) {
        if (verbindungen_[i].rechts == rechts) {
            aktion = AktionFuer(verbindungen_[i].art);
            return verbindungen_[i].ergebnis;
        }
    }
    return -1;
}

int Suche::Rest(const Slots& s) const {
    int rest = gesamt_;
    for (const int k : s) {
        if (k >= 0) {
            rest -= knoten_[k].groesse;
        }
    }
    if (OhneTauschVerloren(s)) {
        ++rest;
    }
    return rest;
}

// Whether some slot's work is lost unless an exchange comes first. Without exchanges the slots
// are a plain stack: new terms only go on top, a term joins only the one directly above it, and
// a slot above an empty one is pushed out at the bottom. So the filled slots must lie in the
// text from bottom to top in order, with no operand left of the lowest or between two of them.
// Otherwise a lost slot costs at least one action to rebuild, and an exchange costs one too.
bool Suche::OhneTauschVerloren(const Slots& s) const {
    bool gefuellt = false; // a filled slot below
    int links = 0;         // where the filled slot below ends, in tokens
    for (int i = 2; i >= 0; --i) {
        if (s[i] < 0) {
            if (gefuellt) {
                return true;
            }
            continue;
        }
        const Knoten& k = knoten_[s[i]];
        if (k.von < links || z_.OperandZwischen(links, k.von)) {
            return true;
        }
        links = k.bis;
        gefuellt = true;
    }
    // With all three slots filled, the next step that is not a negation must be a join of the
    // upper two, or a push that loses the lowest.
    if (s[2] >= 0) {
        Aktion aktion{};
        for (int oben = s[0]; oben >= 0; oben = negiert_[oben]) {
            if (Verbunden(s[1], oben, aktion) >= 0) {
                return false;
            }
        }
        return true;
    }
    return false;
}

void Suche::Weiter(int von, const Slots& s, Aktion aktion, int operand) {
    const Eintrag& alt = eintraege_[von];
    const int tausche = alt.tausche + (IstTausch(aktion) ? 1 : 0);
    const int aktionen = alt.aktionen + 1;
    int& e = index_[Schluessel(s)];
    if (e >= 0) {
        // Re-opens a state reached more cheaply: the order of the search is not the order of
        // the costs while states are ranked above their own exchanges.
        const Eintrag& bekannt = eintraege_[e];
        if (std::pair{bekannt.tausche, bekannt.aktionen} <= std::pair{tausche, aktionen}) {
            return;
        }
        eintraege_[e] = {s, tausche, aktionen, von, aktion, operand};
    } else {
        e = static_cast<int>(eintraege_.size());
        eintraege_.push_back({s, tausche, aktionen, von, aktion, operand});
    }
    Einreihen(e);
}

void Suche::Einreihen(int eintrag) {
    const Eintrag& e = eintraege_[eintrag];
    offen_.push_back({std::max(e.tausche, mindestTausche_), e.aktionen + Rest(e.slots), e.aktionen,
                      e.tausche, nummer_++, eintrag});
    std::push_heap(offen_.begin(), offen_.end());
}

std::optional<Bauplan> Suche::Finden() {
    const Slots leer{-1, -1, -1};
    index_[Schluessel(leer)] = 0;
    eintraege_.push_back({leer, 0, 0, -1, Aktion::Gegenzahl, -1});
    Einreihen(0);

    while (!offen_.empty()) {
        std::pop_heap(offen_.begin(), offen_.end());
        const Offen o = offen_.back();
        offen_.pop_back();
        Eintrag& eintrag = eintraege_[o.eintrag];
        if (eintrag.fertig || eintrag.tausche != o.tausche || eintrag.aktionen != o.aktionen) {
            continue; // a cheaper way here was found after this one was queued
        }
        eintrag.fertig = true;
        const Slots s = eintrag.slots;
        const int hier = o.eintrag;

        if (s[0] >= 0 && knoten_[s[0]].von == 0 && knoten_[s[0]].bis == z_.Laenge()) {
            Bauplan plan;
            plan.reserve(static_cast<std::size_t>(eintraege_[hier].aktionen));
            for (int e = hier; eintraege_[e].vorher >= 0; e = eintraege_[e].vorher) {
                const Eintrag& schritt = eintraege_[e];
                std::string operand;
                if (schritt.operand >= 0) {
                    operand = z_.Text(knoten_[schritt.operand]);
                }
                plan.push_back({schritt.aktion, std::move(operand)});
            }
            std::reverse(plan.begin(), plan.end());
            return plan;
        }

        if (s[0] >= 0 && s[1] >= 0) {
            Aktion aktion{};
            if (const int r = Verbunden(s[1], s[0], aktion); r >= 0) {
                Weiter(hier, {r, s[2], -1}, aktion, -1);
            }
        }
        if (s[0] >= 0 && negiert_[s[0]] >= 0) {
            Weiter(hier, {negiert_[s[0]], s[1], s[2]}, Aktion::Gegenzahl, -1);
        }
        for (const int op : operanden_) {
            if (Frei(op, s[0], s[1])) {
                const Aktion aktion = IstZahl(z_.Text(knoten_[op])) ? Aktion::ZahlUebernehmen
                                                                    : Aktion::VariableUebernehmen;
                Weiter(hier, {op, s[0], s[1]}, aktion, op);
            }
        }
        if (s[0] >= 0 || s[1] >= 0) {
            Weiter(hier, {s[1], s[0], s[2]}, Aktion::TauschTermSpeicher1, -1);
        }
        if (s[1] >= 0 || s[2] >= 0) {
            Weiter(hier, {s[0], s[2], s[1]}, Aktion::TauschSpeicher1Speicher2, -1);
        }
        if (s[0] >= 0 || s[2] >= 0) {
            Weiter(hier, {s[2], s[1], s[0]}, Aktion::TauschTermSpeicher2, -1);
        }
    }
    return std::nullopt;
}

} // namespace

std::optional<Bauplan> BauplanFinden(std::string_view aufgabe) {
    auto lexeme = Zerlegen(aufgabe);
    if (!lexeme) {
        return std::nullopt;
    }
    Zerlegung zerlegung(aufgabe, std::move(*lexeme));
    if (!zerlegung.Aufbauen()) {
        return std::nullopt;
    }
    auto plan = Suche(zerlegung).Finden();
    // The plan is only as good as the search's picture of the stack: check it on the real one.
    if (plan && Nachspielen(*plan).Mem0.Text != aufgabe) {
        return std::nullopt;
    }
    return plan;
}

std::optional<Schritt> Eintippen(std::string_view operand) {
    if (IstVariable(operand)) {
        return Schritt{Aktion::VariableUebernehmen, std::string(operand)};
    }
    if (IstZahl(operand)) {
        return Schritt{Aktion::ZahlUebernehmen, std::string(operand)};
    }
    return std::nullopt;
}

void Ausfuehren(TermStapel& stapel, const Schritt& schritt) {
    switch (schritt.art) {
    case Aktion::Gegenzahl:
        stapel.Gegenzahl();
        break;
    case Aktion::VariableUebernehmen:
    case Aktion::ZahlUebernehmen:
        stapel.Uebernehmen(schritt.operand);
        break;
    case Aktion::Summe:
        stapel.Verknuepfen(Rechenart::Summe);
        break;
    case Aktion::Differenz:
        stapel.Verknuepfen(Rechenart::Differenz);
        break;
    case Aktion::Produkt:
        stapel.Verknuepfen(Rechenart::Produkt);
        break;
    case Aktion::Quotient:
        stapel.Verknuepfen(Rechenart::Quotient);
        break;
    case Aktion::Potenz:
        stapel.Verknuepfen(Rechenart::Potenz);
        break;
    case Aktion::TauschTermSpeicher1:
        stapel.Tauschen(Paar::Mem0Mem1);
        break;
    case Aktion::TauschSpeicher1Speicher2:
        stapel.Tauschen(Paar::Mem1Mem2);
        break;
    case Aktion::TauschTermSpeicher2:
        stapel.Tauschen(Paar::Mem0Mem2);
        break;
    }
}

TermStapel Nachspielen(const Bauplan& plan) {
    TermStapel stapel;
    for (const Schritt& schritt : plan) {
        Ausfuehren(stapel, schritt);
    }
    return stapel;
}

bool IstTausch(Aktion art) {
    return art == Aktion::TauschTermSpeicher1 || art == Aktion::TauschSpeicher1Speicher2 ||
           art == Aktion::TauschTermSpeicher2;
}

bool IstUebernahme(Aktion art) {
    return art == Aktion::VariableUebernehmen || art == Aktion::ZahlUebernehmen;
}

int AnzahlTausche(const Bauplan& plan) {
    return static_cast<int>(
        std::count_if(plan.begin(), plan.end(), [](const Schritt& s) { return IstTausch(s.art); }));
}

std::vector<std::string> Fensterschritte(const Schritt& schritt) {
    switch (schritt.art) {
    case Aktion::Gegenzahl:
        return {"Gegenzahl"};
    case Aktion::VariableUebernehmen:
        return {"Variable eintippen: " + schritt.operand, "Variable übernehmen"};
    case Aktion::ZahlUebernehmen:
        return {"positive Zahl eintippen: " + schritt.operand, "Zahl übernehmen"};
    case Aktion::Summe:
        return {"Summe"};
    case Aktion::Differenz:
        return {"Differenz"};
    case Aktion::Produkt:
        return {"Produkt"};
    case Aktion::Quotient:
        return {"Quotient"};
    case Aktion::Potenz:
        return {"Potenz"};
    case Aktion::TauschTermSpeicher1:
        return {"Term <-> Speicher 1"};
    case Aktion::TauschSpeicher1Speicher2:
        return {"Speicher 1 <-> Speicher 2"};
    case Aktion::TauschTermSpeicher2:
        return {"Term <-> Speicher 2"};
    }
    return {};
}

std::string Bezeichnung(const Schritt& schritt) {
    std::string zeile;
    for (const std::string& teil : Fensterschritte(schritt)) {
        zeile += zeile.empty() ? teil : ", " + teil;
    }
    return zeile;
}

} // namespace quirlan
