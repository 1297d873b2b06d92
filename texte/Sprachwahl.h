#pragma once

#include <string>
#include <string_view>
#include <vector>

// The option --sprache that every program of Quirlan takes.
namespace quirlan {

// The languages a program can be told to speak: German, in which it is written, and English.
[[nodiscard]] bool IstSprache(std::string_view wert);

// The last language given after --sprache (as "--sprache en" or "--sprache=en"), wherever it
// stands, so that even a mistake elsewhere on the line is said in it; empty when none is given in
// a form the programs take.
[[nodiscard]] std::string SpracheGefragt(const std::vector<std::string>& argumente);

// The first of a preference list (a browser's languages, "en-GB", "fr", …, or the system's
// LANGUAGE list) that Quirlan speaks, by its language alone ("en" for "en-GB"); German where none
// is.
[[nodiscard]] std::string ErsteSprache(const std::vector<std::string>& wuensche);

} // namespace quirlan
