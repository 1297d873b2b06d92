/*
 * Reads and writes semicolon-separated lines with double-quote quoting. A field that starts like a
 * formula after any leading apostrophes gets one extra apostrophe when written, and reading
 * removes exactly one, so such text makes the round trip unchanged. CsvZeileLesen takes one line
 * off the front of rest and advances the view.
 */
#include "Csv.h"

namespace quirlan {
namespace {

// First characters that make a spreadsheet compute a cell.
bool StartetFormel(char c) {
    return c == '=' || c == '+' || c == '-' || c == '@' || c == '\t';
}

// Whether the text, after any apostrophes, starts like a formula: such a field gets one more
// apostrophe in front, and a reader takes one away, so that a field that itself begins with
// "'=" comes back as it was.
bool Geschuetzt(std::string_view text) {
    // Example: "''=1" is protected because its first non-apostrophe is '='; it is written as
    // "'''=1" and read back as "''=1".
    const std::size_t erstes = text.find_first_not_of('\'');
    return erstes != std::string_view::npos && StartetFormel(text[erstes]);
}

} // namespace

// Returns Abgeschnitten and empties rest when the input ends without a newline or inside an open
// quote; the fields read so far remain in felder.
CsvZeilenende CsvZeileLesen(std::string_view& rest, std::vector<std::string>& felder) {
    felder.clear();
    std::size_t i = 0;
    while (true) {
        std::string feld;
        if (i < rest.size() && rest[i] == '"') {
            ++i;
            while (true) {
                const std::size_t quote = rest.find('"', i);
                if (quote == std::string_view::npos) {
                    rest = {};
                    return CsvZeilenende::Abgeschnitten;
                }
                feld.append(rest.substr(i, quote - i));
                i = quote + 1;
                // A doubled quote inside quotes stands for one quote character; a single quote
                // closes the quoted part.
                if (i < rest.size() && rest[i] == '"') {
                    feld += '"';
                    ++i;
                } else {
                    break;
                }
            }
        }
        // Text after the closing quote, up to the next separator, is appended as it stands.
        const std::size_t ende = rest.find_first_of(";\n", i);
        std::string_view schluss = rest.substr(i, ende == std::string_view::npos ? ende : ende - i);
        // A CR before the newline belongs to the CRLF line ending, not to the last field.
        if (ende != std::string_view::npos && rest[ende] == '\n' && schluss.ends_with('\r')) {
            schluss.remove_suffix(1);
        }
        feld.append(schluss);
        if (feld.starts_with('\'') && Geschuetzt(feld)) {
            feld.erase(0, 1);
        }
        felder.push_back(std::move(feld));
        if (ende == std::string_view::npos) {
            rest = {};
            return CsvZeilenende::Abgeschnitten;
        }
        i = ende + 1;
        if (rest[ende] == '\n') {
            rest.remove_prefix(i);
            return CsvZeilenende::Ganz;
        }
    }
}

std::string CsvZeile(std::span<const std::string> felder) {
    std::string zeile;
    for (std::size_t i = 0; i < felder.size(); ++i) {
        if (i > 0) {
            zeile += ';';
        }
        std::string feld = felder[i];
        if (Geschuetzt(feld)) {
            feld.insert(0, 1, '\'');
        }
        // Only fields containing a separator, quote or line break are quoted, with inner quotes
        // doubled.
        if (feld.find_first_of(";\"\r\n") == std::string::npos) {
            zeile += feld;
            continue;
        }
        zeile += '"';
        for (const char c : feld) {
            if (c == '"') {
                zeile += '"';
            }
            zeile += c;
        }
        zeile += '"';
    }
    return zeile + "\r\n";
}

} // namespace quirlan
