// Reading a list's file: whether it is a regular file, then its bytes, never more than the size
// limit.
#include "Aufgabenliste.h"

#include "texte/Texte.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace quirlan {
namespace {

constexpr const char* KeineGewoehnlicheDatei =
    QUIRLAN_TEXT("Listendatei", "Das ist keine gewöhnliche Datei, sondern ein Gerät, eine Pipe "
                                "oder ein Socket; eine Aufgabenliste muss eine Textdatei sein.");
constexpr const char* NichtLesbar =
    QUIRLAN_TEXT("Listendatei", "Die Datei lässt sich nicht lesen.");
constexpr const char* GibtEsNicht = QUIRLAN_TEXT("Listendatei", "Die Datei gibt es nicht.");
constexpr const char* Ordner = QUIRLAN_TEXT("Listendatei", "Das ist ein Ordner, keine Datei.");

// Why the file cannot be read, in the language in use.
Dateiinhalt Fehler(const char* grund) {
    return {{}, Uebersetzt("Listendatei", grund)};
}

// Closes the file however the reading ends.
struct Offen {
    int fd;
    ~Offen() {
        if (fd >= 0) {
            ::close(fd);
        }
    }
};

} // namespace

Dateiinhalt DateiinhaltLesen(const std::string& datei) {
    // Opened without waiting, so that a pipe with no writer does not hold the program; what it
    // is is then asked of the open file itself, which no rename can swap.
    const Offen offen{::open(datei.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY)};
    if (offen.fd < 0) {
        return Fehler(errno == ENOENT || errno == ENOTDIR ? GibtEsNicht
                      : errno == ENXIO                    ? KeineGewoehnlicheDatei
                                                          : NichtLesbar);
    }
    struct stat art {};
    if (::fstat(offen.fd, &art) != 0) {
        return Fehler(NichtLesbar);
    }
    if (S_ISDIR(art.st_mode)) {
        return Fehler(Ordner);
    }
    if (!S_ISREG(art.st_mode)) {
        return Fehler(KeineGewoehnlicheDatei);
    }
    // One byte beyond the limit is enough to tell a file that is too large.
    std::string inhalt(HoechstensBytes + 1, '\0');
    std::size_t gelesen = 0;
    while (gelesen < inhalt.size()) {
        const ssize_t n = ::read(offen.fd, inhalt.data() + gelesen, inhalt.size() - gelesen);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n < 0) {
            return Fehler(NichtLesbar);
        }
        if (n == 0) {
            break;
        }
        gelesen += static_cast<std::size_t>(n);
    }
    inhalt.resize(gelesen);
    return {std::move(inhalt), {}};
}

Aufgabenliste DateiLesen(const std::string& datei) {
    Dateiinhalt inhalt = DateiinhaltLesen(datei);
    if (!inhalt.fehler.empty()) {
        return Unspielbar(std::move(inhalt.fehler));
    }
    return ListeLesen(inhalt.bytes);
}

} // namespace quirlan
