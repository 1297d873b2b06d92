/*
 * Checks, row by row from a table, how BefehlszeileLesen turns a list of arguments into a Befehl:
 * the game's own options in any order, Qt's switches passed on as typed, a lone file taken as the
 * list, and each mistake with its message. PrintTo lets gtest show a Befehl field by field when a
 * comparison fails, Falsch builds the expected result of a refused command line, and Zeile
 * rebuilds the typed command for the trace. A second test checks how Fehlerbericht lists the first
 * messages and counts the rest.
 */
#include "aufgabenliste/Befehlszeile.h"
#include "aufgabenliste/Antwort.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace quirlan {

// Readable rows when a comparison fails.
void PrintTo(const Befehl& befehl, std::ostream* aus) {
    *aus << "{Auftrag " << static_cast<int>(befehl.auftrag) << ", Datei \"" << befehl.datei
         << "\", Meldung \"" << befehl.meldung << "\", Qt";
    // Each Qt argument is printed after a space, so an empty list shows just "Qt"; the level that
    // follows prints 0 when none was given, which reads the same as an explicit 0.
    for (const std::string& a : befehl.qt) {
        *aus << " " << a;
    }
    *aus << ", Ergebnisse \"" << befehl.ergebnisse << "\", Name \"" << befehl.name << "\", Level "
         << befehl.level.value_or(0) << (befehl.korrigiert ? ", korrigiert}" : "}");
}

namespace {

// One table row: the arguments and the whole Befehl expected back, compared field by field through
// Befehl's equality.
struct Fall {
    // The arguments after the program name; the name itself is added only by Zeile, for the trace.
    std::vector<std::string> argumente;
    Befehl befehl;
};

// Aggregate initialisation fills auftrag, an empty datei, meldung and an empty qt; every later
// field keeps its default, so such a row expects no language, level or flags. The rows where a
// mistake keeps the language asked for use designated initialisers instead.
Befehl Falsch(const std::string& meldung) {
    return {Auftrag::Falsch, {}, meldung, {}};
}

// Joins the arguments after "quirlan" with single spaces, e.g. {"--level", "3"} gives "quirlan
// --level 3".
std::string Zeile(const std::vector<std::string>& argumente) {
    std::string zeile = "quirlan";
    for (const std::string& a : argumente) {
        // Nothing is quoted, so an empty argument shows only as a trailing space and an argument
        // holding a space cannot be told from two.
        zeile += " " + a;
    }
    return zeile;
}

// The game's own options in any order; Qt's switches, with their values, go to Qt as written;
// anything else, or an option without what it needs, is a mistake.
TEST(BefehlszeileLesen, ReadsOwnOptionsAndSetsQtsSwitchesAside) {
    // No file of this name is made here, so every expected result rests on the name alone.
    const std::string liste = "klasse7b.txt";
    // The first row, with no arguments at all, expects a Befehl with every field at its default;
    // the rows are independent of each other, so their order does not matter.
    const std::vector<Fall> faelle = {
        {{}, {}},
        {{"--aufgaben", liste}, {Auftrag::Spielen, liste, {}, {}}},
        {{"--aufgaben=" + liste}, {Auftrag::Spielen, liste, {}, {}}},
        {{"--aufgaben", liste, "--pruefen"}, {Auftrag::Pruefen, liste, {}, {}}},
        {{"--pruefen", "--aufgaben=" + liste}, {Auftrag::Pruefen, liste, {}, {}}},
        {{"--hilfe"}, {Auftrag::Hilfe, {}, {}, {}}},
        {{"-h"}, {Auftrag::Hilfe, {}, {}, {}}},
        {{"--version"}, {Auftrag::Version, {}, {}, {}}},
        {{"--aufgaben", liste, "--hilfe"}, {Auftrag::Hilfe, liste, {}, {}}},

        // Qt's switches, with one dash or two, their values after them or after "=".
        {{"-platform", "offscreen"}, {Auftrag::Spielen, {}, {}, {"-platform", "offscreen"}}},
        {{"-style", "fusion", "--aufgaben", liste, "-reverse", "-qwindowgeometry", "800x600+0+0"},
         {Auftrag::Spielen,
          liste,
          {},
          {"-style", "fusion", "-reverse", "-qwindowgeometry", "800x600+0+0"}}},
        {{"-style=fusion", "--platform", "minimal", "--pruefen", "--aufgaben", liste},
         {Auftrag::Pruefen, liste, {}, {"-style=fusion", "--platform", "minimal"}}},
        {{"-display", ":1", "-geometry", "+0+0", "-widgetcount"},
         {Auftrag::Spielen, {}, {}, {"-display", ":1", "-geometry", "+0+0", "-widgetcount"}}},
        // A value is taken as Qt takes it, even one that looks like an option.
        {{"-stylesheet", "--aufgaben"}, {Auftrag::Spielen, {}, {}, {"-stylesheet", "--aufgaben"}}},
        {{"-platform"}, {Auftrag::Spielen, {}, {}, {"-platform"}}},

        // A file alone is the list; the options for a lesson; the list written with its fixes.
        {{liste}, {Auftrag::Spielen, liste, {}, {}}},
        {{liste, "--pruefen", "--korrigiert"},
         Befehl{.auftrag = Auftrag::Pruefen, .datei = liste, .korrigiert = true}},
        {{"--ergebnisse", "/srv/klasse", "--name=Ada", "--level", "3", liste},
         Befehl{.datei = liste, .ergebnisse = "/srv/klasse", .name = "Ada", .level = 3}},
        {{"--level=1"}, Befehl{.level = 1}},
        // The page's link to the list, after the usual check.
        {{liste, "--link", "https://schule.example/quirlan.html"},
         Befehl{.auftrag = Auftrag::Pruefen,
                .datei = liste,
                .link = "https://schule.example/quirlan.html"}},
        {{"--link=q.html#saat=3", "--pruefen", liste},
         Befehl{.auftrag = Auftrag::Pruefen, .datei = liste, .link = "q.html#saat=3"}},
        // A projector, a pupil with low vision, an English-speaking class.
        {{"--vollbild", "--kontrast", "--sprache", "en"},
         Befehl{.sprache = "en", .vollbild = true, .kontrast = true}},
        {{"--sprache=de"}, Befehl{.sprache = "de"}},
        // A class that writes "·" and "−".
        {{"--schulschrift"}, Befehl{.schulschrift = true}},
        // Qt's -name keeps its one dash.
        {{"--level", "5", "-name", "fenster"}, Befehl{.qt = {"-name", "fenster"}, .level = 5}},

        // Mistakes.
        {{"--gibtsnicht"}, Falsch("Unbekannte Option --gibtsnicht.")},
        {{"--gibtsnicht=3"}, Falsch("Unbekannte Option --gibtsnicht.")},
        {{"-x"}, Falsch("Unbekannte Option -x.")},
        {{"-aufgaben", liste}, Falsch("Unbekannte Option -aufgaben.")},
        {{"--hilfe", "--gibtsnicht"}, Falsch("Unbekannte Option --gibtsnicht.")},
        {{liste, "b.txt"},
         Falsch("Unerwartetes Argument „b.txt“; es geht nur eine Aufgabenliste.")},
        {{"--aufgaben", liste, "b.txt"},
         Falsch("Unerwartetes Argument „b.txt“; es geht nur eine Aufgabenliste.")},
        {{liste, "--aufgaben", "b.txt"}, Falsch("Die Aufgabenliste steht mehr als einmal da.")},
        {{""}, Falsch("Ein Argument ist leer; eine Aufgabenliste braucht einen Dateinamen.")},
        // A name in no encoding is shown readably.
        {{"liste\xFF.txt", "b\xFF"},
         Falsch("Unerwartetes Argument „b\uFFFD“; es geht nur eine Aufgabenliste.")},
        {{"--aufgaben"}, Falsch("Bei --aufgaben fehlt die Datei.")},
        {{"--aufgaben="}, Falsch("Bei --aufgaben fehlt die Datei.")},
        {{"--aufgaben", "--pruefen"}, Falsch("Bei --aufgaben fehlt die Datei.")},
        {{"--aufgaben", liste, "--aufgaben", "b.txt"},
         Falsch("Die Option --aufgaben steht mehr als einmal da.")},
        {{"--pruefen"}, Falsch("--pruefen geht nur zusammen mit einer Aufgabenliste.")},
        {{liste, "--korrigiert"}, Falsch("--korrigiert geht nur zusammen mit --pruefen.")},
        {{"--link", "q.html"}, Falsch("--link geht nur zusammen mit einer Aufgabenliste.")},
        {{liste, "--link"}, Falsch("Bei --link fehlt die Adresse der Seite.")},
        {{liste, "--pruefen", "--korrigiert", "--link", "q.html"},
         Falsch("--link und --korrigiert gehen nicht zusammen.")},
        {{"--level", "6"}, Falsch("--level nimmt eine Zahl von 1 bis 5, nicht „6“.")},
        {{"--level=0"}, Falsch("--level nimmt eine Zahl von 1 bis 5, nicht „0“.")},
        {{"--level", "drei"}, Falsch("--level nimmt eine Zahl von 1 bis 5, nicht „drei“.")},
        {{"--level", "10"}, Falsch("--level nimmt eine Zahl von 1 bis 5, nicht „10“.")},
        {{"--level"}, Falsch("Bei --level fehlt die Zahl von 1 bis 5.")},
        {{"--level", "-1"}, Falsch("Bei --level fehlt die Zahl von 1 bis 5.")},
        {{"--ergebnisse"}, Falsch("Bei --ergebnisse fehlt der Ordner.")},
        {{"--name="}, Falsch("Bei --name fehlt der Name.")},
        {{"--name", "a", "--name", "b"}, Falsch("Die Option --name steht mehr als einmal da.")},
        {{"--version=2"}, Falsch("Die Option --version nimmt keinen Wert.")},
        {{"--kontrast=ja"}, Falsch("Die Option --kontrast nimmt keinen Wert.")},
        {{"--schulschrift=ja"}, Falsch("Die Option --schulschrift nimmt keinen Wert.")},
        {{"--sprache", "fr"}, Falsch("--sprache nimmt de oder en, nicht „fr“.")},
        {{"--sprache"}, Falsch("Bei --sprache fehlt de oder en.")},
        // A mistake keeps the language asked for, before or after it, to be said in.
        {{"--sprache", "en", "--gibtsnicht"},
         Befehl{.auftrag = Auftrag::Falsch,
                .meldung = "Unbekannte Option --gibtsnicht.",
                .sprache = "en"}},
        {{"--gibtsnicht", "--sprache=de"},
         Befehl{.auftrag = Auftrag::Falsch,
                .meldung = "Unbekannte Option --gibtsnicht.",
                .sprache = "de"}},
    };
    // Every row parses afresh; nothing carries over from one row to the next.
    for (const Fall& fall : faelle) {
        // The trace prints the rebuilt command line, so a failing row can be found among the many
        // similar ones.
        SCOPED_TRACE(Zeile(fall.argumente));
        // On failure gtest prints both sides through PrintTo above.
        EXPECT_EQ(BefehlszeileLesen(fall.argumente), fall.befehl);
    }
}

// A message box shows the first messages and counts the rest.
TEST(Fehlerbericht, CountsTheMessagesBeyondTheFirst) {
    // Three messages and nothing else; the optional third argument of Fehlerbericht caps how many
    // of them are shown.
    const Aufgabenliste liste{{}, {"Zeile 1: eins", "Zeile 2: zwei", "Zeile 3: drei"}};
    // Without a cap every message is shown, each on its own line and indented by two spaces, under
    // one heading that names the file.
    EXPECT_EQ(Fehlerbericht("a.txt", liste), "Die Aufgabenliste „a.txt“ lässt sich nicht spielen:\n"
                                             "  Zeile 1: eins\n  Zeile 2: zwei\n  Zeile 3: drei\n");
    // A cap of 1 shows the first message and counts the other two with the plural "Meldungen".
    EXPECT_EQ(Fehlerbericht("a.txt", liste, 1),
              "Die Aufgabenliste „a.txt“ lässt sich nicht spielen:\n"
              "  Zeile 1: eins\n  … und 2 weitere Meldungen\n");
    // A cap of 2 leaves one message over, and the count switches to the singular "Meldung", so the
    // word follows the number left.
    EXPECT_EQ(Fehlerbericht("a.txt", liste, 2),
              "Die Aufgabenliste „a.txt“ lässt sich nicht spielen:\n"
              "  Zeile 1: eins\n  Zeile 2: zwei\n  … und 1 weitere Meldung\n");
}

} // namespace
} // namespace quirlan
