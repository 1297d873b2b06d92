#include "Kontrast.h"

#include "Farben.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace quirlan {
namespace {

constexpr std::uint32_t Farbe(std::uint32_t farbe) {
    return farbe & 0xFFFFFFU;
}

// clang-format off
// Every dark shade is dark enough that silver, the unavailable controls' text, still reaches 7:1.
constexpr std::array Gruende{
//   usual      high contrast  name
    Grundfarbe{clNavy,    clNavy,   "clNavy"},
    Grundfarbe{clBlue,    0x0000A0, "clBlue"},
    Grundfarbe{clFuchsia, 0x500050, "clFuchsia"},
    Grundfarbe{clGreen,   0x003000, "clGreen"},
    Grundfarbe{clMaroon,  0x400000, "clMaroon"},
    Grundfarbe{clPurple,  0x380038, "clPurple"},
    Grundfarbe{clRed,     0x600000, "clRed"},
    Grundfarbe{clBlack,   clBlack,  "clBlack"},
    Grundfarbe{clLime,    clLime,   "clLime"},
    Grundfarbe{clYellow,  clYellow, "clYellow"},
    Grundfarbe{clWhite,   clWhite,  "clWhite"},
};

constexpr std::array Schriften{
//   usual        on dark    on light  name
    Schriftfarbe{clBlack,   clWhite,  clBlack,  "clBlack"},
    Schriftfarbe{clWhite,   clWhite,  clBlack,  "clWhite"},
    Schriftfarbe{clYellow,  clYellow, clBlack,  "clYellow"},
    Schriftfarbe{clSilver,  clSilver, clBlack,  "clSilver"},
    Schriftfarbe{clMaroon,  0xFFC0C0, clMaroon, "clMaroon"},
    Schriftfarbe{clRed,     0xFFB0B0, clMaroon, "clRed"},
    Schriftfarbe{clPurple,  0xFFC0FF, 0x400040, "clPurple"},
    Schriftfarbe{clGreen,   0xA0FFA0, 0x003000, "clGreen"},
    Schriftfarbe{clBlue,    0xA0C0FF, 0x0000C0, "clBlue"},
    // Unavailable controls: still readable, yet plainly paler or darker than the others.
    Schriftfarbe{clGray,    clSilver, 0x404040, "clGray"},
};
// clang-format on

// One of the colour's channels by its bit position.
double Kanal(std::uint32_t farbe, int schiebe) {
    const double c = ((farbe >> schiebe) & 0xFFU) / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

std::uint32_t Naeher(std::uint32_t farbe) {
    return Dunkel(farbe) ? clBlack : clWhite;
}

} // namespace

double Leuchtdichte(std::uint32_t farbe) {
    return 0.2126 * Kanal(farbe, 16) + 0.7152 * Kanal(farbe, 8) + 0.0722 * Kanal(farbe, 0);
}

double Kontrastverhaeltnis(std::uint32_t a, std::uint32_t b) {
    // The list form returns values; the two-argument form would refer to the temporaries.
    const auto [dunkler, heller] = std::minmax({Leuchtdichte(a), Leuchtdichte(b)});
    return (heller + 0.05) / (dunkler + 0.05);
}

bool Dunkel(std::uint32_t grund) {
    return Kontrastverhaeltnis(grund, clWhite) > Kontrastverhaeltnis(grund, clBlack);
}

std::span<const Grundfarbe> Grundfarben() {
    return Gruende;
}

std::span<const Schriftfarbe> Schriftfarben() {
    return Schriften;
}

std::uint32_t KontrastHintergrund(std::uint32_t ueblich) {
    const auto zeile = std::find_if(Gruende.begin(), Gruende.end(), [&](const Grundfarbe& g) {
        return g.ueblich == Farbe(ueblich);
    });
    return zeile != Gruende.end() ? zeile->kontrast : Naeher(Farbe(ueblich));
}

std::uint32_t KontrastSchrift(std::uint32_t ueblich, std::uint32_t grund) {
    const auto zeile = std::find_if(Schriften.begin(), Schriften.end(), [&](const Schriftfarbe& s) {
        return s.ueblich == Farbe(ueblich);
    });
    const std::uint32_t schrift = zeile == Schriften.end() ? (Dunkel(grund) ? clWhite : clBlack)
                                  : Dunkel(grund)          ? zeile->aufDunkel
                                                           : zeile->aufHell;
    // A background the palette did not foresee still gets readable text.
    return Kontrastverhaeltnis(schrift, grund) >= MindestKontrast
               ? schrift
               : (Dunkel(grund) ? clWhite : clBlack);
}

} // namespace quirlan
