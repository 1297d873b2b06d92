#include "Zufall.h"

#include <chrono>

namespace quirlan {

int SaatZufall::Zufall(int n) {
    return std::uniform_int_distribution<int>(0, n - 1)(generator_);
}

void UhrZufall::Saeen() {
    const auto jetzt = std::chrono::system_clock::now().time_since_epoch().count();
    generator_.seed(static_cast<std::mt19937::result_type>(jetzt));
}

} // namespace quirlan
