#include "auswertung/Ordner.h"
#include "Testordner.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <string>
#include <vector>

namespace quirlan {
namespace {

namespace fs = std::filesystem;

std::vector<std::string> Namen(const Ordnerinhalt& inhalt) {
    std::vector<std::string> namen;
    for (const Eintrag& e : inhalt.eintraege) {
        namen.emplace_back(e.Feld(Spalte::Name));
    }
    return namen;
}

bool Genannt(const Ordnerinhalt& inhalt, const std::string& teil) {
    return std::any_of(inhalt.hinweise.begin(), inhalt.hinweise.end(),
                       [&](const std::string& h) { return h.find(teil) != std::string::npos; });
}

// Records in the folder and every folder below are read, a folder's files before its folders,
// each by name; foreign files, cut lines and what is no regular file are named, and nothing of
// that stops the rest.
TEST(OrdnerLesen, ReadsEveryRecordBelowAndNamesTheRest) {
    const Testordner ordner;
    ordner.Datei("b.csv", Protokolldatei(Listenzeile("08:00:00", "Ben", "l.txt", "1", "ja")));
    ordner.Datei("a/c.csv", Protokolldatei(Listenzeile("08:00:00", "Cem", "l.txt", "1", "ja")));
    ordner.Datei("a/tief/d.csv",
                 Protokolldatei(Listenzeile("08:00:00", "Dora", "l.txt", "1", "ja") +
                                "2026-12-15 08:01:00;Dora;l.t"));
    ordner.Datei("a.csv", Protokolldatei(Listenzeile("08:00:00", "Anna", "l.txt", "1", "ja")));
    ordner.Datei("notizen.txt", "Klammern üben\n");
    ordner.Datei("leer.csv", "");
    ordner.Datei("nur-kopf.csv", Protokolldatei(""));
    // A link back up would never end if followed; a pipe would wait for a writer for ever.
    fs::create_directory_symlink("..", ordner.Pfad() / "a" / "schleife");
    ASSERT_EQ(mkfifo((ordner.Pfad() / "rohr.csv").c_str(), 0600), 0);
    fs::create_symlink("gibtsnicht.csv", ordner.Pfad() / "kaputt.csv");

    const Ordnerinhalt inhalt = OrdnerLesen(ordner.Pfad(), {});
    EXPECT_EQ(Namen(inhalt), (std::vector<std::string>{"Anna", "Ben", "Cem", "Dora"}));
    EXPECT_EQ(inhalt.protokolle, 5u);
    EXPECT_EQ(inhalt.dateien, 7u);
    const std::string ort = ordner.Pfad().string();
    EXPECT_EQ(inhalt.hinweise,
              (std::vector<std::string>{
                  "„" + ort + "/kaputt.csv“ ist keine gewöhnliche Datei und wird übersprungen.",
                  "„" + ort + "/leer.csv“ ist kein Quirlan-Protokoll und wird übersprungen.",
                  "„" + ort + "/notizen.txt“ ist kein Quirlan-Protokoll und wird übersprungen.",
                  "„" + ort + "/rohr.csv“ ist keine gewöhnliche Datei und wird übersprungen.",
                  "„" + ort + "/a/schleife“ verweist auf einen Ordner und wird nicht gelesen.",
                  "„" + ort +
                      "/a/tief/d.csv“: Zeile 3 ist abgeschnitten (die Datei endet mitten in "
                      "der Zeile) und zählt nicht.",
              }));
}

// A file or folder that cannot be read is named and the rest is read.
TEST(OrdnerLesen, NamesWhatCannotBeRead) {
    if (geteuid() == 0) {
        GTEST_SKIP() << "root reads every file";
    }
    const Testordner ordner;
    ordner.Datei("a.csv", Protokolldatei(Listenzeile("08:00:00", "Anna", "l.txt", "1", "ja")));
    const fs::path gesperrt =
        ordner.Datei("b.csv", Protokolldatei(Listenzeile("08:00:00", "Ben", "l.txt", "1", "ja")));
    ordner.Datei("zu/c.csv", Protokolldatei(Listenzeile("08:00:00", "Cem", "l.txt", "1", "ja")));
    fs::permissions(gesperrt, fs::perms::none);
    fs::permissions(ordner.Pfad() / "zu", fs::perms::none);

    const Ordnerinhalt inhalt = OrdnerLesen(ordner.Pfad(), {});
    fs::permissions(ordner.Pfad() / "zu", fs::perms::owner_all);
    EXPECT_EQ(Namen(inhalt), std::vector<std::string>{"Anna"});
    EXPECT_TRUE(Genannt(inhalt, "b.csv“ ließ sich nicht lesen"))
        << ::testing::PrintToString(inhalt.hinweise);
    EXPECT_TRUE(Genannt(inhalt, "zu“ ließ sich nicht ganz lesen"))
        << ::testing::PrintToString(inhalt.hinweise);
}

// The overview's own outputs, when they lie in the folder, are not read as records.
TEST(OrdnerLesen, LeavesOutTheOutputs) {
    const Testordner ordner;
    const std::string zeile = Listenzeile("08:00:00", "Anna", "l.txt", "1", "ja");
    ordner.Datei("a.csv", Protokolldatei(zeile));
    ordner.Datei("alle.csv", Protokolldatei(zeile));
    const Ordnerinhalt inhalt =
        OrdnerLesen(ordner.Pfad(), {ordner.Pfad() / "." / "alle.csv", "gibtsnicht.html"});
    EXPECT_EQ(Namen(inhalt), std::vector<std::string>{"Anna"});
    EXPECT_TRUE(inhalt.hinweise.empty());
}

// Memory stays bounded whatever the folder holds: a record larger than the limit (here one long
// line without a line end) and the records past the limit for all together are named and
// skipped, unread; the rest counts.
TEST(OrdnerLesen, SkipsRecordsPastTheLimits) {
    const Testordner ordner;
    const std::string zeile = Listenzeile("08:00:00", "Anna", "l.txt", "1", "ja");
    ordner.Datei("a.csv", Protokolldatei(zeile));
    ordner.Datei("b.csv", Protokolldatei(std::string(5000, 'x')));
    ordner.Datei("c.csv", Protokolldatei(zeile));
    ordner.Datei("d.csv", Protokolldatei(zeile));
    Grenzen grenzen;
    grenzen.datei = 1000;
    grenzen.zusammen = 2 * Protokolldatei(zeile).size();
    const Ordnerinhalt inhalt = OrdnerLesen(ordner.Pfad(), {}, grenzen);
    EXPECT_EQ(Namen(inhalt), (std::vector<std::string>{"Anna", "Anna"}));
    EXPECT_EQ(inhalt.protokolle, 4u);
    const std::string ort = ordner.Pfad().string();
    EXPECT_EQ(
        inhalt.hinweise,
        (std::vector<std::string>{
            "„" + ort + "/b.csv“ ist größer als 1000 Bytes und wird übersprungen.",
            "„" + ort + "/d.csv“ wird übersprungen: alle Protokolle zusammen wären größer als " +
                std::to_string(grenzen.zusammen) + " Bytes.",
        }));
}

} // namespace
} // namespace quirlan
