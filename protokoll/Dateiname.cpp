/*
 * Turns free text into a safe file-name part and builds a record's file name from such parts.
 * SichererName walks the input once: it spells out umlauts, keeps ASCII letters and digits, and
 * folds every other run of bytes into one "_". Dateiname joins two such parts with the formatted
 * local time and the process number.
 */
#include "Dateiname.h"

#include "Zeile.h"

#include <algorithm>
#include <array>
#include <utility>

namespace quirlan {
namespace {

// The loop below stops adding once this length is reached. An umlaut added at 39 characters still
// brings the text to 41, so the resize afterwards cuts it back to 40.
constexpr std::size_t Hoechstlaenge = 40;

constexpr std::array<std::pair<std::string_view, std::string_view>, 7> Umlaute{{
    {"ä", "ae"},
    {"ö", "oe"},
    {"ü", "ue"},
    {"Ä", "Ae"},
    {"Ö", "Oe"},
    {"Ü", "Ue"},
    {"ß", "ss"},
}};

bool Buchstabe(char z) {
    return (z >= 'a' && z <= 'z') || (z >= 'A' && z <= 'Z') || (z >= '0' && z <= '9');
}

} // namespace

std::string SichererName(std::string_view name, std::string_view anders) {
    std::string sicher;
    while (!name.empty() && sicher.size() < Hoechstlaenge) {
        const auto umlaut = std::find_if(Umlaute.begin(), Umlaute.end(), [name](const auto& u) {
            return name.starts_with(u.first);
        });
        if (umlaut != Umlaute.end()) {
            sicher += umlaut->second;
            name.remove_prefix(umlaut->first.size());
            continue;
        }
        const char z = name.front();
        name.remove_prefix(1);
        // "-" and "_" are kept only after something has been kept, so the result never starts with
        // them. For example, "--Lena" gives "Lena": the first "-" falls through to the else
        // branch, which also needs a non-empty result.
        if (Buchstabe(z) || ((z == '-' || z == '_') && !sicher.empty())) {
            sicher += z;
        } else if (!sicher.empty() && sicher.back() != '_') {
            sicher += '_'; // a space, a dot, a slash or any other byte: one separator
        }
    }
    sicher.resize(std::min(sicher.size(), Hoechstlaenge));
    // Strips a trailing "_" or "-" so the name ends in a letter or digit: "Lena." becomes "Lena_"
    // in the loop and "Lena" here.
    while (!sicher.empty() && !Buchstabe(sicher.back())) {
        sicher.pop_back();
    }
    return sicher.empty() ? std::string(anders) : sicher;
}

std::string Dateiname(std::string_view name, Uhrzeit zeit, std::string_view rechner, long prozess) {
    std::string datum = ZeitText(zeit);
    // ZeitText's space becomes "_" and its colons "-", so the time part holds neither.
    std::replace(datum.begin(), datum.end(), ' ', '_');
    std::replace(datum.begin(), datum.end(), ':', '-');
    return SichererName(name, "Schueler") + '_' + datum + '_' + SichererName(rechner, "Rechner") +
           '_' + std::to_string(prozess) + ".csv";
}

} // namespace quirlan
