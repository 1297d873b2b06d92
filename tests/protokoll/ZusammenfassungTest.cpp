#include "protokoll/Zusammenfassung.h"
#include "protokoll/Csv.h"
#include "protokoll/Fortsetzung.h"
#include "protokoll/Zeile.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace quirlan {
namespace {

Aufgabenstand Gespielt(std::string aufgabe, std::optional<bool> richtig, int tipps, int vorher,
                       int nachher) {
    Aufgabenstand s;
    s.aufgabe = std::move(aufgabe);
    s.richtig = richtig;
    s.tipps = tipps;
    s.punkteVorher = vorher;
    s.punkteNachher = nachher;
    return s;
}

// The summary lists each task with its verdict, tips and points won or lost, then the totals;
// a task's text is shown as text, never as markup.
TEST(Zusammenfassung, ZeigtJedeAufgabeUndDieSumme) {
    const std::vector<Aufgabenstand> gespielt{
        Gespielt("a < b & \"c\"", true, 1, 0, 8),
        Gespielt("x * 12 - 7", false, 0, 8, 5),
        Gespielt("y", std::nullopt, 2, 5, 5),
    };
    const std::string html = ZusammenfassungHtml(gespielt);
    const std::string eng =
        "<td align=\"left\" style=\"white-space: nowrap; padding-right: 12px\">";
    const std::string breit = "<td align=\"left\" style=\"padding-right: 12px\">";
    EXPECT_TRUE(html.starts_with("<h3>Deine Aufgaben</h3><table width=\"100%\" cellspacing=\"0\" "
                                 "cellpadding=\"3\"><tr><th align=\"left\""));
    EXPECT_NE(html.find("<tr>" + eng + "1</td>" + breit + "a &lt; b &amp; &quot;c&quot;</td>" +
                        eng + "ja</td>" + eng + "1</td>" + eng + "+8</td></tr>"),
              std::string::npos);
    EXPECT_NE(html.find(eng + "nein</td>" + eng + "0</td>" + eng + "-3</td>"), std::string::npos);
    EXPECT_NE(html.find(eng + "offen</td>" + eng + "2</td>" + eng + "0</td>"), std::string::npos);
    EXPECT_NE(html.find(">zusammen</th><th align=\"left\" style=\"white-space: nowrap; "
                        "padding-right: 12px\">1 von 3</th>"),
              std::string::npos);
    EXPECT_TRUE(html.ends_with("+5</th></tr></table><p>Punkte jetzt: 5</p>"));
    EXPECT_TRUE(ZusammenfassungHtml({}).ends_with("<p>Punkte jetzt: 0</p>"));
}

// The rows a record kept of a list give back the tasks for its summary, the next task's place
// and the points; a generated task's row and a cut row are left out.
TEST(Zusammenfassung, FortsetzungAusDenZeilen) {
    const Herkunft liste{.liste = "Link", .zeile = 3, .nummer = 1};
    const Herkunft zweite{.liste = "Link", .zeile = 4, .nummer = 2};
    std::string zeilen = CsvZeile(Spalten(Gespielt("a; b", true, 1, 0, 8), "Lena", liste)) +
                         CsvZeile(Spalten(Gespielt("z", true, 0, 8, 16), "Lena", {})) +
                         CsvZeile(Spalten(Gespielt("x - 7", false, 2, 8, 5), "Lena", zweite)) +
                         "2026-12-15;Le";
    const Fortsetzung f = FortsetzungAus(zeilen);
    EXPECT_EQ(f.naechste, 2U);
    EXPECT_EQ(f.punkte, 5);
    ASSERT_EQ(f.gespielt.size(), 2U);
    EXPECT_EQ(f.gespielt[0], Gespielt("a; b", true, 1, 0, 8));
    EXPECT_EQ(f.gespielt[1], Gespielt("x - 7", false, 2, 8, 5));
    EXPECT_EQ(FortsetzungAus("").naechste, 0U);
}

} // namespace
} // namespace quirlan
