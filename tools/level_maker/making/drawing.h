#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "level/model/cell_coord.h"

namespace Korvane::Vardelle::LevelMaker {

using Cells = std::vector<CellCoord>;

/// A board as the plan draws it: for each cell a word, of which every character is a mark (README.md).
class Drawing {
public:
    /// Adds a row below the others. Throws when it is not as wide as they are.
    void AddRow(std::vector<std::string> row);

    int Rows() const { return static_cast<int>(rows.size()); }
    int Columns() const { return rows.empty() ? 0 : static_cast<int>(rows.front().size()); }

    /// False for a hole, and off the board.
    bool HasCell(CellCoord cell) const;
    /// Those of the characters `marks` that the cell carries.
    std::string MarksOf(CellCoord cell, std::string_view marks) const;
    CellCoord MirrorOf(CellCoord cell) const { return {cell.row, Columns() - 1 - cell.column}; }
    /// The column counted from the nearer side, for patterns that are symmetric on a board of any width.
    int FromSide(CellCoord cell) const;

    /// The cells that carry any of the marks, in reading order.
    Cells Marked(std::string_view marks) const;

    /// The cells of zones and motifs that are joined by "+", such as "a+rim", in reading order. Throws when
    /// one of them has no cells.
    Cells Select(std::string_view places) const;

private:
    template <class Test>
    Cells Where(Test test) const;

    std::vector<std::vector<std::string>> rows;
};

}  // namespace Korvane::Vardelle::LevelMaker
