#pragma once

#include <compare>

namespace Korvane::Vardelle {

/// A place on the board: the row counted from the top and the column from the left, both from 0.
struct CellCoord {
    int row = 0;
    int column = 0;

    auto operator<=>(const CellCoord&) const = default;
};

}  // namespace Korvane::Vardelle
