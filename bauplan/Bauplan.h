#pragma once

#include "term/Aufbau.h"
#include "term/TermStapel.h"

#include <cstddef>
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

// What the planner finds for a text.
enum class Befund {
    Baubar,
    Fremd,         // something that is no operand, operator or bracket, or a space too many
    Ungepaart,     // a bracket without its partner
    Ungeschrieben, // brackets or an order that no operation writes, e.g. "( a )", "a * ( b * c )"
    ZuTief,        // every build needs more than the three slots
    ZuLang,        // more operations than the planner takes on
};

// Texts with more operations (operators and negations) than this are not planned: the planner's
// time grows with the cube of the length, so that it answers any text within milliseconds.
inline constexpr int HoechstensRechenschritte = 100;
// Longer texts are not even split into tokens: none of the size above comes near it.
inline constexpr std::size_t HoechstensZeichen = 10000;

struct Planung {
    Befund befund = Befund::Baubar;
    std::optional<Bauplan> plan; // exactly for Baubar
    // For Fremd and Ungepaart: the characters [von, bis) concerned (von == bis: a space too many
    // at von, or a bracket at von).
    std::size_t von = 0;
    std::size_t bis = 0;
};

// The cheapest build of the text on an empty stack, the way the pupil has to do it: with the
// fewest exchanges of slots, and among those with the fewest actions. Works on the text alone, so
// any of the structures that give this text may be chosen. Every plan returned has been replayed
// on a TermStapel and gives exactly the text.
[[nodiscard]] Planung Planen(std::string_view text);
[[nodiscard]] inline std::optional<Bauplan> BauplanFinden(std::string_view text) {
    return Planen(text).plan;
}

// Why a text has no build, in words for a teacher in the language in use ("Klammer ohne
// Gegenstück an Stelle 5").
[[nodiscard]] std::string BefundText(const Planung& planung, std::string_view text);

// The take-over of a typed operand: a variable (a letter, then letters or digits) or a
// non-negative number (a digit, then digits, "," or "."). nullopt for what the window rejects.
[[nodiscard]] std::optional<Schritt> Eintippen(std::string_view operand);

// Runs one step on the stack, as the window's action does (without its point deduction).
void Ausfuehren(TermStapel& stapel, const Schritt& schritt);
// The same, keeping how each slot's term is built.
void Ausfuehren(AufbauStapel& stapel, const Schritt& schritt);
// Replays a plan on an empty stack.
[[nodiscard]] TermStapel Nachspielen(const Bauplan& plan);

[[nodiscard]] bool IstTausch(Aktion art);
[[nodiscard]] int AnzahlTausche(const Bauplan& plan);

// The step as the pupil does it in the window, one entry per click: a take-over is two,
// {"Variable eintippen: a", "Variable übernehmen"}; every other step is its action's name,
// {"Summe"}, {"Term <-> Speicher 1"}. UTF-8, in the language in use.
[[nodiscard]] std::vector<std::string> Fensterschritte(const Schritt& schritt);
// The same on one line, the clicks separated by ", " or what is given.
[[nodiscard]] std::string Bezeichnung(const Schritt& schritt, std::string_view zwischen = ", ");

} // namespace quirlan
