/*
 * Derives the high-contrast tree colours: ground and nodes pass through KontrastHintergrund first,
 * so each text and line colour is chosen against what it is actually drawn on.
 */
#include "Baumfarben.h"

#include "Kontrast.h"

namespace quirlan {

Baumfarben KontrastBaumfarben(const Baumfarben& f) {
    const std::uint32_t grund = KontrastHintergrund(f.grund);
    const std::uint32_t knoten = KontrastHintergrund(f.knoten);
    return {grund,
            KontrastSchrift(f.titel, grund),
            KontrastSchrift(f.kante, grund),
            knoten,
            KontrastHintergrund(f.erledigt),
            KontrastSchrift(f.schrift, knoten),
            KontrastSchrift(f.marke, grund)};
}

} // namespace quirlan
