#include "auswertung/Uebersicht.h"
#include "Testordner.h"
#include "auswertung/Ausgaben.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace quirlan {
namespace {

std::vector<Eintrag> Eintraege(const std::string& zeilen) {
    return ProtokollLesen(Protokolldatei(zeilen)).eintraege;
}

// Rows are grouped by list, the lists by name and the made-up tasks last; per list, one line a
// pupil with the sums of their tasks.
TEST(UebersichtBilden, GroupsByListAndSumsPerPupil) {
    const auto uebersicht = UebersichtBilden(
        Eintraege(Listenzeile("08:00:00", "Ben", "zufällig", "", "ja", 1, "", 30) +
                  Listenzeile("08:00:00", "Ben", "b.txt", "1", "nein", 2, "leer", 40) +
                  Listenzeile("08:01:00", "Anna", "b.txt", "1", "ja", 0, "", 5) +
                  Listenzeile("08:02:00", "Ben", "b.txt", "2", "offen", 1, "", 7) +
                  Listenzeile("08:03:00", "Ben", "b.txt", "2", "ja", 0, "", 3) +
                  Listenzeile("09:00:00", "Ben", "a.txt", "1", "ja", 0, "", 1)));
    ASSERT_EQ(uebersicht.size(), 3u);
    EXPECT_EQ(uebersicht[0].liste, "a.txt");
    EXPECT_EQ(uebersicht[1].liste, "b.txt");
    EXPECT_EQ(uebersicht[2].liste, "zufällig");
    const auto& b = uebersicht[1].schueler;
    ASSERT_EQ(b.size(), 2u);
    EXPECT_EQ(b[0].name, "Ben"); // who needs more help first
    EXPECT_EQ(b[1].name, "Anna");
    EXPECT_EQ(b[0].aufgaben, 3);
    EXPECT_EQ(b[0].richtig, 1);
    EXPECT_EQ(b[0].falsch, 1);
    EXPECT_EQ(b[0].tipps, 3);
    EXPECT_EQ(b[0].sekunden, 50);
    EXPECT_TRUE(uebersicht[2].aufgaben.empty());
    EXPECT_EQ(uebersicht[2].schueler.size(), 1u);
}

// A task counts each pupil's earliest try, whatever order the files came in; its kinds of
// mistake are counted over every try, the most frequent first.
TEST(UebersichtBilden, CountsTheFirstTryPerPupil) {
    const auto uebersicht = UebersichtBilden(
        Eintraege(Listenzeile("09:00:00", "Anna", "l.txt", "3", "ja") +
                  Listenzeile("08:00:00", "Anna", "l.txt", "3", "nein", 1, "vertauscht") +
                  Listenzeile("08:00:00", "Ben", "l.txt", "3", "ja") +
                  Listenzeile("08:10:00", "Cem", "l.txt", "3", "nein", 2, "gruppierung") +
                  Listenzeile("08:20:00", "Cem", "l.txt", "3", "nein", 0, "vertauscht") +
                  Listenzeile("08:30:00", "Cem", "l.txt", "3", "offen") +
                  // A list that accepts swapped parts: right, with the kind, which is no mistake.
                  Listenzeile("08:40:00", "Dora", "l.txt", "3", "ja", 0, "vertauscht")));
    ASSERT_EQ(uebersicht.size(), 1u);
    ASSERT_EQ(uebersicht[0].aufgaben.size(), 1u);
    const Aufgabenzeile& a = uebersicht[0].aufgaben[0];
    EXPECT_EQ(a.zeile, 3);
    EXPECT_EQ(a.aufgabe, "Aufgabe 3");
    EXPECT_EQ(a.schueler, 4);
    EXPECT_EQ(a.ersterVersuch, 2);
    EXPECT_EQ(a.versuche, 7);
    EXPECT_EQ(a.falsch, 3);
    EXPECT_EQ(a.tipps, 3);
    ASSERT_EQ(a.fehlerarten.size(), 2u);
    EXPECT_EQ(a.fehlerarten[0].art, "vertauscht");
    EXPECT_EQ(a.fehlerarten[0].anzahl, 2);
    EXPECT_EQ(a.fehlerarten[1].art, "gruppierung");
}

// The hardest task comes first: the smallest share right at the first try, then the most wrong
// answers, then the most tips, then the list's order; the same line with another text is
// another task.
TEST(UebersichtBilden, PutsTheHardestTaskFirst) {
    const auto uebersicht = UebersichtBilden(Eintraege(
        // Line 1: 2 of 3 right at the first try.
        Listenzeile("08:00:00", "Anna", "l.txt", "1", "ja") +
        Listenzeile("08:00:00", "Ben", "l.txt", "1", "ja") +
        Listenzeile("08:00:00", "Cem", "l.txt", "1", "nein") +
        // Line 2: 1 of 2, wrong twice. Line 3: 1 of 2, wrong once.
        Listenzeile("08:01:00", "Anna", "l.txt", "2", "ja") +
        Listenzeile("08:01:00", "Ben", "l.txt", "2", "nein") +
        Listenzeile("08:02:00", "Ben", "l.txt", "2", "nein") +
        Listenzeile("08:03:00", "Anna", "l.txt", "3", "ja") +
        Listenzeile("08:03:00", "Ben", "l.txt", "3", "nein") +
        // Lines 4 and 5: none right, once wrong each; line 5 with a tip.
        Listenzeile("08:04:00", "Anna", "l.txt", "5", "nein", 1) +
        Listenzeile("08:05:00", "Anna", "l.txt", "4", "nein") +
        // Line 6: all right.
        Listenzeile("08:06:00", "Anna", "l.txt", "6", "ja")));
    ASSERT_EQ(uebersicht.size(), 1u);
    std::vector<long long> zeilen;
    for (const std::size_t i : uebersicht[0].schwerste) {
        zeilen.push_back(uebersicht[0].aufgaben[i].zeile.value_or(0));
    }
    EXPECT_EQ(zeilen, (std::vector<long long>{5, 4, 2, 3, 1, 6}));
}

// Each pupil gets a cell per task, as the pupils numbered them: the last try's verdict and kind,
// the tips over every try; the wrong answers are grouped by the term built, with who built it,
// and the kinds said in a teacher's words.
TEST(UebersichtBilden, ShowsWhoBuiltWhatPerTask) {
    const auto uebersicht = UebersichtBilden(Eintraege(
        Listenzeile("08:00:00", "Ben", "l.txt", "4", "nein", 1, "rechenart", 9, "a ^ 2 + b ^ 2",
                    "3") +
        Listenzeile("08:05:00", "Ben", "l.txt", "4", "ja", 1, "", 9, "( a + b ) ^ 2", "3") +
        Listenzeile("08:00:00", "Dana", "l.txt", "4", "nein", 0, "rechenart", 9, "a ^ 2 + b ^ 2",
                    "3") +
        Listenzeile("08:00:00", "Cem", "l.txt", "4", "nein", 0, "rechenart", 9, "a ^ 2 + b ^ 2",
                    "3") +
        Listenzeile("08:00:00", "Emil", "l.txt", "4", "nein", 3, "vertauscht", 9, "( b + a ) ^ 2",
                    "3", "ja") +
        Listenzeile("08:01:00", "Emil", "l.txt", "2", "ja", 0, "", 9, "x", "1") +
        Listenzeile("08:01:00", "Ben", "l.txt", "2", "offen", 0, "", 9, "", "1")));
    ASSERT_EQ(uebersicht.size(), 1u);
    const Listenuebersicht& l = uebersicht[0];
    ASSERT_EQ(l.aufgaben.size(), 2u);
    EXPECT_EQ(l.aufgaben[0].nummer, 1);
    EXPECT_EQ(l.aufgaben[1].nummer, 3);
    EXPECT_EQ(l.aufgaben[1].zeile, 4);
    const Aufgabenzeile& a = l.aufgaben[1];
    ASSERT_EQ(a.falscheAntworten.size(), 2u);
    EXPECT_EQ(Antworttext(a.falscheAntworten[0]),
              "3 × a ^ 2 + b ^ 2 (Ben, Cem, Dana) – andere Rechenart");
    EXPECT_EQ(Antworttext(a.falscheAntworten[1]),
              "1 × ( b + a ) ^ 2 (Emil) – Teile vertauscht, gleicher Wert");
    EXPECT_EQ(a.gleicherWert, 1);
    EXPECT_EQ(GleicherWertText(a), "1 falsche Antwort hatte den Wert der Aufgabe.");

    std::vector<std::string> reihe;
    for (std::size_t s = 0; s < l.schueler.size(); ++s) {
        std::string zellen = l.schueler[s].name + ":";
        for (const auto& z : l.zellen[s]) {
            zellen += !z                        ? " -"
                      : z->urteil == Urteil::Ja ? " ja" + std::to_string(z->tipps)
                      : z->urteil == Urteil::Offen
                          ? " offen"
                          : " " + z->art + std::to_string(z->tipps) + (z->gleicherWert ? "=" : "");
        }
        reihe.push_back(zellen);
    }
    // Emil has the most tips; Ben and the others a wrong answer each, Ben with tips.
    EXPECT_EQ(reihe, (std::vector<std::string>{"Emil: ja0 vertauscht3=", "Ben: offen ja2",
                                               "Cem: - rechenart0", "Dana: - rechenart0"}));
    ASSERT_EQ(HilfeBrauchen(l, 5).size(), 4u);
    EXPECT_EQ(Hilfetext(*HilfeBrauchen(l, 5)[0]), "Emil (1 falsch, meist Teile vertauscht)");
    EXPECT_EQ(HilfeBrauchen(l, 2).size(), 2u);
}

// Records without the task's number (older ones) number the tasks by their line's place among
// the lines played; the names file shows real names for the codes typed.
TEST(UebersichtBilden, NumbersOlderRecordsAndShowsRealNames) {
    const Namen namen{{"7b-01", "Lena Berg"}};
    const auto uebersicht =
        UebersichtBilden(Eintraege(Listenzeile("08:00:00", "7b-01", "l.txt", "5", "ja") +
                                   Listenzeile("08:00:00", "7b-02", "l.txt", "2", "ja") +
                                   Listenzeile("08:00:00", "7b-01", "l.txt", "9", "nein")),
                         namen);
    ASSERT_EQ(uebersicht.size(), 1u);
    std::vector<std::string> nummern;
    for (const Aufgabenzeile& a : uebersicht[0].aufgaben) {
        nummern.push_back(Aufgabenname(a) + "@" + std::to_string(a.zeile.value_or(0)));
    }
    EXPECT_EQ(nummern, (std::vector<std::string>{"1@2", "2@5", "3@9"}));
    EXPECT_EQ(uebersicht[0].schueler[0].name, "Lena Berg");
    EXPECT_EQ(uebersicht[0].schueler[1].name, "7b-02");
}

// Over several lessons, each pupil's share right per day.
TEST(VerlaufBilden, GivesTheShareRightPerDay) {
    std::string zeilen = Listenzeile("08:00:00", "Anna", "l.txt", "1", "nein") +
                         Listenzeile("08:01:00", "Anna", "l.txt", "2", "ja") +
                         Listenzeile("08:00:00", "Ben", "zufällig", "", "ja");
    std::string spaeter = Listenzeile("08:00:00", "Anna", "m.txt", "1", "ja");
    spaeter.replace(0, 10, "2026-12-22");
    const Verlauf v = VerlaufBilden(Eintraege(zeilen + spaeter));
    EXPECT_EQ(v.tage, (std::vector<std::string>{"2026-12-15", "2026-12-22"}));
    ASSERT_EQ(v.schueler.size(), 2u);
    EXPECT_EQ(v.schueler[0].name, "Anna");
    EXPECT_EQ(v.schueler[0].anteile[0], std::pair(1LL, 2LL));
    EXPECT_EQ(v.schueler[0].anteile[1], std::pair(1LL, 1LL));
    EXPECT_EQ(v.schueler[1].anteile[1], std::nullopt);
}

// Merging sorts by list, name and time and keeps one of rows equal in every field; rows that
// differ in any field all stay.
TEST(Zusammenfuehren, KeepsOneOfEqualRows) {
    const std::string anna = Listenzeile("08:00:00", "Anna", "l.txt", "1", "ja");
    std::vector<Eintrag> eintraege =
        Eintraege(Listenzeile("09:00:00", "Anna", "l.txt", "1", "ja") + anna +
                  Listenzeile("08:00:00", "Anna", "l.txt", "1", "ja", 1) + anna +
                  Listenzeile("08:00:00", "Anna", "a.txt", "1", "ja") + anna +
                  Listenzeile("07:00:00", "Ben", "a.txt", "1", "ja"));
    EXPECT_EQ(Zusammenfuehren(eintraege), 2u);
    std::vector<std::string> reihe;
    for (const Eintrag& e : eintraege) {
        reihe.push_back(std::string(e.Feld(Spalte::Liste)) + " " +
                        std::string(e.Feld(Spalte::Name)) + " " +
                        std::string(e.Feld(Spalte::Zeit).substr(11)) + " " +
                        std::string(e.Feld(Spalte::Tipps)));
    }
    EXPECT_EQ(reihe, (std::vector<std::string>{"a.txt Anna 08:00:00 0", "a.txt Ben 07:00:00 0",
                                               "l.txt Anna 08:00:00 0", "l.txt Anna 08:00:00 1",
                                               "l.txt Anna 09:00:00 0"}));
}

} // namespace
} // namespace quirlan
