// The game's command line: its own options, and Qt's switches set aside for QApplication.
#include "Befehlszeile.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace quirlan {
namespace {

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

const QtSchalter* QtSchalterFinden(std::string_view argument) {
    if (!argument.starts_with('-')) {
        return nullptr;
    }
    argument.remove_prefix(argument.starts_with("--") ? 2 : 1);
    argument = argument.substr(0, argument.find('='));
    const auto* schalter = std::find_if(QtSchalterliste.begin(), QtSchalterliste.end(),
                                        [&](const QtSchalter& s) { return s.name == argument; });
    return schalter == QtSchalterliste.end() ? nullptr : schalter;
}

Befehl Falsch(std::string meldung) {
    return {Auftrag::Falsch, {}, std::move(meldung), {}};
}

} // namespace

Befehl BefehlszeileLesen(const std::vector<std::string>& argumente) {
    Befehl befehl;
    bool pruefen = false;
    bool hilfe = false;
    bool version = false;
    for (std::size_t i = 0; i < argumente.size(); ++i) {
        const std::string& argument = argumente[i];
        const bool folgt = i + 1 < argumente.size();
        if (const QtSchalter* qt = QtSchalterFinden(argument)) {
            befehl.qt.push_back(argument);
            if (qt->mitWert && argument.find('=') == std::string::npos && folgt) {
                befehl.qt.push_back(argumente[++i]);
            }
            continue;
        }
        const std::size_t gleich =
            argument.starts_with("--") ? argument.find('=') : std::string::npos;
        const std::string option = argument.substr(0, gleich);
        if (option == "--aufgaben") {
            if (!befehl.datei.empty()) {
                return Falsch("Die Option --aufgaben steht mehr als einmal da.");
            }
            // An option in the file's place means the file was left out.
            if (gleich != std::string::npos) {
                befehl.datei = argument.substr(gleich + 1);
            } else if (folgt && !argumente[i + 1].starts_with('-')) {
                befehl.datei = argumente[++i];
            }
            if (befehl.datei.empty()) {
                return Falsch("Bei --aufgaben fehlt die Datei.");
            }
        } else if (gleich != std::string::npos &&
                   (option == "--pruefen" || option == "--hilfe" || option == "--version")) {
            return Falsch("Die Option " + option + " nimmt keinen Wert.");
        } else if (option == "--pruefen") {
            pruefen = true;
        } else if (option == "--hilfe" || option == "-h") {
            hilfe = true;
        } else if (option == "--version") {
            version = true;
        } else if (option.starts_with('-')) {
            return Falsch("Unbekannte Option " + option + ".");
        } else {
            return Falsch("Unerwartetes Argument „" + argument +
                          "“; eine Aufgabenliste gibt man mit --aufgaben DATEI an.");
        }
    }
    if (pruefen && befehl.datei.empty()) {
        return Falsch("--pruefen geht nur zusammen mit --aufgaben DATEI.");
    }
    befehl.auftrag = hilfe     ? Auftrag::Hilfe
                     : version ? Auftrag::Version
                     : pruefen ? Auftrag::Pruefen
                               : Auftrag::Spielen;
    return befehl;
}

} // namespace quirlan
