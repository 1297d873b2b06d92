// Reading a list's file: whether it is there, then its bytes, never more than the size limit.
#include "Aufgabenliste.h"

#include <filesystem>
#include <fstream>
#include <system_error>

namespace quirlan {

Aufgabenliste DateiLesen(const std::string& datei) {
    std::error_code fehler;
    const auto art = std::filesystem::status(datei, fehler).type();
    if (art == std::filesystem::file_type::not_found) {
        return {{}, {"Die Datei gibt es nicht."}};
    }
    if (art == std::filesystem::file_type::directory) {
        return {{}, {"Das ist ein Ordner, keine Datei."}};
    }
    // One byte beyond the limit is enough to tell a file that is too large, and so a huge file,
    // or an endless one such as a device, is never read whole.
    std::string inhalt(HoechstensBytes + 1, '\0');
    std::ifstream ein(datei, std::ios::binary);
    ein.read(inhalt.data(), static_cast<std::streamsize>(inhalt.size()));
    if (!ein.is_open() || ein.bad()) {
        return {{}, {"Die Datei lässt sich nicht lesen."}};
    }
    inhalt.resize(static_cast<std::size_t>(ein.gcount()));
    return ListeLesen(inhalt);
}

} // namespace quirlan
