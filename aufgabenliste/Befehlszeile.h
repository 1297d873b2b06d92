#pragma once

#include <optional>
#include <string>
#include <vector>

namespace quirlan {

// What the game's command line asks for.
enum class Auftrag {
    Spielen, // the game, with generated tasks or, with a file, a teacher's list
    Pruefen, // only check the list in the file, and with link, print the page's link to it
    Hilfe,
    Version,
    Falsch, // a mistake in the arguments, said in meldung
};

// The levels a game can start at: the sixth is the game won.
inline constexpr int HoechstesStartlevel = 5;

struct Befehl {
    Auftrag auftrag = Auftrag::Spielen;
    std::string datei{};   // the list given with --aufgaben or alone; empty for generated tasks
    std::string meldung{}; // for Falsch, in the language loaded when the line is read
    // Qt's own switches with their values, as written and in their order, for QApplication.
    std::vector<std::string> qt{};
    std::string ergebnisse{};   // --ergebnisse: the folder for the pupils' records; empty for none
    std::string name{};         // --name: the pupil's name; empty when not given
    std::optional<int> level{}; // --level: the level generated tasks start at, 1 to 5
    bool korrigiert = false;    // with --pruefen: write the list with its sure fixes made
    std::string link{};         // --link: the web page's address to print the list's link for
    std::string sprache{};      // --sprache: "de" or "en"; empty to follow the system's settings
    bool vollbild = false;      // --vollbild: the window starts on the whole screen
    bool kontrast = false;      // --kontrast: the window starts in high contrast
    bool schulschrift = false; // --schulschrift: terms shown with "·" and "−", as schoolbooks do

    bool operator==(const Befehl&) const = default;
};

// Reads the game's arguments, without the program's name. Its own options are words with two
// dashes, and -h; a single argument that is no option is the list, as with --aufgaben. Qt's
// documented switches (-platform offscreen, -style fusion, -reverse, ...; also with two dashes, as
// Qt takes them, but for --name, which is the game's) are set aside for QApplication with the
// value each takes; any other argument is a mistake.
[[nodiscard]] Befehl BefehlszeileLesen(const std::vector<std::string>& argumente);

} // namespace quirlan
