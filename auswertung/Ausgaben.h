#pragma once

#include "Uebersicht.h"

#include <array>
#include <iosfwd>
#include <string>
#include <vector>

namespace quirlan {

// The headings of the pupils' columns: name, tasks, right, wrong, tips, time.
[[nodiscard]] std::array<std::string, 6> Schuelerspalten();

// The overview's heading for a list.
[[nodiscard]] std::string Listentitel(const std::string& liste);

// The plain table: per list a heading, then one line per pupil.
void TabelleSchreiben(const std::vector<Listenuebersicht>& uebersicht, std::ostream& aus);

// A printable, self-contained HTML page: per list the pupils, and the tasks with the hardest
// first, each with a bar of how many got it right at the first try; then the notes on what was
// skipped, so that a printed page says what it does not hold.
void SeiteSchreiben(const std::vector<Listenuebersicht>& uebersicht,
                    const std::vector<std::string>& hinweise, std::ostream& aus);

} // namespace quirlan
