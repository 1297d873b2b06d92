#pragma once

#include <compare>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace quirlan::wert {

// A signed integer of any size, for exact coefficients: sums, differences and products only, so
// that nothing is ever rounded and nothing overflows. Sizes are bounded by the caller (Aufwand).
class Ganzzahl {
public:
    Ganzzahl() = default;
    explicit Ganzzahl(long long n);

    // The decimal digits of a number; nullopt for anything but digits.
    [[nodiscard]] static std::optional<Ganzzahl> AusZiffern(std::string_view ziffern);

    [[nodiscard]] bool Null() const { return stellen_.empty(); }
    [[nodiscard]] bool Negativ() const { return negativ_; }
    // The number of 32-bit words of its magnitude: what its arithmetic costs.
    [[nodiscard]] std::size_t Woerter() const { return stellen_.size(); }
    // The value, where it fits a long long.
    [[nodiscard]] std::optional<long long> Klein() const;

    [[nodiscard]] Ganzzahl operator-() const;
    friend Ganzzahl operator+(const Ganzzahl& a, const Ganzzahl& b);
    friend Ganzzahl operator-(const Ganzzahl& a, const Ganzzahl& b) { return a + -b; }
    friend Ganzzahl operator*(const Ganzzahl& a, const Ganzzahl& b);
    bool operator==(const Ganzzahl&) const = default;

private:
    bool negativ_ = false;               // never true for zero
    std::vector<std::uint32_t> stellen_; // the magnitude, lowest word first, no leading zeros
};

} // namespace quirlan::wert
