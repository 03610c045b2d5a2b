/*
 * Translates between the cells that a level text names and those of the record, where row 0 is the
 * top one. Parsing a cell does not check that it is on the board; callers pass it through
 * RequireOnBoard, or test it themselves when a stray cell may be ignored.
 */
#include "level/sections/cells.h"

#include <algorithm>

#include <fmt/core.h>

#include "level/text/config_reader.h"

namespace Korvane::Vardelle::LevelSections {
namespace {

/// Turns a row counted from the bottom into one counted from the top, and back.
int FlipRow(const LevelData& level, int row) {
    constexpr int kFarOff = 1'000'000'000;  // Keeps the subtraction from overflowing.
    // With 9 rows, 0 becomes 8 and 8 becomes 0.
    return level.row - 1 - std::max(row, -kFarOff);
}

}  // namespace

CellCoord CellFromFields(const LevelData& level, std::string_view rowFromBottom, std::string_view column) {
    return {FlipRow(level, ConfigReader::ParseInt(rowFromBottom)), ConfigReader::ParseInt(column)};
}

CellCoord CellFromDigits(const LevelData& level, std::string_view token, std::size_t position) {
    // The digits stand at `position` and `position + 2`, so "3,5" is row 3 from the bottom, column
    // 5.
    if (token.size() < position + 3) throw FormatError("a cell is cut short: it needs a row and a column");
    return CellFromFields(level, token.substr(position, 1), token.substr(position + 2, 1));
}

CellCoord RequireOnBoard(const LevelData& level, CellCoord cell) {
    if (level.Contains(cell)) return cell;
    // Flips the row back, so that the message counts from the bottom as the text does.
    throw FormatError(fmt::format("cell {},{} is off the board", FlipRow(level, cell.row), cell.column));
}

std::vector<CellCoord> CellsFromBottom(const LevelData& level) {
    std::vector<CellCoord> cells;
    for (int row = level.row - 1; row >= 0; --row) {
        for (int column = 0; column < level.column; ++column) cells.push_back({row, column});
    }
    return cells;
}

}  // namespace Korvane::Vardelle::LevelSections
