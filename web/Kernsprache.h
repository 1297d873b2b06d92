#pragma once

#include <emscripten/val.h>

#include <string>

namespace quirlan {

// The language of a page's core: chosen from the browser's languages and fed with the texts of
// the translation file that the build put into the page.

// The language of the first of the browser's languages that the game speaks, German where none is.
[[nodiscard]] std::string SpracheWaehlen(const emscripten::val& browsersprachen);

// Takes one text of the language chosen, by context and German text joined by U+0004, before
// anything is translated.
void TextSetzen(const std::string& schluessel, const std::string& text);

} // namespace quirlan
