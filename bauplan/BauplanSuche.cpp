// The search over the three slots. A state is what the three slots hold: a node each, or nothing
// (-1), which is also what a slot holding no part of the text counts as. Since every build of the
// text pushes the same operands and makes the same negations and operations, the nodes' sizes give
// a lower bound on the actions still to come. The search is A* on the pair (exchanges, actions),
// ordered by (exchanges, actions so far + that bound). A state whose slots cannot be finished
// without an exchange is ordered as if it had made one more, and one that provably needs two as if
// it had made two: otherwise the search would try every order of pushes without exchanges before
// the first exchange, and every stack reached with one exchange before the second.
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
    int rang;       // exchanges, and one more when the slots cannot be finished without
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
    Fortsetzung Finden(const std::array<Slot, 3>& start, std::size_t hoechstens);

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
    bool OhneTauschFertig(const Slots& s);
    const std::vector<bool>& Ebene2(int unten);
    std::vector<bool> Ebene2Ueber(int hoechstens) const;
    bool EinTauschReicht() const;
    bool WieAmAnfang(const Slots& s) const;
    std::vector<bool> Ebene(std::vector<bool> ziel, int freieSlots) const;
    int Rest(const Slots& s, int nochTausche) const;
    bool OhneTauschVerloren(const Slots& s) const;
    void Weiter(int von, const Slots& s, Aktion aktion, int operand);
    void Einreihen(int eintrag);

    const Zerlegung& z_;
    const std::vector<Knoten>& knoten_;
    int gesamt_ = 0;
    int mindestTausche_ = 0;
    std::vector<int> operanden_;
    std::vector<Aktion> uebernahmen_;   // by the index in operanden_: the take-over that pushes it
    std::vector<int> negiert_;          // node -> its negation, or -1
    std::vector<int> verbindungBeginn_; // node as left side -> its joins in verbindungen_
    std::vector<Ableitung> verbindungen_;
    std::vector<Ableitung> ableitungen_; // those of needed nodes, shorter results first
    std::vector<int> tiefe_;             // slots a node needs when built without an exchange
    std::vector<bool> ebene1_;
    std::vector<std::vector<bool>> ebene2_; // by the node below; empty until asked for
    std::vector<Eintrag> eintraege_;
    Zustandsindex index_;
    std::vector<Offen> offen_; // a heap, the cheapest on top
    int nummer_ = 0;
    bool vomLeeren_ = true; // the search starts from the empty stack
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
            uebernahmen_.push_back(Eintippen(z.Text(knoten_[k]))->art);
        }
        if (knoten_[k].von == 0 && knoten_[k].bis == z.Laenge()) {
            gesamt_ = knoten_[k].groesse;
        }
    }
    for (const Ableitung& a : z.Ableitungen()) {
        if (!knoten_[a.ergebnis].noetig) {
            continue;
        }
        ableitungen_.push_back(a);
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
    tiefe_.assign(static_cast<std::size_t>(n), Unmoeglich);
    for (const int k : operanden_) {
        tiefe_[k] = 1;
    }
    for (const Ableitung& a : ableitungen_) {
        const int t =
            a.rechts < 0 ? tiefe_[a.links] : std::max(tiefe_[a.links], tiefe_[a.rechts] + 1);
        tiefe_[a.ergebnis] = std::min(tiefe_[a.ergebnis], t);
    }
    int ohneTausch = Unmoeglich;
    std::vector<bool> ganz(static_cast<std::size_t>(n), false);
    for (int k = 0; k < n; ++k) {
        if (knoten_[k].von == 0 && knoten_[k].bis == z.Laenge()) {
            ohneTausch = std::min(ohneTausch, tiefe_[k]);
            ganz[k] = true;
        }
    }
    mindestTausche_ = ohneTausch <= 3 ? 0 : 1;
    if (mindestTausche_ > 0) {
        ebene1_ = Ebene(std::move(ganz), 3);
        ebene2_.resize(static_cast<std::size_t>(n));
        if (!EinTauschReicht()) {
            mindestTausche_ = 2;
        }
    }
}

// Ebene 2 for every node below that is built without an exchange in this many slots; the
// closure of Ebene is a union over its targets, so one pass serves them all.
std::vector<bool> Suche::Ebene2Ueber(int hoechstens) const {
    std::vector<bool> rechts(knoten_.size(), false);
    for (const Ableitung& a : verbindungen_) {
        if (tiefe_[a.links] <= hoechstens && ebene1_[a.ergebnis]) {
            rechts[a.rechts] = true;
        }
    }
    return Ebene(std::move(rechts), 2);
}

// Whether the start can be finished with one exchange: some stack reached without one must turn
// finishable by one exchange. Without exchanges the top, middle and lowest slot hold nodes built
// in one, two and three slots (two and three while the lowest is empty), so it suffices to find
// such nodes that an exchange puts in the places OhneTauschFertig asks for. Nodes overlapping in
// the text are not excluded: a false "yes" only costs speed, a false "no" would cost optimality.
bool Suche::EinTauschReicht() const {
    const auto in = [this](int k, int hoechstens) {
        return tiefe_[k] <= hoechstens;
    };
    const std::vector<bool> ueber1 = Ebene2Ueber(1);
    const std::vector<bool> ueber2 = Ebene2Ueber(2);
    const std::vector<bool> ueber3 = Ebene2Ueber(3);
    for (int k = 0; k < static_cast<int>(knoten_.size()); ++k) {
        // The top built on its own, a slot over one below it, or one of them over the lowest.
        if ((in(k, 3) && (ebene1_[k] || ueber2[k])) || (in(k, 1) && ueber3[k])) {
            return true;
        }
    }
    // The upper two joined, after the exchange, over the lowest: the exchanged pair comes from the
    // top and middle, the top and lowest, or the middle and lowest slot.
    for (const Ableitung& a : verbindungen_) {
        if ((in(a.links, 1) && in(a.rechts, 2) && ueber3[a.ergebnis]) ||
            (in(a.links, 3) && in(a.rechts, 1) && ueber2[a.ergebnis]) ||
            (in(a.links, 2) && in(a.rechts, 3) && ueber1[a.ergebnis])) {
            return true;
        }
    }
    return false;
}

// The nodes from which, lying in the lowest slot in use with this many slots free above and
// including it, some node of ziel is built without an exchange: by negations and by joins with
// terms built on top. Results come after their parts in the ways of making nodes, so one pass
// from the end settles each node after every node it can become.
std::vector<bool> Suche::Ebene(std::vector<bool> ziel, int freieSlots) const {
    for (auto a = ableitungen_.rbegin(); a != ableitungen_.rend(); ++a) {
        if (ziel[a->ergebnis] && (a->rechts < 0 || tiefe_[a->rechts] < freieSlots)) {
            ziel[a->links] = true;
        }
    }
    return ziel;
}

// With `unten` in the slot below, the nodes in the slot above that can still be finished
// without an exchange, with two slots for them: they become the right side of a join with
// `unten` whose result can be finished with three slots.
const std::vector<bool>& Suche::Ebene2(int unten) {
    std::vector<bool>& ebene = ebene2_[unten];
    if (ebene.empty()) {
        std::vector<bool> rechts(knoten_.size(), false);
        for (int i = verbindungBeginn_[unten]; i < verbindungBeginn_[unten + 1]; ++i) {
            if (ebene1_[verbindungen_[i].ergebnis]) {
                rechts[verbindungen_[i].rechts] = true;
            }
        }
        ebene = Ebene(std::move(rechts), 2);
    }
    return ebene;
}

// Whether the text can be finished from here without another exchange. Without exchanges the
// slots are a plain stack; the slots in use are the upper ones down to some slot, and whatever
// lies below them is pushed out in time. So either the whole text is built afresh, or the top
// slot alone, the upper two, or all three are carried on: with three slots left the lowest
// slot in use has Ebene 1, with two left the slot above it Ebene 2, and with all three in use only
// negations fit on top before the upper two are joined.
bool Suche::OhneTauschFertig(const Slots& s) {
    if (mindestTausche_ == 0) {
        return true;
    }
    if (s[0] < 0) {
        return false;
    }
    if (ebene1_[s[0]]) {
        return true;
    }
    if (s[1] < 0) {
        return false;
    }
    if (Ebene2(s[1])[s[0]]) {
        return true;
    }
    if (s[2] < 0) {
        return false;
    }
    const std::vector<bool>& ebene2 = Ebene2(s[2]);
    Aktion aktion{};
    for (int oben = s[0]; oben >= 0; oben = negiert_[oben]) {
        if (const int r = Verbunden(s[1], oben, aktion); r >= 0 && ebene2[r]) {
            return true;
        }
    }
    return false;
}

// Whether the slots hold what a build from the empty stack without an exchange can hold: filled
// from the top, in one, two and three slots from the top down (two and three with the lowest
// empty). Those stacks only lead to each other without an exchange, so when one exchange does
// not finish the task from the start, it finishes none of them either.
bool Suche::WieAmAnfang(const Slots& s) const {
    const int oben = s[2] >= 0 ? 1 : s[1] >= 0 ? 2 : 3;
    for (int i = 0; i < 3; ++i) {
        if (s[i] < 0 ? i + 1 < 3 && s[i + 1] >= 0 : tiefe_[s[i]] > oben + i) {
            return false;
        }
    }
    return s[0] >= 0;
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

// Each exchange still needed costs its action; without one, losing a slot's work costs at least
// one action to rebuild it.
int Suche::Rest(const Slots& s, int nochTausche) const {
    int rest = gesamt_;
    for (const int k : s) {
        if (k >= 0) {
            rest -= knoten_[k].groesse;
        }
    }
    return rest + (nochTausche > 0 ? nochTausche : OhneTauschVerloren(s) ? 1 : 0);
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
    // The exchanges still needed at least: two for a stack as at the start when one exchange does
    // not finish the text, the text's own need before its exchanges are made, else one when the
    // slots cannot be finished without.
    int noch = 0;
    if (mindestTausche_ == 2 && WieAmAnfang(e.slots)) {
        noch = 2;
    } else if (vomLeeren_ && e.tausche < mindestTausche_) {
        noch = mindestTausche_ - e.tausche;
    } else if (!OhneTauschFertig(e.slots)) {
        noch = 1;
    }
    const int rang = e.tausche + noch;
    offen_.push_back({rang, e.aktionen + Rest(e.slots, rang - e.tausche), e.aktionen, e.tausche,
                      nummer_++, eintrag});
    std::push_heap(offen_.begin(), offen_.end());
}

Fortsetzung Suche::Finden(const std::array<Slot, 3>& start, std::size_t hoechstens) {
    // A slot's text may stand for several nodes ("a" in "a + a"): start from each reading.
    std::array<std::vector<int>, 3> lesarten;
    for (std::size_t i = 0; i < 3; ++i) {
        for (int k = 0; k < static_cast<int>(knoten_.size()); ++k) {
            if (knoten_[k].noetig && knoten_[k].marke == start[i].Op &&
                z_.Text(knoten_[k]) == start[i].Text) {
                lesarten[i].push_back(k);
            }
        }
        // Or as no part at all: rebuilding it may come cheaper than fetching it.
        lesarten[i].push_back(-1);
        vomLeeren_ = vomLeeren_ && start[i].IsEmpty();
    }
    if (lesarten[0].size() * lesarten[1].size() * lesarten[2].size() > hoechstens) {
        return {std::nullopt, true};
    }
    for (const int k0 : lesarten[0]) {
        for (const int k1 : lesarten[1]) {
            for (const int k2 : lesarten[2]) {
                const Slots s{k0, k1, k2};
                int& e = index_[Schluessel(s)];
                if (e < 0) {
                    e = static_cast<int>(eintraege_.size());
                    eintraege_.push_back({s, 0, 0, -1, Aktion::Gegenzahl, -1});
                    Einreihen(e);
                }
            }
        }
    }

    while (!offen_.empty()) {
        if (eintraege_.size() > hoechstens) {
            return {std::nullopt, true};
        }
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
            return {std::move(plan), false};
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
        for (std::size_t i = 0; i < operanden_.size(); ++i) {
            if (const int op = operanden_[i]; Frei(op, s[0], s[1])) {
                Weiter(hier, {op, s[0], s[1]}, uebernahmen_[i], op);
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
    return {std::nullopt, false};
}

} // namespace

Fortsetzung GuenstigsterBauAb(const Zerlegung& zerlegung, const std::array<Slot, 3>& slots,
                              std::size_t hoechstens) {
    return Suche(zerlegung).Finden(slots, hoechstens);
}

} // namespace quirlan::bauplan
