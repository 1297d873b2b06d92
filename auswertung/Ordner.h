#pragma once

#include "Dateien.h"

#include <filesystem>
#include <vector>

namespace quirlan {

// Reads every record in the folder and the folders below it. Links to folders are not followed,
// so a link loop ends nothing; a file that is no record, cannot be read or is no regular file is
// named in a note and skipped, and so is a record, or a line in one, past the limits. The files
// in auslassen (the overview's own outputs and the names file) are left out; those of them that
// are records are named in geschuetzt.
[[nodiscard]] Ordnerinhalt OrdnerLesen(const std::filesystem::path& ordner,
                                       const std::vector<std::filesystem::path>& auslassen,
                                       const Grenzen& grenzen = {});

} // namespace quirlan
