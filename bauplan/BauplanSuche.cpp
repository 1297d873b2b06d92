// The way from given slots. A way that wastes nothing uses some of the parts the slots hold (each
// at most once), and builds everything else either from them, by negations and joins, or afresh:
// a part that holds none of the used ones is built on its own by the table, with the room the
// slots above the kept terms leave. So for each choice of the parts to use, a search over the
// three slots runs with only these moves: negate or join towards a node that holds used parts,
// exchange, or build afresh a node that is the other side of a join with such a node and lies
// next to a term the way keeps (what lies between is built first). Every
// action but an exchange adds exactly one to the size of the kept terms, so the actions follow
// from the parts used and the exchanges; the search orders by exchanges, then by the parts of
// the text it pushes off the stack unused.
#include "BauplanSuche.h"

#include "BauplanAktion.h"
#include "BauplanRegeln.h"

#include <algorithm>
#include <cstdint>
#include <tuple>
#include <unordered_map>
#include <vector>

namespace quirlan::bauplan {
namespace {

using Slots = std::array<int, 3>; // Mem0, Mem1, Mem2: a node, or one of these
constexpr int Nichts = -1;        // empty, or no part of the text
constexpr int Ungenutzt = -2;     // an operand of the text, taken over, that the way does not use
constexpr int TeilUngenutzt = -3; // a part the pupil built by more than a take-over, unused

enum class Zugart : std::uint8_t { Start, Gegenzahl, Verbinden, Tausch, Bau };

struct Eintrag {
    Slots slots{};
    int tausche = 0;
    int aktionen = 0;
    int verdraengt = 0;
    int abweichungen = 0;
    int vorher = -1;
    Zugart zug = Zugart::Start;
    Aktion aktion = Aktion::Gegenzahl; // of a join or an exchange
    int knoten = -1;                   // built afresh
    int raum = 0;                      // the slots free for it
    bool fertig = false;
};

struct Offen {
    int tausche;
    int verdraengt;
    int abweichungen;
    int aktionen;
    int nummer;
    int eintrag;

    // Fewest exchanges, then fewest parts pushed off, then fewest joins read otherwise, then the
    // furthest on, then the oldest.
    bool operator<(const Offen& o) const {
        return std::tuple{tausche, verdraengt, abweichungen, -aktionen, nummer} >
               std::tuple{o.tausche, o.verdraengt, o.abweichungen, -o.aktionen, o.nummer};
    }
};

std::uint64_t Schluessel(const Slots& s) {
    return static_cast<std::uint64_t>(s[0] + 3) | static_cast<std::uint64_t>(s[1] + 3) << 21 |
           static_cast<std::uint64_t>(s[2] + 3) << 42;
}

class Wege {
public:
    Wege(const Zerlegung& z, const Bautabelle& t);
    std::optional<Fortsetzung> Ab(const std::array<Slot, 3>& slots) const;

private:
    // grenze: the cost of the best way known; a way that costs more is not followed.
    std::optional<Fortsetzung> MitTeilen(const Slots& start,
                                         std::optional<std::pair<int, int>> grenze) const;
    bool Ganz(int k) const { return knoten_[k].von == 0 && knoten_[k].bis == z_.Laenge(); }
    bool Getrennt(int a, int b) const {
        return knoten_[a].bis <= knoten_[b].von || knoten_[b].bis <= knoten_[a].von;
    }
    bool Enthaelt(int a, int b) const {
        return knoten_[a].von <= knoten_[b].von && knoten_[b].bis <= knoten_[a].bis;
    }
    const Ableitung* Verbunden(int links, int rechts) const {
        for (int i = verbindungBeginn_[links]; i < verbindungBeginn_[links + 1]; ++i) {
            if (verbindungen_[i].rechts == rechts) {
                return &verbindungen_[i];
            }
        }
        return nullptr;
    }
    Fortsetzung Plan(const std::vector<Eintrag>& eintraege, int ende) const;

    const Zerlegung& z_;
    const Bautabelle& t_;
    const std::vector<Knoten>& knoten_;
    std::vector<int> negiert_;          // node -> its negation, or -1
    std::vector<int> verbindungBeginn_; // node as left side -> its joins in verbindungen_
    std::vector<Ableitung> verbindungen_;
};

Wege::Wege(const Zerlegung& z, const Bautabelle& t)
    : z_(z), t_(t), knoten_(z.Knotenliste()), negiert_(knoten_.size(), -1),
      verbindungBeginn_(knoten_.size() + 1, 0) {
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
    for (std::size_t k = 0; k < knoten_.size(); ++k) {
        verbindungBeginn_[k + 1] += verbindungBeginn_[k];
    }
    std::stable_sort(verbindungen_.begin(), verbindungen_.end(),
                     [](const Ableitung& a, const Ableitung& b) { return a.links < b.links; });
}

std::optional<Fortsetzung> Wege::Ab(const std::array<Slot, 3>& slots) const {
    // A slot's text may stand for several nodes ("a" in "a + a"), or be left unused.
    std::array<std::vector<int>, 3> lesarten;
    for (std::size_t i = 0; i < 3; ++i) {
        for (int k = 0; k < static_cast<int>(knoten_.size()); ++k) {
            if (knoten_[k].noetig && knoten_[k].marke == slots[i].Op &&
                z_.Text(knoten_[k]) == slots[i].Text) {
                lesarten[i].push_back(k);
            }
        }
        lesarten[i].push_back(lesarten[i].empty() ? Nichts : Ungenutzt);
        // Unused first: the build from the empty stack is a bound for the other choices.
        std::reverse(lesarten[i].begin(), lesarten[i].end());
    }
    std::optional<Fortsetzung> beste;
    // A part counts as the pupil's work when it took more than a take-over: "-b" does, "b" not.
    std::array<bool, 3> teil{};
    for (std::size_t i = 0; i < 3; ++i) {
        teil[i] = std::any_of(lesarten[i].begin(), lesarten[i].end(),
                              [&](int k) { return k >= 0 && knoten_[k].groesse > 1; });
        if (teil[i]) {
            lesarten[i].front() = TeilUngenutzt;
        }
    }
    const auto kosten = [](const Fortsetzung& f) {
        return std::tuple{f.tausche, f.plan.size(), f.verdraengt, f.abweichungen};
    };
    for (const int k0 : lesarten[0]) {
        for (const int k1 : lesarten[1]) {
            for (const int k2 : lesarten[2]) {
                const Slots s{k0, k1, k2};
                bool getrennt = true;
                for (std::size_t i = 0; i < 3; ++i) {
                    for (std::size_t j = i + 1; j < 3; ++j) {
                        getrennt = getrennt && (s[i] < 0 || s[j] < 0 || Getrennt(s[i], s[j]));
                    }
                }
                if (!getrennt) {
                    continue;
                }
                std::optional<std::pair<int, int>> grenze;
                if (beste) {
                    grenze = std::pair{beste->tausche, static_cast<int>(beste->plan.size())};
                }
                auto f = MitTeilen(s, grenze);
                if (f && (!beste || kosten(*f) < kosten(*beste))) {
                    beste = std::move(f);
                }
            }
        }
    }
    if (beste) {
        beste->teil = teil;
    }
    return beste;
}

std::optional<Fortsetzung> Wege::MitTeilen(const Slots& start,
                                           std::optional<std::pair<int, int>> grenze) const {
    const int n = static_cast<int>(knoten_.size());
    std::vector<int> teile;
    // The actions of a way that uses these parts: all but theirs, and one per exchange.
    int ohneTausche = knoten_[z_.Erster(0, z_.Laenge())].groesse;
    for (const int k : start) {
        if (k >= 0) {
            teile.push_back(k);
            ohneTausche -= knoten_[k].groesse;
        }
    }
    // The nodes built from used parts: each holds some and cuts through none.
    std::vector<char> ausTeilen(static_cast<std::size_t>(n), 0);
    for (int k = 0; k < n && !teile.empty(); ++k) {
        bool passt = knoten_[k].noetig;
        bool eines = false;
        for (const int t : teile) {
            eines = eines || Enthaelt(k, t);
            passt = passt && (Enthaelt(k, t) || Getrennt(k, t));
        }
        ausTeilen[static_cast<std::size_t>(k)] = passt && eines ? 1 : 0;
    }
    const auto frei = [&](int k) {
        return std::all_of(teile.begin(), teile.end(), [&](int t) { return Getrennt(k, t); });
    };
    // What is built afresh: the other side of a join with such a node, or the whole text.
    std::vector<int> neu;
    std::vector<char> istNeu(static_cast<std::size_t>(n), 0);
    const auto aufnehmen = [&](int k) {
        if (istNeu[static_cast<std::size_t>(k)] == 0) {
            istNeu[static_cast<std::size_t>(k)] = 1;
            neu.push_back(k);
        }
    };
    if (teile.empty()) {
        for (int k = z_.Erster(0, z_.Laenge()); k >= 0; k = knoten_[k].weiter) {
            aufnehmen(k);
        }
    }
    for (const Ableitung& a : verbindungen_) {
        if (ausTeilen[static_cast<std::size_t>(a.ergebnis)] == 0) {
            continue;
        }
        if (ausTeilen[static_cast<std::size_t>(a.links)] != 0 && frei(a.rechts)) {
            aufnehmen(a.rechts);
        }
        if (ausTeilen[static_cast<std::size_t>(a.rechts)] != 0 && frei(a.links)) {
            aufnehmen(a.links);
        }
    }
    struct Bau {
        int knoten;
        int raum;
        Bautabelle::Kosten kosten;
    };
    std::vector<Bau> baue;
    for (const int k : neu) {
        const Knoten& kn = knoten_[k];
        for (int raum = 1; raum <= 3; ++raum) {
            if (const auto e = t_.Baukosten(kn.von, kn.bis, MarkenNummer(kn.marke), raum)) {
                baue.push_back({k, raum, *e});
            }
        }
    }
    // The builds by where their node ends and where it begins, to find those next to a kept term.
    const auto laenge = static_cast<std::size_t>(z_.Laenge()) + 1;
    std::vector<std::vector<int>> endetBei(laenge);
    std::vector<std::vector<int>> beginntBei(laenge);
    for (std::size_t i = 0; i < baue.size(); ++i) {
        const Knoten& kn = knoten_[baue[i].knoten];
        endetBei[static_cast<std::size_t>(kn.bis)].push_back(static_cast<int>(i));
        beginntBei[static_cast<std::size_t>(kn.von)].push_back(static_cast<int>(i));
    }
    std::vector<int> gesehen(baue.size(), -1);
    std::vector<int> kandidaten;

    std::vector<Eintrag> eintraege;
    std::unordered_map<std::uint64_t, int> index;
    std::vector<Offen> offen;
    int nummer = 0;
    const auto weiter = [&](int von, const Slots& s, Eintrag zug) {
        const Eintrag& alt = eintraege[static_cast<std::size_t>(von)];
        zug.slots = s;
        zug.tausche += alt.tausche;
        zug.aktionen += alt.aktionen;
        zug.verdraengt += alt.verdraengt;
        zug.abweichungen += alt.abweichungen;
        zug.vorher = von;
        const auto [it, neuerStand] =
            index.try_emplace(Schluessel(s), static_cast<int>(eintraege.size()));
        if (neuerStand) {
            eintraege.push_back(zug);
        } else {
            Eintrag& bekannt = eintraege[static_cast<std::size_t>(it->second)];
            if (std::tuple{bekannt.tausche, bekannt.verdraengt, bekannt.abweichungen} <=
                std::tuple{zug.tausche, zug.verdraengt, zug.abweichungen}) {
                return;
            }
            bekannt = zug;
        }
        const Eintrag& e = eintraege[static_cast<std::size_t>(it->second)];
        offen.push_back(
            {e.tausche, e.verdraengt, e.abweichungen, e.aktionen, nummer++, it->second});
        std::push_heap(offen.begin(), offen.end());
    };
    eintraege.push_back({start});
    index.emplace(Schluessel(start), 0);
    offen.push_back({0, 0, 0, 0, nummer++, 0});
    const auto lebt = [](int k) {
        return k >= 0;
    };
    while (!offen.empty()) {
        std::pop_heap(offen.begin(), offen.end());
        const Offen o = offen.back();
        offen.pop_back();
        Eintrag& eintrag = eintraege[static_cast<std::size_t>(o.eintrag)];
        if (eintrag.fertig || eintrag.tausche != o.tausche || eintrag.verdraengt != o.verdraengt ||
            eintrag.abweichungen != o.abweichungen) {
            continue;
        }
        eintrag.fertig = true;
        if (grenze && std::pair{eintrag.tausche, ohneTausche + eintrag.tausche} > *grenze) {
            continue;
        }
        const Slots s = eintrag.slots;
        const int hier = o.eintrag;
        if (lebt(s[0]) && Ganz(s[0])) {
            return Plan(eintraege, hier);
        }
        if (lebt(s[0]) && negiert_[s[0]] >= 0 &&
            ausTeilen[static_cast<std::size_t>(negiert_[s[0]])] != 0) {
            weiter(hier, {negiert_[s[0]], s[1], s[2]}, {.aktionen = 1, .zug = Zugart::Gegenzahl});
        }
        if (lebt(s[0]) && lebt(s[1])) {
            const Ableitung* a = Verbunden(s[1], s[0]);
            if (a != nullptr && ausTeilen[static_cast<std::size_t>(a->ergebnis)] != 0) {
                weiter(hier, {a->ergebnis, s[2], Nichts},
                       {.aktionen = 1,
                        .abweichungen = a->gelesen ? 0 : 1,
                        .zug = Zugart::Verbinden,
                        .aktion = AktionFuer(a->art)});
            }
        }
        for (const auto& [i, j, aktion] : {std::tuple{0, 1, Aktion::TauschTermSpeicher1},
                                           std::tuple{1, 2, Aktion::TauschSpeicher1Speicher2},
                                           std::tuple{0, 2, Aktion::TauschTermSpeicher2}}) {
            if (lebt(s[i]) || lebt(s[j])) {
                Slots t = s;
                std::swap(t[i], t[j]);
                weiter(hier, t,
                       {.tausche = 1, .aktionen = 1, .zug = Zugart::Tausch, .aktion = aktion});
            }
        }
        // The builds next to a kept term: nothing but an operator and brackets between.
        kandidaten.clear();
        const auto nehmen = [&](const std::vector<int>& liste) {
            for (const int i : liste) {
                if (gesehen[static_cast<std::size_t>(i)] != hier) {
                    gesehen[static_cast<std::size_t>(i)] = hier;
                    kandidaten.push_back(i);
                }
            }
        };
        if (teile.empty()) {
            for (std::size_t i = 0; i < baue.size(); ++i) {
                kandidaten.push_back(static_cast<int>(i));
            }
        }
        for (const int k : s) {
            if (!lebt(k)) {
                continue;
            }
            const Knoten& kn = knoten_[k];
            for (int p = kn.von; p >= 0 && !z_.OperandZwischen(p, kn.von); --p) {
                nehmen(endetBei[static_cast<std::size_t>(p)]);
            }
            for (int p = kn.bis; p <= z_.Laenge() && !z_.OperandZwischen(kn.bis, p); ++p) {
                nehmen(beginntBei[static_cast<std::size_t>(p)]);
            }
        }
        for (const int i : kandidaten) {
            const Bau& b = baue[static_cast<std::size_t>(i)];
            // The slots the build needs are pushed off: they must hold nothing the way uses.
            bool moeglich = true;
            int verdraengt = 0;
            for (int j = 0; j < 3; ++j) {
                if (j >= 3 - b.raum) {
                    moeglich = moeglich && !lebt(s[j]);
                    verdraengt += s[j] == TeilUngenutzt ? 1 : 0;
                } else if (lebt(s[j])) {
                    moeglich = moeglich && Getrennt(b.knoten, s[j]);
                }
            }
            if (!moeglich) {
                continue;
            }
            const Slots t = b.raum == 1   ? Slots{b.knoten, s[0], s[1]}
                            : b.raum == 2 ? Slots{b.knoten, s[0], Nichts}
                                          : Slots{b.knoten, Nichts, Nichts};
            weiter(hier, t,
                   {.tausche = b.kosten.tausche,
                    .aktionen = knoten_[b.knoten].groesse + b.kosten.tausche,
                    .verdraengt = verdraengt,
                    .abweichungen = b.kosten.abweichungen,
                    .zug = Zugart::Bau,
                    .knoten = b.knoten,
                    .raum = b.raum});
        }
    }
    return std::nullopt;
}

Fortsetzung Wege::Plan(const std::vector<Eintrag>& eintraege, int ende) const {
    std::vector<const Eintrag*> zuege;
    for (int e = ende; eintraege[static_cast<std::size_t>(e)].vorher >= 0;
         e = eintraege[static_cast<std::size_t>(e)].vorher) {
        zuege.push_back(&eintraege[static_cast<std::size_t>(e)]);
    }
    std::reverse(zuege.begin(), zuege.end());
    Fortsetzung f;
    f.tausche = eintraege[static_cast<std::size_t>(ende)].tausche;
    f.verdraengt = eintraege[static_cast<std::size_t>(ende)].verdraengt;
    f.abweichungen = eintraege[static_cast<std::size_t>(ende)].abweichungen;
    for (const Eintrag* zug : zuege) {
        switch (zug->zug) {
        case Zugart::Gegenzahl:
            f.plan.push_back({Aktion::Gegenzahl, {}});
            break;
        case Zugart::Verbinden:
        case Zugart::Tausch:
            f.plan.push_back({zug->aktion, {}});
            break;
        case Zugart::Bau: {
            const Knoten& k = knoten_[zug->knoten];
            t_.Bauen(k.von, k.bis, MarkenNummer(k.marke), zug->raum, f.plan);
            break;
        }
        case Zugart::Start:
            break;
        }
    }
    return f;
}

} // namespace

std::optional<Fortsetzung> GuenstigsterBauAb(const Zerlegung& zerlegung, const Bautabelle& tabelle,
                                             const std::array<Slot, 3>& slots) {
    return Wege(zerlegung, tabelle).Ab(slots);
}

} // namespace quirlan::bauplan
