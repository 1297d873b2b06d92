#pragma once

#include "Anzeige.h"
#include "Element.h"

#include <string>
#include <vector>

namespace quirlan {

// The keys the rule tells apart.
enum class Taste {
    Buchstabe,
    Enter,
    Escape,
    Hoch,
    Runter,
    Links,
    Rechts,
    Funktion,
    Umschalt,
    Andere
};

// One press as the front end sees it.
struct Tastendruck {
    Taste taste = Taste::Andere;
    // The letter ('A' to 'Z', whatever Shift says) or the function key's number (11 for F11);
    // for other keys any number that tells them apart.
    int zeichen = 0;
    bool umschalt = false;
    bool strg = false;
    bool alt = false;
    bool meta = false;
    // A repeat of a held key: marked as one, or known by its timing to be one.
    bool wiederholung = false;

    [[nodiscard]] bool OhneUmschalten() const { return !umschalt && !strg && !alt && !meta; }
};

// Where the key meets the game.
struct Tastenumstand {
    Element fokus = Element::Fenster; // the control with the keyboard focus
    bool vorfuehrung = false;         // "Zeig's mir" is replaying
    bool ruhe = false;                // just after the end panel appeared, keys do nothing
};

enum class Wirkung {
    Keine,        // not the rule's: the focused control takes the key (typing, the help's Enter)
    Nichts,       // claimed, and nothing happens
    Klicken,      // the push button ziel is clicked
    Waehlen,      // the action ziel takes the focus and is checked, which runs it
    Fokus,        // the focus moves to the action ziel; nothing runs
    Zusatz,       // the letter's own function beside the controls (tip, replay, trees, contrast)
    Funktion,     // the function key's act
    Unterbrechen, // ends the replay and does nothing else
};

struct Tastenwirkung {
    Wirkung wirkung = Wirkung::Keine;
    Element ziel = Element::Fenster;
    bool operator==(const Tastenwirkung&) const = default;
};

// The window's keyboard rule, as pupils know it from classic desktop forms, without the toolkit:
// - Enter clicks the focused push button, or else the first push button in creation order that
//   is marked default and enabled. Enter with Shift, Ctrl or Alt does nothing; the help text keeps
//   Enter and Escape for itself.
// - Escape clicks "Terme löschen".
// - Alt+letter anywhere, or the letter alone outside the input field and the help text, acts on
//   the control with that accelerator letter: a push button is clicked, an action is checked.
//   Every accelerator letter is claimed, even while its control is unavailable.
// - Arrow keys move the focus between the actions and run nothing.
// - A key that acts does so once however long it is held; while a replay runs, the next key
//   pressed anew ends it, and nor it, its repeats nor the keys pressed with it do more until it
//   and every modifier are let go.
class Tastenregel {
public:
    // zusatzbuchstaben: letters with a function of their own beside the controls; funktionstasten:
    // the function keys that act from every control, text fields included.
    explicit Tastenregel(std::string zusatzbuchstaben = "HMBK",
                         std::vector<int> funktionstasten = {11});

    // What the key would do, without counting the press: whether the rule claims it.
    [[nodiscard]] Tastenwirkung Pruefen(const Anzeige& anzeige, const Tastenumstand& umstand,
                                        const Tastendruck& druck) const;
    // A key pressed: what it does. Call once per press, repeats included.
    Tastenwirkung Druecken(const Anzeige& anzeige, const Tastenumstand& umstand,
                           const Tastendruck& druck);
    // A key let go for certain (a release that is half of a repeat is none).
    void Loslassen(const Tastendruck& druck);

private:
    enum class Art { Keine, Ohne, Enter, Escape, Kurztaste, Pfeil, Funktionstaste };
    struct Schluessel {
        Taste taste = Taste::Andere;
        int zeichen = 0;
        bool operator==(const Schluessel&) const = default;
    };

    [[nodiscard]] Art Einordnen(const Tastendruck& d, Element fokus) const;
    [[nodiscard]] bool Nachlaufend(const Tastendruck& d) const;
    [[nodiscard]] Tastenwirkung Wirken(Art art, const Anzeige& anzeige, Element fokus,
                                       const Tastendruck& d) const;

    std::string zusatz_;
    std::vector<int> funktionen_;
    Schluessel gehalten_{};      // the key whose press acted and that is not yet let go
    bool haeltEtwas_ = false;    // whether gehalten_ is one
    bool nachlauf_ = false;      // a key ended the replay and its combination does nothing more
    Schluessel nachlaufTaste_{}; // that key while it is held
    bool nachlaufHaelt_ = false;
};

} // namespace quirlan
