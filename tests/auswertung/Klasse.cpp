// The overview of a made-up class of 30 pupils, who typed codes instead of their names, on a list
// of 12 tasks, as the teacher runs it with her names file.
#include "Testordner.h"
#include "auswertung/Auswertung.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

namespace quirlan {
namespace {

namespace fs = std::filesystem;

constexpr std::array<const char*, 30> Vornamen = {
    "Anna", "Ben",  "Cem",  "Dana",  "Emil", "Fenja", "Gül",  "Hannes", "Ida",   "Jonas",
    "Kira", "Leon", "Mia",  "Nils",  "Ole",  "Pia",   "Quin", "Rosa",   "Sami",  "Tara",
    "Uwe",  "Vera", "Wiet", "Xaver", "Yara", "Zoe",   "Alma", "Bruno",  "Carla", "Dario"};

std::string Code(std::size_t i) {
    return (i < 9 ? "7b-0" : "7b-") + std::to_string(i + 1);
}

// Task 3 is "( a + b ) ^ 2"; Ben, Cem and Dana built the power spread over the sum, Emil swapped
// the sum, which keeps the value; Dario (the last) got every other task wrong and left task 12
// open.
std::string Klassenprotokoll(std::size_t schueler, const std::string& tag) {
    std::string zeilen;
    for (int a = 1; a <= 12; ++a) {
        const std::string aufgabe = a == 3 ? "( a + b ) ^ 2" : "x * " + std::to_string(a);
        std::string urteil = "ja";
        std::string art;
        std::string term = aufgabe;
        std::string gleich = "ja";
        if (a == 3 && schueler >= 1 && schueler <= 3) {
            urteil = "nein";
            art = "verteilt";
            term = "a ^ 2 + b ^ 2";
            gleich = "nein";
        } else if (a == 3 && schueler == 4) {
            urteil = "nein";
            art = "vertauscht";
            term = "( b + a ) ^ 2";
        } else if (schueler == 29 && a == 12) {
            urteil = "offen";
            term.clear();
            gleich.clear();
        } else if (schueler == 29 && a % 2 == 0) {
            urteil = "nein";
            art = "operand";
            term = "x * 1";
            gleich = "nein";
        }
        const std::string zeit = "08:" + std::to_string(10 + a) + ":00";
        std::string zeile =
            Listenzeile(zeit, Code(schueler), "potenzen.txt", std::to_string(a + 1), urteil,
                        schueler == 29 ? 1 : 0, art, 30, term, std::to_string(a), gleich);
        zeile.replace(0, 10, tag);
        // The task's text, which Listenzeile takes from the line.
        const std::string platzhalter = ";2;Aufgabe " + std::to_string(a + 1) + ";";
        zeile.replace(zeile.find(platzhalter), platzhalter.size(), ";2;" + aufgabe + ";");
        zeilen += zeile;
    }
    return Protokolldatei(zeilen);
}

std::string Lesen(const fs::path& datei) {
    std::ifstream ein(datei, std::ios::binary);
    return {std::istreambuf_iterator<char>(ein), std::istreambuf_iterator<char>()};
}

class Klasse : public testing::Test {
protected:
    void SetUp() override {
        for (std::size_t s = 0; s < Vornamen.size(); ++s) {
            ordner.Datei("stunde1/" + Code(s) + ".csv", Klassenprotokoll(s, "2026-12-15"));
            ordner.Datei("stunde2/" + Code(s) + ".csv", Klassenprotokoll(s, "2026-12-22"));
            namen += Code(s) + ";" + Vornamen[s] + "\r\n";
        }
    }

    // Runs the overview with the names file, which stays outside the results folder.
    std::string Ausfuehren(std::vector<std::string> argumente, std::string& fehler) const {
        const fs::path datei = lehrkraft.Datei("namen.csv", "# Klasse 7b\r\n" + namen);
        argumente.insert(argumente.begin(), {"--namen", datei.string()});
        argumente.push_back(ordner.Pfad().string());
        std::ostringstream aus;
        std::ostringstream meldungen;
        EXPECT_EQ(AuswertungAusfuehren(argumente, aus, meldungen), 0) << meldungen.str();
        fehler = meldungen.str();
        return aus.str();
    }

    Testordner ordner;
    Testordner lehrkraft;
    std::string namen;
};

// The table: one line per pupil with a mark per task, Dario who needs help most on top; who
// needs help; the wrong answers of task 3 grouped with who built them; the share right per
// lesson; real names only, and no note about the names file.
TEST_F(Klasse, TheTableSaysWhoWhereWhat) {
    std::string fehler;
    const std::string tabelle = Ausfuehren({}, fehler);
    EXPECT_EQ(fehler, "");
    std::istringstream zeilen(tabelle);
    std::vector<std::string> z;
    for (std::string zeile; std::getline(zeilen, zeile);) {
        z.push_back(zeile);
    }
    ASSERT_GT(z.size(), 34u);
    EXPECT_EQ(z[0], "Liste „potenzen.txt“");
    EXPECT_EQ(z[1],
              "Name    Aufgaben  richtig  falsch  Tipps   Zeit  1   2   3   4   5   6   7   8  "
              " 9   10  11  12");
    EXPECT_EQ(z[2], "Dario         24       12      10     24  12:00  +2  x2  +2  x2  +2  x2  +2  "
                    "x2  +2  x2  +2  o2");
    EXPECT_EQ(z[3], "Ben           24       22       2      0  12:00  +   +   x   +   +   +   +   "
                    "+   +   +   +   +");
    EXPECT_TRUE(z[6].starts_with("Emil ") && z[6].ends_with("12:00  +   +   =   +   +   +   +   "
                                                            "+   +   +   +   +"))
        << z[6];
    EXPECT_TRUE(z[31].starts_with("Zoe ")) << z[31];
    EXPECT_NE(tabelle.find("Wer braucht Hilfe? Dario (10 falsch, meist andere Zahl oder Variable), "
                           "Ben (2 falsch, meist Potenz auf die Teile verteilt), Cem (2 falsch, "
                           "meist Potenz auf die Teile verteilt), Dana (2 falsch, meist Potenz "
                           "auf die Teile verteilt), Emil (2 falsch, meist Teile vertauscht)\n"),
              std::string::npos)
        << tabelle;
    EXPECT_NE(tabelle.find("Aufgabe 3: ( a + b ) ^ 2\n"
                           "  3 × a ^ 2 + b ^ 2 (Ben, Cem, Dana) – Potenz auf die Teile verteilt\n"
                           "  1 × ( b + a ) ^ 2 (Emil) – Teile vertauscht, gleicher Wert\n"
                           "  2 falsche Antworten hatten den Wert der Aufgabe.\n"),
              std::string::npos)
        << tabelle;
    EXPECT_NE(tabelle.find("Richtig je Stunde\nName    15.12.2026  22.12.2026\n"),
              std::string::npos)
        << tabelle;
    EXPECT_NE(tabelle.find("\nDario         6/12        6/12\n"), std::string::npos) << tabelle;
    EXPECT_EQ(tabelle.find("7b-"), std::string::npos);
}

// The page holds the same: the pupils × tasks table with every pupil, the kinds in the cells,
// the groups; the merged rows keep the codes, so that no real name goes back into the folder;
// --seit leaves the earlier lesson out.
TEST_F(Klasse, ThePageAndTheMergedRows) {
    const fs::path seite = lehrkraft.Pfad() / "7b.html";
    const fs::path alle = lehrkraft.Pfad() / "7b.csv";
    std::string fehler;
    const std::string tabelle = Ausfuehren(
        {"--html", seite.string(), "--csv", alle.string(), "--seit", "22.12.2026"}, fehler);
    const std::string html = Lesen(seite);
    const std::string matrix = html.substr(html.find("<table class=\"matrix\">"),
                                           html.find("</table>") - html.find("<table"));
    std::size_t zeilen = 0;
    for (std::size_t i = matrix.find("<tr><td>"); i != std::string::npos;
         i = matrix.find("<tr><td>", i + 1)) {
        ++zeilen;
    }
    EXPECT_EQ(zeilen, 30u);
    EXPECT_NE(matrix.find("<tr><td>Dario</td>"), std::string::npos);
    EXPECT_NE(matrix.find("<span class=\"art\">Potenz auf die Teile verteilt</span>"),
              std::string::npos);
    EXPECT_NE(matrix.find("<td class=\"zelle gleich\"><span aria-hidden=\"true\">✗ =</span>"),
              std::string::npos);
    EXPECT_NE(html.find("Wer braucht Hilfe?</strong> Dario (5 falsch, meist andere Zahl oder "
                        "Variable)"),
              std::string::npos);
    EXPECT_NE(html.find("<li>3 × a ^ 2 + b ^ 2 (Ben, Cem, Dana) – Potenz auf die Teile "
                        "verteilt</li>"),
              std::string::npos);
    EXPECT_EQ(html.find("Richtig je Stunde"), std::string::npos); // one lesson since that day
    EXPECT_EQ(html.find("7b-"), std::string::npos);
    const std::string csv = Lesen(alle);
    EXPECT_NE(csv.find(";7b-02;potenzen.txt;4;2;( a + b ) ^ 2;nein;"), std::string::npos);
    EXPECT_EQ(csv.find("2026-12-15"), std::string::npos);
    EXPECT_EQ(csv.find("Ben"), std::string::npos);
    EXPECT_EQ(tabelle.find("15.12.2026"), std::string::npos);
}

// A names file that cannot be read stops the run before anything is written; a line of another
// form is named and skipped.
TEST_F(Klasse, NamesFileErrors) {
    std::ostringstream aus;
    std::ostringstream fehler;
    EXPECT_EQ(AuswertungAusfuehren(
                  {"--namen", (lehrkraft.Pfad() / "fehlt.csv").string(), ordner.Pfad().string()},
                  aus, fehler),
              2);
    EXPECT_NE(fehler.str().find("Die Namensdatei „"), std::string::npos) << fehler.str();
    EXPECT_EQ(aus.str(), "");

    const fs::path datei = lehrkraft.Datei("kaputt.csv", "7b-01;Anna\r\nnur ein Feld\r\n");
    std::ostringstream aus2;
    std::ostringstream fehler2;
    EXPECT_EQ(
        AuswertungAusfuehren({"--namen", datei.string(), ordner.Pfad().string()}, aus2, fehler2),
        0);
    EXPECT_NE(fehler2.str().find("kaputt.csv“: Zeile 2 der Namensdatei hat nicht die Form "
                                 "„Code;Name“ und zählt nicht."),
              std::string::npos)
        << fehler2.str();
    EXPECT_NE(aus2.str().find("\nAnna "), std::string::npos);
    EXPECT_NE(aus2.str().find("\n7b-02 "), std::string::npos);
}

} // namespace
} // namespace quirlan
