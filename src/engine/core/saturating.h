#pragma once

#include <concepts>
#include <limits>

namespace engine {

/// `value` + `amount`, held at the bounds of `T` instead of wrapping past them. Counters that are added to go
/// through this, so that none turns into its opposite; a negative amount takes away and stops at the bottom.
template <std::integral T>
constexpr T SaturatingAdd(T value, T amount) {
    constexpr T most = std::numeric_limits<T>::max();
    constexpr T least = std::numeric_limits<T>::min();
    if (amount > 0 && value > most - amount) return most;
    if (amount < 0 && value < least - amount) return least;
    return value + amount;
}

}  // namespace engine
