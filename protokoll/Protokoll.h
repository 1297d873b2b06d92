#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <iosfwd>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace quirlan {

// A pupil's record of one game: a header line, then one line per task, written as the task ends.
// The game writes it (Zeile.h, Protokolldatei.h), the class overview reads it back.

// Every column a record can have, in the order the game writes them: those of the first records,
// then those added later at the end, so that a spreadsheet's older columns stay where they were.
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
    Nummer,       // the task's place in its list, as the pupil saw it: "Aufgabe 3 von 12"
    Term,         // the compared term
    GleicherWert, // "ja" or "nein": whether the compared term has the task's value
};
inline constexpr std::size_t Spaltenzahl = 22;

// The header the game writes.
inline constexpr std::string_view Kopfzeile =
    "Zeit;Name;Liste;Zeile;Level;Aufgabe;Urteil;Punkte vorher;Punkte nachher;Aktionen;Tausche;"
    "Aktionen bester Bau;Tausche bester Bau;Tipps;Widerrufe;Löschen;Zeig's mir;Fehlerart;Sekunden;"
    "Nummer;Term;gleicher Wert";

// The header of records written before the task's number, the compared term and the value were
// kept: the first columns of today's. Such a record reads with those empty.
inline constexpr std::string_view AlteKopfzeile =
    "Zeit;Name;Liste;Zeile;Level;Aufgabe;Urteil;Punkte vorher;Punkte nachher;Aktionen;Tausche;"
    "Aktionen bester Bau;Tausche bester Bau;Tipps;Widerrufe;Löschen;Zeig's mir;Fehlerart;Sekunden";

inline constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";

// The Liste of tasks the game made up itself.
inline constexpr std::string_view Zufaellig = "zufällig";

// What a reader takes at most, so that its memory stays bounded whatever a folder holds: a longer
// line or a larger record is named and skipped. A game writes some 150 bytes a task.
struct Grenzen {
    std::size_t zeile = 64 * 1024;           // bytes of one line
    std::size_t datei = 16 * 1024 * 1024;    // bytes of one record
    std::size_t zusammen = 64 * 1024 * 1024; // bytes of all records of one run
};

enum class Urteil { Ja, Nein, Offen };

// One task as a pupil played it: the fields as written (in one text, for little memory), and
// those the overview counts with.
class Eintrag {
public:
    // From the fields of a line, the first columns in order; the columns of newer records that
    // an older one lacks stay empty.
    explicit Eintrag(std::span<const std::string> felder);

    [[nodiscard]] std::string_view Feld(Spalte spalte) const {
        const auto i = static_cast<std::size_t>(spalte);
        return std::string_view(text_).substr(grenzen_[i], grenzen_[i + 1] - grenzen_[i]);
    }
    // Every field, in the order of the header the game writes.
    [[nodiscard]] std::vector<std::string> Felder() const;
    // Equal in every field.
    [[nodiscard]] bool GleicheFelder(const Eintrag& e) const {
        return grenzen_ == e.grenzen_ && text_ == e.text_;
    }

    Urteil urteil = Urteil::Offen;
    std::optional<long long> zeile;  // none for a made-up task
    std::optional<long long> nummer; // none for a made-up task and in older records
    long long tipps = 0;
    long long sekunden = 0;

private:
    std::string text_;
    std::array<std::uint32_t, Spaltenzahl + 1> grenzen_{};
};

struct Protokoll {
    bool istProtokoll = false; // false: the file does not start with a record's header
    std::vector<Eintrag> eintraege;
    std::vector<std::string> hinweise; // lines that were skipped, and why
};

// A record's first line as the game writes it: the byte-order mark, the header and CR LF.
[[nodiscard]] std::string Dateianfang();

// The most bytes IstProtokoll needs to see: the byte-order mark, the longest header, CR LF.
[[nodiscard]] std::size_t KopfBytes();

// Whether a file starting with these bytes is a record; the start need not hold more than the
// byte-order mark, the header and a line end.
[[nodiscard]] bool IstProtokoll(std::string_view anfang);

// Reads a whole file's bytes. A line that cannot be read or is longer than grenzen.zeile is
// skipped with a note, and so is a last line without its line end; every other line counts.
// Bytes that are not UTF-8 become "�", so that every text read is UTF-8.
[[nodiscard]] Protokoll ProtokollLesen(std::string_view inhalt, const Grenzen& grenzen = {});

// The rows as one record, for a spreadsheet: the header the game writes, its quoting and line
// ends.
void ProtokollSchreiben(const std::vector<Eintrag>& eintraege, std::ostream& aus);

} // namespace quirlan
