// How long checking a teacher's list takes (`quirlan --aufgaben DATEI --pruefen`): a long list of
// long tasks, and the largest list the size limit lets in. Beside each, the planner alone on the
// same lines, the bulk of the work.
#include "aufgabenliste/Aufgabenliste.h"
#include "bauplan/Bauplan.h"
#include "game/Zufall.h"

#include <benchmark/benchmark.h>

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace quirlan {
namespace {

// A term of this many operations as a pupil could build it: take-overs, operations, negations
// and exchanges drawn at random, within the three slots.
std::string Zufallsbau(SaatZufall& zufall, int operationen) {
    TermStapel stapel;
    int belegt = 0;
    int rest = operationen;
    while (rest > 0 || belegt > 1) {
        // Each slot beyond the first still needs an operation that joins it.
        const bool nurVerknuepfen = belegt >= 2 && rest == belegt - 1;
        const int wahl = nurVerknuepfen ? 0 : zufall.Zufall(10);
        if (belegt >= 2 && wahl < 4) {
            stapel.Verknuepfen(static_cast<Rechenart>(zufall.Zufall(5)));
            --belegt;
            --rest;
        } else if (belegt >= 1 && wahl == 4 && rest > belegt - 1) {
            stapel.Gegenzahl();
            --rest;
        } else if (belegt >= 2 && wahl == 5) {
            stapel.Tauschen(belegt == 2 ? Paar::Mem0Mem1 : static_cast<Paar>(zufall.Zufall(3)));
        } else if (belegt < 3 && rest >= belegt) {
            stapel.Uebernehmen(zufall.Zufall(3) == 0
                                   ? std::to_string(zufall.Zufall(100))
                                   : std::string(1, static_cast<char>('a' + zufall.Zufall(20))));
            ++belegt;
        }
    }
    return stapel.Mem0.Text;
}

// A list file of such terms: this many lines, or as many as fit under the size limit (0).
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
