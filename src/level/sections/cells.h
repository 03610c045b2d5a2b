#pragma once

#include <string_view>
#include <vector>

#include "level/model/level_data.h"

/// How the sections of a level text name cells. A text counts rows from the bottom; the record, from the top.
namespace Korvane::Vardelle::LevelSections {

/// Neither side of a board may be longer. Far more than a screen can show: it only bounds a garbled text.
inline constexpr int kMaxBoardSide = 20;

/// The cell that two comma-separated fields name.
CellCoord CellFromFields(const LevelData& level, std::string_view rowFromBottom, std::string_view column);

/// The cell that the digits at `position` and two places after it name, whatever stands between them.
CellCoord CellFromDigits(const LevelData& level, std::string_view token, std::size_t position = 0);

/// Returns the cell, which must be on the board.
CellCoord RequireOnBoard(const LevelData& level, CellCoord cell);

/// A layer cut or filled to one entry for each cell. An absent layer stays empty.
template <class T>
std::vector<T> FitToBoard(const LevelData& level, std::vector<T> layer, T fill = {}) {
    if (!layer.empty()) layer.resize(level.CellCount(), fill);
    return layer;
}

/// Every cell in the order in which blocks and bears claim them: bottom row first, left to right.
std::vector<CellCoord> CellsFromBottom(const LevelData& level);

}  // namespace Korvane::Vardelle::LevelSections
