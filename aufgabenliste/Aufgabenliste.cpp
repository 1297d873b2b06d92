// Reading a teacher's list: first whether the bytes are text at all, then each line as a task.
#include "Aufgabenliste.h"

#include "Aufgabenzeile.h"
#include "Utf8.h"

#include "texte/Texte.h"

#include <optional>
#include <variant>

namespace quirlan {
namespace {

constexpr std::string_view Bom = "\xEF\xBB\xBF";
// Enough of a line to find it in the file.
constexpr std::size_t Zitatlaenge = 40;

// The lines of a text, split at "\r\n", "\n" or a lone "\r"; a final line end starts no line.
std::vector<std::string_view> Zeilen(std::string_view text) {
    std::vector<std::string_view> zeilen;
    while (!text.empty()) {
        const std::size_t ende = text.find_first_of("\r\n");
        zeilen.push_back(text.substr(0, ende));
        if (ende == std::string_view::npos) {
            break;
        }
        text.remove_prefix(text.substr(ende, 2) == "\r\n" ? ende + 2 : ende + 1);
    }
    return zeilen;
}

bool IstSteuerzeichen(char c) {
    const auto byte = static_cast<unsigned char>(c);
    return (byte < 0x20 && c != '\t') || byte == 0x7F;
}

std::string Nummer(std::size_t index) {
    return std::to_string(index + 1);
}

// Why the file is no text to read tasks from, or nullopt. Control characters are looked for
// first, in every line: binary data has them, while a text saved in another encoding (Latin-1,
// say, from an older editor) only fails as UTF-8 and gets advice on that.
std::optional<std::string> KeinText(const std::vector<std::string_view>& zeilen) {
    for (std::size_t i = 0; i < zeilen.size(); ++i) {
        for (const char c : zeilen[i]) {
            if (IstSteuerzeichen(c)) {
                return Einsetzen(c == '\0'
                                     ? Uebersetzt("Aufgabenliste",
                                                  "Die Datei ist keine Textdatei: Zeile %1 enthält "
                                                  "Nullbytes.")
                                     : Uebersetzt("Aufgabenliste",
                                                  "Die Datei ist keine Textdatei: Zeile %1 enthält "
                                                  "Steuerzeichen."),
                                 {Nummer(i)});
            }
        }
    }
    for (std::size_t i = 0; i < zeilen.size(); ++i) {
        if (!IstUtf8(zeilen[i])) {
            return Einsetzen(Uebersetzt("Aufgabenliste",
                                        "Die Datei ist nicht in UTF-8 geschrieben (zuerst in "
                                        "Zeile %1); bitte im Editor als UTF-8 speichern."),
                             {Nummer(i)});
        }
    }
    return std::nullopt;
}

std::string_view OhneEndleerzeichen(std::string_view zeile) {
    const std::size_t ende = zeile.find_last_not_of(" \t");
    return ende == std::string_view::npos ? std::string_view{} : zeile.substr(0, ende + 1);
}

// A line as a message quotes it: the start of a long one, never cut inside a character.
std::string Zitat(std::string_view zeile) {
    if (zeile.size() <= Zitatlaenge) {
        return Einsetzen(Uebersetzt("Aufgabenliste", "„%1“"), {zeile});
    }
    std::size_t ende = Zitatlaenge;
    while (ende > 0 && (static_cast<unsigned char>(zeile[ende]) & 0xC0U) == 0x80U) {
        --ende;
    }
    return Einsetzen(Uebersetzt("Aufgabenliste", "„%1 …“"), {zeile.substr(0, ende)});
}

// The file's lines after the whole-file checks, or the one reason why it is no text.
std::variant<std::vector<std::string_view>, std::string> TextZeilen(std::string_view inhalt) {
    if (inhalt.size() > HoechstensBytes) {
        return Einsetzen(Uebersetzt("Aufgabenliste", "Die Datei ist größer als %1 MiB; so lang "
                                                     "darf eine Aufgabenliste nicht sein."),
                         {std::to_string(HoechstensBytes / (1024 * 1024))});
    }
    if (inhalt.starts_with(Bom)) {
        inhalt.remove_prefix(Bom.size());
    }
    std::vector<std::string_view> zeilen = Zeilen(inhalt);
    if (auto meldung = KeinText(zeilen)) {
        return std::move(*meldung);
    }
    return zeilen;
}

// Takes the rule of a comment line into the list; why the line is refused where it starts like a
// rule and is none, or follows a task.
std::optional<std::string> RegelLesen(std::string_view zeile, Aufgabenliste& liste) {
    if (!zeile.starts_with(Regelanfang)) {
        return std::nullopt;
    }
    // The sentence's full stop may be missing.
    if (zeile != RegelVertauscht &&
        zeile != RegelVertauscht.substr(0, RegelVertauscht.size() - 1)) {
        return Einsetzen(Uebersetzt("Aufgabenliste", "unbekannte Regel; Quirlan kennt nur %1"),
                         {Einsetzen(Uebersetzt("Aufgabenliste", "„%1“"), {RegelVertauscht})});
    }
    if (!liste.aufgaben.empty() || !liste.meldungen.empty()) {
        return Uebersetzt("Aufgabenliste",
                          "eine Regel gilt nur ganz oben in der Liste, vor der ersten Aufgabe");
    }
    liste.vertauschtRichtig = true;
    return std::nullopt;
}

} // namespace

Aufgabenliste ListeLesen(std::string_view inhalt) {
    auto text = TextZeilen(inhalt);
    if (auto* meldung = std::get_if<std::string>(&text)) {
        return Unspielbar(std::move(*meldung));
    }
    const auto& zeilen = std::get<std::vector<std::string_view>>(text);

    Aufgabenliste liste;
    for (std::size_t i = 0; i < zeilen.size(); ++i) {
        const std::string_view zeile = OhneEndleerzeichen(zeilen[i]);
        const Zeilenbefund befund = ZeilePruefen(zeile);
        // Where the line stands, what it holds, and what is to say about it.
        const auto meldung = [&](std::string_view grund) {
            return Einsetzen(Uebersetzt("Aufgabenliste", "Zeile %1, %2: %3"),
                             {Nummer(i), Zitat(zeile), grund});
        };
        switch (befund.art) {
        case Zeilenbefund::Art::Leer:
            break;
        case Zeilenbefund::Art::Kommentar:
            if (const auto grund = RegelLesen(zeile, liste)) {
                liste.meldungen.push_back(meldung(*grund));
            }
            break;
        case Zeilenbefund::Art::Falsch:
            liste.meldungen.push_back(meldung(befund.grund));
            break;
        case Zeilenbefund::Art::Aufgabe:
            liste.aufgaben.emplace_back(zeile);
            liste.zeilen.push_back(i + 1);
            for (const std::string& warnung : befund.warnungen) {
                liste.warnungen.push_back(meldung(warnung));
            }
            break;
        }
    }
    if (!liste.Spielbar()) {
        liste.aufgaben.clear();
        liste.zeilen.clear();
    } else if (liste.aufgaben.empty()) {
        return Unspielbar(zeilen.empty()
                              ? Uebersetzt("Aufgabenliste", "Die Datei ist leer.")
                              : Uebersetzt("Aufgabenliste", "Die Liste enthält keine Aufgabe, nur "
                                                            "leere Zeilen und Kommentare."));
    }
    return liste;
}

std::optional<std::string> Korrigiert(std::string_view inhalt) {
    const auto text = TextZeilen(inhalt);
    const auto* zeilen = std::get_if<std::vector<std::string_view>>(&text);
    if (zeilen == nullptr) {
        return std::nullopt;
    }
    std::string korrigiert;
    for (const std::string_view zeile : *zeilen) {
        const Zeilenbefund befund = ZeilePruefen(OhneEndleerzeichen(zeile));
        korrigiert += befund.korrektur ? std::string_view(*befund.korrektur) : zeile;
        korrigiert += '\n';
    }
    return korrigiert;
}

} // namespace quirlan
