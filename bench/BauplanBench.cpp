// How long the planner takes for the tasks the game makes, level by level, and for the tasks
// that need an exchange, which make it search the most.
#include "game/AufgabeErzeugen.h"
#include "game/Bauplan.h"
#include "game/SaatZufall.h"

#include <benchmark/benchmark.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace quirlan {
namespace {

constexpr int PunkteFuerLevel[] = {0, 1, 21, 42, 84, 147};

std::vector<std::string> Aufgaben(int level, int anzahl) {
    SaatZufall zufall(static_cast<std::uint32_t>(100 + level));
    TermStapel stapel;
    std::vector<std::string> aufgaben;
    for (int i = 0; i < anzahl; ++i) {
        Spiel spiel{PunkteFuerLevel[level], level, {}};
        AufgabeErzeugen(spiel, stapel, zufall);
        aufgaben.push_back(spiel.Aufgabe);
    }
    return aufgaben;
}

void Planen(benchmark::State& state, const std::vector<std::string>& aufgaben) {
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(BauplanFinden(aufgaben[i]));
        i = (i + 1) % aufgaben.size();
    }
    state.SetItemsProcessed(state.iterations());
}

// One task after the other from a fixed set of 1,000 generated at this level.
void BM_BauplanJeLevel(benchmark::State& state) {
    const auto aufgaben = Aufgaben(static_cast<int>(state.range(0)), 1000);
    Planen(state, aufgaben);
}
BENCHMARK(BM_BauplanJeLevel)->DenseRange(1, 5)->ArgName("Level");

// Only level-5 tasks whose cheapest build needs an exchange.
void BM_BauplanMitTausch(benchmark::State& state) {
    std::vector<std::string> aufgaben;
    for (const std::string& a : Aufgaben(5, 20000)) {
        if (const auto plan = BauplanFinden(a); plan && AnzahlTausche(*plan) > 0) {
            aufgaben.push_back(a);
        }
    }
    state.counters["Aufgaben"] = static_cast<double>(aufgaben.size());
    Planen(state, aufgaben);
}
BENCHMARK(BM_BauplanMitTausch);

// Single texts: one exchange, two exchanges, and a term with no build, which makes the search
// try every state.
void BM_BauplanText(benchmark::State& state, const char* aufgabe) {
    Planen(state, {aufgabe});
}
BENCHMARK_CAPTURE(BM_BauplanText, EinTausch, "a + b * c ^ d");
BENCHMARK_CAPTURE(BM_BauplanText, ZweiTausche, "( a + b ) * ( c + d ) : ( ( e + f ) * ( g + h ) )");
BENCHMARK_CAPTURE(BM_BauplanText, Unmoeglich, "( a + b ) * ( c + d ) + ( e + f ) * ( g + h )");

} // namespace
} // namespace quirlan
