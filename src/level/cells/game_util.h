#pragma once

#include "level/model/cell_coord.h"
#include "shell/prelude.h"

namespace Korvane::Vardelle {

struct LevelData;

namespace GameUtil {

/// A cell's centre in the board's space. The middle of the grid lies at the origin, row 0 at the top.
Vec3 GetNodeLocalPosition(const LevelData& level, CellCoord cell);

/// The cell whose row a level text counts from the bottom.
CellCoord ConvertCoord(const LevelData& level, int rowFromBottom, int column);

}  // namespace GameUtil
}  // namespace Korvane::Vardelle
