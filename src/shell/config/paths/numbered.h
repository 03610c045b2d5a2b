#pragma once

#include <string>
#include <string_view>

namespace Korvane::Vardelle {

/// The path of one member of a numbered family of assets.
inline std::string Numbered(std::string_view prefix, int number) {
    return std::string{prefix} + std::to_string(number);
}

}  // namespace Korvane::Vardelle
