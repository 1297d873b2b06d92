#pragma once

#include <string>
#include <string_view>

namespace quirlan {

// Why a results folder cannot take a record; empty when it can.
[[nodiscard]] std::string OrdnerPruefen(const std::string& ordner);

// A pupil's record: a file created for this game alone, to which each finished task's row is
// appended and on disk before the call returns. A crash or power cut keeps every row written and
// at most cuts the one being written. Errors come back as text in the language in use, never as
// exceptions.
class Protokolldatei {
public:
    Protokolldatei() = default;
    Protokolldatei(const Protokolldatei&) = delete;
    Protokolldatei& operator=(const Protokolldatei&) = delete;
    ~Protokolldatei();

    // Creates the file, which must not exist yet (nor be a link), with the byte-order mark and
    // the header. Empty on success, else the reason.
    [[nodiscard]] std::string Anlegen(const std::string& ordner, const std::string& dateiname);
    // Appends one whole line. After a failure the file is closed: a row cut by a full disk stays
    // the last line, as readers expect of a cut row.
    [[nodiscard]] std::string Anhaengen(std::string_view zeile);

    [[nodiscard]] bool Offen() const { return fd_ >= 0; }
    [[nodiscard]] const std::string& Pfad() const { return pfad_; }

private:
    void Schliessen();

    int fd_ = -1;
    std::string pfad_;
};

} // namespace quirlan
