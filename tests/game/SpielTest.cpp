#include "game/Spiel.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

namespace quirlan {
namespace {

// Exact halves go to the even neighbour; everything else to the nearest integer.
TEST(RundeGerade, HalvesToEven) {
    struct Fall {
        long long zaehler, nenner;
        int erwartet;
    };
    const Fall faelle[] = {
        {9, 2, 4},   {15, 2, 8},   {27, 2, 14},   {33, 2, 16},   {1, 2, 0},
        {3, 2, 2},   {8, 5, 2},    {4, 5, 1},     {2, 5, 0},     {0, 7, 0},
        {19, 20, 1}, {95, 10, 10}, {570, 20, 28}, {189, 10, 19}, {30, 1, 30},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(std::to_string(f.zaehler) + "/" + std::to_string(f.nenner));
        EXPECT_EQ(RundeGerade(f.zaehler, f.nenner), f.erwartet);
    }
}

// A correct rebuild earns 3/2 of the task's length; a wrong one keeps 4/5 of the points.
TEST(Spiel, ScoresComparisons) {
    struct Fall {
        const char* aufgabe;
        const char* term;
        int punkte;
        int danach;
        bool richtig;
    };
    const Fall faelle[] = {
        {"a + b", "a + b", 0, 8, true},
        {"k + 57", "k + 57", 0, 9, true},
        {"a - b - c", "a - b - c", 0, 14, true},
        {"x * 12 - 7", "x * 12 - 7", 0, 15, true},
        {"a + b * c^d", "a + b * c^d", 0, 16, true},
        {"a + b", "a + b ", 2, 2, false},
        {"a + b", "A + b", 10, 8, false},
        {"a + b", "", 0, 0, false},
        {"a + b", "b + a", 1, 1, false},
        {"7", "007", 5, 4, false},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(std::string(f.aufgabe) + " vs " + f.term);
        Spiel spiel{f.punkte, 1, f.aufgabe};
        EXPECT_EQ(spiel.Bewerten(f.term), f.richtig);
        EXPECT_EQ(spiel.Punkte, f.danach);
    }
}

// A list that counts swapped sums and products as right gives them the points of the task;
// without it, and for any other difference, they are wrong as always.
TEST(Spiel, ScoresSwapsWhereTheListAllowsThem) {
    struct Fall {
        const char* aufgabe;
        const char* term;
        bool vertauschtRichtig;
        bool richtig;
        int danach;
    };
    const Fall faelle[] = {
        {"( p + h ) * 58", "58 * ( p + h )", true, true, 31},
        {"( p + h ) * 58", "58 * ( h + p )", true, true, 31},
        {"( p + h ) * 58", "58 * ( p + h )", false, false, 8},
        {"a - b", "b - a", true, false, 8},
        {"( -3 ) * x - ( -4 )", "( -3 ) * x + 4", true, false, 8},
        {"a + b * c", "c * b + a", true, true, 24},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(std::string(f.aufgabe) + " vs " + f.term);
        Spiel spiel{10, 1, f.aufgabe};
        spiel.VertauschtRichtig = f.vertauschtRichtig;
        EXPECT_EQ(spiel.Richtig(f.term), f.richtig);
        EXPECT_EQ(spiel.Bewerten(f.term), f.richtig);
        EXPECT_EQ(spiel.Punkte, f.danach);
    }
}

// Deductions round exactly; positive points never fall back to zero.
TEST(Spiel, Deductions) {
    struct Fall {
        int punkte;
        Faktor faktor;
        int danach;
    };
    const Fall faelle[] = {
        {5, AbzugZurueck, 4},  {15, AbzugZurueck, 14}, {1, AbzugZurueck, 1},
        {10, AbzugTausch, 10}, {9, AbzugTausch, 9},    {30, AbzugTausch, 28},
        {1, AbzugTausch, 1},   {0, AbzugZurueck, 0},   {21, AbzugZurueck, 19},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.punkte);
        Spiel spiel{f.punkte, 2, "a + b"};
        spiel.Abzug(f.faktor);
        EXPECT_EQ(spiel.Punkte, f.danach);
        EXPECT_EQ(spiel.Level, 2); // only a comparison moves the level
    }
}

// The level follows the points at each comparison, down as well as up, and 6 wins.
TEST(Spiel, LevelFollowsPoints) {
    const int grenzen[][2] = {{0, 1},  {20, 1},  {21, 2},  {41, 2},  {42, 3},  {83, 3},
                              {84, 4}, {146, 4}, {147, 5}, {230, 5}, {231, 6}, {1000, 6}};
    for (const auto& [punkte, level] : grenzen) {
        EXPECT_EQ(LevelAus(punkte), level) << punkte;
    }

    Spiel spiel{25, 2, "a"};
    EXPECT_FALSE(spiel.Bewerten("b"));
    EXPECT_EQ(spiel.Punkte, 20);
    EXPECT_EQ(spiel.Level, 1);
}

// Winning: a comparison that lifts the points to 231 or more ends the game.
TEST(Spiel, WinsAboveLevelFive) {
    Spiel spiel{225, 5, "a + b"};
    EXPECT_FALSE(spiel.Gewonnen());
    spiel.Bewerten("a + b");
    EXPECT_EQ(spiel.Punkte, 233);
    EXPECT_EQ(spiel.Level, 6);
    EXPECT_TRUE(spiel.Gewonnen());
}

std::string Zeilen(int leer, int pokale, bool letztesCR) {
    std::string s;
    for (int i = 0; i < leer; ++i) {
        s += " \r";
    }
    for (int i = 0; i < pokale; ++i) {
        s += "%\r";
    }
    if (!letztesCR) {
        s.pop_back();
    }
    return s;
}

// The cup column: one cup per 25 points, from the bottom of nine lines.
TEST(PokalText, StacksCupsFromTheBottom) {
    struct Fall {
        int punkte;
        std::string text;
    };
    const Fall faelle[] = {
        {0, Zeilen(9, 0, true)},        {24, Zeilen(9, 0, true)}, {25, Zeilen(8, 0, true) + "%"},
        {49, Zeilen(8, 0, true) + "%"}, {50, Zeilen(7, 2, true)}, {230, Zeilen(0, 9, true)},
        {250, Zeilen(0, 10, true)},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.punkte);
        EXPECT_EQ(PokalText(f.punkte), f.text);
    }
    EXPECT_EQ(PokalText(250).size(), 20u);
    EXPECT_EQ(PokalText(24).size(), 18u);
}

// Every int is a valid start: scores saturate at the largest int instead of overflowing, points
// never become negative, and the cup text stops growing at its cap.
TEST(Spiel, WellDefinedForEveryInt) {
    constexpr int max = std::numeric_limits<int>::max();
    constexpr int min = std::numeric_limits<int>::min();
    struct Fall {
        const char* name;
        int punkte;
        const char* term; // compared with the task "a + b"; nullptr: a deduction instead
        Faktor faktor;
        int danach;
    };
    const Fall faelle[] = {
        {"correct just below the largest int", max - 3, "a + b", {}, max},
        {"correct at the largest int", max, "a + b", {}, max},
        {"wrong at the largest int", max, "b", {}, 1717986918}, // 4/5 of it, rounded
        {"correct from a negative score", -5, "a + b", {}, 8},
        {"wrong at the smallest int", min, "b", {}, 0},
        {"exchange at the largest int", max, nullptr, AbzugTausch, 2040109465},
        {"undo at the smallest int", min, nullptr, AbzugZurueck, 0},
        {"a factor above 1 saturates", max, nullptr, {3, 2}, max},
        {"a negative factor gives 0", 40, nullptr, {-1, 2}, 0},
        {"a denominator of 0 keeps the points", 40, nullptr, {1, 0}, 40},
        {"a negative denominator keeps the points", 40, nullptr, {1, -2}, 40},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        Spiel spiel{f.punkte, 1, "a + b"};
        if (f.term) {
            spiel.Bewerten(f.term);
            EXPECT_EQ(spiel.Level, LevelAus(spiel.Punkte));
        } else {
            spiel.Abzug(f.faktor);
        }
        EXPECT_EQ(spiel.Punkte, f.danach);
    }

    EXPECT_EQ(RundeGerade(std::numeric_limits<long long>::max(), 1), max);
    EXPECT_EQ(RundeGerade(std::numeric_limits<long long>::max() - 1,
                          std::numeric_limits<long long>::max()),
              1);
    EXPECT_EQ(LevelAus(min), 1);
    EXPECT_EQ(LevelAus(max), 6);

    const std::string gekappt = Zeilen(0, PokaleHoechstens, true);
    EXPECT_EQ(PokalText(25 * PokaleHoechstens), gekappt);
    EXPECT_EQ(PokalText(25 * PokaleHoechstens + 25), gekappt);
    EXPECT_EQ(PokalText(max), gekappt);
    EXPECT_EQ(PokalText(min), Zeilen(9, 0, true));
    EXPECT_EQ(PokalText(-25), Zeilen(9, 0, true));
}

} // namespace
} // namespace quirlan
