#include "formular/Browsertaste.h"

#include <gtest/gtest.h>

namespace quirlan {
namespace {

// A browser's key press reaches the keyboard rule as the window's would: letters in either case
// as the capital, Alt+letter by the key's place where Alt types another sign, Enter, Escape,
// arrows and function keys by name, and other keys apart from each other.
TEST(Browsertaste, TellsKeysApartAsTheRuleDoes) {
    const struct {
        Browserereignis e;
        Taste taste;
        int zeichen;
    } faelle[] = {
        {{.key = "s", .code = "KeyS"}, Taste::Buchstabe, 'S'},
        {{.key = "S", .code = "KeyS", .shift = true}, Taste::Buchstabe, 'S'},
        {{.key = "z", .code = "KeyY"}, Taste::Buchstabe, 'Z'}, // German layout: as typed
        {{.key = "ß", .code = "KeyS", .alt = true}, Taste::Buchstabe, 'S'},
        {{.key = "Enter", .code = "NumpadEnter"}, Taste::Enter, '\r'},
        {{.key = "Escape", .code = "Escape"}, Taste::Escape, 27},
        {{.key = "ArrowUp", .code = "ArrowUp"}, Taste::Hoch, 0},
        {{.key = "ArrowDown", .code = "ArrowDown"}, Taste::Runter, 0},
        {{.key = "ArrowLeft", .code = "ArrowLeft"}, Taste::Links, 0},
        {{.key = "ArrowRight", .code = "ArrowRight"}, Taste::Rechts, 0},
        {{.key = "F11", .code = "F11"}, Taste::Funktion, 11},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.e.key);
        const Tastendruck d = BrowserTaste(fall.e);
        EXPECT_EQ(d.taste, fall.taste);
        EXPECT_EQ(d.zeichen, fall.zeichen);
    }

    const struct {
        Browserereignis e;
        Taste taste;
    } andere[] = {
        {{.key = "ä", .code = "Quote"}, Taste::Andere},
        {{.key = "3", .code = "Digit3"}, Taste::Andere},
        {{.key = " ", .code = "Space"}, Taste::Andere},
        {{.key = "F", .code = "KeyF", .shift = true}, Taste::Buchstabe},
        {{.key = "F1234", .code = "F1234"}, Taste::Andere},
        {{.key = "Shift", .code = "ShiftLeft", .shift = true}, Taste::Umschalt},
        {{.key = "AltGraph", .code = "AltRight"}, Taste::Umschalt},
        {{.key = "@", .code = "KeyQ", .ctrl = true, .alt = false}, Taste::Andere},
    };
    for (const auto& fall : andere) {
        SCOPED_TRACE(fall.e.key);
        EXPECT_EQ(BrowserTaste(fall.e).taste, fall.taste);
    }
    EXPECT_NE(BrowserTaste({.key = "3", .code = "Digit3"}).zeichen,
              BrowserTaste({.key = "4", .code = "Digit4"}).zeichen);
}

// Modifiers and the repeat mark pass through, so that a held key acts once.
TEST(Browsertaste, KeepsModifiersAndRepeat) {
    const Tastendruck d = BrowserTaste({.key = "t",
                                        .code = "KeyT",
                                        .shift = true,
                                        .ctrl = true,
                                        .alt = true,
                                        .meta = true,
                                        .repeat = true});
    EXPECT_TRUE(d.umschalt && d.strg && d.alt && d.meta && d.wiederholung);
    const Tastendruck ohne = BrowserTaste({.key = "t", .code = "KeyT"});
    EXPECT_FALSE(ohne.umschalt || ohne.strg || ohne.alt || ohne.meta || ohne.wiederholung);
}

} // namespace
} // namespace quirlan
