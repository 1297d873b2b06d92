// How long the value check takes on what a pupil compares: generated tasks of level 5 and terms
// of 64 operations, each against the term with its outermost parts swapped. Beside it, on the
// same pairs, the explanation of the difference that every "nein!" already makes.
#include "Zufallsbau.h"

#include "bauplan/Termlesen.h"
#include "bauplan/Unterschied.h"
#include "game/AufgabeErzeugen.h"
#include "wert/Wert.h"

#include <benchmark/benchmark.h>

#include <string>
#include <utility>
#include <vector>

namespace quirlan {
namespace {

// The text with the outermost operation's parts swapped, as written: "b * c + a" for
// "a + b * c"; a mistake of value for a difference, quotient or power, of structure for the rest.
std::string Vertauscht(const std::string& text) {
    const auto l = Lesen(text);
    const Lesung::Knoten& w = (*l)[l->wurzel];
    if (w.art != Lesung::Art::Verknuepfung) {
        return "-( " + text + " )";
    }
    return std::string((*l)[w.rechts].geschrieben) + std::string(Verbinder(w.rechenart)) +
           std::string((*l)[w.links].geschrieben);
}

using Paare = std::vector<std::pair<std::string, std::string>>;

// 1,000 pairs: generated tasks of level 5 (one to six operations), or random builds of 64.
Paare Erzeugen(int operationen) {
    SaatZufall zufall(2024);
    Spiel spiel;
    spiel.Punkte = 200;
    spiel.Level = 5;
    TermStapel stapel;
    Paare paare;
    for (int i = 0; i < 1000; ++i) {
        std::string aufgabe;
        if (operationen == 0) {
            AufgabeErzeugen(spiel, stapel, zufall);
            aufgabe = spiel.Aufgabe;
        } else {
            aufgabe = Zufallsbau(zufall, operationen);
        }
        paare.emplace_back(aufgabe, Vertauscht(aufgabe));
    }
    return paare;
}

template <typename Vergleich> void Messen(benchmark::State& state, Vergleich vergleich) {
    const Paare paare = Erzeugen(static_cast<int>(state.range(0)));
    int wahr = 0; // pairs of the same value, or with a difference explained
    for (auto _ : state) {
        wahr = 0;
        for (const auto& [aufgabe, term] : paare) {
            wahr += vergleich(aufgabe, term) ? 1 : 0;
        }
    }
    state.counters["Paare"] = static_cast<double>(paare.size());
    state.counters["wahr"] = static_cast<double>(wahr);
    state.counters["je Paar"] = benchmark::Counter(static_cast<double>(paare.size()),
                                                   benchmark::Counter::kIsIterationInvariantRate |
                                                       benchmark::Counter::kInvert);
}

void BM_GleicherWert(benchmark::State& state) {
    Messen(state, [](const std::string& a, const std::string& b) { return GleicherWert(a, b); });
}

void BM_Erklaeren(benchmark::State& state) {
    Messen(state, [](const std::string& a, const std::string& b) {
        const auto e = Erklaeren(a, b);
        benchmark::DoNotOptimize(e);
        return e.has_value();
    });
}

// Level 5 (0: generated tasks), and random builds of 64 operations.
void Reihen(benchmark::internal::Benchmark* b) {
    b->ArgName("Operationen")->Arg(0)->Arg(64)->Unit(benchmark::kMillisecond);
}
BENCHMARK(BM_GleicherWert)->Apply(Reihen);
BENCHMARK(BM_Erklaeren)->Apply(Reihen);

} // namespace
} // namespace quirlan
