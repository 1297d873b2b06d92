#include "bauplan/Unterschied.h"
#include "bauplan/Termlesen.h"

#include <gtest/gtest.h>

#include <string>

namespace quirlan {
namespace {

// A text is read with its brackets as written and, where none are, by the usual precedence from
// the left; what no operation writes is not read.
TEST(Lesen, ReadsByBracketsThenPrecedence) {
    struct Fall {
        const char* text;
        const char* wurzel; // the root's two parts, or its negated part
    };
    const Fall faelle[] = {
        {"a + b * c", "a | b * c"},     {"( a + b ) * c", "a + b | c"},
        {"a * b : c", "a * b | c"},     {"a - b - c", "a - b | c"},
        {"a ^ b ^ c", "a ^ b | c"},     {"a : b ^ c", "a | b ^ c"},
        {"-( a + b )", "a + b"},        {"( -3 ) + 7 * 5", "-3 | 7 * 5"},
        {"a ^ ( b ^ c )", "a | b ^ c"}, {"x", ""},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.text);
        const auto lesung = Lesen(f.text);
        ASSERT_TRUE(lesung.has_value());
        const Lesung::Knoten& w = (*lesung)[lesung->wurzel];
        EXPECT_EQ(w.text, f.text);
        std::string teile;
        if (w.links >= 0) {
            teile += (*lesung)[w.links].text;
        }
        if (w.rechts >= 0) {
            teile += " | " + std::string((*lesung)[w.rechts].text);
        }
        EXPECT_EQ(teile, f.wurzel);
    }
    for (const char* text : {"", "a +", "( a + b", "a b", "a+b"}) {
        EXPECT_FALSE(Lesen(text).has_value()) << text;
    }
}

// Every kind of difference, named for a pupil with the parts concerned.
TEST(Unterschied, NamesTheFirstDifferenceInStructure) {
    struct Fall {
        const char* aufgabe;
        const char* term;
        const char* erklaerung;
    };
    const Fall faelle[] = {
        {"a + b", "a + b", ""},
        {"a + b", "", "Im Term (Arbeitsfeld) steht noch nichts. Gebaut werden soll „a + b“."},
        {"( a + 3 ) * x", "a + 3",
         "Dein Term „a + 3“ ist erst ein Teil der Aufgabe. Es fehlt noch „* x“ dahinter."},
        {"5 - ( a + 3 ) * x", "a + 3",
         "Dein Term „a + 3“ ist erst ein Teil der Aufgabe. Es fehlt noch „5 -“ davor und „* x“ "
         "dahinter."},
        {"x * ( a + b )", "x",
         "Dein Term „x“ ist erst ein Teil der Aufgabe. Es fehlt noch „* ( a + b )“ dahinter."},
        // A part by the other structure of the task's text: a + ( b - c ) is written so.
        {"a + b - c", "b - c",
         "Dein Term „b - c“ ist erst ein Teil der Aufgabe. Es fehlt noch „a +“ davor."},
        {"-( a + b )", "a + b",
         "Dein Term „a + b“ ist erst ein Teil der Aufgabe. Es fehlt noch die Gegenzahl davon."},
        {"a + 5", "a + 3", "In der Aufgabe steht 5, in deinem Term 3."},
        {"a - b", "b - a", "In der Aufgabe steht a, in deinem Term b."},
        {"a + b", "a - b",
         "An dieser Stelle steht in der Aufgabe eine Summe „a + b“, in deinem Term eine "
         "Differenz „a - b“."},
        {"( a + b ) * ( c - d )", "( a + b ) * ( c + d )",
         "An dieser Stelle steht in der Aufgabe eine Differenz „c - d“, in deinem Term eine "
         "Summe „c + d“."},
        {"a + b", "b + a",
         "In der Summe stehen die beiden Teile vertauscht: „b + a“ hat zwar denselben Wert wie "
         "„a + b“, ist aber nicht derselbe Term."},
        {"x * ( a + b )", "( a + b ) * x",
         "Im Produkt stehen die beiden Teile vertauscht: „( a + b ) * x“ hat zwar denselben Wert "
         "wie „x * ( a + b )“, ist aber nicht derselbe Term."},
        {"a + b * c", "( a + b ) * c",
         "Es wird anders zusammengefasst: In der Aufgabe wird zuerst „b * c“ gebildet, in deinem "
         "Term zuerst „a + b“."},
        {"-( a + b )", "( -a ) + b",
         "Die Gegenzahl gehört zu einem anderen Teil: In der Aufgabe zu „a + b“, in deinem Term "
         "zu „a“."},
        {"( -a ) * b", "a * b", "In der Aufgabe steht die Gegenzahl „-a“, in deinem Term nur „a“."},
        {"a * b", "-( a * b )",
         "In deinem Term steht die Gegenzahl „-( a * b )“, in der Aufgabe nur „a * b“."},
        {"-a", "-( -a )", "In deinem Term steht die Gegenzahl „-( -a )“, in der Aufgabe nur „-a“."},
        {"-( -a )", "-a",
         "Dein Term „-a“ ist erst ein Teil der Aufgabe. Es fehlt noch die "
         "Gegenzahl davon."},
        {"a + b", "a + b - c",
         "In deinem Term steckt die Aufgabe „a + b“, aber er hat noch mehr: „a + b - c“."},
        {"a + b * c", "a * b + c",
         "An dieser Stelle steht in der Aufgabe „a“, in deinem Term „a * b“."},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(std::string(f.aufgabe) + " / " + f.term);
        EXPECT_EQ(Unterschied(f.aufgabe, f.term), f.erklaerung);
    }
    // A pasted term is quoted by its beginning only.
    EXPECT_EQ(Unterschied("a + b", std::string(100000, 'x')),
              "Dein Term „xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx …“ ist nicht die Aufgabe.");
}

} // namespace
} // namespace quirlan
