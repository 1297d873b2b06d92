/*
 * Runs the worksheet command through ArbeitsblattAusfuehren with argument lists and catches its
 * output and error streams in strings, then checks the exit code and both texts. A fixed start
 * value makes the drawn tasks repeat, so whole sheets can be compared word for word. The tree
 * drawing is built by BaumSvg(BaumAus(...)) from the task's term, and the tests search for it or
 * swap it out rather than spell it out. The cases cover the text sheet, the list, the HTML sheet
 * with plans, tree exercises, the help, bad arguments, school notation and the language option.
 */
#include "Arbeitsblatt.h"

#include "baum/BaumSvg.h"
#include "schulschrift/Schulschrift.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace quirlan {
namespace {

// One run of the command: its exit code and everything written to the output and the error stream.
struct Lauf {
    int ergebnis;
    std::string aus;
    std::string fehler;
};

// Each call gets fresh streams, so no run sees another run's text.
Lauf Ausfuehren(const std::vector<std::string>& argumente) {
    std::ostringstream aus;
    std::ostringstream fehler;
    const int ergebnis = ArbeitsblattAusfuehren(argumente, aus, fehler);
    return {ergebnis, aus.str(), fehler.str()};
}

// A fixed start value gives the same sheet: tasks of every level, numbered through.
TEST(Arbeitsblatt, PrintsTheSameTextSheetForAStartValue) {
    // Levels 1 to 5 with two tasks each give ten tasks, numbered 1 to 10 across the levels. The
    // start value 50 is named in the heading.
    const Lauf lauf = Ausfuehren({"--level", "1-5", "-n", "2", "--saat=50"});
    EXPECT_EQ(lauf.ergebnis, 0);
    EXPECT_EQ(lauf.fehler, "");
    // Task numbers are right-aligned, so "   1)" and "  10)" line up under each other.
    EXPECT_EQ(lauf.aus, R"(Quirlan-Arbeitsblatt (Startwert 50)

Level 1
   1) z - 14 + t
   2) 75 - v

Level 2
   3) ( h + 64 ) * 89 : 48
   4) j + n * j + ( -22 )

Level 3
   5) 95 + g * m
   6) ( 18 * b + ( -s ) ) * ( -31 ) + b

Level 4
   7) q * s - ( -m ) + g * a - e
   8) 67 * ( -68 )

Level 5
   9) q * p - 96 * h - b * i
  10) ( 69 * 60 * y - 30 ) * 17 - n + n
)");
}

// The list: the sheet's tasks one per line and nothing else, as the game reads a teacher's list.
TEST(Arbeitsblatt, PrintsTheTasksAsAList) {
    // Same arguments as the sheet above plus --liste: the same ten tasks in the same order, with
    // no heading, level titles or numbers.
    const Lauf lauf = Ausfuehren({"--level", "1-5", "-n", "2", "--saat=50", "--liste"});
    EXPECT_EQ(lauf.ergebnis, 0);
    EXPECT_EQ(lauf.fehler, "");
    EXPECT_EQ(lauf.aus, R"(z - 14 + t
75 - v
( h + 64 ) * 89 : 48
j + n * j + ( -22 )
95 + g * m
( 18 * b + ( -s ) ) * ( -31 ) + b
q * s - ( -m ) + g * a - e
67 * ( -68 )
q * p - 96 * h - b * i
( 69 * 60 * y - 30 ) * 17 - n + n
)");
}

// The HTML sheet with plans: the window's action names, "<->" escaped.
TEST(Arbeitsblatt, PrintsAnHtmlSheetWithPlans) {
    // Short options: -l for the level, -n for the count and -s for the start value. One level-5
    // task, in HTML, with its plan.
    const Lauf lauf = Ausfuehren({"-l", "5", "-n", "1", "-s", "340", "--plan", "--html"});
    EXPECT_EQ(lauf.ergebnis, 0);
    EXPECT_EQ(lauf.fehler, "");
    // The tree beside the task is the term's own.
    const std::string baum = BaumSvg(BaumAus("c * 88 * ( -r ) + 76 * k ^ z"));
    std::string aus = lauf.aus;
    // The SVG is found in the output and replaced by a placeholder, so the expected text need not
    // hold the drawing. The ASSERT stops the test first if it is missing, since replace at npos
    // would throw.
    const std::size_t stelle = aus.find(baum);
    ASSERT_NE(stelle, std::string::npos);
    aus.replace(stelle, baum.size(), "BAUM");
    // The plan's 13 list items match the summary's "13 Schritte". The swap step's "<->" appears as
    // "&lt;-&gt;".
    EXPECT_EQ(aus, R"(<!DOCTYPE html>
<html lang="de">
<head>
<meta charset="utf-8">
<title>Quirlan-Arbeitsblatt</title>
<style>
body { font-family: sans-serif; margin: 2em; }
h1 { font-size: 1.4em; margin-bottom: 0; }
.saat { color: #555; margin-top: 0.2em; }
h2 { font-size: 1.1em; border-bottom: 1px solid #888; margin-top: 1.5em; }
.aufgabe { margin: 0.8em 0; break-inside: avoid; page-break-inside: avoid; }
.term { font-family: monospace; font-size: 1.25em; }
.plan { margin: 0.3em 0 0 0; font-size: 0.95em; }
.zusammenfassung { color: #555; font-size: 0.9em; }
.platz { height: 5em; border-bottom: 1px dotted #888; }
.baum { float: right; margin: 0 0 0.5em 1em; }
.aufgabe::after { content: ""; display: block; clear: both; }
@media print { body { margin: 0; } h2 { break-after: avoid; page-break-after: avoid; } }
</style>
</head>
<body>
<h1>Quirlan-Arbeitsblatt</h1>
<p class="saat">Startwert 340</p>
<h2>Level 5</h2>
<ol start="1">
<li class="aufgabe"><span class="term">c * 88 * ( -r ) + 76 * k ^ z</span>
<div class="baum">BAUM</div>
<div class="zusammenfassung">Bauplan: 13 Schritte, 1 Tausch</div>
<ol class="plan">
<li>Variable eintippen: c, Variable übernehmen</li>
<li>positive Zahl eintippen: 88, Zahl übernehmen</li>
<li>Produkt</li>
<li>Variable eintippen: r, Variable übernehmen</li>
<li>Gegenzahl</li>
<li>Produkt</li>
<li>Variable eintippen: k, Variable übernehmen</li>
<li>Variable eintippen: z, Variable übernehmen</li>
<li>Potenz</li>
<li>positive Zahl eintippen: 76, Zahl übernehmen</li>
<li>Term &lt;-&gt; Speicher 1</li>
<li>Produkt</li>
<li>Summe</li>
</ol>
</li>
</ol>
</body>
</html>
)");
}

// As an exercise the tree stands for the term, which only the solution shows; the text sheet
// stays without trees.
TEST(Arbeitsblatt, AsksForTheTermOfATree) {
    const std::string baum = BaumSvg(BaumAus("c * 88 * ( -r ) + 76 * k ^ z"));
    // With --baum-aufgabe the task item shows the tree and an empty writing space in place of the
    // term.
    const Lauf aufgabe =
        Ausfuehren({"-l", "5", "-n", "1", "-s", "340", "--html", "--baum-aufgabe"});
    EXPECT_EQ(aufgabe.ergebnis, 0);
    EXPECT_NE(aufgabe.aus.find("<li class=\"aufgabe\">Schreibe den Term zu diesem Baum:\n<div>" +
                               baum + "</div>\n<div class=\"platz\"></div>"),
              std::string::npos);
    // The term's text must not appear anywhere in the exercise, or the sheet would give the answer
    // away.
    EXPECT_EQ(aufgabe.aus.find("c * 88"), std::string::npos);

    // Adding --plan turns the exercise into its solution: after the tree comes "Lösung:" and then
    // the term itself.
    const Lauf loesung =
        Ausfuehren({"-l", "5", "-n", "1", "-s", "340", "--html", "--baum-aufgabe", "--plan"});
    EXPECT_NE(loesung.aus.find(baum + "</div>\n<div class=\"zusammenfassung\">Lösung:</div>\n"
                                      "<span class=\"term\">c * 88 * ( -r ) + 76 * k ^ z</span>"),
              std::string::npos);

    // Without --html the sheet is text, and no SVG is drawn, even with --plan.
    EXPECT_EQ(Ausfuehren({"-l", "5", "-n", "1", "-s", "340", "--plan"}).aus.find("<svg"),
              std::string::npos);
}

// A level's tasks depend on the start value alone, not on the other levels of the sheet.
TEST(Arbeitsblatt, KeepsALevelsTasksWhateverTheOtherLevels) {
    // Level 3 is drawn alone and then among levels 1 to 5 with the same start value. Its two tasks
    // must be the same in both runs.
    const Lauf allein = Ausfuehren({"-l", "3", "-n", "2", "-s", "50"});
    const Lauf gemeinsam = Ausfuehren({"-l", "1-5", "-n", "2", "-s", "50"});
    // The indent follows the digits of the last number: with two tasks "  1)", with ten tasks "
    // 5)" has one space more.
    EXPECT_NE(allein.aus.find("  1) 95 + g * m\n  2) ( 18 * b + ( -s ) ) * ( -31 ) + b\n"),
              std::string::npos);
    EXPECT_NE(gemeinsam.aus.find("   5) 95 + g * m\n   6) ( 18 * b + ( -s ) ) * ( -31 ) + b\n"),
              std::string::npos);
}

// Without a start value the sheet names the one it used, and that one prints it again.
TEST(Arbeitsblatt, NamesItsStartValue) {
    // No -s is given, so the command picks a start value and names it in the heading.
    const Lauf erst = Ausfuehren({"-l", "4", "-n", "3", "--plan"});
    ASSERT_EQ(erst.ergebnis, 0);
    const std::string kopf = "Quirlan-Arbeitsblatt (Startwert ";
    // rfind at position 0 only matches a prefix, so the output must begin with the heading.
    ASSERT_EQ(erst.aus.rfind(kopf, 0), 0u);
    // The first ')' of the output closes the heading, so the text between the heading's opening
    // and it is the start value.
    const std::string saat = erst.aus.substr(kopf.size(), erst.aus.find(')') - kopf.size());
    // Running again with the named start value must repeat the sheet exactly, plans included.
    EXPECT_EQ(Ausfuehren({"-l", "4", "-n", "3", "--plan", "-s", saat}).aus, erst.aus);
}

// --hilfe prints the usage on the standard output and nothing else.
TEST(Arbeitsblatt, ShowsItsHelp) {
    // Help is a success: exit 0, the usage at the start of the output, and nothing on the error
    // stream.
    const Lauf lauf = Ausfuehren({"--hilfe"});
    EXPECT_EQ(lauf.ergebnis, 0);
    EXPECT_EQ(lauf.aus.rfind("Aufruf: quirlan-blatt [Optionen]\n", 0), 0u);
    EXPECT_EQ(lauf.fehler, "");
}

// Bad arguments: a message on the error stream saying what is wrong, nothing printed, exit 2.
TEST(Arbeitsblatt, RejectsBadArguments) {
    struct Fall {
        std::vector<std::string> argumente;
        const char* meldung;
    };
    // The cases cover range limits (levels 1 to 5, counts 1 to 100, start values up to
    // 4294967295), missing values, values given to plain flags, unknown options, stray arguments
    // and options that do not go together. Some cases match only a message's start because the
    // quoted input is left out.
    const Fall faelle[] = {
        {{"--level", "6"}, "Ungültige Level-Angabe \"6\""},
        {{"-l", "0"}, "Ungültige Level-Angabe \"0\""},
        {{"-l", "4-2"}, "Ungültige Level-Angabe \"4-2\""},
        {{"-l", "1,,2"}, "Ungültige Level-Angabe \"1,,2\""},
        {{"-l", "-3"}, "Ungültige Level-Angabe \"-3\""},
        {{"--level="}, "Ungültige Level-Angabe \"\""},
        {{"-n", "0"}, "Ungültige Anzahl \"0\""},
        {{"-n", "101"}, "Ungültige Anzahl \"101\""},
        {{"--anzahl", "zehn"}, "Ungültige Anzahl \"zehn\""},
        {{"-n", "99999999999999999999"}, "Ungültige Anzahl"},
        {{"-n", "5 "}, "Ungültige Anzahl"},
        {{"-s", "-1"}, "Ungültiger Startwert \"-1\""},
        {{"--saat", "4294967296"}, "Ungültiger Startwert"},
        {{"-s", "1e3"}, "Ungültiger Startwert"},
        {{"--level"}, "Bei --level fehlt der Wert."},
        {{"-l", "2", "-n"}, "Bei -n fehlt der Wert."},
        {{"--plan=ja"}, "Die Option --plan nimmt keinen Wert."},
        {{"--farbe"}, "Unbekannte Option --farbe."},
        {{"-"}, "Unbekannte Option -."},
        {{"blatt.html"}, "Unerwartetes Argument \"blatt.html\"."},
        {{"--liste", "--plan"}, "--liste druckt nur die Aufgaben, ohne --plan und --html."},
        {{"--html", "--liste"}, "--liste druckt nur die Aufgaben, ohne --plan und --html."},
        {{"--baum-aufgabe"}, "--baum-aufgabe zeichnet Bäume und geht nur mit --html."},
        {{"--baum-aufgabe", "--liste"}, "--baum-aufgabe zeichnet Bäume und geht nur mit --html."},
        {{"--liste", "--schulschrift"},
         "--liste schreibt die Aufgaben so, wie das Spiel sie liest, und geht nicht mit "
         "--schulschrift."},
        {{"--schulschrift=ja"}, "Die Option --schulschrift nimmt keinen Wert."},
        {{"--sprache", "fr"}, "--sprache nimmt de oder en, nicht \"fr\"."},
        {{"--sprache=EN"}, "--sprache nimmt de oder en, nicht \"EN\"."},
        {{"-l", "3", "--sprache"}, "Bei --sprache fehlt der Wert."},
    };
    // Every rejection must exit with 2, print nothing on the output, and point to "quirlan-blatt
    // --hilfe" on the error stream.
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.meldung);
        const Lauf lauf = Ausfuehren(f.argumente);
        EXPECT_EQ(lauf.ergebnis, 2);
        EXPECT_EQ(lauf.aus, "");
        EXPECT_NE(lauf.fehler.find(f.meldung), std::string::npos) << lauf.fehler;
        EXPECT_NE(lauf.fehler.find("quirlan-blatt --hilfe"), std::string::npos);
    }
}

// In school notation the tasks have "·" and "−", as text and on the page; the rest of the sheet,
// the page's own hyphens included, stays as it is.
TEST(Arbeitsblatt, PrintsTasksInSchoolNotation) {
    // Three kinds of sheet: plain text, HTML with plans, and the tree exercise with its solution.
    for (const std::vector<std::string>& art : {std::vector<std::string>{},
                                                {"--html", "--plan"},
                                                {"--html", "--baum-aufgabe", "--plan"}}) {
        std::vector<std::string> argumente = {"-l", "1-5", "-n", "2", "-s", "50"};
        argumente.insert(argumente.end(), art.begin(), art.end());
        const Lauf spiel = Ausfuehren(argumente);
        // The same sheet again, this time in school notation, to compare with the game's form.
        argumente.push_back("--schulschrift");
        const Lauf schule = Ausfuehren(argumente);
        SCOPED_TRACE(schule.aus);
        EXPECT_EQ(schule.ergebnis, 0);
        // A difference and a negative number, each with the school's minus.
        EXPECT_NE(schule.aus.find("z \u2212 14 + t"), std::string::npos);
        EXPECT_NE(schule.aus.find("( \u221222 )"), std::string::npos);
        // The school form must really differ from the game's form, or the two checks below would
        // prove nothing.
        EXPECT_NE(schule.aus, spiel.aus);
        // Turning the school signs back into game signs gives exactly the game's sheet. So only
        // the signs of the tasks changed, and the hyphens in the page's own text did not.
        EXPECT_EQ(Spielschrift(schule.aus), spiel.aus);
    }
}

// The sheet itself does not change with the language option.
TEST(Arbeitsblatt, IsTheSameWithTheLanguageAskedFor) {
    // Asking for German gives exactly the same sheet as giving no language at all.
    const Lauf mit = Ausfuehren({"-l", "3", "-n", "2", "-s", "50", "--sprache", "de"});
    EXPECT_EQ(mit.ergebnis, 0);
    EXPECT_EQ(mit.aus, Ausfuehren({"-l", "3", "-n", "2", "-s", "50"}).aus);
}

} // namespace
} // namespace quirlan
