#pragma once

#include "Uebersicht.h"

#include <array>
#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

namespace quirlan {

// "Wer braucht Hilfe?" names at most these.
inline constexpr std::size_t HilfeHoechstens = 5;

// The headings of the pupils' columns: name, tasks, right, wrong, tips, time.
[[nodiscard]] std::array<std::string, 6> Schuelerspalten();

// The overview's heading for a list.
[[nodiscard]] std::string Listentitel(const std::string& liste);

// A kind of mistake as the record names it ("gruppierung"), in the teacher's words ("Punkt vor
// Strich: anders zusammengefasst"); an unknown word as it is.
[[nodiscard]] std::string Fehlerart(std::string_view wort);
// The same up to a colon, for a narrow cell: "Punkt vor Strich".
struct Kurz {};
[[nodiscard]] std::string Fehlerart(std::string_view wort, Kurz);

// A task's number as the pupils saw it, or its line in the list when the number is not known.
[[nodiscard]] std::string Aufgabenname(const Aufgabenzeile& aufgabe);

// "Ben (3 falsch, meist Punkt vor Strich)": a pupil who needs help, for "Wer braucht Hilfe?".
[[nodiscard]] std::string Hilfetext(const Schuelerzeile& schueler);

// "3 × a ^ 2 + b ^ 2 (Ben, Cem, Dana) – Potenz verteilt": a wrong answer and who built it.
[[nodiscard]] std::string Antworttext(const FalscheAntwort& antwort);

// How many answers had the task's value though they were wrong, empty for none.
[[nodiscard]] std::string GleicherWertText(const Aufgabenzeile& aufgabe);

// A lesson's heading ("15.12.2026") and a share right in it ("7/10").
[[nodiscard]] std::string Tagestitel(const std::string& tag);
[[nodiscard]] std::string Anteiltext(const std::pair<long long, long long>& anteil);

// The plain table: per list a heading, one line per pupil with a mark per task, who needs help,
// the wrong answers per task; then, over several lessons, the share right per lesson.
void TabelleSchreiben(const std::vector<Listenuebersicht>& uebersicht, const Verlauf& verlauf,
                      std::ostream& aus);

// A printable, self-contained HTML page: per list who needs help, the pupils × tasks table (one
// landscape page for a class and a dozen tasks), and the tasks with the hardest first, each with
// a bar of how many got it right at the first try and the wrong answers built; the share right
// per lesson; then the notes on what was skipped, so that a printed page says what it does not
// hold.
void SeiteSchreiben(const std::vector<Listenuebersicht>& uebersicht, const Verlauf& verlauf,
                    const std::vector<std::string>& hinweise, std::ostream& aus);

} // namespace quirlan
