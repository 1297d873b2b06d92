#include "Auswertung.h"

#include "Ausgaben.h"
#include "Ordner.h"
#include "Text.h"
#include "auswertung/Version.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <ostream>
#include <system_error>

namespace quirlan {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view Hilfe =
    R"(Aufruf: quirlan-auswertung [Optionen] ORDNER

Liest alle Protokolle, die Quirlan im ORDNER und in den Ordnern darunter
geschrieben hat, und druckt je Schüler eine Zeile: Aufgaben, richtig, falsch,
Tipps und Zeit. Protokolle verschiedener Aufgabenlisten stehen getrennt.

      --html DATEI  schreibt dazu eine druckbare Übersicht als HTML-Seite:
                    die Schüler und je Aufgabe, wie viele sie beim ersten
                    Versuch richtig hatten, die häufigsten Fehler und die
                    Tipps; die schwersten Aufgaben zuerst
      --csv DATEI   schreibt dazu alle Zeilen in eine Datei für die
                    Tabellenkalkulation
  -h, --hilfe       diese Hilfe
      --version     zeigt die Version

Beispiele:
  quirlan-auswertung ergebnisse/7b
  quirlan-auswertung --html 7b.html --csv 7b.csv ergebnisse/7b

Rückgabewert: 0 fertig, 1 nichts auszuwerten, 2 falsche Angaben,
3 eine Ausgabe ließ sich nicht schreiben (etwa weil der Datenträger voll ist).
)";

constexpr int NichtsAuszuwerten = 1;
constexpr int FalscheAngaben = 2;
constexpr int Schreibfehler = 3;

struct Auftrag {
    std::optional<fs::path> ordner;
    std::optional<fs::path> html;
    std::optional<fs::path> csv;
    bool hilfe = false;
    bool version = false;
};

// Reads the arguments; on a mistake, says what is wrong in fehler and returns nullopt.
std::optional<Auftrag> AuftragLesen(const std::vector<std::string>& argumente,
                                    std::string& fehler) {
    Auftrag a;
    for (std::size_t i = 0; i < argumente.size(); ++i) {
        std::string_view option = argumente[i];
        std::optional<std::string_view> wert;
        if (const std::size_t gleich = option.find('=');
            option.starts_with("--") && gleich != std::string_view::npos) {
            wert = option.substr(gleich + 1);
            option = option.substr(0, gleich);
        }
        std::optional<fs::path>* datei = option == "--html"  ? &a.html
                                         : option == "--csv" ? &a.csv
                                                             : nullptr;
        if (datei != nullptr) {
            if (!wert && i + 1 < argumente.size()) {
                wert = argumente[++i];
            }
            if (!wert || wert->empty()) {
                fehler = "Bei " + std::string(option) + " fehlt die Datei.";
                return std::nullopt;
            }
            *datei = fs::path(*wert);
        } else if (wert) {
            fehler = "Die Option " + std::string(option) + " nimmt keinen Wert.";
            return std::nullopt;
        } else if (option == "-h" || option == "--hilfe") {
            a.hilfe = true;
        } else if (option == "--version") {
            a.version = true;
        } else if (option.starts_with("-")) {
            fehler = "Unbekannte Option " + std::string(option) + ".";
            return std::nullopt;
        } else if (a.ordner) {
            fehler =
                "Es geht nur ein Ordner auf einmal, nicht auch \"" + std::string(option) + "\".";
            return std::nullopt;
        } else {
            a.ordner = fs::path(option);
        }
    }
    if (a.hilfe || a.version) {
        return a;
    }
    std::error_code kaputt;
    if (!a.ordner) {
        fehler = "Welcher Ordner? Der Ordner mit den Protokollen fehlt.";
    } else if (!fs::exists(*a.ordner, kaputt)) {
        fehler = "Den Ordner " + Genannt(*a.ordner) + " gibt es nicht.";
    } else if (!fs::is_directory(*a.ordner, kaputt)) {
        fehler = Genannt(*a.ordner) + " ist kein Ordner.";
    } else if (a.html && a.csv && *a.html == *a.csv) {
        fehler = "--html und --csv nennen dieselbe Datei.";
    } else {
        return a;
    }
    return std::nullopt;
}

// Writes a whole file beside its place first, then puts it there: a failed run keeps the
// older file whole.
bool DateiSchreiben(const fs::path& pfad, const std::function<void(std::ostream&)>& schreiben,
                    std::ostream& fehler) {
    fs::path neu = pfad;
    neu += ".neu";
    std::error_code kaputt;
    {
        std::ofstream datei(neu, std::ios::binary | std::ios::trunc);
        if (datei) {
            schreiben(datei);
            datei.close();
        }
        if (!datei) {
            kaputt = std::make_error_code(std::errc::io_error);
        }
    }
    if (!kaputt) {
        fs::rename(neu, pfad, kaputt);
    }
    if (!kaputt) {
        return true;
    }
    fs::remove(neu, kaputt);
    fehler << "quirlan-auswertung: Die Datei " << Anzeigbar(Genannt(pfad))
           << " ließ sich nicht schreiben (gibt es den Ordner, und ist Platz auf dem "
              "Datenträger?).\n";
    return false;
}

std::string LeererOrdner(const fs::path& ordner, const Ordnerinhalt& inhalt) {
    const std::string name = Genannt(ordner);
    if (inhalt.dateien == 0) {
        return "Der Ordner " + name + " ist leer: es gibt nichts auszuwerten.";
    }
    if (inhalt.protokolle == 0) {
        return "Im Ordner " + name + " ist kein Quirlan-Protokoll: es gibt nichts auszuwerten.";
    }
    return "Die Protokolle im Ordner " + name + " halten noch keine Aufgabe: es gibt nichts " +
           "auszuwerten.";
}

// Standard output goes to a file or a pipe that may refuse it: a full disk must not pass for an
// overview.
bool Geschrieben(std::ostream& aus, std::ostream& fehler) {
    if (aus.flush()) {
        return true;
    }
    fehler << "quirlan-auswertung: Die Ausgabe ließ sich nicht schreiben (ist der Datenträger "
              "voll?).\n";
    return false;
}

} // namespace

int AuswertungAusfuehren(const std::vector<std::string>& argumente, std::ostream& aus,
                         std::ostream& fehler) {
    std::string meldung;
    const auto auftrag = AuftragLesen(argumente, meldung);
    if (!auftrag) {
        fehler << "quirlan-auswertung: " << Anzeigbar(meldung)
               << "\nHilfe: quirlan-auswertung --hilfe\n";
        return FalscheAngaben;
    }
    if (auftrag->hilfe || auftrag->version) {
        if (auftrag->hilfe) {
            aus << Hilfe;
        } else {
            aus << "quirlan-auswertung " << Version << "\n";
        }
        return Geschrieben(aus, fehler) ? 0 : Schreibfehler;
    }
    std::vector<fs::path> ausgaben;
    for (const auto& datei : {auftrag->html, auftrag->csv}) {
        if (datei) {
            ausgaben.push_back(*datei);
        }
    }
    Ordnerinhalt inhalt = OrdnerLesen(*auftrag->ordner, ausgaben);
    if (!inhalt.geschuetzt.empty()) {
        fehler << "quirlan-auswertung: " << Anzeigbar(Genannt(inhalt.geschuetzt.front()))
               << " ist ein Protokoll im Ordner und wird nicht überschrieben: bitte die Ausgabe "
                  "woanders speichern.\nHilfe: quirlan-auswertung --hilfe\n";
        return FalscheAngaben;
    }
    if (const std::size_t doppelt = Zusammenfuehren(inhalt.eintraege); doppelt > 0) {
        inhalt.hinweise.push_back(
            doppelt == 1 ? "1 Zeile stand mehrmals im Ordner (etwa in einer zusammengeführten "
                           "Datei) und zählt nur einmal."
                         : std::to_string(doppelt) + " Zeilen standen mehrmals im Ordner (etwa in "
                                                     "einer zusammengeführten Datei) und zählen "
                                                     "nur einmal.");
    }
    for (const std::string& hinweis : inhalt.hinweise) {
        fehler << "quirlan-auswertung: " << Anzeigbar(hinweis) << "\n";
    }
    if (inhalt.eintraege.empty()) {
        fehler << "quirlan-auswertung: " << Anzeigbar(LeererOrdner(*auftrag->ordner, inhalt))
               << "\n";
        return NichtsAuszuwerten;
    }
    const auto uebersicht = UebersichtBilden(inhalt.eintraege);
    TabelleSchreiben(uebersicht, aus);
    bool geschrieben = Geschrieben(aus, fehler);
    if (auftrag->html) {
        geschrieben &= DateiSchreiben(
            *auftrag->html,
            [&](std::ostream& datei) { SeiteSchreiben(uebersicht, inhalt.hinweise, datei); },
            fehler);
    }
    if (auftrag->csv) {
        geschrieben &= DateiSchreiben(
            *auftrag->csv,
            [&](std::ostream& datei) { ProtokollSchreiben(inhalt.eintraege, datei); }, fehler);
    }
    return geschrieben ? 0 : Schreibfehler;
}

} // namespace quirlan
