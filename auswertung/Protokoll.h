#pragma once

#include <array>
#include <cstddef>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quirlan {

// A pupil's record of one game: a header line, then one line per task, written as the task ends.

// The columns in the order the game writes them.
enum class Spalte : std::size_t {
    Zeit,
    Name,
    Liste,
    Zeile,
    Level,
    Aufgabe,
    Urteil,
    PunkteVorher,
    PunkteNachher,
    Aktionen,
    Tausche,
    AktionenBesterBau,
    TauscheBesterBau,
    Tipps,
    Widerrufe,
    Loeschen,
    ZeigsMir,
    Fehlerart,
    Sekunden,
    GleicherWert, // "ja" or "nein" once compared
};
inline constexpr std::size_t Spaltenzahl = 20;

inline constexpr std::string_view Kopfzeile =
    "Zeit;Name;Liste;Zeile;Level;Aufgabe;Urteil;Punkte vorher;Punkte nachher;Aktionen;Tausche;"
    "Aktionen bester Bau;Tausche bester Bau;Tipps;Widerrufe;Löschen;Zeig's mir;Fehlerart;Sekunden;"
    "gleicher Wert";
// Records written before the column "gleicher Wert" end at "Sekunden"; they read with it empty.
inline constexpr std::string_view KopfzeileOhneWert = Kopfzeile.substr(0, Kopfzeile.rfind(';'));
inline constexpr std::size_t SpaltenzahlOhneWert = Spaltenzahl - 1;

inline constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";

// The Liste of tasks the game made up itself.
inline constexpr std::string_view Zufaellig = "zufällig";

enum class Urteil { Ja, Nein, Offen };

// One task as a pupil played it: the fields as written, and those the overview counts with.
struct Eintrag {
    std::array<std::string, Spaltenzahl> felder;
    Urteil urteil = Urteil::Offen;
    std::optional<long long> zeile; // none for a made-up task
    long long tipps = 0;
    long long sekunden = 0;

    [[nodiscard]] const std::string& Feld(Spalte spalte) const {
        return felder[static_cast<std::size_t>(spalte)];
    }
};

struct Protokoll {
    bool istProtokoll = false; // false: the file does not start with the header
    std::vector<Eintrag> eintraege;
    std::vector<std::string> hinweise; // lines that were skipped, and why
};

// Whether a file starting with these bytes is a record; the start need not hold more than the
// byte-order mark, the header and a line end.
[[nodiscard]] bool IstProtokoll(std::string_view anfang);

// Reads a whole file's bytes. A line that cannot be read is skipped with a note, and so is a last
// line without its line end; every other line counts.
[[nodiscard]] Protokoll ProtokollLesen(std::string_view inhalt);

// The rows as one record, for a spreadsheet: the same header, quoting and line ends.
void ProtokollSchreiben(const std::vector<Eintrag>& eintraege, std::ostream& aus);

} // namespace quirlan
