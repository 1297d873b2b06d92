#include "Tipp.h"

#include "BauplanSuche.h"
#include "BauplanText.h"
#include "BauplanZerlegung.h"

#include <tuple>
#include <variant>

namespace quirlan {
namespace {

// Stacks the search may visit before the way from the empty stack is taken instead: tens of
// milliseconds, and far more than any task of the game needs.
constexpr std::size_t HoechstensStapel = 20000;

std::tuple<int, int> Kosten(const Weg& weg) {
    return {weg.tausche, weg.aktionen};
}

Weg Mit(Bauplan plan, bool widerrufen) {
    const int tausche = AnzahlTausche(plan);
    const int aktionen = static_cast<int>(plan.size()) + (widerrufen ? 1 : 0);
    return {widerrufen, std::move(plan), tausche, aktionen};
}

} // namespace

std::optional<Weg> WegZurAufgabe(std::string_view aufgabe, const TermStapel& stapel,
                                 bool widerrufbar) {
    if (stapel.Mem0.Text == aufgabe) {
        return Weg{};
    }
    auto vomLeeren = BauplanFinden(aufgabe);
    if (!vomLeeren) {
        return std::nullopt;
    }
    Weg bester = Mit(std::move(*vomLeeren), false);
    const auto gelesen = bauplan::Gliederung::Aus(aufgabe);
    const auto& g = std::get<bauplan::Gliederung>(gelesen); // it has a build, so it reads
    bauplan::Zerlegung z(g);
    z.Aufbauen();
    const auto versuchen = [&](const std::array<Slot, 3>& slots, bool widerrufen) {
        auto ab = bauplan::GuenstigsterBauAb(z, slots, HoechstensStapel);
        if (ab.plan) {
            Weg weg = Mit(std::move(*ab.plan), widerrufen);
            if (Kosten(weg) < Kosten(bester)) {
                bester = std::move(weg);
            }
        }
    };
    versuchen({stapel.Mem0, stapel.Mem1, stapel.Mem2}, false);
    if (widerrufbar) {
        versuchen(stapel.Undo, true);
    }
    return bester;
}

} // namespace quirlan
