#pragma once

#include "game/Aufgabenzaehler.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quirlan {

// Where a task came from: a list file (its name without folders), its place in the list as the
// pupil saw it ("Aufgabe 3 von 12") and its line in the file; or the generator.
struct Herkunft {
    std::string liste;
    std::optional<std::size_t> zeile;
    std::optional<std::size_t> nummer;
};

// A list's task: the list's name, the task's place in the list (from 0) and its line in the file,
// where the list's lines are known.
[[nodiscard]] Herkunft ListenHerkunft(std::string liste, const std::vector<std::size_t>& zeilen,
                                      std::size_t platz);

// Local date and time as "2026-12-15 13:05:12".
[[nodiscard]] std::string ZeitText(Uhrzeit zeit);

// The row of a finished task, one text per column of the header (Protokoll.h), for CsvZeile
// (Csv.h).
[[nodiscard]] std::vector<std::string> Spalten(const Aufgabenstand& stand, std::string_view name,
                                               const Herkunft& herkunft);

} // namespace quirlan
