#include "auswertung/Auswertung.h"
#include "Testordner.h"
#include "texte/Sprachwahl.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace quirlan {
namespace {

namespace fs = std::filesystem;

struct Lauf {
    int code;
    std::string aus;
    std::string fehler;
};

Lauf Ausfuehren(const std::vector<std::string>& argumente) {
    std::ostringstream aus;
    std::ostringstream fehler;
    const int code = AuswertungAusfuehren(argumente, aus, fehler);
    return {code, aus.str(), fehler.str()};
}

std::string Lesen(const fs::path& datei) {
    std::ifstream ein(datei, std::ios::binary);
    return {std::istreambuf_iterator<char>(ein), std::istreambuf_iterator<char>()};
}

// Each way of calling ends with its exit code and says why on standard error: 0 done, 1 nothing
// to evaluate, 2 bad arguments, 3 an output that could not be written.
TEST(AuswertungAusfuehren, EndsWithTheExitCodeForEachCase) {
    const Testordner gut;
    gut.Datei("a.csv", Protokolldatei(Listenzeile("08:00:00", "Anna", "l.txt", "1", "ja")));
    const Testordner leer;
    const Testordner fremd;
    fremd.Datei("notizen.txt", "Klammern üben\n");
    const Testordner ohneAufgaben;
    ohneAufgaben.Datei("a.csv", Protokolldatei(""));
    const std::string g = gut.Pfad().string();
    const std::string datei = (gut.Pfad() / "a.csv").string();
    const std::string nirgends = (leer.Pfad() / "gibtsnicht" / "seite.html").string();

    struct Fall {
        std::vector<std::string> argumente;
        int code;
        std::string fehler; // a part of standard error
    };
    const std::vector<Fall> faelle = {
        {{g}, 0, ""},
        {{"--hilfe"}, 0, ""},
        {{"-h", g}, 0, ""},
        {{"--version"}, 0, ""},
        {{leer.Pfad().string()}, 1, "ist leer: es gibt nichts auszuwerten."},
        {{fremd.Pfad().string()},
         1,
         "notizen.txt“ ist kein Quirlan-Protokoll und wird übersprungen.\n"
         "quirlan-auswertung: Im Ordner „" +
             fremd.Pfad().string() + "“ ist kein Quirlan-Protokoll"},
        {{ohneAufgaben.Pfad().string()}, 1, "halten noch keine Aufgabe"},
        {{}, 2, "Der Ordner mit den Protokollen fehlt.\nHilfe: quirlan-auswertung --hilfe\n"},
        {{g, g}, 2, "Es geht nur ein Ordner auf einmal"},
        {{"--gibtsnicht", g}, 2, "Unbekannte Option --gibtsnicht."},
        {{"--hilfe=ja"}, 2, "Die Option --hilfe nimmt keinen Wert."},
        {{g, "--html"}, 2, "Bei --html fehlt die Datei."},
        {{"--csv=", g}, 2, "Bei --csv fehlt die Datei."},
        {{"--html", "x", "--csv=x", g}, 2, "--html und --csv nennen dieselbe Datei."},
        {{g + "/gibtsnicht"}, 2, "Den Ordner „" + g + "/gibtsnicht“ gibt es nicht."},
        {{datei}, 2, "„" + datei + "“ ist kein Ordner."},
        {{"--html", nirgends, g}, 3, "Die Datei „" + nirgends + "“ ließ sich nicht schreiben"},
        {{"--csv", g, g}, 3, "Die Datei „" + g + "“ ließ sich nicht schreiben"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(::testing::PrintToString(f.argumente));
        const Lauf lauf = Ausfuehren(f.argumente);
        EXPECT_EQ(lauf.code, f.code) << lauf.fehler;
        EXPECT_NE(lauf.fehler.find(f.fehler), std::string::npos) << lauf.fehler;
        EXPECT_EQ(lauf.aus.empty(), f.code != 0 && f.code != 3) << lauf.aus;
    }
    EXPECT_TRUE(fs::is_empty(leer.Pfad()));
    EXPECT_TRUE(fs::is_directory(gut.Pfad()));
}

// Nothing from a record (a name, a list, a task, a kind, a term built) reaches the page as
// markup, and nothing steers the terminal.
TEST(AuswertungAusfuehren, EscapesWhatTheRecordsHold) {
    const Testordner ordner;
    const std::string boese = "<script>alert('x')</script>&copy\x1B[2J";
    ordner.Datei("a.csv",
                 Protokolldatei("2026-12-15 08:00:00;" + boese + ";" + boese + ";1;1;" + boese +
                                ";nein;0;0;1;0;1;0;0;0;0;nein;\"<img src=x onerror=y>\";5;1;" +
                                boese + ";nein\r\n"));
    const fs::path seite = ordner.Pfad() / "seite.html";
    const Lauf lauf = Ausfuehren({ordner.Pfad().string(), "--html", seite.string()});
    ASSERT_EQ(lauf.code, 0) << lauf.fehler;
    EXPECT_EQ(lauf.aus.find('\x1B'), std::string::npos) << lauf.aus;
    EXPECT_NE(lauf.aus.find("<script>alert('x')</script>&copy?[2J"), std::string::npos);
    const std::string html = Lesen(seite);
    EXPECT_EQ(html.find("<script"), std::string::npos) << html;
    EXPECT_EQ(html.find("<img"), std::string::npos) << html;
    EXPECT_NE(html.find("&lt;script&gt;alert(&#39;x&#39;)&lt;/script&gt;&amp;copy"),
              std::string::npos)
        << html;
}

// The page a run writes into the folder is not read by the next run, and the merged rows it
// left there count once, so the next run gives the same overview; an output never overwrites a
// record in the folder, a pupil's or the merged rows of an earlier run: then nothing is written.
TEST(AuswertungAusfuehren, KeepsItsOutputsApartFromTheRecords) {
    const Testordner ordner;
    const fs::path anna =
        ordner.Datei("a.csv", Protokolldatei(Listenzeile("08:00:00", "Anna", "l.txt", "1", "ja")));
    const std::string o = ordner.Pfad().string();
    const std::string seite = (ordner.Pfad() / "seite.html").string();
    const std::string alle = (ordner.Pfad() / "alle.csv").string();

    const Lauf erster = Ausfuehren({o, "--html", seite, "--csv", alle});
    const Lauf zweiter = Ausfuehren({o, "--html", seite});
    EXPECT_EQ(erster.code, 0);
    EXPECT_EQ(zweiter.code, 0);
    EXPECT_EQ(zweiter.aus, erster.aus);
    EXPECT_EQ(zweiter.fehler, "quirlan-auswertung: 1 Zeile stand mehrmals im Ordner (etwa in "
                              "einer zusammengeführten Datei) und zählt nur einmal.\n");
    EXPECT_EQ(Lesen(alle), Lesen(anna));
    EXPECT_FALSE(fs::exists(seite + ".neu"));

    const std::string vorher = Lesen(anna);
    for (const auto& [option, ziel] :
         {std::pair{"--csv", alle}, std::pair{"--html", anna.string()}}) {
        SCOPED_TRACE(ziel);
        const Lauf lauf = Ausfuehren({o, option, ziel});
        EXPECT_EQ(lauf.code, 2);
        EXPECT_NE(lauf.fehler.find("„" + ziel +
                                   "“ ist ein Protokoll im Ordner und wird nicht "
                                   "überschrieben"),
                  std::string::npos)
            << lauf.fehler;
        EXPECT_EQ(lauf.aus, "");
    }
    EXPECT_EQ(Lesen(anna), vorher);
    EXPECT_EQ(Lesen(alle), vorher);
}

// --sprache takes de or en anywhere on the line, checked like any option; the language found
// before the arguments are read is the last one given in a form the program takes.
TEST(AuswertungAusfuehren, TakesTheLanguageOption) {
    const Testordner gut;
    gut.Datei("a.csv", Protokolldatei(Listenzeile("08:00:00", "Anna", "l.txt", "1", "ja")));
    const std::string g = gut.Pfad().string();

    struct Fall {
        std::vector<std::string> argumente;
        std::string sprache; // SpracheGefragt
        int code;
        std::string fehler; // standard error
    };
    const std::vector<Fall> faelle = {
        {{g}, "", 0, ""},
        {{"--sprache", "en", g}, "en", 0, ""},
        {{g, "--sprache=de"}, "de", 0, ""},
        {{"--sprache=en", "--sprache", "de", g}, "de", 0, ""},
        {{"--gibtsnicht", "--sprache", "en"}, "en", 2, "Unbekannte Option --gibtsnicht."},
        {{"--sprache", "fr", g}, "", 2, "--sprache nimmt de oder en, nicht „fr“."},
        {{"--sprache=en", "--sprache", "EN", g},
         "en",
         2,
         "--sprache nimmt de oder en, nicht „EN“."},
        {{g, "--sprache"}, "", 2, "Bei --sprache fehlt de oder en."},
        {{"--sprache=", g}, "", 2, "Bei --sprache fehlt de oder en."},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(::testing::PrintToString(f.argumente));
        EXPECT_EQ(SpracheGefragt(f.argumente), f.sprache);
        const Lauf lauf = Ausfuehren(f.argumente);
        EXPECT_EQ(lauf.code, f.code) << lauf.fehler;
        if (f.code == 0) {
            EXPECT_EQ(lauf.fehler, "");
        } else {
            EXPECT_EQ(lauf.fehler,
                      "quirlan-auswertung: " + f.fehler + "\nHilfe: quirlan-auswertung --hilfe\n");
        }
    }
}

} // namespace
} // namespace quirlan
