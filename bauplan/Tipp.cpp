// Tips: the way from the pupil's slots, and from those that undo brings back, by the planner's
// search from given slots (BauplanSuche), checked on the real stack.
#include "Tipp.h"

#include "BauplanSuche.h"
#include "BauplanTabelle.h"
#include "BauplanText.h"
#include "BauplanZerlegung.h"

#include <algorithm>
#include <array>
#include <tuple>
#include <variant>

namespace quirlan {
namespace {

std::tuple<int, int, std::size_t> Kosten(const Weg& weg) {
    return {weg.tausche, weg.aktionen, weg.verdraengt.size()};
}

// The slots whose part of the task the plan pushes off: follows where each slot's term goes.
std::vector<int> Verdraengt(const Bauplan& plan, const std::array<bool, 3>& teil) {
    std::array<int, 3> herkunft{};
    for (int i = 0; i < 3; ++i) {
        herkunft[static_cast<std::size_t>(i)] = teil[static_cast<std::size_t>(i)] ? i : -1;
    }
    std::vector<int> verdraengt;
    for (const Schritt& s : plan) {
        switch (s.art) {
        case Aktion::VariableUebernehmen:
        case Aktion::ZahlUebernehmen:
            if (herkunft[2] >= 0) {
                verdraengt.push_back(herkunft[2]);
            }
            herkunft = {-1, herkunft[0], herkunft[1]};
            break;
        case Aktion::Gegenzahl:
            herkunft[0] = -1;
            break;
        case Aktion::TauschTermSpeicher1:
            std::swap(herkunft[0], herkunft[1]);
            break;
        case Aktion::TauschSpeicher1Speicher2:
            std::swap(herkunft[1], herkunft[2]);
            break;
        case Aktion::TauschTermSpeicher2:
            std::swap(herkunft[0], herkunft[2]);
            break;
        default: // a join uses both upper terms
            herkunft = {-1, herkunft[2], -1};
            break;
        }
    }
    std::sort(verdraengt.begin(), verdraengt.end());
    return verdraengt;
}

} // namespace

std::optional<Weg> WegZurAufgabe(std::string_view aufgabe, const TermStapel& stapel,
                                 bool widerrufbar) {
    if (stapel.Mem0.Text == aufgabe) {
        return Weg{};
    }
    if (aufgabe.size() > HoechstensZeichen) {
        return std::nullopt;
    }
    const auto gelesen = bauplan::Gliederung::Aus(aufgabe);
    std::optional<bauplan::Bautabelle> tabelle;
    auto vomLeeren = bauplan::PlanenGelesen(aufgabe, gelesen, tabelle).plan;
    if (!vomLeeren) {
        return std::nullopt;
    }
    const auto& g = std::get<bauplan::Gliederung>(gelesen); // it has a build, so it reads
    // The nodes of the text, made only when some slot may hold a part of it: slots without one
    // only sink, and the build from the empty stack is the cheapest way from them.
    std::optional<bauplan::Zerlegung> z;
    std::optional<Weg> bester;
    const auto versuchen = [&](const std::array<Slot, 3>& slots, bool widerrufen) {
        if (std::none_of(slots.begin(), slots.end(), [&](const Slot& s) {
                return !s.IsEmpty() && aufgabe.find(s.Text) != std::string_view::npos;
            })) {
            return;
        }
        if (!z) {
            z.emplace(g);
            z->Aufbauen();
        }
        auto ab = bauplan::GuenstigsterBauAb(*z, *tabelle, slots);
        if (!ab) {
            return;
        }
        // The way is only as good as the search's picture of the stack: check it on the real one.
        TermStapel probe = stapel;
        if (widerrufen) {
            probe.Zuruecknehmen();
        }
        for (const Schritt& s : ab->plan) {
            Ausfuehren(probe, s);
        }
        if (probe.Mem0.Text != aufgabe) {
            return;
        }
        Weg weg{widerrufen, std::move(ab->plan), ab->tausche, 0, {}};
        weg.aktionen = static_cast<int>(weg.plan.size()) + (widerrufen ? 1 : 0);
        if (!widerrufen) {
            weg.verdraengt = Verdraengt(weg.plan, ab->teil);
        }
        if (!bester || Kosten(weg) < Kosten(*bester)) {
            bester = std::move(weg);
        }
    };
    versuchen({stapel.Mem0, stapel.Mem1, stapel.Mem2}, false);
    // The search, where it ran, weighed the build from the empty stack too.
    if (!bester) {
        bester = Weg{false, std::move(*vomLeeren), 0, 0, {}};
        bester->tausche = AnzahlTausche(bester->plan);
        bester->aktionen = static_cast<int>(bester->plan.size());
    }
    if (widerrufbar) {
        versuchen(stapel.Undo, true);
    }
    return bester;
}

std::optional<LetzteAktion> LetzteAktionVon(const TermStapel& stapel) {
    const std::array jetzt{stapel.Mem0, stapel.Mem1, stapel.Mem2};
    if (stapel.Undo == jetzt) {
        return std::nullopt;
    }
    TermStapel vorher;
    vorher.Mem0 = stapel.Undo[0];
    vorher.Mem1 = stapel.Undo[1];
    vorher.Mem2 = stapel.Undo[2];
    // Which action turns the slots before into these: tried on the real stack.
    const auto ergibt = [&](auto&& aktion) {
        TermStapel probe = vorher;
        aktion(probe);
        return std::array{probe.Mem0, probe.Mem1, probe.Mem2} == jetzt;
    };
    for (const Rechenart art : {Rechenart::Summe, Rechenart::Differenz, Rechenart::Produkt,
                                Rechenart::Quotient, Rechenart::Potenz}) {
        if (!vorher.Mem0.IsEmpty() && !vorher.Mem1.IsEmpty() &&
            ergibt([art](TermStapel& s) { s.Verknuepfen(art); })) {
            return LetzteAktion{Letzte::Verbunden, art, {}, vorher.Mem1.Text, vorher.Mem0.Text};
        }
    }
    if (!vorher.Mem0.IsEmpty() && ergibt([](TermStapel& s) { s.Gegenzahl(); })) {
        return LetzteAktion{Letzte::Gegenzahl, {}, {}, vorher.Mem0.Text, {}};
    }
    for (const Paar paar : {Paar::Mem0Mem1, Paar::Mem1Mem2, Paar::Mem0Mem2}) {
        if (ergibt([paar](TermStapel& s) { s.Tauschen(paar); })) {
            return LetzteAktion{Letzte::Getauscht, {}, paar, {}, {}};
        }
    }
    if (!stapel.Mem0.IsEmpty() && ergibt([&](TermStapel& s) { s.Uebernehmen(stapel.Mem0.Text); })) {
        return LetzteAktion{Letzte::Uebernommen, {}, {}, stapel.Mem0.Text, vorher.Mem2.Text};
    }
    return LetzteAktion{};
}

} // namespace quirlan
