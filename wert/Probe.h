#pragma once

#include "Rechner.h"

#include "bauplan/Termlesen.h"

#include <cstdint>
#include <optional>

namespace quirlan::wert {

// A term's value at one point, modulo the prime 2^61 - 1: each variable takes a pseudo-random
// value drawn from its name and the point's number, the same on every run. Cheap, and exact in
// what it says: terms of the same value have the same value at every point where both have one,
// so a point where they differ shows that their values differ.
class Probe {
public:
    Probe(Rechner& rechner, std::uint64_t punkt) : rechner_(rechner), punkt_(punkt) {}

    // nullopt where the part has no value at this point (a quotient by a value that is 0 there),
    // or where an exponent cannot be reckoned.
    [[nodiscard]] std::optional<std::uint64_t> Wert(const Lesung& l, int k);

private:
    std::optional<std::uint64_t> Hoch(std::uint64_t basis, const Lesung& l, int exponent);

    Rechner& rechner_; // decides what an exponent is, as the exact reckoning does
    std::uint64_t punkt_;
};

} // namespace quirlan::wert
