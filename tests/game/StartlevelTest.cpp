#include "game/Startlevel.h"
#include "game/Spiel.h"

#include <gtest/gtest.h>

namespace {

TEST(Startlevel, WenigstePunkteDesLevels) {
    // A start level gets the fewest points that earn it: one point less earns the level below.
    const int punkte[] = {0, 21, 42, 84, 147};
    for (int level = 1; level <= quirlan::LevelMax; ++level) {
        SCOPED_TRACE(level);
        const int p = quirlan::PunkteFuerLevel(level);
        EXPECT_EQ(p, punkte[level - 1]);
        EXPECT_EQ(quirlan::LevelAus(p), level);
        if (p > 0) {
            EXPECT_EQ(quirlan::LevelAus(p - 1), level - 1);
        }
    }
}

} // namespace
