/*
 * Turns a term text into a tree laid out in columns and rows, and marks which of its parts the
 * slots already hold. Each reading comes from Lesen, or from Gebaut where the build is known.
 * Formen gives parts of the same structure the same number across readings, and Erledigt uses
 * those numbers to mark the task's parts. Zeichner first runs Kuerzen, a breadth-first walk that
 * flags the nodes whose children would pass the node or row limit. Legen then reads those flags
 * while it places nodes depth-first: leaves take the next column and parents stand centred over
 * their children.
 */
#include "Baum.h"

#include "bauplan/BauplanAktion.h"
#include "bauplan/Termlesen.h"
#include "term/Operand.h"
#include "texte/Texte.h"

#include <algorithm>
#include <deque>
#include <map>
#include <optional>
#include <set>
#include <tuple>
#include <utility>

namespace quirlan {
namespace {

// Operands longer than this are drawn cut, their name stays whole.
constexpr std::size_t GezeichnetHoechstens = 10;
// Used as both name and drawn sign of a left-out node. KnotenAn recognises left-out nodes by this
// name.
constexpr std::string_view Auslassung = "…";

// As the window's action buttons name them.
std::string Name(const Lesung::Knoten& k) {
    // A negation node takes the Gegenzahl action's label; any other node takes the label of the
    // action for its operation.
    return Bezeichnung(
        {k.art == Lesung::Art::Gegenzahl ? Aktion::Gegenzahl : bauplan::AktionFuer(k.rechenart),
         {}});
}

Stelle StelleIn(std::string_view text, std::string_view teil) {
    // teil must view into text. The offset is the pointer difference, so "bc" inside "a+bc" gives
    // {2, 4}.
    const auto von = static_cast<std::size_t>(teil.data() - text.data());
    return {von, von + teil.size()};
}

std::vector<int> Kinder(const Lesung::Knoten& k) {
    std::vector<int> kinder;
    // A negative index means no child, so an operand yields none and a negation yields one.
    for (const int kind : {k.links, k.rechts}) {
        if (kind >= 0) {
            kinder.push_back(kind);
        }
    }
    return kinder;
}

// Numbers the forms of parts, so that parts of different texts with the same structure get the
// same number. Lesung lists parts before wholes, so one pass numbers a whole reading.
class Formen {
public:
    std::vector<int> Nummern(const Lesung& lesung) {
        std::vector<int> nummern;
        nummern.reserve(lesung.knoten.size());
        for (const Lesung::Knoten& k : lesung.knoten) {
            // Children precede their parent in knoten, so their numbers are already in nummern
            // when the parent is keyed.
            const auto nummer = [&](int i) {
                return i < 0 ? -1 : nummern[static_cast<std::size_t>(i)];
            };
            // Operand text counts only for operands and the operation only for links, so the key
            // holds kind, operation, text and the children's form numbers.
            const std::string_view operand = k.art == Lesung::Art::Operand ? k.text : "";
            const int rechenart =
                k.art == Lesung::Art::Verknuepfung ? static_cast<int>(k.rechenart) : -1;
            const Schluessel s{static_cast<int>(k.art), rechenart, operand, nummer(k.links),
                               nummer(k.rechts)};
            // An unseen key gets the next free number, the map's size; a known key keeps its
            // earlier number.
            nummern.push_back(
                nummern_.try_emplace(s, static_cast<int>(nummern_.size())).first->second);
        }
        return nummern;
    }

private:
    using Schluessel = std::tuple<int, int, std::string_view, int, int>;
    std::map<Schluessel, int> nummern_;
};

// The term as it was built where that is known, else as it reads.
std::optional<Lesung> Struktur(const GebauterTerm& term) {
    // Either path may give no reading; every caller then skips the term or draws it unread.
    return term.aufbau != nullptr ? Gebaut(term.text, *term.aufbau) : Lesen(term.text);
}

// Which parts of the reading the gebaute terms hold.
std::vector<bool> Erledigt(const Lesung& lesung, const std::vector<GebauterTerm>& gebaute) {
    // One Formen serves the task and every built term, so their numbers are comparable.
    Formen formen;
    const std::vector<int> nummern = formen.Nummern(lesung);
    std::set<int> gebaut;
    for (const GebauterTerm& term : gebaute) {
        if (const auto l = Struktur(term)) {
            const std::vector<int> n = formen.Nummern(*l);
            // Every sub-part counts: a slot holding "a+b" also marks the task's "a" and "b"
            // wherever they appear.
            gebaut.insert(n.begin(), n.end());
        }
    }
    std::vector<bool> erledigt;
    erledigt.reserve(nummern.size());
    for (const int n : nummern) {
        erledigt.push_back(gebaut.contains(n));
    }
    return erledigt;
}

// A node for parts not drawn.
Baum::Knoten Ausgelassen(Stelle stelle, bool erledigt, double x) {
    Baum::Knoten k;
    k.name = Auslassung;
    k.zeichen = Auslassung;
    k.stelle = stelle;
    k.erledigt = erledigt;
    k.x = x;
    return k;
}

// Must be used as Kuerzen, then Legen, once; Legen moves the tree out.
class Zeichner {
public:
    Zeichner(std::string_view text, const Lesung& lesung, std::vector<bool> erledigt)
        : text_(text), l_(lesung), erledigt_(std::move(erledigt)), gekuerzt_(l_.knoten.size()) {}

    // Breadth first, so that a shortened tree keeps its upper levels whole.
    void Kuerzen() {
        // Starts at 1 for the root.
        std::size_t anzahl = 1;
        std::deque<std::pair<int, int>> warten{{l_.wurzel, 0}}; // node and row
        while (!warten.empty()) {
            const auto [k, ebene] = warten.front();
            warten.pop_front();
            const std::vector<int> kinder = Kinder(l_[k]);
            // A node's children are taken all or none. Once the budget is short, a later node with
            // fewer children can still fit. With the row limit of 6, nodes at row 5 are cut, and
            // their "…" goes in row 6.
            if (anzahl + kinder.size() > HoechstensKnoten || ebene + 1 >= HoechstensEbenen) {
                gekuerzt_[static_cast<std::size_t>(k)] = !kinder.empty();
                continue;
            }
            anzahl += kinder.size();
            for (const int kind : kinder) {
                warten.emplace_back(kind, ebene + 1);
            }
        }
    }

    Baum Legen() {
        Legen(l_.wurzel, 0);
        baum_.spalten = spalte_;
        return std::move(baum_);
    }

private:
    // Appends the node and returns its index, keeping ebenen at the deepest row plus one.
    int Neu(Baum::Knoten k, int ebene) {
        k.ebene = ebene;
        baum_.ebenen = std::max(baum_.ebenen, ebene + 1);
        baum_.knoten.push_back(std::move(k));
        return static_cast<int>(baum_.knoten.size()) - 1;
    }

    // Leaves take the next column, a node stands over the middle of its children.
    int Legen(int k, int ebene) {
        const Lesung::Knoten& n = l_[k];
        const bool erledigt = erledigt_[static_cast<std::size_t>(k)];
        Baum::Knoten knoten;
        knoten.stelle = StelleIn(text_, n.text);
        knoten.erledigt = erledigt;
        switch (n.art) {
        case Lesung::Art::Operand:
            knoten.name = Einsetzen(IstVariable(n.text) ? Uebersetzt("Baum", "Variable %1")
                                                        : Uebersetzt("Baum", "Zahl %1"),
                                    {n.text});
            // A text longer than the limit keeps its first nine characters of the string_view,
            // followed by "…".
            knoten.zeichen = n.text.size() <= GezeichnetHoechstens
                                 ? std::string(n.text)
                                 : std::string(n.text.substr(0, GezeichnetHoechstens - 1)) +
                                       std::string(Auslassung);
            break;
        case Lesung::Art::Gegenzahl:
        case Lesung::Art::Verknuepfung:
            knoten.name = Name(n);
            break;
        }
        // Operations have no operand text, so they draw their name.
        if (knoten.zeichen.empty()) {
            knoten.zeichen = knoten.name;
        }
        // Added before its children, so the root is first and each parent precedes its children.
        const int i = Neu(std::move(knoten), ebene);
        const std::vector<int> kinder = Kinder(n);
        std::vector<int> gelegt;
        if (gekuerzt_[static_cast<std::size_t>(k)]) {
            // A cut node gets one "…" leaf, spanning the first child's written text to the last
            // child's. The leaf inherits the node's erledigt.
            const std::string_view erstes = l_[kinder.front()].geschrieben;
            const std::string_view letztes = l_[kinder.back()].geschrieben;
            const Stelle teile{StelleIn(text_, erstes).von, StelleIn(text_, letztes).bis};
            gelegt.push_back(Blatt(teile, erledigt, ebene + 1));
        } else {
            for (const int kind : kinder) {
                gelegt.push_back(Legen(kind, ebene + 1));
            }
        }
        // The reference is taken only now, because the children's push_backs may reallocate
        // knoten.
        Baum::Knoten& oben = baum_.knoten[static_cast<std::size_t>(i)];
        oben.kinder = gelegt;
        // A leaf centres in its column: columns 0 and 1 give 0.5 and 1.5, so their parent lands at
        // 1.0. A single child puts the parent straight above it.
        oben.x = gelegt.empty() ? spalte_++ + 0.5
                                : (baum_.knoten[static_cast<std::size_t>(gelegt.front())].x +
                                   baum_.knoten[static_cast<std::size_t>(gelegt.back())].x) /
                                      2;
        return i;
    }

    int Blatt(Stelle stelle, bool erledigt, int ebene) {
        return Neu(Ausgelassen(stelle, erledigt, spalte_++ + 0.5), ebene);
    }

    std::string_view text_;
    const Lesung& l_;
    std::vector<bool> erledigt_;
    std::vector<bool> gekuerzt_; // drawn with one "…" for its parts
    Baum baum_;
    // The next free column; after Legen it is the total width.
    double spalte_ = 0;
};

Baum Legen(std::string_view text, const std::optional<Lesung>& lesung,
           const std::vector<GebauterTerm>& gebaute) {
    // With no reading, an empty text gives an empty tree and any other text a single "…" covering
    // it all.
    if (!lesung) {
        Baum baum;
        if (!text.empty()) {
            // Past the reader's limits: shown, not read.
            baum.knoten.push_back(Ausgelassen({0, text.size()}, false, 0.5));
            baum.spalten = 1;
            baum.ebenen = 1;
        }
        return baum;
    }
    Zeichner zeichner(text, *lesung, Erledigt(*lesung, gebaute));
    zeichner.Kuerzen();
    return zeichner.Legen();
}

} // namespace

Baum BaumAus(std::string_view text, const std::vector<GebauterTerm>& gebaute) {
    // Always the text as it reads, whatever the slots' builds.
    return Legen(text, Lesen(text), gebaute);
}

Baum BaumGebaut(const GebauterTerm& term) {
    // No built terms are passed, so nothing is marked erledigt.
    return Legen(term.text, Struktur(term), {});
}

std::array<Baum, 4> Ansichtsbaeume(std::string_view aufgabe, const GebauterTerm& term,
                                   const GebauterTerm& speicher1, const GebauterTerm& speicher2) {
    // The task's tree marks parts held by any of the three slots.
    return {BaumAus(aufgabe, {term, speicher1, speicher2}), BaumGebaut(term), BaumGebaut(speicher1),
            BaumGebaut(speicher2)};
}

bool AndersGebaut(std::string_view aufgabe, const GebauterTerm& term) {
    // Only texts written alike are compared. If either does not read, the answer is false.
    if (aufgabe != term.text) {
        return false;
    }
    const auto gebaut = Struktur(term);
    const auto gelesen = Lesen(aufgabe);
    return gebaut && gelesen && !GleicherTerm(*gebaut, *gelesen);
}

int KnotenAn(const Baum& baum, Stelle stelle) {
    int umfassend = -1;
    // An empty stretch matches nothing.
    if (stelle.von == stelle.bis) {
        return umfassend;
    }
    for (std::size_t i = 0; i < baum.knoten.size(); ++i) {
        const Baum::Knoten& k = baum.knoten[i];
        // An exact match returns at once. Otherwise the last "…" leaf containing the stretch wins,
        // since the loop keeps going.
        if (k.stelle == stelle) {
            return static_cast<int>(i);
        }
        // A part left out is marked by the "…" that stands for it.
        if (k.kinder.empty() && k.name == Auslassung && k.stelle.von <= stelle.von &&
            stelle.bis <= k.stelle.bis) {
            umfassend = static_cast<int>(i);
        }
    }
    return umfassend;
}

} // namespace quirlan
