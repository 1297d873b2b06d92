#pragma once

#include "protokoll/Protokoll.h"

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quirlan {

// The records read for an overview, from a folder or from files handed over one by one.
struct Ordnerinhalt {
    std::vector<Eintrag> eintraege; // file by file: a folder's files, then its folders, by name
    std::vector<std::string> hinweise;
    std::size_t dateien = 0;
    std::size_t protokolle = 0;
    std::size_t bytes = 0; // of the records read
    // Outputs that would overwrite a record in the folder: never written.
    std::vector<std::filesystem::path> geschuetzt;
};

// What a file turned out to be.
enum class Lesung { Protokoll, Fremd, Unlesbar, ZuGross };

// What bytes held in memory are: no record by their start, a record larger than hoechstens, or
// a record.
[[nodiscard]] Lesung LesungVon(std::string_view bytes, std::size_t hoechstens);

// Takes one file into the overview: counted; named (as genannt) in a note and skipped when it is
// no record, cannot be read, is too large or would pass the limit of all records together; its
// rows, and a note per line that does not count, otherwise.
void DateiAufnehmen(const std::string& genannt, Lesung lesung, std::string_view bytes,
                    const Grenzen& grenzen, Ordnerinhalt& inhalt);

// Sorts the rows into the order of the merged rows and keeps one of rows read twice, with a
// note how many were dropped.
void ZeilenZusammenfuehren(Ordnerinhalt& inhalt);

// Keeps the rows that ended on the day seit ("2026-12-15") or later. Returns why nothing is left
// to evaluate, empty when rows are left.
[[nodiscard]] std::string SeitBehalten(std::vector<Eintrag>& eintraege, const std::string& seit);

// A day as "2026-12-15" from that form or from "15.12.2026"; nullopt for anything else.
[[nodiscard]] std::optional<std::string> DatumLesen(std::string_view text);

// A path as the notes name it: „folder/file.csv“.
[[nodiscard]] std::string Genannt(const std::filesystem::path& pfad);

} // namespace quirlan
