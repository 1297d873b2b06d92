#include "Fortsetzung.h"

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

Fortsetzung FortsetzungAus(std::string_view zeilen) {
    Fortsetzung f;
    for (const Eintrag& e : ProtokollLesen(Dateianfang() + std::string(zeilen)).eintraege) {
        if (!e.nummer || *e.nummer < 1) {
            continue;
        }
        Aufgabenstand s;
        s.aufgabe = std::string(e.Feld(Spalte::Aufgabe));
        if (e.urteil != Urteil::Offen) {
            s.richtig = e.urteil == Urteil::Ja;
        }
        s.tipps = static_cast<int>(e.tipps);
        s.punkteVorher = Zahl(e.Feld(Spalte::PunkteVorher));
        s.punkteNachher = Zahl(e.Feld(Spalte::PunkteNachher));
        f.gespielt.push_back(std::move(s));
        f.naechste = static_cast<std::size_t>(*e.nummer);
        f.punkte = f.gespielt.back().punkteNachher;
    }
    return f;
}

} // namespace quirlan
