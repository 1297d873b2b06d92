/*
 * Tests how terms are read and how the first difference between a task and a pupil's term is
 * named. Lesen is checked for the tree it reads. Unterschied's German sentences are compared after
 * Lesbar turns non-breaking spaces into spaces and drops word joiners, while ZitateGanz checks on
 * the raw sentence that no quote can break; SaetzePruefen runs both checks over a table. Erklaeren
 * is checked for the kind and the place it marks in each text, shown in brackets by Markiert, and
 * for giving Unterschied's sentence. The last test covers the kinds' record words and
 * descriptions.
 */
#include "bauplan/Unterschied.h"
#include "bauplan/Termlesen.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <string_view>

namespace quirlan {
namespace {

// A note as it reads on one wide line: its quotes' non-breaking spaces as spaces, without the word
// joiners after "-".
std::string Lesbar(std::string_view satz) {
    std::string lesbar;
    for (std::size_t i = 0; i < satz.size();) {
        if (satz.substr(i, 2) == "\u00A0") {
            lesbar += ' ';
            i += 2;
        } else if (satz.substr(i, 3) == "\u2060") {
            // A word joiner leaves nothing behind, so a quoted negation reads as "-a" again.
            i += 3;
        } else {
            // Every other byte is copied as it stands, so the quote marks and letters such as "ä"
            // pass through one byte at a time and stay intact.
            lesbar += satz[i++];
        }
    }
    return lesbar;
}

// The text with the place marked by "[" and "]".
std::string Markiert(std::string_view text, Stelle stelle) {
    // The place is a byte range from von up to, but not including, bis.
    std::string markiert(text);
    // "]" goes in first, because inserting "[" first would push the end one byte to the right.
    // Example: "a + 5" with von 4 and bis 5 gives "a + 5]" and then "a + [5]"; an empty place at 0
    // in "" gives "[]".
    markiert.insert(stelle.bis, "]");
    markiert.insert(stelle.von, "[");
    return markiert;
}

// A text is read with its brackets as written and, where none are, by the usual precedence from
// the left; what no operation writes is not read.
TEST(Lesen, ReadsByBracketsThenPrecedence) {
    struct Fall {
        const char* text;
        const char* wurzel; // the root's two parts, or its negated part
    };
    // Equal precedence groups from the left, even for "^": "a ^ b ^ c" has "a ^ b" as its left
    // part. Only explicit brackets make "a ^ ( b ^ c )" group to the right.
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
        // The root's text is the whole input, and its parts are nodes found by index, with a
        // negative index for a part that is absent.
        const Lesung::Knoten& w = (*lesung)[lesung->wurzel];
        EXPECT_EQ(w.text, f.text);
        std::string teile;
        // A negation fills only its left part, so "-( a + b )" yields "a + b" with no separator. A
        // lone operand has neither part and yields "".
        if (w.links >= 0) {
            teile += (*lesung)[w.links].text;
        }
        if (w.rechts >= 0) {
            teile += " | " + std::string((*lesung)[w.rechts].text);
        }
        EXPECT_EQ(teile, f.wurzel);
    }
    // These are rejected: an empty text, a dangling operation, an unclosed bracket, two operands
    // with nothing between them, and tokens written without spaces.
    for (const char* text : {"", "a +", "( a + b", "a b", "a+b"}) {
        EXPECT_FALSE(Lesen(text).has_value()) << text;
    }
}

// A task, the pupil's term, and the sentence expected after Lesbar; the sentence is empty when the
// two texts are the same term.
struct Satzfall {
    const char* aufgabe;
    const char* term;
    const char* erklaerung;
};

// Whether no quote of the note can break across lines: no space inside, a word joiner after "-".
bool ZitateGanz(std::string_view satz) {
    // Each quote runs from an opening "„" to the next closing "“". If no closing mark follows,
    // find gives npos and substr takes the rest of the sentence.
    for (std::size_t auf = satz.find("„"); auf != std::string_view::npos;
         auf = satz.find("„", auf + 1)) {
        const std::string_view zitat = satz.substr(auf, satz.find("“", auf) - auf);
        for (std::size_t i = 0; i < zitat.size(); ++i) {
            // A plain space, or a "-" not followed by the three bytes of U+2060, is a place where
            // a line could break. Non-breaking spaces are different bytes and pass.
            if (zitat[i] == ' ' || (zitat[i] == '-' && zitat.substr(i + 1, 3) != "\u2060")) {
                return false;
            }
        }
    }
    return true;
}

// Taking the array by reference lets any table size work. Each case is traced with its task and
// term, and the readable text and the unbreakable quotes are checked on the same raw sentence.
template <std::size_t N> void SaetzePruefen(const Satzfall (&faelle)[N]) {
    for (const Satzfall& f : faelle) {
        SCOPED_TRACE(std::string(f.aufgabe) + " / " + f.term);
        const std::string satz = Unterschied(f.aufgabe, f.term);
        EXPECT_EQ(Lesbar(satz), f.erklaerung);
        EXPECT_TRUE(ZitateGanz(satz)) << satz;
    }
}

// Every kind of difference, named for a pupil with the parts concerned.
TEST(Unterschied, NamesTheFirstDifferenceInStructure) {
    // The cases cover each sentence kind: an empty term, a part still missing text before it,
    // after it, or a negation, a differing operand or operation, swapped parts, other grouping,
    // and a negation at another place. In the last case the first differing place is the task's
    // left operand "a" against the term's "a * b".
    const Satzfall faelle[] = {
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
        {"a + b * c", "a * b + c",
         "An dieser Stelle steht in der Aufgabe „a“, in deinem Term „a * b“."},
    };
    // The over-long term that follows is quoted only by its start, followed by " …", so the note
    // stays short whatever is pasted.
    SaetzePruefen(faelle);
    // A pasted term is quoted by its beginning only.
    EXPECT_EQ(Lesbar(Unterschied("a + b", std::string(100000, 'x'))),
              "Dein Term „xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx …“ ist nicht die Aufgabe.");
}

// Two or more negations at one place are quoted as they stand in each text.
TEST(Unterschied, QuotesStackedNegationsAsWritten) {
    // Negations are never cancelled in pairs. "-( -71 )" is quoted against plain "71", and three
    // stacked negations are quoted against one.
    const Satzfall faelle[] = {
        {"y + 71", "y + ( -( -71 ) )",
         "In deinem Term steht die Gegenzahl „-( -71 )“, in der Aufgabe nur „71“."},
        {"( -( -a ) ) * b", "a * b",
         "In der Aufgabe steht die Gegenzahl „-( -a )“, in deinem Term nur „a“."},
        {"y + ( -a )", "y + ( -( -( -a ) ) )",
         "In deinem Term steht die Gegenzahl „-( -( -a ) )“, in der Aufgabe nur „-a“."},
        {"x * ( -( a + b ) )", "x * ( -( -( -( a + b ) ) ) )",
         "In deinem Term steht die Gegenzahl „-( -( -( a + b ) ) )“, in der Aufgabe nur "
         "„-( a + b )“."},
    };
    SaetzePruefen(faelle);
}

// A term that holds the whole task says so, with what it has more before or after it.
TEST(Unterschied, FindsTheTaskInsideALongerTerm) {
    // The sentence quotes the task and then what is extra before it, after it, or both, each side
    // quoted as one piece.
    const Satzfall faelle[] = {
        {"64 - ( -23 ) * k", "y + 64 - ( -23 ) * k",
         "In deinem Term steckt die Aufgabe „64 - ( -23 ) * k“, aber er hat noch mehr: „y +“ "
         "davor."},
        {"a + b", "a + b - c",
         "In deinem Term steckt die Aufgabe „a + b“, aber er hat noch mehr: „- c“ dahinter."},
        {"a * b", "c : ( a * b ) + d",
         "In deinem Term steckt die Aufgabe „a * b“, aber er hat noch mehr: „c :“ davor und „+ d“ "
         "dahinter."},
    };
    SaetzePruefen(faelle);
}

// A swap is named for every operation, with what it does to the value.
TEST(Unterschied, NamesEverySwapWithItsEffectOnTheValue) {
    // Only the innermost swapped part is quoted, as in "a : b" inside "x * ( a : b )". With
    // numbers the value decides: "2 ^ 4" and "4 ^ 2" are both 16, while "3 : 2" and "2 : 3"
    // differ. With variables, "( -y ) : y" and "y : ( -y )" are both -1 for any y other than 0,
    // and "2 * x - x * 2" and its swap are both 0.
    const Satzfall faelle[] = {
        {"( -b ) - 29", "29 - ( -b )",
         "In der Differenz stehen die beiden Teile vertauscht: „29 - ( -b )“ hat einen anderen "
         "Wert als „( -b ) - 29“."},
        {"a - b", "b - a",
         "In der Differenz stehen die beiden Teile vertauscht: „b - a“ hat einen anderen Wert als "
         "„a - b“."},
        {"x * ( a : b )", "x * ( b : a )",
         "Im Quotienten stehen die beiden Teile vertauscht: „b : a“ hat einen anderen Wert als "
         "„a : b“."},
        {"x ^ 2", "2 ^ x",
         "In der Potenz stehen die beiden Teile vertauscht: „2 ^ x“ hat einen anderen Wert als "
         "„x ^ 2“."},
        // Numbers whose swap keeps the value.
        {"2 ^ 4", "4 ^ 2",
         "In der Potenz stehen die beiden Teile vertauscht: „4 ^ 2“ hat zwar denselben Wert wie "
         "„2 ^ 4“, ist aber nicht derselbe Term."},
        {"( -3 ) : 3", "3 : ( -3 )",
         "Im Quotienten stehen die beiden Teile vertauscht: „3 : ( -3 )“ hat zwar denselben Wert "
         "wie „( -3 ) : 3“, ist aber nicht derselbe Term."},
        {"( 2 + 2 ) ^ 4", "4 ^ ( 2 + 2 )",
         "In der Potenz stehen die beiden Teile vertauscht: „4 ^ ( 2 + 2 )“ hat zwar denselben "
         "Wert wie „( 2 + 2 ) ^ 4“, ist aber nicht derselbe Term."},
        {"( 5 - 5 ) - 0", "0 - ( 5 - 5 )",
         "In der Differenz stehen die beiden Teile vertauscht: „0 - ( 5 - 5 )“ hat zwar denselben "
         "Wert wie „( 5 - 5 ) - 0“, ist aber nicht derselbe Term."},
        {"2 ^ 100", "100 ^ 2",
         "In der Potenz stehen die beiden Teile vertauscht: „100 ^ 2“ hat einen anderen Wert als "
         "„2 ^ 100“."},
        {"3 : 2", "2 : 3",
         "Im Quotienten stehen die beiden Teile vertauscht: „2 : 3“ hat einen anderen Wert als "
         "„3 : 2“."},
        // Parts with variables whose swap keeps the value, by the value check.
        {"( -y ) : y", "y : ( -y )",
         "Im Quotienten stehen die beiden Teile vertauscht: „y : ( -y )“ hat zwar denselben Wert "
         "wie „( -y ) : y“, ist aber nicht derselbe Term."},
        {"2 * x - x * 2", "x * 2 - 2 * x",
         "In der Differenz stehen die beiden Teile vertauscht: „x * 2 - 2 * x“ hat zwar denselben "
         "Wert wie „2 * x - x * 2“, ist aber nicht derselbe Term."},
        {"( a + b ) ^ ( b + a )", "( b + a ) ^ ( a + b )",
         "In der Potenz stehen die beiden Teile vertauscht: „( b + a ) ^ ( a + b )“ hat zwar "
         "denselben Wert wie „( a + b ) ^ ( b + a )“, ist aber nicht derselbe Term."},
        {"x * ( a - a * 1 ) : 1", "x * ( a * 1 - a ) : 1",
         "In der Differenz stehen die beiden Teile vertauscht: „a * 1 - a“ hat zwar denselben "
         "Wert wie „a - a * 1“, ist aber nicht derselbe Term."},
    };
    SaetzePruefen(faelle);
}

// Quotes are cut between tokens and characters, and never break across lines.
TEST(Unterschied, QuotesWithZitat) {
    // The long term is cut after whole tokens ("j ^" here), so no token is split, and " …" marks
    // the cut.
    EXPECT_EQ(Lesbar(Unterschied("z", "a + b + c + d + e + f + g + h + i + j ^ 42 + k")),
              "An dieser Stelle steht in der Aufgabe „z“, in deinem Term „a + b + c + d + e + f + "
              "g + h + i + j ^ …“.");
    // ae holds "x" and 30 "ä", each two bytes in UTF-8, so 61 bytes in all. ae19 stops after 19
    // "ä", at 39 bytes, which is where the cut is expected: between characters, never inside an
    // "ä".
    std::string ae = "x";
    std::string ae19 = "x";
    for (int i = 0; i < 30; ++i) {
        ae += "ä";
        ae19 += i < 19 ? "ä" : "";
    }
    // Checked on the raw sentence: the ellipsis is tied to the quoted text by a non-breaking
    // space.
    EXPECT_EQ(Unterschied("a", ae), "Dein Term „" + ae19 + "\u00A0…“ ist nicht die Aufgabe.");
    // In raw text a quoted minus is followed by U+2060, and the spaces around an operation are
    // U+00A0. A binary minus therefore carries its word joiner before the following non-breaking
    // space.
    const std::string satz = Unterschied("( -a ) * b", "a * b");
    EXPECT_EQ(satz, "In der Aufgabe steht die Gegenzahl „-\u2060a“, in deinem Term nur „a“.");
    EXPECT_EQ(Unterschied("a + b", "a - b"),
              "An dieser Stelle steht in der Aufgabe eine Summe „a\u00A0+\u00A0b“, in deinem Term "
              "eine Differenz „a\u00A0-\u2060\u00A0b“.");
}

// The kind and the differing part in each text, for marking them: the part as Lesen reads it.
TEST(Erklaeren, MarksTheDifferingPartInBothTexts) {
    // inAufgabe and imTerm hold each text with the expected place in brackets, as Markiert writes
    // it.
    struct Fall {
        const char* aufgabe;
        const char* term;
        Unterschiedsart art;
        const char* inAufgabe;
        const char* imTerm;
    };
    using U = Unterschiedsart;
    // A part's own brackets lie outside its place, as in "( [a + b] ) * c". For a missing part,
    // the task's place is the part the term goes into next, so "5 - [( a + 3 ) * x]" rather than
    // the whole task. For a term with extra text, the term's place is where the task sits inside
    // it.
    const Fall faelle[] = {
        {"a + b", "", U::Fehlt, "[a + b]", "[]"},
        // The part the pupil's term goes into next.
        {"5 - ( a + 3 ) * x", "a + 3", U::Fehlt, "5 - [( a + 3 ) * x]", "[a + 3]"},
        {"a + b - c", "b - c", U::Fehlt, "[a + b - c]", "[b - c]"},
        {"-( -a )", "-a", U::Fehlt, "[-( -a )]", "[-a]"},
        {"a + b", "a + b - c", U::Zuviel, "[a + b]", "[a + b] - c"},
        {"64 - ( -23 ) * k", "y + 64 - ( -23 ) * k", U::Zuviel, "[64 - ( -23 ) * k]",
         "y + [64 - ( -23 ) * k]"},
        {"a + b", "( a + b ) * c", U::Zuviel, "[a + b]", "( [a + b] ) * c"},
        {"a + 5", "a + 3", U::Operand, "a + [5]", "a + [3]"},
        {"( a + b ) * ( c - d )", "( a + b ) * ( c + d )", U::Rechenart, "( a + b ) * ( [c - d] )",
         "( a + b ) * ( [c + d] )"},
        {"( -b ) - 29", "29 - ( -b )", U::Vertauscht, "[( -b ) - 29]", "[29 - ( -b )]"},
        {"x * ( a - b )", "x * ( b - a )", U::Vertauscht, "x * ( [a - b] )", "x * ( [b - a] )"},
        {"a + b * c", "( a + b ) * c", U::Gruppierung, "a + [b * c]", "( [a + b] ) * c"},
        {"y + 71", "y + ( -( -71 ) )", U::Vorzeichen, "y + [71]", "y + ( [-( -71 )] )"},
        {"( -a ) * b", "a * b", U::Vorzeichen, "( [-a] ) * b", "[a] * b"},
        {"-( a + b )", "( -a ) + b", U::Vorzeichen, "[-( a + b )]", "( [-a] ) + b"},
        {"a * b", "-( a * b )", U::Vorzeichen, "[a * b]", "[-( a * b )]"},
        {"( a + b ) ^ 2", "a ^ 2 + b ^ 2", U::Verteilt, "[( a + b ) ^ 2]", "[a ^ 2 + b ^ 2]"},
        {"x + ( a * b ) ^ 3", "x + a ^ 3 * b ^ 3", U::Verteilt, "x + [( a * b ) ^ 3]",
         "x + [a ^ 3 * b ^ 3]"},
        {"( a + b ) ^ 2", "a ^ 2 + b ^ 3", U::Rechenart, "[( a + b ) ^ 2]", "[a ^ 2 + b ^ 3]"},
        {"a + b * c", "a * b + c", U::Sonstiges, "[a] + b * c", "[a * b] + c"},
        {"a + b", "a+b", U::Sonstiges, "[a + b]", "[a+b]"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(std::string(f.aufgabe) + " / " + f.term);
        const auto e = Erklaeren(f.aufgabe, f.term);
        ASSERT_TRUE(e.has_value());
        EXPECT_EQ(ArtName(e->art), ArtName(f.art));
        EXPECT_EQ(Markiert(f.aufgabe, e->inAufgabe), f.inAufgabe);
        EXPECT_EQ(Markiert(f.term, e->imTerm), f.imTerm);
        // Erklaeren's sentence must be exactly the one Unterschied gives for the same pair.
        EXPECT_EQ(e->satz, Unterschied(f.aufgabe, f.term));
    }
    // Equal texts have no difference to explain, so no value comes back.
    EXPECT_FALSE(Erklaeren("a + b", "a + b").has_value());
}

// A power spread over the parts of a sum is named as such, with the whole it belongs to.
TEST(Unterschied, NamesAPowerSpreadOverItsParts) {
    // A spread power is found over a sum and over a difference inside a product. When the
    // exponents differ, as "a ^ 2 + b ^ 3" in the Erklaeren table, the kind is Rechenart instead.
    const Satzfall faelle[] = {
        {"( a + b ) ^ 2", "a ^ 2 + b ^ 2",
         "Die Potenz gehört zu „a + b“ als Ganzem; in deinem Term ist sie auf die Teile verteilt: "
         "„a ^ 2 + b ^ 2“."},
        {"( x - 3 ) ^ 2 * y", "( x ^ 2 - 3 ^ 2 ) * y",
         "Die Potenz gehört zu „x - 3“ als Ganzem; in deinem Term ist sie auf die Teile verteilt: "
         "„x ^ 2 - 3 ^ 2“."},
    };
    SaetzePruefen(faelle);
}

// Each kind has its record word, read back as the kind; older records' words read as the kind
// they meant, and every kind has a teacher's description of its own.
TEST(Unterschiedsart, WordsOfRecordsAndTeachers) {
    using U = Unterschiedsart;
    // All nine kinds are covered. Each name must read back as its own kind, and insert fails on a
    // description already in the set, so no two kinds may share one.
    const U arten[] = {U::Vertauscht, U::Rechenart, U::Operand, U::Vorzeichen, U::Gruppierung,
                       U::Verteilt,   U::Fehlt,     U::Zuviel,  U::Sonstiges};
    std::set<std::string> beschreibungen;
    for (const U art : arten) {
        SCOPED_TRACE(std::string(ArtName(art)));
        EXPECT_EQ(ArtAusName(ArtName(art)), art);
        EXPECT_TRUE(beschreibungen.insert(ArtBeschreibung(art)).second);
    }
    // Words from older records map onto the current kinds, with "leer" and "teil" both landing on
    // Fehlt.
    const std::pair<const char*, U> alt[] = {
        {"leer", U::Fehlt},
        {"teil", U::Fehlt},
        {"mehr", U::Zuviel},
        {"operand", U::Operand},
        {"rechenart", U::Rechenart},
        {"vertauscht", U::Vertauscht},
        {"gruppierung", U::Gruppierung},
        {"gegenzahl", U::Vorzeichen},
        {"anders", U::Sonstiges},
    };
    for (const auto& [wort, art] : alt) {
        EXPECT_EQ(ArtAusName(wort), art) << wort;
    }
    // Matching is exact: an empty word gives no kind, and so does a kind's name written with a
    // capital.
    EXPECT_EQ(ArtAusName(""), std::nullopt);
    EXPECT_EQ(ArtAusName("Vertauscht"), std::nullopt);
    EXPECT_EQ(ArtBeschreibung(U::Verteilt), "Potenz auf die Teile verteilt");
}

} // namespace
} // namespace quirlan
