// The search over the three slots. A state is what the three slots hold: a node each, or nothing
// (-1). Since every build of the text pushes the same operands and makes the same negations and
// operations, the nodes' sizes give a lower bound on the actions still to come. The search is A* on
// the pair (exchanges, actions), ordered by (exchanges, actions so far + that bound). When the text
// has no build without an exchange, every state is ordered as if it had made one already: otherwise
// the search would try every order of pushes without exchanges before the first exchange.
#include "BauplanSuche.h"

#include "BauplanAktion.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace quirlan::bauplan {
namespace {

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
                Weiter(hier, {op, s[0], s[1]}, Eintippen(z_.Text(knoten_[op]))->art, op);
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

std::optional<Bauplan> GuenstigsterBau(const Zerlegung& zerlegung) {
    return Suche(zerlegung).Finden();
}

} // namespace quirlan::bauplan
