#pragma once

#include <vector>

#include "level/model/cell_coord.h"

/// Finds the matched shapes on a grid of colours. It knows nothing of cells, pieces or the board.
namespace Korvane::Vardelle::MatchUtil {

/// One colour for each cell, row 0 at the top.
class ColorGrid {
public:
    /// The value of a cell that takes no part, and of every position off the grid.
    static constexpr int kNoColor = -1;

    ColorGrid(int rows, int columns) : rows(rows), columns(columns), colors(rows * columns, kNoColor) {}

    int Rows() const { return rows; }
    int Columns() const { return columns; }
    bool IsValidPoint(CellCoord cell) const {
        return cell.row >= 0 && cell.row < rows && cell.column >= 0 && cell.column < columns;
    }

    int At(CellCoord cell) const { return IsValidPoint(cell) ? colors[IndexOf(cell)] : kNoColor; }
    void Set(CellCoord cell, int color) { colors[IndexOf(cell)] = color; }

private:
    int IndexOf(CellCoord cell) const { return cell.column + cell.row * columns; }

    int rows;
    int columns;
    std::vector<int> colors;
};

/// Numbered like `MatchedType`: a greater one is the stronger shape.
enum class MatchType { None, Normal, Line, Butterfly, Bomb, Same };

struct MatchResult {
    MatchType matchType = MatchType::None;
    int color = 0;
    /// The shape's own cells, starting with the one whose scan found it.
    std::vector<CellCoord> matchedPoints;
    /// The cells that continue it in a line of three or more. A cell may stand twice, or in another shape.
    std::vector<CellCoord> matchedExpandPoints;
};

/// The shapes on the grid, strongest first: five in a line, crossing lines, a square, four and three in a
/// line. A cell is one of the `matchedPoints` of one shape at most.
std::vector<MatchResult> GetMatchResult(ColorGrid grid);

}  // namespace Korvane::Vardelle::MatchUtil
