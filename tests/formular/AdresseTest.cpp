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

} // namespace
} // namespace quirlan
