#include "formular/Adresse.h"

#include <gtest/gtest.h>

namespace quirlan {
namespace {

// The page's address asks for a start level as --level does and for a fixed seed; a wrong value
// is said and asks for nothing, and parts the page does not know are left alone.
TEST(Adresse, ReadsLevelAndSeedAsTheCommandLineDoes) {
    const struct {
        const char* anker;
        std::optional<int> level;
        std::optional<std::uint32_t> saat;
        bool meldung;
    } faelle[] = {
        {"", std::nullopt, std::nullopt, false},
        {"#", std::nullopt, std::nullopt, false},
        {"#level=3", 3, std::nullopt, false},
        {"#saat=7", std::nullopt, 7u, false},
        {"#level=5&saat=4294967295", 5, 4294967295u, false},
        {"saat=0&level=1", 1, 0u, false},
        {"#level=6", std::nullopt, std::nullopt, true},
        {"#level=0", std::nullopt, std::nullopt, true},
        {"#level=", std::nullopt, std::nullopt, true},
        {"#saat=4294967296", std::nullopt, std::nullopt, true},
        {"#saat=-1", std::nullopt, std::nullopt, true},
        {"#saat=12a", std::nullopt, std::nullopt, true},
        {"#saat", std::nullopt, std::nullopt, true},
        {"#farbe=rot&level=2", 2, std::nullopt, false},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.anker);
        const Seitenauftrag auftrag = AdresseLesen(fall.anker);
        EXPECT_EQ(auftrag.level, fall.level);
        EXPECT_EQ(auftrag.saat, fall.saat);
        EXPECT_EQ(auftrag.meldung.empty(), !fall.meldung) << auftrag.meldung;
    }
    EXPECT_EQ(AdresseLesen("#saat=x1").meldung,
              "saat nimmt eine ganze Zahl von 0 bis 4294967295, nicht „x1“.");
}

// A teacher's list travels in the address beside the other parts; a broken encoding is said.
TEST(Adresse, ReadsTheListsTextFromItsLink) {
    const Seitenauftrag auftrag = AdresseLesen("#saat=7&liste=a%20%2B%20b%0D%0A%23%26x&level=2");
    EXPECT_EQ(auftrag.liste, "a + b\r\n#&x");
    EXPECT_EQ(auftrag.saat, 7u);
    EXPECT_EQ(auftrag.level, 2);
    EXPECT_TRUE(auftrag.meldung.empty());
    for (const char* kaputt : {"#liste=a%2", "#liste=%zz", "#liste=%"}) {
        SCOPED_TRACE(kaputt);
        const Seitenauftrag falsch = AdresseLesen(kaputt);
        EXPECT_FALSE(falsch.liste);
        EXPECT_EQ(falsch.meldung,
                  "Der Link ist beschädigt: Die Aufgabenliste darin lässt sich nicht lesen.");
    }
}

// The pupil's own choice on this device comes first, then the link's, then the browser's; a
// language the game does not speak counts as none.
TEST(Adresse, ChoosesThePagesLanguage) {
    const struct {
        const char* anker;
        const char* gemerkt;
        std::vector<std::string> browser;
        const char* sprache;
    } faelle[] = {
        {"", "", {"fr", "en-GB"}, "en"},
        {"", "", {"fr"}, "de"},
        {"#sprache=en", "", {"de-DE"}, "en"},
        {"#level=2&sprache=de", "", {"en"}, "de"},
        {"#sprache=fr", "", {"en"}, "en"},
        {"#sprache=en", "de", {"en"}, "de"},
        {"", "en", {"de"}, "en"},
        {"#sprache=en", "xx", {"de"}, "en"},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(std::string(fall.anker) + " / " + fall.gemerkt);
        EXPECT_EQ(Seitensprache(fall.anker, fall.gemerkt, fall.browser), fall.sprache);
    }
    EXPECT_EQ(AdresseLesen("#sprache=fr").meldung, "");
}

} // namespace
} // namespace quirlan
