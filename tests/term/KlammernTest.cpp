#include "term/TermStapel.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

namespace quirlan {
namespace {

// Runs a build written in reverse Polish notation: "+ - * : ^" join, "neg" negates,
// anything else is pushed.
TermStapel Gebaut(const std::string& schritte) {
    TermStapel s;
    std::istringstream in(schritte);
    for (std::string t; in >> t;) {
        if (t == "neg") {
            s.Gegenzahl();
        } else if (t == "+") {
            s.Verknuepfen(Rechenart::Summe);
        } else if (t == "-") {
            s.Verknuepfen(Rechenart::Differenz);
        } else if (t == "*") {
            s.Verknuepfen(Rechenart::Produkt);
        } else if (t == ":") {
            s.Verknuepfen(Rechenart::Quotient);
        } else if (t == "^") {
            s.Verknuepfen(Rechenart::Potenz);
        } else {
            s.Uebernehmen(t);
        }
    }
    return s;
}

struct Fall {
    const char* schritte;
    const char* text;
    char op;
};

// Every build gives its text character for character, brackets only where the rules set them.
TEST(Klammern, BuildsGiveExactTexts) {
    const Fall faelle[] = {
        {"a b +", "a + b", '+'},
        {"3 neg 7 + 5 *", "( ( -3 ) + 7 ) * 5", '*'},
        {"3 neg 7 5 * +", "( -3 ) + 7 * 5", '+'},
        {"a b ^ c ^", "a ^ b ^ c", '^'},
        {"a b c ^ ^", "a ^ ( b ^ c )", '^'},
        {"a b c * :", "a : ( b * c )", ':'},
        {"a b * c :", "a * b : c", ':'},
        {"a b c : *", "a * b : c", '*'},
        {"a b c + -", "a - ( b + c )", '-'},
        {"a b c - +", "a + b - c", '+'},
        {"a b - c -", "a - b - c", '-'},
        {"a b + 2 ^", "( a + b ) ^ 2", '^'},
        {"a b : c ^", "( a : b ) ^ c", '^'},
        {"a neg b neg *", "( -a ) * ( -b )", '*'},
        {"x neg neg", "-( -x )", 'm'},
        {"a b + neg", "-( a + b )", 'm'},
        // Further consequences of the table.
        {"3 neg 7 +", "( -3 ) + 7", '+'},
        {"a 2 neg ^", "a ^ ( -2 )", '^'},
        {"a b c ^ :", "a : b ^ c", ':'},
        {"a b ^ c *", "a ^ b * c", '*'},
        {"a b c : :", "a : ( b : c )", ':'},
        {"a b c * ^", "a ^ ( b * c )", '^'},
        {"a b * c ^", "( a * b ) ^ c", '^'},
        {"a b - c *", "( a - b ) * c", '*'},
        {"a b c - *", "a * ( b - c )", '*'},
        {"a b * c d * :", "a * b : ( c * d )", ':'},
        {"a b c * -", "a - b * c", '-'},
        {"a neg neg b +", "( -( -a ) ) + b", '+'},
        {"-5 x +", "( -5 ) + x", '+'}, // a typed text that begins with a minus
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.schritte);
        const TermStapel s = Gebaut(f.schritte);
        EXPECT_EQ(s.Mem0.Text, f.text);
        EXPECT_EQ(s.Mem0.Op, f.op);
    }
}

// A binary operation pulls Mem2 down into Mem1 and empties Mem2.
TEST(Klammern, BinaryOperationPullsDown) {
    TermStapel s = Gebaut("3 neg 7 5 *");
    EXPECT_EQ(s.Mem0, (Slot{"7 * 5", '*'}));
    EXPECT_EQ(s.Mem1, (Slot{"-3", 'm'}));
    EXPECT_EQ(s.Mem2, Slot{});
}

// Negation touches only the working term.
TEST(Klammern, NegationLeavesOtherSlots) {
    TermStapel s = Gebaut("a b c");
    s.Gegenzahl();
    EXPECT_EQ(s.Mem0, (Slot{"-c", 'm'}));
    EXPECT_EQ(s.Mem1.Text, "b");
    EXPECT_EQ(s.Mem2.Text, "a");
}

} // namespace
} // namespace quirlan
