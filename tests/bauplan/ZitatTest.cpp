#include "bauplan/Zitat.h"

#include <gtest/gtest.h>

#include <string>

namespace quirlan {
namespace {

constexpr const char* Nbsp = "\u00A0";
constexpr const char* Wj = "\u2060"; // word joiner

// A quote never breaks across lines, and a long term is cut between tokens, or between the
// characters of one long token, never inside a number or a UTF-8 character.
TEST(Zitat, KeepsTheQuoteWholeAndCutsAtBoundaries) {
    const std::string ae30 = [] {
        std::string s = "x";
        for (int i = 0; i < 30; ++i) {
            s += "ä";
        }
        return s;
    }();
    std::string x19ae = "x";
    for (int i = 0; i < 19; ++i) {
        x19ae += "ä";
    }
    const std::string vierzig(40, 'y');
    struct Fall {
        std::string term;
        std::string zitat;
    };
    const Fall faelle[] = {
        {"a + b", std::string("„a") + Nbsp + "+" + Nbsp + "b“"},
        {"-( -a )", std::string("„-") + Wj + "(" + Nbsp + "-" + Wj + "a" + Nbsp + ")“"},
        {"", "„“"},
        {vierzig, "„" + vierzig + "“"},
        // Byte 40 falls inside "42": the cut goes before the whole number.
        {"a + b + c + d + e + f + g + h + i + j ^ 42 + k",
         std::string("„a") + Nbsp + "+" + Nbsp + "b" + Nbsp + "+" + Nbsp + "c" + Nbsp + "+" + Nbsp +
             "d" + Nbsp + "+" + Nbsp + "e" + Nbsp + "+" + Nbsp + "f" + Nbsp + "+" + Nbsp + "g" +
             Nbsp + "+" + Nbsp + "h" + Nbsp + "+" + Nbsp + "i" + Nbsp + "+" + Nbsp + "j" + Nbsp +
             "^" + Nbsp + "…“"},
        // One long token: byte 40 is inside an "ä".
        {ae30, "„" + x19ae + Nbsp + "…“"},
        {std::string(50, '7'), "„" + std::string(40, '7') + Nbsp + "…“"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.term);
        EXPECT_EQ(Zitat(f.term), f.zitat);
    }
}

} // namespace
} // namespace quirlan
