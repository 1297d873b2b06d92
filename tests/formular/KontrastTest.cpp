// The high-contrast palette holds without a window: every named text colour on every high-contrast
// background reaches 7:1, and colours the palette does not name still get readable text.
#include "formular/Kontrast.h"
#include "formular/Farben.h"
#include "formular/Formularkontrast.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>

namespace quirlan {
namespace {

TEST(Kontrast, VerhaeltnisNachWcag) {
    struct Fall {
        std::uint32_t a, b;
        double verhaeltnis;
    };
    const Fall faelle[] = {
        {clBlack, clWhite, 21.0},
        {clWhite, clBlack, 21.0},
        {clNavy, clNavy, 1.0},
        {clGray, clWhite, 3.95},
        // A toolkit's alpha byte does not count.
        {0xFF000000U, 0xFFFFFFFFU, 21.0},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(testing::Message() << std::hex << f.a << " / " << f.b);
        EXPECT_NEAR(Kontrastverhaeltnis(f.a, f.b), f.verhaeltnis, 0.01);
    }
}

TEST(Kontrast, JedeSchriftAufJedemGrundLesbar) {
    for (const Grundfarbe& g : Grundfarben()) {
        for (const Schriftfarbe& s : Schriftfarben()) {
            SCOPED_TRACE(testing::Message() << s.name << " auf " << g.name);
            EXPECT_GE(Kontrastverhaeltnis(KontrastSchrift(s.ueblich, g.kontrast), g.kontrast),
                      MindestKontrast);
        }
    }
}

TEST(Kontrast, UnbenannteFarbenWerdenSchwarzOderWeiss) {
    struct Fall {
        std::uint32_t ueblich, grund, hintergrund;
    };
    const Fall faelle[] = {
        {0x123456, 0x202020, clBlack},
        {0xEEDDCC, 0xF0F0F0, clWhite},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(testing::Message() << std::hex << f.ueblich);
        EXPECT_EQ(KontrastHintergrund(f.grund), f.hintergrund);
        const std::uint32_t schrift = KontrastSchrift(f.ueblich, f.hintergrund);
        EXPECT_EQ(schrift, f.hintergrund == clBlack ? clWhite : clBlack);
    }
}

// Each control takes its own or its panel's colours through the palette, as the window's widgets
// take their palettes: a background of its own turns dark (or white for buttons), and its text is
// chosen for the background it stands on.
TEST(Kontrast, SteuerelementeImFormular) {
    struct Fall {
        const char* name;
        std::optional<std::uint32_t> grund;
        std::uint32_t schrift, gesperrt;
    };
    const Fall faelle[] = {
        {"AufgabenP", 0x500050, 0xFFFFFF, clSilver},     // a panel of its own colour
        {"AufgabeL", std::nullopt, 0xFFC0C0, clSilver},  // maroon on the task area's shade
        {"Mem0L", clLime, 0x400040, 0x404040},           // a light slot keeps dark text
        {"AktionsRB3", std::nullopt, clWhite, clSilver}, // inherits the action area's
        {"AufgabeBB", clWhite, clBlack, 0x404040},       // a push button
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        const Kontrastfarben k = KontrastfarbenVon(*FormularZeile(f.name));
        EXPECT_EQ(k.grund, f.grund);
        EXPECT_EQ(k.schrift, f.schrift);
        EXPECT_EQ(k.gesperrt, f.gesperrt);
    }
}

} // namespace
} // namespace quirlan
