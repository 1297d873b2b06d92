#include "schulschrift/Schulschrift.h"

#include <gtest/gtest.h>

#include <string>

namespace quirlan {
namespace {

struct Fall {
    const char* term;
    const char* schule;
};

// The product becomes "·", every minus "−"; powers, quotients, brackets and operands stay.
TEST(Schulschrift, WritesProductAndMinusAsSchoolbooksDo) {
    const Fall faelle[] = {
        {"a * b", "a \u00B7 b"},
        {"a - b", "a \u2212 b"},
        {"-x", "\u2212x"},
        {"( -3 ) + 7", "( \u22123 ) + 7"},
        {"-( a + b )", "\u2212( a + b )"},
        {"a ^ 2 * b ^ ( -c )", "a ^ 2 \u00B7 b ^ ( \u2212c )"},
        {"a : b + 1,5 ^ x", "a : b + 1,5 ^ x"},
        {"", ""},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.term);
        EXPECT_EQ(Schulschrift(fall.term), fall.schule);
    }
}

// A place found in the game's writing marks the same part in the text shown, in school notation
// or not; the game's writing comes back whole.
TEST(Schulschrift, MovesPlacesWithTheWiderSigns) {
    for (const std::string term : {"( -3 ) * a - b", "a + b", ""}) {
        SCOPED_TRACE(term);
        const std::string schule = Schulschrift(term);
        for (std::size_t stelle = 0; stelle <= term.size(); ++stelle) {
            EXPECT_EQ(schule.substr(0, SchulschriftStelle(schule, stelle)),
                      Schulschrift(term.substr(0, stelle)));
            EXPECT_EQ(SchulschriftStelle(term, stelle), stelle);
        }
        EXPECT_EQ(Spielschrift(schule), term);
    }
}

// In a sentence only the quoted terms change, German or English quotes; a hyphen outside stays.
TEST(Schulschrift, ChangesOnlyQuotedTerms) {
    const Fall faelle[] = {
        {"Im Produkt „a * b“ fehlt „-c“, Zeig's-mir-Knopf",
         "Im Produkt „a \u00B7 b“ fehlt „\u2212c“, Zeig's-mir-Knopf"},
        {"The product “a * b” lacks “x - 1” - see",
         "The product “a \u00B7 b” lacks “x \u2212 1” - see"},
        {"Bis zur Aufgabe noch 3 Schritte, ohne Tausch.",
         "Bis zur Aufgabe noch 3 Schritte, ohne Tausch."},
        {"„a\u00A0-\u2060b“", "„a\u00A0\u2212\u2060b“"},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.term);
        EXPECT_EQ(SchulschriftInZitaten(fall.term), fall.schule);
    }
}

} // namespace
} // namespace quirlan
