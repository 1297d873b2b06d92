/*
 * Reads the teacher's names file into Namen, either from text in memory or from a path with a size
 * limit; both ways go through NamenLesen, so the same rules for lines apply.
 */
#include "Namensdatei.h"

#include "aufgabenliste/Utf8.h"
#include "protokoll/Csv.h"
#include "protokoll/Protokoll.h"
#include "texte/Texte.h"

#include <fstream>

namespace quirlan {

Namen NamenLesen(std::string_view inhalt, std::vector<std::string>& hinweise) {
    if (inhalt.starts_with(ByteOrderMark)) {
        inhalt.remove_prefix(ByteOrderMark.size());
    }
    Namen namen;
    std::vector<std::string> felder;
    // nummer counts each row CsvZeileLesen returns, skipped ones included, so the line number in a
    // note also counts blank lines and "#" lines.
    for (long long nummer = 1; !inhalt.empty(); ++nummer) {
        CsvZeileLesen(inhalt, felder);
        if (felder.empty() || (felder.size() == 1 && felder.front().empty()) ||
            felder.front().starts_with('#')) {
            continue;
        }
        if (felder.size() != 2 || felder[0].empty() || felder[1].empty()) {
            hinweise.push_back(
                Einsetzen(Uebersetzt("Namensdatei", "Zeile %1 der Namensdatei hat nicht die Form "
                                                    "„Code;Name“ und zählt nicht."),
                          {std::to_string(nummer)}));
            continue;
        }
        // emplace leaves a code already present untouched, which is how a code named twice keeps
        // its first name.
        namen.emplace(Lesbar(felder[0]), Lesbar(felder[1]));
    }
    return namen;
}

std::optional<Namen> NamensdateiLesen(const std::filesystem::path& datei,
                                      std::vector<std::string>& hinweise) {
    std::ifstream ein(datei, std::ios::binary);
    // One byte more than the limit is requested, so a file of exactly the limit is read whole and
    // a larger one shows as too large. A read that reaches the end sets failbit with eofbit and is
    // accepted; a file that failed to open has no eofbit and gives nullopt.
    std::string inhalt(NamensdateiHoechstens + 1, '\0');
    ein.read(inhalt.data(), static_cast<std::streamsize>(inhalt.size()));
    if (!ein && !ein.eof()) {
        return std::nullopt;
    }
    inhalt.resize(static_cast<std::size_t>(ein.gcount()));
    if (inhalt.size() > NamensdateiHoechstens) {
        return std::nullopt;
    }
    return NamenLesen(inhalt, hinweise);
}

} // namespace quirlan
