#pragma once

#include "game/Zufall.h"

#include <cstdint>
#include <random>

namespace quirlan {

// A source seeded with a fixed number: the same seed gives the same tasks again, so a worksheet
// or a test run can be reproduced. The draws are made exactly as the game's own source makes them.
class SaatZufall final : public Zufallsquelle {
public:
    explicit SaatZufall(std::uint32_t saat) : generator_(saat) {}
    [[nodiscard]] int Zufall(int n) override;

private:
    std::mt19937 generator_;
};

} // namespace quirlan
