/*
 * Checks that the core's sentences come out in English once a translator is set. A table pairs
 * each context and German text with its English, and InsEnglische searches that table. The fixture
 * installs the lookup before each test and passes nullptr after it. The test compares an
 * explanation of a difference, a step's label and a finding against the expected English, with the
 * core's non-breaking spaces and word joiners kept inside the quotes.
 */
#include "bauplan/Bauplan.h"
#include "bauplan/Unterschied.h"
#include "texte/Texte.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace quirlan {
namespace {

// The English of the texts below, as the translation file has it.
struct Eintrag {
    std::string_view kontext;
    std::string_view deutsch;
    const char* englisch;
};
constexpr Eintrag Englisch[] = {
    {"Zitat", "„%1“", "“%1”"},
    {"Unterschied", "An dieser Stelle steht in der Aufgabe %1, in deinem Term %2.",
     "At this point, the task has %1 and your term has %2."},
    {"Unterschied", "eine Summe %1", "a sum %1"},
    {"Unterschied", "ein Produkt %1", "a product %1"},
    {"Unterschied", "In der Differenz", "In the difference"},
    {"Unterschied", "%1 stehen die beiden Teile vertauscht: %2 hat einen anderen Wert als %3.",
     "%1, the two parts are swapped: %2 has a different value from %3."},
    {"Unterschied", "Dein Term %1 ist erst ein Teil der Aufgabe. Es fehlt noch %2.",
     "Your term %1 is only a part of the task. Still missing: %2."},
    {"Unterschied", "%1 davor und %2 dahinter", "%1 before it and %2 after it"},
    {"Bauplan", "positive Zahl eintippen: %1", "Type positive number: %1"},
    {"Bauplan", "Zahl übernehmen", "Take number"},
    {"Bauplan", "Klammer ohne Gegenstück an Stelle %1",
     "bracket without its partner at position %1"},
};

// Linear search over the table: a pair must match both its context and its German text exactly,
// and a pair that is not listed gives an empty string.
std::string InsEnglische(const char* kontext, const char* deutsch) {
    for (const Eintrag& e : Englisch) {
        if (e.kontext == kontext && e.deutsch == deutsch) {
            return e.englisch;
        }
    }
    return {};
}

class InEnglisch : public ::testing::Test {
protected:
    void SetUp() override { UebersetzerSetzen(InsEnglische); }
    void TearDown() override { UebersetzerSetzen(nullptr); }
};

// The core's sentences are made whole in the language set: its words, its quote marks, the parts
// in its places, and the quotes still unbreakable.
TEST_F(InEnglisch, SaysExplanationsStepsAndFindingsInTheLanguageSet) {
    struct Fall {
        std::string text;
        std::string englisch;
    };
    // In "57, Take number" the step's label joins two translated entries with ", ". In "position
    // 5" the count starts at 1: in "a + ( b" the unmatched "(" is the fifth byte.
    const Fall faelle[] = {
        {Unterschied("a + b", "a * b"), "At this point, the task has a sum “a\u00A0+\u00A0b” and "
                                        "your term has a product “a\u00A0*\u00A0b”."},
        {Unterschied("a - b", "b - a"),
         "In the difference, the two parts are swapped: “b\u00A0-\u2060\u00A0a” has a different "
         "value from “a\u00A0-\u2060\u00A0b”."},
        {Unterschied("5 - a * x", "a"), "Your term “a” is only a part of the task. Still missing: "
                                        "“5\u00A0-\u2060” before it and “*\u00A0x” after it."},
        {Bezeichnung({Aktion::ZahlUebernehmen, "57"}), "Type positive number: 57, Take number"},
        {BefundText(Planen("a + ( b"), "a + ( b"), "bracket without its partner at position 5"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.englisch);
        EXPECT_EQ(f.text, f.englisch);
    }
}

} // namespace
} // namespace quirlan
