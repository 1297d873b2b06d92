// The program's answers on the command line, before and instead of a window.
#include "Antwort.h"

#include "Listenlink.h"
#include "Utf8.h"
#include "aufgabenliste/Version.h"
#include "texte/Texte.h"

#include <ostream>

namespace quirlan {
namespace {

// The help in German; OhneFenster prints it through Uebersetzt with the context "Antwort", so the
// language loaded before the command line was read decides the text.
constexpr const char* Hilfe = QUIRLAN_TEXT("Antwort", R"(Aufruf: quirlan [Optionen] [DATEI]

Startet das Lernspiel Quirlan. Ohne Optionen stellt das Spiel seine Aufgaben
selbst.

  DATEI                 wie --aufgaben DATEI
      --aufgaben DATEI  spielt die Aufgaben aus DATEI der Reihe nach: eine
                        Aufgabe je Zeile, als UTF-8-Text; leere Zeilen und
                        Zeilen, die mit # beginnen, zählen nicht
      --pruefen         nur mit einer DATEI: prüft die Liste, ohne das Spiel
                        zu starten; Rückgabewert 0, wenn sich jede Aufgabe
                        bauen und ganz zeigen lässt, sonst 2
      --korrigiert      nur mit --pruefen: schreibt die Liste auf die
                        Standardausgabe, jede Zeile mit sicherer Korrektur
                        korrigiert
      --link ADRESSE    prüft die Liste wie --pruefen und schreibt dann den
                        Link, der sie auf der Webseite unter ADRESSE öffnet
      --ergebnisse ORDNER
                        schreibt die Ergebnisse jeder Aufgabe in eine Datei
                        in ORDNER
      --name NAME       der Name für die Ergebnisse; ohne ihn fragt das
                        Spiel danach
      --level N         beginnt bei Level N (1 bis 5) mit dessen Punkten
      --vollbild        zeigt das Fenster auf dem ganzen Bildschirm
      --kontrast        zeigt das Fenster in hohem Kontrast
      --schulschrift    schreibt Terme wie das Schulbuch, mit · für mal und −
                        für minus
      --sprache de|en   Deutsch oder Englisch; ohne die Option gilt die Sprache
                        des Systems (LANGUAGE, LC_ALL, LC_MESSAGES, LANG)
  -h, --hilfe           diese Hilfe
      --version         zeigt die Version

Dazu nimmt quirlan die Optionen von Qt, etwa -platform offscreen, -style fusion
oder -reverse.

Beispiele:
  quirlan klasse7b.txt --pruefen
  quirlan klasse7b.txt --pruefen --korrigiert > klasse7b-neu.txt
  quirlan klasse7b.txt --link https://schule.example/quirlan.html
  quirlan klasse7b.txt
)");

// A count with its noun, both forms of which are the caller's texts.
std::string Anzahl(std::size_t n, const char* einzahl, const char* mehrzahl) {
    // Only exactly 1 takes the singular: n = 3 gives the plural text with "3" for %1, and n = 0
    // takes the plural too.
    return Einsetzen(Uebersetzt("Antwort", n == 1 ? einzahl : mehrzahl), {std::to_string(n)});
}

} // namespace

// With the default limit every message is listed; with 10 and 12 messages, ten lines follow the
// heading, then "… und 2 weitere Meldungen".
std::string Fehlerbericht(std::string_view datei, const Aufgabenliste& liste,
                          std::size_t hoechstens) {
    std::string bericht =
        Einsetzen(Uebersetzt("Antwort", "Die Aufgabenliste „%1“ lässt sich nicht spielen:"),
                  {Lesbar(datei)}) +
        "\n";
    // Both bounds stop the loop, so a limit of 0 lists no message, and a list shorter than the
    // limit ends at its size.
    for (std::size_t i = 0; i < liste.meldungen.size() && i < hoechstens; ++i) {
        bericht += "  " + liste.meldungen[i] + "\n";
    }
    // A count line appears only when messages were left out; exactly as many messages as the limit
    // adds nothing.
    if (liste.meldungen.size() > hoechstens) {
        bericht += "  " +
                   Anzahl(liste.meldungen.size() - hoechstens,
                          QUIRLAN_TEXT("Antwort", "… und %1 weitere Meldung"),
                          QUIRLAN_TEXT("Antwort", "… und %1 weitere Meldungen")) +
                   "\n";
    }
    return bericht;
}

// Every case but Pruefen returns from the switch, so only a check reads a file here; Spielen gives
// nullopt so that the window opens.
std::optional<int> OhneFenster(const Befehl& befehl, std::ostream& aus, std::ostream& fehler) {
    switch (befehl.auftrag) {
    case Auftrag::Spielen:
        return std::nullopt;
    case Auftrag::Hilfe:
        aus << Uebersetzt("Antwort", Hilfe);
        return 0;
    case Auftrag::Version:
        aus << "quirlan " << Version << "\n";
        return 0;
    case Auftrag::Falsch:
        // The message was made while reading the command line, in the language loaded at that
        // moment.
        fehler << "quirlan: " << befehl.meldung << "\n"
               << Uebersetzt("Antwort", "Hilfe: quirlan --hilfe") << "\n";
        return Unbrauchbar;
    case Auftrag::Pruefen:
        break;
    }
    // A file that cannot be read becomes a list with that one reason, so it is reported like any
    // other refusal.
    const Dateiinhalt inhalt = DateiinhaltLesen(befehl.datei);
    const Aufgabenliste liste =
        inhalt.fehler.empty() ? ListeLesen(inhalt.bytes) : Unspielbar(inhalt.fehler);
    // The fix is tried only on bytes that were read; Korrigiert gives nullopt for bytes that are
    // no text, and then aus stays empty and only the report follows.
    if (befehl.korrigiert && inhalt.fehler.empty()) {
        if (const auto korrigiert = Korrigiert(inhalt.bytes)) {
            aus << *korrigiert;
        }
    }
    if (!liste.Spielbar()) {
        fehler << "quirlan: " << Fehlerbericht(befehl.datei, liste);
    }
    // Warnings are printed even for a refused list, since ListeLesen clears only its tasks and
    // lines, before the exit code is chosen.
    for (const std::string& warnung : liste.warnungen) {
        fehler << "quirlan: " << Einsetzen(Uebersetzt("Antwort", "Warnung: %1"), {warnung}) << "\n";
    }
    if (!liste.Spielbar()) {
        return Unbrauchbar;
    }
    // With --korrigiert the list itself is the output.
    (befehl.korrigiert ? fehler : aus)
        << Einsetzen(liste.aufgaben.size() == 1
                         ? Uebersetzt("Antwort", "Die Aufgabenliste „%1“ ist in Ordnung: "
                                                 "%2 Aufgabe, sie lässt sich bauen.")
                         : Uebersetzt("Antwort", "Die Aufgabenliste „%1“ ist in Ordnung: "
                                                 "%2 Aufgaben, jede lässt sich bauen."),
                     {Lesbar(befehl.datei), std::to_string(liste.aufgaben.size())})
        << "\n";
    // The rule goes to the same stream as the summary above it, which is fehler under
    // --korrigiert.
    if (liste.vertauschtRichtig) {
        (befehl.korrigiert ? fehler : aus)
            << Uebersetzt("Antwort", "Regel der Liste: Vertauschte Summanden und Faktoren zählen "
                                     "als richtig.")
            << "\n";
    }
    // The link is built from the file's raw bytes; the command line refuses --link with
    // --korrigiert, so aus holds only the summary, the rule and the link.
    if (!befehl.link.empty()) {
        aus << ListenLink(befehl.link, inhalt.bytes) << "\n";
    }
    // Exit code 0 is reached only for a playable list.
    return 0;
}

} // namespace quirlan
