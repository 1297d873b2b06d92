// Reading a teacher's list: first whether the bytes are text at all, then each line as a task.
#include "Aufgabenliste.h"

#include "bauplan/Bauplan.h"

#include <optional>

namespace quirlan {
namespace {

constexpr std::string_view Bom = "\xEF\xBB\xBF";
// Enough of a line to find it in the file.
constexpr std::size_t Zitatlaenge = 40;

Aufgabenliste Unspielbar(std::string meldung) {
    return {{}, {std::move(meldung)}};
}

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

// The length of the well-formed UTF-8 character at the start of text, 0 for none: no overlong
// forms, no surrogates, nothing above U+10FFFF.
std::size_t Zeichenlaenge(std::string_view text) {
    const auto byte = [&](std::size_t i) {
        return static_cast<unsigned char>(text[i]);
    };
    const unsigned char erstes = byte(0);
    if (erstes < 0x80) {
        return 1;
    }
    std::size_t laenge = 0;
    unsigned char unten = 0x80; // the range of the second byte
    unsigned char oben = 0xBF;
    if (erstes >= 0xC2 && erstes <= 0xDF) {
        laenge = 2;
    } else if (erstes >= 0xE0 && erstes <= 0xEF) {
        laenge = 3;
        unten = erstes == 0xE0 ? 0xA0 : 0x80;
        oben = erstes == 0xED ? 0x9F : 0xBF;
    } else if (erstes >= 0xF0 && erstes <= 0xF4) {
        laenge = 4;
        unten = erstes == 0xF0 ? 0x90 : 0x80;
        oben = erstes == 0xF4 ? 0x8F : 0xBF;
    } else {
        return 0;
    }
    if (text.size() < laenge || byte(1) < unten || byte(1) > oben) {
        return 0;
    }
    for (std::size_t i = 2; i < laenge; ++i) {
        if (byte(i) < 0x80 || byte(i) > 0xBF) {
            return 0;
        }
    }
    return laenge;
}

bool IstUtf8(std::string_view text) {
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t laenge = Zeichenlaenge(text.substr(i));
        if (laenge == 0) {
            return false;
        }
        i += laenge;
    }
    return true;
}

std::string Zeile(std::size_t index) {
    return "Zeile " + std::to_string(index + 1);
}

// Why the file is no text to read tasks from, or nullopt. Control characters are looked for
// first, in every line: binary data has them, while a text saved in another encoding (Latin-1,
// say, from an older editor) only fails as UTF-8 and gets advice on that.
std::optional<std::string> KeinText(const std::vector<std::string_view>& zeilen) {
    for (std::size_t i = 0; i < zeilen.size(); ++i) {
        for (const char c : zeilen[i]) {
            if (IstSteuerzeichen(c)) {
                return "Die Datei ist keine Textdatei: " + Zeile(i) + " enthält " +
                       (c == '\0' ? "Nullbytes." : "Steuerzeichen.");
            }
        }
    }
    for (std::size_t i = 0; i < zeilen.size(); ++i) {
        if (!IstUtf8(zeilen[i])) {
            return "Die Datei ist nicht in UTF-8 geschrieben (zuerst in " + Zeile(i) +
                   "); bitte im Editor als UTF-8 speichern.";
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
        return "„" + std::string(zeile) + "“";
    }
    std::size_t ende = Zitatlaenge;
    while (ende > 0 && (static_cast<unsigned char>(zeile[ende]) & 0xC0U) == 0x80U) {
        --ende;
    }
    return "„" + std::string(zeile.substr(0, ende)) + " …“";
}

} // namespace

Aufgabenliste ListeLesen(std::string_view inhalt) {
    if (inhalt.size() > HoechstensBytes) {
        return Unspielbar("Die Datei ist größer als " +
                          std::to_string(HoechstensBytes / (1024 * 1024)) +
                          " MiB; so lang darf eine Aufgabenliste nicht sein.");
    }
    if (inhalt.starts_with(Bom)) {
        inhalt.remove_prefix(Bom.size());
    }
    const std::vector<std::string_view> zeilen = Zeilen(inhalt);
    if (auto meldung = KeinText(zeilen)) {
        return Unspielbar(std::move(*meldung));
    }

    Aufgabenliste liste;
    for (std::size_t i = 0; i < zeilen.size(); ++i) {
        const std::string_view zeile = OhneEndleerzeichen(zeilen[i]);
        if (zeile.empty() || zeile.front() == '#') {
            continue;
        }
        const std::string wo = Zeile(i) + ", " + Zitat(zeile) + ": ";
        // The planner would call such a line too long for its operations; say what it is.
        if (zeile.size() > HoechstensZeichen) {
            liste.meldungen.push_back(wo + "zu lang: mehr als " +
                                      std::to_string(HoechstensZeichen) + " Zeichen");
            continue;
        }
        if (const Planung planung = Planen(zeile); planung.befund != Befund::Baubar) {
            liste.meldungen.push_back(wo + BefundText(planung, zeile));
            continue;
        }
        liste.aufgaben.emplace_back(zeile);
    }
    if (!liste.Spielbar()) {
        liste.aufgaben.clear();
    } else if (liste.aufgaben.empty()) {
        return Unspielbar(
            inhalt.empty() ? "Die Datei ist leer."
                           : "Die Liste enthält keine Aufgabe, nur leere Zeilen und Kommentare.");
    }
    return liste;
}

} // namespace quirlan
