/*
 * Converts a level's cell coordinates to positions in the board's space, and rows counted from the
 * bottom to rows from the top.
 */
#include "level/cells/game_util.h"

#include "level/model/level_data.h"
#include "pieces/tuning/eliminate_parameters.h"

namespace Korvane::Vardelle::GameUtil {

Vec3 GetNodeLocalPosition(const LevelData& level, CellCoord cell) {
    // Counting in half cells keeps the centres whole: of 9 columns, column 0 gives -8, four cells
    // left of the middle.
    const Vec3 halfCells{2 * cell.column + 1 - level.column, level.row - 1 - 2 * cell.row, 0};
    return halfCells * (EliminateParameters::NodeSize / 2);
}

CellCoord ConvertCoord(const LevelData& level, int rowFromBottom, int column) {
    return {level.row - 1 - rowFromBottom, column};
}

}  // namespace Korvane::Vardelle::GameUtil
