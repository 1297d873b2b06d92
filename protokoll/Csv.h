#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace quirlan {

// The fields of records and of the merged table: ";" between fields, double quotes around a field
// that holds ";", a double quote, CR or LF (inner quotes doubled), and an apostrophe before a
// field that a spreadsheet would take for a formula, or that starts with apostrophes and then a
// formula's first character (so that "'=x" is written "''=x" and reads back as "'=x").

enum class CsvZeilenende {
    Ganz,         // the line ended with LF or CR LF
    Abgeschnitten // the text ended first, perhaps inside quotes: a line cut while being written
};

// Reads the line at the start of rest into felder and removes it from rest, line end included.
// The apostrophe that guards a formula is removed again.
CsvZeilenende CsvZeileLesen(std::string_view& rest, std::vector<std::string>& felder);

// One line of fields, ending in CR LF.
[[nodiscard]] std::string CsvZeile(std::span<const std::string> felder);

} // namespace quirlan
