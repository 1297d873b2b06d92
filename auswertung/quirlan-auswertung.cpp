// quirlan-auswertung: the class overview for teachers. See Auswertung.h.
#include "Auswertung.h"
#include "sprache/Sprache.h"
#include "texte/Sprachwahl.h"

#include <iostream>
#include <string>
#include <vector>

int main(int argc, char** argv) {
    const std::vector<std::string> argumente(argv + (argc > 0 ? 1 : 0), argv + argc);
    // The teacher's language, as the game chooses it: --sprache, else the system's settings.
    quirlan::SpracheLaden(quirlan::SpracheWaehlen(quirlan::SpracheGefragt(argumente)));
    return quirlan::AuswertungAusfuehren(argumente, std::cout, std::cerr);
}
