#pragma once

#include <string>
#include <vector>

namespace quirlan {

// What the game's command line asks for.
enum class Auftrag {
    Spielen, // the game, with generated tasks or, with a file, a teacher's list
    Pruefen, // only check the list in the file
    Hilfe,
    Version,
    Falsch, // a mistake in the arguments, said in meldung
};

struct Befehl {
    Auftrag auftrag = Auftrag::Spielen;
    std::string datei;   // the list given with --aufgaben; empty for generated tasks
    std::string meldung; // for Falsch, in German
    // Qt's own switches with their values, as written and in their order, for QApplication.
    std::vector<std::string> qt;

    bool operator==(const Befehl&) const = default;
};

// Reads the game's arguments, without the program's name. Its own options are words with two
// dashes, and -h. Qt's documented switches (-platform offscreen, -style fusion, -reverse, ...;
// also with two dashes, as Qt takes them) are set aside for QApplication with the value each
// takes; any other argument is a mistake.
[[nodiscard]] Befehl BefehlszeileLesen(const std::vector<std::string>& argumente);

} // namespace quirlan
