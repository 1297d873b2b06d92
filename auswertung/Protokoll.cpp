#include "Protokoll.h"

#include "Csv.h"
#include "texte/Texte.h"

#include <algorithm>
#include <charconv>
#include <ostream>

namespace quirlan {
namespace {

std::string_view OhneByteOrderMark(std::string_view text) {
    if (text.starts_with(ByteOrderMark)) {
        text.remove_prefix(ByteOrderMark.size());
    }
    return text;
}

// A count or a line number: digits only, no sign, and few enough that the sums of a whole
// folder stay far from overflowing.
std::optional<long long> ZahlLesen(std::string_view text) {
    constexpr std::size_t HoechstensStellen = 12;
    long long wert = 0;
    const auto [ende, fehler] = std::from_chars(text.data(), text.data() + text.size(), wert);
    if (text.empty() || text.size() > HoechstensStellen || text.front() < '0' ||
        text.front() > '9' || fehler != std::errc{} || ende != text.data() + text.size()) {
        return std::nullopt;
    }
    return wert;
}

std::optional<Urteil> UrteilLesen(std::string_view text) {
    if (text == "ja") {
        return Urteil::Ja;
    }
    if (text == "nein") {
        return Urteil::Nein;
    }
    if (text == "offen") {
        return Urteil::Offen;
    }
    return std::nullopt;
}

// The row's entry, or in hinweis why the line with that number does not count.
// A row has the columns of the header, or those before "gleicher Wert" (a merged file may hold
// rows of older records); spalten is the header's count, for the note.
std::optional<Eintrag> EintragLesen(std::vector<std::string>& felder, std::size_t spalten,
                                    const std::string& nummer, std::string& hinweis) {
    if (felder.size() != Spaltenzahl && felder.size() != SpaltenzahlOhneWert) {
        hinweis = Einsetzen(Uebersetzt("Protokoll", "Zeile %1 hat %2 statt %3 Feldern und zählt "
                                                    "nicht."),
                            {nummer, std::to_string(felder.size()), std::to_string(spalten)});
        return std::nullopt;
    }
    felder.resize(Spaltenzahl); // an older record's rows lack the last column
    Eintrag e;
    std::move(felder.begin(), felder.end(), e.felder.begin());
    const auto urteil = UrteilLesen(e.Feld(Spalte::Urteil));
    const auto tipps = ZahlLesen(e.Feld(Spalte::Tipps));
    const auto sekunden = ZahlLesen(e.Feld(Spalte::Sekunden));
    const auto zeile = ZahlLesen(e.Feld(Spalte::Zeile));
    const char* warum = nullptr;
    if (!urteil) {
        warum = QUIRLAN_TEXT("Protokoll", "Zeile %1 hat kein Urteil ja, nein oder offen und zählt "
                                          "nicht.");
    } else if (!tipps) {
        warum = QUIRLAN_TEXT("Protokoll", "Zeile %1 hat keine Zahl bei Tipps und zählt nicht.");
    } else if (!sekunden) {
        warum = QUIRLAN_TEXT("Protokoll", "Zeile %1 hat keine Zahl bei Sekunden und zählt nicht.");
    } else if (!zeile && !e.Feld(Spalte::Zeile).empty()) {
        warum = QUIRLAN_TEXT("Protokoll", "Zeile %1 hat keine Zahl bei Zeile und zählt nicht.");
    } else {
        e.urteil = *urteil;
        e.tipps = *tipps;
        e.sekunden = *sekunden;
        e.zeile = zeile;
        return e;
    }
    hinweis = Einsetzen(Uebersetzt("Protokoll", warum), {nummer});
    return std::nullopt;
}

// What follows the header, the new one or the older without "gleicher Wert", and how many
// columns it has; nullopt for a file that does not start with either.
struct Kopf {
    std::string_view danach;
    std::size_t spalten;
};
std::optional<Kopf> NachKopfzeile(std::string_view inhalt) {
    inhalt = OhneByteOrderMark(inhalt);
    if (!inhalt.starts_with(KopfzeileOhneWert)) {
        return std::nullopt;
    }
    Kopf kopf{inhalt.substr(KopfzeileOhneWert.size()), SpaltenzahlOhneWert};
    if (kopf.danach.starts_with(Kopfzeile.substr(KopfzeileOhneWert.size()))) {
        kopf = {inhalt.substr(Kopfzeile.size()), Spaltenzahl};
    }
    if (kopf.danach.empty() || kopf.danach.starts_with("\n") || kopf.danach.starts_with("\r")) {
        return kopf;
    }
    return std::nullopt;
}

} // namespace

bool IstProtokoll(std::string_view anfang) {
    return NachKopfzeile(anfang).has_value();
}

Protokoll ProtokollLesen(std::string_view inhalt) {
    Protokoll p;
    p.istProtokoll = IstProtokoll(inhalt);
    if (!p.istProtokoll) {
        return p;
    }
    const Kopf kopf = *NachKopfzeile(inhalt);
    std::string_view rest = kopf.danach;
    if (rest.starts_with("\r\n")) {
        rest.remove_prefix(2);
    } else if (rest.starts_with("\n")) {
        rest.remove_prefix(1);
    }
    std::vector<std::string> felder;
    long long zeilennummer = 2;
    while (!rest.empty()) {
        const std::string_view zeile = rest;
        const CsvZeilenende ende = CsvZeileLesen(rest, felder);
        const std::string_view gelesen = zeile.substr(0, zeile.size() - rest.size());
        const std::string nummer = std::to_string(zeilennummer);
        zeilennummer += std::count(gelesen.begin(), gelesen.end(), '\n');
        if (ende == CsvZeilenende::Abgeschnitten) {
            p.hinweise.push_back(
                Einsetzen(Uebersetzt("Protokoll", "Zeile %1 ist abgeschnitten (die Datei endet "
                                                  "mitten in der Zeile) und zählt nicht."),
                          {nummer}));
            break;
        }
        if (felder.size() == 1 && felder.front().empty()) {
            continue; // a blank line
        }
        std::string hinweis;
        if (auto eintrag = EintragLesen(felder, kopf.spalten, nummer, hinweis)) {
            p.eintraege.push_back(std::move(*eintrag));
        } else {
            p.hinweise.push_back(std::move(hinweis));
        }
    }
    return p;
}

void ProtokollSchreiben(const std::vector<Eintrag>& eintraege, std::ostream& aus) {
    aus << ByteOrderMark << Kopfzeile << "\r\n";
    for (const Eintrag& e : eintraege) {
        aus << CsvZeile(e.felder);
    }
}

} // namespace quirlan
