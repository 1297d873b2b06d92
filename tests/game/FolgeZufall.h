#pragma once

#include "game/Zufall.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <utility>
#include <vector>

namespace quirlan {

// One expected draw: the range n the generator asks for, and the value to answer.
struct Ziehung {
    int n;
    int wert;
};

// Replays a fixed sequence of draws and checks that each is asked for with the expected range.
class FolgeZufall final : public Zufallsquelle {
public:
    explicit FolgeZufall(std::vector<Ziehung> folge) : folge_(std::move(folge)) {}

    int Zufall(int n) override {
        if (pos_ >= folge_.size()) {
            ADD_FAILURE() << "more draws than expected; this one asks for n = " << n;
            return 0;
        }
        const Ziehung z = folge_[pos_++];
        EXPECT_EQ(n, z.n) << "range of draw " << pos_;
        return z.wert;
    }

    [[nodiscard]] bool AllesGezogen() const { return pos_ == folge_.size(); }

private:
    std::vector<Ziehung> folge_;
    std::size_t pos_ = 0;
};

} // namespace quirlan
