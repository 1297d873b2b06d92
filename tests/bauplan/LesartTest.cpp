// Among equally cheap builds, plans and tips take the structure a reader reads in the text: the
// tree that is drawn for it.
#include "bauplan/Termlesen.h"
#include "bauplan/Tipp.h"

#include <gtest/gtest.h>

namespace quirlan {
namespace {

// Whether the working term was built as the text reads.
bool WieGelesen(std::string_view text, const AufbauStapel& stapel) {
    const auto gelesen = Lesen(text);
    const Aufbau* aufbau = stapel.AufbauVon(0);
    const auto gebaut = aufbau != nullptr ? Gebaut(stapel.Mem0.Text, *aufbau) : std::nullopt;
    return stapel.Mem0.Text == text && gelesen && gebaut && GleicherTerm(*gebaut, *gelesen);
}

// Texts that several structures write alike, each with a build as the text reads that is among
// the cheapest, some of them only with exchanges.
constexpr const char* MehrereLesarten[] = {
    "c + h * k - t",
    "n + v + u",
    "a * b : c",
    "a - b + c * d",
    "x : y * z - 3 + w",
    "2 * a + 3 * b - c : d",
    "( a + b ) * c - d : e + f",
    "a ^ b * c ^ d + e * f * g - h",
    "( -a ) + b - ( -c ) * d",
};

TEST(Lesart, PlansBuildTheTreeTheTextShows) {
    for (const char* text : MehrereLesarten) {
        SCOPED_TRACE(text);
        const auto plan = BauplanFinden(text);
        ASSERT_TRUE(plan.has_value());
        AufbauStapel stapel;
        for (const Schritt& s : *plan) {
            Ausfuehren(stapel, s);
        }
        EXPECT_TRUE(WieGelesen(text, stapel));
    }
}

// Tip after tip from the empty stack builds the same tree as the plan, at the plan's cost.
TEST(Lesart, TipsBuildTheTreeTheTextShows) {
    for (const char* text : MehrereLesarten) {
        SCOPED_TRACE(text);
        const auto plan = BauplanFinden(text);
        ASSERT_TRUE(plan.has_value());
        AufbauStapel stapel;
        std::size_t schritte = 0;
        for (auto weg = WegZurAufgabe(text, stapel, false); weg && !weg->plan.empty();
             weg = WegZurAufgabe(text, stapel, false)) {
            ASSERT_LT(schritte++, plan->size());
            Ausfuehren(stapel, weg->plan.front());
        }
        EXPECT_EQ(schritte, plan->size());
        EXPECT_TRUE(WieGelesen(text, stapel));
    }
}

} // namespace
} // namespace quirlan
