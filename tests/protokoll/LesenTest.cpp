#include "protokoll/Csv.h"
#include "protokoll/Protokoll.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace quirlan {
namespace {

using namespace std::string_literals;

const std::string Kopf = std::string(ByteOrderMark) + std::string(Kopfzeile) + "\r\n";

// A row of the given name, verdict, tips and seconds, in the order the game writes the columns.
std::string Zeile(const std::string& name, const std::string& urteil, const std::string& tipps,
                  const std::string& sekunden, const std::string& ende = "\r\n") {
    return "2026-12-15 13:05:12;" + name + ";klasse7b.txt;4;2;( a + b ) * c;" + urteil +
           ";8;5;6;1;5;0;" + tipps + ";1;0;nein;gruppierung;" + sekunden + ";3;a + b * c;ja" + ende;
}

// The same row as records wrote it before the task's number and the compared term were kept.
std::string AlteZeile(const std::string& name) {
    return "2026-12-15 13:05:12;" + name +
           ";klasse7b.txt;4;2;( a + b ) * c;nein;8;5;6;1;5;0;0;1;0;nein;gruppierung;9\r\n";
}

// A line's fields come back as written: quotes undone, the formula apostrophe removed, either
// line end taken, and a line that ends before its line end reported as cut.
TEST(CsvZeileLesen, GivesTheFieldsAsWritten) {
    struct Fall {
        const char* name;
        std::string text;
        std::vector<std::string> felder;
        CsvZeilenende ende;
        std::string rest;
    };
    const std::vector<Fall> faelle = {
        {"CR LF", "a;b;c\r\nx", {"a", "b", "c"}, CsvZeilenende::Ganz, "x"},
        {"LF", "a;b;c\nx", {"a", "b", "c"}, CsvZeilenende::Ganz, "x"},
        {"empty fields", ";;\r\n", {"", "", ""}, CsvZeilenende::Ganz, ""},
        {"quoted ; and doubled quotes",
         "\"Ben \"\"B\"\"; C\";2\r\n",
         {"Ben \"B\"; C", "2"},
         CsvZeilenende::Ganz,
         ""},
        {"line ends inside quotes", "\"a\r\nb\";c\r\nx", {"a\r\nb", "c"}, CsvZeilenende::Ganz, "x"},
        {"apostrophe before a formula's first character",
         "'=1+2;'+a;'-3;'@x;'\tt;'b;''=c\r\n",
         {"=1+2", "+a", "-3", "@x", "\tt", "'b", "'=c"},
         CsvZeilenende::Ganz,
         ""},
        {"apostrophe inside quotes", "\"'=a;b\"\r\n", {"=a;b"}, CsvZeilenende::Ganz, ""},
        {"a lone apostrophe stays", "'\r\n", {"'"}, CsvZeilenende::Ganz, ""},
        {"no line end", "a;b", {"a", "b"}, CsvZeilenende::Abgeschnitten, ""},
        {"CR without LF", "a;b\r", {"a", "b\r"}, CsvZeilenende::Abgeschnitten, ""},
        {"open quotes", "a;\"b\r\nc", {"a"}, CsvZeilenende::Abgeschnitten, ""},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        std::string_view rest = f.text;
        std::vector<std::string> felder;
        EXPECT_EQ(CsvZeileLesen(rest, felder), f.ende);
        if (f.ende == CsvZeilenende::Ganz) {
            EXPECT_EQ(felder, f.felder);
        }
        EXPECT_EQ(rest, f.rest);
    }
}

// A written line reads back to the same fields, whatever they hold.
TEST(CsvZeile, ReadsBackToTheSameFields) {
    const std::vector<std::string> felder = {
        "Anna", "",    "a;b", "Ben \"B\"",     "zwei\r\nZeilen", "=SUMME(A1)", "+1",   "-",
        "@a",   "\tx", "'b",  "( a + b ) * c", "zufällig",       "'=x",        "''@y", "'"};
    const std::string zeile = CsvZeile(felder);
    EXPECT_TRUE(zeile.ends_with("\r\n"));
    EXPECT_EQ(zeile.find("=SUMME"), zeile.find("'=SUMME") + 1) << zeile;
    std::string_view rest = zeile;
    std::vector<std::string> gelesen;
    EXPECT_EQ(CsvZeileLesen(rest, gelesen), CsvZeilenende::Ganz);
    EXPECT_EQ(gelesen, felder);
    EXPECT_TRUE(rest.empty());
}

// A file is a record only when it starts with the header, with or without the byte-order mark.
TEST(IstProtokoll, OnlyWithTheHeader) {
    const std::string kopf(Kopfzeile);
    EXPECT_TRUE(IstProtokoll(Kopf));
    EXPECT_TRUE(IstProtokoll(kopf + "\n"));
    EXPECT_TRUE(IstProtokoll(kopf));
    EXPECT_FALSE(IstProtokoll(kopf + ";Mehr\r\n"));
    EXPECT_FALSE(IstProtokoll("Zeit,Name,Liste\r\n"));
    EXPECT_FALSE(IstProtokoll(""));
    EXPECT_FALSE(IstProtokoll("\xEF\xBB\xBF"));
    EXPECT_FALSE(IstProtokoll(" " + kopf));
    EXPECT_TRUE(IstProtokoll(std::string(AlteKopfzeile) + "\r\n"));
    EXPECT_FALSE(IstProtokoll(std::string(AlteKopfzeile) + ";Nummer\r\n"));
}

// A record of the older header reads with its own columns, the task's number and the compared
// term empty; written again it has today's header, and its rows read back the same.
TEST(ProtokollLesen, ReadsOlderRecords) {
    const std::string alt = std::string(ByteOrderMark) + std::string(AlteKopfzeile) + "\r\n";
    const Protokoll p = ProtokollLesen(alt + AlteZeile("Anna") + Zeile("Ben", "ja", "0", "1"));
    ASSERT_EQ(p.eintraege.size(), 1u);
    ASSERT_EQ(p.hinweise.size(), 1u);
    EXPECT_EQ(p.hinweise[0], "Zeile 3 hat 22 statt 19 Feldern und zählt nicht.");
    const Eintrag& e = p.eintraege[0];
    EXPECT_EQ(e.Feld(Spalte::Name), "Anna");
    EXPECT_EQ(e.Feld(Spalte::Sekunden), "9");
    EXPECT_EQ(e.Feld(Spalte::Nummer), "");
    EXPECT_EQ(e.Feld(Spalte::Term), "");
    EXPECT_EQ(e.nummer, std::nullopt);
    EXPECT_EQ(e.zeile, 4);
    std::ostringstream neu;
    ProtokollSchreiben(p.eintraege, neu);
    EXPECT_EQ(neu.str(), Kopf + AlteZeile("Anna").insert(AlteZeile("Anna").size() - 2, ";;;"));
    const Protokoll wieder = ProtokollLesen(neu.str());
    ASSERT_EQ(wieder.eintraege.size(), 1u);
    EXPECT_TRUE(wieder.eintraege[0].GleicheFelder(e));
}

// Bytes that are not UTF-8 become "�" as the record is read, so that neither the page nor the
// merged rows, which both say UTF-8, hold them.
TEST(ProtokollLesen, MakesEveryFieldUtf8) {
    const Protokoll p = ProtokollLesen(Kopf + Zeile("J\xF6rg", "ja", "0", "1") +
                                       Zeile("Zo\xC3\xAB", "ja", "0", "1"));
    ASSERT_EQ(p.eintraege.size(), 2u);
    EXPECT_EQ(p.eintraege[0].Feld(Spalte::Name), "J\xEF\xBF\xBDrg");
    EXPECT_EQ(p.eintraege[1].Feld(Spalte::Name), "Zoë");
    std::ostringstream aus;
    ProtokollSchreiben(p.eintraege, aus);
    EXPECT_EQ(aus.str().find("\xF6r"), std::string::npos);
}

// A line longer than the limit is named and skipped; the lines around it count.
TEST(ProtokollLesen, SkipsALineTooLong) {
    Grenzen grenzen;
    grenzen.zeile = 200;
    const Protokoll p = ProtokollLesen(Kopf + Zeile("Anna", "ja", "0", "1") +
                                           Zeile(std::string(300, 'x'), "ja", "0", "1") +
                                           Zeile("Ben", "ja", "0", "1"),
                                       grenzen);
    ASSERT_EQ(p.eintraege.size(), 2u);
    EXPECT_EQ(p.eintraege[1].Feld(Spalte::Name), "Ben");
    EXPECT_EQ(p.hinweise,
              std::vector<std::string>{"Zeile 3 ist länger als 200 Bytes und zählt nicht."});
}

// Every row counts except a cut last line and rows that cannot be read, each skipped with a note
// naming its line; the figures the overview counts with are read from their columns.
TEST(ProtokollLesen, KeepsEveryWholeRow) {
    struct Fall {
        const char* name;
        std::string inhalt;
        std::vector<std::string> namen;
        std::vector<std::string> hinweise;
    };
    const std::vector<Fall> faelle = {
        {"as the game writes it",
         Kopf + Zeile("Anna", "ja", "0", "1") + Zeile("Ben", "nein", "0", "1"),
         {"Anna", "Ben"},
         {}},
        {"LF without a byte-order mark",
         std::string(Kopfzeile) + "\n" + Zeile("Anna", "ja", "0", "1", "\n") +
             Zeile("Ben", "offen", "0", "1", "\n"),
         {"Anna", "Ben"},
         {}},
        {"header only", Kopf, {}, {}},
        {"a blank line", Kopf + "\r\n" + Zeile("Anna", "ja", "0", "1"), {"Anna"}, {}},
        {"cut last line",
         Kopf + Zeile("Anna", "ja", "0", "1") + Zeile("Ben", "ja", "0", "1").substr(0, 40),
         {"Anna"},
         {"Zeile 3 ist abgeschnitten (die Datei endet mitten in der Zeile) und zählt nicht."}},
        {"cut between CR and LF", Kopf + Zeile("Anna", "ja", "0", "1", "\r"), {}, {"Zeile 2 ist"}},
        {"cut inside quotes", Kopf + "2026;\"Ben", {}, {"Zeile 2 ist abgeschnitten"}},
        {"bad rows",
         Kopf + "2026;Anna;x\r\n" + Zeile("Ben", "vielleicht", "0", "1") +
             Zeile("Cem", "ja", "-1", "1") + Zeile("Dora", "ja", "0", "9999999999999") +
             Zeile("Emil", "ja", "1", "2"),
         {"Emil"},
         {"Zeile 2 hat 3 statt 22 Feldern und zählt nicht.",
          "Zeile 3 hat kein Urteil ja, nein oder offen und zählt nicht.",
          "Zeile 4 hat keine Zahl bei Tipps und zählt nicht.",
          "Zeile 5 hat keine Zahl bei Sekunden und zählt nicht."}},
        {"a name over two lines counts as one row",
         Kopf + Zeile("\"An\r\nna\"", "ja", "0", "1") + Zeile("Ben", "ja", "0", "1").substr(0, 9),
         {"An\r\nna"},
         {"Zeile 4 ist abgeschnitten"}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        const Protokoll p = ProtokollLesen(f.inhalt);
        EXPECT_TRUE(p.istProtokoll);
        std::vector<std::string> namen;
        for (const Eintrag& e : p.eintraege) {
            namen.emplace_back(e.Feld(Spalte::Name));
        }
        EXPECT_EQ(namen, f.namen);
        ASSERT_EQ(p.hinweise.size(), f.hinweise.size());
        for (std::size_t i = 0; i < f.hinweise.size(); ++i) {
            EXPECT_TRUE(p.hinweise[i].starts_with(f.hinweise[i])) << p.hinweise[i];
        }
    }
}

// The columns the overview counts with are read as whole numbers and verdicts.
TEST(ProtokollLesen, ReadsTheCountedColumns) {
    const Protokoll p = ProtokollLesen(
        Kopf + Zeile("Anna", "nein", "3", "75") +
        "2026-12-15 13:06:00;Anna;zufällig;;1;x * 3;offen;0;0;1;0;3;0;0;0;0;nein;;5;;;\r\n");
    ASSERT_EQ(p.eintraege.size(), 2u);
    const Eintrag& liste = p.eintraege[0];
    EXPECT_EQ(liste.urteil, Urteil::Nein);
    EXPECT_EQ(liste.tipps, 3);
    EXPECT_EQ(liste.sekunden, 75);
    EXPECT_EQ(liste.zeile, 4);
    EXPECT_EQ(liste.Feld(Spalte::Fehlerart), "gruppierung");
    const Eintrag& zufaellig = p.eintraege[1];
    EXPECT_EQ(zufaellig.urteil, Urteil::Offen);
    EXPECT_EQ(zufaellig.zeile, std::nullopt);
    EXPECT_EQ(zufaellig.Feld(Spalte::Liste), Zufaellig);
}

// A record written before the column "gleicher Wert" reads with it empty, and the merged rows
// have it.
TEST(ProtokollLesen, ReadsRecordsWithoutTheValueColumn) {
    const std::string alt = std::string(ByteOrderMark) + std::string(AlteKopfzeile) + "\r\n" +
                            "2026-12-15 13:06:00;Anna;zufällig;;1;x * 3;nein;0;0;1;0;3;0;0;0;0;"
                            "nein;anders;5\r\n";
    EXPECT_TRUE(IstProtokoll(alt.substr(0, ByteOrderMark.size() + Kopfzeile.size() + 1)));
    const Protokoll p = ProtokollLesen(alt);
    ASSERT_EQ(p.eintraege.size(), 1u);
    EXPECT_TRUE(p.hinweise.empty());
    EXPECT_EQ(p.eintraege[0].Feld(Spalte::Fehlerart), "anders");
    EXPECT_EQ(p.eintraege[0].Feld(Spalte::GleicherWert), "");
    std::ostringstream aus;
    ProtokollSchreiben(p.eintraege, aus);
    EXPECT_EQ(aus.str(), Kopf + "2026-12-15 13:06:00;Anna;zufällig;;1;x * 3;nein;0;0;1;0;3;0;0;0;"
                                "0;nein;anders;5;;;\r\n");
    EXPECT_EQ(ProtokollLesen(Kopf + Zeile("Anna", "nein", "0", "1"))
                  .eintraege[0]
                  .Feld(Spalte::GleicherWert),
              "ja");
}

// A file without the header is no record and gives no rows, whatever follows.
TEST(ProtokollLesen, AForeignFileGivesNothing) {
    for (const std::string& inhalt : {""s, "Zeit;Name\r\n" + Zeile("Anna", "ja", "0", "1"),
                                      "\x89PNG\r\n\x1A\n\0\0"s, "Einkaufsliste\nMilch\n"s}) {
        SCOPED_TRACE(inhalt);
        const Protokoll p = ProtokollLesen(inhalt);
        EXPECT_FALSE(p.istProtokoll);
        EXPECT_TRUE(p.eintraege.empty());
    }
}

// The merged rows are a record again: the reader gives back the same rows, a name that begins
// with an apostrophe and "=" included.
TEST(ProtokollSchreiben, IsARecordOfTheSameRows) {
    const std::string zeilen = Zeile("\"Ben \"\"B\"\"; C\"", "ja", "0", "1") +
                               Zeile("'=1+2", "nein", "2", "3") + Zeile("''=x", "ja", "0", "1");
    const Protokoll p = ProtokollLesen(Kopf + zeilen);
    ASSERT_EQ(p.eintraege.size(), 3u);
    EXPECT_EQ(p.eintraege[2].Feld(Spalte::Name), "'=x");
    std::ostringstream aus;
    ProtokollSchreiben(p.eintraege, aus);
    EXPECT_EQ(aus.str(), Kopf + zeilen);
}

} // namespace
} // namespace quirlan
