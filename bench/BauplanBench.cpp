// How long the planner takes: for the tasks the game makes, level by level and the slowest of
// them, and for texts far beyond task size, by length from 8 to 64 operations, buildable or not.
#include "bauplan/Bauplan.h"
#include "bauplan/Tipp.h"
#include "game/AufgabeErzeugen.h"
#include "game/Zufall.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <variant>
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

// The best of some runs of one text, in microseconds: the text's own time, without the noise.
double BesteZeit(const std::string& text, int laeufe) {
    double beste = 1e9;
    for (int i = 0; i < laeufe; ++i) {
        const auto beginn = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(Planen(text));
        beste = std::min(beste, std::chrono::duration<double, std::micro>(
                                    std::chrono::steady_clock::now() - beginn)
                                    .count());
    }
    return beste;
}

void Messen(benchmark::State& state, const std::vector<std::string>& texte) {
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(Planen(texte[i]));
        i = (i + 1) % texte.size();
    }
    state.SetItemsProcessed(state.iterations());
    state.counters["Texte"] = static_cast<double>(texte.size());
}

// One task after the other from a fixed set of 1,000 generated at this level.
void BM_BauplanJeLevel(benchmark::State& state) {
    Messen(state, Aufgaben(static_cast<int>(state.range(0)), 1000));
}
BENCHMARK(BM_BauplanJeLevel)->DenseRange(1, 5)->ArgName("Level");

// Only level-5 tasks whose cheapest build needs one exchange, about 2 in 100.
void BM_BauplanEinTausch(benchmark::State& state) {
    static const std::vector<std::string> aufgaben = AufgabenMitTauschen(20000, 1);
    Messen(state, aufgaben);
}
BENCHMARK(BM_BauplanEinTausch);

// Single texts: one exchange, two exchanges, a term with no build on three slots, and the
// slowest generated task for the planner before its table, which needed two exchanges.
void BM_BauplanText(benchmark::State& state, const std::string& text) {
    Messen(state, {text});
}
BENCHMARK_CAPTURE(BM_BauplanText, EinTausch, "a + b * c ^ d");
BENCHMARK_CAPTURE(BM_BauplanText, ZweiTausche, "( a + b ) * ( c + d ) : ( ( e + f ) * ( g + h ) )");
BENCHMARK_CAPTURE(BM_BauplanText, Unmoeglich, "( a + b ) * ( c + d ) + ( e + f ) * ( g + h )");
BENCHMARK_CAPTURE(BM_BauplanText, FrueherLangsamste, "( -51 ) - ( -25 ) * u - g ^ j * f ^ m");

// Texts beyond task size, as a teacher's list may hold them, by their number of operations.
// Each family is written by the core's own operations, so each text is one that the stack
// writes; 20 texts of each size in turn.
class Texte {
public:
    explicit Texte(std::uint32_t saat) : zufall_(saat) {}

    std::string Operand() { return std::string(1, static_cast<char>('a' + zufall_.Zufall(20))); }
    Rechenart Art(int arten) { return static_cast<Rechenart>(zufall_.Zufall(arten)); }

    // Flat chains: operands and operators side by side, with precedence doing the grouping.
    std::string Kette(int operationen, const std::vector<Rechenart>& arten) {
        std::string text = Operand();
        for (int i = 0; i < operationen; ++i) {
            text += Verbinder(
                arten[static_cast<std::size_t>(zufall_.Zufall(static_cast<int>(arten.size())))]);
            text += Operand();
        }
        return text;
    }

    // A term built right to left, "a - ( b - ( c - ... ) )": each level needs a slot or an
    // exchange.
    std::string Rechtsgeschachtelt(int operationen) {
        Slot rechts{Operand(), Marke::Leer};
        for (int i = 0; i < operationen; ++i) {
            TermStapel st;
            st.Mem1 = {Operand(), Marke::Leer};
            st.Mem0 = rechts;
            st.Verknuepfen(Art(4));
            rechts = st.Mem0;
        }
        return rechts.Text;
    }

    // A term of random shape, negations included.
    Slot Baum(int operationen) {
        if (operationen == 0) {
            return {Operand(), Marke::Leer};
        }
        if (zufall_.Zufall(8) == 0) {
            TermStapel st;
            st.Mem0 = Baum(operationen - 1);
            st.Gegenzahl();
            return st.Mem0;
        }
        const int links = zufall_.Zufall(operationen);
        TermStapel st;
        st.Mem1 = Baum(links);
        st.Mem0 = Baum(operationen - 1 - links);
        st.Verknuepfen(Art(5));
        return st.Mem0;
    }

    // A balanced tree of sums and products, "( a + b ) * ( c + d ) + ...": from 16 operations on
    // it needs more than three slots, and no build exists.
    Slot Ausgewogen(int operationen, int tiefe = 0) {
        if (operationen == 0) {
            return {Operand(), Marke::Leer};
        }
        const int links = (operationen - 1) / 2;
        TermStapel st;
        st.Mem1 = Ausgewogen(links, tiefe + 1);
        st.Mem0 = Ausgewogen(operationen - 1 - links, tiefe + 1);
        st.Verknuepfen(tiefe % 2 == 0 ? Rechenart::Produkt : Rechenart::Summe);
        return st.Mem0;
    }

private:
    SaatZufall zufall_;
};

// The texts in turn; the counter Max_us is the slowest text on its own (the best of five runs
// each), so that no text of the family hides behind the others.
void Familie(benchmark::State& state, const std::function<std::string(Texte&, int)>& text) {
    Texte texte(static_cast<std::uint32_t>(state.range(0)));
    std::vector<std::string> liste;
    for (int i = 0; i < 20; ++i) {
        liste.push_back(text(texte, static_cast<int>(state.range(0))));
    }
    double langsamste = 0;
    for (const std::string& t : liste) {
        langsamste = std::max(langsamste, BesteZeit(t, 5));
    }
    Messen(state, liste);
    state.counters["Max_us"] = langsamste;
}

// Any of the five operations; sums and differences; sums of products, which have the most ways
// of grouping that the planner must weigh.
void BM_LangKette(benchmark::State& state) {
    Familie(state, [](Texte& t, int n) {
        return t.Kette(n, {Rechenart::Summe, Rechenart::Differenz, Rechenart::Produkt,
                           Rechenart::Quotient, Rechenart::Potenz});
    });
}
void BM_LangSumme(benchmark::State& state) {
    Familie(state, [](Texte& t, int n) {
        return t.Kette(n, {Rechenart::Summe, Rechenart::Differenz});
    });
}
void BM_LangSummeVonProdukten(benchmark::State& state) {
    Familie(state, [](Texte& t, int n) {
        return t.Kette(n, {Rechenart::Summe, Rechenart::Summe, Rechenart::Summe,
                           Rechenart::Differenz, Rechenart::Produkt});
    });
}
void BM_LangRechtsgeschachtelt(benchmark::State& state) {
    Familie(state, [](Texte& t, int n) { return t.Rechtsgeschachtelt(n); });
}
void BM_LangBaum(benchmark::State& state) {
    Familie(state, [](Texte& t, int n) { return t.Baum(n).Text; });
}
void BM_LangUnbaubar(benchmark::State& state) {
    Familie(state, [](Texte& t, int n) { return t.Ausgewogen(n).Text; });
}
BENCHMARK(BM_LangKette)->RangeMultiplier(2)->Range(8, 64)->ArgName("Operationen");
BENCHMARK(BM_LangSumme)->RangeMultiplier(2)->Range(8, 64)->ArgName("Operationen");
BENCHMARK(BM_LangSummeVonProdukten)->RangeMultiplier(2)->Range(8, 64)->ArgName("Operationen");
BENCHMARK(BM_LangRechtsgeschachtelt)->RangeMultiplier(2)->Range(8, 64)->ArgName("Operationen");
BENCHMARK(BM_LangBaum)->RangeMultiplier(2)->Range(8, 64)->ArgName("Operationen");
BENCHMARK(BM_LangUnbaubar)->RangeMultiplier(2)->Range(8, 64)->ArgName("Operationen");

// Tips for level-5 tasks from the stacks a pupil may have made: part of the cheapest build, then
// a few other actions (other operands, exchanges, joins, undo). Each of 2,000 stacks is timed on
// its own; the counters give the median, the 99th percentile and the slowest in microseconds,
// beside the target of 10,000. The planner from the empty stack, for the same tasks, is the row
// BM_BauplanJeLevel/Level:5.
void Tippzeiten(benchmark::State& state,
                const std::vector<std::pair<std::string, TermStapel>>& faelle) {
    std::vector<double> mikro;
    for (auto _ : state) {
        mikro.clear();
        for (const auto& [aufgabe, stapel] : faelle) {
            const auto beginn = std::chrono::steady_clock::now();
            benchmark::DoNotOptimize(WegZurAufgabe(aufgabe, stapel, true));
            mikro.push_back(
                std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - beginn)
                    .count());
        }
    }
    std::sort(mikro.begin(), mikro.end());
    state.counters["Median_us"] = mikro[mikro.size() / 2];
    state.counters["P99_us"] = mikro[mikro.size() * 99 / 100];
    state.counters["Max_us"] = mikro.back();
    state.counters["Ziel_us"] = 10000;
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(faelle.size()));
}

void BM_TippLevel5(benchmark::State& state) {
    SaatZufall zufall(5);
    std::vector<std::pair<std::string, TermStapel>> faelle;
    for (const std::string& aufgabe : Aufgaben(5, 2000)) {
        const Bauplan plan = *BauplanFinden(aufgabe);
        TermStapel stapel;
        const int gebaut = zufall.Zufall(static_cast<int>(plan.size()));
        for (int i = 0; i < gebaut; ++i) {
            Ausfuehren(stapel, plan[static_cast<std::size_t>(i)]);
        }
        for (int i = zufall.Zufall(4); i > 0; --i) {
            switch (zufall.Zufall(4)) {
            case 0:
                stapel.Uebernehmen(zufall.Zufall(2) == 0 ? "q" : "7");
                break;
            case 1:
                stapel.Tauschen(static_cast<Paar>(zufall.Zufall(3)));
                break;
            case 2:
                if (!stapel.Mem0.IsEmpty() && !stapel.Mem1.IsEmpty()) {
                    stapel.Verknuepfen(static_cast<Rechenart>(zufall.Zufall(5)));
                }
                break;
            default:
                stapel.Zuruecknehmen();
                break;
            }
        }
        faelle.emplace_back(aufgabe, stapel);
    }
    Tippzeiten(state, faelle);
}
BENCHMARK(BM_TippLevel5)->Unit(benchmark::kMillisecond);

// Tips for long texts by their operations and how much of the cheapest build is done (in
// percent): 10 flat chains, 10 right-nested terms and 10 of random shape, each with its stack at
// that stage; the counters as above. 16 operations is about the most a teacher's list line holds
// now that it must fit the task line; 64 and 100 are the planner's own range.
void BM_TippLang(benchmark::State& state) {
    const auto operationen = static_cast<int>(state.range(0));
    Texte texte(static_cast<std::uint32_t>(operationen));
    std::vector<std::pair<std::string, TermStapel>> faelle;
    for (int i = 0; i < 30; ++i) {
        const std::string text =
            i < 10   ? texte.Kette(operationen,
                                   {Rechenart::Summe, Rechenart::Differenz, Rechenart::Produkt,
                                    Rechenart::Quotient, Rechenart::Potenz})
            : i < 20 ? texte.Rechtsgeschachtelt(operationen)
                     : texte.Baum(operationen).Text;
        const auto plan = BauplanFinden(text);
        if (!plan) {
            continue;
        }
        TermStapel stapel;
        const auto gebaut = plan->size() * static_cast<std::size_t>(state.range(1)) / 100;
        for (std::size_t s = 0; s < gebaut; ++s) {
            Ausfuehren(stapel, (*plan)[s]);
        }
        faelle.emplace_back(text, stapel);
    }
    Tippzeiten(state, faelle);
    state.counters["Texte"] = static_cast<double>(faelle.size());
}
BENCHMARK(BM_TippLang)
    ->ArgsProduct({{16, 64, 100}, {0, 25, 50, 75, 95}})
    ->ArgNames({"Operationen", "Gebaut"})
    ->Unit(benchmark::kMillisecond);

} // namespace
} // namespace quirlan

namespace quirlan {
namespace {

// The generated tasks that take longest, each timed on its own (the best of three runs), among
// 200,000 of level 5 with a fixed seed: the search before the table was slowest on those that
// need two exchanges, the table on the longest texts.
std::vector<std::string> Langsamste(int anzahl) {
    std::vector<std::pair<double, std::string>> zeiten;
    for (const std::string& aufgabe : Aufgaben(5, 200000)) {
        zeiten.emplace_back(BesteZeit(aufgabe, 3), aufgabe);
    }
    std::partial_sort(zeiten.begin(), zeiten.begin() + anzahl, zeiten.end(), std::greater<>());
    std::vector<std::string> langsamste;
    for (int i = 0; i < anzahl; ++i) {
        langsamste.push_back(zeiten[static_cast<std::size_t>(i)].second);
    }
    return langsamste;
}

} // namespace
} // namespace quirlan

// Found when the program starts, which takes a few seconds: the generated tasks that need two
// exchanges (about 1 in 10,000), all of them in turn and then each on its own line, by the table
// and by the search before it; and the five slowest generated tasks for the table, each on its
// own line.
int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    const std::vector<std::string> zweiTausche = quirlan::AufgabenMitTauschen(200000, 2);
    benchmark::RegisterBenchmark("BM_BauplanZweiTausche", quirlan::Messen, zweiTausche);
    for (const std::string& aufgabe : zweiTausche) {
        benchmark::RegisterBenchmark(("BM_BauplanZweiTausche/" + aufgabe).c_str(),
                                     quirlan::BM_BauplanText, aufgabe);
    }
    for (const std::string& aufgabe : quirlan::Langsamste(5)) {
        benchmark::RegisterBenchmark(("BM_BauplanLangsamste/" + aufgabe).c_str(),
                                     quirlan::BM_BauplanText, aufgabe);
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
