#include "wert/Vertauscht.h"

#include <gtest/gtest.h>

#include <string>

namespace quirlan {
namespace {

// A term is the task swapped when only the parts of sums and products stand the other way round,
// at one place or more; the first such place from the top names what was swapped.
TEST(NurVertauscht, OnlySumsAndProductsTheOtherWayRound) {
    using V = Vertauschung;
    struct Fall {
        const char* aufgabe;
        const char* term;
        Vertauschung erwartet;
    };
    const Fall faelle[] = {
        {"( p + h ) * 58", "58 * ( p + h )", V::Faktoren},
        {"( p + h ) * 58", "( h + p ) * 58", V::Summanden},
        {"( p + h ) * 58", "58 * ( h + p )", V::Faktoren},
        {"a + b * c", "c * b + a", V::Summanden},
        {"a + b * c", "a + c * b", V::Faktoren},
        {"x - a * b", "x - b * a", V::Faktoren},
        {"-( a + b )", "-( b + a )", V::Summanden},
        {"a + b", "a + b", V::Keine},
        {"a - b", "b - a", V::Keine},
        {"a : b", "b : a", V::Keine},
        {"a ^ b", "b ^ a", V::Keine},
        {"a + b + c", "c + b + a", V::Keine}, // needs regrouping, not only swaps
        {"a + b", "b + a + 0", V::Keine},
        {"( -3 ) * x - ( -4 )", "( -3 ) * x + 4", V::Keine},
        {"a + b", "b+a", V::Keine},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(std::string(f.aufgabe) + " / " + f.term);
        EXPECT_EQ(NurVertauscht(f.aufgabe, f.term), f.erwartet);
    }
}

} // namespace
} // namespace quirlan
