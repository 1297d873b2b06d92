#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace quirlan {

// The worksheet tool for teachers: generated tasks per level, with or without their build plans,
// as plain text or as a printable HTML page. Takes the command-line arguments without the
// program's name; writes the sheet or the help to aus and messages to fehler. Returns the exit
// code: 0 done, 1 a task without a build plan, 2 bad arguments, 3 aus refused the output (a full
// disk).
// Texts are in the language in use; the program chooses it before, with --sprache if given.
[[nodiscard]] int ArbeitsblattAusfuehren(const std::vector<std::string>& argumente,
                                         std::ostream& aus, std::ostream& fehler);

} // namespace quirlan
