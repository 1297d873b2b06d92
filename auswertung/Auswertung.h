#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace quirlan {

// The class overview for teachers: quirlan-auswertung [--html DATEI] [--csv DATEI]
// [--namen DATEI] [--seit DATUM] [--sprache de|en] ORDNER.
// Takes the arguments without the program's name; writes the table or the help to aus, notes
// and messages to fehler. Returns the exit code: 0 done, 1 nothing to evaluate, 2 bad arguments,
// 3 an output could not be written.
[[nodiscard]] int AuswertungAusfuehren(const std::vector<std::string>& argumente, std::ostream& aus,
                                       std::ostream& fehler);

} // namespace quirlan
