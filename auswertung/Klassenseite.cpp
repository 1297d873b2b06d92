/*
 * Builds the class overview from files handed over in memory and matches what the command line
 * makes of a folder. VorDatei first sorts the files into the order of a folder read. Each file
 * then goes through DateiAufnehmen with the default limits, the names file is read under its own
 * size limit, and duplicate rows are merged. Unlike the command line, every problem here becomes a
 * note or the leer text, and the HTML page is always written.
 */
#include "Klassenseite.h"

#include "Ausgaben.h"
#include "Dateien.h"
#include "Namensdatei.h"
#include "texte/Texte.h"

#include <algorithm>
#include <sstream>
#include <string_view>

namespace quirlan {
namespace {

// The order of a folder read: part by part, and where one path ends in a file and the other goes
// on into a folder, the file first.
bool VorDatei(std::string_view a, std::string_view b) {
    // Each turn compares one path part. Example: "b.csv" against "a/x.csv": the first has no
    // further "/", so it sorts first even though "a" < "b.csv"; equal leading parts are removed
    // and the rest compared again.
    while (true) {
        const std::size_t ea = a.find('/');
        const std::size_t eb = b.find('/');
        const std::string_view ta = a.substr(0, ea);
        const std::string_view tb = b.substr(0, eb);
        if ((ea == std::string_view::npos) != (eb == std::string_view::npos)) {
            return ea == std::string_view::npos;
        }
        // Both paths either end here or go on. Two equal last parts give false, as a strict order
        // needs.
        if (ta != tb || ea == std::string_view::npos) {
            return ta < tb;
        }
        a.remove_prefix(ea + 1);
        b.remove_prefix(eb + 1);
    }
}

} // namespace

Klassenseite KlassenseiteBilden(std::vector<Uebergebenedatei> dateien,
                                const std::optional<Uebergebenedatei>& namensdatei,
                                const std::string& seit) {
    std::sort(dateien.begin(), dateien.end(),
              [](const auto& a, const auto& b) { return VorDatei(a.name, b.name); });
    const Grenzen grenzen;
    Ordnerinhalt inhalt;
    for (const Uebergebenedatei& datei : dateien) {
        DateiAufnehmen(Genannt(datei.name), LesungVon(datei.bytes, grenzen.datei), datei.bytes,
                       grenzen, inhalt);
    }
    Klassenseite seite;
    Namen namen;
    // A names file over the limit becomes a note here, where the command line stops with exit code
    // 2; the overview then shows codes instead of names.
    if (namensdatei && namensdatei->bytes.size() > NamensdateiHoechstens) {
        inhalt.hinweise.push_back(
            Einsetzen(Uebersetzt("Auswertung", "Die Namensdatei %1 ließ sich nicht lesen (gibt es "
                                               "sie, und ist sie kleiner als 1 MB?)."),
                      {Genannt(namensdatei->name)}));
    } else if (namensdatei) {
        std::vector<std::string> hinweise;
        namen = NamenLesen(namensdatei->bytes, hinweise);
        for (const std::string& hinweis : hinweise) {
            inhalt.hinweise.push_back(Genannt(namensdatei->name) + ": " + hinweis);
        }
    }
    ZeilenZusammenfuehren(inhalt);
    if (inhalt.eintraege.empty()) {
        seite.leer = Uebersetzt("Auswertung", "Unter den Dateien ist kein Quirlan-Protokoll mit "
                                              "einer Aufgabe: es gibt nichts auszuwerten.");
    } else if (const auto tag = DatumLesen(seit); !seit.empty() && !tag) {
        seite.leer = Einsetzen(Uebersetzt("Auswertung", "--seit nimmt ein Datum wie 2026-12-15 "
                                                        "oder 15.12.2026, nicht „%1“."),
                               {seit});
    } else if (tag) {
        seite.leer = SeitBehalten(inhalt.eintraege, *tag);
    }
    // The page is written even when leer is set, from the rows that remain; the CSV is written
    // only when something is evaluated, so an unreadable seit leaves csv empty.
    std::ostringstream html;
    const auto uebersicht = UebersichtBilden(inhalt.eintraege, namen);
    SeiteSchreiben(uebersicht, VerlaufBilden(inhalt.eintraege, namen), inhalt.hinweise, html);
    seite.html = std::move(html).str();
    if (seite.leer.empty()) {
        std::ostringstream csv;
        ProtokollSchreiben(inhalt.eintraege, csv);
        seite.csv = std::move(csv).str();
    }
    seite.hinweise = std::move(inhalt.hinweise);
    return seite;
}

} // namespace quirlan
