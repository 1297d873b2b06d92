// The high-contrast palette holds without a window: every named text colour on every high-contrast
// background reaches 7:1, and colours the palette does not name still get readable text.
#include "formular/Kontrast.h"
#include "formular/Farben.h"

#include <gtest/gtest.h>

#include <cstdint>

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

} // namespace
} // namespace quirlan
