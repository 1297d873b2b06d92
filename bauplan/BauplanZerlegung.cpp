// Nodes of a text, with the core's bracketing as learned in BauplanRegeln.
#include "BauplanZerlegung.h"

#include "BauplanRegeln.h"

#include "term/Slot.h"

#include <array>
#include <utility>

namespace quirlan::bauplan {
namespace {

bool Enthalten(std::uint8_t marken, char marke) {
    return (marken >> MarkenNummer(marke) & 1U) != 0;
}

} // namespace

Zerlegung::Zerlegung(const Gliederung& g)
    : g_(g), l_(g.Laenge()),
      ersterKnoten_(static_cast<std::size_t>(l_ + 1) * static_cast<std::size_t>(l_ + 1), -1) {
    knoten_.reserve(static_cast<std::size_t>(2 * l_));
    ableitungen_.reserve(static_cast<std::size_t>(2 * l_));
}

int Zerlegung::KnotenFuer(int von, int bis, char marke) {
    int& erster = ersterKnoten_[static_cast<std::size_t>(von) * static_cast<std::size_t>(l_ + 1) +
                                static_cast<std::size_t>(bis)];
    for (int k = erster; k >= 0; k = knoten_[k].weiter) {
        if (knoten_[k].marke == marke) {
            return k;
        }
    }
    knoten_.push_back(
        {von, bis, marke, g_[von].sorte == Sorte::Minus, g_.Aktionen(von, bis), erster});
    erster = static_cast<int>(knoten_.size()) - 1;
    return erster;
}

// "-X" from X at [von + 1, bis), or "-( X )" from X at [von + 2, bis - 1).
void Zerlegung::Negationen(int von, int bis) {
    const auto versuchen = [&](int x, bool geklammert) {
        const Knoten& k = knoten_[x];
        if (Enthalten(Regeln().gegenzahl[k.minus], k.marke) == geklammert) {
            const int e = KnotenFuer(von, bis, Marke::Minus);
            ableitungen_.push_back({e, x, -1, {}});
        }
    };
    for (int x = Erster(von + 1, bis); x >= 0; x = knoten_[x].weiter) {
        versuchen(x, false);
    }
    if (g_.Klammerpaar(von + 1, bis - 1)) {
        for (int x = Erster(von + 2, bis - 1); x >= 0; x = knoten_[x].weiter) {
            versuchen(x, true);
        }
    }
}

// A op B with the operator token at p, each side plain or bracketed.
void Zerlegung::Verknuepfungen(int von, int bis, int p) {
    const Rechenart art = g_[p].art;
    const auto a = static_cast<std::size_t>(art);
    const Klammerregeln& regeln = Regeln();
    const char marke = MarkeMitNummer(regeln.ergebnis[a]);
    const bool gelesen = g_.GelesenerOperator(von, bis) == p;
    const std::array<std::pair<int, bool>, 2> linksSeiten{
        std::pair{Erster(von, p), false},
        std::pair{g_.Klammerpaar(von, p - 1) ? Erster(von + 1, p - 1) : -1, true}};
    const std::array<std::pair<int, bool>, 2> rechtsSeiten{
        std::pair{Erster(p + 1, bis), false},
        std::pair{g_.Klammerpaar(p + 1, bis - 1) ? Erster(p + 2, bis - 1) : -1, true}};
    for (const auto& [ersterLinks, kl] : linksSeiten) {
        for (int l = ersterLinks; l >= 0; l = knoten_[l].weiter) {
            if (Enthalten(regeln.links[a][knoten_[l].minus], knoten_[l].marke) != kl) {
                continue;
            }
            for (const auto& [ersterRechts, kr] : rechtsSeiten) {
                for (int r = ersterRechts; r >= 0; r = knoten_[r].weiter) {
                    if (Enthalten(regeln.rechts[a][knoten_[r].minus], knoten_[r].marke) == kr) {
                        const int e = KnotenFuer(von, bis, marke);
                        ableitungen_.push_back({e, l, r, art, gelesen});
                    }
                }
            }
        }
    }
}

bool Zerlegung::Aufbauen() {
    // Shorter stretches first, so that both sides of a join are complete when it is tried.
    g_.Termstrecken([&](int von, int bis) {
        const Sorte erste = g_[von].sorte;
        if (bis - von == 1) {
            if (erste == Sorte::Operand) {
                KnotenFuer(von, bis, Marke::Leer);
            }
            return;
        }
        if (erste == Sorte::Minus) {
            Negationen(von, bis);
        }
        for (int p = von + 1; p < bis - 1; ++p) {
            if (g_[p].sorte == Sorte::Operator) {
                Verknuepfungen(von, bis, p);
            }
        }
    });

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
