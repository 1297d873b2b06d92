/*
 * Turns files already held in memory into rows and notes, and provides the steps shared after
 * reading: merging duplicates, keeping rows from a given day on, reading a day and naming a path.
 * Both the folder reading and the handed-over files go through DateiAufnehmen, so they share the
 * counts, the limit on all bytes together and the notes.
 */
#include "Dateien.h"

#include "Ausgaben.h"
#include "Uebersicht.h"
#include "texte/Texte.h"

#include <algorithm>
#include <iterator>

namespace quirlan {

Lesung LesungVon(std::string_view bytes, std::size_t hoechstens) {
    // Only the first KopfBytes bytes decide whether this is a record, and the size is checked
    // after that, so a large foreign file is Fremd, not ZuGross. Unlesbar never comes from here,
    // since the bytes are already read.
    if (!IstProtokoll(bytes.substr(0, KopfBytes()))) {
        return Lesung::Fremd;
    }
    return bytes.size() > hoechstens ? Lesung::ZuGross : Lesung::Protokoll;
}

void DateiAufnehmen(const std::string& genannt, Lesung lesung, std::string_view bytes,
                    const Grenzen& grenzen, Ordnerinhalt& inhalt) {
    ++inhalt.dateien;
    const char* warum = nullptr;
    switch (lesung) {
    case Lesung::Unlesbar:
        warum = QUIRLAN_TEXT("Ordner", "%1 ließ sich nicht lesen und wird übersprungen.");
        break;
    case Lesung::Fremd:
        warum = QUIRLAN_TEXT("Ordner", "%1 ist kein Quirlan-Protokoll und wird übersprungen.");
        break;
    case Lesung::ZuGross:
        warum = QUIRLAN_TEXT("Ordner", "%1 ist größer als %2 Bytes und wird übersprungen.");
        break;
    case Lesung::Protokoll:
        // The room left is the total limit minus the bytes taken so far, clamped at zero so the
        // unsigned subtraction cannot wrap. Example: zusammen 100 with 80 taken and a 30-byte file
        // leaves room 20, so the file is skipped and the total stays 80.
        if (bytes.size() > grenzen.zusammen - std::min(grenzen.zusammen, inhalt.bytes)) {
            warum = QUIRLAN_TEXT("Ordner", "%1 wird übersprungen: alle Protokolle zusammen wären "
                                           "größer als %3 Bytes.");
        }
        break;
    }
    // A record that is too large, or skipped for the total, still counts as a record, so
    // LeererOrdner can tell a folder of records from one without any.
    if (lesung == Lesung::Protokoll || lesung == Lesung::ZuGross) {
        ++inhalt.protokolle;
    }
    if (warum != nullptr) {
        inhalt.hinweise.push_back(
            Einsetzen(Uebersetzt("Ordner", warum),
                      {genannt, std::to_string(grenzen.datei), std::to_string(grenzen.zusammen)}));
        return;
    }
    // Only accepted files add to the total, so skipped files leave room for later ones.
    inhalt.bytes += bytes.size();
    Protokoll protokoll = ProtokollLesen(bytes, grenzen);
    for (const std::string& hinweis : protokoll.hinweise) {
        inhalt.hinweise.push_back(genannt + ": " + hinweis);
    }
    std::move(protokoll.eintraege.begin(), protokoll.eintraege.end(),
              std::back_inserter(inhalt.eintraege));
}

void ZeilenZusammenfuehren(Ordnerinhalt& inhalt) {
    if (const std::size_t doppelt = Zusammenfuehren(inhalt.eintraege); doppelt > 0) {
        inhalt.hinweise.push_back(Einsetzen(
            doppelt == 1 ? Uebersetzt("Auswertung", "%1 Zeile stand mehrmals im Ordner (etwa in "
                                                    "einer zusammengeführten Datei) und zählt nur "
                                                    "einmal.")
                         : Uebersetzt("Auswertung", "%1 Zeilen standen mehrmals im Ordner (etwa in "
                                                    "einer zusammengeführten Datei) und zählen nur "
                                                    "einmal."),
            {std::to_string(doppelt)}));
    }
}

std::string SeitBehalten(std::vector<Eintrag>& eintraege, const std::string& seit) {
    // Compares the first seit.size() characters of each row's end time as text, which orders
    // correctly because both start as "YYYY-MM-DD"; a row with an empty or shorter time compares
    // as smaller and is dropped.
    std::erase_if(eintraege, [&](const Eintrag& e) {
        return e.Feld(Spalte::Zeit).substr(0, seit.size()) < seit;
    });
    if (!eintraege.empty()) {
        return {};
    }
    return Einsetzen(
        Uebersetzt("Auswertung", "Seit dem %1 endete keine Aufgabe: es gibt nichts auszuwerten."),
        {Tagestitel(seit)});
}

std::optional<std::string> DatumLesen(std::string_view text) {
    const auto ziffern = [&](std::size_t von, std::size_t bis) {
        return std::all_of(text.begin() + static_cast<std::ptrdiff_t>(von),
                           text.begin() + static_cast<std::ptrdiff_t>(bis),
                           [](char c) { return c >= '0' && c <= '9'; });
    };
    std::string tag;
    // The size test comes first, so ziffern never reads past the text; "DD.MM.YYYY" is then
    // rearranged into "YYYY-MM-DD" from its three parts.
    if (text.size() == 10 && text[4] == '-' && text[7] == '-' && ziffern(0, 4) && ziffern(5, 7) &&
        ziffern(8, 10)) {
        tag = text;
    } else if (text.size() == 10 && text[2] == '.' && text[5] == '.' && ziffern(0, 2) &&
               ziffern(3, 5) && ziffern(6, 10)) {
        tag = std::string(text.substr(6, 4)) + "-" + std::string(text.substr(3, 2)) + "-" +
              std::string(text.substr(0, 2));
    } else {
        return std::nullopt;
    }
    // stoi cannot fail here, since both parts are two digits already checked.
    const int monat = std::stoi(tag.substr(5, 2));
    const int tagImMonat = std::stoi(tag.substr(8, 2));
    if (monat < 1 || monat > 12 || tagImMonat < 1 || tagImMonat > 31) {
        return std::nullopt;
    }
    return tag;
}

std::string Genannt(const std::filesystem::path& pfad) {
    return Einsetzen(Uebersetzt("Ordner", "„%1“"), {pfad.string()});
}

} // namespace quirlan
