#pragma once

#include <array>
#include <optional>

namespace quirlan {

// The controls a pupil acts on, under the window's names. The push buttons come first, in
// creation order, which is the order in which Enter looks for the default button.
enum class Element {
    AufgabeBB, // "neue Aufgabe"
    CheckBB,   // "Terme vergleichen"
    ZahlB,     // "positive Zahl eintippen"
    VarB,      // "Variable eintippen"
    ClearBB,   // "Terme löschen", the cancel button
    EndeBB,    // "Programm-Ende"
    DokuB,     // "Doku-Text"
    AktionsRB0,
    AktionsRB1,
    AktionsRB2,
    AktionsRB3,
    AktionsRB4,
    AktionsRB5,
    AktionsRB6,
    AktionsRB7,
    AktionsRB8,
    AktionsRB9,
    AktionsRB10,
    AktionsRB11,
    EingabeE, // the input field
    DokuM,    // the help text, which keeps Enter and Escape for itself
    Fenster,  // the window itself, a panel, or no control
};

inline constexpr int AnzahlKnoepfe = 7;
inline constexpr int AnzahlAktionen = 12;

[[nodiscard]] constexpr bool IstKnopf(Element e) {
    return static_cast<int>(e) < AnzahlKnoepfe;
}

[[nodiscard]] constexpr Element AktionsElement(int nummer) {
    return static_cast<Element>(static_cast<int>(Element::AktionsRB0) + nummer);
}

// The action's number (AktionsRB3: 3), or nullopt for any other control.
[[nodiscard]] constexpr std::optional<int> AktionsNummer(Element e) {
    const int n = static_cast<int>(e) - static_cast<int>(Element::AktionsRB0);
    return n >= 0 && n < AnzahlAktionen ? std::optional(n) : std::nullopt;
}

// The push buttons in creation order.
inline constexpr std::array<Element, AnzahlKnoepfe> Suchfolge{
    Element::AufgabeBB, Element::CheckBB, Element::ZahlB, Element::VarB,
    Element::ClearBB,   Element::EndeBB,  Element::DokuB,
};

} // namespace quirlan
