/*
 * Reads a record's bytes into entries and writes entries back as one record. ProtokollLesen finds
 * a known header with KopfAm, takes the column count from it, then reads line after line with
 * CsvZeileLesen while counting physical lines for its notes. Each complete line passes through
 * EintragLesen, which checks the counted fields and packs all fields into an Eintrag. Each skipped
 * line leaves a translated note in hinweise, except a blank one. ProtokollSchreiben always writes
 * today's header and full rows.
 */
#include "Protokoll.h"

#include "Csv.h"
#include "aufgabenliste/Utf8.h"
#include "texte/Texte.h"

#include <algorithm>
#include <charconv>
#include <ostream>

namespace quirlan {
namespace {

// The headers a reader takes: today's, and those of older records, whose columns are the first
// of today's.
constexpr std::array<std::string_view, 2> Kopfzeilen = {Kopfzeile, AlteKopfzeile};

std::string_view OhneByteOrderMark(std::string_view text) {
    if (text.starts_with(ByteOrderMark)) {
        text.remove_prefix(ByteOrderMark.size());
    }
    return text;
}

// A count or a line number: digits only, no sign, and few enough that the sums of a whole
// folder stay far from overflowing.
std::optional<long long> ZahlLesen(std::string_view text) {
    // from_chars alone would accept "-3", so the front check turns it away, and the end check
    // turns away "12a". text.empty() comes first, so front() is never read on an empty field.
    constexpr std::size_t HoechstensStellen = 12;
    long long wert = 0;
    const auto [ende, fehler] = std::from_chars(text.data(), text.data() + text.size(), wert);
    if (text.empty() || text.size() > HoechstensStellen || text.front() < '0' ||
        text.front() > '9' || fehler != std::errc{} || ende != text.data() + text.size()) {
        return std::nullopt;
    }
    return wert;
}

std::optional<Urteil> UrteilLesen(std::string_view text) {
    if (text == "ja") {
        return Urteil::Ja;
    }
    if (text == "nein") {
        return Urteil::Nein;
    }
    if (text == "offen") {
        return Urteil::Offen;
    }
    return std::nullopt;
}

// The header at the start of a file, followed by its line end or by nothing more.
std::optional<std::string_view> KopfAm(std::string_view anfang) {
    // A file with or without the byte-order mark matches the same headers.
    anfang = OhneByteOrderMark(anfang);
    for (const std::string_view kopf : Kopfzeilen) {
        if (anfang.starts_with(kopf)) {
            const std::string_view danach = anfang.substr(kopf.size());
            // The header must fill its whole line. A file with today's header also starts with
            // AlteKopfzeile, but the text after that is ";Nummer…", not a line end, so it is not
            // taken for an old record.
            if (danach.empty() || danach.starts_with("\n") || danach.starts_with("\r")) {
                return kopf;
            }
        }
    }
    return std::nullopt;
}

// The row's entry, or in hinweis why the line with that number does not count.
std::optional<Eintrag> EintragLesen(std::vector<std::string>& felder, std::size_t spalten,
                                    const std::string& nummer, std::string& hinweis) {
    // spalten is the count of this file's own header, 22 for today's or 19 for the older one, so a
    // row must match exactly the header of its file.
    if (felder.size() != spalten) {
        hinweis = Einsetzen(Uebersetzt("Protokoll", "Zeile %1 hat %2 statt %3 Feldern und zählt "
                                                    "nicht."),
                            {nummer, std::to_string(felder.size()), std::to_string(spalten)});
        return std::nullopt;
    }
    // The fields are replaced in place before Eintrag copies them, so every stored field is UTF-8.
    for (std::string& feld : felder) {
        if (!IstUtf8(feld)) {
            feld = Lesbar(feld);
        }
    }
    // The Eintrag is built before the checks, so that they can read fields through Feld. In a
    // 19-field row the Nummer field is empty, so nummer stays unset and the row still counts.
    Eintrag e(felder);
    const auto urteil = UrteilLesen(e.Feld(Spalte::Urteil));
    const auto tipps = ZahlLesen(e.Feld(Spalte::Tipps));
    const auto sekunden = ZahlLesen(e.Feld(Spalte::Sekunden));
    const auto zeile = ZahlLesen(e.Feld(Spalte::Zeile));
    const auto aufgabennummer = ZahlLesen(e.Feld(Spalte::Nummer));
    // Only the first failing check is named. Zeile and Nummer may be empty, as for a made-up task,
    // but a non-empty value must be a number.
    const char* warum = nullptr;
    if (!urteil) {
        warum = QUIRLAN_TEXT("Protokoll", "Zeile %1 hat kein Urteil ja, nein oder offen und zählt "
                                          "nicht.");
    } else if (!tipps) {
        warum = QUIRLAN_TEXT("Protokoll", "Zeile %1 hat keine Zahl bei Tipps und zählt nicht.");
    } else if (!sekunden) {
        warum = QUIRLAN_TEXT("Protokoll", "Zeile %1 hat keine Zahl bei Sekunden und zählt nicht.");
    } else if (!zeile && !e.Feld(Spalte::Zeile).empty()) {
        warum = QUIRLAN_TEXT("Protokoll", "Zeile %1 hat keine Zahl bei Zeile und zählt nicht.");
    } else if (!aufgabennummer && !e.Feld(Spalte::Nummer).empty()) {
        warum = QUIRLAN_TEXT("Protokoll", "Zeile %1 hat keine Zahl bei Nummer und zählt nicht.");
    } else {
        e.urteil = *urteil;
        e.tipps = *tipps;
        e.sekunden = *sekunden;
        e.zeile = zeile;
        e.nummer = aufgabennummer;
        return e;
    }
    // The chosen text is translated in the context "Protokoll", and the line number fills "%1".
    hinweis = Einsetzen(Uebersetzt("Protokoll", warum), {nummer});
    return std::nullopt;
}

} // namespace

// All fields are stored one after another in text_, with field i running from grenzen_[i] to
// grenzen_[i+1]; grenzen_[0] stays 0. For fields "a" and "bc", text_ is "abc" and the bounds are
// 0, 1, 3, 3 and so on. Missing fields get empty spans, and fields past Spaltenzahl are ignored.
Eintrag::Eintrag(std::span<const std::string> felder) {
    for (std::size_t i = 0; i < Spaltenzahl; ++i) {
        if (i < felder.size()) {
            text_ += felder[i];
        }
        grenzen_[i + 1] = static_cast<std::uint32_t>(text_.size());
    }
}

std::vector<std::string> Eintrag::Felder() const {
    std::vector<std::string> felder;
    for (std::size_t i = 0; i < Spaltenzahl; ++i) {
        felder.emplace_back(Feld(static_cast<Spalte>(i)));
    }
    return felder;
}

// BOM (3 bytes) plus the longer header, today's, plus 2 bytes for CR LF.
std::size_t KopfBytes() {
    return ByteOrderMark.size() +
           std::max_element(
               Kopfzeilen.begin(), Kopfzeilen.end(),
               [](std::string_view x, std::string_view y) { return x.size() < y.size(); })
               ->size() +
           2;
}

bool IstProtokoll(std::string_view anfang) {
    return KopfAm(anfang).has_value();
}

Protokoll ProtokollLesen(std::string_view inhalt, const Grenzen& grenzen) {
    Protokoll p;
    const auto kopf = KopfAm(inhalt);
    p.istProtokoll = kopf.has_value();
    if (!p.istProtokoll) {
        return p;
    }
    // Today's header has 21 semicolons and so 22 columns; the older one has 18 and so 19 columns.
    const std::size_t spalten =
        static_cast<std::size_t>(std::count(kopf->begin(), kopf->end(), ';')) + 1;
    std::string_view rest = OhneByteOrderMark(inhalt).substr(kopf->size());
    if (rest.starts_with("\r\n")) {
        rest.remove_prefix(2);
    } else if (rest.starts_with("\n")) {
        rest.remove_prefix(1);
    }
    std::vector<std::string> felder;
    long long zeilennummer = 2;
    while (!rest.empty()) {
        const std::string_view zeile = rest;
        const CsvZeilenende ende = CsvZeileLesen(rest, felder);
        // The bytes CsvZeileLesen consumed, line end included, measured by how much rest shrank.
        const std::string_view gelesen = zeile.substr(0, zeile.size() - rest.size());
        const std::string nummer = std::to_string(zeilennummer);
        zeilennummer += std::count(gelesen.begin(), gelesen.end(), '\n');
        if (ende == CsvZeilenende::Abgeschnitten) {
            p.hinweise.push_back(
                Einsetzen(Uebersetzt("Protokoll", "Zeile %1 ist abgeschnitten (die Datei endet "
                                                  "mitten in der Zeile) und zählt nicht."),
                          {nummer}));
            // A cut line can only be the last one, since Abgeschnitten means the text ended.
            break;
        }
        // The length is checked after reading, so an over-long line is still consumed and the
        // counting stays right. The length includes the line end.
        if (gelesen.size() > grenzen.zeile) {
            p.hinweise.push_back(Einsetzen(
                Uebersetzt("Protokoll", "Zeile %1 ist länger als %2 Bytes und zählt nicht."),
                {nummer, std::to_string(grenzen.zeile)}));
            continue;
        }
        // A blank line reads as one empty field and is skipped without a note.
        if (felder.size() == 1 && felder.front().empty()) {
            continue; // a blank line
        }
        std::string hinweis;
        if (auto eintrag = EintragLesen(felder, spalten, nummer, hinweis)) {
            p.eintraege.push_back(std::move(*eintrag));
        } else {
            p.hinweise.push_back(std::move(hinweis));
        }
    }
    return p;
}

std::string Dateianfang() {
    std::string anfang(ByteOrderMark);
    anfang += Kopfzeile;
    anfang += "\r\n";
    return anfang;
}

// Felder always yields Spaltenzahl fields, so entries read from older records are written with
// empty trailing columns under today's header.
void ProtokollSchreiben(const std::vector<Eintrag>& eintraege, std::ostream& aus) {
    aus << Dateianfang();
    for (const Eintrag& e : eintraege) {
        aus << CsvZeile(e.Felder());
    }
}

} // namespace quirlan
