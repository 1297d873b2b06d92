#pragma once

#include "game/Zufall.h"

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

namespace quirlan {

// Answers the given draws in order, then draws of its own from a fixed linear congruential
// sequence: the same tasks on every standard library.
class Ziehungen final : public Zufallsquelle {
public:
    explicit Ziehungen(std::vector<int> werte = {}) : werte_(std::move(werte)) {}

    int Zufall(int n) override {
        if (pos_ < werte_.size()) {
            return werte_[pos_++];
        }
        zustand_ = zustand_ * 1103515245U + 12345U;
        return static_cast<int>((zustand_ >> 16) % static_cast<std::uint32_t>(n));
    }

private:
    std::vector<int> werte_;
    std::size_t pos_ = 0;
    std::uint32_t zustand_ = 7;
};

// The draws of "k + 5" as a first task, or at any level when the operation count draws 1.
inline std::vector<int> KPlus5() {
    return {1, 10, 1, 0, 0, 0, 5, 1, 0};
}

} // namespace quirlan
