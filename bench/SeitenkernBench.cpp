// The core's calls behind a tip (H) and the tree view (B) on the page, natively: the page's
// benchmark (bench/web/SeitenBench.mjs) runs this beside the same calls in its WebAssembly and
// prints both medians.
#include "baum/Baum.h"
#include "baum/BaumSvg.h"
#include "game/Zufall.h"
#include "partie/Partie.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace quirlan {
namespace {

// Seeds the page's benchmark uses in turn.
constexpr std::uint32_t Saaten = 15;

// A level-5 game with this seed and its help closed, as the page is before H.
std::unique_ptr<Partie> Level5(std::uint32_t saat) {
    auto partie = std::make_unique<Partie>(std::make_unique<SaatZufall>(saat));
    partie->LevelVorgeben(5);
    partie->Beginnen();
    partie->Klicken(Element::DokuB);
    return partie;
}

// The first tip on a task just shown.
void SeiteTipp(benchmark::State& state) {
    std::uint32_t saat = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto partie = Level5(saat++ % Saaten);
        state.ResumeTiming();
        const bool gezeigt = partie->Tipp();
        state.PauseTiming();
        if (!gezeigt) {
            state.SkipWithError("no tip on a task just shown");
            break;
        }
        partie.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(SeiteTipp)->Unit(benchmark::kMillisecond);

// The four trees and their SVG, as the page asks for them after every act.
void SeiteBaeume(benchmark::State& state) {
    const auto partie = Level5(1);
    const AufbauStapel& s = partie->Stapel();
    for (auto _ : state) {
        for (const Baum& baum :
             Ansichtsbaeume(partie->Zeigen().aufgabe, {s.Mem0.Text, s.AufbauVon(0)},
                            {s.Mem1.Text, s.AufbauVon(1)}, {s.Mem2.Text, s.AufbauVon(2)})) {
            benchmark::DoNotOptimize(BaumSvg(baum));
        }
    }
}
BENCHMARK(SeiteBaeume)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace quirlan

BENCHMARK_MAIN();
