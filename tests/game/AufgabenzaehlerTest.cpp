/*
 * Drives one Aufgabenzaehler per case through Beginnen, Handeln, TippGegeben, Vergleichen,
 * Vorgefuehrt and Beenden, then compares the whole record from Stand() with an expected
 * Aufgabenstand. The tests check that actions count only until Vergleichen, that a new Beginnen
 * starts from an empty record, and that gleicherWert stays empty until the comparison sets it.
 */
#include "game/Aufgabenzaehler.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using quirlan::Aufgabenzaehler;
using quirlan::Handlung;
using namespace std::chrono_literals;

// A fixed clock point, so begin and end times in the expected records can be written exactly as
// Start plus an offset.
const quirlan::Uhrzeit Start{std::chrono::seconds{1'800'000'000}};

TEST(Aufgabenzaehler, ZaehltBisZumVergleich) {
    // Every action counts as a step, each kind also on its own, up to the verdict and not after it.
    Aufgabenzaehler z;
    z.Beginnen("a + b", 2, 30, Start);
    for (const Handlung h : {Handlung::Schritt, Handlung::Tausch, Handlung::Widerruf,
                             Handlung::Loeschen, Handlung::Schritt, Handlung::Tausch}) {
        z.Handeln(h);
    }
    z.TippGegeben();
    // After this verdict, the Tausch and Loeschen below are not counted: aktionen stays 6, tausche
    // 2, loeschen 1.
    z.Vergleichen("b + a", false);
    z.Handeln(Handlung::Tausch);
    z.Handeln(Handlung::Loeschen);
    // Unlike the actions, a replay after the verdict is still recorded, so vorgefuehrt ends up
    // true.
    z.Vorgefuehrt();
    z.Beenden(27, Start + 42s);

    // richtig is false, yet gleicherWert is true: "b + a" has the value of "a + b".
    const quirlan::Aufgabenstand erwartet{
        .aufgabe = "a + b",
        .level = 2,
        .punkteVorher = 30,
        .punkteNachher = 27,
        .aktionen = 6,
        .tausche = 2,
        .widerrufe = 1,
        .loeschen = 1,
        .tipps = 1,
        .vorgefuehrt = true,
        .richtig = false,
        .term = "b + a",
        .gleicherWert = true,
        .beginn = Start,
        .ende = Start + 42s,
    };
    EXPECT_EQ(z.Stand(), erwartet);
}

TEST(Aufgabenzaehler, NeueAufgabeBeginntBeiNull) {
    // A new task starts from nothing: no counts, no verdict, its own points and start.
    Aufgabenzaehler z;
    EXPECT_FALSE(z.Begonnen());
    z.Beginnen("x", 1, 0, Start);
    z.Handeln(Handlung::Schritt);
    z.TippGegeben();
    z.Vergleichen("x", true);
    // Begun again without Beenden: the earlier step, tip and verdict vanish, and ende and
    // punkteNachher take the new start's values.
    z.Beginnen("y * 2", 1, 2, Start + 5s);

    EXPECT_TRUE(z.Begonnen());
    const quirlan::Aufgabenstand erwartet{
        .aufgabe = "y * 2",
        .punkteVorher = 2,
        .punkteNachher = 2,
        .beginn = Start + 5s,
        .ende = Start + 5s,
    };
    EXPECT_EQ(z.Stand(), erwartet);
}

TEST(Aufgabenzaehler, MerktDenGleichenWertBeimVergleich) {
    // The comparison says once whether the term has the task's value; before it, nothing.
    struct Fall {
        const char* aufgabe;
        const char* term;
        bool richtig;
        bool gleicherWert;
    };
    const Fall faelle[] = {
        {"a + b", "a + b", true, true},
        {"( p + h ) * 58", "58 * ( p + h )", false, true},
        {"( -3 ) * x - ( -4 )", "( -3 ) * x + 4", false, true},
        {"( a + b ) ^ 2", "a ^ 2 + b ^ 2", false, false},
        {"a + b", "", false, false},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(std::string(f.aufgabe) + " / " + f.term);
        Aufgabenzaehler z;
        z.Beginnen(f.aufgabe, 1, 0, Start);
        // Before Vergleichen there is no verdict on the value at all, not even false.
        EXPECT_EQ(z.Stand().gleicherWert, std::nullopt);
        z.Vergleichen(f.term, f.richtig);
        EXPECT_EQ(z.Stand().gleicherWert, f.gleicherWert);
    }
}

} // namespace
