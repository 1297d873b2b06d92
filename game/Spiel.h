#pragma once

#include <string>
#include <string_view>

namespace quirlan {

// A factor by which a costly action shaves the points, as an exact fraction.
struct Faktor {
    int Zaehler;
    int Nenner;
};
inline constexpr Faktor AbzugTausch{19, 20}; // the three exchanges of slots
// Going back: undo, and clearing while a task is being built.
inline constexpr Faktor AbzugZurueck{9, 10};

inline constexpr int LevelMax = 5; // a level above this wins the game

// Rounds the non-negative fraction zaehler / nenner (nenner > 0) to the nearest integer, halves
// to even; a result beyond the largest int gives the largest int.
[[nodiscard]] int RundeGerade(long long zaehler, long long nenner);

// The level that a score earns: 1 up to 20 points, ..., 6 from 231 points on.
[[nodiscard]] int LevelAus(int punkte);

// The column stops growing at this many cups. It shows nine lines, and a game ends at its first
// comparison from 231 points, below 400 points (16 cups); the cap only keeps the text short for
// any int, where 85 million cups would make a text of 172 MB.
inline constexpr int PokaleHoechstens = 100;

// The cup column: one "%" per 25 points, stacked from the bottom of nine lines split by CR.
[[nodiscard]] std::string PokalText(int punkte);

// The game state and its scoring rules.
struct Spiel {
    int Punkte = 0; // never negative
    int Level = 1;
    std::string Aufgabe;
    // A teacher's list may count the task with the two parts of sums or products the other way
    // round as right (NurVertauscht), with the points of the task itself.
    bool VertauschtRichtig = false;

    // Both keep the points between 0 and the largest int, whatever they start from: a score
    // that would pass the largest int stays there. A factor with a denominator of 0 or less
    // leaves the points, a negative numerator counts as 0.
    void Abzug(Faktor faktor);
    // Compares the pupil's term with the task, scores it and recomputes the level.
    // Returns whether the rebuild was right: exact, or swapped where the list allows it.
    bool Bewerten(std::string_view term);
    [[nodiscard]] bool Richtig(std::string_view term) const;
    [[nodiscard]] bool Gewonnen() const { return Level > LevelMax; }
};

} // namespace quirlan
