#include "protokoll/Protokolldatei.h"

#include "protokoll/Csv.h"
#include "protokoll/Protokoll.h"
#include "protokoll/Zeile.h"

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/resource.h>
#include <vector>

namespace {

namespace fs = std::filesystem;

// A fresh folder per test, removed afterwards.
class Datei : public testing::Test {
protected:
    void SetUp() override {
        std::string muster = (fs::temp_directory_path() / "protokoll-XXXXXX").string();
        ASSERT_NE(mkdtemp(muster.data()), nullptr);
        ordner = muster;
    }
    void TearDown() override { fs::remove_all(ordner); }

    [[nodiscard]] std::string Inhalt(const std::string& name) const {
        std::ifstream datei(ordner + '/' + name, std::ios::binary);
        std::ostringstream text;
        text << datei.rdbuf();
        return text.str();
    }

    std::string ordner;
};

const std::string Kopf =
    std::string(quirlan::ByteOrderMark) + std::string(quirlan::Kopfzeile) + "\r\n";

TEST_F(Datei, KopfUndZeilen) {
    // A new record starts with the byte-order mark and the header; rows follow in their order.
    quirlan::Protokolldatei p;
    ASSERT_EQ(p.Anlegen(ordner, "a.csv"), "");
    EXPECT_EQ(p.Anhaengen("1;2\r\n"), "");
    EXPECT_EQ(p.Anhaengen("3;4\r\n"), "");
    EXPECT_EQ(Inhalt("a.csv"), Kopf + "1;2\r\n3;4\r\n");
    EXPECT_EQ(p.Pfad(), ordner + "/a.csv");
}

TEST_F(Datei, DieUebersichtLiestZurueck) {
    // The overview reads back each row as written, a formula's guard removed again.
    quirlan::Aufgabenstand stand;
    stand.aufgabe = "-( a + b )";
    stand.richtig = true;
    stand.term = stand.aufgabe;
    const std::vector<std::vector<std::string>> zeilen{
        quirlan::Spalten(stand, "=Max; \"der Große\"", {"woche3.txt", 4, 3}),
        quirlan::Spalten({}, "Lena", {}),
    };
    quirlan::Protokolldatei p;
    ASSERT_EQ(p.Anlegen(ordner, "a.csv"), "");
    for (const auto& zeile : zeilen) {
        ASSERT_EQ(p.Anhaengen(quirlan::CsvZeile(zeile)), "");
    }

    const quirlan::Protokoll gelesen = quirlan::ProtokollLesen(Inhalt("a.csv"));
    EXPECT_TRUE(gelesen.istProtokoll);
    EXPECT_TRUE(gelesen.hinweise.empty());
    ASSERT_EQ(gelesen.eintraege.size(), zeilen.size());
    for (std::size_t i = 0; i < zeilen.size(); ++i) {
        EXPECT_EQ(gelesen.eintraege[i].Felder(), zeilen[i]);
    }
}

TEST_F(Datei, NieUeberschreibenNieEinemLinkFolgen) {
    // An existing file or a link at the name is refused and left as it was.
    { std::ofstream(ordner + "/da.csv") << "alt"; }
    std::ofstream(ordner + "/ziel") << "ziel";
    fs::create_symlink(ordner + "/ziel", ordner + "/link.csv");
    for (const char* name : {"da.csv", "link.csv"}) {
        SCOPED_TRACE(name);
        quirlan::Protokolldatei p;
        EXPECT_NE(p.Anlegen(ordner, name), "");
        EXPECT_FALSE(p.Offen());
    }
    EXPECT_EQ(Inhalt("da.csv"), "alt");
    EXPECT_EQ(Inhalt("ziel"), "ziel");
}

TEST_F(Datei, OrdnerPruefen) {
    // A folder that is missing or is a file is named before the game; a usable one passes.
    std::ofstream(ordner + "/datei") << "x";
    EXPECT_EQ(quirlan::OrdnerPruefen(ordner), "");
    EXPECT_NE(quirlan::OrdnerPruefen(ordner + "/fehlt"), "");
    EXPECT_NE(quirlan::OrdnerPruefen(ordner + "/datei"), "");
    quirlan::Protokolldatei p;
    EXPECT_NE(p.Anlegen(ordner + "/fehlt", "a.csv"), "");
}

TEST_F(Datei, VolleFestplatte) {
    // A write that the system refuses (here a file size limit, as a full disk does) is reported,
    // the rows before it stay, and nothing more is written.
    quirlan::Protokolldatei p;
    ASSERT_EQ(p.Anlegen(ordner, "a.csv"), "");
    ASSERT_EQ(p.Anhaengen("1\r\n"), "");
    rlimit alt{};
    getrlimit(RLIMIT_FSIZE, &alt);
    const auto alterFang = std::signal(SIGXFSZ, SIG_IGN);
    rlimit grenze = alt;
    grenze.rlim_cur = Kopf.size() + 3 + 4;
    setrlimit(RLIMIT_FSIZE, &grenze);
    const std::string fehler = p.Anhaengen(std::string(100, 'x') + "\r\n");
    setrlimit(RLIMIT_FSIZE, &alt);
    std::signal(SIGXFSZ, alterFang);

    EXPECT_NE(fehler, "");
    EXPECT_FALSE(p.Offen());
    EXPECT_NE(p.Anhaengen("2\r\n"), "");
    EXPECT_EQ(Inhalt("a.csv"), Kopf + "1\r\nxxxx");
}

} // namespace
