/*
 * Checks the integer type's arithmetic beyond 64 bits, its signs and zero, its narrowing to long
 * long only when the value fits, and parsing that rejects non-digits.
 */
#include "wert/Ganzzahl.h"

#include <gtest/gtest.h>

#include <limits>

namespace quirlan::wert {
namespace {

// Sums and products past 64 bits stay exact, with their signs.
TEST(Ganzzahl, RechnetUeber64Bit) {
    const auto gross = *Ganzzahl::AusZiffern("18446744073709551616"); // 2^64
    EXPECT_EQ(gross * gross, *Ganzzahl::AusZiffern("340282366920938463463374607431768211456"));
    EXPECT_EQ(gross - Ganzzahl(1) + Ganzzahl(1), gross);
    EXPECT_EQ(Ganzzahl(5) - gross + gross, Ganzzahl(5));
    EXPECT_EQ((Ganzzahl(-3) * gross).Negativ(), true);
    EXPECT_EQ(Ganzzahl(-3) * Ganzzahl(-4), Ganzzahl(12));
    // A difference that cancels equals the default-constructed value and is not negative.
    EXPECT_EQ(Ganzzahl(7) - Ganzzahl(7), Ganzzahl());
    EXPECT_FALSE((Ganzzahl(7) - Ganzzahl(7)).Negativ());
    EXPECT_EQ(gross.Klein(), std::nullopt);
    constexpr long long kleinste = std::numeric_limits<long long>::min();
    EXPECT_EQ(Ganzzahl(kleinste).Klein(), std::nullopt); // its magnitude has no long long
    // One above the minimum fits, so Klein returns it unchanged.
    EXPECT_EQ(Ganzzahl(kleinste + 1).Klein(), kleinste + 1);
    EXPECT_EQ(Ganzzahl::AusZiffern("1a"), std::nullopt);
}

} // namespace
} // namespace quirlan::wert
