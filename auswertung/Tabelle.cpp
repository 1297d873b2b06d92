// The plain table on standard output.
#include "Ausgaben.h"
#include "Text.h"

#include "aufgabenliste/Utf8.h"
#include "texte/Texte.h"

#include <algorithm>
#include <array>
#include <ostream>
#include <vector>

namespace quirlan {
namespace {

// Pads text to breite with spaces, counted by Zeichenzahl. The min keeps the unsigned subtraction
// from wrapping when the text is wider, and then no padding is added.
std::string Aufgefuellt(std::string_view text, std::size_t breite) {
    return std::string(breite - std::min(breite, Zeichenzahl(text)), ' ');
}

// Writes the rows in columns two spaces apart: the first links column left, the next rechts
// columns right (numbers), the rest left; no line ends in spaces.
void Ausrichten(const std::vector<std::vector<std::string>>& zeilen, std::size_t rechts,
                std::ostream& aus) {
    // A column's width is the widest of its cells in any row; rows may differ in length, so
    // breiten grows to the longest row.
    std::vector<std::size_t> breiten;
    for (const auto& zeile : zeilen) {
        breiten.resize(std::max(breiten.size(), zeile.size()));
        for (std::size_t i = 0; i < zeile.size(); ++i) {
            breiten[i] = std::max(breiten[i], Zeichenzahl(zeile[i]));
        }
    }
    for (const auto& zeile : zeilen) {
        std::string text;
        for (std::size_t i = 0; i < zeile.size(); ++i) {
            // Column 0 is always left-aligned and columns 1 to rechts right-aligned. With rechts
            // at 5 in ListeSchreiben, the five sums align right and the task marks after them
            // align left.
            const bool rechtsbuendig = i > 0 && i <= rechts;
            text += (i > 0 ? "  " : "") + (rechtsbuendig
                                               ? Aufgefuellt(zeile[i], breiten[i]) + zeile[i]
                                               : zeile[i] + Aufgefuellt(zeile[i], breiten[i]));
        }
        // Cuts the trailing padding; for a row of only spaces, find_last_not_of gives npos, npos +
        // 1 wraps to 0, and the line is written empty.
        aus << text.substr(0, text.find_last_not_of(' ') + 1) << "\n";
    }
}

// A pupil's task in one or two characters: the last try's verdict, then the tips if any.
std::string Zeichen(const std::optional<Zelle>& zelle) {
    // A task not played is "."; otherwise the mark is followed by the tips, so a wrong try with
    // the task's value and 2 tips gives "=2".
    if (!zelle) {
        return ".";
    }
    const char* urteil = zelle->urteil == Urteil::Ja      ? "+"
                         : zelle->urteil == Urteil::Offen ? "o"
                         : zelle->gleicherWert            ? "="
                                                          : "x";
    return urteil + (zelle->tipps > 0 ? std::to_string(zelle->tipps) : "");
}

void ListeSchreiben(const Listenuebersicht& liste, std::ostream& aus) {
    const std::array<std::string, 6> spalten = Schuelerspalten();
    // The heading row starts with the six pupil headings, and each task's short name is appended
    // after them, matching the marks appended to each pupil's row.
    std::vector<std::vector<std::string>> zeilen{{spalten.begin(), spalten.end()}};
    for (const Aufgabenzeile& a : liste.aufgaben) {
        zeilen.front().push_back(Aufgabenname(a));
    }
    for (std::size_t s = 0; s < liste.schueler.size(); ++s) {
        const Schuelerzeile& p = liste.schueler[s];
        // The name passes through Anzeigbar because it comes from a record; the counts are digits
        // only.
        std::vector<std::string> zeile{Anzeigbar(p.name),         std::to_string(p.aufgaben),
                                       std::to_string(p.richtig), std::to_string(p.falsch),
                                       std::to_string(p.tipps),   Dauer(p.sekunden)};
        for (const auto& zelle : liste.zellen[s]) {
            zeile.push_back(Zeichen(zelle));
        }
        zeilen.push_back(std::move(zeile));
    }
    Ausrichten(zeilen, spalten.size() - 1, aus);
    // A list without task columns, such as the random list, gets no legend, no help line and no
    // wrong answers.
    if (liste.aufgaben.empty()) {
        return;
    }
    aus << Anzeigbar(Uebersetzt("Tabelle", "Je Aufgabe: + richtig, x falsch, = falsch mit dem Wert "
                                           "der Aufgabe, o offen, . nicht gespielt; dahinter die "
                                           "Tipps."))
        << "\n";
    // Picks the same pupils as the page: up to HilfeHoechstens with a wrong answer, most help
    // first.
    const auto wer = HilfeBrauchen(liste, HilfeHoechstens);
    if (!wer.empty()) {
        std::string namen;
        for (const Schuelerzeile* s : wer) {
            namen += (namen.empty() ? "" : ", ") + Hilfetext(*s);
        }
        aus << Anzeigbar(Uebersetzt("Tabelle", "Wer braucht Hilfe?")) << " " << Anzeigbar(namen)
            << "\n";
    }
    // Goes through the tasks in column order and skips those without wrong answers.
    for (const Aufgabenzeile& a : liste.aufgaben) {
        if (a.falscheAntworten.empty()) {
            continue;
        }
        aus << Anzeigbar(
                   Einsetzen(Uebersetzt("Tabelle", "Aufgabe %1: %2"), {Aufgabenname(a), a.aufgabe}))
            << "\n";
        for (const FalscheAntwort& antwort : a.falscheAntworten) {
            aus << "  " << Anzeigbar(Antworttext(antwort)) << "\n";
        }
        if (const std::string gleich = GleicherWertText(a); !gleich.empty()) {
            aus << "  " << Anzeigbar(gleich) << "\n";
        }
    }
}

} // namespace

std::array<std::string, 6> Schuelerspalten() {
    constexpr std::array<const char*, 6> Titel = {
        QUIRLAN_TEXT("Tabelle", "Name"),    QUIRLAN_TEXT("Tabelle", "Aufgaben"),
        QUIRLAN_TEXT("Tabelle", "richtig"), QUIRLAN_TEXT("Tabelle", "falsch"),
        QUIRLAN_TEXT("Tabelle", "Tipps"),   QUIRLAN_TEXT("Tabelle", "Zeit")};
    std::array<std::string, 6> spalten;
    std::transform(Titel.begin(), Titel.end(), spalten.begin(),
                   [](const char* titel) { return Uebersetzt("Tabelle", titel); });
    return spalten;
}

std::string Listentitel(const std::string& liste) {
    // The random list gets its own title; any other list is named in quotes.
    return liste == Zufaellig ? Uebersetzt("Tabelle", "Zufällige Aufgaben")
                              : Einsetzen(Uebersetzt("Tabelle", "Liste „%1“"), {liste});
}

void TabelleSchreiben(const std::vector<Listenuebersicht>& uebersicht, const Verlauf& verlauf,
                      std::ostream& aus) {
    bool erste = true;
    for (const Listenuebersicht& liste : uebersicht) {
        // A blank line separates the lists, but none comes before the first.
        aus << (erste ? "" : "\n") << Anzeigbar(Listentitel(liste.liste)) << "\n";
        erste = false;
        ListeSchreiben(liste, aus);
    }
    if (verlauf.tage.size() > 1) {
        aus << "\n" << Anzeigbar(Uebersetzt("Tabelle", "Richtig je Stunde")) << "\n";
        std::vector<std::string> titel{Uebersetzt("Tabelle", "Name")};
        for (const std::string& tag : verlauf.tage) {
            titel.push_back(Tagestitel(tag));
        }
        std::vector<std::vector<std::string>> zeilen{titel};
        for (const Verlauf::Zeile& s : verlauf.schueler) {
            std::vector<std::string> zeile{Anzeigbar(s.name)};
            for (const auto& anteil : s.anteile) {
                zeile.push_back(anteil ? Anteiltext(*anteil) : "-");
            }
            zeilen.push_back(std::move(zeile));
        }
        // Every day column holds a share, so all columns after the name align right; "-" marks a
        // day without tasks.
        Ausrichten(zeilen, verlauf.tage.size(), aus);
    }
}

} // namespace quirlan
