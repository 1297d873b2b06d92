#include "protokoll/Dateiname.h"
#include "protokoll/Zeile.h"

#include "protokoll/Csv.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <string>
#include <vector>

namespace {

using namespace std::chrono_literals;
using quirlan::Aufgabenstand;
using quirlan::Herkunft;

// 2026-12-15 13:05:00 UTC
const quirlan::Uhrzeit Mittag{std::chrono::seconds{1'797'339'900}};

// Times in the record are local: the tests read them in UTC.
class Protokoll : public testing::Test {
protected:
    void SetUp() override {
        setenv("TZ", "UTC", 1);
        tzset();
    }
};

Aufgabenstand Gespielt(std::string aufgabe, std::optional<bool> richtig, std::string term) {
    Aufgabenstand s;
    s.aufgabe = std::move(aufgabe);
    s.richtig = richtig;
    s.term = std::move(term);
    s.beginn = Mittag;
    s.ende = Mittag + 12s + 900ms;
    return s;
}

TEST_F(Protokoll, SpaltenEinerGespieltenAufgabe) {
    // Each column of a row comes from the played task: its origin (the list, the line and the
    // number the pupil saw), its counts, the cheapest build, the verdict with the kind of mistake
    // after "nein", whole seconds, the term compared (none when the task stayed open), and whether
    // it had the task's value.
    struct Fall {
        const char* name;
        Aufgabenstand stand;
        Herkunft herkunft;
        std::vector<std::string> spalten;
        const char* gleicherWert = ""; // the last column
    };
    Aufgabenstand richtig = Gespielt("a + b", true, "a + b");
    richtig.level = 2;
    richtig.punkteVorher = 21;
    richtig.punkteNachher = 24;
    richtig.aktionen = 5;
    richtig.tausche = 1;
    richtig.widerrufe = 1;
    richtig.gleicherWert = true;
    richtig.bester = {3, 0};
    Aufgabenstand falsch = Gespielt("( x - 3 ) * y", false, "( x - 4 ) * y");
    falsch.punkteVorher = 4;
    falsch.tipps = 2;
    falsch.loeschen = 1;
    falsch.vorgefuehrt = true;
    falsch.gleicherWert = false;
    falsch.fehlerart = "operand";
    falsch.bester = {5, 0};
    Aufgabenstand offen = Gespielt("a * b ^ c", std::nullopt, "");
    offen.bester = {5, 0};
    // A list that counts swapped parts as right: "ja", with what was swapped and the same value.
    Aufgabenstand vertauscht = Gespielt("( p + h ) * 58", true, "58 * ( p + h )");
    vertauscht.gleicherWert = true;
    vertauscht.fehlerart = "vertauscht";
    vertauscht.bester = {5, 0};
    // A vector, not an array: optimising, GCC 12 falsely warns the array's strings may be unset.
    const std::vector<Fall> faelle = {
        {"Lena",
         richtig,
         {},
         {"2026-12-15 13:05:12",
          "Lena",
          "zufällig",
          "",
          "2",
          "a + b",
          "ja",
          "21",
          "24",
          "5",
          "1",
          "3",
          "0",
          "0",
          "1",
          "0",
          "nein",
          "",
          "12",
          "",
          "a + b"},
         "ja"},
        {"Ömer",
         falsch,
         {"woche3.txt", 7, 2},
         {"2026-12-15 13:05:12",
          "Ömer",
          "woche3.txt",
          "7",
          "1",
          "( x - 3 ) * y",
          "nein",
          "4",
          "0",
          "0",
          "0",
          "5",
          "0",
          "2",
          "0",
          "1",
          "ja",
          "operand",
          "12",
          "2",
          "( x - 4 ) * y"},
         "nein"},
        {"=Max",
         offen,
         {"l.txt", 12, 10},
         {"2026-12-15 13:05:12",
          "=Max",
          "l.txt",
          "12",
          "1",
          "a * b ^ c",
          "offen",
          "0",
          "0",
          "0",
          "0",
          "5",
          "0",
          "0",
          "0",
          "0",
          "nein",
          "",
          "12",
          "10",
          ""}},
        {"Lena",
         vertauscht,
         {"woche3.txt", 8, 3},
         {"2026-12-15 13:05:12",
          "Lena",
          "woche3.txt",
          "8",
          "1",
          "( p + h ) * 58",
          "ja",
          "0",
          "0",
          "0",
          "0",
          "5",
          "0",
          "0",
          "0",
          "0",
          "nein",
          "vertauscht",
          "12",
          "3",
          "58 * ( p + h )"},
         "ja"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.stand.aufgabe);
        std::vector<std::string> spalten = f.spalten;
        spalten.emplace_back(f.gleicherWert);
        EXPECT_EQ(quirlan::Spalten(f.stand, f.name, f.herkunft), spalten);
    }
}

TEST_F(Protokoll, CsvFelder) {
    // ";" splits fields; a field with ";", a quote or a line end is quoted with inner quotes
    // doubled; a text that a spreadsheet would run as a formula starts with an apostrophe.
    struct Fall {
        const char* feld;
        const char* csv;
    };
    const Fall faelle[] = {
        {"Lena", "Lena"},
        {"", ""},
        {"a;b", "\"a;b\""},
        {"Max \"Maxi\"", "\"Max \"\"Maxi\"\"\""},
        {"zwei\r\nZeilen", "\"zwei\r\nZeilen\""},
        {"=HYPERLINK(1)", "'=HYPERLINK(1)"},
        {"+1", "'+1"},
        {"-( a + b )", "'-( a + b )"},
        {"@x", "'@x"},
        {"\tx", "'\tx"},
        {"=\"x\";", "\"'=\"\"x\"\";\""},
        {"a - b", "a - b"},
        {"'x", "'x"},
        {"'=x", "''=x"},
        {"''-1", "'''-1"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.feld);
        EXPECT_EQ(quirlan::CsvZeile(std::vector<std::string>{f.feld}), std::string(f.csv) + "\r\n");
    }
    EXPECT_EQ(quirlan::CsvZeile(std::vector<std::string>{"a", "", "b;c", "7"}), "a;;\"b;c\";7\r\n");
}

TEST_F(Protokoll, SichereNamen) {
    // A typed name cannot leave the folder, name a hidden file or an option, or grow without end.
    struct Fall {
        std::string name;
        std::string sicher;
    };
    const Fall faelle[] = {
        {"Lena", "Lena"},
        {"Jörg Müller-Straße", "Joerg_Mueller-Strasse"},
        {"../../etc/passwd", "etc_passwd"},
        {".versteckt", "versteckt"},
        {"-rf", "rf"},
        {"__a__", "a"},
        {"", "Schueler"},
        {"/// ..", "Schueler"},
        {"Zoë\xff\n\"x\"", "Zo_x"},
        {std::string(60, 'a'), std::string(40, 'a')},
        {std::string(39, 'a') + " b", std::string(39, 'a')},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        EXPECT_EQ(quirlan::SichererName(f.name, "Schueler"), f.sicher);
    }
}

TEST_F(Protokoll, Dateiname) {
    // The file name holds the pupil, the date and time, the machine and the process.
    EXPECT_EQ(quirlan::Dateiname("Lena K.", Mittag + 12s, "raum3.pc07", 4711),
              "Lena_K_2026-12-15_13-05-12_raum3_pc07_4711.csv");
    EXPECT_EQ(quirlan::Dateiname("../", Mittag, "", 1),
              "Schueler_2026-12-15_13-05-00_Rechner_1.csv");
}

} // namespace
