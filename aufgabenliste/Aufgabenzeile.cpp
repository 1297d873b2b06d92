// One line of a list: a comment, or a task the pupil can build and the window can show.
#include "Aufgabenzeile.h"

#include "Umschreiben.h"
#include "Utf8.h"
#include "Zeilenbreite.h"

#include "bauplan/Bauplan.h"
#include "term/Operand.h"
#include "texte/Texte.h"

namespace quirlan {
namespace {

using Art = Zeilenbefund::Art;

Zeilenbefund Falsch(std::string grund) {
    return {Art::Falsch, std::move(grund), std::nullopt, {}};
}

// A number as a person writes one: digits, perhaps one "," or "." and then digits. The game takes
// any digit followed by digits, "," and ".", so "2..," is playable, but most likely a slip.
bool SiehtWieZahlAus(std::string_view zahl) {
    const std::size_t trenner = zahl.find_first_of(",.");
    return trenner == std::string_view::npos ||
           (trenner + 1 < zahl.size() &&
            zahl.find_first_of(",.", trenner + 1) == std::string_view::npos);
}

std::vector<std::string> Tippfehler(std::string_view aufgabe) {
    std::vector<std::string> warnungen;
    while (!aufgabe.empty()) {
        const std::size_t ende = aufgabe.find(' ');
        std::string_view wort = aufgabe.substr(0, ende);
        aufgabe.remove_prefix(ende == std::string_view::npos ? aufgabe.size() : ende + 1);
        // A negated operand is written against its "-", a bracket around it after a space.
        while (wort.starts_with('-')) {
            wort.remove_prefix(1);
        }
        if (IstZahl(wort) && !SiehtWieZahlAus(wort)) {
            warnungen.push_back(Einsetzen(
                Uebersetzt("Aufgabenzeile",
                           "die Zahl „%1“ sieht nach einem Tippfehler aus (das Spiel nimmt sie so, "
                           "wie sie dasteht; eine Zahl hat sonst höchstens ein Komma, und danach "
                           "Ziffern)"),
                {wort}));
        }
    }
    return warnungen;
}

// The planner's reason for a line over its size in bytes but not in characters: such a line has
// characters beyond ASCII, and the first of them is what makes it no task.
std::string NichtAscii(std::string_view zeile) {
    std::size_t von = 0;
    while (static_cast<unsigned char>(zeile[von]) < 0x80) {
        ++von;
    }
    const Planung planung{Befund::Fremd, std::nullopt, von, von + Zeichenlaenge(zeile.substr(von))};
    return BefundText(planung, zeile);
}

std::string ZuBreit(std::string_view zeile) {
    const std::size_t zeichen = Zeichenzahl(zeile);
    const auto passen = zeichen * Zeilenbreite / static_cast<std::size_t>(Textbreite(zeile));
    return Einsetzen(Uebersetzt("Aufgabenzeile",
                                "passt nicht in die Zeile der Aufgabe, auch in kleinster Schrift "
                                "nicht: Aufgaben wie diese dürfen etwa %1 Zeichen lang sein, "
                                "diese hat %2"),
                     {std::to_string(passen), std::to_string(zeichen)});
}

// The check without the width and the fix.
Zeilenbefund Befinden(std::string_view zeile) {
    if (zeile.empty()) {
        return {};
    }
    if (zeile.front() == '#') {
        return {Art::Kommentar, {}, std::nullopt, {}};
    }
    if (const std::size_t text = zeile.find_first_not_of(" \t"); zeile[text] == '#') {
        Zeilenbefund kommentar =
            Falsch(Uebersetzt("Aufgabenzeile", "ein Kommentar beginnt mit # ganz am Anfang der "
                                               "Zeile, hier stehen Leerzeichen davor"));
        kommentar.korrektur = std::string(zeile.substr(text));
        return kommentar;
    }
    // The planner would call such a line too long for its operations; say what it is.
    if (Zeichenzahl(zeile) > HoechstensZeichen) {
        return Falsch(Einsetzen(Uebersetzt("Aufgabenzeile", "zu lang: mehr als %1 Zeichen"),
                                {std::to_string(HoechstensZeichen)}));
    }
    if (zeile.size() > HoechstensZeichen) {
        return Falsch(NichtAscii(zeile));
    }
    if (const Planung planung = Planen(zeile); planung.befund != Befund::Baubar) {
        return Falsch(BefundText(planung, zeile));
    }
    return {Art::Aufgabe, {}, std::nullopt, Tippfehler(zeile)};
}

// A line that no spelling fits into the task label is refused before the planner reads it: on a
// long line the planner costs the most, and nothing it could say would make the line playable. A
// line that cannot be respelled goes to the planner, which names what is wrong in it.
bool InKeinerSchreibweiseSichtbar(std::string_view zeile) {
    if (Zeichenzahl(zeile) > HoechstensZeichen || PasstInZeile(zeile)) {
        return false;
    }
    const auto umgeschrieben = Spielschreibweise(zeile);
    return umgeschrieben && !PasstInZeile(*umgeschrieben);
}

} // namespace

Zeilenbefund ZeilePruefen(std::string_view zeile) {
    if (InKeinerSchreibweiseSichtbar(zeile)) {
        return Falsch(ZuBreit(zeile));
    }
    Zeilenbefund befund = Befinden(zeile);
    if (befund.art == Art::Aufgabe && !PasstInZeile(zeile)) {
        // Written as the game writes it already: no other spelling is narrower.
        return Falsch(ZuBreit(zeile));
    }
    if (befund.art != Art::Falsch || befund.korrektur) {
        return befund;
    }
    // Only a spelling that is a whole task is offered: one that can be built and shown.
    const auto umgeschrieben = Umschreiben(zeile);
    if (!umgeschrieben || umgeschrieben->text == zeile || !PasstInZeile(umgeschrieben->text) ||
        Befinden(umgeschrieben->text).art != Art::Aufgabe) {
        return befund;
    }
    // A spelling that changes the term is named with what changes, and written nowhere.
    if (!umgeschrieben->vorsicht.empty()) {
        befund.grund = Einsetzen(Uebersetzt("Aufgabenzeile", "%1; %2"),
                                 {befund.grund, umgeschrieben->vorsicht});
        return befund;
    }
    const std::string zitat = Einsetzen(Uebersetzt("Aufgabenzeile", "„%1“"), {umgeschrieben->text});
    // The planner's own reason may already name the spelling.
    if (!befund.grund.ends_with(zitat)) {
        befund.grund =
            Einsetzen(Uebersetzt("Aufgabenzeile", "%1; Vorschlag: %2"), {befund.grund, zitat});
    }
    befund.korrektur = umgeschrieben->text;
    return befund;
}

} // namespace quirlan
