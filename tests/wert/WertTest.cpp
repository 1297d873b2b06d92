#include "wert/Wert.h"

#include <gtest/gtest.h>

#include <string_view>

namespace quirlan {
namespace {

struct Fall {
    std::string_view aufgabe;
    std::string_view term;
    bool gleich;
};

// Terms have the same value exactly when they are equal as polynomials, or as quotients of them.
TEST(GleicherWert, Polynome) {
    const Fall faelle[] = {
        // swaps
        {"a + b", "b + a", true},
        {"( p + h ) * 58", "58 * ( p + h )", true},
        {"a - b", "b - a", false},
        {"( -y ) : y", "y : ( -y )", true},
        {"2 * x - x * 2", "x * 2 - 2 * x", true},
        {"a : b", "b : a", false},
        {"2 ^ 4", "4 ^ 2", true},
        {"2 ^ 3", "3 ^ 2", false},
        {"a ^ 2", "2 ^ a", false},
        // signs
        {"( -3 ) * x - ( -4 )", "( -3 ) * x + 4", true},
        {"a - ( b + c )", "a - b + c", false},
        {"a - ( b + c )", "a - b - c", true},
        {"-( a + b )", "( -a ) - b", true},
        {"-( a + b )", "( -a ) + b", false},
        {"y + 71", "y + ( -( -71 ) )", true},
        {"( -a ) * ( -b )", "a * b", true},
        {"( -a ) ^ 2", "-( a ^ 2 )", false},
        {"( -a ) ^ 3", "-( a ^ 3 )", true},
        // the power over a sum, and grouping
        {"( a + b ) ^ 2", "a ^ 2 + b ^ 2", false},
        {"( a + b ) ^ 2", "a ^ 2 + 2 * a * b + b ^ 2", true},
        {"( a * b ) ^ 3", "a ^ 3 * b ^ 3", true},
        {"a + b * c", "( a + b ) * c", false},
        {"a * ( b + c )", "a * b + a * c", true},
        {"x ^ 2 ^ 3", "x ^ 6", true},
        {"x ^ ( 2 ^ 3 )", "x ^ 6", false},
        {"a ^ 0", "1", true},
        {"0 ^ 0", "1", true},
        // numbers as fractions
        {"3,5 * 2", "7", true},
        {"1.5", "3 : 2", true},
        {"0,5 + 0,25", "3 : 4", true},
        {"x : 2 + x : 2", "x", true},
        {"a ^ ( -2 )", "1 : a ^ 2", true},
        {"( a : b ) ^ ( -1 )", "b : a", true},
        {"12345678901234567890 * 2", "24691357802469135780", true},
        {"12345678901234567890 * 2", "24691357802469135781", false},
        // different names, and the same text
        {"a", "b", false},
        {"a1 + b", "b + a1", true},
        {"2.., + a", "a + 2..,", true},
        {"2.., + a", "a + 2", false},
        // variable exponents count by the values of base and exponent
        {"( a + b ) ^ ( b + a )", "( b + a ) ^ ( a + b )", true},
        {"a ^ b * c", "c * a ^ b", true},
        {"a ^ b * a ^ c", "a ^ ( b + c )", false},
        {"4 ^ ( 1 : 2 )", "4 ^ ( 2 : 4 )", true},
        {"x ^ ( 4 : 2 )", "x * x", true},
        {"x ^ ( a - a + 2 )", "x ^ 2", false}, // an exponent with a variable is no number
        // a high power of a sum is kept whole, as its own quantity
        {"( g + t - v * d ) ^ 49 : d * h", "h * ( g + t - v * d ) ^ 49 : d", true},
        {"( a + b ) ^ 49", "( b + a ) ^ 49", true},
        {"( a + b + c ) ^ 20", "( a + b + c ) ^ 19 * ( a + b + c )", false},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(std::string(f.aufgabe) + " / " + std::string(f.term));
        EXPECT_EQ(GleicherWert(f.aufgabe, f.term), f.gleich);
        EXPECT_EQ(GleicherWert(f.term, f.aufgabe), f.gleich);
    }
}

// Terms that part only where one of them has no value count as equal, as a fraction is
// shortened; a term with no value anywhere has no value to share.
TEST(GleicherWert, OhneWert) {
    const Fall faelle[] = {
        {"x : x", "1", true},
        {"( x ^ 2 - 1 ) : ( x - 1 )", "x + 1", true},
        {"( x * y ) : y", "x", true},
        {"a : b + c : d", "( a * d + c * b ) : ( b * d )", true},
        {"x : 0", "x : 0", true}, // the same text
        {"x : 0", "x : ( 2 - 2 )", false},
        {"x : ( a - a )", "1", false},
        {"0 ^ ( -1 )", "0 ^ ( -1 ) + 0", false},
        {"1 : 0 - 1 : 0", "0", false},
        {"a + ( b", "a + b", false}, // no term
        {"", "a", false},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(std::string(f.aufgabe) + " / " + std::string(f.term));
        EXPECT_EQ(GleicherWert(f.aufgabe, f.term), f.gleich);
    }
}

// Past the arithmetic's limits it answers false rather than overflow or take long: 99 ^ 9801 has
// 65,000 bits, and 99 ^ 970299 more than any machine reckons with.
TEST(GleicherWert, Grenzen) {
    EXPECT_TRUE(GleicherWert("99 ^ 99 ^ 9", "99 ^ 891"));
    EXPECT_FALSE(GleicherWert("99 ^ 99 ^ 99", "99 ^ 9801"));
    EXPECT_FALSE(GleicherWert("99 ^ 99 ^ 99 ^ 99", "( 99 ^ 99 ) ^ 9801"));
    EXPECT_FALSE(GleicherWert("x ^ 99999999", "x ^ 99999999 + 0"));
    EXPECT_TRUE(GleicherWert("x ^ 999999 * x", "x ^ 1000000"));
    // 2 ^ 40 terms if multiplied out
    std::string lang = "( a1 + b1 )";
    for (int i = 2; i <= 40; ++i) {
        lang += " * ( a" + std::to_string(i) + " + b" + std::to_string(i) + " )";
    }
    EXPECT_FALSE(GleicherWert(lang, lang + " * 1"));
}

} // namespace
} // namespace quirlan
