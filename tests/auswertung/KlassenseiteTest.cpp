// The overview from files handed over one by one, as the teacher's web page hands them over,
// against the command line's on a folder holding the same files.
#include "auswertung/Klassenseite.h"
#include "Testordner.h"
#include "auswertung/Auswertung.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

namespace quirlan {
namespace {

namespace fs = std::filesystem;

std::string Lesen(const fs::path& datei) {
    std::ifstream ein(datei, std::ios::binary);
    return {std::istreambuf_iterator<char>(ein), {}};
}

// Runs the command line in ordner's parent, so that its notes name the files as the page does.
struct Kommandozeile {
    std::string html;
    std::string csv;
    std::string fehler;
};
Kommandozeile Ausfuehren(const Testordner& ordner, std::vector<std::string> argumente) {
    const fs::path vorher = fs::current_path();
    fs::current_path(ordner.Pfad());
    argumente.insert(argumente.end(), {"--html", "aus/seite.html", "--csv", "aus/alle.csv"});
    argumente.push_back("klasse");
    fs::create_directories("aus");
    std::ostringstream aus;
    std::ostringstream fehler;
    const int code = AuswertungAusfuehren(argumente, aus, fehler);
    fs::current_path(vorher);
    EXPECT_EQ(code, 0) << fehler.str();
    return {Lesen(ordner.Pfad() / "aus/seite.html"), Lesen(ordner.Pfad() / "aus/alle.csv"),
            fehler.str()};
}

TEST(KlassenseiteBilden, EqualsTheCommandLineOnTheSameFiles) {
    const std::string kopf = Protokolldatei("");
    // Records in a folder and below it ("a/" sorts before "b.csv" by name, but a folder's files
    // come first), one row twice, a foreign file, a cut line, and a name that is markup.
    const std::vector<Uebergebenedatei> dateien = {
        {"klasse/a/cem.csv", Protokolldatei(Listenzeile("08:03:00", "7b-03", "l.txt", "2", "nein",
                                                        1, "gruppierung", 20, "a + b * c") +
                                            "2026-12-15 08:04:00;Cem;l.txt;3")},
        {"klasse/b.csv", Protokolldatei(Listenzeile("08:01:00", "7b-01", "l.txt", "2", "ja") +
                                        Listenzeile("08:02:00", "7b-01", "l.txt", "3", "ja"))},
        {"klasse/b-kopie.csv",
         Protokolldatei(Listenzeile("08:01:00", "7b-01", "l.txt", "2", "ja"))},
        {"klasse/notizen.txt", "Stunde am Dienstag\n"},
        {"klasse/x.csv", Protokolldatei(Listenzeile("09:00:00", "<img src=x onerror=alert(1)>",
                                                    "l.txt", "2", "ja"))},
    };
    const Uebergebenedatei namensdatei{"namen.csv", "7b-01;Lena Berg\nkaputt\n"};
    Testordner ordner;
    for (const auto& datei : dateien) {
        ordner.Datei(datei.name, datei.bytes);
    }
    ordner.Datei(namensdatei.name, namensdatei.bytes);

    struct Fall {
        std::vector<std::string> argumente;
        std::optional<Uebergebenedatei> namen;
        std::string seit;
    };
    for (const Fall& fall :
         {Fall{{}, std::nullopt, ""},
          Fall{{"--namen", "namen.csv", "--seit", "15.12.2026"}, namensdatei, "15.12.2026"}}) {
        const Kommandozeile soll = Ausfuehren(ordner, fall.argumente);
        // Handed over in another order than the folder's.
        const Klassenseite ist =
            KlassenseiteBilden({dateien.rbegin(), dateien.rend()}, fall.namen, fall.seit);
        EXPECT_EQ(ist.html, soll.html);
        EXPECT_EQ(ist.csv, soll.csv);
        std::string hinweise;
        for (const std::string& hinweis : ist.hinweise) {
            hinweise += "quirlan-auswertung: " + hinweis + "\n";
        }
        EXPECT_EQ(hinweise, soll.fehler);
        EXPECT_EQ(ist.leer, "");
    }
}

TEST(KlassenseiteBilden, SaysWhyNothingIsEvaluated) {
    const std::string zeile = Listenzeile("08:01:00", "Anna", "l.txt", "2", "ja");
    struct Fall {
        std::vector<Uebergebenedatei> dateien;
        std::string seit;
        std::string leer;
    };
    for (const Fall& fall : {
             Fall{{},
                  "",
                  "Unter den Dateien ist kein Quirlan-Protokoll mit einer Aufgabe: es gibt "
                  "nichts auszuwerten."},
             Fall{{{"noten.csv", "Name;Note\n"}},
                  "",
                  "Unter den Dateien ist kein Quirlan-Protokoll mit einer Aufgabe: es gibt "
                  "nichts auszuwerten."},
             Fall{{{"a.csv", Protokolldatei(zeile)}},
                  "2026-12-16",
                  "Seit dem 16.12.2026 endete keine Aufgabe: es gibt nichts auszuwerten."},
             Fall{{{"a.csv", Protokolldatei(zeile)}},
                  "gestern",
                  "--seit nimmt ein Datum wie 2026-12-15 oder 15.12.2026, nicht „gestern“."},
         }) {
        const Klassenseite seite = KlassenseiteBilden(fall.dateien, std::nullopt, fall.seit);
        EXPECT_EQ(seite.leer, fall.leer);
        EXPECT_EQ(seite.csv, "");
    }
}

} // namespace
} // namespace quirlan
