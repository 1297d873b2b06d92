// Each action knows the parts it joins: their structures move into the new one, shifted to where
// their text now stands.
#include "Aufbau.h"

#include "Klammern.h"

#include <utility>

namespace quirlan {
namespace {

// Each side of a bracket pair is two bytes, as Geklammert writes "( " and " )".
constexpr std::size_t KlammerBreite = 2; // "( " before, " )" after

// Appends the parts of teil, shifted by versatz and, where they were set in brackets, widened.
int Einfuegen(std::vector<Aufbau::Teil>& teile, const Aufbau& teil, std::size_t versatz,
              bool geklammert) {
    // The appended parts' links and rechts count from 0 within teil, so they move up by the number
    // of parts already here.
    const int erster = static_cast<int>(teile.size());
    for (Aufbau::Teil t : teil.teile) {
        // A bracketed operand's text starts after "( ". "a" at [0,1), set at versatz 0 in
        // brackets, moves to [2,3).
        const std::size_t innen = versatz + (geklammert ? KlammerBreite : 0);
        t.von += innen;
        t.bis += innen;
        t.klammerVon += innen;
        t.klammerBis += innen;
        t.links += t.links >= 0 ? erster : 0;
        t.rechts += t.rechts >= 0 ? erster : 0;
        teile.push_back(t);
    }
    // Only teil's whole, its last part, owns the brackets. In that example klammerVon falls back
    // to 0 and klammerBis grows to 5.
    if (geklammert) {
        teile.back().klammerVon -= KlammerBreite;
        teile.back().klammerBis += KlammerBreite;
    }
    return static_cast<int>(teile.size()) - 1;
}

} // namespace

// TermStapel's actions call its own Sichern, not this one. So each action below copies aufbau_
// into undoAufbau_ itself.
void AufbauStapel::Sichern() {
    TermStapel::Sichern();
    undoAufbau_ = aufbau_;
}

void AufbauStapel::Zuruecknehmen() {
    TermStapel::Zuruecknehmen();
    aufbau_ = undoAufbau_;
}

void AufbauStapel::Uebernehmen(const std::string& operand) {
    undoAufbau_ = aufbau_;
    TermStapel::Uebernehmen(operand);
    // The new operand is one part over its whole text. The older structures shift down with the
    // slots, and slot 2's is dropped.
    aufbau_ = {Aufbau{{Aufbau::Teil{.bis = operand.size(), .klammerBis = operand.size()}}},
               std::move(aufbau_[0]), std::move(aufbau_[1])};
}

void AufbauStapel::Tauschen(Paar paar) {
    undoAufbau_ = aufbau_;
    TermStapel::Tauschen(paar);
    switch (paar) {
    case Paar::Mem0Mem1:
        std::swap(aufbau_[0], aufbau_[1]);
        break;
    case Paar::Mem1Mem2:
        std::swap(aufbau_[1], aufbau_[2]);
        break;
    case Paar::Mem0Mem2:
        std::swap(aufbau_[0], aufbau_[2]);
        break;
    }
}

void AufbauStapel::Leeren() {
    undoAufbau_ = aufbau_;
    TermStapel::Leeren();
    aufbau_ = {};
}

void AufbauStapel::Gegenzahl() {
    undoAufbau_ = aufbau_;
    if (AufbauVon(0) == nullptr) {
        TermStapel::Gegenzahl();
        aufbau_[0] = {};
        return;
    }
    Aufbau neu;
    // Bracketing is read from Mem0 before the base call replaces it. Negating "a + b" gives "-( a
    // + b )": "a" moves to 3, and the whole's brackets span [1,10).
    const int x = Einfuegen(neu.teile, aufbau_[0], 1, GegenzahlKlammert(Mem0));
    TermStapel::Gegenzahl();
    neu.teile.push_back({.art = Aufbau::Art::Gegenzahl,
                         .bis = Mem0.Text.size(),
                         .klammerBis = Mem0.Text.size(),
                         .links = x});
    aufbau_[0] = std::move(neu);
}

void AufbauStapel::Verknuepfen(Rechenart art) {
    undoAufbau_ = aufbau_;
    // Without both structures the result gets none. The rest moves as Nachruecken moves the slots.
    if (AufbauVon(0) == nullptr || AufbauVon(1) == nullptr) {
        TermStapel::Verknuepfen(art);
        aufbau_ = {Aufbau{}, std::move(aufbau_[2]), Aufbau{}};
        return;
    }
    const bool linksGeklammert = LinksKlammern(art, Mem1);
    const bool rechtsGeklammert = RechtsKlammern(art, Mem0);
    Aufbau neu;
    const int links = Einfuegen(neu.teile, aufbau_[1], 0, linksGeklammert);
    // This is read before the base call pulls Mem2 into Mem1. For Mem1 "a + b", Mem0 "c" and
    // Produkt, the left side is bracketed, so the right starts at 5 + 4 + 3 = 12 in "( a + b ) *
    // c".
    const std::size_t rechtsAb =
        Mem1.Text.size() + (linksGeklammert ? 2 * KlammerBreite : 0) + Verbinder(art).size();
    const int rechts = Einfuegen(neu.teile, aufbau_[0], rechtsAb, rechtsGeklammert);
    TermStapel::Verknuepfen(art);
    neu.teile.push_back({.art = Aufbau::Art::Verknuepfung,
                         .rechenart = art,
                         .bis = Mem0.Text.size(),
                         .klammerBis = Mem0.Text.size(),
                         .links = links,
                         .rechts = rechts});
    aufbau_ = {std::move(neu), std::move(aufbau_[2]), Aufbau{}};
}

const Aufbau* AufbauStapel::AufbauVon(int slot) const {
    const auto i = static_cast<std::size_t>(slot);
    const Slot& s = i == 0 ? Mem0 : i == 1 ? Mem1 : Mem2;
    const Aufbau& a = aufbau_[i];
    // A text set around this class: the structure kept is another term's.
    if (a.teile.empty() || a.teile.back().klammerBis != s.Text.size()) {
        return nullptr;
    }
    return &a;
}

} // namespace quirlan
