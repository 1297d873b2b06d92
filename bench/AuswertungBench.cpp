// How long the class overview takes (`quirlan-auswertung ORDNER`) on a class's year: 30 pupils,
// 12 lessons, a list of 40 tasks each, so 360 records and 14,400 rows, made into a temporary
// folder first. Beside it, the reference: only reading the same files' bytes.
// Arg 0: the table; 1: with the page and the merged rows; 2: those with --namen and --seit.
#include "auswertung/Auswertung.h"
#include "protokoll/Csv.h"
#include "protokoll/Protokoll.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace quirlan {
namespace {

namespace fs = std::filesystem;

constexpr int Schueler = 30;
constexpr int Stunden = 12;
constexpr int Aufgaben = 40;

const std::vector<std::string> Fehlerarten = {
    "leer", "teil", "mehr", "operand", "rechenart", "vertauscht", "gruppierung", "gegenzahl"};

// The ends of wrong answers, so that the wrong answers of a task fall into a few groups.
const std::vector<std::string> Falsch = {" * x - b : c", " * x - c : b", " * ( x - b : c )",
                                         " * x + b : c"};

// A fixed sequence, so that every run measures the same folder.
struct Folge {
    std::uint32_t wert = 2024;
    int Naechste(int n) {
        wert = wert * 1664525u + 1013904223u;
        return static_cast<int>((wert >> 16) % static_cast<std::uint32_t>(n));
    }
};

// The code a pupil types instead of the name: "7b-01".
std::string Code(int schueler) {
    return std::string(schueler < 10 ? "7b-0" : "7b-") + std::to_string(schueler);
}

// One record per pupil and lesson, as the game writes it, in a folder per lesson below pfad; beside
// it the teacher's names file for the codes, pfad + "-namen.csv".
void KlasseSchreiben(const fs::path& pfad) {
    Folge folge;
    for (int stunde = 1; stunde <= Stunden; ++stunde) {
        const std::string liste = "stunde-" + std::to_string(stunde) + ".txt";
        const fs::path ordner = pfad / ("stunde-" + std::to_string(stunde));
        fs::create_directories(ordner);
        for (int s = 1; s <= Schueler; ++s) {
            const std::string name = Code(s);
            std::string inhalt = std::string(ByteOrderMark) + std::string(Kopfzeile) + "\r\n";
            int punkte = 0;
            for (int a = 1; a <= Aufgaben; ++a) {
                const bool richtig = folge.Naechste(3) != 0;
                const std::string aufgabe = "( a + " + std::to_string(a) + " ) * x - b : c";
                const std::string falsch = Falsch[static_cast<std::size_t>(folge.Naechste(4))];
                const int vorher = punkte;
                punkte = richtig ? punkte + 8 : std::max(0, punkte - 3);
                const std::vector<std::string> felder = {
                    "2026-12-15 08:" + std::to_string(10 + a) + ":00",
                    name,
                    liste,
                    std::to_string(a + 2),
                    std::to_string(1 + a / 10),
                    aufgabe,
                    richtig ? "ja" : "nein",
                    std::to_string(vorher),
                    std::to_string(punkte),
                    std::to_string(5 + folge.Naechste(5)),
                    std::to_string(folge.Naechste(2)),
                    "5",
                    "0",
                    std::to_string(folge.Naechste(3)),
                    std::to_string(folge.Naechste(2)),
                    "0",
                    folge.Naechste(10) == 0 ? "ja" : "nein",
                    richtig ? "" : Fehlerarten[static_cast<std::size_t>(folge.Naechste(8))],
                    std::to_string(20 + folge.Naechste(200)),
                    std::to_string(a),
                    richtig ? aufgabe : "a + " + std::to_string(a) + falsch,
                    richtig ? "ja" : "nein",
                };
                inhalt += CsvZeile(felder);
            }
            std::ofstream(ordner / (name + ".csv"), std::ios::binary) << inhalt;
        }
    }
    std::ofstream namen(pfad.string() + "-namen.csv", std::ios::binary);
    for (int s = 1; s <= Schueler; ++s) {
        namen << Code(s) << ";Schülerin " << s << "\r\n";
    }
}

// The class in a temporary folder, removed again at the end.
class Klassenordner {
public:
    Klassenordner() {
        std::string muster = fs::temp_directory_path() / "auswertung-bench-XXXXXX";
        pfad_ = mkdtemp(muster.data());
        namen_ = pfad_.string() + "-namen.csv";
        KlasseSchreiben(pfad_);
    }
    ~Klassenordner() {
        std::error_code egal;
        fs::remove_all(pfad_, egal);
        fs::remove(namen_, egal);
    }
    Klassenordner(const Klassenordner&) = delete;
    Klassenordner& operator=(const Klassenordner&) = delete;

    [[nodiscard]] const fs::path& Pfad() const { return pfad_; }
    [[nodiscard]] const fs::path& Namensdatei() const { return namen_; }

private:
    fs::path pfad_;
    fs::path namen_;
};

const Klassenordner& Klasse() {
    static const Klassenordner klasse;
    return klasse;
}

// The reference: every file's bytes, and nothing done with them.
void DateienLesen(benchmark::State& state) {
    const fs::path& ordner = Klasse().Pfad();
    for (auto _ : state) {
        std::size_t bytes = 0;
        for (const auto& eintrag : fs::recursive_directory_iterator(ordner)) {
            if (eintrag.is_regular_file()) {
                std::ifstream datei(eintrag.path(), std::ios::binary);
                const std::string inhalt{std::istreambuf_iterator<char>(datei),
                                         std::istreambuf_iterator<char>()};
                bytes += inhalt.size();
            }
        }
        benchmark::DoNotOptimize(bytes);
    }
}
BENCHMARK(DateienLesen)->Unit(benchmark::kMillisecond);

// The overview as the teacher runs it: the table alone; with the page and the merged rows; and
// those with the real names for the codes and the lessons from a day on.
void Uebersicht(benchmark::State& state) {
    const Klassenordner& klasse = Klasse();
    const fs::path ausgaben =
        klasse.Pfad().parent_path() / (klasse.Pfad().filename().string() + "-aus");
    fs::create_directories(ausgaben);
    std::vector<std::string> argumente = {klasse.Pfad().string()};
    if (state.range(0) != 0) {
        argumente.insert(argumente.end(), {"--html", (ausgaben / "seite.html").string(), "--csv",
                                           (ausgaben / "alle.csv").string()});
    }
    if (state.range(0) == 2) {
        argumente.insert(argumente.end(),
                         {"--namen", klasse.Namensdatei().string(), "--seit", "2026-12-01"});
    }
    for (auto _ : state) {
        std::ostringstream aus;
        std::ostringstream fehler;
        if (AuswertungAusfuehren(argumente, aus, fehler) != 0) {
            state.SkipWithError(fehler.str().c_str());
            break;
        }
        benchmark::DoNotOptimize(aus.str().size());
    }
    std::error_code egal;
    fs::remove_all(ausgaben, egal);
}
BENCHMARK(Uebersicht)
    ->ArgName("mitSeiteUndCsv")
    ->Arg(0)
    ->Arg(1)
    ->Arg(2)
    ->Unit(benchmark::kMillisecond);

} // namespace
} // namespace quirlan

int main(int argc, char** argv) {
    // "--klassenordner ORDNER" only writes the class there, so that the web page's benchmark
    // reads the same files.
    if (argc == 3 && std::string_view(argv[1]) == "--klassenordner") {
        quirlan::KlasseSchreiben(argv[2]);
        return 0;
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
