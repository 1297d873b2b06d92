// The table of the fewest exchanges each node of the text needs, by the room it is built in. A
// node is a stretch of tokens with the mark its slot would carry; a stretch has at most one node
// per mark. Every build of the text pushes the same operands and makes the same negations and
// operations, so the cheapest build is the one with the fewest exchanges, and one that wastes
// nothing has exactly one action more per exchange.
//
// A node is built in one of three rooms:
// - one slot free (two terms wait below): only a leaf, an operand with its negations;
// - two slots free (one term waits below): its parts one after the other, the left one with two
//   slots and then the right one with one, or the right one first and an exchange before the
//   join. No part can be started before the other is done: the slots would hold both parts and
//   the waiting term, and nothing could be joined;
// - three slots free (nothing waits): also both sides at once. One side is built to its core (a
//   finished node, or the two finished parts of one), then the other side is started with the
//   room left: its core with two slots, or a single leaf when the first core's parts fill two.
//   From then on one slot is free, so each side only takes in leaves and negations on its way up
//   (its spine) until both are done. The spines are climbed one after the other: the side that
//   acts must be on top, so each change of side costs an exchange.
#include "BauplanTabelle.h"

#include "BauplanAktion.h"
#include "BauplanRegeln.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <vector>

namespace quirlan::bauplan {
namespace {

constexpr int Nie = 1 << 26;
// A node's values count exchanges in units of Tausch; below that, the joins of a build that group
// otherwise than a reader reads the text. So among builds with as few exchanges, the one the tree
// of the text shows comes first, and plans, tips and trees tell one structure. A text has fewer
// joins than that.
constexpr int Tausch = 1 << 8;
static_assert(Tausch > HoechstensRechenschritte);

// Set bits of a mark set: the node of a mark is its stretch's first node plus the marks below it.
constexpr std::array<std::uint8_t, 128> Anzahl = [] {
    std::array<std::uint8_t, 128> a{};
    for (unsigned i = 0; i < a.size(); ++i) {
        a[i] = static_cast<std::uint8_t>(std::popcount(i));
    }
    return a;
}();

// The kinds of spine, by their core: a node built with three slots, with two, the two parts of
// a node below the other side's leaf, or a leaf.
enum Kern : std::uint8_t { Kern3, Kern2, Teile, Blatt, AnzahlKerne };

// The values of a node, as the ways of making it report them.
enum class Ziel : std::uint8_t { E1, E2, E3, Bereit, Verkehrt, Steigt };
constexpr int AnzahlZiele = static_cast<int>(Ziel::Steigt) + AnzahlKerne;
constexpr Ziel SteigtMit(int kern) {
    return static_cast<Ziel>(static_cast<int>(Ziel::Steigt) + kern);
}

// A step of a spine: how the node above follows from the one below.
enum class Stufe : std::uint8_t { Gegenzahl, RechtesBlatt, LinkesBlatt };

struct Wahl {
    int links = -1; // the nodes the way starts from
    int rechts = -1;
    // E2: the right part first. Steigt: the step, and whether the node below climbs on.
    bool rechtsZuerst = false;
    Stufe stufe = Stufe::Gegenzahl;
    bool weiter = false;
    // Bereit, Verkehrt: which side started, its core, which sides climbed and in which order.
    bool linksZuerst = false;
    bool teile = false;
    bool steigt1 = false;
    bool steigt2 = false;
    bool zweiteZuerst = false;
};

// The fewest exchanges for a node, by goal: with one, two or three slots free; for joins with
// three slots up to the join, the right part on top of the left ("bereit") or the left on top of
// the right ("verkehrt"); and its spines with at least one step, by the kind of their core.
struct Werte {
    std::array<int, AnzahlZiele> wert;

    Werte() { wert.fill(Nie); }
    int& operator[](Ziel z) { return wert[static_cast<std::size_t>(z)]; }
    int operator[](Ziel z) const { return wert[static_cast<std::size_t>(z)]; }
    int Steigt(int kern) const { return (*this)[SteigtMit(kern)]; }
};

// What a node offers as the part of a larger one. In filling the table, all the nodes that can
// stand in one place count as one, by the best of each value: the values of a larger node are
// sums of one value from each part, so the best of them uses the best of each part.
struct Teil {
    static constexpr int Mehrere = -1;
    static constexpr int Keiner = -2;
    int knoten = Keiner; // a node, or several, or none yet
    int e1 = Nie;
    int e2 = Nie;
    // By kind of spine: the node as a core, climbing to it, and the better of the two.
    std::array<int, AnzahlKerne> kern{Nie, Nie, Nie, Nie};
    std::array<int, AnzahlKerne> steigt{Nie, Nie, Nie, Nie};
    std::array<int, AnzahlKerne> kernOderSteigt{Nie, Nie, Nie, Nie};

    void Dazu(const Teil& t) {
        knoten = Mehrere;
        e1 = std::min(e1, t.e1);
        e2 = std::min(e2, t.e2);
        for (std::size_t r = 0; r < AnzahlKerne; ++r) {
            kern[r] = std::min(kern[r], t.kern[r]);
            steigt[r] = std::min(steigt[r], t.steigt[r]);
            kernOderSteigt[r] = std::min(kernOderSteigt[r], t.kernOderSteigt[r]);
        }
    }
    bool Blatt() const { return kern[Kern::Blatt] == 0; }
};

class Tabelle {
public:
    explicit Tabelle(const Gliederung& g)
        : g_(g), l_(g.Laenge()),
          erster_(static_cast<std::size_t>(l_ + 1) * static_cast<std::size_t>(l_ + 1), 0),
          marken_(erster_.size(), 0), stelle_(erster_.size(), -1) {
        knoten_.reserve(static_cast<std::size_t>(4 * l_));
        teile_.reserve(static_cast<std::size_t>(8 * l_));
        const Klammerregeln& regeln = Regeln();
        const auto klasse = [&](const std::array<std::uint8_t, 2>& geklammert) {
            const auto it = std::find(rollen_.begin(), rollen_.end(), geklammert);
            if (it != rollen_.end()) {
                return static_cast<int>(it - rollen_.begin());
            }
            rollen_.push_back(geklammert);
            return static_cast<int>(rollen_.size()) - 1;
        };
        for (std::size_t a = 0; a < 5; ++a) {
            linksRolle_[a] = klasse(regeln.links[a]);
            rechtsRolle_[a] = klasse(regeln.rechts[a]);
        }
        negationsRolle_ = klasse(regeln.gegenzahl);
    }

    void Fuellen();
    // The cheapest build of the whole text, from the filled table.
    Tabellenergebnis Ergebnis() const;
    // The node of the stretch with this mark number, or -1.
    int KnotenMit(int von, int bis, int marke) const {
        return (marken_[Strecke(von, bis)] >> marke & 1U) != 0 ? KnotenIndex(von, bis, marke) : -1;
    }
    // The value of node k built with this many slots free (1 to 3).
    int Wert(int k, int raum) const {
        static constexpr std::array<Ziel, 3> ziele{Ziel::E1, Ziel::E2, Ziel::E3};
        return knoten_[k].w[ziele[static_cast<std::size_t>(raum - 1)]];
    }
    void Bauen(int k, int raum, Bauplan& plan) const {
        (raum == 1 ? Mit1(k, plan) : raum == 2 ? Mit2(k, plan) : Mit3(k, plan));
    }

private:
    struct Knoten {
        int von;
        int bis;
        int marke;
        Werte w;
        int teil; // in teile_
    };
    const Teil& TeilVon(const Knoten& k) const { return teile_[static_cast<std::size_t>(k.teil)]; }
    void Anlegen(int von, int bis, int marke, const Werte& w);

    std::size_t Strecke(int von, int bis) const {
        return static_cast<std::size_t>(von) * static_cast<std::size_t>(l_ + 1) +
               static_cast<std::size_t>(bis);
    }
    // The node of the stretch with mark m; the stretch must have one.
    int KnotenIndex(int von, int bis, int m) const {
        const std::size_t s = Strecke(von, bis);
        return erster_[s] + Anzahl[marken_[s] & ((1U << m) - 1)];
    }
    bool IstBlatt(int von, int bis) const { return g_.Operanden(von, bis) == 1; }

    template <class F> static void Negationswege(const Teil& x, F&& f);
    template <bool alle, class F> static void Joinwege(const Teil& a, const Teil& b, F&& f);
    template <class F> static void Seitenwege(const Teil& a, const Teil& b, F&& f);
    template <class F, class G, class H>
    void Ableitungen(int von, int bis, int marke, F&& f, G&& fertig, H&& vielleicht) const;

    template <class F> void Erlaubte(int von, int bis, int rolle, F&& tun) const;
    // All the nodes of [von, bis) that can take the role, as one; nullptr for none.
    const Teil* Stelle(int von, int bis, int rolle) const {
        const int i = stelle_[Strecke(von, bis)];
        const int t = i < 0 ? -1 : rolle_[static_cast<std::size_t>(i + rolle)];
        return t < 0 ? nullptr : &teile_[static_cast<std::size_t>(t)];
    }
    void StellenAnlegen(int von, int bis);

    Wahl Suchen(int k, Ziel ziel) const;
    void Mit1(int k, Bauplan& plan) const;
    void Mit2(int k, Bauplan& plan) const;
    void Mit3(int k, Bauplan& plan) const;
    void BisZumJoin(int k, bool bereit, Bauplan& plan) const;
    struct Weg {
        int kern;
        std::vector<Wahl> stufen; // from the core upwards
        std::vector<int> knoten;  // the node each step makes
    };
    Weg Rueckgrat(Kern kern, int k, bool steigt) const;
    void Kernbau(Kern kern, int k, Bauplan& plan) const;
    void Klettern(const Weg& weg, bool oben, Bauplan& plan) const;
    void Joinen(int k, Bauplan& plan) const;

    const Gliederung& g_;
    int l_;
    std::vector<int> erster_;          // by stretch: its first node
    std::vector<std::uint8_t> marken_; // by stretch: the marks of its nodes
    std::vector<Knoten> knoten_;
    // Roles of a part: the brackets an operation sets around it, by whether it begins with "-"
    // (left, right of each operation, and under a negation). Several roles bracket alike.
    std::vector<std::array<std::uint8_t, 2>> rollen_;
    std::array<int, 5> linksRolle_{};
    std::array<int, 5> rechtsRolle_{};
    int negationsRolle_ = 0;
    // By stretch: where its entries in rolle_ begin, one for each role: the part in teile_ that
    // takes the role, a node's own or several nodes' as one; -1 for none.
    std::vector<int> stelle_;
    std::vector<int> rolle_;
    std::vector<Teil> teile_;
};

// A negation of x: it needs the same room as x, and climbs a spine by one step.
template <class F> void Tabelle::Negationswege(const Teil& x, F&& f) {
    f(Ziel::E1, x.e1, Wahl{.links = x.knoten});
    f(Ziel::E2, x.e2, Wahl{.links = x.knoten});
    f(Ziel::E3, x.kern[Kern3], Wahl{.links = x.knoten});
    for (std::size_t r = 0; r < AnzahlKerne; ++r) {
        f(SteigtMit(static_cast<int>(r)), x.kernOderSteigt[r],
          Wahl{.links = x.knoten, .stufe = Stufe::Gegenzahl, .weiter = x.steigt[r] < x.kern[r]});
    }
}

// Both sides of a join built with three slots, side 1 started first: its core built with three
// slots, or the parts of one; side 2's core built with the two slots left, or a leaf. Side 2 is on
// top once both are started, unless side 1's parts were joined above side 2's leaf. Then the
// sides climb their spines, one after the other; a side that is not on top when it starts costs
// an exchange. By whether side 1 started on top, the ways to climb: which sides climb, whether
// side 2 climbs first, the exchanges, and the side on top at the end.
struct Kletterweg {
    bool steigt1;
    bool steigt2;
    bool zweiteZuerst;
    int wechsel;
    int obenEnde;
};
constexpr std::array<std::array<Kletterweg, 5>, 2> Kletterwege{{
    {{{false, false, false, 0, 2},
      {true, false, false, 1, 1},
      {false, true, false, 0, 2},
      {true, true, false, 2, 2},
      {true, true, true, 1, 1}}},
    {{{false, false, false, 0, 1},
      {true, false, false, 0, 1},
      {false, true, false, 1, 2},
      {true, true, false, 1, 2},
      {true, true, true, 2, 1}}},
}};

// Every way for both sides of a join, as the table of ways to climb lists them.
template <class F> void Tabelle::Seitenwege(const Teil& a, const Teil& b, F&& f) {
    for (const bool linksZuerst : {true, false}) {
        const Teil& s1 = linksZuerst ? a : b;
        const Teil& s2 = linksZuerst ? b : a;
        const int rechts = linksZuerst ? 2 : 1; // the side that must end on top for the join
        for (const bool teile : {false, true}) {
            const Kern k1 = teile ? Teile : Kern3;
            const Kern k2 = teile ? Blatt : Kern2;
            const std::array<int, 2> x{s1.kern[k1], s1.steigt[k1]};
            const std::array<int, 2> y{s2.kern[k2], s2.steigt[k2]};
            for (const Kletterweg& k : Kletterwege[teile]) {
                f(k.obenEnde == rechts ? Ziel::Bereit : Ziel::Verkehrt,
                  x[k.steigt1] + y[k.steigt2] + k.wechsel * Tausch,
                  Wahl{.links = a.knoten,
                       .rechts = b.knoten,
                       .linksZuerst = linksZuerst,
                       .teile = teile,
                       .steigt1 = k.steigt1,
                       .steigt2 = k.steigt2,
                       .zweiteZuerst = k.zweiteZuerst});
            }
        }
    }
}

// The cheapest of Seitenwege for each of Bereit and Verkehrt, summed up from the table of ways
// to climb: the table is filled with these for every pair of parts. With x0, x1 side 1 as core
// and climbing, and y0, y1 side 2:
// - side 2 on top at the start: side 1 on top at the end costs x1 + min(y0, y1) + 1, side 2
//   min(x0 + min(y0, y1), x1 + y1 + 2);
// - side 1 on top at the start (its parts joined above side 2's leaf): side 1 at the end
//   min(min(x0, x1) + y0, x1 + y1 + 2), side 2 min(x0, x1) + y1 + 1.
std::array<int, 2> Seitenwerte(const Teil& a, const Teil& b) {
    std::array<int, 2> beste{Nie, Nie}; // Bereit, Verkehrt
    for (const bool linksZuerst : {true, false}) {
        const Teil& s1 = linksZuerst ? a : b;
        const Teil& s2 = linksZuerst ? b : a;
        // Bereit when the side on top at the end is the right one.
        const std::size_t ende1 = linksZuerst ? 1 : 0;
        const std::size_t ende2 = 1 - ende1;
        const int x1 = s1.steigt[Kern3];
        const int y = s2.kernOderSteigt[Kern2];
        beste[ende1] = std::min(beste[ende1], x1 + y + Tausch);
        beste[ende2] =
            std::min({beste[ende2], s1.kern[Kern3] + y, x1 + s2.steigt[Kern2] + 2 * Tausch});
        const int x = s1.kernOderSteigt[Teile];
        const int t1 = s1.steigt[Teile];
        beste[ende1] =
            std::min({beste[ende1], x + s2.kern[Blatt], t1 + s2.steigt[Blatt] + 2 * Tausch});
        beste[ende2] = std::min(beste[ende2], x + s2.steigt[Blatt] + Tausch);
    }
    return beste;
}

// A join of a (left) and b (right): every way when alle, else the cheapest for each goal.
template <bool alle, class F> void Tabelle::Joinwege(const Teil& a, const Teil& b, F&& f) {
    const int linksZuerst = a.e2 + b.e1;
    const int rechtsZuerst = b.e2 + a.e1 + Tausch;
    f(Ziel::E2, std::min(linksZuerst, rechtsZuerst),
      Wahl{.links = a.knoten, .rechts = b.knoten, .rechtsZuerst = rechtsZuerst < linksZuerst});
    // A spine climbs by a leaf on either side: on the left it costs an exchange to get the leaf
    // beneath the spine's term.
    const auto stufe = [&](const Teil& unten, Stufe s, int kosten) {
        for (std::size_t r = 0; r < AnzahlKerne; ++r) {
            f(SteigtMit(static_cast<int>(r)), unten.kernOderSteigt[r] + kosten,
              Wahl{.links = a.knoten,
                   .rechts = b.knoten,
                   .stufe = s,
                   .weiter = unten.steigt[r] < unten.kern[r]});
        }
    };
    if (b.Blatt()) {
        stufe(a, Stufe::RechtesBlatt, 0);
    }
    if (a.Blatt()) {
        stufe(b, Stufe::LinkesBlatt, Tausch);
    }
    if constexpr (alle) {
        Seitenwege(a, b, f);
    } else {
        const std::array<int, 2> werte = Seitenwerte(a, b);
        f(Ziel::Bereit, werte[0], Wahl{});
        f(Ziel::Verkehrt, werte[1], Wahl{});
    }
}

// The nodes that can take a role in [von, bis): its own nodes that the role leaves plain, and
// where it is "( X )", the nodes of X that the role brackets.
template <class F> void Tabelle::Erlaubte(int von, int bis, int rolle, F&& tun) const {
    const auto& geklammert = rollen_[static_cast<std::size_t>(rolle)];
    const auto nehmen = [&](int v, int b, unsigned auswahl) {
        const std::size_t s = Strecke(v, b);
        for (unsigned m = marken_[s] & auswahl; m != 0; m &= m - 1) {
            tun(knoten_[erster_[s] + Anzahl[marken_[s] & ((1U << std::countr_zero(m)) - 1)]]);
        }
    };
    const auto minus = [&](int v) {
        return g_[v].sorte == Sorte::Minus ? 1 : 0;
    };
    nehmen(von, bis, ~geklammert[minus(von)] & 0x7FU);
    if (g_.Klammerpaar(von, bis - 1)) {
        nehmen(von + 1, bis - 1, geklammert[minus(von + 1)]);
    }
}

// Every way of making the node of [von, bis) with this mark, each part a single node: f(goal,
// value, choice) for each, until fertig; only at the operators where the parts taken together
// vielleicht do.
template <class F, class G, class H>
void Tabelle::Ableitungen(int von, int bis, int marke, F&& f, G&& fertig, H&& vielleicht) const {
    const Klammerregeln& regeln = Regeln();
    if (marke == MarkeMinus) {
        // "-x" from a plain operand, "-( X )" from what the negation brackets.
        Erlaubte(von + 1, bis, negationsRolle_,
                 [&](const Knoten& x) { Negationswege(TeilVon(x), f); });
        return;
    }
    const int gelesen = g_.GelesenerOperator(von, bis);
    for (int p = g_.LetzterOperator(bis); p > von && !fertig(); p = g_.VorigerOperator(p)) {
        const auto art = static_cast<std::size_t>(g_[p].art);
        const Teil* a = Stelle(von, p, linksRolle_[art]);
        const Teil* b = a != nullptr ? Stelle(p + 1, bis, rechtsRolle_[art]) : nullptr;
        const int abweichung = p == gelesen ? 0 : 1;
        if (regeln.ergebnis[art] != marke || b == nullptr || !vielleicht(*a, *b, abweichung)) {
            continue;
        }
        const auto mitAbweichung = [&](Ziel ziel, int wert, const Wahl& wahl) {
            f(ziel, wert + abweichung, wahl);
        };
        Erlaubte(von, p, linksRolle_[art], [&](const Knoten& a) {
            Erlaubte(p + 1, bis, rechtsRolle_[art], [&](const Knoten& b) {
                Joinwege<true>(TeilVon(a), TeilVon(b), mitAbweichung);
            });
        });
    }
}

void Tabelle::StellenAnlegen(int von, int bis) {
    const auto minus = [&](int v) {
        return g_[v].sorte == Sorte::Minus ? 1 : 0;
    };
    const std::size_t s = Strecke(von, bis);
    const bool paar = g_.Klammerpaar(von, bis - 1);
    const std::size_t innen = paar ? Strecke(von + 1, bis - 1) : s;
    // A stretch takes only the roles its neighbours give it: the left part of the operator after
    // it, the right part of the one before it, or what a minus before it negates.
    std::uint32_t gebraucht = 0;
    if (bis < l_ && g_[bis].sorte == Sorte::Operator) {
        gebraucht |= 1U << linksRolle_[static_cast<std::size_t>(g_[bis].art)];
    }
    if (von > 0 && g_[von - 1].sorte == Sorte::Operator) {
        gebraucht |= 1U << rechtsRolle_[static_cast<std::size_t>(g_[von - 1].art)];
    }
    if (von > 0 && g_[von - 1].sorte == Sorte::Minus) {
        gebraucht |= 1U << negationsRolle_;
    }
    const auto beginn = static_cast<int>(rolle_.size());
    bool eine = false;
    for (std::size_t rolle = 0; rolle < rollen_.size(); ++rolle) {
        if ((gebraucht >> rolle & 1U) == 0) {
            rolle_.push_back(-1);
            continue;
        }
        const auto& geklammert = rollen_[rolle];
        const unsigned schlicht = marken_[s] & ~geklammert[minus(von)] & 0x7FU;
        const unsigned drinnen = paar ? marken_[innen] & geklammert[minus(von + 1)] : 0U;
        const int anzahl = Anzahl[schlicht] + Anzahl[drinnen];
        int teil = -1;
        if (anzahl == 1) {
            const auto [strecke, m] =
                schlicht != 0 ? std::pair{s, schlicht} : std::pair{innen, drinnen};
            teil = knoten_[erster_[strecke] + Anzahl[marken_[strecke] & (m - 1)]].teil;
        } else if (anzahl > 1) {
            Teil alle;
            for (const auto& [strecke, auswahl] :
                 {std::pair{s, schlicht}, std::pair{innen, drinnen}}) {
                for (unsigned m = auswahl; m != 0; m &= m - 1) {
                    alle.Dazu(TeilVon(
                        knoten_[erster_[strecke] + Anzahl[marken_[strecke] & ((m & -m) - 1)]]));
                }
            }
            teil = static_cast<int>(teile_.size());
            teile_.push_back(alle);
        }
        rolle_.push_back(teil);
        eine = eine || anzahl > 0;
    }
    if (eine) {
        stelle_[s] = beginn;
    } else {
        rolle_.resize(static_cast<std::size_t>(beginn));
    }
}

void Tabelle::Anlegen(int von, int bis, int marke, const Werte& w) {
    Teil t;
    t.knoten = static_cast<int>(knoten_.size());
    t.e1 = w[Ziel::E1];
    t.e2 = w[Ziel::E2];
    t.kern[Kern3] = w[Ziel::E3];
    t.kern[Kern2] = w[Ziel::E2];
    // The other side's leaf goes on top of both parts, which are then put in order beneath it:
    // from "bereit" that takes two exchanges, from "verkehrt" one.
    t.kern[Teile] = std::min({w[Ziel::Bereit] + 2 * Tausch, w[Ziel::Verkehrt] + Tausch, Nie});
    t.kern[Blatt] = IstBlatt(von, bis) ? 0 : Nie;
    for (std::size_t r = 0; r < AnzahlKerne; ++r) {
        t.steigt[r] = w.Steigt(static_cast<int>(r));
        t.kernOderSteigt[r] = std::min(t.kern[r], t.steigt[r]);
    }
    marken_[Strecke(von, bis)] |= static_cast<std::uint8_t>(1U << marke);
    knoten_.push_back({von, bis, marke, w, static_cast<int>(teile_.size())});
    teile_.push_back(t);
}

void Tabelle::Fuellen() {
    const Klammerregeln& regeln = Regeln();
    g_.Termstrecken([&](int von, int bis) {
        const Sorte erste = g_[von].sorte;
        const std::size_t s = Strecke(von, bis);
        erster_[s] = static_cast<int>(knoten_.size());
        if (bis - von == 1) {
            if (erste == Sorte::Operand) {
                Werte w;
                w[Ziel::E1] = w[Ziel::E2] = w[Ziel::E3] = 0;
                Anlegen(von, bis, MarkeLeer, w);
                StellenAnlegen(von, bis);
            }
            return;
        }
        // Each mark's node at once. No way of making a node does better than no exchange at
        // all, or than one for the parts of a join (the other side's leaf lies on them); a
        // node whose values all reach that is done.
        std::array<Werte, AnzahlMarken> w;
        Werte negation;
        negation.wert.fill(0);
        negation[Ziel::E1] = IstBlatt(von, bis) ? 0 : Nie;
        negation[Ziel::Bereit] = negation[Ziel::Verkehrt] = Nie;
        negation[SteigtMit(Teile)] = Tausch;
        Werte join = negation;
        join[Ziel::E1] = Nie;
        join[Ziel::E3] = Nie; // taken from Bereit and Verkehrt
        join[Ziel::Bereit] = join[Ziel::Verkehrt] = 0;
        std::array<int, AnzahlMarken> offen;
        offen.fill(AnzahlZiele - 2); // a join never has E1 or E3 from its ways
        offen[MarkeMinus] = AnzahlZiele - (IstBlatt(von, bis) ? 2 : 3);
        unsigned gefunden = 0;
        // A node without the mark of the operator read last groups otherwise at least once: its
        // values cannot reach the bare bound.
        const int gelesen = g_.GelesenerOperator(von, bis);
        const int gelesenMarke =
            gelesen < 0 ? -1 : regeln.ergebnis[static_cast<std::size_t>(g_[gelesen].art)];
        const auto nehmen = [&](int marke, int abweichung) {
            return [&, marke, abweichung](Ziel ziel, int wert, const Wahl&) {
                wert += abweichung;
                gefunden |= 1U << marke;
                int& v = w[static_cast<std::size_t>(marke)][ziel];
                if (wert < v) {
                    const int untergrenze =
                        marke == MarkeMinus
                            ? negation[ziel]
                            : join[ziel] + (marke == gelesenMarke || join[ziel] >= Nie ? 0 : 1);
                    if (v > untergrenze && wert <= untergrenze) {
                        --offen[static_cast<std::size_t>(marke)];
                    }
                    v = wert;
                }
            };
        };
        if (erste == Sorte::Minus) {
            if (const Teil* x = Stelle(von + 1, bis, negationsRolle_)) {
                Negationswege(*x, nehmen(MarkeMinus, 0));
            }
        }
        // From the right: a leaf joined last finishes sums and products early.
        for (int p = g_.LetzterOperator(bis); p > von; p = g_.VorigerOperator(p)) {
            const auto art = static_cast<std::size_t>(g_[p].art);
            const int marke = regeln.ergebnis[art];
            if (offen[static_cast<std::size_t>(marke)] <= 0) {
                continue;
            }
            const Teil* a = Stelle(von, p, linksRolle_[art]);
            const Teil* b = a != nullptr ? Stelle(p + 1, bis, rechtsRolle_[art]) : nullptr;
            if (b != nullptr) {
                Joinwege<false>(*a, *b, nehmen(marke, p == gelesen ? 0 : 1));
            }
        }
        for (unsigned m = gefunden; m != 0; m &= m - 1) {
            const int marke = std::countr_zero(m);
            Werte& wm = w[static_cast<std::size_t>(marke)];
            if (marke != MarkeMinus) {
                wm[Ziel::E3] = std::min(wm[Ziel::Bereit], wm[Ziel::Verkehrt] + Tausch);
            }
            // Sums of unbuildable parts must not grow from stretch to stretch.
            for (int& v : wm.wert) {
                v = std::min(v, Nie);
            }
            Anlegen(von, bis, marke, wm);
        }
        StellenAnlegen(von, bis);
    });
}

Tabellenergebnis Tabelle::Ergebnis() const {
    Tabellenergebnis ergebnis;
    const std::size_t ganz = Strecke(0, l_);
    int beste = -1;
    for (unsigned m = marken_[ganz]; m != 0; m &= m - 1) {
        const int k = KnotenIndex(0, l_, std::countr_zero(m));
        ergebnis.geschrieben = true;
        const int e3 = knoten_[k].w[Ziel::E3];
        if (e3 < Nie && (beste < 0 || e3 < knoten_[beste].w[Ziel::E3])) {
            beste = k;
        }
    }
    if (beste >= 0) {
        ergebnis.plan.emplace();
        Mit3(beste, *ergebnis.plan);
    }
    return ergebnis;
}

// The first way of making node k that reaches its value for the goal.
Wahl Tabelle::Suchen(int k, Ziel ziel) const {
    const Knoten& n = knoten_[k];
    const int soll = n.w[ziel];
    Wahl gewaehlt;
    bool gefunden = false;
    Ableitungen(
        n.von, n.bis, n.marke,
        [&](Ziel z, int wert, const Wahl& wahl) {
            if (!gefunden && z == ziel && wert == soll) {
                gefunden = true;
                gewaehlt = wahl;
            }
        },
        [&] { return gefunden; },
        [&](const Teil& a, const Teil& b, int abweichung) {
            bool erreicht = false;
            Joinwege<false>(a, b, [&](Ziel z, int wert, const Wahl&) {
                erreicht = erreicht || (z == ziel && wert + abweichung == soll);
            });
            return erreicht;
        });
    return gewaehlt;
}

void Push(std::string_view operand, Bauplan& plan) {
    plan.push_back(*Eintippen(operand));
}

void Tabelle::Joinen(int k, Bauplan& plan) const {
    const auto& ergebnis = Regeln().ergebnis;
    const auto art =
        std::find(ergebnis.begin(), ergebnis.end(), knoten_[k].marke) - ergebnis.begin();
    plan.push_back({AktionFuer(static_cast<Rechenart>(art)), {}});
}

void Tabelle::Mit1(int k, Bauplan& plan) const {
    const Knoten& n = knoten_[k];
    if (n.marke == MarkeLeer) {
        Push(g_.Text(n.von, n.bis), plan);
        return;
    }
    Mit1(Suchen(k, Ziel::E1).links, plan);
    plan.push_back({Aktion::Gegenzahl, {}});
}

void Tabelle::Mit2(int k, Bauplan& plan) const {
    const Knoten& n = knoten_[k];
    if (n.marke == MarkeLeer) {
        Push(g_.Text(n.von, n.bis), plan);
        return;
    }
    const Wahl w = Suchen(k, Ziel::E2);
    if (n.marke == MarkeMinus) {
        Mit2(w.links, plan);
        plan.push_back({Aktion::Gegenzahl, {}});
        return;
    }
    if (w.rechtsZuerst) {
        Mit2(w.rechts, plan);
        Mit1(w.links, plan);
        plan.push_back({Aktion::TauschTermSpeicher1, {}});
    } else {
        Mit2(w.links, plan);
        Mit1(w.rechts, plan);
    }
    Joinen(k, plan);
}

void Tabelle::Mit3(int k, Bauplan& plan) const {
    const Knoten& n = knoten_[k];
    if (n.marke == MarkeLeer) {
        Push(g_.Text(n.von, n.bis), plan);
        return;
    }
    if (n.marke == MarkeMinus) {
        Mit3(Suchen(k, Ziel::E3).links, plan);
        plan.push_back({Aktion::Gegenzahl, {}});
        return;
    }
    const bool bereit = n.w[Ziel::Bereit] <= n.w[Ziel::Verkehrt] + Tausch;
    BisZumJoin(k, bereit, plan);
    if (!bereit) {
        plan.push_back({Aktion::TauschTermSpeicher1, {}});
    }
    Joinen(k, plan);
}

void Tabelle::Kernbau(Kern kern, int k, Bauplan& plan) const {
    switch (kern) {
    case Kern3:
        Mit3(k, plan);
        break;
    case Kern2:
        Mit2(k, plan);
        break;
    case Blatt:
        Mit1(k, plan);
        break;
    case Teile:
    case AnzahlKerne:
        break;
    }
}

Tabelle::Weg Tabelle::Rueckgrat(Kern kern, int k, bool steigt) const {
    Weg weg{k, {}, {}};
    while (steigt) {
        const Wahl w = Suchen(weg.kern, SteigtMit(kern));
        weg.stufen.push_back(w);
        weg.knoten.push_back(weg.kern);
        weg.kern = w.stufe == Stufe::LinkesBlatt ? w.rechts : w.links;
        steigt = w.weiter;
    }
    std::reverse(weg.stufen.begin(), weg.stufen.end());
    std::reverse(weg.knoten.begin(), weg.knoten.end());
    return weg;
}

// One side's steps up its spine, the other side's term just below or above it.
void Tabelle::Klettern(const Weg& weg, bool oben, Bauplan& plan) const {
    for (std::size_t i = 0; i < weg.stufen.size(); ++i) {
        const Wahl& w = weg.stufen[i];
        switch (w.stufe) {
        case Stufe::Gegenzahl:
            if (!oben) {
                plan.push_back({Aktion::TauschTermSpeicher1, {}});
            }
            plan.push_back({Aktion::Gegenzahl, {}});
            break;
        case Stufe::RechtesBlatt:
            Mit1(w.rechts, plan);
            if (!oben) {
                plan.push_back({Aktion::TauschSpeicher1Speicher2, {}});
            }
            Joinen(weg.knoten[i], plan);
            break;
        case Stufe::LinkesBlatt:
            if (!oben) {
                plan.push_back({Aktion::TauschTermSpeicher1, {}});
            }
            Mit1(w.links, plan);
            plan.push_back({Aktion::TauschTermSpeicher1, {}});
            Joinen(weg.knoten[i], plan);
            break;
        }
        oben = true;
    }
}

void Tabelle::BisZumJoin(int k, bool bereit, Bauplan& plan) const {
    const Wahl w = Suchen(k, bereit ? Ziel::Bereit : Ziel::Verkehrt);
    const int s1 = w.linksZuerst ? w.links : w.rechts;
    const int s2 = w.linksZuerst ? w.rechts : w.links;
    const Weg weg1 = Rueckgrat(w.teile ? Teile : Kern3, s1, w.steigt1);
    const Weg weg2 = Rueckgrat(w.teile ? Blatt : Kern2, s2, w.steigt2);
    int oben = 2;
    if (w.teile) {
        const Knoten& kern = knoten_[weg1.kern];
        const bool teileBereit =
            kern.w[Ziel::Bereit] + 2 * Tausch <= kern.w[Ziel::Verkehrt] + Tausch;
        BisZumJoin(weg1.kern, teileBereit, plan);
        Mit1(weg2.kern, plan);
        // The leaf lies on the parts; put it beneath them, the right part on top.
        plan.push_back({Aktion::TauschTermSpeicher2, {}});
        if (teileBereit) {
            plan.push_back({Aktion::TauschTermSpeicher1, {}});
        }
        Joinen(weg1.kern, plan);
        oben = 1;
    } else {
        Kernbau(Kern3, weg1.kern, plan);
        Kernbau(Kern2, weg2.kern, plan);
    }
    const Weg& erster = w.zweiteZuerst ? weg2 : weg1;
    const Weg& zweiter = w.zweiteZuerst ? weg1 : weg2;
    const int ersteSeite = w.zweiteZuerst ? 2 : 1;
    if (!erster.stufen.empty()) {
        Klettern(erster, oben == ersteSeite, plan);
        oben = ersteSeite;
    }
    if (!zweiter.stufen.empty()) {
        Klettern(zweiter, oben == 3 - ersteSeite, plan);
    }
}

} // namespace

struct Bautabelle::Daten {
    Tabelle tabelle;
};

Bautabelle::Bautabelle(const Gliederung& text) : d_(std::make_unique<Daten>(Daten{Tabelle(text)})) {
    d_->tabelle.Fuellen();
}

Bautabelle::~Bautabelle() = default;

Tabellenergebnis Bautabelle::Ergebnis() const {
    return d_->tabelle.Ergebnis();
}

std::optional<Bautabelle::Kosten> Bautabelle::Baukosten(int von, int bis, int marke,
                                                        int raum) const {
    const int k = d_->tabelle.KnotenMit(von, bis, marke);
    if (k < 0) {
        return std::nullopt;
    }
    const int wert = d_->tabelle.Wert(k, raum);
    return wert < Nie ? std::optional{Kosten{wert / Tausch, wert % Tausch}} : std::nullopt;
}

void Bautabelle::Bauen(int von, int bis, int marke, int raum, Bauplan& plan) const {
    d_->tabelle.Bauen(d_->tabelle.KnotenMit(von, bis, marke), raum, plan);
}

} // namespace quirlan::bauplan
