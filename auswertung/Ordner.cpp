#include "Ordner.h"

#include "texte/Texte.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <optional>
#include <system_error>

namespace quirlan {
namespace {

namespace fs = std::filesystem;

// The whole file, or nullopt when it cannot be read. Only the start is read of a file that is no
// record, so a large foreign file costs nothing.
std::optional<std::string> ProtokollInhalt(const fs::path& pfad, bool& istProtokoll) {
    std::ifstream datei(pfad, std::ios::binary);
    if (!datei) {
        return std::nullopt;
    }
    std::string inhalt(ByteOrderMark.size() + Kopfzeile.size() + 1, '\0');
    datei.read(inhalt.data(), static_cast<std::streamsize>(inhalt.size()));
    if (datei.bad()) {
        return std::nullopt;
    }
    inhalt.resize(static_cast<std::size_t>(datei.gcount()));
    istProtokoll = IstProtokoll(inhalt);
    if (!istProtokoll || datei.eof()) {
        return inhalt;
    }
    inhalt.append(std::istreambuf_iterator<char>(datei), std::istreambuf_iterator<char>());
    if (datei.bad()) {
        return std::nullopt;
    }
    return inhalt;
}

bool Ausgelassen(const fs::path& pfad, const std::vector<fs::path>& auslassen) {
    return std::any_of(auslassen.begin(), auslassen.end(), [&](const fs::path& a) {
        std::error_code fehler;
        return fs::equivalent(pfad, a, fehler);
    });
}

void DateiLesen(const fs::path& pfad, Ordnerinhalt& inhalt) {
    ++inhalt.dateien;
    bool istProtokoll = false;
    const auto bytes = ProtokollInhalt(pfad, istProtokoll);
    if (!bytes) {
        inhalt.hinweise.push_back(
            Einsetzen(Uebersetzt("Ordner", "%1 ließ sich nicht lesen und wird übersprungen."),
                      {Genannt(pfad)}));
        return;
    }
    if (!istProtokoll) {
        inhalt.hinweise.push_back(
            Einsetzen(Uebersetzt("Ordner", "%1 ist kein Quirlan-Protokoll und wird übersprungen."),
                      {Genannt(pfad)}));
        return;
    }
    Protokoll protokoll = ProtokollLesen(*bytes);
    ++inhalt.protokolle;
    for (const std::string& hinweis : protokoll.hinweise) {
        inhalt.hinweise.push_back(Genannt(pfad) + ": " + hinweis);
    }
    std::move(protokoll.eintraege.begin(), protokoll.eintraege.end(),
              std::back_inserter(inhalt.eintraege));
}

} // namespace

std::string Genannt(const fs::path& pfad) {
    return Einsetzen(Uebersetzt("Ordner", "„%1“"), {pfad.string()});
}

Ordnerinhalt OrdnerLesen(const fs::path& ordner, const std::vector<fs::path>& auslassen) {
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
                DateiLesen(pfad, inhalt);
            } else if (bool istProtokoll = false;
                       ProtokollInhalt(pfad, istProtokoll) && istProtokoll) {
                inhalt.geschuetzt.push_back(pfad);
            }
        }
        offen.insert(offen.end(), unterordner.rbegin(), unterordner.rend());
    }
    return inhalt;
}

} // namespace quirlan
