// Start-up of the game's window against a bare window of the same size: the programs are started
// in turn, A B C A B C ..., each timed from its launch to the end it makes at its first picture,
// with its peak resident memory. Prints the medians and the ratios game / bare, round by round.
// The bare window is measured twice: as it is, and with the application's font resolved, which a
// desktop's platform theme does in every Qt program and which reads the font configuration. The
// game is measured three times: as it starts, without its font thread, which shows what the thread
// costs in memory and gains in time, and with the print module loaded at start, which shows what
// loading it at the first print saves. Every start reads the settings of a first start: the
// configuration folders are an empty folder of the driver's own.
//   build/release/bench/start_vergleich [RUNDEN]
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

extern char** environ;

namespace {

struct Lauf {
    double ms;
    double mib;
};

// Starts the program with its output discarded and waits for its end.
Lauf Starten(const std::vector<std::string>& befehl) {
    std::vector<char*> argv;
    for (const std::string& teil : befehl) {
        argv.push_back(const_cast<char*>(teil.c_str()));
    }
    argv.push_back(nullptr);
    posix_spawn_file_actions_t umleitung;
    posix_spawn_file_actions_init(&umleitung);
    posix_spawn_file_actions_addopen(&umleitung, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&umleitung, 2, "/dev/null", O_WRONLY, 0);
    const auto start = std::chrono::steady_clock::now();
    pid_t pid = 0;
    const int fehler = posix_spawn(&pid, argv[0], &umleitung, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&umleitung);
    if (fehler != 0) {
        std::fprintf(stderr, "start_vergleich: %s lässt sich nicht starten.\n", argv[0]);
        std::exit(1);
    }
    int status = 0;
    rusage verbrauch{};
    wait4(pid, &status, 0, &verbrauch);
    const std::chrono::duration<double, std::milli> dauer =
        std::chrono::steady_clock::now() - start;
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::fprintf(stderr, "start_vergleich: %s endet mit einem Fehler.\n", argv[0]);
        std::exit(1);
    }
    return {dauer.count(), static_cast<double>(verbrauch.ru_maxrss) / 1024.0};
}

double Median(std::vector<double> werte) {
    std::sort(werte.begin(), werte.end());
    const std::size_t n = werte.size();
    return n % 2 == 1 ? werte[n / 2] : (werte[n / 2 - 1] + werte[n / 2]) / 2.0;
}

struct Reihe {
    const char* name;
    std::vector<std::string> befehl;
    std::vector<double> ms, mib, zeitQuote, speicherQuote;
};

} // namespace

int main(int argc, char* argv[]) {
    const int runden = argc > 1 ? std::atoi(argv[1]) : 30;
    if (runden < 1) {
        std::fprintf(stderr, "Aufruf: start_vergleich [RUNDEN]\n");
        return 2;
    }
    // Without a display the offscreen platform stands in; a display (Xvfb) is closer to a real
    // start, since connecting to it is part of every start.
    if (std::getenv("DISPLAY") == nullptr && std::getenv("WAYLAND_DISPLAY") == nullptr) {
        setenv("QT_QPA_PLATFORM", "offscreen", 0);
    }
    const char* plattform = std::getenv("QT_QPA_PLATFORM");
    char konfiguration[] = "/tmp/start_vergleich.XXXXXX";
    if (mkdtemp(konfiguration) == nullptr) {
        std::fprintf(stderr, "start_vergleich: kein Ordner für die Einstellungen.\n");
        return 1;
    }
    setenv("XDG_CONFIG_HOME", konfiguration, 1);
    setenv("XDG_CONFIG_DIRS", konfiguration, 1);
    const std::string ordner = std::string(argv[0]).substr(0, std::string(argv[0]).rfind('/') + 1);
    Reihe spiel{"Quirlan", {ordner + "start_quirlan"}, {}, {}, {}, {}};
    std::vector<Reihe> vergleiche = {
        {"Quirlan ohne Schriftfaden", {ordner + "start_quirlan", "--ohne-vorlauf"}, {}, {}, {}, {}},
        {"Quirlan, Druck beim Start", {ordner + "start_quirlan", "--mit-druck"}, {}, {}, {}, {}},
        {"leeres Fenster", {ordner + "start_leer"}, {}, {}, {}, {}},
        {"leeres Fenster mit Schrift", {ordner + "start_leer", "--schrift"}, {}, {}, {}, {}},
    };

    // Warm-up: libraries, fonts and their caches into the page cache.
    Starten(spiel.befehl);
    for (const Reihe& r : vergleiche) {
        Starten(r.befehl);
    }
    for (int i = 0; i < runden; ++i) {
        const Lauf a = Starten(spiel.befehl);
        spiel.ms.push_back(a.ms);
        spiel.mib.push_back(a.mib);
        for (Reihe& r : vergleiche) {
            const Lauf b = Starten(r.befehl);
            r.ms.push_back(b.ms);
            r.mib.push_back(b.mib);
            r.zeitQuote.push_back(a.ms / b.ms);
            r.speicherQuote.push_back(a.mib / b.mib);
        }
    }

    std::printf("Start bis zum ersten Bild, %d Runden im Wechsel, Mediane, Plattform %s\n", runden,
                plattform != nullptr ? plattform : "der Anzeige");
    std::printf("%-28s %8s %10s   %s\n", "", "Zeit", "Speicher", "Quirlan im Verhältnis");
    std::printf("%-28s %5.1f ms %6.1f MiB\n", spiel.name, Median(spiel.ms), Median(spiel.mib));
    for (const Reihe& r : vergleiche) {
        std::printf("%-28s %5.1f ms %6.1f MiB   Zeit %.2f, Speicher %.2f\n", r.name, Median(r.ms),
                    Median(r.mib), Median(r.zeitQuote), Median(r.speicherQuote));
    }
    rmdir(konfiguration);
    return 0;
}
