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

} // namespace quirlan
