/*
 * Derives a control's high-contrast colours from the layout table through the Kontrast palette.
 * The background is the control's own colour, or white for buttons and the input field; otherwise
 * it comes from the nearest parent panel with a colour of its own, and finally from the window.
 * The text colour is inherited the same way and then chosen to suit that background.
 */
#include "Formularkontrast.h"

#include "Kontrast.h"

namespace quirlan {
namespace {

std::optional<std::uint32_t> EigenerGrund(const Formularzeile& zeile) {
    if (zeile.farbe.eigen) {
        return KontrastHintergrund(zeile.farbe.rgb);
    }
    if (zeile.art == Steuerart::TButton || zeile.art == Steuerart::TBitBtn ||
        zeile.art == Steuerart::TEdit) {
        return clWhite;
    }
    return std::nullopt;
}

// The nearest colour of its own, from the control up through the panels it lies on.
template <typename Eigen>
auto Geerbt(const Formularzeile* zeile, Eigen eigen) -> decltype(eigen(*zeile)) {
    for (; zeile != nullptr;
         zeile = zeile->eltern != nullptr ? FormularZeile(zeile->eltern) : nullptr) {
        if (const auto farbe = eigen(*zeile)) {
            return farbe;
        }
    }
    return std::nullopt;
}

} // namespace

Kontrastfarben KontrastfarbenVon(const Formularzeile& zeile) {
    const std::uint32_t grund =
        Geerbt(&zeile, EigenerGrund).value_or(KontrastHintergrund(Fenstergrund));
    const std::uint32_t schrift =
        Geerbt(&zeile, [](const Formularzeile& z) {
            return z.schriftfarbe.eigen ? std::optional(z.schriftfarbe.rgb) : std::nullopt;
        }).value_or(clBlack);
    // grund reports only the control's own background, while both text colours are chosen against
    // the inherited one.
    return {EigenerGrund(zeile), KontrastSchrift(schrift, grund), KontrastSchrift(clGray, grund)};
}

} // namespace quirlan
