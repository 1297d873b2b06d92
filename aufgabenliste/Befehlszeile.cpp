// The game's command line: its own options, and Qt's switches set aside for QApplication.
#include "Befehlszeile.h"

#include "Utf8.h"
#include "texte/Sprachwahl.h"
#include "texte/Texte.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string_view>

namespace quirlan {
namespace {

// One of Qt's switches, by its name without dashes.
struct QtSchalter {
    std::string_view name;
    bool mitWert; // takes the next argument as its value, unless written "-name=value"
};

// The switches QGuiApplication, QApplication and Qt's X11 platform take from the command line.
// Qt reads them with one dash or two.
constexpr std::array<QtSchalter, 22> QtSchalterliste = {{
    {"platform", true},
    {"platformpluginpath", true},
    {"platformtheme", true},
    {"plugin", true},
    {"qwindowgeometry", true},
    {"qwindowicon", true},
    {"qwindowtitle", true},
    {"geometry", true},
    {"title", true},
    {"icon", true},
    {"session", true},
    {"display", true},
    {"name", true},
    {"visual", true},
    {"style", true},
    {"stylesheet", true},
    {"qmljsdebugger", true},
    {"reverse", false},
    {"widgetcount", false},
    {"testability", false},
    {"nograb", false},
    {"dograb", false},
}};

// Finds the switch for an argument with one or two dashes, compared without any "=value":
// "--style=fusion" becomes "style" and is found; "-" alone leaves an empty name and is not.
const QtSchalter* QtSchalterFinden(std::string_view argument) {
    if (!argument.starts_with('-')) {
        return nullptr;
    }
    const bool zweiStriche = argument.starts_with("--");
    argument.remove_prefix(zweiStriche ? 2 : 1);
    argument = argument.substr(0, argument.find('='));
    // The pupil's name is the game's own --name; Qt's -name keeps its one dash.
    if (zweiStriche && argument == "name") {
        // "--name" stays with the game's options; "-name" still matches Qt's entry below.
        return nullptr;
    }
    // A linear search over the 22 entries; the pointer stays valid, as the array is static.
    const auto* schalter = std::find_if(QtSchalterliste.begin(), QtSchalterliste.end(),
                                        [&](const QtSchalter& s) { return s.name == argument; });
    return schalter == QtSchalterliste.end() ? nullptr : schalter;
}

// The game's options that take a value, with what is missing when the value is.
struct Wertoption {
    // Written with both dashes, compared with the whole option before any "=".
    std::string_view name;
    // Untranslated; the message about a missing value translates it with the context
    // "Befehlszeile".
    const char* wert;
};
constexpr std::array<Wertoption, 6> Wertoptionen = {{
    {"--aufgaben", QUIRLAN_TEXT("Befehlszeile", "die Datei")},
    {"--ergebnisse", QUIRLAN_TEXT("Befehlszeile", "der Ordner")},
    {"--name", QUIRLAN_TEXT("Befehlszeile", "der Name")},
    {"--level", QUIRLAN_TEXT("Befehlszeile", "die Zahl von 1 bis 5")},
    {"--sprache", QUIRLAN_TEXT("Befehlszeile", "de oder en")},
    {"--link", QUIRLAN_TEXT("Befehlszeile", "die Adresse der Seite")},
}};

// Every other field keeps its default, so a refused command carries no file, level or language.
Befehl Falsch(std::string meldung) {
    return {.auftrag = Auftrag::Falsch, .meldung = std::move(meldung)};
}

// The part is put in for %1 of the pattern.
Befehl Falsch(std::string_view muster, std::string_view teil) {
    return Falsch(Einsetzen(muster, {teil}));
}

// Only one digit from 1 to HoechstesStartlevel is taken: "3" gives 3, while "0", "05" and "10"
// give nullopt.
std::optional<int> Startlevel(std::string_view wert) {
    if (wert.size() == 1 && wert[0] >= '1' && wert[0] - '0' <= HoechstesStartlevel) {
        return wert[0] - '0';
    }
    return std::nullopt;
}

// One pass over the arguments; the first mistake ends it with a refused command, and the
// combinations of options are checked only after the pass.
Befehl Lesen(const std::vector<std::string>& argumente) {
    Befehl befehl;
    bool pruefen = false;
    bool hilfe = false;
    bool version = false;
    bool datei = false; // given, by --aufgaben or alone
    // The value options seen so far, so that a second one is refused.
    std::vector<std::string_view> gegeben;
    for (std::size_t i = 0; i < argumente.size(); ++i) {
        const std::string& argument = argumente[i];
        const bool folgt = i + 1 < argumente.size();
        // Qt's switches are matched first, so "-style fusion" goes to Qt with its value; a value
        // switch as the last argument goes alone.
        if (const QtSchalter* qt = QtSchalterFinden(argument)) {
            befehl.qt.push_back(argument);
            if (qt->mitWert && argument.find('=') == std::string::npos && folgt) {
                befehl.qt.push_back(argumente[++i]);
            }
            continue;
        }
        // Only an argument with two dashes is split at "="; "-h=1" stays whole and is then an
        // unknown option.
        const std::size_t gleich =
            argument.starts_with("--") ? argument.find('=') : std::string::npos;
        const std::string option = argument.substr(0, gleich);
        const auto* wertoption =
            std::find_if(Wertoptionen.begin(), Wertoptionen.end(),
                         [&](const Wertoption& w) { return w.name == option; });
        if (wertoption != Wertoptionen.end()) {
            // The repeat is found before the value is read: "--name a --name b" is refused at the
            // second one.
            if (std::find(gegeben.begin(), gegeben.end(), wertoption->name) != gegeben.end()) {
                return Falsch(Uebersetzt("Befehlszeile", "Die Option %1 steht mehr als einmal da."),
                              option);
            }
            gegeben.push_back(wertoption->name);
            // An option in the value's place means the value was left out.
            std::string wert;
            // "--name=" gives an empty value, and so does "--name --vollbild", where the next
            // argument starts with '-'; both are reported as missing.
            if (gleich != std::string::npos) {
                wert = argument.substr(gleich + 1);
            } else if (folgt && !argumente[i + 1].starts_with('-')) {
                wert = argumente[++i];
            }
            if (wert.empty()) {
                return Falsch(Einsetzen(Uebersetzt("Befehlszeile", "Bei %1 fehlt %2."),
                                        {option, Uebersetzt("Befehlszeile", wertoption->wert)}));
            }
            if (option == "--aufgaben") {
                // The flag also counts a file given alone, so "liste.txt --aufgaben andere.txt" is
                // refused.
                if (datei) {
                    return Falsch(
                        Uebersetzt("Befehlszeile", "Die Aufgabenliste steht mehr als einmal da."));
                }
                datei = true;
                befehl.datei = wert;
            } else if (option == "--ergebnisse") {
                befehl.ergebnisse = wert;
            } else if (option == "--name") {
                befehl.name = wert;
            } else if (option == "--link") {
                befehl.link = wert;
            } else if (option == "--sprache") {
                // The value is refused before it is stored, so befehl.sprache holds only a value
                // that IstSprache accepts.
                if (!IstSprache(wert)) {
                    return Falsch(
                        Uebersetzt("Befehlszeile", "--sprache nimmt de oder en, nicht „%1“."),
                        Lesbar(wert));
                }
                befehl.sprache = wert;
            } else {
                // The last branch is --level, the one value option not handled above.
                befehl.level = Startlevel(wert);
                if (!befehl.level) {
                    return Falsch(Uebersetzt("Befehlszeile",
                                             "--level nimmt eine Zahl von 1 bis 5, nicht „%1“."),
                                  Lesbar(wert));
                }
            }
        } else if (gleich != std::string::npos &&
                   (option == "--pruefen" || option == "--korrigiert" || option == "--hilfe" ||
                    option == "--version" || option == "--vollbild" || option == "--kontrast" ||
                    option == "--schulschrift")) {
            // A switch without a value written as "--vollbild=ja" is refused here rather than
            // called unknown.
            return Falsch(Uebersetzt("Befehlszeile", "Die Option %1 nimmt keinen Wert."), option);
        } else if (option == "--pruefen") {
            pruefen = true;
        } else if (option == "--korrigiert") {
            befehl.korrigiert = true;
        } else if (option == "--vollbild") {
            befehl.vollbild = true;
        } else if (option == "--kontrast") {
            befehl.kontrast = true;
        } else if (option == "--schulschrift") {
            befehl.schulschrift = true;
        } else if (option == "--hilfe" || option == "-h") {
            hilfe = true;
        } else if (option == "--version") {
            version = true;
        } else if (option.starts_with('-')) {
            return Falsch(Uebersetzt("Befehlszeile", "Unbekannte Option %1."), Lesbar(option));
        } else if (argument.empty()) {
            return Falsch(
                Uebersetzt("Befehlszeile",
                           "Ein Argument ist leer; eine Aufgabenliste braucht einen Dateinamen."));
        } else if (datei) {
            return Falsch(Uebersetzt("Befehlszeile",
                                     "Unerwartetes Argument „%1“; es geht nur eine Aufgabenliste."),
                          Lesbar(argument));
        } else {
            datei = true;
            befehl.datei = argument;
        }
    }
    // Checked after the loop, so the order of the options on the line does not matter.
    if (pruefen && befehl.datei.empty()) {
        return Falsch(
            Uebersetzt("Befehlszeile", "--pruefen geht nur zusammen mit einer Aufgabenliste."));
    }
    // A link needs a file to build it from.
    if (!befehl.link.empty() && befehl.datei.empty()) {
        return Falsch(
            Uebersetzt("Befehlszeile", "--link geht nur zusammen mit einer Aufgabenliste."));
    }
    // The link goes to standard output, where the corrected list would go.
    if (!befehl.link.empty() && befehl.korrigiert) {
        return Falsch(Uebersetzt("Befehlszeile", "--link und --korrigiert gehen nicht zusammen."));
    }
    // A link is printed only for a list that passes the usual check.
    pruefen = pruefen || !befehl.link.empty();
    // With --link already turned into a check, this refuses --korrigiert only where neither
    // --pruefen nor --link is given.
    if (befehl.korrigiert && !pruefen) {
        return Falsch(Uebersetzt("Befehlszeile", "--korrigiert geht nur zusammen mit --pruefen."));
    }
    // Help comes before the version, the version before a check, a check before the game: "--hilfe
    // --pruefen liste.txt" prints only the help.
    befehl.auftrag = hilfe     ? Auftrag::Hilfe
                     : version ? Auftrag::Version
                     : pruefen ? Auftrag::Pruefen
                               : Auftrag::Spielen;
    return befehl;
}

} // namespace

Befehl BefehlszeileLesen(const std::vector<std::string>& argumente) {
    Befehl befehl = Lesen(argumente);
    // A refused command drops what was read, so the language asked for is read again from the
    // arguments by SpracheGefragt.
    if (befehl.auftrag == Auftrag::Falsch) {
        befehl.sprache = SpracheGefragt(argumente);
    }
    return befehl;
}

} // namespace quirlan
