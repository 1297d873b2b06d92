// The plain table on standard output.
#include "Ausgaben.h"
#include "Text.h"

#include "aufgabenliste/Utf8.h"
#include "texte/Texte.h"

#include <algorithm>
#include <array>
#include <ostream>

namespace quirlan {
namespace {

std::array<std::string, 6> Zellen(const Schuelerzeile& s) {
    return {Anzeigbar(s.name),        std::to_string(s.aufgaben), std::to_string(s.richtig),
            std::to_string(s.falsch), std::to_string(s.tipps),    Dauer(s.sekunden)};
}

std::string Aufgefuellt(std::string_view text, std::size_t breite) {
    return std::string(breite - std::min(breite, Zeichenzahl(text)), ' ');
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
    return liste == Zufaellig ? Uebersetzt("Tabelle", "Zufällige Aufgaben")
                              : Einsetzen(Uebersetzt("Tabelle", "Liste „%1“"), {liste});
}

void TabelleSchreiben(const std::vector<Listenuebersicht>& uebersicht, std::ostream& aus) {
    const std::array<std::string, 6> spaltentitel = Schuelerspalten();
    bool erste = true;
    for (const Listenuebersicht& liste : uebersicht) {
        std::vector<std::array<std::string, 6>> zeilen;
        std::array<std::size_t, 6> breiten{};
        for (std::size_t i = 0; i < breiten.size(); ++i) {
            breiten[i] = Zeichenzahl(spaltentitel[i]);
        }
        for (const Schuelerzeile& s : liste.schueler) {
            zeilen.push_back(Zellen(s));
            for (std::size_t i = 0; i < breiten.size(); ++i) {
                breiten[i] = std::max(breiten[i], Zeichenzahl(zeilen.back()[i]));
            }
        }
        aus << (erste ? "" : "\n") << Anzeigbar(Listentitel(liste.liste)) << "\n";
        erste = false;
        // The name stands left, the numbers right, two spaces apart.
        const auto zeile = [&](const auto& zellen) {
            aus << zellen[0] << Aufgefuellt(zellen[0], breiten[0]);
            for (std::size_t i = 1; i < zellen.size(); ++i) {
                aus << "  " << Aufgefuellt(zellen[i], breiten[i]) << zellen[i];
            }
            aus << "\n";
        };
        zeile(spaltentitel);
        for (const auto& zellen : zeilen) {
            zeile(zellen);
        }
    }
}

} // namespace quirlan
