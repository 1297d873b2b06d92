/*
 * Runs the command-line evaluation, from the arguments to the exit code. AuftragLesen turns the
 * arguments into an Auftrag or an error message. AuswertungAusfuehren then reads the optional
 * names file and reads the folder through OrdnerLesen, leaving out every output path. It merges
 * duplicate rows, applies the --seit filter and builds the overview and history once. The table
 * always goes to aus, while DateiSchreiben writes the HTML page and the CSV through a ".neu" file
 * beside the target, so a failed run keeps the older output whole.
 */
#include "Auswertung.h"

#include "Ausgaben.h"
#include "Namensdatei.h"
#include "Ordner.h"
#include "Text.h"
#include "auswertung/Version.h"
#include "texte/Sprachwahl.h"
#include "texte/Texte.h"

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

// Printed only for --hilfe, through Uebersetzt under "Auswertung"; the exit codes listed at its
// end must stay in step with the constants below.
constexpr const char* Hilfe =
    QUIRLAN_TEXT("Auswertung", R"(Aufruf: quirlan-auswertung [Optionen] ORDNER

Liest alle Protokolle, die Quirlan im ORDNER und in den Ordnern darunter
geschrieben hat, und druckt je Aufgabenliste eine Zeile je Schüler: Aufgaben,
richtig, falsch, Tipps, Zeit und ein Zeichen je Aufgabe, wer zuerst Hilfe
braucht, oben; darunter, wer Hilfe braucht, und je Aufgabe die falsch
gebauten Terme mit den Namen. Über mehrere Tage: richtig je Stunde.

      --html DATEI  schreibt dazu eine druckbare Übersicht als HTML-Seite:
                    Schüler × Aufgaben, wer Hilfe braucht, je Aufgabe die
                    falschen Antworten, die schwersten Aufgaben zuerst
      --csv DATEI   schreibt dazu alle Zeilen in eine Datei für die
                    Tabellenkalkulation
      --namen DATEI liest Zeilen „Code;Name“ und zeigt statt der Codes,
                    die die Schüler eingegeben haben, die Namen; die Datei
                    bleibt bei der Lehrkraft, nicht im Ergebnisordner
      --seit DATUM  nur Aufgaben von diesem Tag an (2026-12-15 oder
                    15.12.2026)
      --sprache de|en
                    Deutsch oder Englisch; ohne die Option gilt die Sprache
                    des Systems (LANGUAGE, LC_ALL, LC_MESSAGES, LANG)
  -h, --hilfe       diese Hilfe
      --version     zeigt die Version

Beispiele:
  quirlan-auswertung ergebnisse/7b
  quirlan-auswertung --html 7b.html --csv 7b.csv ergebnisse/7b
  quirlan-auswertung --namen ~/7b-namen.csv --seit 2026-12-01 ergebnisse/7b

Rückgabewert: 0 fertig, 1 nichts auszuwerten, 2 falsche Angaben,
3 eine Ausgabe ließ sich nicht schreiben (etwa weil der Datenträger voll ist).
)");

// Exit codes besides 0; Schreibfehler is returned only after every output has been attempted.
constexpr int NichtsAuszuwerten = 1;
constexpr int FalscheAngaben = 2;
constexpr int Schreibfehler = 3;

// What the command line asked for. Paths stay as typed, and seit already holds the normalized day
// from DatumLesen, so later code compares only "YYYY-MM-DD" text. With hilfe or version set, the
// folder may be absent.
struct Auftrag {
    std::optional<fs::path> ordner;
    std::optional<fs::path> html;
    std::optional<fs::path> csv;
    std::optional<fs::path> namen;
    std::optional<std::string> seit; // "2026-12-15"
    bool hilfe = false;
    bool version = false;
};

// An argument split at its first "=", for "--html=7b.html": the option and its value.
struct Argument {
    std::string_view option;
    std::optional<std::string_view> wert;
};

// Only arguments starting with "--" are split, so "-h=x" stays whole and a folder named "a=b" is
// still taken as a folder. Example: "--csv=7b.csv" gives option "--csv" and wert "7b.csv";
// "--csv=" gives an empty wert, which AuftragLesen rejects.
Argument Zerlegt(std::string_view argument) {
    if (const std::size_t gleich = argument.find('=');
        argument.starts_with("--") && gleich != std::string_view::npos) {
        return {argument.substr(0, gleich), argument.substr(gleich + 1)};
    }
    return {argument, std::nullopt};
}

// The value of the option at argumente[i], after its "=" or as the next argument.
std::optional<std::string_view> Wert(const std::vector<std::string>& argumente, std::size_t& i,
                                     std::optional<std::string_view> wert) {
    // A value after "=" wins. Otherwise the next argument is used, and advancing the caller's
    // index makes the loop in AuftragLesen skip it. At the end of the list the result stays
    // nullopt.
    if (!wert && i + 1 < argumente.size()) {
        wert = argumente[++i];
    }
    return wert;
}

std::string Hilfehinweis() {
    return Uebersetzt("Auswertung", "Hilfe: quirlan-auswertung --hilfe");
}

// Reads the arguments; on a mistake, says what is wrong in fehler and returns nullopt.
std::optional<Auftrag> AuftragLesen(const std::vector<std::string>& argumente,
                                    std::string& fehler) {
    // Arguments are checked left to right, and the first problem ends the loop; a repeated file
    // option replaces the earlier path.
    Auftrag a;
    for (std::size_t i = 0; i < argumente.size(); ++i) {
        auto [option, wert] = Zerlegt(argumente[i]);
        // Points at the one field each of the three file options fills, so they share the handling
        // below.
        std::optional<fs::path>* datei = option == "--html"    ? &a.html
                                         : option == "--csv"   ? &a.csv
                                         : option == "--namen" ? &a.namen
                                                               : nullptr;
        if (datei != nullptr) {
            wert = Wert(argumente, i, wert);
            if (!wert || wert->empty()) {
                fehler = Einsetzen(Uebersetzt("Auswertung", "Bei %1 fehlt die Datei."), {option});
                return std::nullopt;
            }
            *datei = fs::path(*wert);
        } else if (option == "--seit") {
            wert = Wert(argumente, i, wert);
            // DatumLesen normalizes both accepted forms. A missing value and an unreadable one
            // both leave seit empty and share one message, which shows "" for the missing case.
            a.seit = wert ? DatumLesen(*wert) : std::nullopt;
            if (!a.seit) {
                fehler = Einsetzen(Uebersetzt("Auswertung", "--seit nimmt ein Datum wie 2026-12-15 "
                                                            "oder 15.12.2026, nicht „%1“."),
                                   {wert.value_or("")});
                return std::nullopt;
            }
        } else if (option == "--sprache") {
            // Chosen before the arguments are read (SpracheGefragt); here only checked.
            wert = Wert(argumente, i, wert);
            if (!wert || wert->empty()) {
                fehler = Uebersetzt("Auswertung", "Bei --sprache fehlt de oder en.");
                return std::nullopt;
            }
            if (!IstSprache(*wert)) {
                fehler = Einsetzen(
                    Uebersetzt("Auswertung", "--sprache nimmt de oder en, nicht „%1“."), {*wert});
                return std::nullopt;
            }
        } else if (wert) {
            fehler =
                Einsetzen(Uebersetzt("Auswertung", "Die Option %1 nimmt keinen Wert."), {option});
            return std::nullopt;
        } else if (option == "-h" || option == "--hilfe") {
            a.hilfe = true;
        } else if (option == "--version") {
            a.version = true;
        } else if (option.starts_with("-")) {
            fehler = Einsetzen(Uebersetzt("Auswertung", "Unbekannte Option %1."), {option});
            return std::nullopt;
        } else if (a.ordner) {
            fehler = Einsetzen(
                Uebersetzt("Auswertung", "Es geht nur ein Ordner auf einmal, nicht auch \"%1\"."),
                {option});
            return std::nullopt;
        } else {
            a.ordner = fs::path(option);
        }
    }
    // Help and version return before the folder checks, so "--hilfe" works without a folder; a
    // mistake in any argument still wins, because the loop returns on it first.
    if (a.hilfe || a.version) {
        return a;
    }
    // The filesystem queries fill this instead of throwing; a query that fails returns false, so
    // the folder is reported as missing or as no folder.
    std::error_code kaputt;
    if (!a.ordner) {
        fehler = Uebersetzt("Auswertung", "Welcher Ordner? Der Ordner mit den Protokollen fehlt.");
    } else if (!fs::exists(*a.ordner, kaputt)) {
        fehler = Einsetzen(Uebersetzt("Auswertung", "Den Ordner %1 gibt es nicht."),
                           {Genannt(*a.ordner)});
    } else if (!fs::is_directory(*a.ordner, kaputt)) {
        fehler = Einsetzen(Uebersetzt("Auswertung", "%1 ist kein Ordner."), {Genannt(*a.ordner)});
    } else if (a.html && a.csv && *a.html == *a.csv) {
        fehler = Uebersetzt("Auswertung", "--html und --csv nennen dieselbe Datei.");
    } else if (a.namen && ((a.html && *a.html == *a.namen) || (a.csv && *a.csv == *a.namen))) {
        fehler = Uebersetzt("Auswertung", "--namen nennt eine Ausgabe: die Namensdatei würde "
                                          "überschrieben.");
    } else {
        return a;
    }
    return std::nullopt;
}

// Writes a whole file beside its place first, then puts it there: a failed run keeps the
// older file whole.
bool DateiSchreiben(const fs::path& pfad, const std::function<void(std::ostream&)>& schreiben,
                    std::ostream& fehler) {
    // The new file sits next to the target, as "7b.html.neu", so the rename stays within one
    // folder; trunc overwrites a leftover from an earlier run.
    fs::path neu = pfad;
    neu += ".neu";
    std::error_code kaputt;
    {
        std::ofstream datei(neu, std::ios::binary | std::ios::trunc);
        if (datei) {
            schreiben(datei);
            // Closing before the check means that a failed final flush also sets the stream's
            // failure state, which becomes kaputt below.
            datei.close();
        }
        if (!datei) {
            kaputt = std::make_error_code(std::errc::io_error);
        }
    }
    if (!kaputt) {
        // Reached only with a complete, closed file; on success the target is replaced in one
        // step.
        fs::rename(neu, pfad, kaputt);
    }
    if (!kaputt) {
        return true;
    }
    // The removal reuses kaputt, but the failure is already decided by then, and the message names
    // the target, not the ".neu" file.
    fs::remove(neu, kaputt);
    fehler << "quirlan-auswertung: "
           << Einsetzen(Uebersetzt("Auswertung",
                                   "Die Datei %1 ließ sich nicht schreiben (gibt es "
                                   "den Ordner, und ist Platz auf dem Datenträger?)."),
                        {Anzeigbar(Genannt(pfad))})
           << "\n";
    return false;
}

// Picks the reason from the counts gathered while reading: no files at all, files but no record
// (dateien 3 and protokolle 0 give the second message), or records without any row.
std::string LeererOrdner(const fs::path& ordner, const Ordnerinhalt& inhalt) {
    const std::string muster =
        inhalt.dateien == 0
            ? Uebersetzt("Auswertung", "Der Ordner %1 ist leer: es gibt nichts auszuwerten.")
        : inhalt.protokolle == 0
            ? Uebersetzt("Auswertung",
                         "Im Ordner %1 ist kein Quirlan-Protokoll: es gibt nichts auszuwerten.")
            : Uebersetzt("Auswertung", "Die Protokolle im Ordner %1 halten noch keine Aufgabe: es "
                                       "gibt nichts auszuwerten.");
    return Einsetzen(muster, {Genannt(ordner)});
}

// Standard output goes to a file or a pipe that may refuse it: a full disk must not pass for an
// overview.
bool Geschrieben(std::ostream& aus, std::ostream& fehler) {
    // flush returns the stream, and its failure state is sticky, so this catches a write that
    // failed anywhere earlier in the output, not only in the last buffered bytes.
    if (aus.flush()) {
        return true;
    }
    fehler << "quirlan-auswertung: "
           << Uebersetzt("Auswertung",
                         "Die Ausgabe ließ sich nicht schreiben (ist der Datenträger voll?).")
           << "\n";
    return false;
}

} // namespace

int AuswertungAusfuehren(const std::vector<std::string>& argumente, std::ostream& aus,
                         std::ostream& fehler) {
    std::string meldung;
    const auto auftrag = AuftragLesen(argumente, meldung);
    if (!auftrag) {
        fehler << "quirlan-auswertung: " << Anzeigbar(meldung) << "\n" << Hilfehinweis() << "\n";
        return FalscheAngaben;
    }
    // Help wins when both are asked for; either one writes only to aus and reads no folder.
    if (auftrag->hilfe || auftrag->version) {
        if (auftrag->hilfe) {
            aus << Uebersetzt("Auswertung", Hilfe);
        } else {
            aus << "quirlan-auswertung " << Version << "\n";
        }
        return Geschrieben(aus, fehler) ? 0 : Schreibfehler;
    }
    Namen namen;
    std::vector<std::string> namenshinweise;
    if (auftrag->namen) {
        // Notes on bad lines are kept aside and added after the folder's notes. A names file that
        // cannot be read at all, or is over the limit, stops the run with exit code 2.
        auto gelesen = NamensdateiLesen(*auftrag->namen, namenshinweise);
        if (!gelesen) {
            fehler << "quirlan-auswertung: "
                   << Einsetzen(Uebersetzt("Auswertung", "Die Namensdatei %1 ließ sich nicht lesen "
                                                         "(gibt es sie, und ist sie kleiner als "
                                                         "1 MB?)."),
                                {Anzeigbar(Genannt(*auftrag->namen))})
                   << "\n";
            return FalscheAngaben;
        }
        namen = std::move(*gelesen);
    }
    // Every path this run writes, and the names file, is left out of the folder reading, so an
    // output kept inside the folder is never read as a record.
    std::vector<fs::path> ausgaben;
    for (const auto& datei : {auftrag->html, auftrag->csv, auftrag->namen}) {
        if (datei) {
            ausgaben.push_back(*datei);
        }
    }
    Ordnerinhalt inhalt = OrdnerLesen(*auftrag->ordner, ausgaben);
    for (const std::string& hinweis : namenshinweise) {
        inhalt.hinweise.push_back(Genannt(*auftrag->namen) + ": " + hinweis);
    }
    // Checked before anything is written: an output path that is a record in the folder would
    // destroy that record, so the run stops with exit code 2 and names the first one.
    if (!inhalt.geschuetzt.empty()) {
        fehler << "quirlan-auswertung: "
               << Einsetzen(
                      Uebersetzt("Auswertung",
                                 "%1 ist ein Protokoll im Ordner und wird nicht überschrieben: "
                                 "bitte die Ausgabe woanders speichern."),
                      {Anzeigbar(Genannt(inhalt.geschuetzt.front()))})
               << "\n"
               << Hilfehinweis() << "\n";
        return FalscheAngaben;
    }
    // Merged before the notes are printed, so the note on duplicate rows is among them.
    ZeilenZusammenfuehren(inhalt);
    for (const std::string& hinweis : inhalt.hinweise) {
        fehler << "quirlan-auswertung: " << Anzeigbar(hinweis) << "\n";
    }
    if (inhalt.eintraege.empty()) {
        fehler << "quirlan-auswertung: " << Anzeigbar(LeererOrdner(*auftrag->ordner, inhalt))
               << "\n";
        return NichtsAuszuwerten;
    }
    // Filtered after merging, so duplicates are already gone; when no row is left, the run ends
    // with exit code 1 and the reason.
    if (auftrag->seit) {
        if (const std::string leer = SeitBehalten(inhalt.eintraege, *auftrag->seit);
            !leer.empty()) {
            fehler << "quirlan-auswertung: " << Anzeigbar(leer) << "\n";
            return NichtsAuszuwerten;
        }
    }
    // Built once and shared by the table and the HTML page; the CSV writes the kept rows directly.
    const auto uebersicht = UebersichtBilden(inhalt.eintraege, namen);
    const Verlauf verlauf = VerlaufBilden(inhalt.eintraege, namen);
    TabelleSchreiben(uebersicht, verlauf, aus);
    // The table's write result is taken before the files are tried. Because &= on bool does not
    // short-circuit, the HTML and the CSV are still attempted after an earlier failure, and any
    // single failure gives exit code 3.
    bool geschrieben = Geschrieben(aus, fehler);
    if (auftrag->html) {
        geschrieben &= DateiSchreiben(
            *auftrag->html,
            [&](std::ostream& datei) {
                SeiteSchreiben(uebersicht, verlauf, inhalt.hinweise, datei);
            },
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
