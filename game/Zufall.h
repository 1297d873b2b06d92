#pragma once

#include <cstdint>
#include <random>

namespace quirlan {

// The source of the task generator's draws. Tests pass one that replays exact draw sequences.
class Zufallsquelle {
public:
    virtual ~Zufallsquelle() = default;
    // A uniformly distributed integer r with 0 <= r < n, for n >= 1.
    [[nodiscard]] virtual int Zufall(int n) = 0;
    // Called once when a game starts; a source that replays fixed draws keeps them.
    virtual void Saeen() {}
};

// Uniform draws from a fixed seed: the same seed gives the same tasks again, on every platform, so
// a worksheet, a benchmark or a screenshot can be reproduced. The engine is std::mt19937, whose
// output the standard fixes; the draw from it is the project's own rule (see Zufall.cpp).
class SaatZufall : public Zufallsquelle {
public:
    explicit SaatZufall(std::uint32_t saat) : generator_(saat) {}
    [[nodiscard]] int Zufall(int n) override;

protected:
    std::mt19937 generator_;
};

// The game's own source: the same draws, seeded from the clock when a game starts.
class UhrZufall final : public SaatZufall {
public:
    UhrZufall() : SaatZufall(0) {}
    void Saeen() override;
};

} // namespace quirlan
