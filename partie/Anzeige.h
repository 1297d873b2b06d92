#pragma once

#include "Element.h"

#include "bauplan/Unterschied.h"

#include <array>
#include <cstddef>
#include <optional>
#include <string>

namespace quirlan {

// The verdict of the last comparison, and so the colour of its label: lime for Richtig, red for
// Falsch, the panel's own before the first comparison. (Named apart from the record's Urteil,
// which also says "offen".)
enum class Wertung { Keins, Richtig, Falsch };

// Where the input field stands and how it writes: beside "Variable eintippen" in purple, or
// beside "positive Zahl eintippen" in green, with the message in the other row.
enum class Eingabeart { Variable, Zahl };

struct Knopfstand {
    bool frei = true;     // enabled
    bool vorgabe = false; // marked default: Enter may reach it
    bool operator==(const Knopfstand&) const = default;
};

struct Listenstand {
    std::size_t nummer = 0; // the task in play, counted from 1
    std::size_t anzahl = 0;
    bool operator==(const Listenstand&) const = default;
};

// Everything a front end shows of the game, apart from the slots (Partie::Stapel). Texts are
// UTF-8 in the language in use.
struct Anzeige {
    std::string aufgabe; // under "Dieser Term soll gebaut werden:"

    std::array<Knopfstand, AnzahlKnoepfe> knoepfe{}; // by Element, AufgabeBB ... DokuB
    std::array<bool, AnzahlAktionen> aktionen{};     // enabled, by number; none stays checked

    bool hilfeOffen = true; // the help panel covers the stack and task areas
    bool endeOffen = false; // the end panel
    std::string endeText;   // its lines, split by CR

    bool feldSichtbar = true; // the input field
    std::string feldText;
    Eingabeart feldLage = Eingabeart::Variable;
    std::string meldung; // "Bitte eintippen!", "Unzulässige Eingabe!" or nothing

    std::string signal; // "ja!", "nein!" or nothing
    Wertung urteil = Wertung::Keins;
    std::string punkte; // the labels' texts, which show "0" until the first score is shown
    std::string level;
    std::string pokale; // the cup column, PokalText

    // The note in the free part of the input area (a tip, an explanation, the end of a list);
    // none when empty.
    std::string hinweis;
    // The control a tip or a replayed step frames, and the slot (0 to 2) whose built part a tip's
    // way drops.
    std::optional<Element> rahmen;
    std::optional<int> rahmenSlot;
    // After "nein!", the difference whose places are marked in the task and the working term.
    std::optional<Erklaerung> unterschied;

    // How often the score, a task and a verdict were shown: a screen reader hears each showing,
    // also of a text that stays the same ("nein!" twice, points a deduction left as they were).
    struct Ansagen {
        unsigned stand = 0;
        unsigned aufgabe = 0;
        unsigned urteil = 0;
        unsigned hinweis = 0; // a note is laid out where it is shown then
        bool operator==(const Ansagen&) const = default;
    } ansagen;

    std::optional<Listenstand> liste; // a teacher's list in play
    bool beendet = false;             // "Programm-Ende": the front end closes

    [[nodiscard]] const Knopfstand& Knopf(Element e) const {
        return knoepfe[static_cast<std::size_t>(e)];
    }
    [[nodiscard]] Knopfstand& Knopf(Element e) { return knoepfe[static_cast<std::size_t>(e)]; }
    // Enabled: a push button, an action, or a control that is always there.
    [[nodiscard]] bool Frei(Element e) const;
};

} // namespace quirlan
