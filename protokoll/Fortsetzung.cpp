#include "Fortsetzung.h"

#include "Csv.h"
#include "Protokoll.h"

#include <charconv>
#include <string>

namespace quirlan {
namespace {

int Zahl(std::string_view text) {
    int n = 0;
    std::from_chars(text.data(), text.data() + text.size(), n);
    return n;
}

} // namespace

// The rows are the game's own, so only the few fields needed are read, without the full reader's
// checks, which the web page would carry for nothing.
Fortsetzung FortsetzungAus(std::string_view zeilen) {
    Fortsetzung f;
    std::vector<std::string> felder;
    while (!zeilen.empty() && CsvZeileLesen(zeilen, felder) == CsvZeilenende::Ganz) {
        if (felder.size() != Spaltenzahl) {
            continue;
        }
        const auto feld = [&felder](Spalte s) -> const std::string& {
            return felder[static_cast<std::size_t>(s)];
        };
        const int nummer = Zahl(feld(Spalte::Nummer));
        if (nummer < 1) {
            continue; // a generated task
        }
        Aufgabenstand s;
        s.aufgabe = feld(Spalte::Aufgabe);
        if (feld(Spalte::Urteil) != "offen") {
            s.richtig = feld(Spalte::Urteil) == "ja";
        }
        s.tipps = Zahl(feld(Spalte::Tipps));
        s.punkteVorher = Zahl(feld(Spalte::PunkteVorher));
        s.punkteNachher = Zahl(feld(Spalte::PunkteNachher));
        f.gespielt.push_back(std::move(s));
        f.naechste = static_cast<std::size_t>(nummer);
        f.punkte = f.gespielt.back().punkteNachher;
    }
    return f;
}

} // namespace quirlan
