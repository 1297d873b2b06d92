/*
 * Turns key presses into effects on the window's controls. Druecken sorts a press with Einordnen,
 * or claims it as Ohne when it repeats the key that last acted, still belongs to the combination
 * that ended a replay, or comes during the quiet phase, and Wirken then maps that class onto the
 * current display. Pruefen makes the same decision without changing any state. Between calls,
 * gehalten_ and haeltEtwas_ keep the key that acted until Loslassen sees it released, and
 * nachlauf_, nachlaufTaste_ and nachlaufHaelt_ keep the replay-ending key silent. Druecken needs
 * every press, repeats included, and Loslassen every real release, or keys stay held.
 */
#include "Tastenregel.h"

#include "formular/Elementnamen.h"
#include "formular/Formular.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstddef>
#include <utility>
#include <vector>

namespace quirlan {
namespace {

struct Kurztaste {
    Element element;
    char buchstabe;
};

// The controls the pupil acts on whose captions underline a letter, in creation order, with that
// letter in capitals: the captions' own marks, so a key works exactly where a letter is shown.
const std::vector<Kurztaste>& Kurztasten() {
    // Built once on first use as a function-local static, so the form is scanned only once.
    static const std::vector<Kurztaste> tasten = [] {
        std::vector<Kurztaste> t;
        for (const Formularzeile& zeile : Formular()) {
            const Element element = ElementNamens(zeile.name);
            const auto stelle = Kurzzeichenstelle(zeile.text);
            if (element != Element::Fenster && stelle) {
                const auto zeichen =
                    static_cast<unsigned char>(OhneKurzzeichen(zeile.text)[*stelle]);
                t.push_back({element, static_cast<char>(std::toupper(zeichen))});
            }
        }
        return t;
    }();
    return tasten;
}

// Arrow keys follow the action panel's tab order: "Variable übernehmen" ... "Letzte Aktion
// widerrufen", then "Gegenzahl".
constexpr std::array<Element, AnzahlAktionen> Pfeilfolge{
    Element::AktionsRB1, Element::AktionsRB2,  Element::AktionsRB3,  Element::AktionsRB4,
    Element::AktionsRB5, Element::AktionsRB6,  Element::AktionsRB7,  Element::AktionsRB8,
    Element::AktionsRB9, Element::AktionsRB10, Element::AktionsRB11, Element::AktionsRB0,
};

} // namespace

Tastenregel::Tastenregel(std::string zusatzbuchstaben, std::vector<int> funktionstasten)
    : zusatz_(std::move(zusatzbuchstaben)), funktionen_(std::move(funktionstasten)) {}

Tastenregel::Art Tastenregel::Einordnen(const Tastendruck& d, Element fokus) const {
    switch (d.taste) {
    case Taste::Enter:
        if (fokus == Element::DokuM) {
            return Art::Keine;
        }
        // A focused push button would take a modified Enter as a click.
        return d.OhneUmschalten() ? Art::Enter : Art::Ohne;
    case Taste::Escape:
        if (!d.OhneUmschalten()) {
            return Art::Keine;
        }
        return fokus == Element::DokuM ? Art::Keine : Art::Escape;
    case Taste::Buchstabe: {
        // Shift is ignored in both cases because zeichen is already the capital letter;
        // Alt+Shift+K counts the same as Alt+K.
        const bool mitAlt = d.alt && !d.strg && !d.meta;
        const bool allein =
            !d.alt && !d.strg && !d.meta && fokus != Element::EingabeE && fokus != Element::DokuM;
        // The letter is matched against every accelerator, enabled or not, so a letter whose
        // control is unavailable is still claimed.
        const bool bekannt =
            std::any_of(Kurztasten().begin(), Kurztasten().end(),
                        [&d](const Kurztaste& k) { return k.buchstabe == d.zeichen; }) ||
            zusatz_.find(static_cast<char>(d.zeichen)) != std::string::npos;
        return (mitAlt || allein) && bekannt ? Art::Kurztaste : Art::Keine;
    }
    case Taste::Hoch:
    case Taste::Runter:
    case Taste::Links:
    case Taste::Rechts:
        // Arrows are claimed only while an action has the focus; elsewhere the focused control
        // keeps them.
        return d.OhneUmschalten() && AktionsNummer(fokus) ? Art::Pfeil : Art::Keine;
    case Taste::Funktion:
        // With the default list {11}, only an unmodified F11 is claimed.
        return d.OhneUmschalten() && std::find(funktionen_.begin(), funktionen_.end(), d.zeichen) !=
                                         funktionen_.end()
                   ? Art::Funktionstaste
                   : Art::Keine;
    case Taste::Umschalt:
    case Taste::Andere:
        return Art::Keine;
    }
    return Art::Keine;
}

bool Tastenregel::Nachlaufend(const Tastendruck& d) const {
    // Example: after a replay ends, a repeat of any key, any press with a modifier, or any press
    // while the ending key is still down stays silent.
    return nachlauf_ && (d.wiederholung || nachlaufHaelt_ || !d.OhneUmschalten());
}

Tastenwirkung Tastenregel::Wirken(Art art, const Anzeige& anzeige, Element fokus,
                                  const Tastendruck& d) const {
    switch (art) {
    case Art::Keine:
        return {};
    case Art::Ohne:
        return {Wirkung::Nichts};
    case Art::Enter: {
        if (IstKnopf(fokus)) {
            return {Wirkung::Klicken, fokus};
        }
        // With no push button focused, the first entry of Suchfolge that is both default and
        // enabled is clicked.
        const auto* knopf = std::find_if(Suchfolge.begin(), Suchfolge.end(), [&](Element e) {
            return anzeige.Knopf(e).vorgabe && anzeige.Knopf(e).frei;
        });
        return knopf != Suchfolge.end() ? Tastenwirkung{Wirkung::Klicken, *knopf}
                                        : Tastenwirkung{Wirkung::Nichts};
    }
    case Art::Escape:
        return anzeige.Frei(Element::ClearBB) ? Tastenwirkung{Wirkung::Klicken, Element::ClearBB}
                                              : Tastenwirkung{Wirkung::Nichts};
    case Art::Kurztaste:
        // The first enabled control with the letter wins. If none is enabled, an extra letter
        // still runs its own function, and otherwise the claimed key does nothing.
        for (const Kurztaste& k : Kurztasten()) {
            if (k.buchstabe == d.zeichen && anzeige.Frei(k.element)) {
                return {IstKnopf(k.element) ? Wirkung::Klicken : Wirkung::Waehlen, k.element};
            }
        }
        return zusatz_.find(static_cast<char>(d.zeichen)) != std::string::npos
                   ? Tastenwirkung{Wirkung::Zusatz}
                   : Tastenwirkung{Wirkung::Nichts};
    case Art::Pfeil: {
        const bool vor = d.taste == Taste::Runter || d.taste == Taste::Rechts;
        const auto n = static_cast<std::ptrdiff_t>(Pfeilfolge.size());
        const std::ptrdiff_t start =
            std::find(Pfeilfolge.begin(), Pfeilfolge.end(), fokus) - Pfeilfolge.begin();
        for (std::ptrdiff_t schritt = 1; schritt < n; ++schritt) {
            // The double modulo keeps the index non-negative, since C++ % of a negative number is
            // negative. Example with n = 12: Hoch from index 0 gives (-1 % 12 + 12) % 12 = 11, and
            // Runter from 11 gives 0. Steps stop below n, so the focused action itself is never
            // picked.
            const std::ptrdiff_t i = ((start + (vor ? schritt : -schritt)) % n + n) % n;
            const Element kandidat = Pfeilfolge[static_cast<std::size_t>(i)];
            if (anzeige.Frei(kandidat)) {
                return {Wirkung::Fokus, kandidat};
            }
        }
        return {Wirkung::Nichts};
    }
    case Art::Funktionstaste:
        return {Wirkung::Funktion};
    }
    return {};
}

Tastenwirkung Tastenregel::Pruefen(const Anzeige& anzeige, const Tastenumstand& umstand,
                                   const Tastendruck& druck) const {
    if (umstand.vorfuehrung) {
        // Pruefen claims the key without ending the replay; only Druecken returns Unterbrechen.
        return {Wirkung::Nichts}; // claimed from the controls as well
    }
    const bool wiederholt =
        haeltEtwas_ && gehalten_ == Schluessel{druck.taste, druck.zeichen} && druck.wiederholung;
    const bool stumm = wiederholt || Nachlaufend(druck) || umstand.ruhe;
    return Wirken(stumm ? Art::Ohne : Einordnen(druck, umstand.fokus), anzeige, umstand.fokus,
                  druck);
}

Tastenwirkung Tastenregel::Druecken(const Anzeige& anzeige, const Tastenumstand& umstand,
                                    const Tastendruck& druck) {
    const Schluessel taste{druck.taste, druck.zeichen};
    // A key held down acts once: its repeats would compare, start the next task and open the
    // input in one go, or type the accelerator letter into the field it has just opened.
    const bool wiederholt = haeltEtwas_ && gehalten_ == taste && druck.wiederholung;
    const bool nachlaufend = Nachlaufend(druck);
    // Recomputed on each press, so the first fresh, unmodified press after the ending key is
    // released clears the silence.
    nachlauf_ = nachlaufend;
    if (umstand.vorfuehrung) {
        if (druck.wiederholung) {
            return {Wirkung::Nichts};
        }
        // A fresh press ends the replay and starts the silence for its whole combination until it
        // is let go.
        nachlauf_ = true;
        nachlaufTaste_ = taste;
        nachlaufHaelt_ = true;
        return {Wirkung::Unterbrechen};
    }
    const Art art =
        wiederholt || nachlaufend || umstand.ruhe ? Art::Ohne : Einordnen(druck, umstand.fokus);
    if (art == Art::Keine) {
        // Unclaimed keys are not recorded as held, so the focused control handles them and their
        // repeats.
        return {};
    }
    // Arrows are not recorded, so holding one keeps moving the focus; a Shift press claimed as
    // Ohne does not replace the held key.
    if (art != Art::Pfeil && druck.taste != Taste::Umschalt) {
        gehalten_ = taste;
        haeltEtwas_ = true;
    }
    return Wirken(art, anzeige, umstand.fokus, druck);
}

void Tastenregel::Loslassen(const Tastendruck& druck) {
    const Schluessel taste{druck.taste, druck.zeichen};
    // The two records clear independently: one key may both have acted and ended a replay.
    if (haeltEtwas_ && taste == gehalten_) {
        haeltEtwas_ = false;
    }
    if (nachlaufHaelt_ && taste == nachlaufTaste_) {
        nachlaufHaelt_ = false;
    }
}

} // namespace quirlan
