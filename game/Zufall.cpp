#include "Zufall.h"

#include <chrono>

namespace quirlan {

// Rejection sampling on the engine's 32-bit output: values at or above the largest multiple of n
// below 2^32 are drawn again, and the rest taken modulo n, so every result is equally likely. The
// rule is written here because std::uniform_int_distribution's algorithm differs between standard
// libraries, and a seed must give the same tasks on every platform.
int SaatZufall::Zufall(int n) {
    const auto spanne = static_cast<std::uint64_t>(n);
    const std::uint64_t grenze = (std::uint64_t{1} << 32) / spanne * spanne;
    std::uint64_t wert = generator_();
    while (wert >= grenze) {
        wert = generator_();
    }
    return static_cast<int>(wert % spanne);
}

void UhrZufall::Saeen() {
    const auto jetzt = std::chrono::system_clock::now().time_since_epoch().count();
    generator_.seed(static_cast<std::mt19937::result_type>(jetzt));
}

} // namespace quirlan
