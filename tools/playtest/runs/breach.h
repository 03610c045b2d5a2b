#pragma once

#include <stdexcept>
#include <utility>

#include <fmt/format.h>

namespace Korvane::Vardelle::Playtest {

/// The game has reported a fault, or has done something that it never may.
class Breach : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Throws `Breach` with the problem unless the rule holds.
template <class... Args>
void Require(bool holds, fmt::format_string<Args...> problem, Args&&... args) {
    if (!holds) throw Breach{fmt::format(problem, std::forward<Args>(args)...)};
}

}  // namespace Korvane::Vardelle::Playtest
