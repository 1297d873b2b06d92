/*
 * Creates a pupil's record file and appends rows to it through POSIX calls. Anlegen opens a new
 * file exclusively, writes the header through Anhaengen, and syncs the folder. Each Anhaengen
 * writes every byte and calls fsync before it returns. A failed write closes the descriptor, so
 * later calls report that the file is not open. Failures come back as translated text carrying the
 * system's reason.
 */
#include "Protokolldatei.h"

#include "Protokoll.h"
#include "texte/Texte.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace quirlan {
namespace {

// The system's word for an error number; read errno before a text is made, which may change it.
std::string Grund(int fehler) {
    return std::strerror(fehler);
}

// Writes all of text, through short writes and signals, then to the disk.
int Schreiben(int fd, std::string_view text) {
    while (!text.empty()) {
        // write may take fewer bytes than asked, so the loop goes on with the rest. A call
        // interrupted by a signal (EINTR) is retried.
        const ssize_t n = ::write(fd, text.data(), text.size());
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            return errno;
        }
        text.remove_prefix(static_cast<std::size_t>(n));
    }
    // fsync runs once all bytes are written, so the row is on disk when Anhaengen returns; its
    // failure is reported like a write failure.
    return ::fsync(fd) == 0 ? 0 : errno;
}

} // namespace

std::string OrdnerPruefen(const std::string& ordner) {
    struct stat info {};
    if (::stat(ordner.c_str(), &info) != 0) {
        const std::string grund = Grund(errno);
        return Einsetzen(
            Uebersetzt("Protokolldatei", "Den Ergebnisordner „%1“ gibt es nicht (%2)."),
            {ordner, grund});
    }
    if (!S_ISDIR(info.st_mode)) {
        return Einsetzen(Uebersetzt("Protokolldatei", "„%1“ ist kein Ordner."), {ordner});
    }
    // W_OK is needed to create the file and X_OK to reach entries inside the folder.
    if (::access(ordner.c_str(), W_OK | X_OK) != 0) {
        const std::string grund = Grund(errno);
        return Einsetzen(
            Uebersetzt("Protokolldatei",
                       "In den Ergebnisordner „%1“ kann nicht geschrieben werden (%2)."),
            {ordner, grund});
    }
    return {};
}

Protokolldatei::~Protokolldatei() {
    Schliessen();
}

void Protokolldatei::Schliessen() {
    if (fd_ >= 0) {
        ::close(fd_);
        fd_ = -1;
    }
}

std::string Protokolldatei::Anlegen(const std::string& ordner, const std::string& dateiname) {
    // Any earlier file is closed first. pfad_ is set before open, so the failure message names the
    // path tried.
    Schliessen();
    pfad_ = ordner + '/' + dateiname;
    // O_EXCL with O_CREAT fails if the name already exists, so no earlier record is overwritten.
    // O_NOFOLLOW refuses a link as the last component, and O_APPEND places every write at the end.
    fd_ = ::open(pfad_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_APPEND | O_CLOEXEC,
                 0644);
    if (fd_ < 0) {
        const std::string grund = Grund(errno);
        return Einsetzen(
            Uebersetzt("Protokolldatei", "Die Ergebnisdatei „%1“ kann nicht angelegt werden (%2)."),
            {pfad_, grund});
    }
    std::string fehler = Anhaengen(Dateianfang());
    if (fehler.empty()) {
        // The folder's entry too, so that a power cut cannot lose the file itself.
        const int verzeichnis = ::open(ordner.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        // The folder sync is best effort: if the folder cannot be opened or synced, the result is
        // unchanged.
        if (verzeichnis >= 0) {
            ::fsync(verzeichnis);
            ::close(verzeichnis);
        }
    }
    return fehler;
}

std::string Protokolldatei::Anhaengen(std::string_view zeile) {
    if (fd_ < 0) {
        return Uebersetzt("Protokolldatei", "Die Ergebnisdatei ist nicht offen.");
    }
    if (const int fehler = Schreiben(fd_, zeile); fehler != 0) {
        // Closing keeps a partly written row as the last line; each later Anhaengen returns "nicht
        // offen".
        Schliessen();
        return Einsetzen(Uebersetzt("Protokolldatei", "In die Ergebnisdatei „%1“ kann nicht mehr "
                                                      "geschrieben werden (%2)."),
                         {pfad_, Grund(fehler)});
    }
    return {};
}

} // namespace quirlan
