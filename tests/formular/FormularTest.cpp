#include "formular/Formular.h"
#include "formular/Elementnamen.h"
#include "formular/Seitentexte.h"
#include "partie/Anzeige.h"
#include "partie/Tastenregel.h"

#include <gtest/gtest.h>

#include <cctype>
#include <set>
#include <string>

namespace quirlan {
namespace {

// Every control lies on the window or on a panel created before it, has a name of its own, and a
// title names a control that exists: the front ends build the form in one pass.
TEST(Formular, EachControlLiesOnAnEarlierPanel) {
    std::set<std::string> frueher;
    std::set<std::string> panels;
    for (const Formularzeile& zeile : Formular()) {
        SCOPED_TRACE(zeile.name);
        if (zeile.eltern != nullptr) {
            EXPECT_TRUE(panels.contains(zeile.eltern));
        }
        EXPECT_TRUE(frueher.insert(zeile.name).second);
        if (zeile.art == Steuerart::TPanel) {
            panels.insert(zeile.name);
        }
    }
    for (const Formularzeile& zeile : Formular()) {
        if (zeile.benennt != nullptr) {
            SCOPED_TRACE(zeile.name);
            EXPECT_NE(FormularZeile(zeile.benennt), nullptr);
        }
    }
}

// The window's client area is what the controls on it cover.
TEST(Formular, CoversTheWindowsClientArea) {
    EXPECT_EQ(Ausdehnung(), (Rechteck{0, 0, 713, 481}));
    ASSERT_NE(FormularZeile("ExitP"), nullptr);
    EXPECT_TRUE(FormularZeile("ExitP")->besonderes.unsichtbar);
    EXPECT_EQ(FormularZeile("gibtsnicht"), nullptr);
}

// A caption is shown and read without its accelerator mark, and the letter after the mark is
// the one underlined.
TEST(Formular, CaptionsLoseTheirAcceleratorMark) {
    const struct {
        const char* text;
        const char* ohne;
        std::optional<std::size_t> stelle;
    } faelle[] = {
        {"&Terme vergleichen", "Terme vergleichen", 0},
        {"P&otenz", "Potenz", 1},
        {"positive &Zahl eintippen", "positive Zahl eintippen", 9},
        {"Terme löschen", "Terme löschen", std::nullopt},
        {"A && B", "A & B", std::nullopt},
        {"&& &C", "& C", 2},
        {"Ende&", "Ende&", std::nullopt},
        {"", "", std::nullopt},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.text);
        EXPECT_EQ(OhneKurzzeichen(fall.text), fall.ohne);
        EXPECT_EQ(Kurzzeichenstelle(fall.text), fall.stelle);
    }
}

// The letter a caption underlines is the one the keyboard rule gives its control, so the page
// and the window promise only keys that work.
TEST(Formular, UnderlinedLettersAreTheKeyboardRulesLetters) {
    Anzeige anzeige; // every control available
    anzeige.hilfeOffen = false;
    anzeige.aktionen.fill(true);
    int mitBuchstabe = 0;
    for (const Formularzeile& zeile : Formular()) {
        const Element element = ElementNamens(zeile.name);
        const auto stelle = Kurzzeichenstelle(zeile.text);
        if (element == Element::Fenster || !stelle) {
            continue;
        }
        SCOPED_TRACE(zeile.name);
        ++mitBuchstabe;
        const char buchstabe = static_cast<char>(
            std::toupper(static_cast<unsigned char>(OhneKurzzeichen(zeile.text)[*stelle])));
        const Tastendruck alt{.taste = Taste::Buchstabe, .zeichen = buchstabe, .alt = true};
        const Tastenwirkung wirkung = Tastenregel().Pruefen(anzeige, {}, alt);
        EXPECT_EQ(ElementName(wirkung.ziel), zeile.name);
        EXPECT_NE(wirkung.wirkung, Wirkung::Keine);
    }
    EXPECT_GT(mitBuchstabe, 0);
}

// The names of the game's elements are the form's, both ways.
TEST(Formular, ElementsGoByTheFormsNames) {
    for (int i = 0; i <= static_cast<int>(Element::Fenster); ++i) {
        const auto element = static_cast<Element>(i);
        SCOPED_TRACE(std::string(ElementName(element)));
        EXPECT_EQ(ElementNamens(ElementName(element)), element);
        if (element != Element::Fenster) {
            EXPECT_NE(FormularZeile(ElementName(element)), nullptr);
        }
    }
    EXPECT_EQ(ElementNamens("TitelL"), Element::Fenster);
}

// The cup column is read out as the number of cups in words.
TEST(Formular, SaysTheCupsInWords) {
    EXPECT_EQ(PokalzahlInWorten(0), "keine Pokale");
    EXPECT_EQ(PokalzahlInWorten(1), "1 Pokal");
    EXPECT_EQ(PokalzahlInWorten(5), "5 Pokale");
}

} // namespace
} // namespace quirlan
