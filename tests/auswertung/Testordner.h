#pragma once

#include "protokoll/Protokoll.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace quirlan {

// A fresh folder for one test, removed with everything in it afterwards.
class Testordner {
public:
    Testordner() {
        std::string muster = (std::filesystem::temp_directory_path() / "auswertung-XXXXXX");
        pfad_ = mkdtemp(muster.data());
    }
    ~Testordner() {
        std::error_code egal;
        std::filesystem::permissions(pfad_, std::filesystem::perms::owner_all,
                                     std::filesystem::perm_options::add, egal);
        std::filesystem::remove_all(pfad_, egal);
    }
    Testordner(const Testordner&) = delete;
    Testordner& operator=(const Testordner&) = delete;

    [[nodiscard]] const std::filesystem::path& Pfad() const { return pfad_; }

    // Writes a file below the folder, making the folders on its way.
    std::filesystem::path Datei(const std::string& name, const std::string& inhalt) const {
        const auto datei = pfad_ / name;
        std::filesystem::create_directories(datei.parent_path());
        std::ofstream(datei, std::ios::binary) << inhalt;
        return datei;
    }

private:
    std::filesystem::path pfad_;
};

// A record as the game writes it, with these rows.
inline std::string Protokolldatei(const std::string& zeilen) {
    return std::string(ByteOrderMark) + std::string(Kopfzeile) + "\r\n" + zeilen;
}

// One row of a list's task: when, who, which list and line, the verdict, the tips, the kind of
// mistake, the seconds, the term compared, the task's number as the pupil saw it and whether the
// term had the task's value ("ja", "nein" or empty).
inline std::string Listenzeile(const std::string& zeit, const std::string& name,
                               const std::string& liste, const std::string& zeile,
                               const std::string& urteil, int tipps = 0,
                               const std::string& fehlerart = "", int sekunden = 10,
                               const std::string& term = "", const std::string& nummer = "",
                               const std::string& gleich = "") {
    return "2026-12-15 " + zeit + ";" + name + ";" + liste + ";" + zeile + ";2;Aufgabe " + zeile +
           ";" + urteil + ";8;5;6;1;5;0;" + std::to_string(tipps) + ";1;0;nein;" + fehlerart + ";" +
           std::to_string(sekunden) + ";" + nummer + ";" + term + ";" + gleich + "\r\n";
}

} // namespace quirlan
