#pragma once

#include "term/TermStapel.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quirlan {

// What the pupil can do on the stack to build a term. The values are the numbers of the window's
// action buttons (AktionsRB0 ... AktionsRB10), so a plan can be clicked through by number.
// Undo and clearing never shorten a build and are left out.
enum class Aktion {
    Gegenzahl = 0,
    VariableUebernehmen = 1, // after "Variable eintippen" and typing the operand
    ZahlUebernehmen = 2,     // after "positive Zahl eintippen" and typing the operand
    Summe = 3,
    Differenz = 4,
    Produkt = 5,
    Quotient = 6,
    Potenz = 7,
    TauschTermSpeicher1 = 8,
    TauschSpeicher1Speicher2 = 9,
    TauschTermSpeicher2 = 10,
};

// One action of a build. For the two take-overs, operand is the text to type; otherwise empty.
struct Schritt {
    Aktion art = Aktion::Gegenzahl;
    std::string operand;

    bool operator==(const Schritt&) const = default;
};

using Bauplan = std::vector<Schritt>;

// The cheapest build of the task text on an empty stack, the way the pupil has to do it: with the
// fewest exchanges of slots, and among those with the fewest actions. Works on the text alone, so
// any of the structures that give this text may be chosen. Every plan returned has been replayed
// on a TermStapel and gives exactly the text; nullopt when no build gives it. Made for texts of
// task size: the time grows with the cube of the number of tokens.
[[nodiscard]] std::optional<Bauplan> BauplanFinden(std::string_view aufgabe);

// The take-over of a typed operand: a variable (a letter, then letters or digits) or a
// non-negative number (a digit, then digits, "," or "."). nullopt for what the window rejects.
[[nodiscard]] std::optional<Schritt> Eintippen(std::string_view operand);

// Runs one step on the stack, as the window's action does (without its point deduction).
void Ausfuehren(TermStapel& stapel, const Schritt& schritt);
// Replays a plan on an empty stack.
[[nodiscard]] TermStapel Nachspielen(const Bauplan& plan);

[[nodiscard]] bool IstTausch(Aktion art);
[[nodiscard]] int AnzahlTausche(const Bauplan& plan);

// The step as the pupil does it in the window, one entry per click: a take-over is two,
// {"Variable eintippen: a", "Variable übernehmen"}; every other step is its action's name,
// {"Summe"}, {"Term <-> Speicher 1"}. UTF-8.
[[nodiscard]] std::vector<std::string> Fensterschritte(const Schritt& schritt);
// The same on one line, the clicks separated by ", ".
[[nodiscard]] std::string Bezeichnung(const Schritt& schritt);

} // namespace quirlan
