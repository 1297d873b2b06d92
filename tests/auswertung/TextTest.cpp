#include "auswertung/Text.h"

#include <gtest/gtest.h>

TEST(Anzeigbar, NeitherBrokenBytesNorControlCharactersReachTheTerminal) {
    // A name from a record is shown readably: bytes that are not UTF-8 and control characters are
    // replaced, letters beyond ASCII kept.
    EXPECT_EQ(quirlan::Anzeigbar("J\xF6rg"), "J\xEF\xBF\xBDrg");
    EXPECT_EQ(quirlan::Anzeigbar("Anna\x1B[2J"), "Anna?[2J");
    EXPECT_EQ(quirlan::Anzeigbar("Jörg"), "Jörg");
}
