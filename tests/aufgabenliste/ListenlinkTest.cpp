#include "aufgabenliste/Listenlink.h"

#include <gtest/gtest.h>

namespace quirlan {
namespace {

// Every byte but the unreserved ones is encoded, so the list comes back exactly as the file held
// it: line ends, '#', '&', '=', '%', umlauts and a byte-order mark.
TEST(Listenlink, CarriesTheListsBytesWholeInTheAddress) {
    const struct {
        const char* adresse;
        std::string inhalt;
        const char* link;
    } faelle[] = {
        {"quirlan.html", "a + 3\n", "quirlan.html#liste=a%20%2B%203%0A"},
        {"https://s.example/q.html#saat=7", "x*y", "https://s.example/q.html#saat=7&liste=x%2Ay"},
        {"q.html", "# Übung\r\n( a - b ) / 2\r\n",
         "q.html#liste=%23%20%C3%9Cbung%0D%0A%28%20a%20-%20b%20%29%20%2F%202%0D%0A"},
        {"q.html",
         "\xEF\xBB\xBF"
         "a&b=c%d~_.",
         "q.html#liste=%EF%BB%BFa%26b%3Dc%25d~_."},
        {"q.html", "", "q.html#liste="},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.inhalt);
        const std::string link = ListenLink(fall.adresse, fall.inhalt);
        EXPECT_EQ(link, fall.link);
        const std::string wert = link.substr(link.find("liste=") + 6);
        EXPECT_EQ(ListeAusLink(wert), fall.inhalt);
    }
    // Lower-case hex digits, as some platforms rewrite them, read the same.
    EXPECT_EQ(ListeAusLink("%c3%9c%2b"), "Ü+");
}

} // namespace
} // namespace quirlan
