#pragma once

#include "Farben.h"

#include <cstdint>

namespace quirlan {

// The colours the tree view is drawn in, as 0xRRGGBB: its ground, the fields' titles, the edges,
// the nodes, the nodes a slot holds built, the nodes' text and the outline of the place after
// "nein!". The window and the page draw with the same.
struct Baumfarben {
    std::uint32_t grund, titel, kante, knoten, erledigt, schrift, marke;
    bool operator==(const Baumfarben&) const = default;
};

inline constexpr Baumfarben UeblicheBaumfarben{clNavy, clYellow, clWhite, clWhite,
                                               clLime, clBlack,  clRed};

// The same in high contrast: grounds and nodes from the palette, each text and line readable on
// what it stands on.
[[nodiscard]] Baumfarben KontrastBaumfarben(const Baumfarben& ueblich = UeblicheBaumfarben);

} // namespace quirlan
