#include "Ordner.h"

#include "texte/Texte.h"

#include <algorithm>
#include <fstream>
#include <optional>
#include <system_error>

namespace quirlan {
namespace {

namespace fs = std::filesystem;

// Reads the start of a file and, when that is a record's header, the rest up to hoechstens bytes
// in all; a larger file is left unread. A file that is no record costs only its start.
Lesung DateiInhalt(const fs::path& pfad, std::size_t hoechstens, std::string& inhalt) {
    std::ifstream datei(pfad, std::ios::binary);
    if (!datei) {
        return Lesung::Unlesbar;
    }
    inhalt.assign(KopfBytes(), '\0');
    datei.read(inhalt.data(), static_cast<std::streamsize>(inhalt.size()));
    if (datei.bad()) {
        return Lesung::Unlesbar;
    }
    inhalt.resize(static_cast<std::size_t>(datei.gcount()));
    if (!IstProtokoll(inhalt)) {
        return Lesung::Fremd;
    }
    // In blocks, one byte past the limit at most, so that no file is held larger than that.
    constexpr std::size_t Block = 64 * 1024;
    while (datei && inhalt.size() <= hoechstens) {
        const std::size_t alt = inhalt.size();
        inhalt.resize(alt + std::min(Block, hoechstens + 1 - alt));
        datei.read(inhalt.data() + alt, static_cast<std::streamsize>(inhalt.size() - alt));
        inhalt.resize(alt + static_cast<std::size_t>(datei.gcount()));
    }
    if (datei.bad()) {
        return Lesung::Unlesbar;
    }
    return inhalt.size() > hoechstens ? Lesung::ZuGross : Lesung::Protokoll;
}

bool Ausgelassen(const fs::path& pfad, const std::vector<fs::path>& auslassen) {
    return std::any_of(auslassen.begin(), auslassen.end(), [&](const fs::path& a) {
        std::error_code fehler;
        return fs::equivalent(pfad, a, fehler);
    });
}

void DateiLesen(const fs::path& pfad, const Grenzen& grenzen, Ordnerinhalt& inhalt) {
    std::string bytes;
    const Lesung lesung = DateiInhalt(pfad, grenzen.datei, bytes);
    DateiAufnehmen(Genannt(pfad), lesung, bytes, grenzen, inhalt);
}

} // namespace

Ordnerinhalt OrdnerLesen(const fs::path& ordner, const std::vector<fs::path>& auslassen,
                         const Grenzen& grenzen) {
    Ordnerinhalt inhalt;
    // Folders still to read, the next one last; a list instead of recursion, since a deep tree
    // must not overflow the stack.
    std::vector<fs::path> offen{ordner};
    while (!offen.empty()) {
        const fs::path verzeichnis = std::move(offen.back());
        offen.pop_back();
        std::error_code fehler;
        std::vector<fs::path> pfade;
        for (fs::directory_iterator it(verzeichnis, fehler), ende; !fehler && it != ende;
             it.increment(fehler)) {
            pfade.push_back(it->path());
        }
        if (fehler) {
            inhalt.hinweise.push_back(
                Einsetzen(Uebersetzt("Ordner", "Der Ordner %1 ließ sich nicht ganz lesen: %2."),
                          {Genannt(verzeichnis), fehler.message()}));
        }
        std::sort(pfade.begin(), pfade.end());
        std::vector<fs::path> unterordner;
        for (const fs::path& pfad : pfade) {
            const fs::file_status selbst = fs::symlink_status(pfad, fehler);
            const fs::file_status ziel = fs::status(pfad, fehler);
            if (fs::is_directory(selbst)) {
                unterordner.push_back(pfad);
            } else if (fs::is_directory(ziel)) {
                inhalt.hinweise.push_back(Einsetzen(
                    Uebersetzt("Ordner", "%1 verweist auf einen Ordner und wird nicht gelesen."),
                    {Genannt(pfad)}));
            } else if (!fs::is_regular_file(ziel)) {
                inhalt.hinweise.push_back(Einsetzen(
                    Uebersetzt("Ordner", "%1 ist keine gewöhnliche Datei und wird übersprungen."),
                    {Genannt(pfad)}));
            } else if (!Ausgelassen(pfad, auslassen)) {
                DateiLesen(pfad, grenzen, inhalt);
            } else if (std::string anfang; DateiInhalt(pfad, 0, anfang) == Lesung::ZuGross) {
                // A record: its header read, and more than nothing was allowed.
                inhalt.geschuetzt.push_back(pfad);
            }
        }
        offen.insert(offen.end(), unterordner.rbegin(), unterordner.rend());
    }
    return inhalt;
}

} // namespace quirlan
