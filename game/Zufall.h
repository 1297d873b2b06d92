#pragma once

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

// The game's own source: uniform draws, seeded from the clock when the game starts.
class UhrZufall final : public Zufallsquelle {
public:
    [[nodiscard]] int Zufall(int n) override;
    void Saeen() override;

private:
    std::mt19937 generator_;
};

} // namespace quirlan
