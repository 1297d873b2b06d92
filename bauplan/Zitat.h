#pragma once

#include <string>
#include <string_view>

namespace quirlan {

// A term quoted for a note to the pupil: „a + b“, in the quote marks of the language in use. A long
// term only by its beginning, cut between tokens (or, in one long token, between characters) and
// marked " …", so that a pasted term keeps the note short. The quote never breaks across lines: its
// spaces are non-breaking, and a word joiner follows every "-", after which a line may otherwise
// break. UTF-8.
[[nodiscard]] std::string Zitat(std::string_view term);

} // namespace quirlan
