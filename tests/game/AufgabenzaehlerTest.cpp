#include "game/Aufgabenzaehler.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using quirlan::Aufgabenzaehler;
using quirlan::Handlung;
using namespace std::chrono_literals;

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
    z.Vergleichen("b + a", false);
    z.Handeln(Handlung::Tausch);
    z.Handeln(Handlung::Loeschen);
    z.Vorgefuehrt();
    z.Beenden(27, Start + 42s);

    const quirlan::Aufgabenstand& s = z.Stand();
    EXPECT_EQ(s.aufgabe, "a + b");
    EXPECT_EQ(s.level, 2);
    EXPECT_EQ(s.punkteVorher, 30);
    EXPECT_EQ(s.punkteNachher, 27);
    EXPECT_EQ(s.aktionen, 6);
    EXPECT_EQ(s.tausche, 2);
    EXPECT_EQ(s.widerrufe, 1);
    EXPECT_EQ(s.loeschen, 1);
    EXPECT_EQ(s.tipps, 1);
    EXPECT_TRUE(s.vorgefuehrt);
    EXPECT_EQ(s.richtig, false);
    EXPECT_EQ(s.term, "b + a");
    EXPECT_EQ(s.ende - s.beginn, 42s);
}

TEST(Aufgabenzaehler, NeueAufgabeBeginntBeiNull) {
    // A new task starts from nothing: no counts, no verdict, its own points and start.
    Aufgabenzaehler z;
    EXPECT_FALSE(z.Begonnen());
    z.Beginnen("x", 1, 0, Start);
    z.Handeln(Handlung::Schritt);
    z.TippGegeben();
    z.Vergleichen("x", true);
    z.Beginnen("y * 2", 1, 2, Start + 5s);

    const quirlan::Aufgabenstand& s = z.Stand();
    EXPECT_TRUE(z.Begonnen());
    EXPECT_EQ(s.aktionen, 0);
    EXPECT_EQ(s.tipps, 0);
    EXPECT_FALSE(s.richtig.has_value());
    EXPECT_FALSE(s.vorgefuehrt);
    EXPECT_EQ(s.punkteVorher, 2);
    EXPECT_EQ(s.punkteNachher, 2);
    EXPECT_EQ(s.beginn, Start + 5s);
}

} // namespace
