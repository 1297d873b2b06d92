#include "aufgabenliste/Aufgabenzeile.h"
#include "aufgabenliste/Aufgabenliste.h"
#include "aufgabenliste/Umschreiben.h"
#include "aufgabenliste/Zeilenbreite.h"

#include "LockereZeilen.h"

#include "bauplan/Bauplan.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace quirlan {
namespace {

using Art = Zeilenbefund::Art;

constexpr const char* KeinZeichen = " ist keine Variable, keine Zahl, kein Rechenzeichen und keine "
                                    "Klammer (dazwischen steht immer genau ein Leerzeichen)";

struct Vorschlagsfall {
    const char* zeile;
    std::string grund;
    std::optional<std::string> korrektur;
};

// A refused line names the spelling the game would show, where that spelling is a task the game
// can build and show; otherwise the reason stands alone.
TEST(ZeilePruefen, SuggestsTheGamesSpellingWhereItIsSure) {
    const std::vector<Vorschlagsfall> faelle = {
        {"(a + b) * c",
         std::string("„(a“ an Stelle 1") + KeinZeichen + "; Vorschlag: „( a + b ) * c“",
         "( a + b ) * c"},
        {"a+b*c", std::string("„a+b*c“ an Stelle 1") + KeinZeichen + "; Vorschlag: „a + b * c“",
         "a + b * c"},
        // The planner's reason already names the spelling.
        {"a - ( b )", "so schreibt keine Aktion diesen Term; gebaut heißt er „a - b“", "a - b"},
        {" a + b", "Leerzeichen am Anfang; Vorschlag: „a + b“", "a + b"},
        {"a +  b", "doppeltes Leerzeichen an Stelle 4; Vorschlag: „a + b“", "a + b"},
        {"(-b)-29",
         std::string("„(-b)-29“ an Stelle 1") + KeinZeichen + "; Vorschlag: „( -b ) - 29“",
         "( -b ) - 29"},
        {"a*-b", std::string("„a*-b“ an Stelle 1") + KeinZeichen + "; Vorschlag: „a * ( -b )“",
         "a * ( -b )"},
        {"a\t+ b", std::string("„a\t+“ an Stelle 1") + KeinZeichen + "; Vorschlag: „a + b“",
         "a + b"},
        // What word processors set: the game's signs instead.
        {"a/b", std::string("„a/b“ an Stelle 1") + KeinZeichen + "; Vorschlag: „a : b“", "a : b"},
        {"2·x − y×3",
         std::string("„2·x“ an Stelle 1") + KeinZeichen + "; Vorschlag: „2 * x - y * 3“",
         "2 * x - y * 3"},
        {"a² + (b−1)³",
         std::string("„a²“ an Stelle 1") + KeinZeichen + "; Vorschlag: „a ^ 2 + ( b - 1 ) ^ 3“",
         "a ^ 2 + ( b - 1 ) ^ 3"},
        {"(−2)²", std::string("„(−2)²“ an Stelle 1") + KeinZeichen + "; Vorschlag: „( -2 ) ^ 2“",
         "( -2 ) ^ 2"},
        {"  # Kommentar",
         "ein Kommentar beginnt mit # ganz am Anfang der Zeile, hier stehen Leerzeichen davor",
         "# Kommentar"},
        {"\t#",
         "ein Kommentar beginnt mit # ganz am Anfang der Zeile, hier stehen Leerzeichen davor",
         "#"},

        // No sure fix where the game's spelling reads as another term: it is named, with what
        // changes.
        {"b+( b+y )",
         std::string("„b+(“ an Stelle 1") + KeinZeichen +
             "; das Spiel schreibt diesen Term „b + b + y“, aber das ist keine sichere Korrektur: "
             "ohne Klammern wird dort zuerst „b + b“ gerechnet statt „b + y“, ein anderer Term",
         std::nullopt},
        {"a*(b:c)",
         std::string("„a*(b:c)“ an Stelle 1") + KeinZeichen +
             "; das Spiel schreibt diesen Term „a * b : c“, aber das ist keine sichere Korrektur: "
             "ohne Klammern wird dort zuerst „a * b“ gerechnet statt „b : c“, ein anderer Term",
         std::nullopt},
        {"a*(b:c*d)",
         std::string("„a*(b:c*d)“ an Stelle 1") + KeinZeichen +
             "; das Spiel schreibt diesen Term „a * b : c * d“, aber das ist keine sichere "
             "Korrektur: ohne Klammern wird dort zuerst „a * b“ gerechnet statt „b : c * d“, ein "
             "anderer Term",
         std::nullopt},
        {"b + ( b + y )",
         "so schreibt keine Aktion diesen Term; gebaut heißt er „b + b + y“; das Spiel schreibt "
         "diesen Term „b + b + y“, aber das ist keine sichere Korrektur: ohne Klammern wird dort "
         "zuerst „b + b“ gerechnet statt „b + y“, ein anderer Term",
         std::nullopt},
        // A minus before a power is read two ways.
        {"-2^2",
         std::string("„-2^2“ an Stelle 1") + KeinZeichen +
             "; keine sichere Korrektur: ein Minus vor einer Potenz lässt sich zweifach lesen, als "
             "„( -2 ) ^ 2“ (die Gegenzahl potenziert) oder, wie meist gemeint, als „-( 2 ^ 2 )“ "
             "(die Gegenzahl der Potenz); bitte mit Klammern schreiben",
         std::nullopt},
        {"x*−a²",
         std::string("„x*−a²“ an Stelle 1") + KeinZeichen +
             "; keine sichere Korrektur: ein Minus vor einer Potenz lässt sich zweifach lesen, als "
             "„( -a ) ^ 2“ (die Gegenzahl potenziert) oder, wie meist gemeint, als „-( a ^ 2 )“ "
             "(die Gegenzahl der Potenz); bitte mit Klammern schreiben",
         std::nullopt},

        // No sure fix: unpaired, unreadable, too deep or too wide even when spelled right.
        {"( a + b", "Klammer ohne Gegenstück an Stelle 1", std::nullopt},
        {"a ? b", std::string("„?“ an Stelle 3") + KeinZeichen, std::nullopt},
        {"2a + b", std::string("„2a“ an Stelle 1") + KeinZeichen, std::nullopt},
        {"(a+b)*(c+d)+(e+f)*(g+h)",
         std::string("„(a+b)*(c+d)+(e+f)*(g+h)“ an Stelle 1") + KeinZeichen, std::nullopt},
        {"a+b+c+d+e+f+g+h+i+j+k+l+m+n+o+p+q+r+s+t+u+v+w",
         std::string("„a+b+c+d+e+f+g+h+i+j+k+l+m+n+o+p+q+r+s+t+u+v+w“ an Stelle 1") + KeinZeichen,
         std::nullopt},
    };
    for (const Vorschlagsfall& fall : faelle) {
        SCOPED_TRACE(fall.zeile);
        const Zeilenbefund befund = ZeilePruefen(fall.zeile);
        EXPECT_EQ(befund.art, Art::Falsch);
        EXPECT_EQ(befund.grund, fall.grund);
        EXPECT_EQ(befund.korrektur, fall.korrektur);
    }
}

// Every sure fix reads as the term the loosely written line means, on many lines made at random:
// any spacing, the signs of word processors, brackets also where they are not needed.
TEST(ZeilePruefen, MakesNoSureFixThatChangesTheTerm) {
    LockereZeilen zeilen(2024);
    int sicher = 0;
    for (int i = 0; i < 4000; ++i) {
        const LockereZeile z = zeilen.Naechste();
        const Zeilenbefund befund = ZeilePruefen(z.zeile);
        if (befund.art != Art::Falsch || !befund.korrektur) {
            continue;
        }
        SCOPED_TRACE(z.zeile + "  ->  " + *befund.korrektur);
        ++sicher;
        const auto lesung = Lesen(*befund.korrektur);
        ASSERT_TRUE(lesung);
        EXPECT_EQ(Klammerform(*lesung, lesung->wurzel), z.baum);
    }
    EXPECT_GT(sicher, 1000); // the lines are such as the checker fixes
}

struct Warnfall {
    const char* zeile;
    std::vector<std::string> warnungen;
};

// A number the input field takes but nobody writes is played as it stands, with a warning.
TEST(ZeilePruefen, WarnsOfNumbersThatLookLikeTypos) {
    const auto warnung = [](const std::string& zahl) {
        return "die Zahl „" + zahl +
               "“ sieht nach einem Tippfehler aus (das Spiel nimmt sie so, wie sie dasteht; eine "
               "Zahl hat sonst höchstens ein Komma, und danach Ziffern)";
    };
    const std::vector<Warnfall> faelle = {
        {"2,5 + 1.000 * 0", {}},
        {"2.., + a", {warnung("2..,")}},
        {"3, * x", {warnung("3,")}},
        {"a + ( -1,5.2 ) - 7.", {warnung("1,5.2"), warnung("7.")}},
    };
    for (const Warnfall& fall : faelle) {
        SCOPED_TRACE(fall.zeile);
        const Zeilenbefund befund = ZeilePruefen(fall.zeile);
        EXPECT_EQ(befund.art, Art::Aufgabe);
        EXPECT_EQ(befund.warnungen, fall.warnungen);
    }
}

// A task is taken when the label shows it whole at the smallest size: sixty characters of ordinary
// terms fit, a line a little wider does not.
TEST(ZeilePruefen, TakesWhatTheLabelShowsWhole) {
    for (const std::string aufgabe : {
             "( a + b ) * ( c - d ) + e : ( f - g ) ^ 2 - ( h + 10 ) * xyz",
             "a * x ^ 2 + b * x + c - ( m + n ) * ( m - n ) + 300 * mw : k",
             "( ( -3 ) + 7 ) * 5 - ( ( -12 ) + 4 ) : 2 + 100 * ( z - 1,5 )",
         }) {
        SCOPED_TRACE(aufgabe);
        ASSERT_EQ(aufgabe.size(), 60U);
        EXPECT_EQ(ZeilePruefen(aufgabe).art, Art::Aufgabe);
    }
    std::string breit = "w";
    while (Textbreite(breit) <= Zeilenbreite) {
        breit += " + w";
    }
    ASSERT_TRUE(BauplanFinden(breit));
    EXPECT_EQ(ZeilePruefen(breit).grund,
              "passt nicht in die Zeile der Aufgabe, auch in kleinster Schrift nicht: Aufgaben wie "
              "diese dürfen etwa " +
                  std::to_string(breit.size() * Zeilenbreite / Textbreite(breit)) +
                  " Zeichen lang sein, diese hat " + std::to_string(breit.size()));
}

// Each task keeps its line in the file, and a warning names its line.
TEST(ListeLesen, KeepsEachTasksLineAndItsWarnings) {
    const Aufgabenliste liste = ListeLesen("# Liste\r\na + b\r\n\r\n2.., * c\r\nx\r\n");
    EXPECT_EQ(liste.aufgaben, (std::vector<std::string>{"a + b", "2.., * c", "x"}));
    EXPECT_EQ(liste.zeilen, (std::vector<std::size_t>{2, 4, 5}));
    ASSERT_EQ(liste.warnungen.size(), 1U);
    EXPECT_TRUE(liste.warnungen[0].starts_with("Zeile 4, „2.., * c“: die Zahl „2..,“"));
}

// The list written back has each line with a sure fix fixed and every other line as it stood,
// comments and blank lines included; a file that is no text gives nothing.
TEST(Korrigiert, FixesWhatIsSureAndKeepsTheRest) {
    EXPECT_EQ(
        Korrigiert("\xEF\xBB\xBF# Klasse 7b\r\n\r\n  # eingerückt\r\n(a + b) * c\r\na - ( b )  "
                   "\r\n( a + b\r\na+b*c\r\nx ? y\r\n2.., + a"),
        "# Klasse 7b\n\n# eingerückt\n( a + b ) * c\na - b\n( a + b\na + b * c\nx ? y\n2.., "
        "+ a\n");
    EXPECT_EQ(Korrigiert(""), "");
    // A spelling that changes the term is not written.
    EXPECT_EQ(Korrigiert("a·b\nb+( b+y )\n-2²\n"), "a * b\nb+( b+y )\n-2²\n");
    EXPECT_EQ(Korrigiert(std::string_view("a\0b", 3)), std::nullopt);
}

} // namespace
} // namespace quirlan
