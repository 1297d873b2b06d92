#pragma once

#include "game/Aufgabenzaehler.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quirlan {

// The record's first line, without its line end.
inline constexpr std::string_view Kopfzeile =
    "Zeit;Name;Liste;Zeile;Level;Aufgabe;Urteil;Punkte vorher;Punkte nachher;Aktionen;Tausche;"
    "Aktionen bester Bau;Tausche bester Bau;Tipps;Widerrufe;Löschen;Zeig's mir;Fehlerart;Sekunden";

// Where a task came from: a list file (its name without folders) and line, or the generator.
struct Herkunft {
    std::string liste;
    std::optional<std::size_t> zeile;
};

// Local date and time as "2026-12-15 13:05:12".
[[nodiscard]] std::string ZeitText(Uhrzeit zeit);

// The row of a finished task, one text per column of the header.
[[nodiscard]] std::vector<std::string> Spalten(const Aufgabenstand& stand, std::string_view name,
                                               const Herkunft& herkunft);

// One line of the record, with its CR LF: fields split by ";", a text that a spreadsheet would run
// as a formula behind an apostrophe, and a field holding ";", a quote or a line end in quotes.
[[nodiscard]] std::string CsvZeile(const std::vector<std::string>& felder);

} // namespace quirlan
