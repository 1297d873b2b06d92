#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

// The program's texts are written in German and put into the pupil's language where they are
// made. The core stays free of any toolkit: the window's layer hands it a translator, and without
// one (the core's tests, a tool that sets none) every text stays as written.
namespace quirlan {

// Returns the translation of a German text in its context, or an empty string where it has none.
using Uebersetzer = std::string (*)(const char* kontext, const char* deutsch);

// Sets the translator for the whole program, once and before any text is made.
void UebersetzerSetzen(Uebersetzer uebersetzer);

// The text in the language in use. Both arguments are literals, so that the translation files'
// tool finds them; a text from a table is marked where it stands with QUIRLAN_TEXT.
[[nodiscard]] std::string Uebersetzt(const char* kontext, const char* deutsch);

// Puts the parts in place of %1 to %9, in one pass: a part that itself holds "%2" stays as it is.
// A language may need the parts in another order than German, so texts with parts say where.
[[nodiscard]] std::string Einsetzen(std::string_view muster,
                                    std::initializer_list<std::string_view> teile);

} // namespace quirlan

// Marks a text that stands in a table, so that it is found for translation; it is translated where
// it is shown, with Uebersetzt and the same context.
#define QUIRLAN_TEXT(kontext, deutsch) deutsch
