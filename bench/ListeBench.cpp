// How long checking a teacher's list takes (`quirlan --aufgaben DATEI --pruefen`): a long list of
// long tasks, and the largest list the size limit lets in. Beside each, the planner alone on the
// same lines, the bulk of the work.
#include "Zufallsbau.h"

#include "aufgabenliste/Aufgabenliste.h"
#include "bauplan/Bauplan.h"

#include <benchmark/benchmark.h>

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace quirlan {
namespace {

// A list file of random terms (Zufallsbau): this many lines, or as many as fit under the size limit
// (0).
std::string Liste(int zeilen, int operationen) {
    SaatZufall zufall(2024);
    std::string inhalt = "# Zufällige Bauten mit " + std::to_string(operationen) + " Operationen\n";
    for (int i = 0; zeilen == 0 || i < zeilen; ++i) {
        const std::string zeile = Zufallsbau(zufall, operationen) + "\n";
        if (inhalt.size() + zeile.size() > HoechstensBytes) {
            break;
        }
        inhalt += zeile;
    }
    return inhalt;
}

void Zaehlen(benchmark::State& state, const std::string& inhalt, std::size_t zeilen) {
    state.counters["Zeilen"] = static_cast<double>(zeilen);
    state.counters["KiB"] = static_cast<double>(inhalt.size()) / 1024.0;
}

// The whole check: text, line ends, comments, and every line planned that fits the task line (a
// line too wide is refused before it is planned).
void BM_ListePruefen(benchmark::State& state) {
    const std::string inhalt =
        Liste(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    Aufgabenliste liste;
    for (auto _ : state) {
        liste = ListeLesen(inhalt);
        benchmark::DoNotOptimize(liste);
    }
    Zaehlen(state, inhalt, liste.aufgaben.size() + liste.meldungen.size());
    // Each term was made on the three slots, so every message is of a line too wide to show.
    state.counters["Meldungen"] = static_cast<double>(liste.meldungen.size());
}

// The planner alone on the same lines.
void BM_ListePlanen(benchmark::State& state) {
    const std::string inhalt =
        Liste(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    std::vector<std::string_view> zeilen;
    for (std::string_view rest = inhalt; !rest.empty();) {
        const std::size_t ende = rest.find('\n');
        if (rest.front() != '#') {
            zeilen.push_back(rest.substr(0, ende));
        }
        rest.remove_prefix(ende + 1);
    }
    for (auto _ : state) {
        for (const std::string_view zeile : zeilen) {
            benchmark::DoNotOptimize(Planen(zeile));
        }
    }
    Zaehlen(state, inhalt, zeilen.size());
}

// 2,000 lines of 64 operations; lines of 100 operations, the planner's limit, up to 1 MiB; and
// lines of 12 operations, which mostly fit the task line, up to 1 MiB.
void Reihen(benchmark::internal::Benchmark* b) {
    b->ArgNames({"Zeilen", "Operationen"})
        ->Args({2000, 64})
        ->Args({0, HoechstensRechenschritte})
        ->Args({0, 12})
        ->Unit(benchmark::kMillisecond);
}
BENCHMARK(BM_ListePruefen)->Apply(Reihen);
BENCHMARK(BM_ListePlanen)->Apply(Reihen);

} // namespace
} // namespace quirlan
