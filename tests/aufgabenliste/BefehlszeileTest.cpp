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
    for (const std::string& a : befehl.qt) {
        *aus << " " << a;
    }
    *aus << "}";
}

namespace {

struct Fall {
    std::vector<std::string> argumente;
    Befehl befehl;
};

Befehl Falsch(const std::string& meldung) {
    return {Auftrag::Falsch, {}, meldung, {}};
}

std::string Zeile(const std::vector<std::string>& argumente) {
    std::string zeile = "quirlan";
    for (const std::string& a : argumente) {
        zeile += " " + a;
    }
    return zeile;
}

// The game's own options in any order; Qt's switches, with their values, go to Qt as written;
// anything else, or an option without what it needs, is a mistake.
TEST(BefehlszeileLesen, ReadsOwnOptionsAndSetsQtsSwitchesAside) {
    const std::string liste = "klasse7b.txt";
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

        // Mistakes.
        {{"--gibtsnicht"}, Falsch("Unbekannte Option --gibtsnicht.")},
        {{"--gibtsnicht=3"}, Falsch("Unbekannte Option --gibtsnicht.")},
        {{"-x"}, Falsch("Unbekannte Option -x.")},
        {{"-aufgaben", liste}, Falsch("Unbekannte Option -aufgaben.")},
        {{"--hilfe", "--gibtsnicht"}, Falsch("Unbekannte Option --gibtsnicht.")},
        {{liste},
         Falsch("Unerwartetes Argument „klasse7b.txt“; eine Aufgabenliste gibt man mit --aufgaben "
                "DATEI an.")},
        {{"--aufgaben"}, Falsch("Bei --aufgaben fehlt die Datei.")},
        {{"--aufgaben="}, Falsch("Bei --aufgaben fehlt die Datei.")},
        {{"--aufgaben", "--pruefen"}, Falsch("Bei --aufgaben fehlt die Datei.")},
        {{"--aufgaben", liste, "--aufgaben", "b.txt"},
         Falsch("Die Option --aufgaben steht mehr als einmal da.")},
        {{"--pruefen"}, Falsch("--pruefen geht nur zusammen mit --aufgaben DATEI.")},
        {{"--version=2"}, Falsch("Die Option --version nimmt keinen Wert.")},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(Zeile(fall.argumente));
        EXPECT_EQ(BefehlszeileLesen(fall.argumente), fall.befehl);
    }
}

// A message box shows the first messages and counts the rest.
TEST(Fehlerbericht, CountsTheMessagesBeyondTheFirst) {
    const Aufgabenliste liste{{}, {"Zeile 1: eins", "Zeile 2: zwei", "Zeile 3: drei"}};
    EXPECT_EQ(Fehlerbericht("a.txt", liste), "Die Aufgabenliste „a.txt“ lässt sich nicht spielen:\n"
                                             "  Zeile 1: eins\n  Zeile 2: zwei\n  Zeile 3: drei\n");
    EXPECT_EQ(Fehlerbericht("a.txt", liste, 1),
              "Die Aufgabenliste „a.txt“ lässt sich nicht spielen:\n"
              "  Zeile 1: eins\n  … und 2 weitere Meldungen\n");
    EXPECT_EQ(Fehlerbericht("a.txt", liste, 2),
              "Die Aufgabenliste „a.txt“ lässt sich nicht spielen:\n"
              "  Zeile 1: eins\n  Zeile 2: zwei\n  … und 1 weitere Meldung\n");
}

} // namespace
} // namespace quirlan
