// First a cheap test at two points, which shows most differences at once; then, for what looks
// equal there, the exact reckoning as quotients of polynomials, which alone says "the same".
#include "Wert.h"

#include "Probe.h"
#include "Rechner.h"

#include "bauplan/Termlesen.h"

namespace quirlan {

bool GleicherWert(std::string_view aufgabe, std::string_view term) {
    if (aufgabe == term) {
        return true;
    }
    const auto a = Lesen(aufgabe);
    const auto b = a ? Lesen(term) : std::nullopt;
    if (!b) {
        return false;
    }
    // One reckoner for both, so that a variable or a power has one number in both terms.
    wert::Rechner rechner;
    for (const std::uint64_t punkt : {1, 2}) {
        wert::Probe probe(rechner, punkt);
        const auto wa = probe.Wert(*a, a->wurzel);
        const auto wb = wa ? probe.Wert(*b, b->wurzel) : std::nullopt;
        if (wb && *wa != *wb) {
            return false;
        }
    }
    const auto wa = rechner.Wert(*a, a->wurzel);
    const auto wb = wa ? rechner.Wert(*b, b->wurzel) : std::nullopt;
    return wb && rechner.Gleich(*wa, *wb) == true;
}

} // namespace quirlan
