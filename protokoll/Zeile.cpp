/*
 * Builds the text fields of a finished task's row, and the local time text that Dateiname also
 * uses. Spalten returns the values in the order of Spalte and Kopfzeile. ListenHerkunft supplies
 * the list, the line in the file and the place the pupil saw.
 */
#include "Zeile.h"

#include "Protokoll.h"

#include <algorithm>
#include <ctime>
#include <utility>

namespace quirlan {
namespace {

std::string Zahl(long long n) {
    return std::to_string(n);
}

} // namespace

Herkunft ListenHerkunft(std::string liste, const std::vector<std::size_t>& zeilen,
                        std::size_t platz) {
    // nummer is place + 1, so place 0 shows "1". zeile is set only where the known lines cover
    // this place: with 3 known lines, place 5 gets none.
    Herkunft herkunft{.liste = std::move(liste), .zeile = std::nullopt, .nummer = platz + 1};
    if (platz < zeilen.size()) {
        herkunft.zeile = zeilen[platz];
    }
    return herkunft;
}

std::string ZeitText(Uhrzeit zeit) {
    const std::time_t t = std::chrono::system_clock::to_time_t(zeit);
    std::tm ortszeit{};
    // tm_year counts from 1900 and tm_mon from 0, hence the adjustments below.
    localtime_r(&t, &ortszeit);
    // By hand rather than strftime, whose locale machinery would weigh on the web page.
    const auto zwei = [](int n) {
        // Pads to two digits: 5 gives "05", 12 gives "12".
        return std::string(n < 10 ? "0" : "") + std::to_string(n);
    };
    return std::to_string(ortszeit.tm_year + 1900) + '-' + zwei(ortszeit.tm_mon + 1) + '-' +
           zwei(ortszeit.tm_mday) + ' ' + zwei(ortszeit.tm_hour) + ':' + zwei(ortszeit.tm_min) +
           ':' + zwei(ortszeit.tm_sec);
}

std::vector<std::string> Spalten(const Aufgabenstand& stand, std::string_view name,
                                 const Herkunft& herkunft) {
    // Whole seconds, truncated. The Sekunden field clamps it at 0, so an end before the beginning
    // writes 0.
    const auto sekunden =
        std::chrono::duration_cast<std::chrono::seconds>(stand.ende - stand.beginn).count();
    // The order must match Spalte and the header, since an insertion would shift every later
    // column. An empty list name writes Zufaellig. With no verdict, the Urteil field is "offen"
    // and the Term field is empty.
    return {
        ZeitText(stand.ende),
        std::string(name),
        herkunft.liste.empty() ? std::string(Zufaellig) : herkunft.liste,
        herkunft.zeile ? Zahl(static_cast<long long>(*herkunft.zeile)) : "",
        Zahl(stand.level),
        stand.aufgabe,
        !stand.richtig   ? "offen"
        : *stand.richtig ? "ja"
                         : "nein",
        Zahl(stand.punkteVorher),
        Zahl(stand.punkteNachher),
        Zahl(stand.aktionen),
        Zahl(stand.tausche),
        stand.bester ? Zahl(stand.bester->aktionen) : "",
        stand.bester ? Zahl(stand.bester->tausche) : "",
        Zahl(stand.tipps),
        Zahl(stand.widerrufe),
        Zahl(stand.loeschen),
        stand.vorgefuehrt ? "ja" : "nein",
        stand.fehlerart,
        Zahl(std::max<long long>(sekunden, 0)),
        herkunft.nummer ? Zahl(static_cast<long long>(*herkunft.nummer)) : "",
        stand.richtig ? stand.term : "",
        !stand.gleicherWert   ? ""
        : *stand.gleicherWert ? "ja"
                              : "nein",
    };
}

} // namespace quirlan
