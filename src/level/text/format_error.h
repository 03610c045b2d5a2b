#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace Korvane::Vardelle {

/// A level text that cannot be played. On its way out it gathers where it happened, and ends up as
/// "level 7: [screen] [symbol] line 3 has 4 fields, 5 are needed".
class FormatError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;

    FormatError(std::string_view place, const FormatError& cause)
        : std::runtime_error(std::string{place} + " " + cause.what()) {}
};

}  // namespace Korvane::Vardelle
