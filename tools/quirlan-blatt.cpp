// quirlan-blatt: worksheets of generated tasks for teachers. See Arbeitsblatt.h.
#include "Arbeitsblatt.h"

#include "sprache/Sprache.h"
#include "texte/Sprachwahl.h"

#include <iostream>
#include <string>
#include <vector>

int main(int argc, char** argv) {
    const std::vector<std::string> argumente(argv + (argc > 0 ? 1 : 0), argv + argc);
    // The language before any text is made: the sheet, the help and the messages alike.
    quirlan::SpracheLaden(quirlan::SpracheWaehlen(quirlan::SpracheGefragt(argumente)));
    return quirlan::ArbeitsblattAusfuehren(argumente, std::cout, std::cerr);
}
