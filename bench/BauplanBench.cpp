// How long the planner takes for the tasks the game makes, level by level, and for the tasks
// that need exchanges, which make it search the most.
#include "bauplan/Bauplan.h"
#include "game/AufgabeErzeugen.h"
#include "game/Zufall.h"

#include <benchmark/benchmark.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace quirlan {
namespace {

// Some points, as a pupil past the first task has: the generator only looks at whether there are
// any.
constexpr int EinigePunkte = 1;

std::vector<std::string> Aufgaben(int level, int anzahl) {
    SaatZufall zufall(static_cast<std::uint32_t>(100 + level));
    TermStapel stapel;
    std::vector<std::string> aufgaben;
    for (int i = 0; i < anzahl; ++i) {
        Spiel spiel{EinigePunkte, level, {}};
        AufgabeErzeugen(spiel, stapel, zufall);
        aufgaben.push_back(spiel.Aufgabe);
    }
    return aufgaben;
}

// The generated level-5 tasks whose cheapest build needs this many exchanges.
std::vector<std::string> AufgabenMitTauschen(int anzahlAufgaben, int tausche) {
    std::vector<std::string> aufgaben;
    for (const std::string& a : Aufgaben(5, anzahlAufgaben)) {
        if (const auto plan = BauplanFinden(a); plan && AnzahlTausche(*plan) == tausche) {
            aufgaben.push_back(a);
        }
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
    state.counters["Aufgaben"] = static_cast<double>(aufgaben.size());
}

// One task after the other from a fixed set of 1,000 generated at this level.
void BM_BauplanJeLevel(benchmark::State& state) {
    Planen(state, Aufgaben(static_cast<int>(state.range(0)), 1000));
}
BENCHMARK(BM_BauplanJeLevel)->DenseRange(1, 5)->ArgName("Level");

// Only level-5 tasks whose cheapest build needs one exchange, about 2 in 100.
void BM_BauplanEinTausch(benchmark::State& state) {
    static const std::vector<std::string> aufgaben = AufgabenMitTauschen(20000, 1);
    Planen(state, aufgaben);
}
BENCHMARK(BM_BauplanEinTausch);

// Single texts: one exchange, two exchanges, and a term with no build, which makes the search
// try every state.
void BM_BauplanText(benchmark::State& state, const std::string& aufgabe) {
    Planen(state, {aufgabe});
}
BENCHMARK_CAPTURE(BM_BauplanText, EinTausch, "a + b * c ^ d");
BENCHMARK_CAPTURE(BM_BauplanText, ZweiTausche, "( a + b ) * ( c + d ) : ( ( e + f ) * ( g + h ) )");
BENCHMARK_CAPTURE(BM_BauplanText, Unmoeglich, "( a + b ) * ( c + d ) + ( e + f ) * ( g + h )");

} // namespace
} // namespace quirlan

// The slowest generated tasks, those that need two exchanges (about 1 in 10,000): all of them
// in turn, then each on its own line, so that the worst case can be read off. Found among 200,000
// level-5 tasks of a fixed seed when the program starts, which takes a few seconds.
int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    const std::vector<std::string> zweiTausche = quirlan::AufgabenMitTauschen(200000, 2);
    benchmark::RegisterBenchmark("BM_BauplanZweiTausche", quirlan::Planen, zweiTausche);
    for (const std::string& aufgabe : zweiTausche) {
        benchmark::RegisterBenchmark(("BM_BauplanZweiTausche/" + aufgabe).c_str(),
                                     quirlan::BM_BauplanText, aufgabe);
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
