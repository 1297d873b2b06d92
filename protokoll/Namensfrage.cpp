/*
 * Supplies the translated texts of the name dialog and trims the name typed into it. Each text
 * goes through Uebersetzt with a fixed context, and the translation is looked up by that context
 * together with the German source.
 */
#include "Namensfrage.h"

#include "texte/Texte.h"

namespace quirlan {

// The window's dialog names the context, so that both share one translation.
std::string NamenFrage() {
    return Uebersetzt("quirlan::NamenDialog", "Wie heißt du? Dein Vorname oder Spitzname:");
}

// The German text is translated first, then Einsetzen fills "%1" with the folder, so a translation
// must keep the placeholder and the folder path itself is never translated.
std::string AufzeichnungImOrdner(const std::string& ordner) {
    return Einsetzen(
        Uebersetzt(
            "quirlan::NamenDialog",
            "Quirlan zeichnet deine Ergebnisse auf: für jede Aufgabe eine Zeile mit dem Namen, den "
            "du hier eingibst, der Aufgabe, deinem Term, ob er richtig war, den Punkten, Tipps und "
            "der Zeit. Sie steht in einer Datei im Ordner „%1“, für deine Lehrerin oder deinen "
            "Lehrer; Quirlan schickt nichts ins Internet. Hast du einen Code bekommen, etwa "
            "„7b-12“, gib ihn statt deines Namens ein."),
        {ordner});
}

std::string AufzeichnungImBrowser() {
    return Uebersetzt(
        "quirlan::NamenDialog",
        "Quirlan zeichnet deine Ergebnisse auf: für jede Aufgabe eine Zeile mit dem Namen, den du "
        "hier eingibst, der Aufgabe, deinem Term, ob er richtig war, den Punkten, Tipps und der "
        "Zeit. Sie bleiben in diesem Browser auf deinem Gerät, für deine Lehrerin oder deinen "
        "Lehrer: „Ergebnis speichern“ lädt sie als Datei herunter, die du abgibst; Quirlan schickt "
        "nichts ins Internet. Hast du einen Code bekommen, etwa „7b-12“, gib ihn statt deines "
        "Namens ein.");
}

// Trims spaces, tabs, CR and LF at both ends only; inner spaces stay, so "  Lena Marie \n" gives
// "Lena Marie". Empty or all-blank input returns early, before find_last_not_of would yield npos.
std::string NameOhneRand(std::string_view name) {
    constexpr std::string_view rand = " \t\r\n";
    const auto anfang = name.find_first_not_of(rand);
    if (anfang == std::string_view::npos) {
        return {};
    }
    return std::string(name.substr(anfang, name.find_last_not_of(rand) - anfang + 1));
}

std::string OhneNamen() {
    // Translated in the context "Lektion", not the dialog's, so it has its own translation entry.
    return Uebersetzt("Lektion", "Ohne Namen wird nichts aufgezeichnet.");
}

} // namespace quirlan
