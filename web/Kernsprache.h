#pragma once

#include <emscripten/val.h>

#include <string>

namespace quirlan {

// The language of a page's core: chosen on this device, by the address or by the browser's
// languages, and fed with the texts of the translation file that the build put into the page.

// "en" or "de": the one last chosen on this device (gemerkt, empty when none), else the
// address's, else the first of the browser's languages that the game speaks; German where none is.
[[nodiscard]] std::string SpracheWaehlen(const std::string& anker, const std::string& gemerkt,
                                         const emscripten::val& browsersprachen);

// Takes one text of the language chosen, by context and German text joined by U+0004, before
// anything is translated.
void TextSetzen(const std::string& schluessel, const std::string& text);

} // namespace quirlan
