#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace quirlan {

// A list file larger than this is not read. A class's list takes a few kilobytes; 1 MiB holds some
// 15,000 tasks of 12 operations, and is checked within a fifth of a second.
inline constexpr std::size_t HoechstensBytes = 1024 * 1024;

// A teacher's list of tasks: the tasks in the order of the file, or, when it cannot be played,
// every reason why (in the language in use, one a line) and no tasks.
struct Aufgabenliste {
    std::vector<std::string> aufgaben{};
    std::vector<std::string> meldungen{};
    std::vector<std::size_t> zeilen{};    // each task's line in the file, from 1
    std::vector<std::string> warnungen{}; // what looks like a typo in a task that can be played
    bool vertauschtRichtig = false;       // the rule RegelVertauscht stands at the top

    [[nodiscard]] bool Spielbar() const { return meldungen.empty(); }
};

// A list that cannot be played, for one reason.
[[nodiscard]] inline Aufgabenliste Unspielbar(std::string meldung) {
    return {.meldungen = {std::move(meldung)}};
}

// A list's rule is a comment line of its own before the first task, so that a game that knows no
// rules reads it as a comment. A line that starts like a rule and is none, or stands after a
// task, is refused.
inline constexpr std::string_view Regelanfang = "# Quirlan-Regel:";
// Swapped parts of sums and products count as right ("58 * ( p + h )" for "( p + h ) * 58").
inline constexpr std::string_view RegelVertauscht =
    "# Quirlan-Regel: Vertauschte Summanden und Faktoren zählen als richtig.";

// Reads a list from a file's bytes: UTF-8 text (a byte-order mark is skipped), one task per line,
// Windows or Unix line ends; blank lines and lines that begin with "#" do not count, spaces and
// tabs at a line's end are dropped. Every other line must be a text the pupil can build and the
// window can show whole (ZeilePruefen); it is kept exactly as written. Rules (above) are read from
// the comments.
[[nodiscard]] Aufgabenliste ListeLesen(std::string_view inhalt);

// The file's text with every line that has a sure fix fixed, and the rest as it stands, one line
// end "\n" each (without a byte-order mark); nullopt when the file is no text to read tasks from.
[[nodiscard]] std::optional<std::string> Korrigiert(std::string_view inhalt);

// A file's bytes, or why it cannot be read (in the language in use), from a regular file only: a
// pipe, device or socket would keep the reader waiting or never end. Never more than the size limit
// and a byte.
struct Dateiinhalt {
    std::string bytes;
    std::string fehler; // empty when read
};
[[nodiscard]] Dateiinhalt DateiinhaltLesen(const std::string& datei);

// The list in a file by its name.
[[nodiscard]] Aufgabenliste DateiLesen(const std::string& datei);

} // namespace quirlan
