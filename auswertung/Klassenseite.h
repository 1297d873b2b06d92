#pragma once

#include <optional>
#include <string>
#include <vector>

namespace quirlan {

// The class overview from files handed over one by one, as a browser hands over the files a
// teacher picks or drops: the same page, notes and merged rows as quirlan-auswertung writes for
// a folder holding them.

struct Uebergebenedatei {
    std::string name;  // as the notes name it: its path below the folder picked, or its name
    std::string bytes; // whole, or up to a byte past the limit, so that a larger file is told
};

struct Klassenseite {
    std::string html; // the printable page, as --html writes it
    std::string csv;  // every row merged, as --csv writes it; empty when nothing is evaluated
    std::vector<std::string> hinweise; // what was skipped, as standard error names it
    std::string leer;                  // why there is nothing to evaluate; empty when there is
};

// The files in the order the command line reads a folder (by name, a folder's files before its
// folders), with the teacher's names file ("code;Name" lines, as --namen reads) and the first
// day to count ("2026-12-15" or "15.12.2026", as --seit reads; empty for every day).
[[nodiscard]] Klassenseite KlassenseiteBilden(std::vector<Uebergebenedatei> dateien,
                                              const std::optional<Uebergebenedatei>& namensdatei,
                                              const std::string& seit);

} // namespace quirlan
