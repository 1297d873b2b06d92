#include "game/Zufall.h"
#include "FolgeZufall.h"
#include "game/AufgabeErzeugen.h"
#include "game/Spiel.h"
#include "term/TermStapel.h"

#include <gtest/gtest.h>

namespace quirlan {
namespace {

// A seed's draws are the same on every platform: these are the engine's 32-bit outputs for seed 7
// (327741615, 976413892, 3349725721, ...) taken modulo n; an output at or above the largest
// multiple of n below 2^32 is drawn again, as one is for the range 2^30 + 1.
TEST(SaatZufall, DrawsTheSameForASeedEverywhere) {
    const Ziehung folge[] = {
        {1, 0},
        {2, 0},
        {3, 1},
        {10, 6},
        {26, 3},
        {1000, 347},
        {1073741825, 959775637},
        {1073741825, 882980454},
        {1073741825, 249162936}, // 4200432988 was drawn again
        {1073741825, 165338508},
        {1073741825, 59574806},
        {2147483647, 4812361},
    };
    SaatZufall zufall(7);
    for (const auto& z : folge) {
        SCOPED_TRACE(z.n);
        EXPECT_EQ(zufall.Zufall(z.n), z.wert);
    }
}

// A seed's task is the same on every platform, as a worksheet's start value promises.
TEST(SaatZufall, GivesTheSameTaskForASeed) {
    SaatZufall zufall(7);
    Spiel spiel{1, 3, {}};
    TermStapel stapel;
    AufgabeErzeugen(spiel, stapel, zufall);
    EXPECT_EQ(spiel.Aufgabe, "92 - 87 * k : 62 * t");
}

} // namespace
} // namespace quirlan
