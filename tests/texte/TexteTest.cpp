#include "texte/Texte.h"
#include "texte/Sprachwahl.h"

#include <gtest/gtest.h>

#include <cstring>

namespace quirlan {
namespace {

// Parts go where the text says, in any order, and what they hold is never read as a place.
TEST(Texte, EinsetzenSetztJedenTeilAnSeineStelle) {
    struct Fall {
        std::string_view muster;
        std::initializer_list<std::string_view> teile;
        std::string_view text;
    };
    const Fall faelle[] = {
        {"In der Aufgabe steht %1, in deinem Term %2.",
         {"a", "b"},
         "In der Aufgabe steht a, in deinem Term b."},
        {"%2 before %1", {"a", "b"}, "b before a"},
        {"%1 und %1", {"x"}, "x und x"},
        {"%1", {"%2"}, "%2"},                            // a part's own "%2" stays
        {"100 % sicher, %3", {"a"}, "100 % sicher, %3"}, // no such part: as written
        {"am Ende %", {}, "am Ende %"},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.muster);
        EXPECT_EQ(Einsetzen(fall.muster, fall.teile), fall.text);
    }
}

// Without a translator, and for a text the translator does not know, the German text is shown.
TEST(Texte, OhneUebersetzungBleibtDerDeutscheText) {
    EXPECT_EQ(Uebersetzt("Test", "Hallo"), "Hallo");
    UebersetzerSetzen([](const char*, const char* deutsch) -> std::string {
        return std::strcmp(deutsch, "Hallo") == 0 ? "Hello" : "";
    });
    EXPECT_EQ(Uebersetzt("Test", "Hallo"), "Hello");
    EXPECT_EQ(Uebersetzt("Test", "Tschüss"), "Tschüss");
    UebersetzerSetzen(nullptr);
    EXPECT_EQ(Uebersetzt("Test", "Hallo"), "Hallo");
}

// The language asked for is the last "de" or "en" after --sprache, wherever it stands, even
// beside a mistake.
TEST(Sprachwahl, FindsTheLanguageAskedFor) {
    struct Fall {
        std::vector<std::string> argumente;
        const char* sprache;
    };
    const Fall faelle[] = {
        {{"-l", "3"}, ""},
        {{"--sprache", "en", "-l", "3"}, "en"},
        {{"--farbe", "--sprache=en"}, "en"},
        {{"--sprache=en", "--sprache", "de"}, "de"},
        {{"--sprache", "en", "--sprache", "fr"}, "en"},
        {{"--sprache"}, ""},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(::testing::PrintToString(f.argumente));
        EXPECT_EQ(SpracheGefragt(f.argumente), f.sprache);
    }
}

// The first wished language Quirlan speaks wins, by its language alone; German where none is.
TEST(Sprachwahl, ErsteGesprocheneSpracheAusDerListe) {
    struct Fall {
        std::vector<std::string> wuensche;
        const char* sprache;
    };
    const Fall faelle[] = {
        {{"en-US", "de"}, "en"},
        {{"fr-FR", "en_GB", "de"}, "en"},
        {{"de-AT", "en"}, "de"},
        {{"fr", "it"}, "de"},
        {{}, "de"},
        {{"eng", "english"}, "de"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.wuensche.empty() ? "" : f.wuensche.front());
        EXPECT_EQ(ErsteSprache(f.wuensche), f.sprache);
    }
}

} // namespace
} // namespace quirlan
