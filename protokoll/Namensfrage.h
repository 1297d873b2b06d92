#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace quirlan {

// What the game says when it asks a pupil for a name before the record starts, in the window's
// words: the window and the web page ask alike.

// The longest name taken: a name, not a pasted text, goes into every row.
inline constexpr std::size_t NamenHoechstlaenge = 40;

[[nodiscard]] std::string NamenFrage();
// What is recorded and that it is for the teacher: in a file in this folder (the window), or in
// the browser until the pupil saves it (the web page).
[[nodiscard]] std::string AufzeichnungImOrdner(const std::string& ordner);
[[nodiscard]] std::string AufzeichnungImBrowser();
// The name as given, without spaces around it.
[[nodiscard]] std::string NameOhneRand(std::string_view name);
// Said where the pupil gives no name.
[[nodiscard]] std::string OhneNamen();

} // namespace quirlan
