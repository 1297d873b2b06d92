#pragma once

#include "Uebersicht.h"

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quirlan {

// The teacher's own file of real names for the codes pupils type, so that records in a shared
// folder need hold no real name: a line "code;Name" each ("7b-12;Lena Berg"), in UTF-8, with or
// without a byte-order mark; blank lines and lines starting with "#" are left out.

// The largest names file read: a megabyte.
inline constexpr std::size_t NamensdateiHoechstens = 1024 * 1024;

// Reads the file's text. A line of another form is named in hinweise and skipped; a code named
// twice keeps its first name.
[[nodiscard]] Namen NamenLesen(std::string_view inhalt, std::vector<std::string>& hinweise);

// Reads the file, at most a megabyte; nullopt when it cannot be read or is larger.
[[nodiscard]] std::optional<Namen> NamensdateiLesen(const std::filesystem::path& datei,
                                                    std::vector<std::string>& hinweise);

} // namespace quirlan
