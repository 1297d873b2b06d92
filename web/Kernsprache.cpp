/*
 * Keeps the texts the page feeds in one at a time in a single static map, and registers AusTexten
 * with UebersetzerSetzen so the core looks each text up by context and German text joined by
 * U+0004.
 */
#include "Kernsprache.h"

#include "formular/Adresse.h"
#include "texte/Texte.h"

#include <emscripten/bind.h>

#include <unordered_map>
#include <vector>

namespace quirlan {
namespace {

// The texts of the language in use, by context and German text joined by U+0004.
std::unordered_map<std::string, std::string>& Texte() {
    static std::unordered_map<std::string, std::string> texte;
    return texte;
}

std::string AusTexten(const char* kontext, const char* deutsch) {
    const auto text = Texte().find(std::string(kontext) + '\x04' + deutsch);
    // A text not fed in gives an empty string.
    return text != Texte().end() ? text->second : std::string();
}

} // namespace

std::string SpracheWaehlen(const std::string& anker, const std::string& gemerkt,
                           const emscripten::val& browsersprachen) {
    return Seitensprache(anker, gemerkt, emscripten::vecFromJSArray<std::string>(browsersprachen));
}

void TextSetzen(const std::string& schluessel, const std::string& text) {
    Texte()[schluessel] = text;
    // Registered again with every text; each call installs the same function.
    UebersetzerSetzen(AusTexten);
}

} // namespace quirlan
