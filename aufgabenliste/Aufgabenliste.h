#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace quirlan {

// A list file larger than this is not read. A class's list takes a few kilobytes; 1 MiB holds some
// 2,800 tasks of 64 operations, or 1,800 of 100, and is checked within a second.
inline constexpr std::size_t HoechstensBytes = 1024 * 1024;

// A teacher's list of tasks: the tasks in the order of the file, or, when it cannot be played,
// every reason why (German, one a line) and no tasks.
struct Aufgabenliste {
    std::vector<std::string> aufgaben;
    std::vector<std::string> meldungen;

    [[nodiscard]] bool Spielbar() const { return meldungen.empty(); }
};

// Reads a list from a file's bytes: UTF-8 text (a byte-order mark is skipped), one task per line,
// Windows or Unix line ends; blank lines and lines that begin with "#" do not count, spaces and
// tabs at a line's end are dropped. Every other line must be a text the pupil can build; it is
// kept exactly as written.
[[nodiscard]] Aufgabenliste ListeLesen(std::string_view inhalt);

// The same for a file by its name, which is read only up to the size limit.
[[nodiscard]] Aufgabenliste DateiLesen(const std::string& datei);

} // namespace quirlan
