#pragma once

#include <cmath>
#include <concepts>
#include <cstdint>
#include <limits>
#include <optional>
#include <utility>

// What a stored JSON number is worth in the field that it is read into. A number that the field cannot
// hold is not cut or wrapped into another: the caller learns that the file is damaged.

namespace engine {

/// A type that a JSON number is read into.
template <class T>
concept Numeric = (std::integral<T> && !std::same_as<T, bool>) || std::floating_point<T>;

/// The number, when `T` holds it: a whole one within the range of an integer type, or one within the
/// range of a floating type, which keeps the nearest value. Nothing for anything else, a boolean included.
/// `Json` is any of nlohmann's JSON types, included by the caller.
template <Numeric T, class Json>
std::optional<T> NumberAs(const Json& json) {
    const auto fromWhole = [](auto number) -> std::optional<T> {
        if constexpr (std::integral<T>) {
            if (!std::in_range<T>(number)) return std::nullopt;
        }
        return static_cast<T>(number);
    };
    if (json.is_number_unsigned()) return fromWhole(json.template get<std::uint64_t>());
    if (json.is_number_integer()) return fromWhole(json.template get<std::int64_t>());
    if (!json.is_number_float()) return std::nullopt;

    const double number = json.template get<double>();
    if constexpr (std::integral<T>) {
        // 2 to the power of the bits that hold the value, which a double states exactly.
        const double end = std::ldexp(1.0, std::numeric_limits<T>::digits);
        const double least = std::is_signed_v<T> ? -end : 0.0;
        if (std::trunc(number) != number || number < least || number >= end) return std::nullopt;
    } else if (!(std::abs(number) <= std::numeric_limits<T>::max())) {
        return std::nullopt;
    }
    return static_cast<T>(number);
}

}  // namespace engine
