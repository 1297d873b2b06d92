#pragma once

#include "protokoll/Protokoll.h"

#include <cstddef>
#include <filesystem>
#include <string>
#include <vector>

namespace quirlan {

struct Ordnerinhalt {
    std::vector<Eintrag> eintraege; // file by file: a folder's files, then its folders, by name
    std::vector<std::string> hinweise;
    std::size_t dateien = 0;
    std::size_t protokolle = 0;
    std::size_t bytes = 0; // of the records read
    // Outputs that would overwrite a record in the folder: never written.
    std::vector<std::filesystem::path> geschuetzt;
};

// Reads every record in the folder and the folders below it. Links to folders are not followed,
// so a link loop ends nothing; a file that is no record, cannot be read or is no regular file is
// named in a note and skipped, and so is a record, or a line in one, past the limits. The files
// in auslassen (the overview's own outputs and the names file) are left out; those of them that
// are records are named in geschuetzt.
[[nodiscard]] Ordnerinhalt OrdnerLesen(const std::filesystem::path& ordner,
                                       const std::vector<std::filesystem::path>& auslassen,
                                       const Grenzen& grenzen = {});

// A path as the notes name it: „folder/file.csv“.
[[nodiscard]] std::string Genannt(const std::filesystem::path& pfad);

} // namespace quirlan
