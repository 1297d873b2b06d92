/*
 * Tests ListeLesen, which turns a task list file's bytes into an Aufgabenliste: the tasks in their
 * order, the flag for the swapped-operands rule, and messages for whatever keeps the list from
 * being played. Each test is a table of cases run in one loop. SCOPED_TRACE labels each case, so a
 * failing expectation names it. Helpers build inputs of exact sizes: chains of operations,
 * repeated multi-byte characters, and files of a set byte count.
 */
#include "aufgabenliste/Aufgabenliste.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace quirlan {
namespace {

using namespace std::string_literals;

// One case: the label for the trace, the file's bytes, the tasks expected and the messages
// expected. A case with messages expects no tasks.
struct Fall {
    const char* name;
    std::string inhalt;
    std::vector<std::string> aufgaben;
    std::vector<std::string> meldungen;
};

// n operations: "a", then n times " + a". Kette(101) has 101 operations, one past the limit the
// message names, in 1 + 4 * 101 = 405 bytes.
std::string Kette(int operationen) {
    std::string text = "a";
    for (int i = 0; i < operationen; ++i) {
        text += " + a";
    }
    return text;
}

// n copies of text. Mal("ä", 5001) is 10002 bytes but only 5001 characters, under the character
// limit.
std::string Mal(const std::string& text, int n) {
    std::string mal;
    for (int i = 0; i < n; ++i) {
        mal += text;
    }
    return mal;
}

// A file of exactly this many bytes: a long comment, then "a + b".
std::string DateiMitBytes(std::size_t bytes) {
    const std::string aufgabe = "a + b\n";
    // The "#", the dashes, the "\n" and the 6-byte task add up to bytes. For 100: 92 dashes give 1
    // + 92 + 1 + 6 = 100. bytes must be at least 8.
    return "#" + std::string(bytes - aufgabe.size() - 2, '-') + "\n" + aufgabe;
}

// A rule at the top of a list counts swapped sums and products as right; a line that starts like a
// rule and is none, or stands after a task, is refused. Without the rule nothing changes.
TEST(ListeLesen, ReadsTheRuleAtTheTop) {
    // The rule's text comes from RegelVertauscht. Dropping its last character gives the form
    // without the full stop.
    const std::string regel(RegelVertauscht);
    struct Regelfall {
        const char* name;
        std::string inhalt;
        bool vertauschtRichtig;
        std::vector<std::string> meldungen;
    };
    const std::vector<Regelfall> faelle = {
        {"at the top", regel + "\na + b\n", true, {}},
        {"after comments and blank lines", "# 7b\n\n" + regel + "\r\na + b\n", true, {}},
        {"without its full stop", regel.substr(0, regel.size() - 1) + "\na + b\n", true, {}},
        {"none", "# Quirlan ist ein Spiel\na + b\n", false, {}},
        {"after a task",
         "a + b\n" + regel + "\n",
         false,
         {"Zeile 2, „# Quirlan-Regel: Vertauschte Summanden u …“: eine Regel gilt nur ganz oben in "
          "der Liste, vor der ersten Aufgabe"}},
        {"an unknown rule",
         "# Quirlan-Regel: Alles ist richtig.\na + b\n",
         false,
         {"Zeile 1, „# Quirlan-Regel: Alles ist richtig.“: unbekannte Regel; Quirlan kennt nur „" +
          regel + "“"}},
    };
    for (const Regelfall& f : faelle) {
        SCOPED_TRACE(f.name);
        const Aufgabenliste liste = ListeLesen(f.inhalt);
        EXPECT_EQ(liste.vertauschtRichtig, f.vertauschtRichtig);
        EXPECT_EQ(liste.meldungen, f.meldungen);
        // Every content here holds the one task "a + b". With any message the list keeps no task,
        // even where the task reads well, as in the case after a task.
        EXPECT_EQ(liste.aufgaben.size(), f.meldungen.empty() ? 1u : 0u);
    }
}

// A file's bytes give its tasks as written, in order, or every reason why it cannot be played,
// and then no tasks.
TEST(ListeLesen, GivesTheTasksOrEveryReason) {
    const std::string ab = "a + b";
    const std::string xy = "( x - 3 ) * y";
    const std::vector<Fall> faelle = {
        // Line ends, the byte-order mark, comments, blank lines, spaces at the ends.
        {"Unix line ends", "a + b\n( x - 3 ) * y\n", {ab, xy}, {}},
        {"no line end at the end", "a + b\n( x - 3 ) * y", {ab, xy}, {}},
        {"Windows line ends and a BOM",
         "\xEF\xBB\xBF"
         "a + b\r\n( x - 3 ) * y\r\n",
         {ab, xy},
         {}},
        {"old Mac line ends", "a + b\r( x - 3 ) * y\r", {ab, xy}, {}},
        {"comments, blank lines, spaces and tabs at the ends",
         "# Klasse 7b – Übung „Terme“\n\n   \n\t\r\na + b  \t\r\n#( a\n( x - 3 ) * y \n",
         {ab, xy},
         {}},
        {"kept as written and in order, repeats too",
         "b + a\n( ( -3 ) + 7 ) * 5\nb + a\n",
         {"b + a", "( ( -3 ) + 7 ) * 5", "b + a"},
         {}},

        // Lines without a build: all of them, each with its number, counted in the file.
        {"every line without a build",
         "a + b\n( a + b\n\n# x\n( a )\n( x - 3 ) * y\na ? b\n a + b\n",
         {},
         {"Zeile 2, „( a + b“: Klammer ohne Gegenstück an Stelle 1",
          "Zeile 5, „( a )“: so schreibt keine Aktion diesen Term; gebaut heißt er „a“",
          "Zeile 7, „a ? b“: „?“ an Stelle 3 ist keine Variable, keine Zahl, kein Rechenzeichen "
          "und keine Klammer (dazwischen steht immer genau ein Leerzeichen)",
          "Zeile 8, „ a + b“: Leerzeichen am Anfang; Vorschlag: „a + b“"}},
        {"numbers after Windows line ends and a BOM",
         "\xEF\xBB\xBF# Liste\r\na + b\r\n( ( a + b ) )\r\n",
         {},
         {"Zeile 3, „( ( a + b ) )“: so schreibt keine Aktion diesen Term; gebaut heißt er "
          "„a + b“"}},
        {"a letter beyond ASCII, counted as one character",
         "x + ä\n",
         {},
         {"Zeile 1, „x + ä“: „ä“ an Stelle 5 ist keine Variable, keine Zahl, kein Rechenzeichen "
          "und keine Klammer (dazwischen steht immer genau ein Leerzeichen)"}},
        {"more operations than the planner takes",
         ab + "\n" + Kette(101) + "\n",
         {},
         {"Zeile 2, „" + Kette(101).substr(0, 40) + " …“: zu lang: mehr als 100 Rechenschritte"}},
        {"more characters than a line may have",
         std::string(10001, 'a'),
         {},
         {"Zeile 1, „" + std::string(40, 'a') + " …“: zu lang: mehr als 10000 Zeichen"}},
        // The longest line the planner takes is too wide for the window; the character limit still
        // counts characters, not bytes.
        {"the longest line the planner takes",
         std::string(10000, 'a'),
         {},
         {"Zeile 1, „" + std::string(40, 'a') +
          " …“: passt nicht in die Zeile der Aufgabe, auch in kleinster Schrift nicht: Aufgaben "
          "wie diese dürfen etwa 56 Zeichen lang sein, diese hat 10000"}},
        {"more characters beyond ASCII than a line may have",
         Mal("ä", 10001),
         {},
         {"Zeile 1, „" + Mal("ä", 20) + " …“: zu lang: mehr als 10000 Zeichen"}},
        {"fewer characters than a line may have, in more bytes",
         Mal("ä", 5001),
         {},
         {"Zeile 1, „" + Mal("ä", 20) +
          " …“: „ä“ an Stelle 1 ist keine Variable, keine Zahl, kein Rechenzeichen und keine "
          "Klammer (dazwischen steht immer genau ein Leerzeichen)"}},

        // Files that are not text: the first place found, and nothing else.
        {"binary data",
         "\x89PNG\r\n\x1A\n\0\0\0\rIHDR"s,
         {},
         {"Die Datei ist keine Textdatei: Zeile 2 enthält Steuerzeichen."}},
        {"NUL bytes",
         "a + b\nc\0d\n"s,
         {},
         {"Die Datei ist keine Textdatei: Zeile 2 enthält Nullbytes."}},
        {"UTF-16",
         "\xFF\xFE"
         "a\0 \0+\0 \0b\0"s,
         {},
         {"Die Datei ist keine Textdatei: Zeile 1 enthält Nullbytes."}},
        {"Latin-1",
         "a + b\n# \xDC"
         "bung\n",
         {},
         {"Die Datei ist nicht in UTF-8 geschrieben (zuerst in Zeile 2); bitte im Editor als "
          "UTF-8 speichern."}},
        {"an overlong form",
         "a + \xC0\xAF\n",
         {},
         {"Die Datei ist nicht in UTF-8 geschrieben (zuerst in Zeile 1); bitte im Editor als "
          "UTF-8 speichern."}},
        {"a surrogate",
         "a + b\na + \xED\xA0\x80\n",
         {},
         {"Die Datei ist nicht in UTF-8 geschrieben (zuerst in Zeile 2); bitte im Editor als "
          "UTF-8 speichern."}},
        {"a character cut off at the line's end",
         "# \xE2\x80\na + b\n",
         {},
         {"Die Datei ist nicht in UTF-8 geschrieben (zuerst in Zeile 1); bitte im Editor als "
          "UTF-8 speichern."}},

        // Nothing to play, and the size limit.
        {"an empty file", "", {}, {"Die Datei ist leer."}},
        {"only a BOM", "\xEF\xBB\xBF", {}, {"Die Datei ist leer."}},
        {"only comments and blank lines",
         "# Klasse 7b\n\n  \r\n# noch leer\n",
         {},
         {"Die Liste enthält keine Aufgabe, nur leere Zeilen und Kommentare."}},
        {"exactly at the size limit", DateiMitBytes(HoechstensBytes), {ab}, {}},
        {"one byte over the size limit",
         DateiMitBytes(HoechstensBytes + 1),
         {},
         {"Die Datei ist größer als 1 MiB; so lang darf eine Aufgabenliste nicht sein."}},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        const Aufgabenliste liste = ListeLesen(fall.inhalt);
        // DateiMitBytes(HoechstensBytes) still yields its task, and one byte more is refused: the
        // limit includes its bound.
        EXPECT_EQ(liste.aufgaben, fall.aufgaben);
        EXPECT_EQ(liste.meldungen, fall.meldungen);
        // A list is playable exactly when it has no messages.
        EXPECT_EQ(liste.Spielbar(), fall.meldungen.empty());
    }
}

} // namespace
} // namespace quirlan
